// The main menu's dialogs over a small menu interface of our own (not the
// demo's, whose controls change on their own schedule): the menu buttons
// open their dialogs, the difficulty offer with latching buttons only
// selects until "button_ok", Escape closes only the first dialog the
// closing table finds and with none open shows "exit_dialog", and Alt+Enter
// flips full screen into the profile file only when there is a profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/StartAnimations.h"
#include "app/CAuthorizeScene.h"
#include "app/CSplashScene.h"
#include "app/FpsOverlay.h"
#include "app/FrameCallback.h"
#include "app/RunServices.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "app/Stage.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "game/CGameControlCenter.h"
#include "game/MenuReturn.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CCheckBox.h"
#include "media/CMovieImpl.h"
#include "media/BaseMovie.h"
#include "media/CMovieManager.h"
#include "media/LoopingSounds.h"
#include "objects/CActionHooks.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "objects/Material.h"
#include "objects/names/GuiMessageNames.h"
#include "app/MenuGuiKit.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"
#include "xml/TVeskarMovie.h"

extern AppFlags g_appFlags;

namespace {

constexpr int kMmdKeyEnter = 13;
constexpr int kMmdKeyAlt = 18;
constexpr int kMmdKeyEscape = 27;

std::string MmdDialog(const char* cls, const char* name, const char* extra = "")
{
    return std::string("<ctrl><class_name>") + cls + "</class_name><name>" + name +
           "</name><pos x=\"100\" y=\"100\"/><size x=\"200\" y=\"120\"/><visible>0</visible>" + extra + "</ctrl>\n";
}

std::string MmdButton(const char* cls, const char* name, int y, const char* extra = "")
{
    return std::string("<ctrl><class_name>") + cls + "</class_name><name>" + name + "</name><pos x=\"10\" y=\"" +
           std::to_string(y) + "\"/><size x=\"60\" y=\"20\"/>" + extra + "</ctrl>\n";
}

std::string MmdGui(const std::string& controls)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<gui name=\"mmd\">\n<Resources>Data/Gui/gui.res</Resources>\n<ctrls>\n" + controls + "</ctrls>\n</gui>\n";
}

// The menu, its dialogs, and the offer's buttons latching or not.
void MmdWriteMenu(const test::SoundDataTree& tree, bool latching)
{
    const char* latch = latching ? "<subsubtype>pressed</subsubtype>" : "";
    // This menu has no start animations, whatever the demo's data holds.
    tree.WriteText(StartAnimations::kFile, "<ctrls/>");
    tree.WriteText("Data/Gui/Authorize/AuthorizeInterface.xml",
                   MmdGui(MmdButton("CButton", "Play", 10) + MmdButton("CButton", "Settings", 40) +
                          MmdButton("CButton", "ButtonSkip", 130) + MmdButton("CButton", "ButtonSkipToContinue", 160) +
                          MmdButton("CButton", "ch_profile", 70) + MmdButton("CButton", "Exit", 100) +
                          MmdDialog("CXDialog", "exit_dialog") + MmdDialog("CXDialog", "profile_dialog") +
                          MmdDialog("CMainSettingDialog", "setting_dialog",
                                    "<ext_path>Data/Gui/Authorize/mmd_settings.xml</ext_path>") +
                          MmdDialog("CXDialog", "offer_dialog",
                                    "<no_dep>1</no_dep><ext_path>Data/Gui/Authorize/mmd_offer.xml</ext_path>") +
                          MmdDialog("CXDialog", "dlg_no_soundcard") +
                          MmdDialog("CXDialog", "play_game_confirm_dialog_extra",
                                    "<ext_path>Data/Gui/Authorize/mmd_extra.xml</ext_path>")));
    tree.WriteText("Data/Gui/Authorize/mmd_settings.xml", MmdGui(MmdButton("CCheckBox", "ch_fullscreen", 10)));
    tree.WriteText("Data/Gui/Authorize/mmd_offer.xml",
                   MmdGui(MmdButton("CCheckBox", "button_easy", 10, latch) +
                          MmdButton("CCheckBox", "button_norm", 40, latch) +
                          MmdButton("CCheckBox", "button_hard", 70, latch) + MmdButton("CButton", "button_ok", 100)));
    tree.WriteText("Data/Gui/Authorize/mmd_extra.xml",
                   MmdGui(MmdButton("CButton", "button_new_game_extra", 10) +
                          MmdButton("CButton", "button_continue_game_extra", 40)));
    // The file system lists the tree again, with these files in it.
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
}

