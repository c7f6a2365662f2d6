// The description of one numbered state of a scene object: how the object
// looks in it (sprites, masks, particle effects, sounds, movies), what a
// click does in it, which objects, dialogs, texts, messages and tweens it
// brings, and which actions run on its events. A scene object description
// holds its states as a list of these records ("scene/THidingObjectDesc.h").
// Beside the state record live the small records that only a state holds:
// the glowing sprite, the options of a multi-use state, the cross
// animation, the interface items a state changes, the extra particle
// effects and the special dialog entries.
//
// Plain value types with their defaults in their member initialisers;
// copies are deep (a state's copy carries its actions and its store). A
// state keeps every undeclared attribute and child element of its element
// in `m_unregisteredStateParams`, for the typed lookups of the scene code;
// the small records drop them. A state is an action holder: its "actions"
// element is the holder's action list, run by the holder. Binding a record
// may happen on any thread (scene descriptions load on the loading
// thread); the fields that are not bound belong to the scene object that
// uses the state, on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <utility>

#include "engine/geometry/hgeVector.h"
#include "xml/TweensPoolXml.h"
#include "objects/CActionHolder.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/StaticText.h"
#include "xml/TSoundDesc.h"
#include "xml/TSubGameDesc.h"
#include "xml/TVeskarMovie.h"
#include "objects/UnregisteredMembers.h"

class CAVIObject;
class CMovieImpl;
class hgeSprite;
struct ClickMask;

// A glowing sprite of a state or of a multi-cast option. Its first six
// members are read from attributes and from child elements alike (the
// child element wins) and written both ways.
struct BlazingSprite {
    std::string name;
    float spawn_time = 1.3f;                    // seconds before the glow
    float override_movie_time = 2147483648.0f;  // 2^31: no movie time overrides the glow timing
    float time_hold = 0.4f;                     // seconds the glow is held
    float fade_time = 1.3f;                     // seconds of the fade
    bool all_levels = false;
    hgeVector shift_pos;                        // offset of the glowing sprite
    bool render_up = false;
};
void DeclareXml(pugi::XmlDecl<BlazingSprite>& d);

// One option of a multi-use state; list items "option".
struct MultiCastObj {
    BlazingSprite blazing_sprite;
    std::vector<std::string> left_to_cast;  // names left to cast for this option; items "action"
    std::string bbt;                        // text token of the option
};
void DeclareXml(pugi::XmlDecl<MultiCastObj>& d);

// A cross animation of a state.
struct TCrossAnim {
    int type = 0;      // attribute "type"
    std::string name;  // child element "name"
};
void DeclareXml(pugi::XmlDecl<TCrossAnim>& d);

// An interface item that a state changes; all members are attributes; list
// items "item".
struct TIterateGuiItemCast {
    std::string ctrl_cast;  // the interface control
    std::string object;
    std::string cast_movie;
    std::string set_visible_after_movie;
    int n = -1;
};
void DeclareXml(pugi::XmlDecl<TIterateGuiItemCast>& d);

// A further particle effect of a state; list items "particle".
struct TObjectParticles {
    std::string particle;
    hgeVector particle_pos;
    float particle_wait_min_limit = 0.0f;
    float particle_wait_max_limit = 0.0f;
    float particle_fire_min_limit = 0.0f;
    float particle_fire_max_limit = 0.0f;

    // Not bound: the running cycle of the extra particle.
    float m_waitTimer = 0.0f;
    float m_fireTimer = 0.0f;
    int m_hParticle = -1;
};
void DeclareXml(pugi::XmlDecl<TObjectParticles>& d);

// A special dialog entry of a state; list items "dialog".
struct specDlg {
    std::string dialog;
    std::string movie;
    std::string param;
};
void DeclareXml(pugi::XmlDecl<specDlg>& d);

// One record of a state's "inventory_cast_obj": an object name and its
// (key, number) pairs. Filled when the description is read, never bound.
struct InventoryCastRecord {
    std::string object;
    std::vector<std::pair<std::string, int>> values;
    bool operator==(const InventoryCastRecord&) const = default;
};

