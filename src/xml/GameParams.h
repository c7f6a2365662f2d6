// The game parameters: the designer's switches for the whole game (window
// size, start-up movies, loading screen, profile defaults, hint and skip
// timings, inventory and notebook animations, achievement dialogs, cursors
// and more), read once from "data/game_param.xml" into one global record.
// Also the auto-test options of "data/autotest.xml", a record of the same
// kind that the auto-test module reads for itself.
//
// Every key is a child element of "Game_Params" named like the member; keys
// the record does not declare are kept in its store. Reading goes through
// the XML binding layer ("xml/PuXmlBinding.h", the loader of
// "xml/bound_xml_loader.h").
//
// Threads: start-up fills the record on the main thread; afterwards every
// subsystem reads its members directly, also from the loading thread, with
// no lock. Only the window handling rewrites the window-size keys later, and
// the run step fills the sprite and cursor handles once before the loop.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/GameDefBehavior.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/StaticText.h"
#include "objects/UnregisteredMembers.h"

class hgeSprite;

// "default_settings": the settings a new profile starts with. Fields in
// storage order (the volumes, the difficulty, then the flags); every member
// is a child element and starts at 0 or false.
struct TDefSettings {
    int music_volume = 0;
    int sound_volume = 0;
    int sound_effects_volume = 0;
    int sound_envirinment_volume = 0;  // the key is spelt so in the data
    int sound_voice_volume = 0;
    int level_difficulty = 0;
    bool full_screen = false;
    bool custom_cursor = false;  // the game's own cursor
    bool wide_screen = false;    // stretch to a wide screen
    bool click_effect = false;
};
void DeclareXml(pugi::XmlDecl<TDefSettings>& d);

// "edge_field_mask": scrolling at the edges of a scene larger than the
// screen. While it is on and the left button (or also the right one, with
// "use_right_button") is held, a mouse position over one of the four edge
// sprites moves the scene's camera that way by the step times
// "camera_coeff". The run step resolves the eight sprite names into sprites
// of the main resources for the hit tests. Everything starts at 0, false,
// (0, 0) or empty: edge scrolling is off unless the file says otherwise.
struct TEdgeFieldMask {
    bool use = false;
    hgeVector pos_left;
    hgeVector pos_top;
    hgeVector pos_right;
    hgeVector pos_bottom;
    float camera_coeff = 0.0f;
    std::string left_spt, top_spt, right_spt, bottom_spt;
    hgeSprite* sprites[4] = {};  // left, top, right, bottom; not owned
    std::string left_spt_on, top_spt_on, right_spt_on, bottom_spt_on;
    hgeSprite* sprites_on[4] = {};  // the second set, same order; not owned
    bool use_right_button = false;
};
void DeclareXml(pugi::XmlDecl<TEdgeFieldMask>& d);