// Every file under the profiles folder with its last write time.
std::map<std::string, std::filesystem::file_time_type> MmdProfileFiles()
{
    std::map<std::string, std::filesystem::file_time_type> files;
    const std::filesystem::path folder = GetProfilesFolder();
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files[entry.path().string()] = entry.last_write_time();
    }
    return files;
}

// Hands out endless movies by any name and notes each name asked for.
class MmdMovieManager : public CMovieManager {
public:
    MmdMovieManager() { endless.life_time = 1000.0f; }
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        asked.push_back(name);
        auto* movie = new CMovieImpl();
        movie->SetMovieName(name);
        movie->SetTemplate(&endless);
        return AdoptLive(name, movie);
    }
    TVeskarMovie endless;
    std::vector<std::string> asked;
};

class MainMenuDialogsTest : public ::testing::Test {
protected:
    // The run's services, as start-up binds them, for the test's scope.

    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        if (!tree->Engine())
            GTEST_SKIP() << "no engine";
        tree->AddDemoData();
        // A user data folder of its own: the saves a test writes must not
        // turn the next test's new game into a continued one.
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            previousDataHome = previous;
        setenv("XDG_DATA_HOME", test::ScratchDir().c_str(), 1);
        ResetGamePathCache();
        runServices = std::make_unique<RunServices>();
        test::EnterMenuGui();
        savedNoBranding = g_appFlags.noBranding;
        g_appFlags.noBranding = true;
        savedParams = g_gameParams;
        previousMovies = CMovieManager::SetInstance(&movies);
        // Play asks about a saved game only when one is on disk: each test
        // starts without the profile files an earlier one wrote.
        DropProfileFiles();
    }
    void TearDown() override
    {
        if (!tree || !tree->Engine())
            return;
        SceneSwitcher::ReleaseCurrentScene();
        CEventsManager::RemoveAll();
        test::ClearProfiles();
        DropProfileFiles();
        if (previousDataHome)
            setenv("XDG_DATA_HOME", previousDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePathCache();
        g_appFlags.noBranding = savedNoBranding;
        g_gameParams = savedParams;
        CMovieManager::SetInstance(previousMovies);
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        test::LeaveMenuGui();
        tree.reset();
        runServices.reset();
    }

    static void DropProfileFiles()
    {
        const std::string folder = GetProfilesFolder();
        std::error_code error;
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }

    CAuthorizeScene* OpenMenu(bool latching = true)
    {
        MmdWriteMenu(*tree, latching);
        return dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    }
    static CBaseGui* Control(const char* name) { return g_guiManager->FindControlDeep(1, name); }
    static CXDialog* Dialog(const char* name) { return dynamic_cast<CXDialog*>(Control(name)); }
    // Shown without its opening animation, so it counts as open at once.
    static void Open(const char* name)
    {
        CXDialog* dialog = Dialog(name);
        ASSERT_NE(dialog, nullptr) << name;
        dialog->Show();
        dialog->ShowInstantly(255, 1.0f, true);
        dialog->Animate(0.0f);
        ASSERT_TRUE(dialog->IsOpen()) << name;
    }
    static void Click(const char* name)
    {
        CBaseGui* control = Control(name);
        ASSERT_NE(control, nullptr) << name;
        CEventsManager::SendEvent(0, 1, control);
    }
    // Keys go down one message a frame, the frame callback runs in each,
    // and they come up again afterwards.
    static void PressTogether(const std::vector<int>& keys)
    {
        for (int key : keys)
            test::InjectKey(key, true);
        test::RunFrames(static_cast<int>(keys.size()), [](int) { OnFrame(); });
        for (int key : keys)
            test::InjectKey(key, false);
        test::RunFrames(static_cast<int>(keys.size()), [](int) { OnFrame(); });
    }

    std::unique_ptr<test::SoundDataTree> tree;
    std::unique_ptr<RunServices> runServices;
    std::optional<std::string> previousDataHome;
    bool savedNoBranding = false;
    TGameParams savedParams;
    MmdMovieManager movies;
    CMovieManager* previousMovies = nullptr;
};

