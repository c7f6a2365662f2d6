// The play confirmations on real profile folders in a scratch user data
// folder: the buttons for a finished game and for one in progress, the
// saved picture "screen" fitted on "screen_image" (and refused when the
// file is too large to be ours), the pictures dropped on close, and the
// extra variant that needs the profile's companion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "DialogTestKit.h"
#include "engine/RenderTestKit.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/dialogs/CPlayGameConfirmDialog.h"
#include "support/ProfileTestKit.h"

namespace {

namespace fs = std::filesystem;

class PlayConfirmTest : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previousDataHome = previous;
        setenv("XDG_DATA_HOME", test::ScratchDir().c_str(), 1);
        ResetGamePathCache();
    }

    void TearDown() override
    {
        test::ClearProfiles();
        if (m_previousDataHome)
            setenv("XDG_DATA_HOME", m_previousDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePathCache();
        DlgEngineFixture::TearDown();
    }

    static CBaseGui* Control(const char* name)
    {
        auto* control = new CBaseGui();
        control->SetName(name);
        control->BaseObject::SetVisible(true);
        return control;
    }

    // The plain dialog's controls; the picture is 200 x 100 at (10, 20).
    template <class T>
    T* MakeDialog(const char* name, bool withRestart, bool withExtra = false)
    {
        std::vector<CBaseGui*> controls;
        CBaseGui* picture = Control("screen_image");
        picture->SetPosition(10.0f, 20.0f);
        picture->SetSize(200.0f, 100.0f);
        controls.push_back(picture);
        for (const char* button : {"button_new_game", "restart_game_text", "button_continue_game"})
            controls.push_back(Control(button));
        if (withRestart)
            controls.push_back(Control("button_restart_ok"));
        if (withExtra) {
            for (const char* extra : {"screen_image_extra", "button_continue_game_extra", "button_new_game_extra"})
                controls.push_back(Control(extra));
        }
        return Make<T>(name, {}, controls);
    }

    static void WriteScreen(Profile& profile, int width, int height)
    {
        const std::string folder = GetProfileFolder(profile.name);
        fs::create_directories(folder);
        rtest::WritePng(folder + "screen", width, height, rtest::Solid(width, height, 0x336699FFu));
    }

private:
    std::optional<std::string> m_previousDataHome;
};

TEST_F(PlayConfirmTest, FinishedGameOffersRestartAndShowsTheSavedPicture)
{
    Profile& profile = test::UseProfile(L"Ann");
    profile.GetProgress().m_bGameFinished = 1;
    WriteScreen(profile, 40, 25);
    auto* dialog = MakeDialog<CPlayGameConfirmDialog>("play_game_confirm_dialog", true);

    dialog->Show();

    EXPECT_TRUE(dialog->FindControl("restart_game_text")->IsVisible());
    EXPECT_TRUE(dialog->FindControl("button_restart_ok")->IsVisible());
    EXPECT_FALSE(dialog->FindControl("button_new_game")->IsVisible());
    EXPECT_FALSE(dialog->FindControl("button_continue_game")->IsEnabled());
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpening);

    CBaseGui* picture = dialog->FindControl("screen_image");
    ASSERT_NE(dialog->GetScreenshotTexture(), nullptr);
    ASSERT_NE(picture->GetCurrentFrame(), nullptr);
    EXPECT_EQ(picture->GetCurrentFrame(), dialog->GetScreenshotSprite());
    EXPECT_EQ(picture->GetCurrentFrame()->GetTexture(), dialog->GetScreenshotTexture());
    EXPECT_FLOAT_EQ(picture->GetCurrentFrame()->GetWidth(), 40.0f);
    EXPECT_FLOAT_EQ(picture->GetScale().x, 200.0f / 40.0f);
    EXPECT_FLOAT_EQ(picture->GetScale().y, 100.0f / 25.0f);

    dialog->Close(0);
    EXPECT_EQ(dialog->GetScreenshotTexture(), nullptr) << "the picture lives until the dialog closes";
    EXPECT_EQ(dialog->GetScreenshotSprite(), nullptr);
    EXPECT_EQ(picture->GetCurrentFrame(), nullptr);
}

