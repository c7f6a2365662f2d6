// Profile settings: starting settings, difficulty presets and applying a
// profile's settings to the sound system, the gamma correction and the
// cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RunServices.h"
#include "app/CAuthorizeScene.h"
#include "engine/render/CursorSprites.h"
#include "xml/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileSettings.h"
#include "media/CSoundSystem.h"
#include "scene/CGammaCorrection.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"

namespace {

constexpr float kHintChargeTime = 30.0f;

class ProfileSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        m_runServices = std::make_unique<RunServices>();
        ResetWorld();
    }
    void TearDown() override
    {
        ResetWorld();
        g_gameParams = TGameParams();
        // The gamma correction answers the profile while it lives; it goes
        // with the test.
        CGammaCorrection::GetInstance()->DestroyInstance();
    }
    static void ResetWorld()
    {
        g_gameParams = TGameParams();
        g_gameParams.hint_charge_time = kHintChargeTime;
        test::ClearProfiles();
        CSoundSystem::ResetState();
        MenuMusicResumeRequested = false;
        CursorSprites::Select(-1);
        CGammaCorrection::GetInstance()->SetLevel(50.0f);
    }
};

// Every field but the free map, so a test sees any field that moved.
void ExpectSameSettings(const ProfileSettings& a, const ProfileSettings& b)
{
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(music_volume);
    SAME(sound_volume);
    SAME(sound_effects_volume);
    SAME(sound_envirinment_volume);
    SAME(sound_voice_volume);
    SAME(gamma_correction);
    SAME(sound_mute);
    SAME(full_screen);
    SAME(custom_cursor);
    SAME(play_back);
    SAME(spare_int);
    SAME(spare_flag1);
    SAME(spare_flag2);
    SAME(spare_flag3);
    SAME(spare_flag4);
    SAME(mode);
    SAME(toolbar_shown_once);
    SAME(wide_screen);
    SAME(level_difficulty);
    SAME(sparkles_on_active_areas);
    SAME(sparkles_on_hidden_objects);
    SAME(special_effects);
    SAME(click_effect);
    SAME(skip_puzzle);
    SAME(skip_recharge);
    SAME(hint);
    SAME(hint_recharge);
    SAME(tutorial);
    SAME(tutorial_only_special);
    SAME(active_task_indication);
    SAME(map_task_indication);
    SAME(map_extra_indicator);
    SAME(active_morph_indication);
    SAME(change_cursor_on_active_zone);
    SAME(show_help_bbt_on_active_zone);
    SAME(hard_difficulty_mg);
    SAME(blazing_sprites_active);
    SAME(hide_task_panel);
    SAME(extra_indicator);
#undef SAME
}

// A record whose assist options hold values no preset writes, so an
// untouched field shows.
ProfileSettings Scrambled(int32_t difficulty)
{
    ProfileSettings s;
    s.level_difficulty = difficulty;
    s.sparkles_on_active_areas = s.sparkles_on_hidden_objects = 7;
    s.skip_puzzle = s.hint = s.tutorial = s.tutorial_only_special = 7;
    s.active_task_indication = s.map_task_indication = s.map_extra_indicator = 7;
    s.active_morph_indication = s.change_cursor_on_active_zone = s.show_help_bbt_on_active_zone = 7;
    s.hard_difficulty_mg = 7;
    s.blazing_sprites_active = s.hide_task_panel = s.extra_indicator = 7;
    s.hint_recharge = 12.5f;
    s.skip_recharge = 17.5f;
    return s;
}

TEST_F(ProfileSettingsTest, NewRecordHasTheDocumentedDefaults)
{
    ProfileSettings expected = Scrambled(0);
    // The defaults, written out once.
    expected.sparkles_on_active_areas = expected.sparkles_on_hidden_objects = 1;
    expected.skip_puzzle = expected.hint = expected.tutorial = 1;
    expected.tutorial_only_special = 0;
    expected.active_task_indication = expected.map_task_indication = expected.map_extra_indicator = 1;
    expected.active_morph_indication = expected.change_cursor_on_active_zone = 1;
    expected.show_help_bbt_on_active_zone = 1;
    expected.hard_difficulty_mg = 0;
    expected.blazing_sprites_active = 1;
    expected.hide_task_panel = 0;
    expected.extra_indicator = 1;
    expected.hint_recharge = kHintChargeTime;
    expected.skip_recharge = 60.0f;
    const ProfileSettings fresh;
    ExpectSameSettings(fresh, expected);
    EXPECT_EQ(fresh.gamma_correction, 50);
    EXPECT_EQ(fresh.custom_cursor, 1);
    EXPECT_EQ(fresh.spare_flag1 + fresh.spare_flag2 + fresh.spare_flag3 + fresh.spare_flag4, 4);
    EXPECT_TRUE(fresh.values.empty());
}

