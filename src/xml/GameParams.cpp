// Reading "data/game_param.xml" and "data/autotest.xml" through the XML
// binding layer: the key declarations of the records and their loaders.
#include "xml/GameParams.h"

#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

TGameParams g_gameParams;

void DeclareXml(pugi::XmlDecl<TDefSettings>& d)
{
    d.Element("music_volume", &TDefSettings::music_volume);
    d.Element("sound_volume", &TDefSettings::sound_volume);
    d.Element("sound_effects_volume", &TDefSettings::sound_effects_volume);
    d.Element("sound_envirinment_volume", &TDefSettings::sound_envirinment_volume);
    d.Element("sound_voice_volume", &TDefSettings::sound_voice_volume);
    d.Element("full_screen", &TDefSettings::full_screen);
    d.Element("custom_cursor", &TDefSettings::custom_cursor);
    d.Element("wide_screen", &TDefSettings::wide_screen);
    d.Element("click_effect", &TDefSettings::click_effect);
    d.Element("level_difficulty", &TDefSettings::level_difficulty);
}

void DeclareXml(pugi::XmlDecl<TEdgeFieldMask>& d)
{
    d.Element("use", &TEdgeFieldMask::use);
    d.Element("pos_left", &TEdgeFieldMask::pos_left);
    d.Element("pos_top", &TEdgeFieldMask::pos_top);
    d.Element("pos_right", &TEdgeFieldMask::pos_right);
    d.Element("pos_bottom", &TEdgeFieldMask::pos_bottom);
    d.Element("left_spt", &TEdgeFieldMask::left_spt);
    d.Element("top_spt", &TEdgeFieldMask::top_spt);
    d.Element("right_spt", &TEdgeFieldMask::right_spt);
    d.Element("bottom_spt", &TEdgeFieldMask::bottom_spt);
    d.Element("left_spt_on", &TEdgeFieldMask::left_spt_on);
    d.Element("top_spt_on", &TEdgeFieldMask::top_spt_on);
    d.Element("right_spt_on", &TEdgeFieldMask::right_spt_on);
    d.Element("bottom_spt_on", &TEdgeFieldMask::bottom_spt_on);
    d.Element("camera_coeff", &TEdgeFieldMask::camera_coeff);
    d.Element("use_right_button", &TEdgeFieldMask::use_right_button);
}

