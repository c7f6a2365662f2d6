// The description of one game of a location (an item "Game" of a
// sub-location's "Games"): which game class plays it ("game_type"), its
// files, its parameter strings, its sub-games, what it activates and how
// its window and exit look. The whole game shares this record: the control
// center finds games by it, a running game points to it and it points back
// while the game runs.
//
// A plain value type with its defaults in its member initialisers, except
// the field size ("back_width", "back_height"), which the constructor takes
// from the logical screen size that start-up settled. Undeclared names are
// dropped when read. Binding: any thread, one record per caller; the
// run-time members and the running-game link are main thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/THintBehavior.h"
#include "xml/TSoundDesc.h"
#include "xml/TSubGameDesc.h"

class CBaseGame;

struct TGame {
    // The field size follows the logical screen size of start-up
    // ("default_window_width" and "default_window_height" as reals).
    TGame();

    int n = 0;  // the game's number; games are found by it within their sub-location
    std::string id;
    int starting_default_game_n = -1;
    int return_to_game_n = -1;
    int easy_game = -1;  // number of the easy variant
    int hard_game = -1;  // number of the hard variant
    int next_game = 0;
    int m_nReserved = -1;  // not bound
    bool Location = false;
    bool no_active_continue = false;
    bool disable_lab = false;
    bool alone_game = false;
    std::string unique_name;
    bool sub_game = false;
    int sub_game_translate = -1;
    std::string title_game;
    std::string declaration_game;
    std::string path;           // the description file; a hidden-object game's scene field layout
    std::string path_inside;
    std::string path_top;
    std::string path_behavior;  // a minigame's "Behavior" file
    std::string hint_dialog;
    float back_width = 0.0f;   // the game's field in logical units
    float back_height = 0.0f;
    int exit_to = -1;
    std::string mask_exit;      // exit-mask sprite shown in a mini window
    std::string mask_exit_before;
    std::string mask_exit_after;
    hgeVector mask_exit_pos_before;
    hgeVector mask_exit_pos_after;
    hgeVector mask_exit_pos;
    std::string mask_exit_fx;   // particle effect of the exit mask
    hgeVector mask_exit_fx_pos;
    std::vector<std::string> Backgrounds;
    int inventory_state = 0;
    TSoundArray SoundsBack;     // background sounds
    std::string game_cursor;
    std::string minigame_cursor;
    std::string dialog_before;
    std::string dialog_before_end_effect;
    std::vector<std::string> comics;
    int game_type = 0;  // selects the game class
    std::vector<std::string> game_params;  // "key:value" texts, see GetParam
    std::vector<std::string> game_behavior;
    hgeVector window_offset;
    std::string helper_game_number;
    bool palette_on = false;
    std::vector<std::string> inventory_start;
    std::string game_capiton;
    std::string game_desc;
    std::string game_desc_local;
    std::string game_desc_local_inside;
    std::string game_desc_local_top;
    std::string game_name_desc_global;
    // Not bound: a run-time value that the control center copies here from
    // its own running value and that goes into the game's save record.
    float m_fValue = 1000.0f;
    std::vector<TSubGameDesc> subgames;  // the sub-games of this game's objects, in file order
    std::vector<TBlockFindOpen> find_open_objects;
    std::string hint_path_name;
    std::string hint_path_res;
    bool hint_share = false;
    TInventoryFinish inventory_finish;
    TInventoryFinish add_inventory_after_game;
    TInventoryFinish kill_inventory;
    std::string final_image;
    std::vector<TActivateObj> pre_activated_objects;
    std::vector<TActivateObj> pre_iterated_objects;
    std::vector<TActivateObj> pre_accepted_objects;
    std::vector<TActivateObj> activated_objects;
    std::vector<TActivateObj> iterated_objects;
    std::vector<TActivateObj> accepted_objects;
    hgeVector exit_pos;
    hgeVector exit_pos_before{10000.0f, 10000.0f};  // (10000, 10000): not given
    hgeVector exit_pos_after{10000.0f, 10000.0f};
    float exit_pos_angle = 0.0f;
    std::string sound_win;
    hgeVector activation_scale_pos{-1.0f, -1.0f};
    bool disable_hint = false;
    bool disable_activation_scale_effect = false;
    bool release_via_blackblender = false;
    bool do_not_close_by_click = false;
    bool disable_alpha_change = false;
    bool free_play_game = false;
    std::string text_mask_exit;
    int swap_player_game = -1;
    int interface_state = 0;
    bool scene_scale_effect_disabled = false;
    std::string anim_translate_arrow = "translate_arrow";
    bool no_blackout = false;
    int blackout = -1;
    bool show_reset_info = true;
    bool show_info = false;
    std::string show_reset_info_sound;
    bool show_inventory = true;
    int match3_n = -1;

    // ---- run time, not bound (main thread)
    std::set<int> m_setNumbers;      // goes into the game's save record
    CBaseGame* m_pGame = nullptr;    // the running game, while it runs; not owned

    // The value of `key` among "game_params": each text in list order is
    // cut at every ":" (empty pieces dropped); the first one with at least
    // two pieces whose first piece is exactly `key` gives its second piece.
    // No match, or a null key, gives "".
    std::string GetParam(const char* key) const;

    // Whether the behaviour game of `path_behavior` stands in its solved
    // state (Service<BehaviorGames>); false without a behaviour file or
    // without a game base.
    bool CheckBehaviorSolved() const;
};
void DeclareXml(pugi::XmlDecl<TGame>& d);

// A copy of the game's behaviour file path.
std::string GetGamePathBehavior(const TGame& game);