TEST_F(ProfileSettingsTest, NewProfileCopiesTheCurrentPlayersSoundAndDisplayOnly)
{
    Profile& a = test::UseProfile(L"A");
    ProfileSettings& as = a.settings;
    as.music_volume = 11;
    as.sound_volume = 12;
    as.sound_effects_volume = 13;
    as.sound_envirinment_volume = 14;
    as.sound_voice_volume = 15;
    as.full_screen = 1;
    as.custom_cursor = 0;
    as.wide_screen = 1;
    as.click_effect = 0;
    // None of these may travel to the new player.
    as.gamma_correction = 80;
    as.special_effects = 0;
    as.mode = 2;
    as.level_difficulty = 2;
    as.hint = 0;
    as.tutorial = 0;
    as.hint_recharge = 99.0f;
    as.skip_recharge = 5.0f;
    as.SetValue("can_rename_profile", "0");

    Profile fresh;
    fresh.ApplyDefaultSettings();

    ProfileSettings expected;  // easy, with the easy assist options
    expected.music_volume = 11;
    expected.sound_volume = 12;
    expected.sound_effects_volume = 13;
    expected.sound_envirinment_volume = 14;
    expected.sound_voice_volume = 15;
    expected.full_screen = 1;
    expected.custom_cursor = 0;
    expected.wide_screen = 1;
    expected.click_effect = 0;
    ExpectSameSettings(fresh.settings, expected);
    EXPECT_EQ(fresh.settings.hint_recharge, kHintChargeTime);
    EXPECT_TRUE(fresh.settings.values.empty());
}

