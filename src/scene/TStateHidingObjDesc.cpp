#include "scene/TStateHidingObjDesc.h"

#include "xml/PuXmlBinding.h"
#include "xml/TActionXml.h"

void DeclareXml(pugi::XmlDecl<BlazingSprite>& d)
{
    d.Both("name", &BlazingSprite::name);
    d.Both("spawn_time", &BlazingSprite::spawn_time);
    d.Both("override_movie_time", &BlazingSprite::override_movie_time);
    d.Both("time_hold", &BlazingSprite::time_hold);
    d.Both("fade_time", &BlazingSprite::fade_time);
    d.Both("all_levels", &BlazingSprite::all_levels);
    d.Element("shift_pos", &BlazingSprite::shift_pos);
    d.Element("render_up", &BlazingSprite::render_up);
}

void DeclareXml(pugi::XmlDecl<MultiCastObj>& d)
{
    d.Element("blazing_sprite", &MultiCastObj::blazing_sprite);
    d.List("left_to_cast", &MultiCastObj::left_to_cast, "action");
    d.Element("bbt", &MultiCastObj::bbt);
    d.ItemName("option");
}

void DeclareXml(pugi::XmlDecl<TCrossAnim>& d)
{
    d.Attribute("type", &TCrossAnim::type);
    d.Element("name", &TCrossAnim::name);
}

void DeclareXml(pugi::XmlDecl<TIterateGuiItemCast>& d)
{
    d.Attribute("ctrl_cast", &TIterateGuiItemCast::ctrl_cast);
    d.Attribute("object", &TIterateGuiItemCast::object);
    d.Attribute("cast_movie", &TIterateGuiItemCast::cast_movie);
    d.Attribute("set_visible_after_movie", &TIterateGuiItemCast::set_visible_after_movie);
    d.Attribute("n", &TIterateGuiItemCast::n);
    d.ItemName("item");
}

void DeclareXml(pugi::XmlDecl<TObjectParticles>& d)
{
    d.Element("particle", &TObjectParticles::particle);
    d.Element("particle_pos", &TObjectParticles::particle_pos);
    d.Element("particle_wait_min_limit", &TObjectParticles::particle_wait_min_limit);
    d.Element("particle_wait_max_limit", &TObjectParticles::particle_wait_max_limit);
    d.Element("particle_fire_min_limit", &TObjectParticles::particle_fire_min_limit);
    d.Element("particle_fire_max_limit", &TObjectParticles::particle_fire_max_limit);
    d.ItemName("particle");
}

void DeclareXml(pugi::XmlDecl<specDlg>& d)
{
    d.Element("dialog", &specDlg::dialog);
    d.Element("movie", &specDlg::movie);
    d.Element("param", &specDlg::param);
    d.ItemName("dialog");
}

