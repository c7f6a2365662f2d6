// One player's settings: sound volumes, gamma, display and cursor options,
// the difficulty with its assist options, a few flags kept for dialogs and
// a free key/value map. Stored in the profile file (field order there),
// defaulted from the game parameters or the current player, switched as a
// block by the difficulty presets and applied to sound, gamma and cursor.
//
// Plain values; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct ProfileSettings {
    int32_t music_volume = 0;
    int32_t sound_volume = 0;
    int32_t sound_effects_volume = 0;
    int32_t sound_envirinment_volume = 0;
    int32_t sound_voice_volume = 0;
    int32_t gamma_correction = 50;      // 0..100, 50 neutral
    uint8_t sound_mute = 0;
    uint8_t full_screen = 0;
    uint8_t custom_cursor = 1;
    uint8_t play_back = 0;
    uint32_t spare_int = 0;
    uint8_t spare_flag1 = 1;
    uint8_t spare_flag2 = 1;
    uint8_t spare_flag3 = 1;
    uint8_t spare_flag4 = 1;
    uint32_t mode = 0;                  // 0, 1 or 2 (the settings dialog's radio buttons)
    uint8_t toolbar_shown_once = 0;
    uint8_t wide_screen = 0;
    int32_t level_difficulty = 0;       // 0 easy, 1 normal, 2 hard, 3 custom
    uint8_t sparkles_on_active_areas = 1;
    uint8_t sparkles_on_hidden_objects = 1;
    uint8_t special_effects = 1;
    uint8_t click_effect = 1;
    uint8_t skip_puzzle = 1;
    float skip_recharge = 60.0f;
    uint8_t hint = 1;
    float hint_recharge;                // the game parameter hint_charge_time
    uint8_t tutorial = 1;
    uint8_t tutorial_only_special = 0;
    uint8_t active_task_indication = 1;
    uint8_t map_task_indication = 1;
    uint8_t map_extra_indicator = 1;    // not stored in the profile file
    uint8_t active_morph_indication = 1;
    uint8_t change_cursor_on_active_zone = 1;
    uint8_t show_help_bbt_on_active_zone = 1;
    int32_t hard_difficulty_mg = 0;
    uint8_t blazing_sprites_active = 1;
    uint8_t hide_task_panel = 0;
    uint8_t extra_indicator = 1;
    std::map<std::string, std::string> values;  // free keys ("can_rename_profile")

    ProfileSettings();

    // The value of a key; empty when absent (nothing is inserted).
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
};

// The record of the custom-difficulty dialog, handed to
// Profile::ApplyDifficultyPreset for difficulty 3.
struct CustomDifficultySettings {
    uint8_t tutorial = 0;
    uint8_t tutorial_only_special = 0;
    uint8_t active_task_indication = 0;
    uint8_t sparkles_on_active_areas = 0;
    uint8_t sparkles_on_hidden_objects = 0;
    uint8_t hint = 0;
    int32_t hint_recharge = 0;   // seconds
    uint8_t skip_puzzle = 0;
    int32_t skip_recharge = 0;   // seconds
    uint8_t active_morph_indication = 0;
    uint8_t change_cursor_on_active_zone = 0;
    uint8_t show_help_bbt_on_active_zone = 0;
    int32_t hard_difficulty_mg = 0;
    uint8_t blazing_sprites_active = 0;
    uint8_t hide_task_panel = 0;
    uint8_t extra_indicator = 0;
};

// Hands the sound, effects, environment and voice volumes (percent) to the
// sound system without storing them.
void SetSoundGroupVolumes(int32_t sound, int32_t effects, int32_t environment, int32_t voice);
