// The bound records that script guided hints and tutorials, and a few
// inventory records of a game: the hint script of a game with its blocks of
// steps, a hint step with the description of its hint window, the hint
// object dialog, the tutorial pages, the find-and-open blocks and the
// inventory finish lists of a game, and the inventory settings of a
// location.
//
// Where they are read: `THintBehavior` from root "hint_behavior" of a
// game's "hint_path_name" file; `TDialogHintObj` from root "Desc" of the
// hint object dialog's file; `TTutorialDesc` from root "Tutorial_Desc" of
// "data/scripts/Game/tutorial.xml"; `InvSettings` from root "inv_params"
// of "inventory_settings.xml" (the location's own folder under
// "data/scripts/system/" first, else that folder itself); the others are
// members of a game's description ("xml/TGame.h").
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"); the hint system, the
// tutorial dialog and the inventory own what the records do. Any thread may
// bind them, one record per caller; run-time fields are main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/TParam.h"
#include "xml/TweensPoolXml.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/StaticText.h"

// The hint window of a step (child element "hint_desc").
struct THintDesc {
    std::string back_spt;
    hgeVector back_positions;
    hgeVector check_positions;
    std::string image_spt;
    hgeVector image_local_pos;
    std::string text;
    hgeVector text_local_pos;
    float text_width = 0.0f;
    float text_height = 0.0f;
    std::string text_align;
    std::string font;
    std::string text3;
    hgeVector text_local_pos3;
    float text_width3 = 0.0f;
    float text_height3 = 0.0f;
    std::string text_align3;
    std::string font3;
    bool ok_button = false;
    hgeVector ok_button_pos;
    bool yes_button = false;
    hgeVector yes_button_pos;
    bool no_button = false;
    hgeVector no_button_pos;
    bool skip_button = false;
    hgeVector skip_button_pos;
    bool show_special_button = false;
    hgeVector show_special_button_pos;
    bool show_skip_hint_step_button = false;
    hgeVector show_skip_hint_step_button_pos;
    std::string array_spt;  // the arrow sprite
    hgeVector array_pos;
    float array_rotate = 0.0f;
    float range_arrow_modulations = 10.0f;
    float coeff_speed_arrow_modulations = 0.1f;
    bool upper_gui = false;
    bool global = false;
    float time_close = 0.0f;
    int hiding_policy = 0;
    std::vector<std::string> allow_disabled;  // control names; items "action"
    bool new_camera_pos = false;
    hgeVector set_camera_pos;
    std::vector<CAnimation> animations;  // items "animation"
};
void DeclareXml(pugi::XmlDecl<THintDesc>& d);

// One hint step; list items "step". The texts "param1" to "param7" and
// "param13" are the arguments of the opening trigger and the closing
// condition (there are no parameters 8 to 12).
struct TStepHint {
    // Not bound: the step's run-time words, set up by the hint system
    // (the resolved opening and closing kinds are -1 until known).
    int m_nRunState = 0;
    int m_nOpenKind = -1;
    int m_nCloseKind = -1;

    std::string name_step;
    std::string type_action;
    std::string close_type;
    bool special_offline = false;
    std::string movie_wait;
    bool special = false;
    std::string param1;
    std::string param2;
    std::string param3;
    std::string param4;
    std::string param5;
    std::string param6;
    std::string param7;
    std::string param13;
    std::string need_gui;
    bool for_task = false;
    bool split_second = false;
    bool no_exit = false;
    bool open_toolbar = false;
    bool no_block = false;
    float radius = 0.0f;
    hgeVector radius_in_pos;
    float sleep_step = 0.0f;
    bool activate_check_dialogs = false;
    std::string parent_dialog_name;
    int upper_game_equal = -1;
    bool no_upper_game = false;
    std::string pos_inventory_object;
    std::string bind_to_gui;
    THintDesc hint_desc;
    hgeVector set_next_step;
    std::string skip_if_have_resource;
    std::string skip_if_have_no_resource;
    bool skip_if_not_special_tutorial = false;
    bool skip_if_have_no_HO_particles = false;
    bool hide_is_match3_play = false;
    std::string wait_for_movie_end;
    bool no_block_intersect_objects = false;
    bool pause_wait_timer = false;
};
void DeclareXml(pugi::XmlDecl<TStepHint>& d);

// One block of hint steps; list items "Block".
struct TBlockHint {
    std::vector<TStepHint> steps;  // items "step"
};
void DeclareXml(pugi::XmlDecl<TBlockHint>& d);

// The steps that belong to no block (child element "CommonHintSteps").
struct TCommonBlockHint {
    std::vector<TStepHint> steps;  // items "step"
};
void DeclareXml(pugi::XmlDecl<TCommonBlockHint>& d);

// The hint script of a game (root element "hint_behavior").
struct THintBehavior {
    std::vector<TBlockHint> Blocks;  // items "Block"
    TCommonBlockHint CommonHintSteps;
};
void DeclareXml(pugi::XmlDecl<THintBehavior>& d);

// The layout of the hint object dialog (child element "Dialog").
struct TDialogHintObjDesc {
    std::string Sprite_Back;
    hgeVector first_position;
    hgeVector view_position;
    float interpolate_coeff = 0.0f;
    float time_view = 0.0f;
    hgeVector text_position;
    float width_text = 0.0f;
    float height_text = 0.0f;
    std::vector<std::string> list_text;  // items "action"
};
void DeclareXml(pugi::XmlDecl<TDialogHintObjDesc>& d);

// The description of the hint object dialog (root element "Desc").
struct TDialogHintObj {
    std::string Resources;
    TDialogHintObjDesc Dialog;
};
void DeclareXml(pugi::XmlDecl<TDialogHintObj>& d);

// One tutorial page; list items "tutorial".
struct TTutorial {
    int game_type = -1;  // the game type number the page is shown for
    std::string inventory_obj;
    std::string text_caption;
    std::string text_description;
    std::string sprite_back;  // a sprite of the resource scripts
    std::string anim_name;    // an animation of the animation library
};
void DeclareXml(pugi::XmlDecl<TTutorial>& d);

// The tutorial list (root element "Tutorial_Desc").
struct TTutorialDesc {
    std::vector<TTutorial> Array;  // items "tutorial"
};
void DeclareXml(pugi::XmlDecl<TTutorialDesc>& d);

// One find-and-open block of a game; list items "block".
struct TBlockFindOpen {
    std::string find;
    std::string open;
    std::string empty_click_text;
    std::string find_click_text;
    std::string open_click_text;
    std::string particle;
    hgeVector dlg_pos;
};
void DeclareXml(pugi::XmlDecl<TBlockFindOpen>& d);

// An inventory list applied when a game finishes.
struct TInventoryFinish {
    std::string image;
    hgeVector delta_obj;
    std::vector<std::string> list;  // inventory object names; items "action"
    std::string desc_text;
};
void DeclareXml(pugi::XmlDecl<TInventoryFinish>& d);

// The inventory settings of a location (root element "inv_params").
struct InvSettings {
    std::vector<TweensPool> tweens;    // items "tween_queue"
    std::vector<TParam> multi_params;  // items "param"
};
void DeclareXml(pugi::XmlDecl<InvSettings>& d);