// The "actions" member is the action holder's own list, declared here so
// that it stands among the state's elements; "local_clip" is a second name
// of "clip_size".
void DeclareXml(pugi::XmlDecl<TStateHidingObjDesc>& d)
{
    d.Element("sprite", &TStateHidingObjDesc::sprite);
    d.Element("discord", &TStateHidingObjDesc::discord);
    d.Element("distortion_vector", &TStateHidingObjDesc::distortion_vector);
    d.Element("distortion_speed", &TStateHidingObjDesc::distortion_speed);
    d.Element("discord_template", &TStateHidingObjDesc::discord_template);
    d.Element("blazing_sprite", &TStateHidingObjDesc::blazing_sprite);
    d.List("blazing_watch", &TStateHidingObjDesc::blazing_watch, "action");
    d.List("multi_cast", &TStateHidingObjDesc::multi_cast, "option");
    d.Element("over_sprite", &TStateHidingObjDesc::over_sprite);
    d.Element("press_sprite", &TStateHidingObjDesc::press_sprite);
    d.Element("combine_inventory_sprite", &TStateHidingObjDesc::combine_inventory_sprite);
    d.Element("combine_inventory_particle", &TStateHidingObjDesc::combine_inventory_particle);
    d.Element("combine_inventory_idle_movie", &TStateHidingObjDesc::combine_inventory_idle_movie);
    d.Element("intersect_iterate", &TStateHidingObjDesc::intersect_iterate);
    d.Element("drag_sprite", &TStateHidingObjDesc::drag_sprite);
    d.Element("over_sprite_sound", &TStateHidingObjDesc::over_sprite_sound);
    d.Element("over_sprite_end_sound", &TStateHidingObjDesc::over_sprite_end_sound);
    d.Element("over_sprite_sound_loop", &TStateHidingObjDesc::over_sprite_sound_loop);
    d.Element("over_sprite_change_speed", &TStateHidingObjDesc::over_sprite_change_speed);
    d.Element("click_sprite_sound", &TStateHidingObjDesc::click_sprite_sound);
    d.Element("sprite_second_state", &TStateHidingObjDesc::sprite_second_state);
    d.Element("over_sprite_second_state", &TStateHidingObjDesc::over_sprite_second_state);
    d.Element("swap_first_movie", &TStateHidingObjDesc::swap_first_movie);
    d.Element("swap_second_movie", &TStateHidingObjDesc::swap_second_movie);
    d.Element("no_sprite_mask", &TStateHidingObjDesc::no_sprite_mask);
    d.Element("mask_sprite", &TStateHidingObjDesc::mask_sprite);
    d.Element("mask_pos", &TStateHidingObjDesc::mask_pos);
    d.Element("mask_sprite_second_state", &TStateHidingObjDesc::mask_sprite_second_state);
    d.Element("mask_second_state_pos", &TStateHidingObjDesc::mask_second_state_pos);
    d.Element("sprite_drag", &TStateHidingObjDesc::sprite_drag);
    d.Element("spritelight", &TStateHidingObjDesc::spritelight);
    d.Element("sprite_effect", &TStateHidingObjDesc::sprite_effect);
    d.Element("particle", &TStateHidingObjDesc::particle);
    d.Element("particle_start_update", &TStateHidingObjDesc::particle_start_update);
    d.Element("translate_particle", &TStateHidingObjDesc::translate_particle);
    d.Element("translate_particle_offset", &TStateHidingObjDesc::translate_particle_offset);
    d.Element("particle_pos", &TStateHidingObjDesc::particle_pos);
    d.Element("particle_fast_stop", &TStateHidingObjDesc::particle_fast_stop);
    d.Element("particle_stop_speed", &TStateHidingObjDesc::particle_stop_speed);
    d.Element("particle_second_state", &TStateHidingObjDesc::particle_second_state);
    d.Element("particle_second_state_pos", &TStateHidingObjDesc::particle_second_state_pos);
    d.Element("particle_wait_min_limit", &TStateHidingObjDesc::particle_wait_min_limit);
    d.Element("particle_wait_max_limit", &TStateHidingObjDesc::particle_wait_max_limit);
    d.Element("particle_fire_min_limit", &TStateHidingObjDesc::particle_fire_min_limit);
    d.Element("particle_fire_max_limit", &TStateHidingObjDesc::particle_fire_max_limit);
    d.Element("particle_fx_sound", &TStateHidingObjDesc::particle_fx_sound);
    d.Element("particle_fx_sound_end", &TStateHidingObjDesc::particle_fx_sound_end);
    d.Element("show_hint", &TStateHidingObjDesc::show_hint);
    d.List("particles_array", &TStateHidingObjDesc::particles_array, "particle");
    d.Element("movie", &TStateHidingObjDesc::movie);
    d.Element("mode", &TStateHidingObjDesc::mode);
    d.Element("mode_param", &TStateHidingObjDesc::mode_param);
    d.Element("mode_param2", &TStateHidingObjDesc::mode_param2);
    d.Element("mode_param3", &TStateHidingObjDesc::mode_param3);
    d.Element("mode_param4", &TStateHidingObjDesc::mode_param4);
    d.Element("mode_param5", &TStateHidingObjDesc::mode_param5);
    d.Element("mode_delta", &TStateHidingObjDesc::mode_delta);
    d.Element("jump_to_state", &TStateHidingObjDesc::jump_to_state);
    d.Element("dialog_activate", &TStateHidingObjDesc::dialog_activate);
    d.Element("translate_bbt", &TStateHidingObjDesc::translate_bbt);
    d.Element("active_drag_auto_use", &TStateHidingObjDesc::active_drag_auto_use);
    d.Element("auto_play", &TStateHidingObjDesc::auto_play);
    d.Element("set_enable", &TStateHidingObjDesc::set_enable);
    d.Element("click_play", &TStateHidingObjDesc::click_play);
    d.Element("click_anim", &TStateHidingObjDesc::click_anim);
    d.Element("cross_anim", &TStateHidingObjDesc::cross_anim);
    d.Element("no_hint", &TStateHidingObjDesc::no_hint);
    d.Element("hint", &TStateHidingObjDesc::hint);
    d.Element("hint_check_game", &TStateHidingObjDesc::hint_check_game);
    d.Element("active_obj", &TStateHidingObjDesc::active_obj);
    d.Element("iterate_obj", &TStateHidingObjDesc::iterate_obj);
    d.Element("accept_obj", &TStateHidingObjDesc::accept_obj);
    d.List("activated_objects", &TStateHidingObjDesc::activated_objects, "object");
    d.List("iterated_objects", &TStateHidingObjDesc::iterated_objects, "object");
    d.List("accepted_objects", &TStateHidingObjDesc::accepted_objects, "object");
    d.List("kill_inventory", &TStateHidingObjDesc::kill_inventory, "object");
    d.Element("inventory_cast_obj", &TStateHidingObjDesc::inventory_cast_obj);
    d.Element("inventory_cast_move_time", &TStateHidingObjDesc::inventory_cast_move_time);
    d.Element("inventory_cast_only_over", &TStateHidingObjDesc::inventory_cast_only_over);
    d.List("stop_trace_objects", &TStateHidingObjDesc::stop_trace_objects, "action");
    d.Element("false_inventory_click_dialog", &TStateHidingObjDesc::false_inventory_click_dialog);
    d.Element("no_false_inventory_click_dialog", &TStateHidingObjDesc::no_false_inventory_click_dialog);
    d.Element("inventory_add_obj", &TStateHidingObjDesc::inventory_add_obj);
    d.Element("get_object", &TStateHidingObjDesc::get_object);
    d.Element("global_desc_text_color", &TStateHidingObjDesc::global_desc_text_color);
    d.Element("fast_add_inventory", &TStateHidingObjDesc::fast_add_inventory);
    d.Element("cursor", &TStateHidingObjDesc::cursor);
    d.Element("arrow_hint_pos", &TStateHidingObjDesc::arrow_hint_pos);
    d.Element("arrow_hint_rot", &TStateHidingObjDesc::arrow_hint_rot);
    d.Element("arrow_hint_particle_offset", &TStateHidingObjDesc::arrow_hint_particle_offset);
    d.Element("sound_fx", &TStateHidingObjDesc::sound_fx);
    d.Element("sound_fx_release_with_fade", &TStateHidingObjDesc::sound_fx_release_with_fade);
    d.Element("sound_fx_pause_on_open_frame", &TStateHidingObjDesc::sound_fx_pause_on_open_frame);
    d.Element("sound_fx_pause_if_hide", &TStateHidingObjDesc::sound_fx_pause_if_hide);
    d.Element("sound_fx_volume_on_open_frame", &TStateHidingObjDesc::sound_fx_volume_on_open_frame);
    d.Element("sound_fx_volume_without_frame", &TStateHidingObjDesc::sound_fx_volume_without_frame);
    d.Element("sound_fx_local", &TStateHidingObjDesc::sound_fx_local);
    d.Element("drag_particle_alt", &TStateHidingObjDesc::drag_particle_alt);
    d.Element("drag_particle_alt_pos", &TStateHidingObjDesc::drag_particle_alt_pos);
    d.Element("drag_obj_press_sound", &TStateHidingObjDesc::drag_obj_press_sound);
    d.Element("drag_obj_release_sound", &TStateHidingObjDesc::drag_obj_release_sound);
    d.Element("loop_sound", &TStateHidingObjDesc::loop_sound);
    d.Element("play_once", &TStateHidingObjDesc::play_once);
    d.Element("translate_movie", &TStateHidingObjDesc::translate_movie);
    d.Element("show_button_movie", &TStateHidingObjDesc::show_button_movie);
    d.Element("fast_iterate", &TStateHidingObjDesc::fast_iterate);
    d.Element("speed_iterate", &TStateHidingObjDesc::speed_iterate);
    d.Element("hide_cursor_object", &TStateHidingObjDesc::hide_cursor_object);
    d.Element("linked_objects", &TStateHidingObjDesc::linked_objects);
    d.Element("frame_linked_objects", &TStateHidingObjDesc::frame_linked_objects);
    d.Element("frame_linked_objects2", &TStateHidingObjDesc::frame_linked_objects2);
    d.Element("match3_set_state", &TStateHidingObjDesc::match3_set_state);
    d.Element("match3_can_find_objects", &TStateHidingObjDesc::match3_can_find_objects);
    d.Element("xo_auto_finding", &TStateHidingObjDesc::xo_auto_finding);
    d.Element("match3_no_xo_auto_finding", &TStateHidingObjDesc::match3_no_xo_auto_finding);
    d.Element("xo_alternative_font_check_object", &TStateHidingObjDesc::xo_alternative_font_check_object);
    d.Element("xo_object_list_ctrl_name", &TStateHidingObjDesc::xo_object_list_ctrl_name);
    d.Element("xo_dont_play_object_found_sound", &TStateHidingObjDesc::xo_dont_play_object_found_sound);
    d.Element("translate_time", &TStateHidingObjDesc::translate_time);
    d.Element("hint_delta", &TStateHidingObjDesc::hint_delta);
    d.Element("hint_second_state_pos", &TStateHidingObjDesc::hint_second_state_pos);
    d.Element("combi_highlight_delta", &TStateHidingObjDesc::combi_highlight_delta);
    d.Element("pre_cash_anim", &TStateHidingObjDesc::pre_cash_anim);
    d.Element("add_game_task", &TStateHidingObjDesc::add_game_task);
    d.Element("delete_game_task", &TStateHidingObjDesc::delete_game_task);
    d.Element("review_url", &TStateHidingObjDesc::review_url);
    d.Element("review_text", &TStateHidingObjDesc::review_text);
    d.Element("achievement_get", &TStateHidingObjDesc::achievement_get);
    d.Element("event", &TStateHidingObjDesc::event);
    d.Element("event_parameters", &TStateHidingObjDesc::event_parameters);
    d.Element("event_parameters_any", &TStateHidingObjDesc::event_parameters_any);
    d.Element("add_resource", &TStateHidingObjDesc::add_resource);
    d.Element("save_resource", &TStateHidingObjDesc::save_resource);
    d.Element("set_player1_scene", &TStateHidingObjDesc::set_player1_scene);
    d.Element("set_player2_scene", &TStateHidingObjDesc::set_player2_scene);
    d.Element("iterate_gui_item", &TStateHidingObjDesc::iterate_gui_item);
    d.List("iterate_gui_item_list", &TStateHidingObjDesc::iterate_gui_item_list, "item");
    d.Element("iterate_gui_item_skin", &TStateHidingObjDesc::iterate_gui_item_skin);
    d.Element("extra_content_open", &TStateHidingObjDesc::extra_content_open);
    d.Element("swap_state_object", &TStateHidingObjDesc::swap_state_object);
    d.Element("swap_fast_iterate", &TStateHidingObjDesc::swap_fast_iterate);
    d.Element("swap_sprite_pos_offset", &TStateHidingObjDesc::swap_sprite_pos_offset);
    d.Element("swap_sprite_pos_offset_speed", &TStateHidingObjDesc::swap_sprite_pos_offset_speed);
    d.Element("sound_swap_states", &TStateHidingObjDesc::sound_swap_states);
    d.Element("second_sound_swap_states", &TStateHidingObjDesc::second_sound_swap_states);
    d.Element("sound_swap_states_wrong", &TStateHidingObjDesc::sound_swap_states_wrong);
    d.Element("set_visibility_object", &TStateHidingObjDesc::set_visibility_object);
    d.Element("sound_set_visibility_object", &TStateHidingObjDesc::sound_set_visibility_object);
    d.Element("specific_dlg", &TStateHidingObjDesc::specific_dlg);
    d.List("specific_dlg_list", &TStateHidingObjDesc::specific_dlg_list, "specific_dlg");
    d.Element("play_music", &TStateHidingObjDesc::play_music);
    d.Element("music_loop", &TStateHidingObjDesc::music_loop);
    d.Element("static_text", &TStateHidingObjDesc::static_text);
    d.List("static_text_list", &TStateHidingObjDesc::static_text_list, "static_text");
    d.List("actions", &CActionHolder::actions, "actions");
    d.List("additional_params", &TStateHidingObjDesc::additional_params, "options");
    d.Element("sprite_inventory", &TStateHidingObjDesc::sprite_inventory);
    d.Element("sprite_inventory_pos", &TStateHidingObjDesc::sprite_inventory_pos);
    d.Element("sprite_inventory_text", &TStateHidingObjDesc::sprite_inventory_text);
    d.Element("sprite_inventory_text_offset", &TStateHidingObjDesc::sprite_inventory_text_offset);
    d.Element("drag", &TStateHidingObjDesc::drag);
    d.Element("movie_inventory", &TStateHidingObjDesc::movie_inventory);
    d.Element("movie_inventory_width", &TStateHidingObjDesc::movie_inventory_width);
    d.Element("position", &TStateHidingObjDesc::position);
    d.Element("angle", &TStateHidingObjDesc::angle);
    d.List("messages", &TStateHidingObjDesc::messages, "message");
    d.Element("perform_msg_iteration", &TStateHidingObjDesc::perform_msg_iteration);
    d.Element("layer", &TStateHidingObjDesc::layer);
    d.Element("over_render_layer", &TStateHidingObjDesc::over_render_layer);
    d.Element("anchor", &TStateHidingObjDesc::anchor);
    d.Element("fast_return_inv_object", &TStateHidingObjDesc::fast_return_inv_object);
    d.Element("set_game_blackout", &TStateHidingObjDesc::set_game_blackout);
    d.Element("save_game", &TStateHidingObjDesc::save_game);
    d.Element("particle_on_mouse", &TStateHidingObjDesc::particle_on_mouse);
    d.Element("particle_go", &TStateHidingObjDesc::particle_go);
    d.Element("particle_om_pos", &TStateHidingObjDesc::particle_om_pos);
    d.Element("particle_link_inventory_panel", &TStateHidingObjDesc::particle_link_inventory_panel);
    d.List("tweens_transformations", &TStateHidingObjDesc::tweens_transformations, "queue");
    d.List("tweens_loop", &TStateHidingObjDesc::tweens_loop, "queue");
    d.List("tweens_over", &TStateHidingObjDesc::tweens_over, "queue");
    d.List("tweens_click", &TStateHidingObjDesc::tweens_click, "queue");
    d.NamelessList("tweens_defined", &TStateHidingObjDesc::tweens_defined);
    d.List("reset_game_objects", &TStateHidingObjDesc::reset_game_objects, "action");
    d.Element("no_pick_up_dlg", &TStateHidingObjDesc::no_pick_up_dlg);
    d.Element("no_pick_pos", &TStateHidingObjDesc::no_pick_pos);
    d.Element("xo_main_object_test_locker", &TStateHidingObjDesc::xo_main_object_test_locker);
    d.Element("hide_tool_bar", &TStateHidingObjDesc::hide_tool_bar);
    d.Element("equals_movie_affines", &TStateHidingObjDesc::equals_movie_affines);
    d.Element("color_id_reset", &TStateHidingObjDesc::color_id_reset);
    d.Element("fly_from_GetObj", &TStateHidingObjDesc::fly_from_GetObj);
    d.Element("first_fly_pos", &TStateHidingObjDesc::first_fly_pos);
    d.Element("slow_iterate", &TStateHidingObjDesc::slow_iterate);
    d.Element("auto_change_player", &TStateHidingObjDesc::auto_change_player);
    d.Element("auto_mouse", &TStateHidingObjDesc::auto_mouse);
    d.Element("kill_sounds", &TStateHidingObjDesc::kill_sounds);
    d.Element("iterate_effect", &TStateHidingObjDesc::iterate_effect);
    d.Element("echo_radius", &TStateHidingObjDesc::echo_radius);
    d.Element("intersect_through", &TStateHidingObjDesc::intersect_through);
    d.Element("trace_objs", &TStateHidingObjDesc::trace_objs);
    d.Element("blocker_object", &TStateHidingObjDesc::blocker_object);
    d.List("spec_dialogs", &TStateHidingObjDesc::spec_dialogs, "dialog");
    d.Element("overdraw", &TStateHidingObjDesc::overdraw);
    d.Element("clip_position", &TStateHidingObjDesc::clip_position);
    d.Element("clip_size", &TStateHidingObjDesc::clip_size);
    d.Alias("local_clip", &TStateHidingObjDesc::clip_size);
    d.Store(&TStateHidingObjDesc::m_unregisteredStateParams);
    d.ItemName("states");
}