TEST_F(PlayConfirmTest, ButtonsFollowTheGamesProgress)
{
    struct Case {
        const char* label;
        bool withProfile;
        bool finished;
        bool withRestart;
        bool newGame, restart, text, continueEnabled;
    };
    const Case cases[] = {
        {"in progress", true, false, true, true, false, false, true},
        {"finished without restart keeps new game", true, true, false, true, false, true, false},
        {"no profile: continue left as it was", false, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        test::ClearProfiles();
        if (c.withProfile)
            test::UseProfile(L"Ann").GetProgress().m_bGameFinished = c.finished ? 1 : 0;
        auto* dialog = MakeDialog<CPlayGameConfirmDialog>("play_game_confirm_dialog", c.withRestart);
        // What an earlier opening left behind.
        dialog->FindControl("button_continue_game")->SetEnable(false);
        dialog->FindControl("restart_game_text")->BaseObject::SetVisible(true);

        dialog->Show();

        EXPECT_EQ(dialog->FindControl("button_new_game")->IsVisible(), c.newGame) << c.label;
        if (c.withRestart) {
            EXPECT_EQ(dialog->FindControl("button_restart_ok")->IsVisible(), c.restart) << c.label;
        }
        EXPECT_EQ(dialog->FindControl("restart_game_text")->IsVisible(), c.text) << c.label;
        EXPECT_EQ(dialog->FindControl("button_continue_game")->IsEnabled(), c.continueEnabled) << c.label;
        EXPECT_EQ(dialog->GetScreenshotTexture(), nullptr) << c.label << ": no saved picture";
        EXPECT_EQ(dialog->FindControl("screen_image")->GetCurrentFrame(), nullptr) << c.label;
        dialog->Close(0);
    }
}

TEST_F(PlayConfirmTest, ScreenFileAboveTheLimitIsNotRead)
{
    Profile& profile = test::UseProfile(L"Ann");
    WriteScreen(profile, 8, 8);
    const std::string path = GetProfileFolder(profile.name) + "screen";
    HTEXTURE small = LoadScreenshot(GetProfileFolder(profile.name));
    EXPECT_NE(small, nullptr) << "a picture within the limit loads";
    engine->Texture_Free(small);

    // Sparse: the size says 64 MiB and one byte, the disk holds next to
    // nothing, and nothing may be read.
    fs::resize_file(path, kMaxScreenshotBytes + 1);
    EXPECT_EQ(LoadScreenshot(GetProfileFolder(profile.name)), nullptr);

    auto* dialog = MakeDialog<CPlayGameConfirmDialog>("play_game_confirm_dialog", true);
    dialog->Show();
    EXPECT_EQ(dialog->GetScreenshotTexture(), nullptr);
    EXPECT_EQ(dialog->FindControl("screen_image")->GetCurrentFrame(), nullptr);
    dialog->Close(0);

    for (const std::string& folder : {std::string("/nonexistent-folder/"), GetProfileFolder(L"Nobody")})
        EXPECT_EQ(LoadScreenshot(folder), nullptr) << folder;
}

TEST_F(PlayConfirmTest, ExtraDialogNeedsTheCompanionAndFollowsItsProgress)
{
    Profile& main = test::UseProfile(L"Ann");
    WriteScreen(main, 16, 16);
    auto* dialog = MakeDialog<CPlayGameConfirmDialogExtra>("play_game_confirm_dialog_extra", true, true);

    dialog->Show();
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed) << "no companion, no dialog";

    Profile& companion = ProfileManager::profiles[L"Ann.extra"];
    companion.name = L"Ann.extra";
    companion.GetProgress().m_bStarted = 0;
    dialog->FindControl("button_new_game_extra")->SetEnable(true);

    dialog->Show();
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpening);
    EXPECT_FALSE(dialog->FindControl("button_new_game_extra")->IsEnabled()) << "the companion never started";
    EXPECT_TRUE(dialog->FindControl("button_continue_game_extra")->IsEnabled());
    EXPECT_TRUE(dialog->FindControl("button_continue_game")->IsEnabled());
    EXPECT_NE(dialog->GetScreenshotSprite(CPlayGameConfirmDialogExtra::kMainPicture), nullptr);
    EXPECT_EQ(dialog->FindControl("screen_image")->GetCurrentFrame(),
              dialog->GetScreenshotSprite(CPlayGameConfirmDialogExtra::kMainPicture));
    EXPECT_EQ(dialog->FindControl("screen_image_extra")->GetCurrentFrame(), nullptr)
        << "no screenshot and no not-started sprite: the picture stays empty";
    dialog->Close(0);
    EXPECT_EQ(dialog->GetScreenshotTexture(CPlayGameConfirmDialogExtra::kMainPicture), nullptr);

    ProfileManager::profiles[L"Ann.extra"].GetProgress().m_bGameFinished = 1;
    ProfileManager::profiles[L"Ann.extra"].GetProgress().m_bStarted = 1;
    dialog->Show();
    EXPECT_FALSE(dialog->FindControl("button_continue_game_extra")->IsEnabled());
    EXPECT_FALSE(dialog->FindControl("button_new_game_extra")->IsEnabled()) << "never enabled here";
    dialog->Close(0);
}

