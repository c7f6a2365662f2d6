// The control factories: classes by their exact class name, kinds by the
// type name in any letter case, the creators subsystems plug in, and the
// log line that tells a class not plugged in yet from an unknown name.
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/dialogs/CCredits.h"
#include "gui/dialogs/CExpandingDialog.h"
#include "gui/dialogs/CPromtDialog.h"
#include "gui/dialogs/Quiz.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CClickerGui.h"
#include "gui/widgets/CClipButton.h"
#include "gui/dialogs/CRateGameDialog.h"
#include "gui/dialogs/CRenameInventoryObjectDialog.h"
#include "gui/dialogs/CResourceObtainDialog.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "gui/widgets/CRandomListPanel.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CText.h"
#include "gui/widgets/CScrollPanel.h"
#include "gui/widgets/CSignPlate.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CTextBoxAnimation.h"
#include "objects/names/GuiTypeNames.h"
#include "support/EngineFixture.h"

namespace {

// Stands in for a button class a later subsystem registers.
class FactoryTestButton : public CBaseGui {};

CBaseGui* FactoryTestMakeButton()
{
    return new FactoryTestButton();
}

// Every registration the tests touch is put back as it was.
class GuiControlFactoryTest : public ::testing::Test {
protected:
    static constexpr const char* kTouchedClasses[] = {"CButton",      "CBackGround",  "CXDialog",          "CProgressBar",
                                                        "CDlgOpenPicture", "CFinalDialog", "CMainSettingDialog", "CText",
                                                        "CStatusCheck", "CTextBox", "CPlayButton",
                                                        "CPlayGameConfirmDialog", "CPlayGameConfirmDialogExtra",
                                                        "CChangeDifficultyDialog", "CCustomDifficultyDialog",
                                                        "CBaseListBox", "CCompositeListBox", "CEditField",
                                                        "CCheckBox", "CDeluxeButton", "CPulloutBackGround",
                                                        "CProfileDialog", "CNewProfileDialog", "CNewProfileDialogEx",
                                                        "CEditProfileDialog", "CEditProfileDialogEx",
                                                        "CClipButton", "CBox", "CImageBox", "CTextBoxAnimation",
                                                        "CExpandingDialog", "CPromtDialog", "Quiz", "CSignPlate",
                                                        "CRichText", "CSettingDialog", "CStrategyGuide",
                                                        "CTutorialDialog", "CToolTip", "CTitleGame", "Viewer",
                                                        "CRateGameDialog", "CRenameInventoryObjectDialog",
                                                        "CResourceObtainDialog", "CCredits", "CRandomListPanel"};
    static constexpr int kTouchedKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 20, 21, 22};

    void SetUp() override
    {
        for (const char* name : kTouchedClasses)
            savedClasses.push_back(GetGuiClassCreator(name));
        for (int kind : kTouchedKinds)
            savedKinds.push_back(GetGuiTypeCreator(kind));
        for (const char* name : kTouchedClasses)
            RegisterGuiClass(name, nullptr);
        for (int kind : kTouchedKinds)
            RegisterGuiType(kind, nullptr);
        g_guiManager = std::make_unique<CGuiManager>();
    }

    void TearDown() override
    {
        for (CBaseGui* element : made)
            DestroyElement(element);
        g_guiManager.reset();
        for (size_t i = 0; i < std::size(kTouchedClasses); ++i)
            RegisterGuiClass(kTouchedClasses[i], savedClasses[i]);
        for (size_t i = 0; i < std::size(kTouchedKinds); ++i)
            RegisterGuiType(kTouchedKinds[i], savedKinds[i]);
    }

    CBaseGui* ByClass(const char* name) { return Keep(g_guiManager->CreateControl(name)); }
    CBaseGui* ByType(const char* name) { return Keep(g_guiManager->CreateControlByType(name)); }
    CBaseGui* Keep(CBaseGui* element)
    {
        if (element)
            made.push_back(element);
        return element;
    }

    std::vector<GuiControlCreator> savedClasses;
    std::vector<GuiControlCreator> savedKinds;
    std::vector<CBaseGui*> made;
};

TEST_F(GuiControlFactoryTest, TheClassTableHoldsEveryNameOnceAndEachTakesACreator)
{
    ASSERT_EQ(GetGuiClassNameCount(), 108);
    EXPECT_STREQ(GetGuiClassName(0), "CBackGround");
    EXPECT_STREQ(GetGuiClassName(107), "CWarningExtraLocation");
    EXPECT_EQ(GetGuiClassName(-1), nullptr);
    EXPECT_EQ(GetGuiClassName(108), nullptr);

    std::set<std::string> seen;
    for (int i = 0; i < GetGuiClassNameCount(); ++i) {
        const char* name = GetGuiClassName(i);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(seen.insert(name).second) << name;
        const GuiControlCreator before = GetGuiClassCreator(name);
        EXPECT_TRUE(RegisterGuiClass(name, before)) << name;
    }

    // Names the table does not hold, the type-only classes among them.
    for (const char* name : {"cbutton", "CButton ", "", "CScrollPanel", "CIterateGuiObject", "CClickerGui",
                             "CControlSlideButton"}) {
        EXPECT_FALSE(RegisterGuiClass(name, &FactoryTestMakeButton)) << '"' << name << '"';
        EXPECT_EQ(GetGuiClassCreator(name), nullptr) << name;
    }
    EXPECT_FALSE(RegisterGuiClass(nullptr, &FactoryTestMakeButton));
}

