// The demo menu's settings dialog, played as a player plays it: frames with
// the pointer and the left button set on the engine, the profile in a
// scratch user folder, the demo's game parameters and sound table. Opening
// shows the profile; sliders, mute and gamma act at once; OK writes the
// profile file (volumes kept within 0..100, a failed write logged) and
// Cancel leaves it untouched; the difficulty shows as a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CAuthorizeScene.h"
#include "app/MenuDemoKit.h"
#include "app/MenuGuiKit.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiFrameState.h"
#include "gui/dialogs/CSettingDialog.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStatusCheck.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "scene/CGammaCorrection.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"
#include "engine/services/Service.h"
#include "gui/services/MainMenu.h"

namespace {

std::string SettingsDemoRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class SettingsDialogDemoTest : public test::MenuDemoFixture {
protected:
    void SetUp() override
    {
        MenuDemoFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
    }

    void TearDown() override
    {
        if (tree && tree->Engine()) {
            if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
                gamma->DestroyInstance();
            Engine()->System_SetStateBool(HGE_HIDEMOUSE, false);
            Engine()->Sound_SetMuted(false);
        }
        MenuDemoFixture::TearDown();
    }
    void LeaveWorld() override { CSoundSystem::ResetState(); }

    // Takes the slider's handle and moves it by dx screen pixels over a
    // few frames, then lets go.
    void Drag(CStatusCheck* slider, float dx)
    {
        ASSERT_NE(slider->GetHandle(), nullptr);
        const hgeVector from = Middle(slider->GetHandle());
        Frame(from.x, from.y);
        Frame(from.x, from.y, true, true, false);
        for (int step = 1; step <= 4; ++step)
            Frame(from.x + dx * step / 4.0f, from.y, false, true, false);
        Frame(from.x + dx, from.y, false, false, true);
        Frame(from.x + dx, from.y);
    }

    // The settings opened through the menu's "Settings" button.
    CSettingDialog* Open()
    {
        g_guiManager->SwitchInterface(1);
        auto* dialog = dynamic_cast<CSettingDialog*>(g_guiManager->GetControl(1, "setting_dialog"));
        if (!dialog)
            return nullptr;
        Click(g_guiManager->GetControl(1, "Settings"));
        Settle(dialog);
        return dialog->IsOpen() ? dialog : nullptr;
    }

    static CStatusCheck* Slider(CSettingDialog* dialog, const char* name)
    {
        return dynamic_cast<CStatusCheck*>(dialog->FindControl(name));
    }

    static std::wstring Text(CSettingDialog* dialog, const char* name)
    {
        CBaseGui* control = dialog->FindControl(name);
        return control ? control->GetText() : L"<missing>";
    }

    // A saved profile with distinct volumes, so each shows where it belongs.
    Profile& SavedProfile()
    {
        Profile& profile = test::UseProfile(L"Ada");
        ProfileSettings& s = profile.settings;
        s.music_volume = 40;
        s.sound_volume = 60;
        s.sound_effects_volume = 20;
        s.sound_envirinment_volume = 30;
        s.sound_voice_volume = 70;
        s.gamma_correction = 55;
        s.full_screen = 1;
        s.sound_mute = 0;
        s.level_difficulty = 1;
        EXPECT_TRUE(profile.Save());
        return profile;
    }

    std::string ProfileFile() { return GetProfileFolder(L"Ada") + "/Ada.prf"; }
};

TEST_F(SettingsDialogDemoTest, OpeningShowsTheProfilesValues)
{
    SavedProfile();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* slider;
        const char* label;
        float value;
    } sliders[] = {
        {"music_status_check", "music_value", 40.0f},
        {"sound_status_check", nullptr, 60.0f},
        {"sound_effects_status_check", "effects_value", 20.0f},
        {"sound_enveronment_status_check", "environment_value", 30.0f},
        {"sound_voice_status_check", "voice_value", 70.0f},
        {"gamma_correction_status_check", "gamma_value", 55.0f},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.slider);
        CStatusCheck* slider = Slider(dialog, s.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->GetPercent(), s.value);
        EXPECT_FLOAT_EQ(slider->GetHandle()->GetX(), 240.0f * s.value / 100.0f);
        if (s.label) {
            EXPECT_EQ(Text(dialog, s.label), std::to_wstring(static_cast<int>(s.value)));
        }
    }
    Frame(0.0f, 0.0f);
    EXPECT_EQ(Text(dialog, "music_perc"), L"40%");
    EXPECT_EQ(Text(dialog, "sound_perc"), L"60%");
    EXPECT_TRUE(dynamic_cast<CButton*>(dialog->FindControl("ch_fullscreen"))->IsDown());
    EXPECT_FALSE(dynamic_cast<CButton*>(dialog->FindControl("sound_mute"))->IsDown());
    EXPECT_EQ(Text(dialog, "text_play_mode"), L"Casual");
}

