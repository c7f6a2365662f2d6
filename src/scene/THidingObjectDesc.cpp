#include "scene/THidingObjectDesc.h"

#include "xml/PuXmlBinding.h"
#include "scene/TStateHidingObjDesc.h"

THidingObjectDesc::THidingObjectDesc() = default;
THidingObjectDesc::THidingObjectDesc(const THidingObjectDesc&) = default;
THidingObjectDesc::THidingObjectDesc(THidingObjectDesc&&) = default;
THidingObjectDesc& THidingObjectDesc::operator=(const THidingObjectDesc&) = default;
THidingObjectDesc& THidingObjectDesc::operator=(THidingObjectDesc&&) = default;
THidingObjectDesc::~THidingObjectDesc() = default;

void DeclareXml(pugi::XmlDecl<TWorldAnimBind>& d)
{
    d.Element("name", &TWorldAnimBind::name);
    d.List("states", &TWorldAnimBind::states);
    d.List("states_second", &TWorldAnimBind::states_second);
    d.ItemName("animation");
}

void DeclareXml(pugi::XmlDecl<SpecHintObj>& d)
{
    d.Element("name", &SpecHintObj::name);
    d.Element("shift", &SpecHintObj::shift);
    d.ItemName("special_hint");
}

// Declared in the order of the object files' documentation; written back
// sorted by name like every record.
void DeclareXml(pugi::XmlDecl<THidingObjectDesc>& d)
{
    d.Element("name", &THidingObjectDesc::name);
    d.Element("name_desc", &THidingObjectDesc::name_desc);
    d.Element("name_desc_sprite", &THidingObjectDesc::name_desc_sprite);
    d.Element("type", &THidingObjectDesc::type);
    d.Element("global_desc", &THidingObjectDesc::global_desc);
    d.Element("on_get_desc", &THidingObjectDesc::on_get_desc);
    d.Element("on_get_desc_sprite", &THidingObjectDesc::on_get_desc_sprite);
    d.List("states", &THidingObjectDesc::states);
    d.Element("inventory_slot", &THidingObjectDesc::inventory_slot);
    d.Element("particle_to_inventory", &THidingObjectDesc::particle_to_inventory);
    d.Element("drag_particle_inventory", &THidingObjectDesc::drag_particle_inventory);
    d.Element("gui_get_object_particle", &THidingObjectDesc::gui_get_object_particle);
    d.Element("get_object_particle_pos", &THidingObjectDesc::get_object_particle_pos);
    d.Element("particle_get_scale", &THidingObjectDesc::particle_get_scale);
    d.Element("particle_get_layer_delta", &THidingObjectDesc::particle_get_layer_delta);
    d.Element("particle_hover_scale", &THidingObjectDesc::particle_hover_scale);
    d.Element("particle_idle_scale", &THidingObjectDesc::particle_idle_scale);
    d.Element("particle_drag_scale", &THidingObjectDesc::particle_drag_scale);
    d.Element("morph_tween", &THidingObjectDesc::morph_tween);
    d.Element("particle_to_inventory_delta", &THidingObjectDesc::particle_to_inventory_delta);
    d.Element("particle_to_inventory_drag_delta", &THidingObjectDesc::particle_to_inventory_drag_delta);
    d.Element("particle_to_inventory_drop_delta", &THidingObjectDesc::particle_to_inventory_drop_delta);
    d.Element("particle_to_inventory_hover_delta", &THidingObjectDesc::particle_to_inventory_hover_delta);
    d.Element("particle_combine_objects", &THidingObjectDesc::particle_combine_objects);
    d.Element("particle_inventory_kill", &THidingObjectDesc::particle_inventory_kill);
    d.Element("particle_inventory_add", &THidingObjectDesc::particle_inventory_add);
    d.Element("type_accept_effect", &THidingObjectDesc::type_accept_effect);
    d.Element("accept_no_effect", &THidingObjectDesc::accept_no_effect);
    d.Element("take_sound", &THidingObjectDesc::take_sound);
    d.Element("inventory_combi", &THidingObjectDesc::inventory_combi);
    d.Element("combi_result", &THidingObjectDesc::combi_result);
    d.Element("sprite", &THidingObjectDesc::sprite);
    d.Element("mask_sprite", &THidingObjectDesc::mask_sprite);
    d.Element("to_image_anim", &THidingObjectDesc::to_image_anim);
    d.Element("to_shirt_anim", &THidingObjectDesc::to_shirt_anim);
    d.List("animation_descs", &THidingObjectDesc::animation_descs);
    d.Element("left_gui_norm_spt", &THidingObjectDesc::left_gui_norm_spt);
    d.Element("left_gui_back_spt", &THidingObjectDesc::left_gui_back_spt);
    d.Element("sprite_silhouette", &THidingObjectDesc::sprite_silhouette);
    d.Element("sprite_desc", &THidingObjectDesc::sprite_desc);
    d.Element("sprite_path", &THidingObjectDesc::sprite_path);
    d.Element("sprite_icon", &THidingObjectDesc::sprite_icon);
    d.Element("single_sprite_icon", &THidingObjectDesc::single_sprite_icon);
    d.Element("get_video", &THidingObjectDesc::get_video);
    d.List("inventory_obj_sprite_icons", &THidingObjectDesc::inventory_obj_sprite_icons);
    d.List("inventory_multiobj_desc", &THidingObjectDesc::inventory_multiobj_desc);
    d.List("inventory_obj_intersect_movies", &THidingObjectDesc::inventory_obj_intersect_movies);
    d.Element("inventory_obj_intersect_movie", &THidingObjectDesc::inventory_obj_intersect_movie);
    d.Element("inventory_obj_drag_movie", &THidingObjectDesc::inventory_obj_drag_movie);
    d.Element("inventory_obj_can_cast_movie", &THidingObjectDesc::inventory_obj_can_cast_movie);
    d.Element("morph_is_useful_movie", &THidingObjectDesc::morph_is_useful_movie);
    d.List("inventory_obj_idle_movies", &THidingObjectDesc::inventory_obj_idle_movies);
    d.Element("inventory_add_cnt", &THidingObjectDesc::inventory_add_cnt);
    d.Element("tween_over_type", &THidingObjectDesc::tween_over_type);
    d.Element("tween_over_name", &THidingObjectDesc::tween_over_name);
    d.Element("sprite_icon_add", &THidingObjectDesc::sprite_icon_add);
    d.Element("sprite_icon_back", &THidingObjectDesc::sprite_icon_back);
    d.Element("drag_spt", &THidingObjectDesc::drag_spt);
    d.Element("drag_on_target_spt", &THidingObjectDesc::drag_on_target_spt);
    d.Element("drag_mask_spt", &THidingObjectDesc::drag_mask_spt);
    d.Element("drag_delta", &THidingObjectDesc::drag_delta);
    d.Element("tame_drag", &THidingObjectDesc::tame_drag);
    d.Element("window_spt", &THidingObjectDesc::window_spt);
    d.Element("fly_spt", &THidingObjectDesc::fly_spt);
    d.Element("last_multi_spt", &THidingObjectDesc::last_multi_spt);
    d.Element("clip_textures", &THidingObjectDesc::clip_textures);
    d.Element("inventory_max_parts", &THidingObjectDesc::inventory_max_parts);
    d.Element("inventory_obj_multisprite_icons", &THidingObjectDesc::inventory_obj_multisprite_icons);
    d.Element("complete_inv_obj", &THidingObjectDesc::complete_inv_obj);
    d.Element("text_inv_desc", &THidingObjectDesc::text_inv_desc);
    d.Element("text_inv_desc_sprite", &THidingObjectDesc::text_inv_desc_sprite);
    d.Element("text_inv_bbt", &THidingObjectDesc::text_inv_bbt);
    d.Element("sprite_inventory_popup_text", &THidingObjectDesc::sprite_inventory_popup_text);
    d.Element("on_get_title", &THidingObjectDesc::on_get_title);
    d.Element("global_inventory_object", &THidingObjectDesc::global_inventory_object);
    d.List("parts_names", &THidingObjectDesc::parts_names);
    d.Element("general_object_name", &THidingObjectDesc::general_object_name);
    d.Element("layer", &THidingObjectDesc::layer);
    d.Element("decor", &THidingObjectDesc::decor);
    d.Element("hide_alpha", &THidingObjectDesc::hide_alpha);
    d.Element("search_magnifier", &THidingObjectDesc::search_magnifier);
    d.Element("part_of_global_obj", &THidingObjectDesc::part_of_global_obj);
    d.Element("alternative_font", &THidingObjectDesc::alternative_font);
    d.Element("accept_particle", &THidingObjectDesc::accept_particle);
    d.Element("start_fly_pos", &THidingObjectDesc::start_fly_pos);
    d.Element("delta_accept_particle", &THidingObjectDesc::delta_accept_particle);
    d.Element("fallen_down", &THidingObjectDesc::fallen_down);
    d.Element("blocked", &THidingObjectDesc::blocked);
    d.Element("hard_blocked", &THidingObjectDesc::hard_blocked);
    d.Element("artefact", &THidingObjectDesc::artefact);
    d.Element("wall", &THidingObjectDesc::wall);
    d.Element("mutex", &THidingObjectDesc::mutex);
    d.Element("radius_effect", &THidingObjectDesc::radius_effect);
    d.Element("move_particle", &THidingObjectDesc::move_particle);
    d.Element("inventory_obj", &THidingObjectDesc::inventory_obj);
    d.Element("inventory_need_obj", &THidingObjectDesc::inventory_need_obj);
    d.List("inventory_need_objects", &THidingObjectDesc::inventory_need_objects);
    d.List("combine_inventory_objects", &THidingObjectDesc::combine_inventory_objects);
    d.Element("inventory_need_cnt", &THidingObjectDesc::inventory_need_cnt);
    d.Element("inventory_use_cnt", &THidingObjectDesc::inventory_use_cnt);
    d.Element("one_use_one_object", &THidingObjectDesc::one_use_one_object);
    d.Element("inventory_drug_save", &THidingObjectDesc::inventory_drug_save);
    d.Element("inventory_move_object", &THidingObjectDesc::inventory_move_object);
    d.Element("inventory_use_hide_timer", &THidingObjectDesc::inventory_use_hide_timer);
    d.Element("inventory_move_fx", &THidingObjectDesc::inventory_move_fx);
    d.Element("inventory_move_fx_delta", &THidingObjectDesc::inventory_move_fx_delta);
    d.Element("inventory_move_sound", &THidingObjectDesc::inventory_move_sound);
    d.Element("text_next_location", &THidingObjectDesc::text_next_location);
    d.Element("delta_text_next_location", &THidingObjectDesc::delta_text_next_location);
    d.Element("force_show_text", &THidingObjectDesc::force_show_text);
    d.Element("sleep_tiegel", &THidingObjectDesc::sleep_tiegel);
    d.Element("start_game", &THidingObjectDesc::start_game);
    d.Element("particle_fly", &THidingObjectDesc::particle_fly);
    d.Element("offset_particle_fly", &THidingObjectDesc::offset_particle_fly);
    d.Element("drag", &THidingObjectDesc::drag);
    d.Element("inv_onmouse_aftercast", &THidingObjectDesc::inv_onmouse_aftercast);
    d.Element("decorate", &THidingObjectDesc::decorate);
    d.Element("no_check", &THidingObjectDesc::no_check);
    d.Element("match3_autofind_delete_object", &THidingObjectDesc::match3_autofind_delete_object);
    d.Element("anchor", &THidingObjectDesc::anchor);
    d.Element("particle_in_drag", &THidingObjectDesc::particle_in_drag);
    d.Element("particle_in_drag_pos", &THidingObjectDesc::particle_in_drag_pos);
    d.Element("kill_sound_state", &THidingObjectDesc::kill_sound_state);
    d.Element("kill_sound_list", &THidingObjectDesc::kill_sound_list);
    d.Element("skip_trans_blocking", &THidingObjectDesc::skip_trans_blocking);
    d.Element("particle_under", &THidingObjectDesc::particle_under);
    d.Element("hide_in_open_frame", &THidingObjectDesc::hide_in_open_frame);
    d.Element("soulbound", &THidingObjectDesc::soulbound);
    d.Element("watch_drag", &THidingObjectDesc::watch_drag);
    d.List("reverse_soulbound", &THidingObjectDesc::reverse_soulbound);
    d.List("special_hint", &THidingObjectDesc::special_hint);
    d.Element("bound_pos", &THidingObjectDesc::bound_pos);
    d.Element("bound_obj", &THidingObjectDesc::bound_obj);
    d.Element("angler", &THidingObjectDesc::angler);
    d.Element("magnet", &THidingObjectDesc::magnet);
    d.Element("underlying_spt", &THidingObjectDesc::underlying_spt);
    d.Element("disable_missclick_HO", &THidingObjectDesc::disable_missclick_HO);
    d.Store(&THidingObjectDesc::m_unregisteredObjectDescParams);
}