TEST_F(MainMenuDialogsTest, MenuButtonsOpenTheirDialogs)
{
    test::UseProfile(L"Ada");
    ASSERT_NE(OpenMenu(), nullptr);
    const struct {
        const char* button;
        const char* dialog;
    } cases[] = {{"Settings", "setting_dialog"}, {"ch_profile", "profile_dialog"}, {"Exit", "exit_dialog"}};
    for (const auto& c : cases) {
        ASSERT_NE(Dialog(c.dialog), nullptr) << c.dialog;
        EXPECT_EQ(Dialog(c.dialog)->GetState(), CXDialog::kClosed) << c.dialog;
        Click(c.button);
        EXPECT_NE(Dialog(c.dialog)->GetState(), CXDialog::kClosed) << c.button;
        Dialog(c.dialog)->Close(0);
    }
}

TEST_F(MainMenuDialogsTest, LatchingDifficultyButtonsOnlySelectUntilOk)
{
    g_gameParams.hard_level_dialog = true;
    Profile& profile = test::UseProfile(L"Ada");
    profile.settings.level_difficulty = 1;
    CAuthorizeScene* menu = OpenMenu(true);
    ASSERT_NE(menu, nullptr);

    Click("Play");
    CXDialog* offer = Dialog("offer_dialog");
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->GetState(), CXDialog::kClosed) << "a new game asks for the difficulty";
    // The profile's difficulty is the one shown latched.
    auto* norm = dynamic_cast<CCheckBox*>(Control("button_norm"));
    ASSERT_NE(norm, nullptr);
    EXPECT_TRUE(norm->IsChecked());

    Click("button_hard");
    Click("button_easy");
    EXPECT_NE(offer->GetState(), CXDialog::kClosed) << "a latching button only selects";
    EXPECT_EQ(profile.settings.level_difficulty, 1);
    EXPECT_FALSE(menu->HasPendingAction());
    EXPECT_EQ(menu->GetSelectedDifficulty(), 0);

    Click("button_ok");
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.level_difficulty, 0) << "the last choice counts";
    EXPECT_EQ(offer->GetState(), CXDialog::kClosed);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingPlay);
}

TEST_F(MainMenuDialogsTest, PlainDifficultyButtonAppliesAtOnce)
{
    g_gameParams.hard_level_dialog = true;
    Profile& profile = test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu(false);
    ASSERT_NE(menu, nullptr);
    Click("Play");
    Click("button_hard");
    EXPECT_EQ(profile.settings.level_difficulty, 2);
    EXPECT_EQ(Dialog("offer_dialog")->GetState(), CXDialog::kClosed);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingPlay);
}

TEST_F(MainMenuDialogsTest, DifficultyChosenDuringAGameIsCountedAndSaved)
{
    Profile& profile = test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu(false);
    ASSERT_NE(menu, nullptr);
    menu->OpenDifficultyDialog(false);
    Click("button_hard");
    EXPECT_TRUE(profile.GetProgress().m_mapCounters.empty()) << "before the first game nothing is counted";

    const std::string saved = GetProfilesFolder() + "/Ada/Ada.save";
    const auto before = MmdProfileFiles();
    profile.GetProgress().m_srLocation = "loc_1";
    menu->OpenDifficultyDialog(false);
    Click("button_norm");
    menu->OpenDifficultyDialog(false);
    Click("button_norm");
    EXPECT_EQ(*profile.GetProgress().DifficultyChoiceCounter(1), 2);
    EXPECT_EQ(*profile.GetProgress().DifficultyChoiceCounter(2), 0);
    EXPECT_EQ(profile.GetProgress().DifficultyChoiceCounter(4), nullptr);
    const auto after = MmdProfileFiles();
    ASSERT_EQ(after.count(saved), 1u);
    EXPECT_TRUE(before.count(saved) == 0 || before.at(saved) != after.at(saved)) << "the game state was written";
}

TEST_F(MainMenuDialogsTest, ExtraCompanionAsksAndItsButtonsPlayTheExtraContent)
{
    test::UseProfile(L"Ada.extra");
    test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu(false);
    ASSERT_NE(menu, nullptr);
    CXDialog* extra = Dialog("play_game_confirm_dialog_extra");
    ASSERT_NE(extra, nullptr);

    // With a companion Play asks even without a saved game.
    Click("Play");
    EXPECT_NE(extra->GetState(), CXDialog::kClosed);
    EXPECT_FALSE(menu->HasPendingAction());
    Click("button_continue_game_extra");
    EXPECT_EQ(extra->GetState(), CXDialog::kClosed);
    EXPECT_EQ(menu->GetPlayKind(), 2);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingExtra);
}

