// The description of one hidden-object scene object, read from the object
// element of its own description file under "data/scripts/objects/": its
// names and texts, its look, its behaviour as an inventory object, the
// particle effects, sounds and movies of taking, dragging and using it, and
// its numbered states (`TStateHidingObjDesc`, "scene/TStateHidingObjDesc.h").
// Also the two small records it holds: an animation bound to states and a
// special hint entry.
//
// The scene object registry owns the descriptions (one per object name) and
// every scene object points to its own for its whole life. Settings that
// only some objects have are not declared: every undeclared attribute and
// child element of the object element is kept in the description's store
// and read through its typed lookups.
//
// Plain value types with their defaults in their member initialisers;
// copies are deep (states and store included). Reading and writing go
// through the binding layer ("xml/PuXmlBinding.h"); a record is bound by one
// thread at a time (the registry reads descriptions on the loading thread).
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "scene/BaseParticle.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/TSoundDesc.h"
#include "objects/UnregisteredMembers.h"

class hgeSprite;
struct TStateHidingObjDesc;

// An animation bound to object states; list items "animation".
struct TWorldAnimBind {
    std::string name;
    std::vector<std::string> states;         // items "action"
    std::vector<std::string> states_second;  // items "action"
};
void DeclareXml(pugi::XmlDecl<TWorldAnimBind>& d);

// A special hint entry; list items "special_hint".
struct SpecHintObj {
    std::string name;
    hgeVector shift;
};
void DeclareXml(pugi::XmlDecl<SpecHintObj>& d);

// One object description. The current state number of a scene object picks
// an entry of `states`; a number past the end picks the last one.
struct THidingObjectDesc {
    // Out of line: the state record is only declared here.
    THidingObjectDesc();
    THidingObjectDesc(const THidingObjectDesc&);
    THidingObjectDesc(THidingObjectDesc&&);
    THidingObjectDesc& operator=(const THidingObjectDesc&);
    THidingObjectDesc& operator=(THidingObjectDesc&&);
    ~THidingObjectDesc();

    std::string GetNameDesc() const { return name_desc; }
    std::string GetNameDescSprite() const { return name_desc_sprite; }

