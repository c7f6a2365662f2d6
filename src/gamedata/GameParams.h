// The game parameters: the designer's switches read once from
// "data/game_param.xml" into one global record.
//
// Start-up fills the record on the main thread; afterwards every subsystem
// reads its members directly (also from the loading thread). Only the window
// handling rewrites the window-size keys later.
//
// For now the record holds the keys that start-up and the user data folder
// read; the full record with its XML binding will own every key.
#pragma once

#include <string>

class hgeSprite;

// "default_settings": the settings a new profile starts with.
struct TDefSettings {
    int music_volume = 0;
    int sound_volume = 0;
    int sound_effects_volume = 0;
    int sound_envirinment_volume = 0;
    int sound_voice_volume = 0;
    bool full_screen = false;
    bool custom_cursor = false;
    bool wide_screen = false;
    bool click_effect = false;
    int level_difficulty = 0;
};

// "edge_field_mask": the edge sprites of scrolling scenes. The run step
// resolves the names into sprites of the main resource manager.
struct TEdgeFieldMask {
    bool use = false;
    std::string left_spt, top_spt, right_spt, bottom_spt;
    std::string left_spt_on, top_spt_on, right_spt_on, bottom_spt_on;
    hgeSprite* sprites[4] = {};     // left, top, right, bottom
    hgeSprite* sprites_on[4] = {};  // the second set, same order
    float camera_coeff = 0.0f;
    bool use_right_button = false;
};

struct TGameParams {
    int default_window_width = 0;
    int default_window_height = 0;
    std::string game_name;
    std::string company;
    std::string publisher;
    std::string game_tech_name;
    TDefSettings default_settings;
    bool auto_continue_game = false;
    std::string advertisement_site;
    bool delete_profile = false;
    TEdgeFieldMask edge_field_mask;
};

// The one record of the process.
extern TGameParams g_gameParams;

// Fills the record from an XML file with the root element "Game_Params".
// A missing file answers false silently; a file that does not parse shows
// the corrupt-file box and leaves the record as it was.
bool LoadGameParams(const std::string& path);