TEST_F(MainMenuDialogsTest, NewExtraGameAsksForTheDifficultyThenPlaysTheExtraContent)
{
    g_gameParams.hard_level_dialog = true;
    test::UseProfile(L"Ada.extra");
    test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu(false);
    ASSERT_NE(menu, nullptr);
    Click("Play");
    Click("button_new_game_extra");
    EXPECT_EQ(Dialog("play_game_confirm_dialog_extra")->GetState(), CXDialog::kClosed);
    CXDialog* offer = Dialog("offer_dialog");
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->GetState(), CXDialog::kClosed);
    EXPECT_FALSE(menu->HasPendingAction());
    Click("button_easy");
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.level_difficulty, 0);
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingExtra) << "not the main game";
}

TEST_F(MainMenuDialogsTest, EscapeClosesOnlyTheFirstDialogOfTheTable)
{
    test::UseProfile(L"Ada");
    ASSERT_NE(OpenMenu(), nullptr);
    // The profile dialog below, the exit question on top: only the top one
    // goes, with the answer 0 (so the game goes on).
    Open("profile_dialog");
    Open("exit_dialog");
    PressTogether({kMmdKeyEscape});
    EXPECT_EQ(Dialog("exit_dialog")->GetState(), CXDialog::kClosed);
    EXPECT_EQ(Dialog("exit_dialog")->GetResult(), 0);
    EXPECT_TRUE(Dialog("profile_dialog")->IsOpen());

    PressTogether({kMmdKeyEscape});
    EXPECT_EQ(Dialog("profile_dialog")->GetState(), CXDialog::kClosed);
    EXPECT_EQ(Dialog("exit_dialog")->GetState(), CXDialog::kClosed) << "a closed dialog is not reopened";
}

TEST_F(MainMenuDialogsTest, EscapeAnswersTheNonBlockingOfferWithOne)
{
    test::UseProfile(L"Ada");
    ASSERT_NE(OpenMenu(), nullptr);
    // Not blocking, so no top dialog takes the key: the table closes the
    // offer as accepted.
    Open("offer_dialog");
    PressTogether({kMmdKeyEscape});
    EXPECT_EQ(Dialog("offer_dialog")->GetState(), CXDialog::kClosed);
    EXPECT_EQ(Dialog("offer_dialog")->GetResult(), 1);
    EXPECT_EQ(Dialog("exit_dialog")->GetState(), CXDialog::kClosed) << "one Escape, one dialog";
}

TEST_F(MainMenuDialogsTest, EscapeWithNothingOpenAsksBeforeLeaving)
{
    test::UseProfile(L"Ada");
    ASSERT_NE(OpenMenu(), nullptr);
    PressTogether({kMmdKeyEscape});
    EXPECT_NE(Dialog("exit_dialog")->GetState(), CXDialog::kClosed);
    EXPECT_EQ(Dialog("profile_dialog")->GetState(), CXDialog::kClosed);
}

TEST_F(MainMenuDialogsTest, AltEnterFlipsFullScreenIntoTheProfileFile)
{
    Profile& profile = test::UseProfile(L"Ada");
    profile.settings.full_screen = 0;
    ASSERT_NE(OpenMenu(), nullptr);
    Open("setting_dialog");
    auto* box = dynamic_cast<CCheckBox*>(Control("ch_fullscreen"));
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->IsChecked());

    PressTogether({kMmdKeyAlt, kMmdKeyEnter});
    EXPECT_EQ(profile.settings.full_screen, 1);
    EXPECT_TRUE(box->IsChecked()) << "the shown settings follow";
    Profile stored;
    ASSERT_TRUE(stored.Read(GetProfilesFolder() + "/Ada/Ada.prf"));
    EXPECT_EQ(stored.settings.full_screen, 1);

    // Enter alone does nothing.
    PressTogether({kMmdKeyEnter});
    EXPECT_EQ(profile.settings.full_screen, 1);
}

