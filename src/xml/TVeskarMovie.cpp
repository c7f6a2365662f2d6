#include "xml/TVeskarMovie.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TMovieDesc>& d)
{
    d.Element("Name", &TMovieDesc::Name);
    d.Element("Dir", &TMovieDesc::Dir);
    d.ItemName("Movie");
}

void DeclareXml(pugi::XmlDecl<TMovieDescStr>& d)
{
    d.List("Movies_array", &TMovieDescStr::Movies_array, "Movie");
}

void DeclareXml(pugi::XmlDecl<TVeskarMovieLimitGroup>& d)
{
    d.Element("name", &TVeskarMovieLimitGroup::name);
    d.Element("max_count", &TVeskarMovieLimitGroup::max_count);
    d.Element("close_type", &TVeskarMovieLimitGroup::close_type);
}

void DeclareXml(pugi::XmlDecl<TVeskarMovieVolumeReduce>& d)
{
    d.Attribute("reduce_speed", &TVeskarMovieVolumeReduce::reduce_speed);
    d.Attribute("restore_speed", &TVeskarMovieVolumeReduce::restore_speed);
    d.OwnText(&TVeskarMovieVolumeReduce::value);
}

void DeclareXml(pugi::XmlDecl<TLayerMovieDialogAnswer>& d)
{
    d.Element("button", &TLayerMovieDialogAnswer::button);
    d.Element("text", &TLayerMovieDialogAnswer::text);
    d.Element("movie", &TLayerMovieDialogAnswer::movie);
    d.Element("last_phrase", &TLayerMovieDialogAnswer::last_phrase);
    d.ItemName("answer");
}

void DeclareXml(pugi::XmlDecl<TLayerMovieDialog>& d)
{
    d.List("answers", &TLayerMovieDialog::answers, "answer");
    d.Element("one_answer", &TLayerMovieDialog::one_answer);
    d.Element("dop_fon_num", &TLayerMovieDialog::dop_fon_num);
    d.Element("extralevel_dialog", &TLayerMovieDialog::extralevel_dialog);
    d.Element("extralevel_dialog_name", &TLayerMovieDialog::extralevel_dialog_name);
}

void DeclareXml(pugi::XmlDecl<TAffineBehavior>& d)
{
    using R = TAffineBehavior;
    d.Element("on_time", &R::on_time);
    d.Element("on_end_last_action", &R::on_end_last_action);
    d.Element("type", &R::type);
    d.Element("coeff", &R::coeff);
    d.Element("move_position", &R::move_position);
    d.Element("rotation", &R::rotation);
    d.Element("scale", &R::scale);
    d.Element("alpha", &R::alpha);
    d.ItemName("action");
}

void DeclareXml(pugi::XmlDecl<TLayerMovie>& d)
{
    using R = TLayerMovie;
    d.Element("resource", &R::resource);
    d.Element("parent", &R::parent);
    d.Element("create_position", &R::create_position);
    d.Element("particle", &R::particle);
    d.Element("create_fx_position", &R::create_fx_position);
    d.Element("animation", &R::animation);
    d.Element("anim_loop", &R::anim_loop);
    d.Element("movie_avi", &R::movie_avi);
    d.Element("movie_sprite_mask", &R::movie_sprite_mask);
    d.Element("create_anim_position", &R::create_anim_position);
    d.Element("hot_spot", &R::hot_spot);
    d.Element("hot_spot_position", &R::hot_spot_position);
    d.Element("hot_spot_position_fx", &R::hot_spot_position_fx);
    d.Element("movie_avi_hot_spot", &R::movie_avi_hot_spot);
    d.Element("movie_avi_wait_min_limit", &R::movie_avi_wait_min_limit);
    d.Element("movie_avi_wait_max_limit", &R::movie_avi_wait_max_limit);
    d.Element("enable_time", &R::enable_time);
    d.List("enable_condition_end_layer", &R::enable_condition_end_layer, "param");
    d.Element("life_time", &R::life_time);
    d.Element("alpha_enable_coeff", &R::alpha_enable_coeff);
    d.Element("alpha_disable_coeff", &R::alpha_disable_coeff);
    d.Element("fix_movie_avi_sound_life_time", &R::fix_movie_avi_sound_life_time);
    d.Element("start_global_music", &R::start_global_music);
    d.Element("stop_global_music", &R::stop_global_music);
    d.Element("fast_alpha", &R::fast_alpha);
    d.Element("loop", &R::loop);
    d.Element("affine_together", &R::affine_together);
    d.List("affine_behavior", &R::affine_behavior, "action");
    d.Element("sound", &R::sound);
    d.Element("default_resource_text", &R::default_resource_text);
    d.Element("resource_text", &R::resource_text);
    d.Element("resource_text_from_last_answer", &R::resource_text_from_last_answer);
    d.Element("resource_text_font", &R::resource_text_font);
    d.Element("resource_text_align", &R::resource_text_align);
    d.Element("resource_text_pos_offset", &R::resource_text_pos_offset);
    d.Element("resource_text_size", &R::resource_text_size);
    d.Element("param_movie", &R::param_movie);
    d.Element("global_sound", &R::global_sound);
    d.List("textbox", &R::textbox, "options");
    d.Element("click_to_continue", &R::click_to_continue);
    d.Element("click_to_continue_cursor", &R::click_to_continue_cursor);
    d.Element("dialog", &R::dialog);
    d.List("tweens_loop", &R::tweens_loop, "queue");
    d.List("tweens_play", &R::tweens_play, "queue");
    d.Element("start_clip_pos", &R::start_clip_pos);
    d.Element("clip_param", &R::clip_param);
    d.Element("virtual_video_size", &R::virtual_video_size);
    d.Element("dimand_sound_stop", &R::dimand_sound_stop);
    d.Element("show_gui", &R::show_gui);
    d.ItemName("Layer");
}