// One state of a scene object; list items "states". Members in storage
// order, bound under their own names, except that "clip_size" is also read
// and written as "local_clip". Three integers are not bound (after
// `particle`, `particle_second_state` and `cursor`) and start at -1.
//
// "mode" names what a click does in this state ("ActiveDrag", "PersDialog",
// "DialogActive", "ToInventory", "Click", "FlyToObject", "AddToNotepad",
// "FlyToInventory", "WaitTimeWithHint", "StartGame", "ActionGUI", "Action",
// "SwapSpriteStatesAuto", "SwapSpriteStates"); "mode_param" to
// "mode_param5" and "mode_delta" are that mode's parameters.
struct TStateHidingObjDesc : public CActionHolder {
    std::string sprite;
    bool discord = false;
    hgeVector distortion_vector;
    hgeVector distortion_speed = hgeVector(5.0f, 5.0f);
    int discord_template = -1;
    BlazingSprite blazing_sprite;
    std::vector<std::string> blazing_watch;  // items "action"
    std::vector<MultiCastObj> multi_cast;
    std::string over_sprite;
    std::string press_sprite;
    std::string combine_inventory_sprite;
    std::string combine_inventory_particle;
    std::string combine_inventory_idle_movie;
    bool intersect_iterate = false;
    std::string drag_sprite;
    std::string over_sprite_sound;
    std::string over_sprite_end_sound;
    std::string over_sprite_sound_loop;
    float over_sprite_change_speed = 400.0f;
    std::string click_sprite_sound;
    std::string sprite_second_state;
    std::string over_sprite_second_state;
    std::string swap_first_movie;
    std::string swap_second_movie;
    bool no_sprite_mask = false;
    std::string mask_sprite;
    hgeVector mask_pos;
    std::string mask_sprite_second_state;
    hgeVector mask_second_state_pos;
    std::string sprite_drag;
    std::string spritelight;
    std::string sprite_effect;
    std::string particle;
    int m_hParticle = -1;  // not bound: the running state particle effect, -1 for none
    float particle_start_update = 0.0f;
    std::string translate_particle;
    hgeVector translate_particle_offset;
    hgeVector particle_pos;
    bool particle_fast_stop = true;
    float particle_stop_speed = 0.0f;
    std::string particle_second_state;
    int m_hParticleSecondState = -1;  // not bound: the running second-state effect, -1 for none
    hgeVector particle_second_state_pos;
    float particle_wait_min_limit = 0.0f;
    float particle_wait_max_limit = 0.0f;
    float particle_fire_min_limit = 0.0f;
    float particle_fire_max_limit = 0.0f;
    std::string particle_fx_sound;
    std::string particle_fx_sound_end;
    int show_hint = 0;
    std::vector<TObjectParticles> particles_array;
    std::string movie;
    std::string mode;  // what a click does in this state
    std::string mode_param;
    std::string mode_param2;
    std::string mode_param3;
    std::string mode_param4;
    std::string mode_param5;
    hgeVector mode_delta;
    int jump_to_state = -1;
    std::string dialog_activate;
    std::string translate_bbt;
    bool active_drag_auto_use = false;
    bool auto_play = false;
    int set_enable = -1;
    bool click_play = false;
    std::string click_anim;
    TCrossAnim cross_anim;
    bool no_hint = false;
    bool hint = false;
    int hint_check_game = -1;
    bool active_obj = false;
    bool iterate_obj = false;
    bool accept_obj = false;
    std::vector<TActivateObj> activated_objects;
    std::vector<TActivateObj> iterated_objects;
    std::vector<TActivateObj> accepted_objects;
    std::vector<TActivateObj> kill_inventory;
    std::string inventory_cast_obj;
    float inventory_cast_move_time = -1.0f;  // -1: not given
    bool inventory_cast_only_over = false;
    std::vector<std::string> stop_trace_objects;  // items "action"
    std::string false_inventory_click_dialog;
    bool no_false_inventory_click_dialog = false;
    std::string inventory_add_obj;
    std::string get_object;
    std::string global_desc_text_color;
    bool fast_add_inventory = false;
    std::string cursor;
    int m_nCursor = -1;  // not bound: the cursor code resolved from "cursor", -1 for none
    hgeVector arrow_hint_pos = hgeVector(9999.0f, 9999.0f);  // (9999, 9999): not given
    float arrow_hint_rot = 0.0f;
    hgeVector arrow_hint_particle_offset;
    std::string sound_fx;
    bool sound_fx_release_with_fade = false;
    bool sound_fx_pause_on_open_frame = false;
    bool sound_fx_pause_if_hide = false;
    int sound_fx_volume_on_open_frame = 100;  // percent
    int sound_fx_volume_without_frame = 100;  // percent
    TSoundDesc sound_fx_local;
    std::string drag_particle_alt;
    hgeVector drag_particle_alt_pos;
    std::string drag_obj_press_sound;
    std::string drag_obj_release_sound;
    bool loop_sound = false;
    bool play_once = false;
    std::string translate_movie;
    int show_button_movie = 0;
    bool fast_iterate = false;
    int speed_iterate = 300;
    bool hide_cursor_object = false;
    std::string linked_objects;
    std::string frame_linked_objects;
    std::string frame_linked_objects2;
    std::string match3_set_state;
    std::string match3_can_find_objects;
    bool xo_auto_finding = false;
    bool match3_no_xo_auto_finding = false;
    std::string xo_alternative_font_check_object;
    std::string xo_object_list_ctrl_name;
    bool xo_dont_play_object_found_sound = false;
    float translate_time = 0.0f;
    hgeVector hint_delta;
    hgeVector hint_second_state_pos;
    hgeVector combi_highlight_delta;
    bool pre_cash_anim = false;
    std::string add_game_task;
    std::string delete_game_task;
    std::string review_url;
    std::string review_text;
    std::string achievement_get;
    std::string event;
    std::string event_parameters;
    bool event_parameters_any = false;
    std::string add_resource;
    bool save_resource = false;
    int set_player1_scene = -1;
    int set_player2_scene = -1;
    std::string iterate_gui_item;
    std::vector<TIterateGuiItemCast> iterate_gui_item_list;
    int iterate_gui_item_skin = -1;
    std::string extra_content_open;
    ObjectsGroup swap_state_object;
    bool swap_fast_iterate = false;
    hgeVector swap_sprite_pos_offset;
    float swap_sprite_pos_offset_speed = 300.0f;
    std::string sound_swap_states;
    std::string second_sound_swap_states;
    std::string sound_swap_states_wrong;
    ObjectsGroup set_visibility_object;
    std::string sound_set_visibility_object;
    SpecificDialog specific_dlg;
    std::vector<SpecificDialog> specific_dlg_list;
    std::string play_music;
    bool music_loop = true;
    StaticText static_text;
    std::vector<StaticText> static_text_list;
    std::vector<CParams> additional_params;
    std::string sprite_inventory;
    hgeVector sprite_inventory_pos = hgeVector(9999.0f, 9999.0f);  // (9999, 9999): not given
    std::string sprite_inventory_text;
    hgeVector sprite_inventory_text_offset;
    std::string drag;
    std::string movie_inventory;
    float movie_inventory_width = 0.0f;
    hgeVector position = hgeVector(999999.0f, 999999.0f);  // (999999, 999999): the object keeps its position
    float angle = 999999.0f;  // 999999: the object keeps its angle
    std::vector<Msg> messages;
    bool perform_msg_iteration = false;
    int layer = 0;
    int over_render_layer = -1;
    hgeVector anchor;
    bool fast_return_inv_object = false;
    int set_game_blackout = 256;
    bool save_game = false;
    std::string particle_on_mouse;
    bool particle_go = false;
    hgeVector particle_om_pos;
    bool particle_link_inventory_panel = false;
    std::vector<std::vector<TweenTransform>> tweens_transformations;  // run on entering the state
    std::vector<std::vector<TweenTransform>> tweens_loop;  // run in a loop
    std::vector<std::vector<TweenTransform>> tweens_over;  // run while hovered
    std::vector<std::vector<TweenTransform>> tweens_click;  // run on a click
    std::vector<TweenDefined> tweens_defined;  // nameless list: items written under "tweens_defined"
    std::vector<std::string> reset_game_objects;  // items "action"
    bool no_pick_up_dlg = false;
    hgeVector no_pick_pos = hgeVector(9999.0f, 9999.0f);  // (9999, 9999): not given
    std::string xo_main_object_test_locker;
    int hide_tool_bar = -1;
    bool equals_movie_affines = false;
    std::string color_id_reset;
    std::string fly_from_GetObj;
    hgeVector first_fly_pos;
    bool slow_iterate = false;
    int auto_change_player = -1;
    bool auto_mouse = false;
    std::string kill_sounds;
    std::string iterate_effect;
    int echo_radius = -1;
    bool intersect_through = false;
    std::string trace_objs;
    bool blocker_object = false;
    std::vector<specDlg> spec_dialogs;
    bool overdraw = false;
    hgeVector clip_position = hgeVector(9999.0f, 9999.0f);  // (9999, 9999): no clip
    hgeVector clip_size = hgeVector(9999.0f, 9999.0f);  // also named "local_clip"; (9999, 9999): no clip