TEST_F(SettingsDialogDemoTest, DraggingTheMusicSliderShowsAndAppliesTheWholeNumber)
{
    Profile& profile = SavedProfile();
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
    ASSERT_NE(music, nullptr);
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CStatusCheck* slider = Slider(dialog, "music_status_check");
    static std::vector<int> events;
    events.clear();
    CEventsManager::AddListener(0, 19, slider, slider, [](void*, void*) { events.push_back(19); }, false);
    CEventsManager::AddListener(0, 20, slider, slider, [](void*, void*) { events.push_back(20); }, false);
    CEventsManager::AddListener(0, 21, slider, slider, [](void*, void*) { events.push_back(21); }, false);
    // From 40 % (96 px) to 37.9 % of the 240-pixel bar, in four steps.
    Drag(slider, 240.0f * 0.379f - 96.0f);
    EXPECT_EQ(events, (std::vector<int>{19, 20, 20, 20, 20, 21})) << "the handle is a real button";
    EXPECT_NEAR(slider->GetPercent(), 37.9f, 0.001f);
    EXPECT_EQ(Text(dialog, "music_value"), L"37");
    EXPECT_EQ(Text(dialog, "music_perc"), L"37%");
    EXPECT_EQ(profile.settings.music_volume, 37);
    EXPECT_FLOAT_EQ(music->m_fPercent, 37.0f) << "the music follows while the dialog is open";
}

TEST_F(SettingsDialogDemoTest, MuteZeroesTheSlidersAndUnmuteRestoresTheGameDefaults)
{
    Profile& profile = SavedProfile();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const char* volumes[] = {"music_status_check", "sound_status_check", "sound_effects_status_check",
                             "sound_enveronment_status_check", "sound_voice_status_check"};
    CBaseGui* mute = dialog->FindControl("sound_mute");
    Click(mute);
    for (const char* name : volumes)
        EXPECT_FLOAT_EQ(Slider(dialog, name)->GetPercent(), 0.0f) << name;
    EXPECT_EQ(profile.settings.sound_mute, 1);
    EXPECT_EQ(profile.settings.music_volume, 0);
    EXPECT_EQ(Text(dialog, "music_value"), L"0");
    EXPECT_FLOAT_EQ(Slider(dialog, "gamma_correction_status_check")->GetPercent(), 55.0f) << "gamma is no volume";

    Click(mute);
    // Not the 40, 60, ... before muting: "default_settings" of the game.
    for (const char* name : volumes)
        EXPECT_FLOAT_EQ(Slider(dialog, name)->GetPercent(), 80.0f) << name;
    EXPECT_EQ(profile.settings.sound_mute, 0);
    EXPECT_EQ(profile.settings.sound_voice_volume, 80);
    EXPECT_EQ(Text(dialog, "voice_value"), L"80");
}

TEST_F(SettingsDialogDemoTest, GammaTintsTheScreenAtOnce)
{
    SavedProfile();
    CGammaCorrection* gamma = CGammaCorrection::GetInstance();
    gamma->Init();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const uint32_t before = gamma->GetQuad().v[0].col;
    CStatusCheck* slider = Slider(dialog, "gamma_correction_status_check");
    // A click on the track at 80 % of the bar, away from the handle.
    ClickAt(slider->GetGlobalTransform().Map(hgeVector(192.0f, 8.0f)));
    EXPECT_FLOAT_EQ(gamma->GetLevel(), 80.0f);
    EXPECT_NE(gamma->GetQuad().v[0].col, before);
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.gamma_correction, 80);
}

TEST_F(SettingsDialogDemoTest, OkRewritesTheProfileAndCancelLeavesItUntouched)
{
    struct Case {
        const char* button;
        bool written;
    } cases[] = {{"button_cancel", false}, {"button_ok", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SavedProfile();
        const std::string before = SettingsDemoRead(ProfileFile());
        ASSERT_FALSE(before.empty());
        CSettingDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Drag(Slider(dialog, "sound_voice_status_check"), -48.0f);  // 70 % to 50 %
        Click(dialog->FindControl(c.button));
        EXPECT_NE(dialog->GetState(), CXDialog::kOpen);
        EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.sound_voice_volume, 50)
            << "the running game keeps the change either way";
        EXPECT_EQ(SettingsDemoRead(ProfileFile()) != before, c.written);
        Profile reread;
        ASSERT_TRUE(reread.Read(ProfileFile()));
        EXPECT_EQ(reread.settings.sound_voice_volume, c.written ? 50 : 70);
        g_guiManager->ReleaseCurrentInterface();
        CEventsManager::RemoveAll();
    }
}

