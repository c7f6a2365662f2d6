// The description files of the template minigame family: the word or
// template game's "TWordsDesc" and the picture puzzle's "Puzzle", with the
// records they hold (the field size, the sprites with their looks by state,
// memory pairs, bonus cells, counters and special objects).
//
// Plain value types with their defaults in their member initialisers. A
// description and each of its sprites keep their undeclared names in their
// own stores; the other records drop them. Read through the binding layer
// ("xml/bound_xml_loader.h") by the games' description loaders, never
// written back by the game. The run-time fields beside the bound ones
// belong to the game that resolves the description, on the main thread;
// binding a record may happen on any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "xml/TParam.h"
#include "xml/PuXmlBindingFwd.h"
#include "objects/UnregisteredMembers.h"

class hgeSprite;

// The field of a picture or field game.
struct TMiniGameField {
    int width = 0;     // in cells
    int height = 0;
    int segments = 0;  // number of segments (pieces)
    hgeVector position;
    float length_between_segments = 0.0f;
};
void DeclareXml(pugi::XmlDecl<TMiniGameField>& d);

// The picture puzzle's description (root "Puzzle"), also embedded in every
// "TWordsDesc".
struct TPuzzleDesc {
    TMiniGameField field_data;
    std::string inactive_image;
    std::string active_image;
    std::string over_image;  // under the mouse
    std::string back_image;
    hgeVector back_position;
    std::string over_back_image;  // a scene object, looked up after reading
    hgeVector over_back_position;
    hgeVector check_button_pos;
    std::string user_sound1;
    std::string user_sound2;
};
void DeclareXml(pugi::XmlDecl<TPuzzleDesc>& d);

// One sprite of a template game with its looks by state; items "Sprite".
// Every undeclared name of its element goes into its own store.
struct TSpriteStates {
    std::vector<std::string> States;  // sprite names of the normal states, one per state
    std::vector<hgeSprite*> m_vStates;  // run time: resolved sprites (missing ones kept as null)
    std::vector<std::string> States_Over;  // sprite names of the states under the mouse
    std::vector<hgeSprite*> m_vStatesOver;  // run time: resolved sprites
    std::vector<std::string> States_Press;  // sprite names of the pressed states
    std::vector<hgeSprite*> m_vStatesPress;  // run time: resolved sprites
    std::vector<std::string> States_Finished;  // sprite names of the finished states
    std::vector<hgeSprite*> m_vStatesFinished;  // run time: resolved sprites
    std::vector<std::string> States_Error;  // sprite names of the error states
    std::vector<hgeSprite*> m_vStatesError;  // run time: resolved sprites
    int id = 0;  // id of the sprite
    int parent = 2147483647;  // id of the parent sprite
    TSpriteStates* parentLink = nullptr;  // run time: the sprite with the parent id
    int mutex = 0;
    int sequence = 0;
    int brush = 0;
    int paint = 0;
    bool active_factor = false;
    std::string mask_spt;
    hgeSprite* overrideSprite = nullptr;  // run time: resolved "mask_spt"
    std::string mask2_spt;  // second mask sprite
    hgeSprite* mask2Sprite = nullptr;  // run time: resolved "mask2_spt"
    bool accept_good_state = false;  // accepts the required state as good
    int first_state = 0;
    int need_state = 0;
    std::string need_states;  // required states, as text
    float rotate = 0.0f;
    float angle = 0.0f;  // run time: set to "rotate" on resolution
    float velocity_angle = 0.0f;
    hgeVector position;
    hgeVector displayPoint;   // run time: set to "position" on resolution
    hgeVector previousPoint;  // run time: likewise
    hgeVector need_position;
    hgeVector need_position2;  // second required position
    float min_length = 0.0f;
    int stateIndex = 0;       // run time: current state
    int mode = 0;             // run time: 0 normal, 1 over, 2 and 5 pressed, 3 finished, 6 error
    int previousMode = 0;
    float pressTimer = 0.0f;  // run time: seconds
    float blend = 255.0f;     // run time: opacity of the blend between looks
    std::string icon_spt;
    hgeSprite* iconSprite = nullptr;  // run time: resolved "icon_spt"
    hgeVector icon_position;
    std::string drop_spt;
    hgeSprite* dropSprite = nullptr;  // run time: resolved "drop_spt"
    int angles = 1;  // number of angles
    int first_angle = 0;
    int need_angle = 0;
    float check_angle = 0.0f;  // angle tolerance of the check
    int need_delta_first_angle = 0;  // required difference to the first angle
    std::string particle_fx;
    hgeVector particle_fx_delta;  // offset of the particle effect
    int particle = -1;  // run time: handle of "particle_fx", -1 none
    float fx_time = 0.0f;
    std::string particle_fx_highlight;  // highlight particle effect
    hgeVector particle_fx_highlight_delta;  // offset of the highlight particle effect
    int particleHighlight = -1;  // run time: handle of "particle_fx_highlight", -1 none
    int assignedState = 0;  // run time
    std::string press_sound;  // sound when pressed
    std::string move_sound;  // sound when moved
    std::string user_sound1;  // first free sound
    std::string user_sound2;  // second free sound
    std::string user_sound3;  // third free sound
    float min_height = 0.0f;
    float max_height = 0.0f;
    bool visible = true;
    std::string cursor;  // cursor over the sprite
    std::string dialog;  // dialog of the sprite
    std::string error_dialog;  // dialog on error
    std::string user_sound_rotate;  // sound when rotated
    std::string user_sound_place;  // sound when placed
    float scale = 1.0f;
    std::string neighbors;  // neighbours, as text
    std::vector<float> floats;
    bool render_up = false;
    float secondAlpha = 255.0f;  // run time
    int listIndex = -1;  // run time: place in "Sprites_Desc_States", set when the file is loaded
    bool touch_activate = false;  // activated by touch
    std::vector<std::string> Animations;
    std::vector<std::string> strings;
    std::vector<hgeVector> Points;
    std::string movie;
    std::string movie2;
    std::vector<int> vector_int;
    hgeRect rect;
    float speed = 1.0f;
    float timer = 0.0f;
    UnregisteredMembers m_unregistered;
};
void DeclareXml(pugi::XmlDecl<TSpriteStates>& d);