TEST_F(MainMenuDialogsTest, AltEnterWithoutAProfileDoesNothing)
{
    ASSERT_NE(OpenMenu(), nullptr);
    ASSERT_EQ(ProfileManager::GetCurrentProfile(), nullptr);
    const auto before = MmdProfileFiles();
    PressTogether({kMmdKeyAlt, kMmdKeyEnter});
    EXPECT_EQ(ProfileManager::GetCurrentProfile(), nullptr);
    EXPECT_EQ(MmdProfileFiles(), before) << "no profile file written";
}

}  // namespace

namespace {

// A new game with "first_movie" plays it and asks for the game scene when
// it ends or its time is up; a second new game in the same visit fades.
TEST_F(MainMenuDialogsTest, FirstMovieHoldsTheGameUntilItsTimeIsUp)
{
    g_gameParams.first_movie = "first";
    g_gameParams.first_movie_max_time = 2.0f;
    test::UseProfile(L"Ada");
    CAuthorizeScene* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Click("Play");
    ASSERT_NE(menu->GetFirstMovie(), nullptr);
    EXPECT_EQ(std::count(movies.asked.begin(), movies.asked.end(), "first"), 1);
    EXPECT_NE(menu->GetBlender().GetState(), CBlackBlender::kDarkening) << "the movie stands for the fade";
    EXPECT_FALSE(menu->IsPlayTransitionFinished());

    SceneSwitcher::Update(1.5f);
    EXPECT_TRUE(MenuPlayTransitionActive);
    EXPECT_NE(SceneSwitcher::GetPendingKind(), 3);
    SceneSwitcher::Update(0.6f);
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 3);
    EXPECT_EQ(SceneSwitcher::GetState(), 2);
    EXPECT_TRUE(SkipNextFadeIn);
    SkipNextFadeIn = false;

    menu->StartNewGame();
    EXPECT_EQ(std::count(movies.asked.begin(), movies.asked.end(), "first"), 1) << "played once a visit";
}

// With "play_logo", a first game starts with the logo movie over the menu
// (slot 5); the skip button, or a click when clicks skip it, leaves it for
// the game scene; a click that may not skip leaves it playing.
TEST_F(MainMenuDialogsTest, LogoBeforeTheFirstGameLeavesForTheGameOnlyWhenSkipped)
{
    enum Way { kByButton, kByClick, kByClickNotAllowed };
    for (Way way : {kByButton, kByClick, kByClickNotAllowed}) {
        SCOPED_TRACE(way);
        g_gameParams.play_logo = true;
        g_gameParams.movie_name = "logo";
        g_gameParams.skip_logo_by_lbm = way == kByClick;
        test::UseProfile(L"Logo");
        CAuthorizeScene* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // A player whose game state cannot be read (arriving in the menu
        // wrote one).
        std::filesystem::remove(GetProfilesFolder() + "/Logo/Logo.save");
        Click("Play");
        CEventsManager::SendEvent(1, CBlackBlender::kEventBlack, &menu->GetBlender());
        ASSERT_NE(menu->GetIntroMovie(), nullptr);
        EXPECT_EQ(movies.asked.back(), "logo");
        EXPECT_EQ(g_guiManager->GetCurrentInterface(), CAuthorizeScene::kIntroSlot);
        EXPECT_NE(SceneSwitcher::GetPendingKind(), 3) << "the logo plays first";

        if (way == kByButton) {
            Click("ButtonSkip");
        } else {
            test::InjectButton(1, true, false);
            test::InjectButton(1, false, false);
            test::RunFrames(3, [](int) { SceneSwitcher::Update(0.01f); });
        }
        const bool left = way != kByClickNotAllowed;
        EXPECT_EQ(SceneSwitcher::GetPendingKind() == 3, left);
        EXPECT_EQ(menu->GetIntroMovie() == nullptr, left);
        EXPECT_EQ(g_guiManager->GetCurrentInterface(), left ? 1 : CAuthorizeScene::kIntroSlot);
        SceneSwitcher::ReleaseCurrentScene();
        test::ClearProfiles();
    }
}

}  // namespace