TEST_F(PlayConfirmTest, ConfiguredPicturesComeBeforeTheScreenshot)
{
    rtest::DiskLoader loader(engine);
    const std::string dir = test::ScratchDir();
    const std::string png = rtest::WritePng(dir + "/looks.png", 20, 10, rtest::Solid(20, 10, 0xFF0000FFu));
    const std::string script = dir + "/looks.res";
    std::ofstream(script) << "Texture looks { filename = \"" << png << "\" }\n"
                          << "Sprite in_progress { texture = looks rect = 0, 0, 10, 10 }\n"
                          << "Sprite not_started { texture = looks rect = 10, 0, 10, 10 }\n";
    auto resources = std::make_unique<hgeResourceManager>(script.c_str());
    ASSERT_NE(resources->GetSprite("not_started"), nullptr) << "the test script did not load";

    Profile& main = test::UseProfile(L"Ann");
    WriteScreen(main, 16, 16);
    ProfileManager::profiles[L"Ann.extra"].name = L"Ann.extra";

    auto* plain = MakeDialog<CPlayGameConfirmDialog>("play_game_confirm_dialog", true);
    CBaseGui* picture = plain->FindControl("screen_image");
    picture->SetSpriteSource(resources.get());
    picture->SetParamValue("spt_game_in_progress", "in_progress");
    plain->Show();
    EXPECT_EQ(picture->GetCurrentFrame(), resources->GetSprite("in_progress"));
    EXPECT_EQ(plain->GetScreenshotSprite(), nullptr);
    EXPECT_FLOAT_EQ(picture->GetScale().x, 20.0f);
    plain->Close(0);

    auto* extra = MakeDialog<CPlayGameConfirmDialogExtra>("play_game_confirm_dialog_extra", true, true);
    CBaseGui* extraPicture = extra->FindControl("screen_image_extra");
    extraPicture->SetSpriteSource(resources.get());
    extraPicture->SetParamValue("spt_game_not_started", "not_started");
    extraPicture->SetParamValue("spt_game_in_progress", "in_progress");
    extra->Show();
    EXPECT_EQ(extraPicture->GetCurrentFrame(), resources->GetSprite("not_started"))
        << "the companion never saved a picture";
    EXPECT_FALSE(extra->FindControl("button_new_game_extra")->IsEnabled());
    extra->Close(0);
    // The script goes before the dialogs do.
    picture->SetSpriteSource(nullptr);
    extraPicture->SetSpriteSource(nullptr);
}

}  // namespace
