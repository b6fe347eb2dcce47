#pragma once

#include <string_view>

namespace tavones {

// The settings dialog's named controls. The presenter keeps the state of
// each; a view shows them and reports the user's actions by these names.
// The order is the form's: button row, saver-option pages, species pages.
enum class ControlId {
    // Page controls: the top-level pages, the saver-option pages and the
    // species sub-pages. Their position is the index of the page shown.
    PageControl,
    PageControl2,
    PageControl1,
    // Button row.
    BtnAbout,
    BtnHelp,
    BtnDefaults,
    OKBtn,
    CancelBtn,
    // Appearance page of the saver options.
    Check_ShowActivity,
    Check_ShowCensus,
    Check_Showlegend,
    Check_ShowHistory,
    LabelBackColor,
    ShapeBackColor,
    BtnSelBackColor,
    Label27,
    ShapeTextColor,
    BtnSelTextColor,
    Label28,
    ShapeLineColor,
    BtnSelLineColor,
    // General page.
    Spin_MaximumNumberOfCreatures,
    Label32,
    Track_TimerTick,
    Check_VertScroll,
    Label15,
    Spin_VertScrollStep,
    Label9,
    Combo_VertScrollDirUp,
    Check_HorizScroll,
    Label2,
    Spin_HorizScrollStep,
    Label10,
    Combo_HorizScrollDirLeft,
    Label14,
    Label29,
    Track_saverdelay,
    Label30,
    Check_AutoRecreate,
    Spin_AutoRecreateStableIterations,
    Label11,
    Check_Evolution,
    // Species selector and the Appearance sub-page.
    ComboBox1,
    Edit_DisplayName,
    Edit_Description,
    Image1,
    Spin_BitmapIndex,
    BtnSelImage,
    Shape1,
    Edit_HistColor,
    BtnSelHistcolor,
    Check_ShowSex,
    Check_ShowEnergy,
    Check_CreatShowActivity,
    Check_ShowPartner,
    BtnApply,
    BtnPropagate,
    // Settings sub-page.
    Spin_StartingCount,
    Label13,
    CheckIsAPlant,
    Track_StepSize,
    Spin_StepSize,
    Track_Minenergy,
    Spin_Minenergy,
    Track_Maxenergy,
    Spin_Maxenergy,
    Spin_Influencedistance,
    Spin_Numberchildren,
    Spin_Energy,
    // Diet sub-page.
    Panel1,
    SrcList,
    DstList,
    IncludeBtn,
    IncAllBtn,
    ExcludeBtn,
    ExcAllBtn,
    EatenByList,
    Label23,
};

inline constexpr int ControlCount = static_cast<int>(ControlId::Label23) + 1;

// The control's name as the form gives it ("Spin_StepSize"); views use it as
// the widget's object name.
std::string_view ControlName(ControlId id);

}  // namespace tavones
