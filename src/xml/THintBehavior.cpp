#include "xml/THintBehavior.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<THintDesc>& d)
{
    using R = THintDesc;
    d.Element("back_spt", &R::back_spt);
    d.Element("back_positions", &R::back_positions);
    d.Element("check_positions", &R::check_positions);
    d.Element("image_spt", &R::image_spt);
    d.Element("image_local_pos", &R::image_local_pos);
    d.Element("text", &R::text);
    d.Element("text_local_pos", &R::text_local_pos);
    d.Element("text_width", &R::text_width);
    d.Element("text_height", &R::text_height);
    d.Element("text_align", &R::text_align);
    d.Element("font", &R::font);
    d.Element("text3", &R::text3);
    d.Element("text_local_pos3", &R::text_local_pos3);
    d.Element("text_width3", &R::text_width3);
    d.Element("text_height3", &R::text_height3);
    d.Element("text_align3", &R::text_align3);
    d.Element("font3", &R::font3);
    d.Element("ok_button", &R::ok_button);
    d.Element("ok_button_pos", &R::ok_button_pos);
    d.Element("yes_button", &R::yes_button);
    d.Element("yes_button_pos", &R::yes_button_pos);
    d.Element("no_button", &R::no_button);
    d.Element("no_button_pos", &R::no_button_pos);
    d.Element("skip_button", &R::skip_button);
    d.Element("skip_button_pos", &R::skip_button_pos);
    d.Element("show_special_button", &R::show_special_button);
    d.Element("show_special_button_pos", &R::show_special_button_pos);
    d.Element("show_skip_hint_step_button", &R::show_skip_hint_step_button);
    d.Element("show_skip_hint_step_button_pos", &R::show_skip_hint_step_button_pos);
    d.Element("array_spt", &R::array_spt);
    d.Element("array_pos", &R::array_pos);
    d.Element("array_rotate", &R::array_rotate);
    d.Element("range_arrow_modulations", &R::range_arrow_modulations);
    d.Element("coeff_speed_arrow_modulations", &R::coeff_speed_arrow_modulations);
    d.Element("upper_gui", &R::upper_gui);
    d.Element("global", &R::global);
    d.Element("time_close", &R::time_close);
    d.Element("hiding_policy", &R::hiding_policy);
    d.List("allow_disabled", &R::allow_disabled, "action");
    d.Element("new_camera_pos", &R::new_camera_pos);
    d.Element("set_camera_pos", &R::set_camera_pos);
    d.List("animations", &R::animations, "animation");
}

void DeclareXml(pugi::XmlDecl<TStepHint>& d)
{
    using R = TStepHint;
    d.Element("name_step", &R::name_step);
    d.Element("type_action", &R::type_action);
    d.Element("close_type", &R::close_type);
    d.Element("special_offline", &R::special_offline);
    d.Element("movie_wait", &R::movie_wait);
    d.Element("special", &R::special);
    d.Element("param1", &R::param1);
    d.Element("param2", &R::param2);
    d.Element("param3", &R::param3);
    d.Element("param4", &R::param4);
    d.Element("param5", &R::param5);
    d.Element("param6", &R::param6);
    d.Element("param7", &R::param7);
    d.Element("param13", &R::param13);
    d.Element("need_gui", &R::need_gui);
    d.Element("for_task", &R::for_task);
    d.Element("split_second", &R::split_second);
    d.Element("no_exit", &R::no_exit);
    d.Element("open_toolbar", &R::open_toolbar);
    d.Element("no_block", &R::no_block);
    d.Element("radius", &R::radius);
    d.Element("radius_in_pos", &R::radius_in_pos);
    d.Element("sleep_step", &R::sleep_step);
    d.Element("activate_check_dialogs", &R::activate_check_dialogs);
    d.Element("parent_dialog_name", &R::parent_dialog_name);
    d.Element("upper_game_equal", &R::upper_game_equal);
    d.Element("no_upper_game", &R::no_upper_game);
    d.Element("pos_inventory_object", &R::pos_inventory_object);
    d.Element("bind_to_gui", &R::bind_to_gui);
    d.Element("hint_desc", &R::hint_desc);
    d.Element("set_next_step", &R::set_next_step);
    d.Element("skip_if_have_resource", &R::skip_if_have_resource);
    d.Element("skip_if_have_no_resource", &R::skip_if_have_no_resource);
    d.Element("skip_if_not_special_tutorial", &R::skip_if_not_special_tutorial);
    d.Element("skip_if_have_no_HO_particles", &R::skip_if_have_no_HO_particles);
    d.Element("hide_is_match3_play", &R::hide_is_match3_play);
    d.Element("wait_for_movie_end", &R::wait_for_movie_end);
    d.Element("no_block_intersect_objects", &R::no_block_intersect_objects);
    d.Element("pause_wait_timer", &R::pause_wait_timer);
    d.ItemName("step");
}

