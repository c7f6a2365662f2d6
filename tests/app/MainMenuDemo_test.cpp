// The demo's main-menu interface, loaded the way start-up loads it: the
// switch to slot 1 reads the real file with its nested file, the controls
// join the stage, and the lever's and the cycler's click actions reach the
// panel and the lever through the GUI's action hooks.
#include <gtest/gtest.h>

#include <memory>

#include "app/Application.h"
#include "app/RunServices.h"
#include "app/Stage.h"
#include "app/StartScreen.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/dialogs/CDlgOpenPicture.h"
#include "gui/dialogs/CFinalDialog.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/fonts/ImageBitmapFont.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CBackGround.h"
#include "engine/services/Service.h"
#include "media/services/MovieStage.h"
#include "objects/CActionHooks.h"
#include "objects/names/GuiMessageNames.h"
#include "support/SoundDataKit.h"
#include "app/MenuGuiKit.h"

namespace fs = std::filesystem;

namespace {

class MainMenuDemoTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->AddDemoData();
        m_runServices = std::make_unique<RunServices>();
        test::EnterMenuGui();
    }
    void TearDown() override
    {
        test::LeaveMenuGui();
        tree.reset();
    }

    static CBaseGui* Control(const char* name) { return g_guiManager->FindControlDeep(1, name); }

    std::unique_ptr<test::SoundDataTree> tree;
};

TEST_F(MainMenuDemoTest, SwitchLoadsTheMenuWithItsNestedFileChildrenAndParallax)
{
    g_guiManager->SwitchInterface(1);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_FALSE(g_guiManager->IsLoadingInterface());
    EXPECT_TRUE(tree->Engine()->Input_IsEnabled());
    // Nothing else loads meanwhile, so the GUI's share fills the bar.
    EXPECT_FLOAT_EQ(g_guiLoadingShare.load(), 100.0f);

    CInterface* menu = g_guiManager->GetInterface(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_srName, "main_menu");
    // Six backgrounds, three dialogs and the progress bar, then the
    // controls' demo (MainMenuControlsDemo_test.cpp) and the main menu's
    // own buttons and dialogs, the texts' three buttons and seven dialogs
    // (TextPageDemo_test.cpp), and the Help button with the credits.
    ASSERT_EQ(menu->m_vControls.size(), 42u);
    for (const char* name : {"Play", "Exit", "Settings", "ch_profile", "name_welcome", "exit_dialog", "setting_dialog",
                             "play_game_confirm_dialog", "offer_dialog", "profile_dialog", "CustomDifficlutyDialog",
                             "delete_profile_confirm_dialog", "Help", "credits_dialog"})
        EXPECT_NE(g_guiManager->GetControl(1, name), nullptr) << name;
    EXPECT_NE(menu->GetParallax(), nullptr);
    for (size_t i = 6; i < 9; ++i)
        EXPECT_NE(dynamic_cast<CXDialog*>(menu->m_vControls[i]), nullptr) << i;
    EXPECT_NE(dynamic_cast<CProgressBar*>(menu->m_vControls[9]), nullptr);
    for (size_t i = 0; i < 6; ++i) {
        CBaseGui* control = menu->m_vControls[i];
        ASSERT_NE(dynamic_cast<CBackGround*>(control), nullptr) << control->GetName();
        EXPECT_EQ(control->GetParent(), g_rootStage) << control->GetName();
        EXPECT_EQ(control->GetAnimationCount() > 0, control->GetName() != "badge_holder") << control->GetName();
    }
    EXPECT_FLOAT_EQ(menu->m_vControls[1]->GetParallaxFactor(), 1.0f);

    // The panel's gems are its display children; once initialised they
    // share the panel's layer and draw after it.
    CBaseGui* panel = g_guiManager->GetControl(1, "menu_panel");
    CBaseGui* gem = g_guiManager->GetControl(1, "panel_gem_green");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetParent(), panel);
    EXPECT_EQ(gem->GetLayer(), panel->GetLayer());
    EXPECT_EQ(g_guiManager->FindElement("demo_menu_panel"), panel);

    // The badges come from the nested file, under the holder.
    CBaseGui* holder = g_guiManager->GetControl(1, "badge_holder");
    ASSERT_NE(holder, nullptr);
    CInterface* badges = holder->GetChildInterface();
    ASSERT_NE(badges, nullptr);
    EXPECT_EQ(badges->m_srName, "badges");
    EXPECT_EQ(badges->m_vControls.size(), 2u);
    EXPECT_NE(Control("badge_star_2"), nullptr);
    EXPECT_EQ(Control("badge_star")->GetParentElement(), holder);

    // The lever has its own look and two more.
    EXPECT_EQ(g_guiManager->GetControl(1, "menu_switch")->GetSkinCount(), 3);
}

