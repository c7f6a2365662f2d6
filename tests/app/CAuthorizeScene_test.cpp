// The main menu over the demo's menu interface: arriving without branding
// makes the menu interactive at once (game event 31, "name_welcome" shows
// the profile), "exit_dialog" closed with a result quits and with 0 does
// not, Play continues a saved game through the start animations and asks
// for the game scene on the first frame none runs, and the start-animation
// file's edge cases (relative steps, opacity bound, two queues, a corrupt
// file, a foreign root).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CAuthorizeScene.h"
#include "app/RunServices.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "app/Stage.h"
#include "app/StartAnimations.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"
#include "objects/CActionHooks.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiMessageNames.h"
#include "platform/Platform.h"
#include "app/MenuGuiKit.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "engine/services/Service.h"
#include "gui/services/MainMenu.h"

extern AppFlags g_appFlags;

namespace {

constexpr const char* kAuthTestAnimations = R"(<ctrls>
  <ctrl>
    <name>Play</name>
    <default_alpha>128</default_alpha>
    <tweens_translate>
      <queue>
        <t><delay>0</delay><duration>100.9</duration><type>position</type><param1>0</param1><param2>-100</param2><param3>1</param3></t>
        <t><duration>50</duration><type>wobble</type><param1>3</param1></t>
      </queue>
      <queue>
        <t><duration>300</duration><type>alpha</type><param1>0</param1></t>
      </queue>
    </tweens_translate>
  </ctrl>
  <ctrl><name>no_such_control</name></ctrl>
</ctrls>)";

int g_authMenuShown = 0;

void AuthTestCountMenuShown(void*, void*)
{
    ++g_authMenuShown;
}

bool AuthTestQuitPosted()
{
    platform::Message message;
    bool quit = false;
    while (platform::PeekMessage(&message))
        quit = quit || message.type == platform::MsgType::Quit;
    return quit;
}

class AuthorizeSceneTest : public ::testing::Test {
protected:
    // The run's services, as start-up binds them, for the test's scope.

    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->AddDemoData();
        runServices = std::make_unique<RunServices>();
        test::EnterMenuGui();
        savedNoBranding = g_appFlags.noBranding;
        g_appFlags.noBranding = true;
        g_authMenuShown = 0;
        CEventsManager::AddListener(1, CAuthorizeScene::kMenuShownEvent, CEventsManager::AnySender, &listener,
                                    AuthTestCountMenuShown, false);
        AuthTestQuitPosted();
    }
    void TearDown() override
    {
        SceneSwitcher::ReleaseCurrentScene();
        CEventsManager::RemoveAll();
        test::ClearProfiles();
        g_appFlags.noBranding = savedNoBranding;
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        test::LeaveMenuGui();
        tree.reset();
        runServices.reset();
    }

    CAuthorizeScene* OpenMenu()
    {
        return dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    }
    static CBaseGui* Control(const char* name) { return g_guiManager->FindControlDeep(1, name); }

    std::unique_ptr<test::SoundDataTree> tree;
    CEventObject listener;
    std::unique_ptr<RunServices> runServices;
    bool savedNoBranding = false;
};

TEST_F(AuthorizeSceneTest, ArrivalWithoutBrandingMakesTheMenuInteractiveForTheProfile)
{
    test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseMenu);
    EXPECT_EQ(menu->GetSplash(), nullptr);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_EQ(g_authMenuShown, 1);
    EXPECT_TRUE(MenuReached);
    EXPECT_FALSE(menu->HasPendingAction());
    // Nothing animates a play yet, so this is no play transition.
    EXPECT_FALSE(menu->IsMainMenu());
    if (CBaseGui* welcome = Control("name_welcome")) {
        EXPECT_EQ(welcome->GetText(), L"Ada");
    }
}

TEST_F(AuthorizeSceneTest, CustomDifficultyOffersTheMenusOwnUntilAProfileGivesItsValues)
{
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const CustomDifficultySettings& offered = menu->GetCustomDifficulty();
    EXPECT_EQ(offered.tutorial, 1);
    EXPECT_EQ(offered.tutorial_only_special, 0);
    EXPECT_EQ(offered.hint_recharge, 90);
    EXPECT_EQ(offered.skip_recharge, 90);
    EXPECT_EQ(offered.blazing_sprites_active, 1);
    EXPECT_EQ(offered.extra_indicator, 0);
    SceneSwitcher::ReleaseCurrentScene();

    Profile& profile = test::UseProfile(L"Ada");
    profile.settings.hint_recharge = 30;
    profile.settings.tutorial = 0;
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetCustomDifficulty().hint_recharge, 30);
    EXPECT_EQ(menu->GetCustomDifficulty().tutorial, 0);
}

TEST_F(AuthorizeSceneTest, ExitDialogQuitsOnlyWithAResult)
{
    ASSERT_NE(OpenMenu(), nullptr);
    auto* exitDialog = dynamic_cast<CXDialog*>(Control("exit_dialog"));
    ASSERT_NE(exitDialog, nullptr);
    exitDialog->Show();
    exitDialog->Close(0);
    EXPECT_FALSE(AuthTestQuitPosted());
    exitDialog->Show();
    exitDialog->Close(1);
    EXPECT_TRUE(AuthTestQuitPosted());
}