    // Every undeclared attribute and child element of the state's element.
    UnregisteredMembers m_unregisteredStateParams;

    // ------------------------------------------------------------------
    // Not bound: what the world object fills while it runs the state. The
    // sprites belong to the resource manager; the movies to the movie
    // manager, which the world object asks to release them.
    hgeSprite* m_pSprite = nullptr;                 // "sprite"
    hgeSprite* m_pOverSprite = nullptr;             // "over_sprite"
    hgeSprite* m_pPressSprite = nullptr;            // "press_sprite"
    hgeSprite* m_pBlazingSprite = nullptr;          // "blazing_sprite"
    hgeSprite* m_pSecondSprite = nullptr;           // "sprite_second_state"
    hgeSprite* m_pOverSecondSprite = nullptr;       // "over_sprite_second_state"
    hgeSprite* m_pMaskSprite = nullptr;             // "mask_sprite"
    hgeSprite* m_pMaskSecondSprite = nullptr;       // "mask_sprite_second_state"
    hgeSprite* m_pDragSprite = nullptr;             // "sprite_drag"
    hgeSprite* m_pEffectSprite = nullptr;           // "sprite_effect"
    std::shared_ptr<ClickMask> m_pMask;             // 1-bit mask built from the mask sprite
    hgeVector m_maskHotSpot;
    int m_actionType = -1;                          // index of `mode` in ActionTypeNames
    int m_movieIndex = 0;                           // next movie of "MoviePlay"
    CMovieImpl* m_pStateMovie = nullptr;            // from "movie"
    CMovieImpl* m_pWaitMovie = nullptr;             // from "mode_param" of "MoviePlay"
    CMovieImpl* m_pClickAnimMovie = nullptr;        // from "click_anim"
    CMovieImpl* m_pCrossAnimMovie = nullptr;        // from "cross_anim"
    CAVIObject* m_pVideo = nullptr;                 // "AviPlay"
    int m_hDragParticle = -1;                       // from "drag_particle_alt"
    uint8_t m_particleOff = 0;                      // switched off by a message
    uint8_t m_movieStarted = 0;
    uint8_t m_waitMovieFlagged = 0;
    uint8_t m_hintSplashParticle = 0;
    std::vector<InventoryCastRecord> m_inventoryCast;  // parsed "inventory_cast_obj", filled when read
    float m_blazingTimer = 0.0f, m_blazingAlpha = 0.0f; int m_blazingPhase = 0;  // the glow: 0 idle, 1 in, 2 hold, 3 out
    // The run-time link list (linked objects resolved by name).
    std::vector<std::pair<std::string, void*>> m_links;
};
void DeclareXml(pugi::XmlDecl<TStateHidingObjDesc>& d);