// The game parameters. Fields in storage order (which differs from the
// order in which the keys are declared); each field is the key of the same
// name. Texts and lists start empty, points at (0, 0), flags false and
// numbers 0 unless given here. "not read": loaded and kept, used by nothing.
struct TGameParams {
    int max_list_profiles = 0;  // number of profiles the profile dialog lists
    // width of the window in pixels at start (0 gives 1024); copied at start-up as a real into the
    // logical screen width that layouts read
    int default_window_width = 0;
    // height of the window in pixels at start (0 gives 768); copied at start-up as a real into the
    // logical screen height
    int default_window_height = 0;
    // Not in the file: the logical screen size, "default_window_width" and
    // "default_window_height" as reals, set by start-up; layouts read them.
    float logical_screen_width = 0.0f;
    float logical_screen_height = 0.0f;
    hgeVector loading_position;  // position of the loading indicator
    bool loading_cursor_in_center = false;  // the cursor sits in the centre while loading
    bool loading_cursor_fixed_pos = false;  // the cursor keeps a fixed position while loading
    // read by the game control center when it prepares the games of a location
    bool minigames_threaded_load = false;
    hgeVector delta_status;  // offset of the loading status
    bool play_logo = false;  // play the logo movie before the main menu
    bool skip_logo_by_lbm = false;  // a left mouse click skips the logo
    bool global_map = true;  // the game has a global map
    // The two wide keys hold the file's UTF-8 text decoded; convert back with
    // WideToUtf8 for paths and logs.
    std::wstring game_name;  // the game's name
    std::string company;  // second folder of the user-data path
    std::string publisher;  // first folder of the user-data path
    std::wstring game_tech_name;  // last folder of the user-data path; also read by the extras screens
    float black_alpha = 128.0f;  // opacity of the dark layer behind a dialog (read by the dialog base)
    float black_alpha_frames = 128.0f;  // opacity of the dark layer behind a game frame when the game sets none
    // base of the name given to a default profile (a number from 2 is appended)
    std::string default_player_name;
    bool delay_player_naming = false;  // the first profile is named later, not at the first start
    std::string global_map_hint_anim;  // hint animation on the global map
    std::string global_map_hint_spt;  // hint sprite on the global map
    hgeVector pos_anim_hint;  // position of that animation
    hgeVector pos_spt_hint;  // position of that sprite
    hgeVector hint_exit_from_minigame_default_pos;  // default position of the hint to leave a minigame
    TDefSettings default_settings;  // the settings a new profile starts with
    std::string movie_name;  // movie of the main menu
    std::string movie_name_first;  // movie of the main menu on its first showing
    bool gui_under_movie_first = false;  // show the menu GUI under the first movie
    std::string music_movie_first_name;  // music of the first menu movie (not read)
    std::string music_movie_name;  // music of the main-menu movie
    float mainmenu_backmusic_start_delay = -1.0f;  // delay before the main-menu music starts
    bool no_end_dialog = false;  // no dialog at the end of a game
    bool show_object_pickup_dialog = false;  // a dialog shows a picked-up object
    float object_to_inventory_speed = 1.3f;  // speed of an object flying to the inventory (not read)
    bool authorize_menu_behavior = false;  // read by the profile dialog
    float life_time_hint_arrow = 0.0f;  // life time of the hint arrow
    float coeff_int_alpha_hint_arrow = 0.0f;  // fade factor of the hint arrow
    float click_anim_alpha_change_factor = 300.0f;  // fade speed of the click animation
    bool old_resource_obtain = false;  // read when an object's state iterates
    std::vector<std::string> Cursors_Anims;  // cursor animations
    std::vector<std::string> Cursors_Particles;  // cursor particle effects
    std::vector<hgeVector> Cursors_Particles_delta;  // offsets of those effects
    // Not in the file: built by the run step, one per name above: animation
    // library handles of the cursor animations and handles of the cursor
    // particle systems.
    std::vector<int> cursor_anims;
    std::vector<int> cursor_particles;
    int DragObjectTouchYOffset = 0;  // vertical offset of a dragged object
    float wait_time_skip_line = 0.0f;  // waiting time of the skip charge line
    float procent_line_int = 0.0f;  // percent step of the charge line
    float coeff_speed_dialog_open = 250.0f;  // opening speed of dialogs (not read)
    std::string list_particle_accept;  // particle effect on the find list when an object is accepted
    int free_game_max_count_objs = 0;  // most objects on a find list in free play
    float hint_charge_time = 0.0f;  // time to recharge a hint
    float first_hint_charge_time = 0.0f;  // time to charge the first hint
    bool hard_level_hint = false;  // hint allowed at the hard difficulty
    bool hard_level_skip = false;  // skip allowed at the hard difficulty
    hgeVector delta_hint_anim;  // offset of the hint animation
    bool allow_hide_object_dialog_by_lbm = false;  // a left click closes the object dialog
    int advertiser_type = 0;  // not read
    // read by the flight to the inventory, `CBaseGame::AddToInventory` and the tool bar
    bool first_inventory_kill = false;
    int inventory_type = 0;  // kind of inventory
    std::vector<std::string> inventory_per_create;  // inventories made when a game is played
    std::vector<hgeVector> inventory_elements_shift;  // offsets of the inventory elements
    std::vector<hgeVector> inventory_xcount_elements_shift;  // offsets by element count (not read)
    std::vector<hgeVector> inventory_elements_shift_revert_xo;  // offsets in reverse scenes
    // inventory objects of the match-three game (not read)
    std::vector<std::string> match3_elements_objects_inventory;
    float scroll_int_coeff = 0.0f;  // scroll factor of the scene
    int trans_area_ignore_inventory = 0;  // transition areas ignore the inventory
    std::string add_to_notebook_anim;  // animation of an entry added to the notebook (not read)
    hgeVector notebook_anim_pos;  // its position (not read)
    std::string add_to_notebook_anim2;  // second such animation (not read)
    hgeVector notebook_anim2_pos;  // its position (not read)
    std::string anim_notebook_open;  // notebook opening animation (not read)
    hgeVector anim_notebook_open_pos;  // its position (not read)
    std::string anim_notebook_close;  // notebook closing animation (not read)
    hgeVector anim_notebook_close_pos;  // its position (not read)
    std::vector<CAnimation> animation_notebook;  // notebook animations
    std::vector<CFrameHintExitPoint> frame_hint_exit_points;  // exit points of the hint frame
    std::string void_click_fx;  // effect of a click on nothing (not read)
    std::string particle_menu;  // particle effect of the menu (not read)
    hgeVector particle_menu_pos;  // its position
    std::string particle_get_hint_active;  // particle effect of the hint button when charged (not read)
    std::string particle_get_hint_no_active;  // particle effect of the hint button when not charged (not read)
    // address that a GUI callback of the advertisement controller opens in the browser
    std::string more_games_link;
    hgeVector particle_get_hint_pos;  // position of that effect (not read)
    float particle_get_hint_speed = 200.0f;  // speed of that effect (not read)
    int particle_get_hint_turnoff_on_found_item = 0;  // the hint effect stops when an object is found
    bool alpha_kill = false;  // found objects fade out
    bool skip_ctrl_match3 = false;  // not read
    float dialog_timeByText_coeff = 0.1f;  // time per character of a dialog text; 0 counts as 0.1
    bool hard_level_dialog = false;  // read when play starts from the main menu (difficulty dialog)
    float norm_level_skip_coeff = 1.0f;  // skip charge factor at normal difficulty
    float norm_level_hint_coeff = 1.0f;  // hint charge factor at normal difficulty (not read)
    float hard_level_skip_coeff = 1.0f;  // skip charge factor at hard difficulty
    bool alpha_translate = false;  // read by the game control center
    bool drug_no_cursor = false;  // no cursor while dragging
    bool random_list = false;  // find lists are drawn at random
    bool disable_achievement_dlg_in_menu = false;  // no achievement dialog in the main menu
    int max_visible_elements_rever_xo = 0;  // visible find-list entries in reverse scenes
    float alpha_word = 128.0f;  // opacity of a word
    std::string add_to_loading_anim;  // animation added to the loading screen
    hgeVector loading_anim_pos;  // its position
    std::string movie_loading_back;  // background movie of the loading screen
    std::string movie_loading_start;  // movie at the start of loading
    std::string movie_loading;  // loading movie
    std::string movie_cursor_loading;  // cursor movie while loading
    std::string movie_loading_finished;  // movie when loading has finished
    std::string wrong_cross_param;  // parameters of the wrong-click cross
    std::string click_effect;  // effect of a click
    std::vector<int> loading_sequence;  // read by the loading-screen drawing
    bool alpha_loading_finish = false;  // fade out the loading screen at the end
    bool alpha_loading_finish_once = false;  // that fade only once
    std::string global_map_curent_anim;  // animation marking the current location
    hgeVector global_map_curent_anim_pos;  // its position
    float fallen_counters_coeff = 1.0f;  // not read
    float fill_artefacts_coeff = 0.0f;  // not read
    float null_artefacts_coeff = 0.0f;  // not read
    bool delete_profile = false;  // read by shutdown
    bool vertical_toolbar = false;  // the tool bar is vertical
    hgeVector achiev_dlg_pos;  // position of the achievement dialog
    int achiev_dlg_y_offset = 10;  // vertical offset between achievement dialogs
    float achiev_dlg_life_time = 4.0f;  // seconds an achievement dialog stays
    int achiev_max_visible_on_screen = 2;  // most achievement dialogs shown at once
    bool achiev_instant_check = false;  // achievements are checked at once
    bool hidden_object_fly = false;  // found objects fly
    // name of a URL file that shutdown opens in the browser after the main menu has been shown
    std::string advertisement_site;
    std::string branding_folder;  // folder of the branding splash read by the splash scene
    std::string banner_url;  // http(s) page the main menu's "btn_banner" opens; empty: the banner does nothing
    bool particle_texture_new = false;  // the particle layer uses the new texture atlas
    std::string animation_open_notepad;  // notepad opening animation
    hgeVector animation_open_notepad_pos;  // its position
    std::string animation_close_notepad;  // notepad closing animation
    hgeVector animation_close_notepad_pos;  // its position
    bool smooth_increase_invobject = false;  // inventory objects grow smoothly
    std::string hint_arrow_particle;  // particle effect of the hint arrow
    hgeVector hint_arrow_particle_delta;  // its offset
    bool disable_frame_scale_from_point_effect = false;  // no zoom from a point for framed (added) games
    std::vector<CBuyResource> resource_count;  // resource counters
    std::vector<std::string> default_resources;  // resources given to a new profile
    std::vector<std::string> default_params;  // key:value parameters given to a new profile
    bool free_play_hiddens_like_normals = false;  // free-play scenes behave like normal ones
    int ios_tesk_ads_position = 0;  // not read
    bool scene_scale_effect_enabled = false;  // zoom effect when a scene or an added game opens
    int gamma_correction_limit = -1;  // limit of the gamma correction
    std::vector<std::string> save_gui_objects;  // GUI objects whose state is saved
    std::vector<std::string> extra_gui_params;  // GUI parameters for extra content
    std::string particle_hint_scene;  // particle effect of a hint in the scene
    std::string particle_hint_inventory;  // particle effect of a hint on the inventory
    std::string particle_hint_scene_2nd_player;  // the same for the second player
    std::string particle_hint_inventory_2nd_player;  // the same for the second player
    float pause_between_sound = 30.0f;  // pause between sounds
    bool remove_findobject_list = true;  // found objects leave the find list
    std::string veskar_movie_resource_text_font;  // font of resource texts in movies
    std::string veskar_movie_resource_text_align;  // alignment of those texts
    hgeVector veskar_movie_resource_text_size;  // size of those texts
    std::vector<hgeVector> veskar_movie_resource_text_pos_offset;  // offsets of those texts
    std::string popup_path;  // file of the popup dialogs
    std::string next_location_popup_name;  // popup dialog of the next location
    std::string transition_param;  // transition parameters file
    std::vector<std::string> save_points;  // not read
    bool textbox_wrap_strings_by_symbol = false;  // text boxes wrap at any character instead of at words
    bool tesk_cheater_enabled = false;  // allows the cheat profile name to switch the cheat mode on
    std::string cheat_active;  // read by the hidden-object scene's interface update when cheats are on
    std::string cheat_menu_params;  // parameters of the cheat menu of the game control center
    bool start_via_bb = false;  // read by the loading-screen drawing
    float scene_max_scale = 1.5f;  // largest zoom of a scene
    float scene_speed_scale = 100.0f;  // speed of the scene zoom
    std::string block_controls_after_play;  // main-menu controls locked after a play
    bool test_addToInventory2 = false;  // alternative adding to the inventory
    std::string movie_settings_path;  // file of the movie settings
    int match3_num_mg = -1;  // number of the match-three game
    int match3_num_frame = -1;  // frame of the match-three game
    bool mini_game_panel_desc = false;  // the minigame panel shows a description
    std::vector<std::string> hide_gui_elements;  // GUI elements hidden by the tool-bar update
    bool button_f_back = true;  // read by the extras
    bool object_on_button_f_back = false;  // read by the extras
    bool auto_continue_game = false;  // read by the run step
    int extra_gui_base_state = 0;  // base state of the interface in extra content
    int missclick_count_click = 5;  // clicks that count as misclicking
    int missclick_count_time = 1000;  // time window of those clicks
    int missclick_layer = 10000;  // layer of the misclick effect
    bool MINIGAME_force_start_hard_difficulty = false;  // minigames start at the hard difficulty
    // Keys the record does not know (misspelt or retired ones), kept by
    // name with their text and written back; nothing reads them.
    UnregisteredMembers m_unregistered;
    bool HACK_old_autoiterate_after_game = false;  // old automatic state iteration after a game
    bool HACK_second_hint_state = false;  // second hint state, as in older data
    std::string wrong_dlg_object;  // dialog of a wrong object (`CWorldObject::RunSpecificDialog`)
    std::vector<CMovieParam> param_movie;  // movie parameters
    std::string first_movie;  // intro movie played by the main menu
    std::string first_movie_gui_controller;  // GUI controller shown with the intro movie
    float first_movie_max_time = 0.0f;  // longest time the intro movie is shown
    bool blender_after_intro = false;  // fade after the intro movie
    // read by the main menu, the game control center and the hidden-object scene
    bool is_creep_credits = false;
    bool camel_caps = true;  // read by the hidden-object scene's object actions
    std::string disable_in_extra;  // what is disabled while extra content is played
    TEdgeFieldMask edge_field_mask;  // the edge mask of scrolling scenes
};
void DeclareXml(pugi::XmlDecl<TGameParams>& d);