// A track click measures from the slider's place but ignores its scale, so
// on a stretched slider it can report more than 100: the profile still
// only takes 0..100.
TEST_F(SettingsDialogDemoTest, AnOverfullSliderIsStoredAsAHundred)
{
    Profile& profile = SavedProfile();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CStatusCheck* slider = Slider(dialog, "music_status_check");
    slider->SetScaleVector(hgeVector(2.0f, 1.0f));
    ClickAt(slider->GetGlobalTransform().Map(hgeVector(180.0f, 8.0f)));
    ASSERT_FLOAT_EQ(slider->GetPercent(), 150.0f);
    EXPECT_EQ(profile.settings.music_volume, 100) << "while open";
    Click(dialog->FindControl("button_ok"));
    Profile reread;
    ASSERT_TRUE(reread.Read(ProfileFile()));
    EXPECT_EQ(reread.settings.music_volume, 100);
}

TEST_F(SettingsDialogDemoTest, AProfileThatCannotBeWrittenIsLoggedAndTheDialogClosesAnyway)
{
    SavedProfile();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // A folder where the file goes: the write's final rename must fail.
    std::filesystem::remove(ProfileFile());
    std::filesystem::create_directories(ProfileFile() + "/blocker");
    const std::string log = test::ScratchDir() + "/settings_log.txt";
    const char* previous = Engine()->System_GetStateString(HGE_LOGFILE);
    const std::string previousLog = previous ? previous : "";
    Engine()->System_SetStateString(HGE_LOGFILE, log.c_str());
    Click(dialog->FindControl("button_ok"));
    Engine()->System_SetStateString(HGE_LOGFILE, previousLog.empty() ? nullptr : previousLog.c_str());
    EXPECT_NE(dialog->GetState(), CXDialog::kOpen);
    EXPECT_NE(SettingsDemoRead(log).find("Settings dialog: the settings could not be saved"), std::string::npos);
}

TEST_F(SettingsDialogDemoTest, TheDifficultyShowsAsItsWordOrTheFallback)
{
    struct Case {
        int difficulty;
        const wchar_t* text;
        const char* token;
    } cases[] = {
        {0, L"Relaxed", "DifficultyEasy"},
        {1, L"Casual", "DifficultyNormal"},
        {3, L"custom", "DifficultyCustom"},  // the demo has no text for it
        {7, L"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Profile& profile = SavedProfile();
        profile.settings.level_difficulty = c.difficulty;
        CSettingDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(dialog, "text_play_mode"), c.text);
        EXPECT_EQ(dialog->FindControl("text_play_mode")->GetTextToken(), c.token);
        g_guiManager->ReleaseCurrentInterface();
        CEventsManager::RemoveAll();
    }
}

// Outside the main menu (no menu scene runs here) a drag of a slider with
// a preview sound pauses the game's sounds, loops the preview at once and
// unmutes a muted profile; letting go resumes the sounds and ends the loop.
TEST_F(SettingsDialogDemoTest, DraggingAVolumeOutsideTheMenuPausesTheGameAndLoopsItsPreview)
{
    Profile& profile = SavedProfile();
    profile.settings.sound_mute = 1;
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CStatusCheck* slider = Slider(dialog, "sound_effects_status_check");
    const hgeVector from = Middle(slider->GetHandle());
    Frame(from.x, from.y);
    Frame(from.x, from.y, true, true, false);
    Frame(from.x + 12.0f, from.y, false, true, false);
    EXPECT_TRUE(dialog->HasSuspendedSounds());
    EXPECT_EQ(CSoundSystem::GetSystemState(), 3) << "the game's sounds are held";
    EXPECT_TRUE(IsChannelPlaying(dialog->GetPreviewChannel(CSettingDialog::kEffectsPreview)));
    EXPECT_EQ(CSoundSystem::GetSoundNameOfChannel(dialog->GetPreviewChannel(CSettingDialog::kEffectsPreview)),
              "object_found");
    EXPECT_EQ(profile.settings.sound_mute, 0);
    EXPECT_FALSE(dynamic_cast<CButton*>(dialog->FindControl("sound_mute"))->IsDown());

    Frame(from.x + 12.0f, from.y, false, false, true);
    Frame(from.x + 12.0f, from.y);
    EXPECT_FALSE(dialog->HasSuspendedSounds());
    EXPECT_FALSE(dialog->IsPreviewDragging(CSettingDialog::kEffectsPreview));
    EXPECT_EQ(dialog->GetPreviewChannel(CSettingDialog::kEffectsPreview), nullptr);
    EXPECT_NE(CSoundSystem::GetSystemState(), 3) << "the game's sounds come back";
}