namespace {

// A replay that returns with code 5 or 6 finds the dialogs it left open
// again; any other code leaves the list for later.
TEST_F(MainMenuDialogsTest, ReturnFromAReplayReopensTheListedDialogs)
{
    test::UseProfile(L"Ada");
    for (int code : {0, 5, 6}) {
        SCOPED_TRACE(code);
        MenuReturnCode = code;
        DialogsToReopen = {"profile_dialog", "no_such_dialog"};
        ASSERT_NE(OpenMenu(), nullptr);
        const bool reopen = code != 0;
        EXPECT_EQ(Dialog("profile_dialog")->GetState() != CXDialog::kClosed, reopen);
        EXPECT_EQ(DialogsToReopen.empty(), reopen);
        EXPECT_EQ(MenuReturnCode, 0);
        SceneSwitcher::ReleaseCurrentScene();
    }
    DialogsToReopen.clear();
}

// Starting a new game ends the menu's loops.
TEST_F(MainMenuDialogsTest, NewGameEmptiesTheLoopingSoundList)
{
    test::UseProfile(L"Ada");
    ASSERT_NE(OpenMenu(), nullptr);
    LoopingSounds().push_back({"menu_loop", true, nullptr});
    Click("Play");
    EXPECT_TRUE(LoopingSounds().empty());
}

}  // namespace

namespace {

// The first visit's intro: with or without a (tiny) splash before it, the
// intro plays through its movie object over the menu and the menu becomes
// interactive when it ends; the skip button and the automatic test's skip
// end it early; an intro held in the menu phase is let go by the automatic
// skip, its text tokens written to the voice-over list under "auto_test".
class MainMenuIntroTest : public MainMenuDialogsTest {
protected:
    void SetUp() override
    {
        MainMenuDialogsTest::SetUp();
        if (IsSkipped())
            return;
        savedFlags = g_appFlags;
        g_appFlags.noBranding = false;
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        g_gameParams.branding_folder = "mmi_no_pictures";
        g_gameParams.movie_name_first = "intro_first";
        tree->WriteText(CSplashScene::kBrandingFile, "<branding><actions></actions></branding>");
    }
    void TearDown() override
    {
        if (tree && tree->Engine()) {
            g_appFlags = savedFlags;
            AutoTestSkipIntro = false;
            g_debugSwitches.fToggle = false;
        }
        MainMenuDialogsTest::TearDown();
    }
    // Frames of the scene switcher and the root stage (which steps the
    // intro's movie object) until the menu is interactive or time is up.
    static int FramesUntilMenu(CAuthorizeScene* menu, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            g_rootStage->Update(0.25f);
            SceneSwitcher::Update(0.25f);
            if (menu->GetIntroPhase() == CAuthorizeScene::kPhaseMenu)
                return frame;
        }
        return -1;
    }
    AppFlags savedFlags;
};

TEST_F(MainMenuIntroTest, IntroPlaysThroughItsMovieObjectThenTheMenuOpens)
{
    struct Case {
        const char* name;
        const char* branding;
        int phase;
    } cases[] = {
        {"nothing to show", "<branding><actions></actions></branding>", CAuthorizeScene::kPhaseIntro},
        {"one branding movie",
         "<branding><actions><action><movie_name>brand</movie_name></action></actions></branding>",
         CAuthorizeScene::kPhaseSplash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        movies.asked.clear();
        movies.endless.life_time = 1.0f;
        tree->WriteText(CSplashScene::kBrandingFile, c.branding);
        CAuthorizeScene* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetIntroPhase(), c.phase);
        EXPECT_EQ(menu->GetIntroMovie(), nullptr) << "no movie held aside unshown";
        EXPECT_FALSE(MenuReached);

        // The splash (if any) gives way to the intro, shown by its object.
        for (int frame = 0; frame < 40 && menu->GetIntroPhase() == CAuthorizeScene::kPhaseSplash; ++frame) {
            g_rootStage->Update(0.25f);
            SceneSwitcher::Update(0.25f);
        }
        ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseIntro);
        ASSERT_NE(menu->GetIntroMovieObject(), nullptr);
        CMovieImpl* intro = menu->GetIntroMovieObject()->GetMovie();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(movies.asked.back(), "intro_first");
        EXPECT_EQ(std::count(movies.asked.begin(), movies.asked.end(), "intro_first"), 1);

        // It plays its second, then ends; the menu is then interactive.
        const int frames = FramesUntilMenu(menu, 20);
        EXPECT_GE(frames, 4) << "the intro ran its length";
        EXPECT_TRUE(MenuReached);
        EXPECT_EQ(menu->GetIntroMovieObject(), nullptr);
        EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
        SceneSwitcher::ReleaseCurrentScene();
    }
}

