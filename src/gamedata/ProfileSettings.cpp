#include "gamedata/ProfileSettings.h"

#include "engine/render/CursorSprites.h"
#include "xml/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/PlayState.h"
#include "engine/services/Service.h"
#include "gamedata/services/ScreenGamma.h"
#include "gamedata/services/SoundSystemLink.h"

ProfileSettings::ProfileSettings() : hint_recharge(g_gameParams.hint_charge_time) {}

std::string ProfileSettings::GetValue(const std::string& key) const
{
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

void ProfileSettings::SetValue(const std::string& key, const std::string& value)
{
    values[key] = value;
}

void SetSoundGroupVolumes(int32_t sound, int32_t effects, int32_t environment, int32_t voice)
{
    Service<SoundSystemLink>::Get().ApplyVolumes(sound, effects, environment, voice);
}

void Profile::ApplyDefaultSettings()
{
    if (const Profile* current = ProfileManager::GetCurrentProfile()) {
        // A new player starts with the sound and display of whoever played
        // last, but never inherits their difficulty.
        const ProfileSettings& from = current->settings;
        settings.music_volume = from.music_volume;
        settings.sound_volume = from.sound_volume;
        settings.sound_effects_volume = from.sound_effects_volume;
        settings.sound_envirinment_volume = from.sound_envirinment_volume;
        settings.sound_voice_volume = from.sound_voice_volume;
        settings.full_screen = from.full_screen;
        settings.custom_cursor = from.custom_cursor;
        settings.wide_screen = from.wide_screen;
        settings.click_effect = from.click_effect;
        return;
    }
    const TDefSettings& defaults = g_gameParams.default_settings;
    settings.music_volume = defaults.music_volume;
    settings.sound_volume = defaults.sound_volume;
    settings.sound_effects_volume = defaults.sound_effects_volume;
    settings.sound_envirinment_volume = defaults.sound_envirinment_volume;
    settings.sound_voice_volume = defaults.sound_voice_volume;
    settings.full_screen = defaults.full_screen ? 1 : 0;
    settings.custom_cursor = defaults.custom_cursor ? 1 : 0;
    settings.wide_screen = defaults.wide_screen ? 1 : 0;
    settings.click_effect = defaults.click_effect ? 1 : 0;
    settings.level_difficulty = defaults.level_difficulty;
    ApplyDifficultyPreset(settings, nullptr);
}

namespace {

// One column of the preset table (easy, normal, hard). `hint` and
// `skip_puzzle` of the hard column come from the game parameters.
struct DifficultyPreset {
    uint8_t tutorial;
    uint8_t sparkles;               // on active areas and on hidden objects
    uint8_t mapIndicators;          // map_task_indication, map_extra_indicator
    uint8_t activeTaskIndication;
    float hintRechargeFactor;       // times hint_charge_time
    int32_t hardDifficultyMg;
    uint8_t blazingSprites;
    uint8_t extraIndicator;
};

constexpr DifficultyPreset kPresets[3] = {
    {1, 1, 1, 1, 1.0f, 0, 1, 1},  // easy
    {1, 0, 0, 0, 2.0f, 0, 1, 1},  // normal
    {0, 0, 0, 0, 3.0f, 1, 0, 0},  // hard
};

void ApplyCustomDifficulty(ProfileSettings& target, const CustomDifficultySettings& custom)
{
    target.tutorial = custom.tutorial;
    target.tutorial_only_special = custom.tutorial_only_special;
    target.sparkles_on_active_areas = custom.sparkles_on_active_areas;
    target.sparkles_on_hidden_objects = custom.sparkles_on_hidden_objects;
    target.hint = custom.hint;
    target.skip_puzzle = custom.skip_puzzle;
    target.active_morph_indication = custom.active_morph_indication;
    target.change_cursor_on_active_zone = custom.change_cursor_on_active_zone;
    target.show_help_bbt_on_active_zone = custom.show_help_bbt_on_active_zone;
    target.hard_difficulty_mg = custom.hard_difficulty_mg;
    target.blazing_sprites_active = custom.blazing_sprites_active;
    target.hide_task_panel = custom.hide_task_panel;
    target.extra_indicator = custom.extra_indicator;
    // The custom dialog has one switch for the task indication and one for
    // the extra indicator; the global map keeps its own copies of both.
    target.active_task_indication = custom.active_task_indication;
    target.map_task_indication = custom.active_task_indication;
    target.map_extra_indicator = custom.extra_indicator;
    target.hint_recharge = static_cast<float>(custom.hint_recharge);
    target.skip_recharge = static_cast<float>(custom.skip_recharge);
}

}  // namespace

void Profile::ApplyDifficultyPreset(ProfileSettings& target, const CustomDifficultySettings* custom)
{
    const int32_t difficulty = target.level_difficulty;
    if (difficulty == 3) {
        if (custom) {
            ApplyCustomDifficulty(target, *custom);
        }
        return;
    }
    if (difficulty < 0 || difficulty > 2) {
        return;
    }
    const DifficultyPreset& preset = kPresets[difficulty];
    const bool hard = difficulty == 2;
    target.tutorial = preset.tutorial;
    target.tutorial_only_special = 0;
    target.sparkles_on_active_areas = preset.sparkles;
    target.sparkles_on_hidden_objects = preset.sparkles;
    target.hint = hard ? (g_gameParams.hard_level_hint ? 1 : 0) : 1;
    target.skip_puzzle = hard ? (g_gameParams.hard_level_skip ? 1 : 0) : 1;
    target.map_task_indication = preset.mapIndicators;
    target.map_extra_indicator = preset.mapIndicators;
    target.active_morph_indication = 1;
    target.change_cursor_on_active_zone = 1;
    target.active_task_indication = preset.activeTaskIndication;
    // Without hints at the hard level the recharge time means nothing, so
    // it keeps whatever it was.
    if (!hard || target.hint) {
        target.hint_recharge = g_gameParams.hint_charge_time * preset.hintRechargeFactor;
    }
    target.show_help_bbt_on_active_zone = 1;
    target.hard_difficulty_mg = preset.hardDifficultyMg;
    target.blazing_sprites_active = preset.blazingSprites;
    target.hide_task_panel = 0;
    target.extra_indicator = preset.extraIndicator;
}

void Profile::ApplySettings(const ProfileSettings& newSettings)
{
    settings = newSettings;
    ApplyProfileSettings(this);
}

void Profile::SetMusicVolume(int32_t percent)
{
    Service<SoundSystemLink>::Get().SetMusicVolume(percent);
    settings.music_volume = percent;
}

void ApplyProfileSettings(Profile* profile)
{
    if (!profile) {
        return;
    }
    const ProfileSettings& s = profile->settings;
    SoundSystemLink& sound = Service<SoundSystemLink>::Get();
    const bool music = sound.SetMusicVolume(s.music_volume);
    if (music && MenuMusicResumeRequested) {
        sound.ResumeMusic();
    }
    // The request waits for an application while the sound system is idle.
    if (sound.IsBusy()) {
        MenuMusicResumeRequested = false;
    }
    SetSoundGroupVolumes(s.sound_volume, s.sound_effects_volume, s.sound_envirinment_volume, s.sound_voice_volume);
    Service<ScreenGamma>::Get().SetLevel(static_cast<float>(s.gamma_correction));
    CursorSprites::Select(s.custom_cursor ? 0 : 1);
}