// Every key is a child element, none an attribute.
void DeclareXml(pugi::XmlDecl<TGameParams>& d)
{
    d.Element("default_player_name", &TGameParams::default_player_name);
    d.Element("delay_player_naming", &TGameParams::delay_player_naming);
    d.Element("random_list", &TGameParams::random_list);
    d.Element("disable_achievement_dlg_in_menu", &TGameParams::disable_achievement_dlg_in_menu);
    d.Element("max_list_profiles", &TGameParams::max_list_profiles);
    d.Element("default_window_width", &TGameParams::default_window_width);
    d.Element("default_window_height", &TGameParams::default_window_height);
    d.Element("loading_position", &TGameParams::loading_position);
    d.Element("loading_cursor_in_center", &TGameParams::loading_cursor_in_center);
    d.Element("loading_cursor_fixed_pos", &TGameParams::loading_cursor_fixed_pos);
    d.Element("minigames_threaded_load", &TGameParams::minigames_threaded_load);
    d.Element("no_end_dialog", &TGameParams::no_end_dialog);
    d.Element("delta_status", &TGameParams::delta_status);
    d.Element("vertical_toolbar", &TGameParams::vertical_toolbar);
    d.Element("play_logo", &TGameParams::play_logo);
    d.Element("skip_logo_by_lbm", &TGameParams::skip_logo_by_lbm);
    d.Element("global_map", &TGameParams::global_map);
    d.Element("show_object_pickup_dialog", &TGameParams::show_object_pickup_dialog);
    d.Element("object_to_inventory_speed", &TGameParams::object_to_inventory_speed);
    d.Element("authorize_menu_behavior", &TGameParams::authorize_menu_behavior);
    d.Element("game_name", &TGameParams::game_name);
    d.Element("company", &TGameParams::company);
    d.Element("publisher", &TGameParams::publisher);
    d.Element("game_tech_name", &TGameParams::game_tech_name);
    d.Element("black_alpha", &TGameParams::black_alpha);
    d.Element("black_alpha_frames", &TGameParams::black_alpha_frames);
    d.Element("global_map_hint_anim", &TGameParams::global_map_hint_anim);
    d.Element("global_map_hint_spt", &TGameParams::global_map_hint_spt);
    d.Element("pos_anim_hint", &TGameParams::pos_anim_hint);
    d.Element("pos_spt_hint", &TGameParams::pos_spt_hint);
    d.Element("hint_exit_from_minigame_default_pos", &TGameParams::hint_exit_from_minigame_default_pos);
    d.Element("default_settings", &TGameParams::default_settings);
    d.Element("movie_name", &TGameParams::movie_name);
    d.Element("movie_name_first", &TGameParams::movie_name_first);
    d.Element("gui_under_movie_first", &TGameParams::gui_under_movie_first);
    d.Element("music_movie_first_name", &TGameParams::music_movie_first_name);
    d.Element("music_movie_name", &TGameParams::music_movie_name);
    d.Element("mainmenu_backmusic_start_delay", &TGameParams::mainmenu_backmusic_start_delay);
    d.Element("life_time_hint_arrow", &TGameParams::life_time_hint_arrow);
    d.Element("coeff_int_alpha_hint_arrow", &TGameParams::coeff_int_alpha_hint_arrow);
    d.Element("click_anim_alpha_change_factor", &TGameParams::click_anim_alpha_change_factor);
    d.List("Cursors_Anims", &TGameParams::Cursors_Anims, "action");
    d.List("Cursors_Particles", &TGameParams::Cursors_Particles, "action");
    d.List("Cursors_Particles_delta", &TGameParams::Cursors_Particles_delta, "hge_vector");
    d.Element("DragObjectTouchYOffset", &TGameParams::DragObjectTouchYOffset);
    d.Element("wait_time_skip_line", &TGameParams::wait_time_skip_line);
    d.Element("procent_line_int", &TGameParams::procent_line_int);
    d.Element("coeff_speed_dialog_open", &TGameParams::coeff_speed_dialog_open);
    d.Element("list_particle_accept", &TGameParams::list_particle_accept);
    d.Element("free_game_max_count_objs", &TGameParams::free_game_max_count_objs);
    d.Element("hint_charge_time", &TGameParams::hint_charge_time);
    d.Element("first_hint_charge_time", &TGameParams::first_hint_charge_time);
    d.Element("hard_level_skip", &TGameParams::hard_level_skip);
    d.Element("hard_level_hint", &TGameParams::hard_level_hint);
    d.Element("delta_hint_anim", &TGameParams::delta_hint_anim);
    d.Element("allow_hide_object_dialog_by_lbm", &TGameParams::allow_hide_object_dialog_by_lbm);
    d.Element("advertiser_type", &TGameParams::advertiser_type);
    d.Element("first_inventory_kill", &TGameParams::first_inventory_kill);
    d.Element("inventory_type", &TGameParams::inventory_type);
    d.List("inventory_per_create", &TGameParams::inventory_per_create, "action");
    d.List("inventory_elements_shift", &TGameParams::inventory_elements_shift, "hge_vector");
    d.List("inventory_elements_shift_revert_xo", &TGameParams::inventory_elements_shift_revert_xo, "hge_vector");
    d.List("inventory_xcount_elements_shift", &TGameParams::inventory_xcount_elements_shift, "hge_vector");
    d.List("match3_elements_objects_inventory", &TGameParams::match3_elements_objects_inventory, "action");
    d.Element("scroll_int_coeff", &TGameParams::scroll_int_coeff);
    d.Element("trans_area_ignore_inventory", &TGameParams::trans_area_ignore_inventory);
    d.Element("add_to_notebook_anim", &TGameParams::add_to_notebook_anim);
    d.Element("notebook_anim_pos", &TGameParams::notebook_anim_pos);
    d.Element("add_to_notebook_anim2", &TGameParams::add_to_notebook_anim2);
    d.Element("notebook_anim2_pos", &TGameParams::notebook_anim2_pos);
    d.Element("anim_notebook_open", &TGameParams::anim_notebook_open);
    d.Element("anim_notebook_open_pos", &TGameParams::anim_notebook_open_pos);
    d.Element("anim_notebook_close", &TGameParams::anim_notebook_close);
    d.Element("anim_notebook_close_pos", &TGameParams::anim_notebook_close_pos);
    d.List("animation_notebook", &TGameParams::animation_notebook, "animation");
    d.List("frame_hint_exit_points", &TGameParams::frame_hint_exit_points, "hint_exit_point");
    d.Element("add_to_loading_anim", &TGameParams::add_to_loading_anim);
    d.Element("loading_anim_pos", &TGameParams::loading_anim_pos);
    d.Element("movie_loading_start", &TGameParams::movie_loading_start);
    d.Element("movie_loading_back", &TGameParams::movie_loading_back);
    d.Element("movie_loading", &TGameParams::movie_loading);
    d.Element("movie_cursor_loading", &TGameParams::movie_cursor_loading);
    d.Element("movie_loading_finished", &TGameParams::movie_loading_finished);
    d.Element("wrong_cross_param", &TGameParams::wrong_cross_param);
    d.Element("click_effect", &TGameParams::click_effect);
    d.List("loading_sequence", &TGameParams::loading_sequence, "param");
    d.Element("void_click_fx", &TGameParams::void_click_fx);
    d.Element("particle_menu", &TGameParams::particle_menu);
    d.Element("particle_menu_pos", &TGameParams::particle_menu_pos);
    d.Element("particle_get_hint_active", &TGameParams::particle_get_hint_active);
    d.Element("particle_get_hint_no_active", &TGameParams::particle_get_hint_no_active);
    d.Element("particle_get_hint_pos", &TGameParams::particle_get_hint_pos);
    d.Element("particle_get_hint_speed", &TGameParams::particle_get_hint_speed);
    d.Element("particle_get_hint_turnoff_on_found_item", &TGameParams::particle_get_hint_turnoff_on_found_item);
    d.Element("alpha_kill", &TGameParams::alpha_kill);
    d.Element("skip_ctrl_match3", &TGameParams::skip_ctrl_match3);
    d.Element("dialog_timeByText_coeff", &TGameParams::dialog_timeByText_coeff);
    d.Element("hard_level_dialog", &TGameParams::hard_level_dialog);
    d.Element("norm_level_skip_coeff", &TGameParams::norm_level_skip_coeff);
    d.Element("norm_level_hint_coeff", &TGameParams::norm_level_hint_coeff);
    d.Element("hard_level_skip_coeff", &TGameParams::hard_level_skip_coeff);
    d.Element("more_games_link", &TGameParams::more_games_link);
    d.Element("edge_field_mask", &TGameParams::edge_field_mask);
    d.Element("alpha_translate", &TGameParams::alpha_translate);
    d.Element("drug_no_cursor", &TGameParams::drug_no_cursor);
    d.Element("max_visible_elements_rever_xo", &TGameParams::max_visible_elements_rever_xo);
    d.Element("global_map_curent_anim", &TGameParams::global_map_curent_anim);
    d.Element("global_map_curent_anim_pos", &TGameParams::global_map_curent_anim_pos);
    d.Element("fallen_counters_coeff", &TGameParams::fallen_counters_coeff);
    d.Element("fill_artefacts_coeff", &TGameParams::fill_artefacts_coeff);
    d.Element("null_artefacts_coeff", &TGameParams::null_artefacts_coeff);
    d.Element("alpha_word", &TGameParams::alpha_word);
    d.Element("delete_profile", &TGameParams::delete_profile);
    d.Element("achiev_dlg_pos", &TGameParams::achiev_dlg_pos);
    d.Element("achiev_dlg_y_offset", &TGameParams::achiev_dlg_y_offset);
    d.Element("achiev_dlg_life_time", &TGameParams::achiev_dlg_life_time);
    d.Element("achiev_max_visible_on_screen", &TGameParams::achiev_max_visible_on_screen);
    d.Element("achiev_instant_check", &TGameParams::achiev_instant_check);
    d.Element("hidden_object_fly", &TGameParams::hidden_object_fly);
    d.Element("advertisement_site", &TGameParams::advertisement_site);
    d.Element("branding_folder", &TGameParams::branding_folder);
    d.Element("banner_url", &TGameParams::banner_url);
    d.Element("particle_texture_new", &TGameParams::particle_texture_new);
    d.Element("animation_open_notepad", &TGameParams::animation_open_notepad);
    d.Element("animation_open_notepad_pos", &TGameParams::animation_open_notepad_pos);
    d.Element("animation_close_notepad", &TGameParams::animation_close_notepad);
    d.Element("animation_close_notepad_pos", &TGameParams::animation_close_notepad_pos);
    d.Element("smooth_increase_invobject", &TGameParams::smooth_increase_invobject);
    d.Element("hint_arrow_particle", &TGameParams::hint_arrow_particle);
    d.Element("hint_arrow_particle_delta", &TGameParams::hint_arrow_particle_delta);
    d.Element("disable_frame_scale_from_point_effect", &TGameParams::disable_frame_scale_from_point_effect);
    d.Element("free_play_hiddens_like_normals", &TGameParams::free_play_hiddens_like_normals);
    d.List("resource_count", &TGameParams::resource_count, "buy_resourse");
    d.List("default_resources", &TGameParams::default_resources, "action");
    d.List("default_params", &TGameParams::default_params, "action");
    d.Element("old_resource_obtain", &TGameParams::old_resource_obtain);
    d.Element("ios_tesk_ads_position", &TGameParams::ios_tesk_ads_position);
    d.List("save_gui_objects", &TGameParams::save_gui_objects, "action");
    d.List("extra_gui_params", &TGameParams::extra_gui_params, "action");
    d.Element("particle_hint_scene", &TGameParams::particle_hint_scene);
    d.Element("particle_hint_inventory", &TGameParams::particle_hint_inventory);
    d.Element("particle_hint_scene_2nd_player", &TGameParams::particle_hint_scene_2nd_player);
    d.Element("particle_hint_inventory_2nd_player", &TGameParams::particle_hint_inventory_2nd_player);
    d.Element("scene_scale_effect_enabled", &TGameParams::scene_scale_effect_enabled);
    d.Element("gamma_correction_limit", &TGameParams::gamma_correction_limit);
    d.Element("pause_between_sound", &TGameParams::pause_between_sound);
    d.Element("remove_findobject_list", &TGameParams::remove_findobject_list);
    d.Element("veskar_movie_resource_text_font", &TGameParams::veskar_movie_resource_text_font);
    d.Element("veskar_movie_resource_text_align", &TGameParams::veskar_movie_resource_text_align);
    d.Element("veskar_movie_resource_text_size", &TGameParams::veskar_movie_resource_text_size);
    d.List("veskar_movie_resource_text_pos_offset", &TGameParams::veskar_movie_resource_text_pos_offset, "hge_vector");
    d.List("save_points", &TGameParams::save_points, "action");
    d.Element("wrong_dlg_object", &TGameParams::wrong_dlg_object);
    d.List("param_movie", &TGameParams::param_movie, "param");
    d.Element("popup_path", &TGameParams::popup_path);
    d.Element("transition_param", &TGameParams::transition_param);
    d.Element("movie_settings_path", &TGameParams::movie_settings_path);
    d.Element("next_location_popup_name", &TGameParams::next_location_popup_name);
    d.Element("textbox_wrap_strings_by_symbol", &TGameParams::textbox_wrap_strings_by_symbol);
    d.Element("tesk_cheater_enabled", &TGameParams::tesk_cheater_enabled);
    d.Element("cheat_active", &TGameParams::cheat_active);
    d.Element("cheat_menu_params", &TGameParams::cheat_menu_params);
    d.Element("start_via_bb", &TGameParams::start_via_bb);
    d.Element("scene_max_scale", &TGameParams::scene_max_scale);
    d.Element("scene_speed_scale", &TGameParams::scene_speed_scale);
    d.Element("alpha_loading_finish", &TGameParams::alpha_loading_finish);
    d.Element("alpha_loading_finish_once", &TGameParams::alpha_loading_finish_once);
    d.Element("HACK_old_autoiterate_after_game", &TGameParams::HACK_old_autoiterate_after_game);
    d.Element("HACK_second_hint_state", &TGameParams::HACK_second_hint_state);
    d.Element("first_movie", &TGameParams::first_movie);
    d.Element("first_movie_gui_controller", &TGameParams::first_movie_gui_controller);
    d.Element("first_movie_max_time", &TGameParams::first_movie_max_time);
    d.Element("blender_after_intro", &TGameParams::blender_after_intro);
    d.Element("is_creep_credits", &TGameParams::is_creep_credits);
    d.Element("camel_caps", &TGameParams::camel_caps);
    d.Element("disable_in_extra", &TGameParams::disable_in_extra);
    d.Element("block_controls_after_play", &TGameParams::block_controls_after_play);
    d.Element("test_addToInventory2", &TGameParams::test_addToInventory2);
    d.Element("match3_num_mg", &TGameParams::match3_num_mg);
    d.Element("match3_num_frame", &TGameParams::match3_num_frame);
    d.Element("mini_game_panel_desc", &TGameParams::mini_game_panel_desc);
    d.List("hide_gui_elements", &TGameParams::hide_gui_elements, "action");
    d.Element("button_f_back", &TGameParams::button_f_back);
    d.Element("object_on_button_f_back", &TGameParams::object_on_button_f_back);
    d.Element("auto_continue_game", &TGameParams::auto_continue_game);
    d.Element("extra_gui_base_state", &TGameParams::extra_gui_base_state);
    d.Element("missclick_count_click", &TGameParams::missclick_count_click);
    d.Element("missclick_count_time", &TGameParams::missclick_count_time);
    d.Element("missclick_layer", &TGameParams::missclick_layer);
    d.Element("MINIGAME_force_start_hard_difficulty", &TGameParams::MINIGAME_force_start_hard_difficulty);
    d.Store(&TGameParams::m_unregistered);
}

void DeclareXml(pugi::XmlDecl<AutotestOptions>& d)
{
    d.List("control_points", &AutotestOptions::control_points, "point");
    d.Element("start_auto_play_when_game_open", &AutotestOptions::start_auto_play_when_game_open);
    d.Element("create_new_player_each_start", &AutotestOptions::create_new_player_each_start);
    d.Element("speed_coeff_dt", &AutotestOptions::speed_coeff_dt);
    d.Element("time_decide", &AutotestOptions::time_decide);
    d.Element("lock_cursor", &AutotestOptions::lock_cursor);
    d.Element("cheats_on", &AutotestOptions::cheats_on);
    d.Element("auto_add_res", &AutotestOptions::auto_add_res);
}

bool LoadGameParams(const std::string& path)
{
    return LoadBoundFile(g_gameParams, path.c_str(), "Game_Params");
}

bool LoadAutotestOptions(AutotestOptions& options, const char* path)
{
    return LoadBoundFile(options, path, "autotest");
}