TEST_F(MainMenuIntroTest, WithoutASoundDeviceTheOpenedMenuSaysSo)
{
    auto* engine = static_cast<HGE_Impl*>(tree->Engine());
    for (bool noSound : {false, true}) {
        SCOPED_TRACE(noSound);
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        movies.endless.life_time = 1.0f;
        const bool before = HGE_ImplTestAccess::SetNoSound(engine, noSound);
        CAuthorizeScene* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        FramesUntilMenu(menu, 20);
        HGE_ImplTestAccess::SetNoSound(engine, before);
        ASSERT_TRUE(MenuReached);
        ASSERT_NE(Dialog("dlg_no_soundcard"), nullptr);
        EXPECT_EQ(Dialog("dlg_no_soundcard")->GetState() != CXDialog::kClosed, noSound);
        SceneSwitcher::ReleaseCurrentScene();
    }
}

TEST_F(MainMenuIntroTest, SkipButtonAndAutomaticSkipEndTheIntroEarly)
{
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        CAuthorizeScene* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseIntro);
        EXPECT_EQ(FramesUntilMenu(menu, 3), -1) << "an endless intro keeps playing";
        if (automatic)
            AutoTestSkipIntro = true;
        else
            Click("ButtonSkip");
        EXPECT_EQ(FramesUntilMenu(menu, 1), 1);
        EXPECT_TRUE(MenuReached);
        AutoTestSkipIntro = false;
        SceneSwitcher::ReleaseCurrentScene();
    }
}

// When the intro ends, a refused profile file is told before a first-run
// profile is named; naming then waits for the notice to close.
TEST_F(MainMenuIntroTest, RefusedProfileNoticeComesBeforeNaming)
{
    MmdWriteMenu(*tree, false);
    tree->WriteText("Data/Gui/Authorize/AuthorizeInterface.xml",
                    MmdGui(MmdButton("CButton", "Play", 10) + MmdButton("CButton", "ButtonSkip", 40) +
                           MmdDialog("CXDialog", "corrupted_profile_dialog") +
                           MmdDialog("CNewProfileDialog", "new_profile_dialog")));
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    const bool savedFirstRun = ProfileManager::defaultProfileOnFirstRun;
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        ProfileManager::defaultProfileOnFirstRun = true;
        ProfileManager::failedLoads.clear();
        if (refused)
            ProfileManager::failedLoads[L"Broken"] = 1;
        auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseIntro);
        CXDialog* naming = Dialog("new_profile_dialog");
        CXDialog* notice = Dialog("corrupted_profile_dialog");
        ASSERT_NE(naming, nullptr);
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(naming->IsVisible()) << "nothing is named while the intro plays";

        AutoTestSkipIntro = true;
        ASSERT_EQ(FramesUntilMenu(menu, 1), 1);
        AutoTestSkipIntro = false;
        EXPECT_TRUE(ProfileManager::failedLoads.empty());
        EXPECT_EQ(notice->IsVisible(), refused);
        EXPECT_EQ(naming->IsVisible(), !refused);
        if (refused) {
            notice->Close(1);
            EXPECT_TRUE(naming->IsVisible()) << "named once the notice closed";
        }
        SceneSwitcher::ReleaseCurrentScene();
    }
    ProfileManager::defaultProfileOnFirstRun = savedFirstRun;
}

TEST_F(MainMenuIntroTest, AutomaticSkipLetsTheLogoGoAndListsItsTokensOnlyUnderAutoTest)
{
    const std::string log = tree->Root() + "/Logs/vo.xml";
    TLayerMovie spoken;
    spoken.resource_text = "mmi_line & <more>";
    movies.endless.Layers = {TLayerMovie(), spoken};
    g_gameParams.play_logo = true;
    g_gameParams.movie_name = "logo";
    for (bool autoTest : {false, true}) {
        SCOPED_TRACE(autoTest);
        std::filesystem::remove(log);
        g_appFlags.autoTest = autoTest;
        g_appFlags.noBranding = true;
        test::UseProfile(L"Logo");
        CAuthorizeScene* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        std::filesystem::remove(GetProfilesFolder() + "/Logo/Logo.save");
        Click("Play");
        CEventsManager::SendEvent(1, CBlackBlender::kEventBlack, &menu->GetBlender());
        ASSERT_NE(menu->GetIntroMovie(), nullptr);

        AutoTestSkipIntro = true;
        SceneSwitcher::Update(0.01f);
        EXPECT_EQ(menu->GetIntroMovie(), nullptr);
        EXPECT_FALSE(AutoTestSkipIntro) << "cleared once the held intro went";
        ASSERT_EQ(std::filesystem::exists(log), autoTest);
        if (autoTest) {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text.find("<Element> \n\t<Token>mmi_line &amp; &lt;more&gt;</Token> \n"), 0u) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << "one entry: the other layer has no token";
        }
        SceneSwitcher::ReleaseCurrentScene();
        test::ClearProfiles();
    }
    std::filesystem::remove(log);
}

}  // namespace