// A pair of a memory game; items "object_pair".
struct TMemoryDesc {
    std::string name;
    int cnt = 0;  // an item without "cnt" counts 0
};
void DeclareXml(pugi::XmlDecl<TMemoryDesc>& d);

// A bonus placed on a cell; items "promt".
struct TBonusDesc {
    int index = -1;
    int type = -1;   // bonus type
    std::string animation;
    std::string object_name;
    std::string param1;
};
void DeclareXml(pugi::XmlDecl<TBonusDesc>& d);

// A special bonus kind; items "object".
struct TBonusesSpecArray {
    std::string type_bonus;
    std::string type_init;
    float percent = 0.0f;
    int max = 0;
    std::string special_bonus_cell_fx;
    hgeVector special_bonus_cell_fx_delta;
    float min_limit_start = 0.0f;
    float max_limit_start = 0.0f;
    std::string no_active_cell_spt;
    int no_active_cell_index = 0;
    bool no_active_collect = false;  // inactive cells are collected
};
void DeclareXml(pugi::XmlDecl<TBonusesSpecArray>& d);

// A counter of the game's interface; items "counter".
struct TCellCounterGui {
    hgeVector position;
    std::string counter_type;
    int index = -1;
};
void DeclareXml(pugi::XmlDecl<TCellCounterGui>& d);

// A special counter on the field; items "special_counter".
struct TSpecialCounter {
    std::string type_name;
    int x = -1;
    int y = -1;
    bool random = false;  // placed at random
};
void DeclareXml(pugi::XmlDecl<TSpecialCounter>& d);

// A special object shown above the field; items "object".
struct TSpecialObjectUp {
    std::string name;
    int index = -1;
};
void DeclareXml(pugi::XmlDecl<TSpecialObjectUp>& d);