TEST_F(GuiControlFactoryTest, ByTypeMatchesTheWholeNameInAnyCaseAndStoresNoClassName)
{
    ASSERT_TRUE(RegisterGuiType(1, &FactoryTestMakeButton));
    for (const char* name : {"Button", "button", "BUTTON", "bUtToN"}) {
        CBaseGui* element = ByType(name);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_NE(dynamic_cast<FactoryTestButton*>(element), nullptr) << name;
        EXPECT_EQ(element->GetClassName(), "") << name;
    }
    for (const char* name : {"Butto", "Buttons", " Button", "", "CButton"})
        EXPECT_EQ(ByType(name), nullptr) << '"' << name << '"';
}

TEST_F(GuiControlFactoryTest, ByClassMatchesExactBytesAndStoresTheClassName)
{
    ASSERT_TRUE(RegisterGuiClass("CButton", &FactoryTestMakeButton));
    CBaseGui* element = ByClass("CButton");
    ASSERT_NE(element, nullptr);
    EXPECT_NE(dynamic_cast<FactoryTestButton*>(element), nullptr);
    EXPECT_EQ(element->GetClassName(), "CButton");

    for (const char* name : {"cbutton", "CBUTTON", "CButton ", "Button", ""})
        EXPECT_EQ(ByClass(name), nullptr) << '"' << name << '"';
}

TEST_F(GuiControlFactoryTest, NullNamesUnregisteredNamesAndThePaletteGiveNothing)
{
    EXPECT_EQ(ByClass(nullptr), nullptr);
    EXPECT_EQ(ByType(nullptr), nullptr);
    EXPECT_EQ(CGuiManager::GetTypeIndex(nullptr), -1);

    // Known names whose class nobody registered behave as unknown ones.
    EXPECT_EQ(ByClass("CListBox"), nullptr);
    EXPECT_EQ(ByType("ListBox"), nullptr);

    // The palette has no element, and no creator can be bound to it or to
    // kinds outside the table.
    for (int kind : {10, -1, 23})
        EXPECT_FALSE(RegisterGuiType(kind, &FactoryTestMakeButton)) << kind;
    for (const char* name : {"Palette", "palette", "PALETTE"})
        EXPECT_EQ(ByType(name), nullptr) << name;

    // Taking a creator back makes the name unknown again.
    ASSERT_TRUE(RegisterGuiClass("CButton", &FactoryTestMakeButton));
    ASSERT_TRUE(RegisterGuiClass("CButton", nullptr));
    EXPECT_EQ(ByClass("CButton"), nullptr);
}

TEST_F(GuiControlFactoryTest, TypeIndexIsTheKindOfTheWholeNameIgnoringCase)
{
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"BackGround", 0}, {"background", 0}, {"Dialog", 2}, {"Palette", 10},     {"Box", 14},
        {"ScrollPanel", 17}, {"SCROLLPANEL", 17}, {"ClickerBackObject", 22}, {"Scroll", -1},
        {"ScrollPanels", -1}, {"Bo", -1}, {"", -1}, {"EGT_Box", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGuiManager::GetTypeIndex(c.name), c.kind) << '"' << c.name << '"';
}

