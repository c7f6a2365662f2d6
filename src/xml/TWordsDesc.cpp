#include "xml/TWordsDesc.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TMiniGameField>& d)
{
    d.Element("width", &TMiniGameField::width);
    d.Element("height", &TMiniGameField::height);
    d.Element("segments", &TMiniGameField::segments);
    d.Element("position", &TMiniGameField::position);
    d.Element("length_between_segments", &TMiniGameField::length_between_segments);
}

void DeclareXml(pugi::XmlDecl<TPuzzleDesc>& d)
{
    d.Element("field_data", &TPuzzleDesc::field_data);
    d.Element("inactive_image", &TPuzzleDesc::inactive_image);
    d.Element("active_image", &TPuzzleDesc::active_image);
    d.Element("over_image", &TPuzzleDesc::over_image);
    d.Element("back_image", &TPuzzleDesc::back_image);
    d.Element("back_position", &TPuzzleDesc::back_position);
    d.Element("over_back_image", &TPuzzleDesc::over_back_image);
    d.Element("over_back_position", &TPuzzleDesc::over_back_position);
    d.Element("check_button_pos", &TPuzzleDesc::check_button_pos);
    d.Element("user_sound1", &TPuzzleDesc::user_sound1);
    d.Element("user_sound2", &TPuzzleDesc::user_sound2);
}

void DeclareXml(pugi::XmlDecl<TSpriteStates>& d)
{
    d.List("States", &TSpriteStates::States);
    d.List("States_Over", &TSpriteStates::States_Over);
    d.List("States_Press", &TSpriteStates::States_Press);
    d.List("States_Finished", &TSpriteStates::States_Finished);
    d.List("States_Error", &TSpriteStates::States_Error);
    d.Element("id", &TSpriteStates::id);
    d.Element("fx_time", &TSpriteStates::fx_time);
    d.Element("parent", &TSpriteStates::parent);
    d.Element("mutex", &TSpriteStates::mutex);
    d.Element("sequence", &TSpriteStates::sequence);
    d.Element("brush", &TSpriteStates::brush);
    d.Element("paint", &TSpriteStates::paint);
    d.Element("cursor", &TSpriteStates::cursor);
    d.Element("dialog", &TSpriteStates::dialog);
    d.Element("error_dialog", &TSpriteStates::error_dialog);
    d.Element("mask_spt", &TSpriteStates::mask_spt);
    d.Element("mask2_spt", &TSpriteStates::mask2_spt);
    d.Element("position", &TSpriteStates::position);
    d.Element("need_position", &TSpriteStates::need_position);
    d.Element("need_position2", &TSpriteStates::need_position2);
    d.Element("min_height", &TSpriteStates::min_height);
    d.Element("max_height", &TSpriteStates::max_height);
    d.Element("min_length", &TSpriteStates::min_length);
    d.Element("first_state", &TSpriteStates::first_state);
    d.Element("need_state", &TSpriteStates::need_state);
    d.Element("need_states", &TSpriteStates::need_states);
    d.Element("rotate", &TSpriteStates::rotate);
    d.Element("velocity_angle", &TSpriteStates::velocity_angle);
    d.Element("accept_good_state", &TSpriteStates::accept_good_state);
    d.Element("angles", &TSpriteStates::angles);
    d.Element("scale", &TSpriteStates::scale);
    d.Element("first_angle", &TSpriteStates::first_angle);
    d.Element("need_angle", &TSpriteStates::need_angle);
    d.Element("check_angle", &TSpriteStates::check_angle);
    d.Element("need_delta_first_angle", &TSpriteStates::need_delta_first_angle);
    d.Element("icon_spt", &TSpriteStates::icon_spt);
    d.Element("active_factor", &TSpriteStates::active_factor);
    d.Element("icon_position", &TSpriteStates::icon_position);
    d.Element("drop_spt", &TSpriteStates::drop_spt);
    d.Element("particle_fx", &TSpriteStates::particle_fx);
    d.Element("particle_fx_delta", &TSpriteStates::particle_fx_delta);
    d.Element("particle_fx_highlight", &TSpriteStates::particle_fx_highlight);
    d.Element("particle_fx_highlight_delta", &TSpriteStates::particle_fx_highlight_delta);
    d.Element("press_sound", &TSpriteStates::press_sound);
    d.Element("move_sound", &TSpriteStates::move_sound);
    d.Element("user_sound1", &TSpriteStates::user_sound1);
    d.Element("user_sound2", &TSpriteStates::user_sound2);
    d.Element("user_sound3", &TSpriteStates::user_sound3);
    d.Element("user_sound_rotate", &TSpriteStates::user_sound_rotate);
    d.Element("user_sound_place", &TSpriteStates::user_sound_place);
    d.Element("neighbors", &TSpriteStates::neighbors);
    d.List("Animations", &TSpriteStates::Animations);
    d.List("strings", &TSpriteStates::strings);
    d.List("Points", &TSpriteStates::Points);
    d.Element("movie", &TSpriteStates::movie);
    d.Element("movie2", &TSpriteStates::movie2);
    d.List("vector_int", &TSpriteStates::vector_int);
    d.Element("rect", &TSpriteStates::rect);
    d.Element("speed", &TSpriteStates::speed);
    d.Element("timer", &TSpriteStates::timer);
    d.Element("visible", &TSpriteStates::visible);
    d.List("floats", &TSpriteStates::floats);
    d.Element("render_up", &TSpriteStates::render_up);
    d.Element("touch_activate", &TSpriteStates::touch_activate);
    d.Store(&TSpriteStates::m_unregistered);
    d.ItemName("Sprite");
}