// The options of the automatic test ("data/autotest.xml", root "autotest").
// Every member is a child element. The auto-test module holds the record and
// reads it once, on its first update; a missing file leaves these defaults.
struct AutotestOptions {
    std::vector<ControlObjectPoint> control_points;  // the points visited; items "point"
    bool start_auto_play_when_game_open = false;
    bool create_new_player_each_start = false;  // a new profile at every start
    float speed_coeff_dt = 20.0f;   // factor on the frame time during the test
    float time_decide = 0.1f;       // decision time
    bool lock_cursor = false;
    bool cheats_on = false;         // the cheat mode comes on with the test
    bool auto_add_res = false;      // resources are added automatically
};
void DeclareXml(pugi::XmlDecl<AutotestOptions>& d);

// The one record of the process, built with its defaults before start-up.
extern TGameParams g_gameParams;

// Fills the global record from the file at `path` (root "Game_Params"):
// every key present replaces its value, every key absent keeps it. False,
// with the record untouched, when the file is missing everywhere (silently),
// corrupt (after the corrupt-file box) or has no "Game_Params" element.
bool LoadGameParams(const std::string& path);

// Fills `options` from "data/autotest.xml" (root "autotest") in the same
// way; false with `options` untouched when there is no usable file.
bool LoadAutotestOptions(AutotestOptions& options, const char* path = "data/autotest.xml");