TEST_F(AuthorizeSceneTest, StartAnimationsReadTheFileAndRunUntilNoQueueLeadsAControl)
{
    tree->WriteText(StartAnimations::kFile, kAuthTestAnimations);
    test::UseProfile(L"Ada").main.m_srLocation = "loc_1";
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto& list = menu->GetStartAnimations();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_NE(list[0].m_pCtrl, nullptr);
    EXPECT_EQ(list[1].m_pCtrl, nullptr) << "kept, never animated";
    ASSERT_EQ(list[0].tweens_translate.size(), 2u);

    CBaseGui* play = list[0].m_pCtrl;
    const hgeVector start = play->GetPosition();
    menu->RunStartAnimations();
    EXPECT_EQ(static_cast<int>(play->GetOpacity()), 128) << "opacity bounded by default_alpha";
    EXPECT_TRUE(menu->IsMainMenu());
    // Both queues run side by side; the unknown step is skipped.
    ASSERT_NE(play->GetTweens().front(), nullptr);
    EXPECT_TRUE(play->GetTweens().front()->HasName(StartAnimations::kQueueName));

    for (int frame = 0; frame < 40 && !menu->IsPlayTransitionFinished(); ++frame)
        play->UpdateTweens(0.02f);
    EXPECT_TRUE(menu->IsPlayTransitionFinished());
    EXPECT_NEAR(play->GetPosition().x, start.x, 0.01f);
    EXPECT_NEAR(play->GetPosition().y, start.y - 100.0f, 0.01f);
}

TEST_F(AuthorizeSceneTest, ContinueRunsTheAnimationsThenAsksForTheGameScene)
{
    tree->WriteText(StartAnimations::kFile, kAuthTestAnimations);
    Profile& profile = test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    profile.main.m_srLocation = "loc_1";
    menu->CastPlay(false);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingPlay);
    CBaseGui* play = menu->GetStartAnimations()[0].m_pCtrl;
    ASSERT_NE(play, nullptr);
    // The animations take the place of the fade to black.
    EXPECT_NE(menu->GetBlender().GetState(), CBlackBlender::kDarkening);

    SceneSwitcher::Update(0.01f);
    EXPECT_EQ(SceneSwitcher::GetState(), 0) << "still animating";
    for (int frame = 0; frame < 40 && SceneSwitcher::GetState() == 0; ++frame) {
        play->UpdateTweens(0.02f);
        SceneSwitcher::Update(0.0f);
    }
    EXPECT_EQ(SceneSwitcher::GetState(), 2);
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 3);
    EXPECT_TRUE(SkipNextFadeIn);
    SkipNextFadeIn = false;
}

TEST_F(AuthorizeSceneTest, ContinueWithoutAnimationsFadesToBlackFirst)
{
    // The demo's own start animations give way to a file that lists none.
    tree->WriteText(StartAnimations::kFile, "<ctrls/>");
    Profile& profile = test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->GetStartAnimations().empty());
    profile.main.m_srLocation = "loc_1";
    menu->CastPlay(false);
    EXPECT_EQ(menu->GetBlender().GetState(), CBlackBlender::kDarkening);
    EXPECT_NE(SceneSwitcher::GetPendingKind(), 3);
    // The blender tells when the screen is black; the game scene follows.
    CEventsManager::SendEvent(1, CBlackBlender::kEventBlack, &menu->GetBlender());
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 3);
    EXPECT_EQ(SceneSwitcher::GetState(), 2);
}

// The play button and the settings dialog reach the menu through the GUI's
// MainMenu service: the menu answers while it is the current scene, and
// nothing answers for it once another scene took its place.
TEST_F(AuthorizeSceneTest, TheMenuAnswersTheGuiWhileItIsTheCurrentScene)
{
    tree->WriteText(StartAnimations::kFile, "<ctrls/>");
    Profile& profile = test::UseProfile(L"Ada");
    EXPECT_FALSE(Service<MainMenu>::Get().IsShown()) << "no menu yet";
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    MainMenu& asked = Service<MainMenu>::Get();
    EXPECT_TRUE(asked.IsShown());
    EXPECT_FALSE(asked.IsPlayStarting());
    profile.main.m_srLocation = "loc_1";
    asked.CastPlay(false);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingPlay);
    EXPECT_TRUE(asked.IsPlayStarting());

    ASSERT_NE(SceneSwitcher::SwitchTo(2, true), nullptr);
    EXPECT_FALSE(Service<MainMenu>::Get().IsShown());
    EXPECT_FALSE(Service<MainMenu>::Get().IsPlayStarting());
}

TEST_F(AuthorizeSceneTest, StartAnimationFilesThatGiveNoList)
{
    struct Case {
        const char* text;
        bool box;
    } cases[] = {
        {"<menu><ctrl><name>Play</name></ctrl></menu>", false},
        {"<ctrls><ctrl><name>Play</name>", true},
    };
    for (const Case& c : cases) {
        tree->WriteText(StartAnimations::kFile, c.text);
        platform::ShowMessageBox("reset", "reset", platform::MessageIcon::None);
        std::vector<GuiObjectTween> list(1);
        StartAnimations::Load(list);
        EXPECT_TRUE(list.empty()) << c.text;
        EXPECT_EQ(platform::LastMessageBoxIcon() != platform::MessageIcon::None, c.box) << c.text;
    }
}

}  // namespace
