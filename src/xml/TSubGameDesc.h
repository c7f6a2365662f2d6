// The records with which a game of a location names what it opens and what
// it changes: a sub-game started from one of its scene objects, the frame
// of the mini window such a sub-game is played in, and one entry of an
// object activation list (also used by object states).
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"). Any thread may bind
// them, one record per caller.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"

// One entry of an object activation list: a scene object of some game and
// what to do with it; list items "object".
struct TActivateObj {
    std::string type;             // "type": the scene object the entry acts on
    int game_n = -1;              // the game whose object is meant
    int special_iter = -1;        // state handed with a state change; -1: none
    bool skip_actions = false;    // change the state without running the object's actions
    bool process_iterate = true;
};
void DeclareXml(pugi::XmlDecl<TActivateObj>& d);

// The frame of a mini window; list items "block". Positions and sizes of
// 10000 (and the anchor, button offset and expanding-sprite offset of 9999)
// mean "not given": whoever applies the block leaves those alone.
struct TSubGameBlock {
    std::string unique_name;  // the name by which the block is referred to
    std::string back_spt;
    std::string back_spt_hard;
    std::string back_spt_before;
    std::string back_spt_after;
    std::string back_spt_mask;
    std::string back_spt_mask_before;
    std::string back_spt_mask_after;
    std::string back_over_spt;
    std::string back_over_mg_special_spt;
    std::string spt_back_minigame;
    std::string spt_back_hard_minigame;
    std::string blur_back_spt;
    // The close button's sprites, looked up in the mini-window sprite set.
    std::string button_spt_active;
    std::string button_spt_over;
    std::string button_spt_press;
    std::string button_spt_disable;
    std::string button_spt_mask;
    std::string button_over_tween;  // tween preset run while the button is hovered
    hgeVector button_anchor{9999.0f, 9999.0f};
    std::string button_skip_spt_active;
    std::string button_skip_spt_over;
    std::string button_skip_spt_press;
    std::string button_skip_spt_disable;
    hgeVector window_pos;
    hgeVector window_pos_before{10000.0f, 10000.0f};
    hgeVector window_pos_after{10000.0f, 10000.0f};
    hgeVector window_offset;
    hgeVector button_delta{9999.0f, 9999.0f};
    hgeVector button_before_delta{10000.0f, 10000.0f};
    hgeVector button_after_delta{10000.0f, 10000.0f};
    int button_close_layer = -1;
    hgeVector button_skip_delta;
    std::string expanding_sprite;
    float frame_width = 0.0f;
    float frame_height = 0.0f;
    // Consecutive on purpose: the frame sizes before and after play.
    float frame_before_width = 10000.0f;
    float frame_before_height = 10000.0f;
    float frame_after_width = 10000.0f;
    float frame_after_height = 10000.0f;
    bool disable_frame = false;
    bool disable_frame_after = false;
    bool disable_frame_before = false;
    hgeVector delta_expanding_sprite{9999.0f, 9999.0f};
    int expanding_sprite_layer = 0;
    std::string particle_back;
    hgeVector particle_back_pos;
    std::string tween_open;   // tween preset run when the window opens
    std::string tween_close;  // tween preset run when the window closes
    int time_open_move = -1;  // duration of the opening move
    bool scene_scale_effect_disabled = false;
    bool disable_activation_scale_effect = false;
};
void DeclareXml(pugi::XmlDecl<TSubGameBlock>& d);

// A sub-game opened by clicking an object of its game; list items
// "subgame".
struct TSubGameDesc {
    std::string clk_object;        // the scene object that opens the sub-game
    bool inventory_link = false;
    int game = -1;                 // number of the sub-game
    int sublocation = -1;          // sub-location of that game
    int state = 0;                 // a state of the clicked object
    std::vector<int> states;       // further states of the clicked object; items "param"
    std::string particle;          // particle effect of the entry
    hgeVector delta_pos;           // offset of that effect
    int subgame_template_number = -1;
    bool mini_window = false;      // played in a mini window
    TSubGameBlock sub_game_block;  // that window's frame (independent of the location's blocks)
    std::vector<TActivateObj> activated_objects;
    std::vector<TActivateObj> iterate_objects;
    hgeVector starting_origin_shift;
    bool only_cursor = false;
    bool instant_start = false;
    bool save = true;              // the sub-game's state is saved
};
void DeclareXml(pugi::XmlDecl<TSubGameDesc>& d);