TEST_F(MainMenuDemoTest, LeverHidesThePanelAndTheCyclerTurnsTheLeverRound)
{
    g_guiManager->SwitchInterface(1);
    CBaseGui* panel = g_guiManager->GetControl(1, "menu_panel");
    CBaseGui* lever = g_guiManager->GetControl(1, "menu_switch");
    CBaseGui* cycler = g_guiManager->GetControl(1, "skin_cycler");
    ASSERT_TRUE(panel && lever && cycler);

    ASSERT_TRUE(panel->IsVisible());
    static_cast<CActionHolder*>(lever)->FireEvent(ACTION_EVENT_CLICK);
    EXPECT_FALSE(panel->IsVisible());
    // Hidden elements stay on the stage, only undrawn.
    EXPECT_EQ(panel->GetParent(), g_rootStage);

    int seen[4] = {};
    for (int& skin : seen) {
        static_cast<CActionHolder*>(cycler)->FireEvent(ACTION_EVENT_CLICK);
        skin = lever->GetCurrentSkin();
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(seen[3], 1);
}

TEST_F(MainMenuDemoTest, ReleasingTheMenuTakesItsControlsOffTheStage)
{
    g_guiManager->SwitchInterface(1);
    ASSERT_TRUE(g_rootStage->HasChildren());
    g_guiManager->ReleaseCurrentInterface();
    EXPECT_EQ(g_guiManager->GetControl(1, "menu_panel"), nullptr);
    EXPECT_FALSE(g_rootStage->HasChildren());
    EXPECT_TRUE(g_guiManager->GetElements().empty());
}

// A playing movie hides, locks and disables the menu's controls by name.
TEST_F(MainMenuDemoTest, MoviesReachTheControlsOfTheCurrentInterfaceByName)
{
    g_guiManager->SwitchInterface(1);
    CBaseGui* panel = g_guiManager->GetControl(1, "menu_panel");
    CBaseGui* lever = g_guiManager->GetControl(1, "menu_switch");
    ASSERT_TRUE(panel && lever);
    ASSERT_TRUE(Service<MovieStage>::IsBound());
    MovieStage& stage = Service<MovieStage>::Get();

    EXPECT_TRUE(stage.SetElementVisible("menu_panel", false));
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(stage.SetElementPickable("menu_switch", false));
    EXPECT_FALSE(lever->IsPickable());
    stage.SetElementEnabled("menu_switch", false);
    EXPECT_FALSE(lever->IsEnabled());
    EXPECT_FALSE(stage.SetElementVisible("nobody", false));
}

// A badge of the nested file opens the menu's dialog by message.
TEST_F(MainMenuDemoTest, ABadgeOpensTheDialog)
{
    g_guiManager->SwitchInterface(1);
    auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(1, "demo_dialog"));
    CBaseGui* badge = Control("badge_star");
    ASSERT_TRUE(dialog && badge);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);

    static_cast<CActionHolder*>(badge)->FireEvent(ACTION_EVENT_CLICK);
    dialog->Animate(0.0f);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 1);
    EXPECT_GE(dialog->GetLayer(), 30000);

    // Its labels come from its own file and stack above it.
    CBaseGui* title = g_guiManager->FindControlDeep(1, "dialog_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetParent(), dialog);
    EXPECT_GT(title->GetLayer(), dialog->GetLayer());
    EXPECT_EQ(title->GetText(), L"#FFFFD080*A dialog* in TrueType");
    EXPECT_TRUE(title->IsVisible(true));
}