// The word or template game's description (root "TWordsDesc"): the union
// of what every game of the family reads; each game takes the members it
// knows. Every undeclared name of the root goes into its store.
struct TWordsDesc {
    std::string Resource;  // name of the game's resource set
    std::vector<hgeVector> points;  // list of points
    TPuzzleDesc Puzzle;  // the field description (the same record as a puzzle game's description file)
    hgeVector start_origin;  // origin of the field; (0, 0) means the game's own origin
    std::string back_fx;  // background particle effect
    std::string back_fx_up;  // second background particle effect, drawn higher
    hgeVector back_fx_pos;  // position of that effect
    hgeVector back_fx_up_pos;  // position of that effect
    float back_fx_time_on = 0.0f;  // time after which that effect starts
    float back_fx_up_time_on = 0.0f;  // time after which that effect starts
    std::vector<TMemoryDesc> Memory_Desc;  // object pairs of memory games
    bool CheckButtonNeed = false;  // the game needs a check button
    std::string border_spt;  // sprite of the field border
    hgeVector border_local_position;  // offset of the border sprite
    std::string dynamic_border_spt;  // sprite of the moving border
    hgeVector dynamic_border_local_position;  // offset of the moving border sprite
    std::vector<TSpriteStates> Sprites_Desc_States;  // the game's sprites with their states
    std::vector<TParam> params;  // parameter groups of the game
    std::vector<hgeVector> final_cells;  // final cells (points)
    std::string particle_effect;  // particle effect of the game
    float particle_effect_time = 0.0f;  // duration of that effect
    int particleEffect = -1;  // run time: handle of "particle_effect", -1 none
    int max_count = 0;
    float pause_time = 0.0f;
    float coeff_swap = 0.0f;
    float states_interpolation_speed = 0.0f;  // speed of the blend between sprite states
    std::string words;
    std::string matrix_fill;  // fill matrix of the field, as text
    std::string iterations_matrix;  // iteration (state) matrix of the field, as text
    std::string alpha_matrix;  // opacity matrix of the field, as text
    std::string bonus_matrix;  // bonus matrix of the field, as text
    std::string spec_obj_matrix;  // special-object matrix of the field, as text
    std::vector<TSpecialObjectUp> special_objects_up;  // special objects shown above the field
    std::string accept_particle;  // particle effect of an accepted move
    std::vector<TSpecialCounter> special_counters_pos;
    std::vector<TCellCounterGui> find_counters_interface_pos;
    int width = 0;  // field width in cells
    int height = 0;  // field height in cells
    float step = 0.0f;  // step (cell distance)
    int width_segment = 0;
    int height_segment = 0;
    float min_time_limit = 0.0f;  // lower time limit
    float max_time_limit = 0.0f;  // upper time limit
    float prompt_time_min_limit = 0.0f;  // lower limit of the wait before a prompt
    float prompt_time_max_limit = 0.0f;  // upper limit of the wait before a prompt
    float prompt_life_time = 3.0f;  // how long a prompt stays
    std::string back_counter_spt;  // sprite behind the counter
    std::string wall_spt;  // sprite of a wall
    std::string back_counter_check_spt1;  // first check sprite of the counter
    std::string back_counter_check_spt2;  // second check sprite of the counter
    std::string back_counter_check_spt3;  // third check sprite of the counter
    std::string back_counter_check_spt4;  // fourth check sprite of the counter
    std::string back_counter_check_spt5;  // fifth check sprite of the counter
    std::string back_translate_1;  // first text of the counter (a localisation token)
    std::string back_translate_2;  // second text of the counter (a localisation token)
    std::string back_translate_3;  // third text of the counter (a localisation token)
    std::string back_translate_4;  // fourth text of the counter (a localisation token)
    std::string back_translate_5;  // fifth text of the counter (a localisation token)
    float time_spawn_period = 0.0f;  // period between spawns
    float time_gun_spawn = 0.0f;  // period between gun spawns
    std::vector<std::string> random_objects;  // names of random objects
    std::vector<std::string> strings;
    std::string hint_anim;  // animation of the hint
    int gun_default_strings = 0;  // default number of gun strings
    std::string divide_anim_arroy;  // animation of the dividing arrow
    std::string gun_anim;  // animation of the gun
    std::string trap_anim;  // animation of the trap
    hgeVector arroy_pos;  // position of the arrow
    hgeVector gun_delta_pos;  // offset of the gun
    hgeVector gun_delta_pos_kernel;  // offset of the gun's kernel
    float arroy_rotation = 0.0f;  // rotation of the arrow
    float divide_min_lim = 0.0f;  // lower division limit
    float divide_max_lim = 0.0f;  // upper division limit
    float divide_life_Time = 0.0f;
    float wait_demo_step = 0.0f;  // wait between demonstration steps
    float wait_press_demo = 0.0f;  // wait before a demonstration press
    std::string mask_spt;  // mask sprite of the game window
    hgeVector mask_position;  // position of that mask
    hgeSprite* maskSprite = nullptr;  // run time: resolved "mask_spt"
    std::string fire_anim;  // animation of the fire
    hgeVector fire_position;
    std::string steam_def_anim;  // animation of the steam at rest
    std::string steam_right_anim;  // animation of the steam after a right move
    std::string steam_wrong_anim;  // animation of the steam after a wrong move
    hgeVector steam_position;
    float steam_time = 0.0f;  // duration of the steam
    std::string mask_boiler;  // mask sprite of the boiler
    hgeSprite* maskBoilerSprite = nullptr;  // run time: resolved "mask_boiler"
    std::string user_sound1;  // first free sound
    std::string user_sound2;  // second free sound
    std::string color_cast;
    std::string color_stat;
    std::vector<TBonusDesc> bonuses_desc_array;
    bool type_no_demo = false;  // the game has no demonstration
    bool debug_info = false;  // debug information is shown
    std::string user_particle1;  // first free particle effect
    std::string user_particle2;  // second free particle effect
    hgeVector user_particle_fx_delta;  // offset of the free particle effects
    int userParticle1 = -1;  // run time: handles of the free particle effects, -1 none
    int userParticle2 = -1;
    std::vector<TBonusesSpecArray> bonus_special_array;  // special bonus descriptions
    std::string cursor;  // cursor of the game
    bool hide_hint = false;  // the hint button is hidden
    bool hide_toolbar = false;  // the toolbar is hidden
    bool blink_mg_objects_particle = false;  // the game's objects blink with a particle effect
    std::string sound_win;
    std::string sound_lose;  // sound of a loss
    std::vector<int> ints;
    bool show_skip = false;  // the skip button is shown
    bool play_sound_on_skip = false;  // a sound plays when the game is skipped
    UnregisteredMembers m_unregistered;
};
void DeclareXml(pugi::XmlDecl<TWordsDesc>& d);