void DeclareXml(pugi::XmlDecl<TMemoryDesc>& d)
{
    d.Element("name", &TMemoryDesc::name);
    d.Element("cnt", &TMemoryDesc::cnt);
    d.ItemName("object_pair");
}

void DeclareXml(pugi::XmlDecl<TBonusDesc>& d)
{
    d.Element("index", &TBonusDesc::index);
    d.Element("type", &TBonusDesc::type);
    d.Element("animation", &TBonusDesc::animation);
    d.Element("object_name", &TBonusDesc::object_name);
    d.Element("param1", &TBonusDesc::param1);
    d.ItemName("promt");
}

void DeclareXml(pugi::XmlDecl<TBonusesSpecArray>& d)
{
    d.Element("type_bonus", &TBonusesSpecArray::type_bonus);
    d.Element("type_init", &TBonusesSpecArray::type_init);
    d.Element("percent", &TBonusesSpecArray::percent);
    d.Element("max", &TBonusesSpecArray::max);
    d.Element("special_bonus_cell_fx", &TBonusesSpecArray::special_bonus_cell_fx);
    d.Element("special_bonus_cell_fx_delta", &TBonusesSpecArray::special_bonus_cell_fx_delta);
    d.Element("min_limit_start", &TBonusesSpecArray::min_limit_start);
    d.Element("max_limit_start", &TBonusesSpecArray::max_limit_start);
    d.Element("no_active_cell_spt", &TBonusesSpecArray::no_active_cell_spt);
    d.Element("no_active_cell_index", &TBonusesSpecArray::no_active_cell_index);
    d.Element("no_active_collect", &TBonusesSpecArray::no_active_collect);
    d.ItemName("object");
}

void DeclareXml(pugi::XmlDecl<TCellCounterGui>& d)
{
    d.Element("position", &TCellCounterGui::position);
    d.Element("counter_type", &TCellCounterGui::counter_type);
    d.Element("index", &TCellCounterGui::index);
    d.ItemName("counter");
}

void DeclareXml(pugi::XmlDecl<TSpecialCounter>& d)
{
    d.Element("type_name", &TSpecialCounter::type_name);
    d.Element("x", &TSpecialCounter::x);
    d.Element("y", &TSpecialCounter::y);
    d.Element("random", &TSpecialCounter::random);
    d.ItemName("special_counter");
}

void DeclareXml(pugi::XmlDecl<TSpecialObjectUp>& d)
{
    d.Element("name", &TSpecialObjectUp::name);
    d.Element("index", &TSpecialObjectUp::index);
    d.ItemName("object");
}