TEST_F(GuiControlFactoryTest, TheCoreRegistersBackgroundsDialogsAndLabels)
{
    RegisterCoreGuiClasses();

    CBaseGui* byClass = ByClass("CBackGround");
    ASSERT_NE(dynamic_cast<CBackGround*>(byClass), nullptr);
    EXPECT_EQ(byClass->GetClassName(), "CBackGround");
    EXPECT_NE(dynamic_cast<CBackGround*>(ByType("background")), nullptr);

    CBaseGui* dialog = ByClass("CXDialog");
    ASSERT_NE(dynamic_cast<CXDialog*>(dialog), nullptr);
    EXPECT_EQ(dialog->GetKind(), 2);
    EXPECT_EQ(dialog->GetClassName(), "CXDialog");
    EXPECT_NE(dynamic_cast<CXDialog*>(ByType("DIALOG")), nullptr);

    CBaseGui* label = ByClass("CText");
    ASSERT_NE(dynamic_cast<CText*>(label), nullptr);
    EXPECT_EQ(label->GetKind(), EGT_Text);
    EXPECT_NE(dynamic_cast<CText*>(ByType("tEXT")), nullptr);

    CBaseGui* box = ByClass("CTextBox");
    ASSERT_NE(dynamic_cast<CTextBox*>(box), nullptr);
    EXPECT_EQ(box->GetKind(), EGT_TextBox);
    EXPECT_EQ(box->GetClassName(), "CTextBox");
    EXPECT_NE(dynamic_cast<CTextBox*>(ByType("textbox")), nullptr);
    EXPECT_EQ(ByClass("CTextBoxAnimation")->GetClassName(), "CTextBoxAnimation");
    EXPECT_NE(dynamic_cast<CTextBoxAnimation*>(ByType("TEXTBOXANIMATION")), nullptr);

    EXPECT_NE(dynamic_cast<CBaseListBox*>(ByClass("CBaseListBox")), nullptr);
    EXPECT_NE(dynamic_cast<CCompositeListBox*>(ByClass("CCompositeListBox")), nullptr);
    EXPECT_EQ(ByType("listbox")->GetKind(), EGT_ListBox);
    EXPECT_NE(dynamic_cast<CEditField*>(ByClass("CEditField")), nullptr);
    EXPECT_NE(dynamic_cast<CEditField*>(ByType("EDIT")), nullptr);

    EXPECT_NE(dynamic_cast<CExpandingDialog*>(ByClass("CExpandingDialog")), nullptr);
    EXPECT_NE(dynamic_cast<CPromtDialog*>(ByClass("CPromtDialog")), nullptr);
    EXPECT_NE(dynamic_cast<Quiz*>(ByClass("Quiz")), nullptr);
    EXPECT_NE(dynamic_cast<CCredits*>(ByClass("CCredits")), nullptr);
    EXPECT_NE(dynamic_cast<CRandomListPanel*>(ByClass("CRandomListPanel")), nullptr);
    CBaseGui* rich = ByClass("CRichText");
    ASSERT_NE(dynamic_cast<CRichText*>(rich), nullptr);
    EXPECT_EQ(rich->GetKind(), EGT_RichText);
    EXPECT_EQ(rich->GetClassName(), "CRichText");
    EXPECT_NE(dynamic_cast<CRichText*>(ByType("richtext")), nullptr);

    CBaseGui* button = ByClass("CButton");
    ASSERT_NE(dynamic_cast<CButton*>(button), nullptr);
    EXPECT_EQ(button->GetKind(), EGT_Button);
    EXPECT_NE(dynamic_cast<CButton*>(ByType("bUTTON")), nullptr);


    EXPECT_NE(dynamic_cast<CClipButton*>(ByClass("CClipButton")), nullptr);
    CBaseGui* clicker = ByType("clickerbackobject");
    ASSERT_NE(dynamic_cast<CClickerGui*>(clicker), nullptr);
    EXPECT_EQ(clicker->GetKind(), EGT_ClickerGui);
    CBaseGui* particles = ByType("ParticleControllerStatusCheck");
    ASSERT_NE(dynamic_cast<CParticleControllerStatusCheck*>(particles), nullptr);
    EXPECT_EQ(particles->GetKind(), EGT_ParticleControllerStatusCheck);

    CBaseGui* plate = ByClass("CSignPlate");
    ASSERT_NE(dynamic_cast<CSignPlate*>(plate), nullptr);
    EXPECT_EQ(plate->GetClassName(), "CSignPlate");
    CBaseGui* panel = ByType("scrollpanel");
    ASSERT_NE(dynamic_cast<CScrollPanel*>(panel), nullptr);
    EXPECT_EQ(panel->GetKind(), EGT_ScrollPanel);
    EXPECT_NE(dynamic_cast<CRateGameDialog*>(ByClass("CRateGameDialog")), nullptr);
    EXPECT_NE(dynamic_cast<CRenameInventoryObjectDialog*>(ByClass("CRenameInventoryObjectDialog")), nullptr);
    EXPECT_NE(dynamic_cast<CResourceObtainDialog*>(ByClass("CResourceObtainDialog")), nullptr);
}

TEST_F(GuiControlFactoryTest, TheLogTellsAnUnregisteredClassFromAnUnknownName)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    HGE* previous = g_pHGE;
    g_pHGE = engine;
    ByClass("CButton");
    ByClass("CNoSuchControl");
    ByType("Button");
    ByType("NoSuchType");
    g_pHGE = previous;

    std::ifstream file(test::EngineLogPath());
    std::stringstream log;
    log << file.rdbuf();
    const std::string text = log.str();
    EXPECT_NE(text.find("class \"CButton\" is not registered yet"), std::string::npos);
    EXPECT_NE(text.find("unknown class name \"CNoSuchControl\""), std::string::npos);
    EXPECT_NE(text.find("type \"Button\" is not registered yet"), std::string::npos);
    EXPECT_NE(text.find("unknown type name \"NoSuchType\""), std::string::npos);
}

}  // namespace