// In the main menu the menu music is the music slider's preview: its drag
// neither holds the sounds nor starts a loop.
TEST_F(SettingsDialogDemoTest, DraggingMusicInTheMainMenuHoldsNothing)
{
    SavedProfile();
    struct ShownMenu : MainMenu {
        bool IsShown() override { return true; }
    } menu;
    ScopedBind<MainMenu> menuBind{menu};
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const hgeVector from = Middle(Slider(dialog, "music_status_check")->GetHandle());
    Frame(from.x, from.y);
    Frame(from.x, from.y, true, true, false);
    Frame(from.x + 12.0f, from.y, false, true, false);
    EXPECT_TRUE(dialog->IsPreviewDragging(CSettingDialog::kMusicPreview));
    EXPECT_FALSE(dialog->HasSuspendedSounds());
    EXPECT_NE(CSoundSystem::GetSystemState(), 3);
    EXPECT_EQ(dialog->GetPreviewChannel(CSettingDialog::kMusicPreview), nullptr);
    Frame(from.x + 12.0f, from.y, false, false, true);
}

// The menu's difficulty choice closing over the settings refreshes the
// word at once.
TEST_F(SettingsDialogDemoTest, ClosingTheDifficultyChoiceRefreshesTheWord)
{
    Profile& profile = SavedProfile();
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Text(dialog, "text_play_mode"), L"Casual");
    auto* offer = dynamic_cast<CXDialog*>(g_guiManager->GetControl(1, "offer_dialog"));
    ASSERT_NE(offer, nullptr);
    offer->Show();
    profile.settings.level_difficulty = 2;
    offer->Close(0);
    for (int i = 0; i < 60 && offer->GetState() != CXDialog::kClosed; ++i)
        offer->Animate(0.05f);
    ASSERT_EQ(offer->GetState(), CXDialog::kClosed);
    EXPECT_EQ(Text(dialog, "text_play_mode"), L"Expert");
}

// Without a profile the dialog opens and closes and writes nothing.
TEST_F(SettingsDialogDemoTest, WithoutAProfileOkWritesNothing)
{
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Drag(Slider(dialog, "music_status_check"), 30.0f);
    Click(dialog->FindControl("button_ok"));
    EXPECT_NE(dialog->GetState(), CXDialog::kOpen);
    EXPECT_FALSE(std::filesystem::exists(test::ScratchDir() + "/Profiles"));
}

// The display boxes act on the profile at once. Windowed, the wide-screen
// box is off and out of reach every frame whatever the profile says, and
// OK leaves the profile's flag alone.
TEST_F(SettingsDialogDemoTest, DisplayBoxesActAtOnceAndWideScreenNeedsFullScreen)
{
    Profile& profile = SavedProfile();
    profile.settings.wide_screen = 1;
    profile.settings.custom_cursor = 1;
    ASSERT_TRUE(Engine()->System_GetStateBool(HGE_WINDOWED));
    CSettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* wide = dynamic_cast<CButton*>(dialog->FindControl("ch_widescreen"));
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(wide->IsDown());
    EXPECT_FALSE(wide->IsEnabled());

    Click(dialog->FindControl("ch_fullscreen"));
    EXPECT_EQ(profile.settings.full_screen, 0);
    Click(dialog->FindControl("ch_custom_cur"));
    EXPECT_EQ(profile.settings.custom_cursor, 0);
    EXPECT_FALSE(Engine()->System_GetStateBool(HGE_HIDEMOUSE));
    Click(dialog->FindControl("ch_custom_cur"));
    EXPECT_TRUE(Engine()->System_GetStateBool(HGE_HIDEMOUSE)) << "the game draws its own cursor";

    Click(dialog->FindControl("button_ok"));
    Profile reread;
    ASSERT_TRUE(reread.Read(ProfileFile()));
    EXPECT_EQ(reread.settings.wide_screen, 1);
    EXPECT_EQ(reread.settings.full_screen, 0);
}

}  // namespace
