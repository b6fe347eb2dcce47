#pragma once

#include <optional>
#include <string_view>

namespace tavones {

// The kind of a named control: which fields of its state a view shows.
enum class ControlKind {
    PageControl,
    Button,
    CheckBox,
    Label,
    ColorSwatch,
    Slider,
    SpinEdit,
    Edit,
    DropDown,
    List,
    Picture,
    Panel,
};

// Every named control of the settings dialog, one row each, in the form's
// order (button row, saver-option pages, species pages). A row gives the
// control's id, the form's name for it (the views' object name), its kind
// and its traits:
//   ShowsText    its caption is the presenter's Text, not one the view gives;
//   CanHide      the presenter shows and hides it;
//   ItemPictures its entries stand for species and show their pictures.
// Adding a control is adding a row here.
#define TAVONES_OPTIONS_CONTROLS(X)                                           \
    /* Page controls; their position is the index of the page shown. */       \
    X(DialogTabs, "PageControl", PageControl, Plain)                          \
    X(SaverOptionTabs, "PageControl2", PageControl, Plain)                    \
    X(SpeciesTabs, "PageControl1", PageControl, Plain)                        \
    /* Button row. */                                                         \
    X(AboutButton, "BtnAbout", Button, Plain)                                 \
    X(HelpButton, "BtnHelp", Button, Plain)                                   \
    X(DefaultsButton, "BtnDefaults", Button, Plain)                           \
    X(OkButton, "OKBtn", Button, Plain)                                       \
    X(CancelButton, "CancelBtn", Button, Plain)                               \
    /* Appearance page of the saver options. */                               \
    X(ShowActivityBox, "Check_ShowActivity", CheckBox, Plain)                 \
    X(ShowCensusBox, "Check_ShowCensus", CheckBox, Plain)                     \
    X(ShowLegendBox, "Check_Showlegend", CheckBox, Plain)                     \
    X(ShowHistoryBox, "Check_ShowHistory", CheckBox, Plain)                   \
    X(BackColorLabel, "LabelBackColor", Label, Plain)                         \
    X(BackColorSwatch, "ShapeBackColor", ColorSwatch, Plain)                  \
    X(BackColorButton, "BtnSelBackColor", Button, Plain)                      \
    X(TextColorLabel, "Label27", Label, Plain)                                \
    X(TextColorSwatch, "ShapeTextColor", ColorSwatch, Plain)                  \
    X(TextColorButton, "BtnSelTextColor", Button, Plain)                      \
    X(LineColorLabel, "Label28", Label, Plain)                                \
    X(LineColorSwatch, "ShapeLineColor", ColorSwatch, Plain)                  \
    X(LineColorButton, "BtnSelLineColor", Button, Plain)                      \
    /* General page. */                                                       \
    X(MaxPopulationSpin, "Spin_MaximumNumberOfCreatures", SpinEdit, Plain)    \
    X(RequiredPopulationLabel, "Label32", Label, ShowsText)                   \
    X(SimulationSpeedSlider, "Track_TimerTick", Slider, Plain)                \
    X(VertScrollBox, "Check_VertScroll", CheckBox, Plain)                     \
    X(VertStepLabel, "Label15", Label, Plain)                                 \
    X(VertStepSpin, "Spin_VertScrollStep", SpinEdit, Plain)                   \
    X(VertDirectionLabel, "Label9", Label, Plain)                             \
    X(VertDirectionSelector, "Combo_VertScrollDirUp", DropDown, Plain)        \
    X(HorizScrollBox, "Check_HorizScroll", CheckBox, Plain)                   \
    X(HorizStepLabel, "Label2", Label, Plain)                                 \
    X(HorizStepSpin, "Spin_HorizScrollStep", SpinEdit, Plain)                 \
    X(HorizDirectionLabel, "Label10", Label, Plain)                           \
    X(HorizDirectionSelector, "Combo_HorizScrollDirLeft", DropDown, Plain)    \
    X(ScrollSpeedLabel, "Label14", Label, Plain)                              \
    X(ScrollSlowLabel, "Label29", Label, Plain)                               \
    X(ScrollSpeedSlider, "Track_saverdelay", Slider, Plain)                   \
    X(ScrollFastLabel, "Label30", Label, Plain)                               \
    X(AutoRecreateBox, "Check_AutoRecreate", CheckBox, Plain)                 \
    X(StableCyclesSpin, "Spin_AutoRecreateStableIterations", SpinEdit, Plain) \
    X(StableCyclesLabel, "Label11", Label, Plain)                             \
    X(EvolutionBox, "Check_Evolution", CheckBox, Plain)                       \
    /* Species selector and the Appearance sub-page. */                       \
    X(SpeciesSelector, "ComboBox1", DropDown, ItemPictures)                   \
    X(DisplayNameEdit, "Edit_DisplayName", Edit, Plain)                       \
    X(DescriptionEdit, "Edit_Description", Edit, Plain)                       \
    X(SpeciesPicture, "Image1", Picture, Plain)                               \
    X(PictureIndexSpin, "Spin_BitmapIndex", SpinEdit, Plain)                  \
    X(PictureButton, "BtnSelImage", Button, Plain)                            \
    X(HistoryColorSwatch, "Shape1", ColorSwatch, Plain)                       \
    X(HistoryColorEdit, "Edit_HistColor", Edit, Plain)                        \
    X(HistoryColorButton, "BtnSelHistcolor", Button, Plain)                   \
    X(SpeciesShowSexBox, "Check_ShowSex", CheckBox, Plain)                    \
    X(SpeciesShowEnergyBox, "Check_ShowEnergy", CheckBox, Plain)              \
    X(SpeciesShowActivityBox, "Check_CreatShowActivity", CheckBox, Plain)     \
    X(SpeciesShowPartnerBox, "Check_ShowPartner", CheckBox, Plain)            \
    X(ApplyNameButton, "BtnApply", Button, Plain)                             \
    X(CopyShowToAllButton, "BtnPropagate", Button, Plain)                     \
    /* Settings sub-page. */                                                  \
    X(StartingCountSpin, "Spin_StartingCount", SpinEdit, Plain)               \
    X(PluralNameLabel, "Label13", Label, ShowsText)                           \
    X(PlantBox, "CheckIsAPlant", CheckBox, Plain)                             \
    X(MetabolismSlider, "Track_StepSize", Slider, Plain)                      \
    X(MetabolismSpin, "Spin_StepSize", SpinEdit, Plain)                       \
    X(MinEnergySlider, "Track_Minenergy", Slider, Plain)                      \
    X(MinEnergySpin, "Spin_Minenergy", SpinEdit, Plain)                       \
    X(MaxEnergySlider, "Track_Maxenergy", Slider, Plain)                      \
    X(MaxEnergySpin, "Spin_Maxenergy", SpinEdit, Plain)                       \
    X(InfluenceDistanceSpin, "Spin_Influencedistance", SpinEdit, Plain)       \
    X(ChildrenSpin, "Spin_Numberchildren", SpinEdit, Plain)                   \
    X(BirthEnergySpin, "Spin_Energy", SpinEdit, Plain)                        \
    /* Diet sub-page. */                                                      \
    X(DietPanel, "Panel1", Panel, CanHide)                                    \
    X(AvailableFoodsList, "SrcList", List, ItemPictures)                      \
    X(EatList, "DstList", List, ItemPictures)                                 \
    X(IncludeButton, "IncludeBtn", Button, Plain)                             \
    X(IncludeAllButton, "IncAllBtn", Button, Plain)                           \
    X(ExcludeButton, "ExcludeBtn", Button, Plain)                             \
    X(ExcludeAllButton, "ExcAllBtn", Button, Plain)                           \
    X(EatenByList, "EatenByList", List, ItemPictures)                         \
    X(PlantNoteLabel, "Label23", Label, CanHide)

// The dialog's named controls. The presenter keeps the state of each; a view
// shows them and reports the user's actions by these ids.
enum class ControlId {
#define TAVONES_CONTROL_ID(id, formName, kind, traits) id,
    TAVONES_OPTIONS_CONTROLS(TAVONES_CONTROL_ID)
#undef TAVONES_CONTROL_ID
};

#define TAVONES_COUNT_CONTROL(id, formName, kind, traits) +1
inline constexpr int ControlCount = 0 TAVONES_OPTIONS_CONTROLS(TAVONES_COUNT_CONTROL);
#undef TAVONES_COUNT_CONTROL

// One row of the table.
struct ControlInfo {
    ControlId Id;
    std::string_view FormName;
    ControlKind Kind;
    bool ShowsText;
    bool CanHide;
    bool ItemPictures;
};

const ControlInfo& Info(ControlId id);
inline std::string_view FormName(ControlId id) { return Info(id).FormName; }
inline ControlKind KindOf(ControlId id) { return Info(id).Kind; }
// The control the form calls `formName` ("Spin_StepSize"); letter case counts.
std::optional<ControlId> ControlByFormName(std::string_view formName);

}  // namespace tavones