void DeclareXml(pugi::XmlDecl<TWordsDesc>& d)
{
    d.Element("Resource", &TWordsDesc::Resource);
    d.Element("Puzzle", &TWordsDesc::Puzzle);
    d.Element("start_origin", &TWordsDesc::start_origin);
    d.Element("back_fx", &TWordsDesc::back_fx);
    d.Element("back_fx_pos", &TWordsDesc::back_fx_pos);
    d.Element("back_fx_time_on", &TWordsDesc::back_fx_time_on);
    d.Element("back_fx_up", &TWordsDesc::back_fx_up);
    d.Element("back_fx_up_pos", &TWordsDesc::back_fx_up_pos);
    d.Element("back_fx_up_time_on", &TWordsDesc::back_fx_up_time_on);
    d.Element("border_spt", &TWordsDesc::border_spt);
    d.Element("border_local_position", &TWordsDesc::border_local_position);
    d.Element("dynamic_border_spt", &TWordsDesc::dynamic_border_spt);
    d.Element("dynamic_border_local_position", &TWordsDesc::dynamic_border_local_position);
    d.List("Memory_Desc", &TWordsDesc::Memory_Desc);
    d.Element("CheckButtonNeed", &TWordsDesc::CheckButtonNeed);
    d.List("Sprites_Desc_States", &TWordsDesc::Sprites_Desc_States);
    d.List("params", &TWordsDesc::params);
    d.List("points", &TWordsDesc::points);
    d.List("final_cells", &TWordsDesc::final_cells);
    d.Element("coeff_swap", &TWordsDesc::coeff_swap);
    d.Element("states_interpolation_speed", &TWordsDesc::states_interpolation_speed);
    d.Element("user_particle1", &TWordsDesc::user_particle1);
    d.Element("user_particle2", &TWordsDesc::user_particle2);
    d.Element("user_particle_fx_delta", &TWordsDesc::user_particle_fx_delta);
    d.Element("particle_effect", &TWordsDesc::particle_effect);
    d.Element("particle_effect_time", &TWordsDesc::particle_effect_time);
    d.Element("blink_mg_objects_particle", &TWordsDesc::blink_mg_objects_particle);
    d.Element("max_count", &TWordsDesc::max_count);
    d.Element("mask_boiler", &TWordsDesc::mask_boiler);
    d.Element("fire_anim", &TWordsDesc::fire_anim);
    d.Element("fire_position", &TWordsDesc::fire_position);
    d.Element("steam_def_anim", &TWordsDesc::steam_def_anim);
    d.Element("steam_right_anim", &TWordsDesc::steam_right_anim);
    d.Element("steam_wrong_anim", &TWordsDesc::steam_wrong_anim);
    d.Element("steam_position", &TWordsDesc::steam_position);
    d.Element("steam_time", &TWordsDesc::steam_time);
    d.Element("wait_press_demo", &TWordsDesc::wait_press_demo);
    d.Element("wait_demo_step", &TWordsDesc::wait_demo_step);
    d.Element("mask_spt", &TWordsDesc::mask_spt);
    d.Element("mask_position", &TWordsDesc::mask_position);
    d.Element("pause_time", &TWordsDesc::pause_time);
    d.Element("words", &TWordsDesc::words);
    d.Element("matrix_fill", &TWordsDesc::matrix_fill);
    d.Element("type_no_demo", &TWordsDesc::type_no_demo);
    d.Element("iterations_matrix", &TWordsDesc::iterations_matrix);
    d.Element("alpha_matrix", &TWordsDesc::alpha_matrix);
    d.List("special_counters_pos", &TWordsDesc::special_counters_pos);
    d.List("find_counters_interface_pos", &TWordsDesc::find_counters_interface_pos);
    d.List("bonuses_desc_array", &TWordsDesc::bonuses_desc_array);
    d.Element("bonus_matrix", &TWordsDesc::bonus_matrix);
    d.Element("spec_obj_matrix", &TWordsDesc::spec_obj_matrix);
    d.List("special_objects_up", &TWordsDesc::special_objects_up);
    d.List("bonus_special_array", &TWordsDesc::bonus_special_array);
    d.Element("hint_anim", &TWordsDesc::hint_anim);
    d.Element("divide_anim_arroy", &TWordsDesc::divide_anim_arroy);
    d.Element("gun_anim", &TWordsDesc::gun_anim);
    d.Element("trap_anim", &TWordsDesc::trap_anim);
    d.Element("arroy_pos", &TWordsDesc::arroy_pos);
    d.Element("gun_delta_pos", &TWordsDesc::gun_delta_pos);
    d.Element("gun_delta_pos_kernel", &TWordsDesc::gun_delta_pos_kernel);
    d.Element("gun_default_strings", &TWordsDesc::gun_default_strings);
    d.Element("time_spawn_period", &TWordsDesc::time_spawn_period);
    d.Element("time_gun_spawn", &TWordsDesc::time_gun_spawn);
    d.Element("arroy_rotation", &TWordsDesc::arroy_rotation);
    d.Element("divide_min_lim", &TWordsDesc::divide_min_lim);
    d.Element("divide_max_lim", &TWordsDesc::divide_max_lim);
    d.Element("divide_life_Time", &TWordsDesc::divide_life_Time);
    d.Element("accept_particle", &TWordsDesc::accept_particle);
    d.Element("width", &TWordsDesc::width);
    d.Element("height", &TWordsDesc::height);
    d.Element("step", &TWordsDesc::step);
    d.Element("width_segment", &TWordsDesc::width_segment);
    d.Element("height_segment", &TWordsDesc::height_segment);
    d.List("random_objects", &TWordsDesc::random_objects);
    d.List("strings", &TWordsDesc::strings);
    d.Element("min_time_limit", &TWordsDesc::min_time_limit);
    d.Element("max_time_limit", &TWordsDesc::max_time_limit);
    d.Element("prompt_time_min_limit", &TWordsDesc::prompt_time_min_limit);
    d.Element("prompt_time_max_limit", &TWordsDesc::prompt_time_max_limit);
    d.Element("prompt_life_time", &TWordsDesc::prompt_life_time);
    d.Element("back_counter_spt", &TWordsDesc::back_counter_spt);
    d.Element("wall_spt", &TWordsDesc::wall_spt);
    d.Element("back_counter_check_spt1", &TWordsDesc::back_counter_check_spt1);
    d.Element("back_counter_check_spt2", &TWordsDesc::back_counter_check_spt2);
    d.Element("back_counter_check_spt3", &TWordsDesc::back_counter_check_spt3);
    d.Element("back_counter_check_spt4", &TWordsDesc::back_counter_check_spt4);
    d.Element("back_counter_check_spt5", &TWordsDesc::back_counter_check_spt5);
    d.Element("back_translate_1", &TWordsDesc::back_translate_1);
    d.Element("back_translate_2", &TWordsDesc::back_translate_2);
    d.Element("back_translate_3", &TWordsDesc::back_translate_3);
    d.Element("back_translate_4", &TWordsDesc::back_translate_4);
    d.Element("back_translate_5", &TWordsDesc::back_translate_5);
    d.Element("color_cast", &TWordsDesc::color_cast);
    d.Element("color_stat", &TWordsDesc::color_stat);
    d.Element("user_sound1", &TWordsDesc::user_sound1);
    d.Element("user_sound2", &TWordsDesc::user_sound2);
    d.Element("cursor", &TWordsDesc::cursor);
    d.Element("hide_hint", &TWordsDesc::hide_hint);
    d.Element("hide_toolbar", &TWordsDesc::hide_toolbar);
    d.Element("sound_win", &TWordsDesc::sound_win);
    d.Element("sound_lose", &TWordsDesc::sound_lose);
    d.List("ints", &TWordsDesc::ints);
    d.Element("debug_info", &TWordsDesc::debug_info);
    d.Element("show_skip", &TWordsDesc::show_skip);
    d.Element("play_sound_on_skip", &TWordsDesc::play_sound_on_skip);
    d.Store(&TWordsDesc::m_unregistered);
}