    std::string name;
    std::string name_desc;
    std::string name_desc_sprite;
    std::string type;
    std::string global_desc;
    std::string on_get_desc;
    std::string on_get_desc_sprite;
    std::vector<TStateHidingObjDesc> states;  // items " states"
    int inventory_slot = 0;
    std::string particle_to_inventory;
    std::string drag_particle_inventory;
    std::string gui_get_object_particle;
    hgeVector get_object_particle_pos;
    float particle_get_scale = 1.0f;
    int particle_get_layer_delta = 0;
    float particle_hover_scale = 1.0f;
    float particle_idle_scale = 1.0f;
    float particle_drag_scale = 1.0f;
    int morph_tween = -1;
    hgeVector particle_to_inventory_delta;
    hgeVector particle_to_inventory_drag_delta;
    hgeVector particle_to_inventory_drop_delta;
    hgeVector particle_to_inventory_hover_delta;
    std::string particle_combine_objects;
    BaseParticle particle_inventory_kill;
    TMagicParticleDescStruct particle_inventory_add;
    int type_accept_effect = 0;
    bool accept_no_effect = false;
    std::string take_sound;
    std::string inventory_combi;
    std::string combi_result;
    std::string sprite;
    std::string mask_sprite;
    std::string to_image_anim;
    std::string to_shirt_anim;
    std::vector<TWorldAnimBind> animation_descs;  // items "animation"
    std::string left_gui_norm_spt;
    std::string left_gui_back_spt;
    std::string sprite_silhouette;
    std::string sprite_desc;
    std::string sprite_path;
    std::string sprite_icon;
    std::string single_sprite_icon;
    std::string get_video;
    std::vector<std::string> inventory_obj_sprite_icons;
    std::vector<std::string> inventory_multiobj_desc;
    std::vector<std::string> inventory_obj_intersect_movies;
    std::string inventory_obj_intersect_movie;
    std::string inventory_obj_drag_movie;
    std::string inventory_obj_can_cast_movie;
    std::string morph_is_useful_movie;
    std::vector<std::string> inventory_obj_idle_movies;
    int inventory_add_cnt = 1;
    int tween_over_type = 0;
    std::string tween_over_name;
    std::string sprite_icon_add;
    std::string sprite_icon_back;
    std::string drag_spt;
    std::string drag_on_target_spt;
    std::string drag_mask_spt;
    hgeVector drag_delta;
    bool tame_drag = false;
    std::string window_spt;
    std::string fly_spt;
    std::string last_multi_spt;
    bool clip_textures = false;
    int inventory_max_parts = 0;
    std::string inventory_obj_multisprite_icons;
    std::string complete_inv_obj;
    std::string text_inv_desc;
    std::string text_inv_desc_sprite;
    std::string text_inv_bbt;
    std::string sprite_inventory_popup_text;
    std::string on_get_title;
    bool global_inventory_object = false;
    std::vector<std::string> parts_names;
    std::string general_object_name;
    int layer = 1;
    bool decor = true;
    int hide_alpha = 255;
    bool search_magnifier = false;
    bool part_of_global_obj = false;
    std::string alternative_font;
    std::string accept_particle;
    hgeVector start_fly_pos{9999.0f, 9999.0f};  // (9999, 9999): not given
    hgeVector delta_accept_particle;
    bool fallen_down = false;
    bool blocked = false;
    bool hard_blocked = false;
    bool artefact = false;
    bool wall = false;
    int mutex = 0;
    int radius_effect = 0;
    std::string move_particle;
    bool inventory_obj = false;
    std::string inventory_need_obj;
    std::vector<std::string> inventory_need_objects;
    std::vector<std::string> combine_inventory_objects;
    int inventory_need_cnt = 0;
    int inventory_use_cnt = 0;
    bool one_use_one_object = false;
    bool inventory_drug_save = false;
    bool inventory_move_object = false;
    float inventory_use_hide_timer = -1.0f;
    std::string inventory_move_fx;
    hgeVector inventory_move_fx_delta;
    std::string inventory_move_sound;
    std::string text_next_location;
    hgeVector delta_text_next_location;
    bool force_show_text = false;
    float sleep_tiegel = 0.0f;
    int start_game = -1;
    std::string particle_fly;
    hgeVector offset_particle_fly;
    bool drag = true;
    bool inv_onmouse_aftercast = false;
    bool decorate = false;
    bool no_check = false;
    bool match3_autofind_delete_object = true;
    hgeVector anchor;
    std::string particle_in_drag;
    hgeVector particle_in_drag_pos;
    int kill_sound_state = -1;
    std::string kill_sound_list;
    bool skip_trans_blocking = false;
    bool particle_under = false;
    bool hide_in_open_frame = false;
    std::string soulbound;
    std::string watch_drag;
    std::vector<std::string> reverse_soulbound;
    std::vector<SpecHintObj> special_hint;  // items "special_hint"
    hgeVector bound_pos{9999.0f, 9999.0f};  // (9999, 9999): not given
    std::string bound_obj;
    bool angler = false;
    std::string magnet;
    std::string underlying_spt;
    bool disable_missclick_HO = false;

    // Not bound: the sprites the scene resolves for the names above once it
    // loads the object. They belong to the resource manager, so a copy of
    // the description shares them and destroying it frees none; null until
    // resolved, and in every description built without a file.
    hgeSprite* m_pSprite = nullptr;            // "sprite"
    hgeSprite* m_pMaskSprite = nullptr;        // "mask_sprite"
    hgeSprite* m_pDragMaskSprite = nullptr;    // "drag_mask_spt"
    hgeSprite* m_pSilhouetteSprite = nullptr;  // "sprite_silhouette"
    hgeSprite* m_pLeftGuiNormSprite = nullptr; // "left_gui_norm_spt"
    hgeSprite* m_pLeftGuiBackSprite = nullptr; // "left_gui_back_spt"

    // Every undeclared attribute and child element of the object element.
    UnregisteredMembers m_unregisteredObjectDescParams;
};
void DeclareXml(pugi::XmlDecl<THidingObjectDesc>& d);
