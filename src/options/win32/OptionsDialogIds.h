// Resource ids of the settings dialog's templates and controls, shared by
// the resource script and the view. Plain defines: the resource compiler
// reads this file too.
#pragma once

// Templates: the dialog, its two page sets and their pages; 200 to 299
// (every area's dialogs go into one program: the about box's are 300 up).
#define IDD_OPTIONS 200
#define IDD_SAVER_PAGES 201
#define IDD_SAVER_APPEARANCE 202
#define IDD_GENERAL 203
#define IDD_SPECIES_PAGES 204
#define IDD_SPECIES_APPEARANCE 205
#define IDD_SPECIES_SETTINGS 206
#define IDD_DIET 207
#define IDD_DIET_PANEL 208

// Page controls.
#define IDC_DIALOG_TABS 1000
#define IDC_SAVER_OPTION_TABS 1001
#define IDC_SPECIES_TABS 1002

// Button row (OK and Cancel keep the system's ids, so Enter and Esc reach
// them).
#define IDC_ABOUT 1010
#define IDC_HELP_BUTTON 1011
#define IDC_DEFAULTS 1012

// Appearance page of the saver options.
#define IDC_SHOW_ACTIVITY 1020
#define IDC_SHOW_CENSUS 1021
#define IDC_SHOW_LEGEND 1022
#define IDC_SHOW_HISTORY 1023
#define IDC_BACK_COLOR_LABEL 1024
#define IDC_BACK_COLOR_SWATCH 1025
#define IDC_BACK_COLOR_BUTTON 1026
#define IDC_TEXT_COLOR_LABEL 1027
#define IDC_TEXT_COLOR_SWATCH 1028
#define IDC_TEXT_COLOR_BUTTON 1029
#define IDC_LINE_COLOR_LABEL 1030
#define IDC_LINE_COLOR_SWATCH 1031
#define IDC_LINE_COLOR_BUTTON 1032

// General page.
#define IDC_MAX_POPULATION 1040
#define IDC_REQUIRED_POPULATION 1041
#define IDC_SIMULATION_SPEED 1042
#define IDC_VERT_SCROLL 1043
#define IDC_VERT_STEP_LABEL 1044
#define IDC_VERT_STEP 1045
#define IDC_VERT_DIRECTION_LABEL 1046
#define IDC_VERT_DIRECTION 1047
#define IDC_HORIZ_SCROLL 1048
#define IDC_HORIZ_STEP_LABEL 1049
#define IDC_HORIZ_STEP 1050
#define IDC_HORIZ_DIRECTION_LABEL 1051
#define IDC_HORIZ_DIRECTION 1052
#define IDC_SCROLL_SPEED_LABEL 1053
#define IDC_SCROLL_SLOW_LABEL 1054
#define IDC_SCROLL_SPEED 1055
#define IDC_SCROLL_FAST_LABEL 1056
#define IDC_AUTO_RECREATE 1057
#define IDC_STABLE_CYCLES 1058
#define IDC_STABLE_CYCLES_LABEL 1059
#define IDC_EVOLUTION 1060

// Species selector and the Appearance sub-page.
#define IDC_SPECIES_SELECTOR 1070
#define IDC_DISPLAY_NAME 1071
#define IDC_DESCRIPTION 1072
#define IDC_SPECIES_PICTURE 1073
#define IDC_PICTURE_BUTTON 1074
#define IDC_HISTORY_COLOR_SWATCH 1075
#define IDC_HISTORY_COLOR_BUTTON 1076
#define IDC_SPECIES_SHOW_SEX 1077
#define IDC_SPECIES_SHOW_ENERGY 1078
#define IDC_SPECIES_SHOW_ACTIVITY 1079
#define IDC_SPECIES_SHOW_PARTNER 1080
#define IDC_APPLY_NAME 1081
#define IDC_COPY_SHOW 1082

// Settings sub-page.
#define IDC_STARTING_COUNT 1090
#define IDC_PLURAL_NAME 1091
#define IDC_PLANT 1092
#define IDC_METABOLISM_SLIDER 1093
#define IDC_METABOLISM 1094
#define IDC_MIN_ENERGY_SLIDER 1095
#define IDC_MIN_ENERGY 1096
#define IDC_MAX_ENERGY_SLIDER 1097
#define IDC_MAX_ENERGY 1098
#define IDC_INFLUENCE_DISTANCE 1099
#define IDC_CHILDREN 1100
#define IDC_BIRTH_ENERGY 1101

// Diet sub-page.
#define IDC_DIET_PANEL 1110
#define IDC_AVAILABLE_FOODS 1111
#define IDC_EAT 1112
#define IDC_INCLUDE 1113
#define IDC_INCLUDE_ALL 1114
#define IDC_EXCLUDE 1115
#define IDC_EXCLUDE_ALL 1116
#define IDC_EATEN_BY 1117
#define IDC_PLANT_NOTE 1118

// A spin edit's up-down arrows: its edit's id plus this.
#define IDC_UPDOWN_OFFSET 500