namespace {

// The menu's own steps on arrival and in each menu frame: saved control
// states come back, the control center's name list is emptied, the debug
// unlock enables "FreePlay", and a game's scroll offset never reaches it.
TEST_F(MainMenuDialogsTest, ArrivalRestoresSavedControlsAndFramesKeepTheMenuPlain)
{
    MmdWriteMenu(*tree, false);
    tree->WriteText("Data/Gui/Authorize/AuthorizeInterface.xml",
                    MmdGui(MmdButton("CButton", "Play", 10) + MmdButton("CButton", "FreePlay", 40) +
                           MmdButton("CButton", "mmd_saved", 70) + MmdButton("CButton", "mmd_unsaved", 100) +
                           MmdButton("CButton", "mmd_unlisted", 130)));
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    g_gameParams.save_gui_objects = {"mmd_saved", "mmd_unsaved", "mmd_missing"};
    Profile& profile = test::UseProfile(L"Saved");
    NamedEntry hidden;
    hidden.flagA = 0;
    hidden.flagB = 0;
    profile.GetProgress().m_mapNamedEntries["mmd_saved"] = hidden;
    profile.GetProgress().m_mapNamedEntries["mmd_unlisted"] = hidden;
    profile.GetProgress().m_mapNamedEntries["mmd_missing"] = hidden;
    PendingNameList = {"left_by_a_game"};

    auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(PendingNameList.empty());
    ASSERT_NE(Control("mmd_saved"), nullptr);
    EXPECT_FALSE(Control("mmd_saved")->IsVisible());
    EXPECT_FALSE(Control("mmd_saved")->IsEnabled());
    EXPECT_TRUE(Control("mmd_unsaved")->IsVisible()) << "listed without an entry";
    EXPECT_TRUE(Control("mmd_unlisted")->IsVisible()) << "an entry not listed";

    CBaseGui* freePlay = Control("FreePlay");
    ASSERT_NE(freePlay, nullptr);
    ASSERT_FALSE(freePlay->IsEnabled()) << "a fresh profile has no free play";
    g_sceneOffset = hgeVector(40.0f, -12.0f);
    SceneSwitcher::Update(0.01f);
    EXPECT_FALSE(freePlay->IsEnabled());
    EXPECT_EQ(g_sceneOffset.x, 0.0f);
    EXPECT_EQ(g_sceneOffset.y, 0.0f);
    g_debugSwitches.fToggle = true;
    SceneSwitcher::Update(0.01f);
    g_debugSwitches.fToggle = false;
    EXPECT_TRUE(freePlay->IsEnabled());
}

// The game menu stays shut over a cut scene of the game; other movies and
// a finished cut scene do not count.
TEST_F(MainMenuDialogsTest, ControlCenterPlaysAMovieOnlyWhileACutSceneRuns)
{
    CGameControlCenter center;
    EXPECT_FALSE(center.IsMoviePlaying());
    movies.endless.life_time = 0.5f;
    CMovieImpl* plain = movies.CreateMovie("plain");
    ASSERT_NE(plain, nullptr);
    plain->Start();
    plain->Update(0.1f);
    EXPECT_FALSE(center.IsMoviePlaying()) << "not a cut scene";
    // Both movies share the manager's one template.
    movies.ReleaseMovie(plain);
    movies.endless.cut_scene = true;
    CMovieImpl* cut = movies.CreateMovie("cut");
    cut->Start();
    cut->Update(0.1f);
    EXPECT_TRUE(center.IsMoviePlaying());
    for (int frame = 0; frame < 10 && !cut->IsFinished(); ++frame)
        cut->Update(0.1f);
    ASSERT_TRUE(cut->IsFinished());
    EXPECT_FALSE(center.IsMoviePlaying());
    movies.ReleaseMovie(cut);
}

}  // namespace