void DeclareXml(pugi::XmlDecl<TBlockHint>& d)
{
    d.List("steps", &TBlockHint::steps, "step");
    d.ItemName("Block");
}

void DeclareXml(pugi::XmlDecl<TCommonBlockHint>& d)
{
    d.List("steps", &TCommonBlockHint::steps, "step");
}

void DeclareXml(pugi::XmlDecl<THintBehavior>& d)
{
    d.List("Blocks", &THintBehavior::Blocks, "Block");
    d.Element("CommonHintSteps", &THintBehavior::CommonHintSteps);
}

void DeclareXml(pugi::XmlDecl<TDialogHintObjDesc>& d)
{
    using R = TDialogHintObjDesc;
    d.Element("Sprite_Back", &R::Sprite_Back);
    d.Element("first_position", &R::first_position);
    d.Element("view_position", &R::view_position);
    d.Element("interpolate_coeff", &R::interpolate_coeff);
    d.Element("time_view", &R::time_view);
    d.Element("text_position", &R::text_position);
    d.Element("width_text", &R::width_text);
    d.Element("height_text", &R::height_text);
    d.List("list_text", &R::list_text, "action");
}

void DeclareXml(pugi::XmlDecl<TDialogHintObj>& d)
{
    d.Element("Resources", &TDialogHintObj::Resources);
    d.Element("Dialog", &TDialogHintObj::Dialog);
}

void DeclareXml(pugi::XmlDecl<TTutorial>& d)
{
    using R = TTutorial;
    d.Element("game_type", &R::game_type);
    d.Element("inventory_obj", &R::inventory_obj);
    d.Element("text_caption", &R::text_caption);
    d.Element("text_description", &R::text_description);
    d.Element("sprite_back", &R::sprite_back);
    d.Element("anim_name", &R::anim_name);
    d.ItemName("tutorial");
}

void DeclareXml(pugi::XmlDecl<TTutorialDesc>& d)
{
    d.List("Array", &TTutorialDesc::Array, "tutorial");
}

void DeclareXml(pugi::XmlDecl<TBlockFindOpen>& d)
{
    using R = TBlockFindOpen;
    d.Element("find", &R::find);
    d.Element("open", &R::open);
    d.Element("empty_click_text", &R::empty_click_text);
    d.Element("find_click_text", &R::find_click_text);
    d.Element("open_click_text", &R::open_click_text);
    d.Element("particle", &R::particle);
    d.Element("dlg_pos", &R::dlg_pos);
    d.ItemName("block");
}

void DeclareXml(pugi::XmlDecl<TInventoryFinish>& d)
{
    using R = TInventoryFinish;
    d.Element("image", &R::image);
    d.Element("delta_obj", &R::delta_obj);
    d.List("list", &R::list, "action");
    d.Element("desc_text", &R::desc_text);
}

void DeclareXml(pugi::XmlDecl<InvSettings>& d)
{
    d.List("tweens", &InvSettings::tweens, "tween_queue");
    d.List("multi_params", &InvSettings::multi_params, "param");
}