TEST_F(ProfileSettingsTest, WithoutACurrentProfileTheGameParametersAndTheirPresetApply)
{
    struct Case {
        int difficulty;
        bool hardLevelHint;
        uint8_t hint;
        float hintRecharge;
        uint8_t tutorial;
    };
    const Case cases[] = {
        {0, false, 1, kHintChargeTime, 1},
        {1, false, 1, kHintChargeTime * 2, 1},
        // No hints at the hard level: the recharge keeps the constructor's.
        {2, false, 0, kHintChargeTime, 0},
        {2, true, 1, kHintChargeTime * 3, 0},
        // Custom without a record leaves the constructor's assist options.
        {3, false, 1, kHintChargeTime, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hint " << c.hardLevelHint);
        TDefSettings& d = g_gameParams.default_settings;
        d = TDefSettings();
        d.music_volume = 61;
        d.sound_volume = 62;
        d.sound_effects_volume = 63;
        d.sound_envirinment_volume = 64;
        d.sound_voice_volume = 65;
        d.full_screen = true;
        d.custom_cursor = false;
        d.wide_screen = true;
        d.click_effect = false;
        d.level_difficulty = c.difficulty;
        g_gameParams.hard_level_hint = c.hardLevelHint;

        Profile fresh;
        fresh.ApplyDefaultSettings();
        const ProfileSettings& s = fresh.settings;
        EXPECT_EQ(s.music_volume, 61);
        EXPECT_EQ(s.sound_volume, 62);
        EXPECT_EQ(s.sound_effects_volume, 63);
        EXPECT_EQ(s.sound_envirinment_volume, 64);
        EXPECT_EQ(s.sound_voice_volume, 65);
        EXPECT_EQ(s.full_screen, 1);
        EXPECT_EQ(s.custom_cursor, 0);
        EXPECT_EQ(s.wide_screen, 1);
        EXPECT_EQ(s.click_effect, 0);
        EXPECT_EQ(s.level_difficulty, c.difficulty);
        EXPECT_EQ(s.hint, c.hint);
        EXPECT_EQ(s.hint_recharge, c.hintRecharge);
        EXPECT_EQ(s.tutorial, c.tutorial);
        EXPECT_EQ(s.gamma_correction, 50);
    }
}

TEST_F(ProfileSettingsTest, PresetsSetTheWholeAssistBlock)
{
    struct Case {
        int difficulty;
        bool hardHint, hardSkip;
        // tutorial, sparkles (both), hint, skip_puzzle, map indicators (both),
        // active_task_indication, hard_difficulty_mg, blazing, extra_indicator
        uint8_t tutorial, sparkles, hint, skip, map, task;
        int32_t hardMg;
        uint8_t blazing, extra;
        float hintRecharge;
    };
    const Case cases[] = {
        {0, false, false, 1, 1, 1, 1, 1, 1, 0, 1, 1, kHintChargeTime},
        {1, false, false, 1, 0, 1, 1, 0, 0, 0, 1, 1, kHintChargeTime * 2},
        {2, true, true, 0, 0, 1, 1, 0, 0, 1, 0, 0, kHintChargeTime * 3},
        {2, true, false, 0, 0, 1, 0, 0, 0, 1, 0, 0, kHintChargeTime * 3},
        // Without a hint the old recharge stays.
        {2, false, true, 0, 0, 0, 1, 0, 0, 1, 0, 0, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hint " << c.hardHint << " skip "
                                        << c.hardSkip);
        g_gameParams.hard_level_hint = c.hardHint;
        g_gameParams.hard_level_skip = c.hardSkip;
        ProfileSettings s = Scrambled(c.difficulty);
        s.music_volume = 33;
        s.special_effects = 0;
        s.click_effect = 0;
        Profile().ApplyDifficultyPreset(s, nullptr);

        ProfileSettings expected = Scrambled(c.difficulty);
        expected.music_volume = 33;
        expected.special_effects = 0;
        expected.click_effect = 0;
        expected.tutorial = c.tutorial;
        expected.tutorial_only_special = 0;
        expected.sparkles_on_active_areas = expected.sparkles_on_hidden_objects = c.sparkles;
        expected.hint = c.hint;
        expected.skip_puzzle = c.skip;
        expected.map_task_indication = expected.map_extra_indicator = c.map;
        expected.active_morph_indication = expected.change_cursor_on_active_zone = 1;
        expected.active_task_indication = c.task;
        expected.hint_recharge = c.hintRecharge;
        expected.show_help_bbt_on_active_zone = 1;
        expected.hard_difficulty_mg = c.hardMg;
        expected.blazing_sprites_active = c.blazing;
        expected.hide_task_panel = 0;
        expected.extra_indicator = c.extra;
        // skip_recharge is no part of any preset.
        ExpectSameSettings(s, expected);
    }
}

TEST_F(ProfileSettingsTest, CustomDifficultyTakesTheDialogsRecord)
{
    CustomDifficultySettings custom;
    custom.tutorial = 0;
    custom.tutorial_only_special = 1;
    custom.active_task_indication = 0;
    custom.sparkles_on_active_areas = 1;
    custom.sparkles_on_hidden_objects = 0;
    custom.hint = 1;
    custom.hint_recharge = 45;
    custom.skip_puzzle = 0;
    custom.skip_recharge = 20;
    custom.active_morph_indication = 0;
    custom.change_cursor_on_active_zone = 1;
    custom.show_help_bbt_on_active_zone = 0;
    custom.hard_difficulty_mg = 1;
    custom.blazing_sprites_active = 0;
    custom.hide_task_panel = 1;
    custom.extra_indicator = 0;

    ProfileSettings s = Scrambled(3);
    Profile().ApplyDifficultyPreset(s, &custom);

    ProfileSettings expected = Scrambled(3);
    expected.tutorial = 0;
    expected.tutorial_only_special = 1;
    expected.active_task_indication = expected.map_task_indication = 0;
    expected.sparkles_on_active_areas = 1;
    expected.sparkles_on_hidden_objects = 0;
    expected.hint = 1;
    expected.hint_recharge = 45.0f;
    expected.skip_puzzle = 0;
    expected.skip_recharge = 20.0f;
    expected.active_morph_indication = 0;
    expected.change_cursor_on_active_zone = 1;
    expected.show_help_bbt_on_active_zone = 0;
    expected.hard_difficulty_mg = 1;
    expected.blazing_sprites_active = 0;
    expected.hide_task_panel = 1;
    expected.extra_indicator = expected.map_extra_indicator = 0;
    ExpectSameSettings(s, expected);
}

TEST_F(ProfileSettingsTest, UnknownDifficultiesChangeNothing)
{
    CustomDifficultySettings custom;  // all zero: would show if applied
    const struct {
        int difficulty;
        const CustomDifficultySettings* record;
    } cases[] = {{3, nullptr}, {4, &custom}, {-1, &custom}, {100, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        ProfileSettings s = Scrambled(c.difficulty);
        Profile().ApplyDifficultyPreset(s, c.record);
        ExpectSameSettings(s, Scrambled(c.difficulty));
    }
}

TEST_F(ProfileSettingsTest, ValuesAreLookedUpWithoutInserting)
{
    ProfileSettings s;
    EXPECT_EQ(s.GetValue("can_rename_profile"), "");
    EXPECT_TRUE(s.values.empty());
    s.SetValue("can_rename_profile", "0");
    s.SetValue("can_rename_profile", "1");
    EXPECT_EQ(s.GetValue("can_rename_profile"), "1");
    EXPECT_EQ(s.values.size(), 1u);

    // Assignment replaces the map as a whole.
    ProfileSettings other;
    other.SetValue("x", "y");
    other = s;
    EXPECT_EQ(other.values, s.values);
}

// The sound system with a small table, one sound per group, for the tests
// that watch the settings reach the playing channels.
class ProfileSoundTest : public ProfileSettingsTest {
protected:
    void SetUp() override
    {
        ProfileSettingsTest::SetUp();
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->WriteFile("long.ogg", test::OggTone(4000));
        tree->WriteText("data/scripts/system/sounds.xml", R"(<Settings>
            <Item><Name>menu_mus</Name><Value>long.ogg</Value></Item>
            <Item><Name>misc</Name><Value>long.ogg</Value><Group>0</Group></Item>
            <Item><Name>fx</Name><Value>long.ogg</Value></Item>
            <Item><Name>amb_env</Name><Value>long.ogg</Value></Item>
            <Item><Name>talk_voc</Name><Value>long.ogg</Value></Item></Settings>)");
        ASSERT_TRUE(CSoundSystem::Init());
    }
    void TearDown() override
    {
        CSoundSystem::ResetState();
        tree.reset();
        ProfileSettingsTest::TearDown();
    }
    // One playing channel of each of the groups 0 to 3.
    std::vector<SoundChannelPtr> PlayOnePerGroup()
    {
        std::vector<SoundChannelPtr> channels;
        for (const char* name : {"misc", "fx", "amb_env", "talk_voc"})
            channels.push_back(CSoundSystem::PlaySound(name, true, ""));
        return channels;
    }
    static std::vector<float> Percents(const std::vector<SoundChannelPtr>& channels)
    {
        std::vector<float> out;
        for (const SoundChannelPtr& c : channels)
            out.push_back(c ? c->m_fPercent : -1.0f);
        return out;
    }

    std::unique_ptr<test::SoundDataTree> tree;
};

TEST_F(ProfileSoundTest, ApplyingReachesSoundGammaAndCursor)
{
    struct Case {
        bool music;
        int32_t musicVolume;
        float expectedMusicPercent;
        int32_t gamma;
        float expectedGamma;
        uint8_t customCursor;
    };
    const Case cases[] = {
        {true, 75, 75.0f, 50, 50.0f, 1},
        {true, 150, 100.0f, 80, 80.0f, 0},
        {true, 0, 0.0f, 150, 100.0f, 1},
        {false, 40, 0.0f, -20, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " volume " << c.musicVolume);
        ResetWorld();
        ASSERT_TRUE(CSoundSystem::Init());
        Profile& p = test::UseProfile(L"Player");
        if (c.music) {
            ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
        }
        const std::vector<SoundChannelPtr> channels = PlayOnePerGroup();
        ProfileSettings s;
        s.music_volume = c.musicVolume;
        s.sound_volume = 21;
        s.sound_effects_volume = 22;
        s.sound_envirinment_volume = 23;
        s.sound_voice_volume = 24;
        s.gamma_correction = c.gamma;
        s.custom_cursor = c.customCursor;
        s.level_difficulty = 2;
        s.SetValue("k", "v");
        p.settings.SetValue("old", "gone");

        p.ApplySettings(s);

        ExpectSameSettings(p.settings, s);
        EXPECT_EQ(p.settings.values, s.values);
        if (c.music) {
            EXPECT_EQ(CSoundSystem::GetMusicChannelState()->m_fPercent, c.expectedMusicPercent);
        }
        EXPECT_EQ(Percents(channels), (std::vector<float>{21.0f, 22.0f, 23.0f, 24.0f}));
        EXPECT_EQ(CGammaCorrection::GetInstance()->GetLevel(), c.expectedGamma);
        // The custom cursor asks for index 0, the plain one for 1; the
        // cursor table serves both with sprite 1.
        EXPECT_EQ(CursorSprites::GetSelected(), 1);
    }
}

TEST_F(ProfileSoundTest, MenuMusicRequestResumesAndIsDroppedOnlyWhenTheSoundSystemIsBusy)
{
    struct Case {
        bool request;
        bool suspended;  // the sound system's state is not idle
        bool pausedAfter;
        bool requestAfter;
    };
    const Case cases[] = {
        {false, false, true, false},
        {false, true, true, false},
        {true, false, false, true},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << c.request << " suspended " << c.suspended);
        ResetWorld();
        ASSERT_TRUE(CSoundSystem::Init());
        ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
        CSoundSystem::PauseMusic();
        if (c.suspended) {
            CSoundSystem::Suspend();
        }
        MenuMusicResumeRequested = c.request;
        Profile& p = test::UseProfile(L"Player");
        ApplyProfileSettings(&p);
        EXPECT_EQ(IsChannelPaused(CSoundSystem::GetMusicChannelState()), c.pausedAfter);
        EXPECT_EQ(MenuMusicResumeRequested, c.requestAfter);
    }
}

TEST_F(ProfileSoundTest, NullProfileAppliesNothing)
{
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    SetChannelVolumePercent(CSoundSystem::GetMusicChannelState(), 40);
    const std::vector<SoundChannelPtr> channels = PlayOnePerGroup();
    const std::vector<float> before = Percents(channels);
    ApplyProfileSettings(nullptr);
    EXPECT_EQ(CSoundSystem::GetMusicChannelState()->m_fPercent, 40.0f);
    EXPECT_EQ(Percents(channels), before);
    EXPECT_EQ(CursorSprites::GetSelected(), -1);
}

TEST_F(ProfileSoundTest, LiveMusicVolumeIsStoredEvenWithoutMusic)
{
    Profile& p = test::UseProfile(L"Player");
    p.SetMusicVolume(30);
    EXPECT_EQ(p.settings.music_volume, 30);

    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    const SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
    const SoundChannelPtr effect = CSoundSystem::PlaySound("fx", true, "");
    const float effectPercent = effect->m_fPercent;
    p.SetMusicVolume(130);
    EXPECT_EQ(p.settings.music_volume, 130);
    EXPECT_EQ(music->m_fPercent, 100.0f);
    p.SetMusicVolume(45);
    EXPECT_EQ(music->m_fPercent, 45.0f);
    // The other groups are not the music's business.
    EXPECT_EQ(effect->m_fPercent, effectPercent);
}

TEST_F(ProfileSoundTest, GroupVolumesAreHandedOnWithoutStoringAndSpareTheMusic)
{
    Profile& p = test::UseProfile(L"Player");
    ASSERT_TRUE(CSoundSystem::PlayMusic("menu_mus", 0.0f, true, false, false));
    SetChannelVolumePercent(CSoundSystem::GetMusicChannelState(), 55);
    const std::vector<SoundChannelPtr> channels = PlayOnePerGroup();
    SetSoundGroupVolumes(1, 2, 3, 4);
    EXPECT_EQ(Percents(channels), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(CSoundSystem::GetMusicChannelState()->m_fPercent, 55.0f);
    ExpectSameSettings(p.settings, ProfileSettings());
}

}  // namespace