// The dialog's wrapped paragraphs: several lines in each font, none wider
// than its box.
TEST_F(MainMenuDemoTest, TheDialogWrapsAParagraphInEachFont)
{
    g_guiManager->SwitchInterface(1);
    // Showing the menu leaves its closed dialogs and their texts hidden.
    ASSERT_TRUE(StartScreen::ShowMenu(true));
    for (const char* name : {"dialog_paragraph", "dialog_paragraph_image", "dialog_body", "final_text"}) {
        CBaseGui* control = g_guiManager->FindControlDeep(1, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->IsVisible(true)) << name;
        EXPECT_EQ(control->GetParent(), nullptr) << name;
    }
    static_cast<CActionHolder*>(Control("badge_star"))->FireEvent(ACTION_EVENT_CLICK);
    struct Case {
        const char* name;
        bool trueType;
    } cases[] = {{"dialog_paragraph", true}, {"dialog_paragraph_image", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = dynamic_cast<CTextBox*>(g_guiManager->FindControlDeep(1, c.name));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetBitmapFont(), nullptr);
        EXPECT_EQ(dynamic_cast<TTFBitmapFont*>(box->GetBitmapFont()) != nullptr, c.trueType);
        EXPECT_EQ(dynamic_cast<ImageBitmapFont*>(box->GetBitmapFont()) != nullptr, !c.trueType);
        EXPECT_GE(box->GetLineCount(), 2) << "the text is wider than one line";
        std::wstring shown;
        box->GetLayoutText(shown);
        EXPECT_FALSE(shown.empty());
        for (int i = 0; i < box->GetLineCount(); ++i)
            EXPECT_LE(box->GetBitmapFont()->GetTextWidth(box->GetLine(i)->layout->GetText(), 1.0f),
                      static_cast<float>(box->GetHitRect().width))
                << "line " << i;
        EXPECT_TRUE(box->IsVisible(true));
    }
}

// The second badge opens the final dialog, which closes itself after its
// three seconds; the blue gem opens the picture, which any click closes.
TEST_F(MainMenuDemoTest, TheBadgeAndTheGemOpenTheFinalAndThePictureDialogs)
{
    g_guiManager->SwitchInterface(1);
    auto* final = dynamic_cast<CFinalDialog*>(g_guiManager->GetControl(1, "final_dialog"));
    auto* picture = dynamic_cast<CDlgOpenPicture*>(g_guiManager->GetControl(1, "picture_dialog"));
    ASSERT_TRUE(final && picture);
    EXPECT_EQ(final->GetState(), CXDialog::kClosed);
    EXPECT_EQ(picture->GetState(), CXDialog::kClosed);

    static_cast<CActionHolder*>(Control("badge_star_2"))->FireEvent(ACTION_EVENT_CLICK);
    final->Animate(0.0f);
    ASSERT_TRUE(final->IsOpen());
    EXPECT_TRUE(final->IsVisible());
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 1);
    EXPECT_EQ(g_guiManager->FindControlDeep(1, "final_text")->GetText(), L"The end: click, press Enter or wait.");
    for (int i = 0; i < 4 && final->GetState() != CXDialog::kClosed; ++i) {
        final->Update(1.0f);
        final->Animate(1.0f);
    }
    EXPECT_EQ(final->GetState(), CXDialog::kClosed);
    EXPECT_EQ(final->GetResult(), 1);

    static_cast<CActionHolder*>(Control("panel_gem_blue"))->FireEvent(ACTION_EVENT_CLICK);
    picture->Animate(0.0f);
    ASSERT_TRUE(picture->IsOpen());
    picture->Close(0);
    for (int i = 0; i < 10 && picture->GetState() != CXDialog::kClosed; ++i)
        picture->Animate(0.1f);
    EXPECT_EQ(picture->GetState(), CXDialog::kClosed);
    EXPECT_EQ(picture->GetResult(), 1) << "a picture always closes accepted";
}

// The P key's step fills the bar by quarters, and the bar runs after it.
TEST_F(MainMenuDemoTest, TheProgressBarFillsByQuartersAndStartsAgainWhenFull)
{
    EXPECT_FALSE(StartScreen::StepProgress()) << "no menu, no bar";
    g_guiManager->SwitchInterface(1);
    auto* bar = dynamic_cast<CProgressBar*>(g_guiManager->GetControl(1, StartScreen::kProgressBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->HasIndicator()) << "the fill sprite of the resource script";
    EXPECT_FLOAT_EQ(bar->GetShown(), 0.0f);
    ASSERT_TRUE(StartScreen::StepProgress());
    ASSERT_TRUE(StartScreen::StepProgress());
    EXPECT_FLOAT_EQ(bar->GetTarget(), 0.5f);
    bar->Animate(0.5f);
    EXPECT_FLOAT_EQ(bar->GetShown(), 0.25f) << "half a unit a second";
    bar->Animate(1.0f);
    EXPECT_FLOAT_EQ(bar->GetShown(), 0.5f);
    for (int i = 0; i < 2; ++i)
        StartScreen::StepProgress();
    EXPECT_FLOAT_EQ(bar->GetTarget(), 1.0f);
    StartScreen::StepProgress();
    EXPECT_FLOAT_EQ(bar->GetTarget(), 0.0f);
    EXPECT_FLOAT_EQ(bar->GetShown(), 0.0f) << "a full bar empties at once";
}

}  // namespace