void DeclareXml(pugi::XmlDecl<TVeskarMovie>& d)
{
    using R = TVeskarMovie;
    d.Attribute("name", &R::name);
    d.Attribute("template", &R::template_name);
    d.Element("top_video", &R::top_video);
    d.Element("always_play", &R::always_play);
    d.Element("life_time", &R::life_time);
    d.Element("fast_stop", &R::fast_stop);
    d.Element("block_exit", &R::block_exit);
    d.Element("hide_frame", &R::hide_frame);
    d.Element("hide_button_close", &R::hide_button_close);
    d.Element("killer_click", &R::killer_click);
    d.Element("close_dialog", &R::close_dialog);
    d.Element("hide_gui_element", &R::hide_gui_element);
    d.Element("can_operate_with_hide_gui", &R::can_operate_with_hide_gui);
    d.Element("hide_gui_element_by_name", &R::hide_gui_element_by_name);
    d.Element("disable_intersect_elements", &R::disable_intersect_elements);
    d.Element("activate_bbt", &R::activate_bbt);
    d.Element("activate_bbt_start", &R::activate_bbt_start);
    d.Element("check_dialog_over", &R::check_dialog_over);
    d.Element("activate_dialog_start", &R::activate_dialog_start);
    d.Element("activate_dialog_end", &R::activate_dialog_end);
    d.Element("no_bbt", &R::no_bbt);
    d.Element("block_scene", &R::block_scene);
    d.Element("volume_back_music_reduce", &R::volume_back_music_reduce);
    d.Element("volume_surround_sound_reduce", &R::volume_surround_sound_reduce);
    d.Element("volume_effects_sound_reduce", &R::volume_effects_sound_reduce);
    d.Element("limit_group", &R::limit_group);
    d.Element("button_skip", &R::button_skip);
    d.Element("button_continue", &R::button_continue);
    d.Element("render_objects_lock", &R::render_objects_lock);
    d.Element("disable_game_object_test", &R::disable_game_object_test);
    d.Element("start_music_after_end", &R::start_music_after_end);
    d.Element("check_volume_music_after_end", &R::check_volume_music_after_end);
    d.Element("cut_scene", &R::cut_scene);
    d.Element("param_movie", &R::param_movie);
    d.List("btn_click_to_continue", &R::btn_click_to_continue, "options");
    d.List("Layers", &R::Layers, "Layer");
    d.Element("start_music_after_start", &R::start_music_after_start);
    d.Element("start_music_after_start_fade", &R::start_music_after_start_fade);
    d.Element("continue_music", &R::continue_music);
    d.Element("render_clip_pos", &R::render_clip_pos);
    d.Element("render_clip_size", &R::render_clip_size);
    d.List("mute_sounds", &R::mute_sounds, "action");
    d.List("kill_sounds", &R::kill_sounds, "action");
    d.List("kill_sounds_after_end", &R::kill_sounds_after_end, "action");
    d.Element("is_zoom_scene", &R::is_zoom_scene);
    d.Element("close_frames", &R::close_frames);
    d.Element("scene_scale_pos", &R::scene_scale_pos);
    d.Element("scene_scale_max", &R::scene_scale_max);
    d.Element("scene_scale_speed_open", &R::scene_scale_speed_open);
    d.Element("scene_scale_speed_close", &R::scene_scale_speed_close);
    d.Element("black_alpha_max", &R::black_alpha_max);
    d.Element("common_alpha_coeff", &R::common_alpha_coeff);
    d.Element("common_alpha_coeff_dis", &R::common_alpha_coeff_dis);
    d.Element("HACK_LoadfadeSound", &R::HACK_LoadfadeSound);
    d.Element("time_hide_cursor", &R::time_hide_cursor);
    d.List("keep_disable_ctrls", &R::keep_disable_ctrls, "action");
}

void DeclareXml(pugi::XmlDecl<TVideoParams>& d)
{
    d.Element("ctrl_name", &TVideoParams::ctrl_name);
    d.Element("delta", &TVideoParams::delta);
    d.Element("video", &TVideoParams::video);
    d.ItemName("video_param");
}

void DeclareXml(pugi::XmlDecl<TPlayMovieOnGUI>& d)
{
    d.Attribute("movie", &TPlayMovieOnGUI::movie);
    d.Attribute("ctrl_name", &TPlayMovieOnGUI::ctrl_name);
}

void DeclareXml(pugi::XmlDecl<SpecificDialog>& d)
{
    using R = SpecificDialog;
    d.Element("path_dlg", &R::path_dlg);
    d.Element("path_dlg_after_movie", &R::path_dlg_after_movie);
    d.Element("name_object", &R::name_object);
    d.Element("layer", &R::layer);
    d.Element("movie", &R::movie);
    d.Element("movie_hide_nameObject", &R::movie_hide_nameObject);
    d.Element("movie_hide_this", &R::movie_hide_this);
    d.Element("movie_disable_interaction", &R::movie_disable_interaction);
    d.Element("hide_only_sprite", &R::hide_only_sprite);
    d.Element("play_movie_on_gui", &R::play_movie_on_gui);
    d.ItemName("specific_dlg");
}
