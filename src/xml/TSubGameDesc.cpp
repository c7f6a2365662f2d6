#include "xml/TSubGameDesc.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TActivateObj>& d)
{
    d.Element("type", &TActivateObj::type);
    d.Element("game_n", &TActivateObj::game_n);
    d.Element("special_iter", &TActivateObj::special_iter);
    d.Element("skip_actions", &TActivateObj::skip_actions);
    d.Element("process_iterate", &TActivateObj::process_iterate);
    d.ItemName("object");
}

void DeclareXml(pugi::XmlDecl<TSubGameBlock>& d)
{
    using B = TSubGameBlock;
    d.Element("unique_name", &B::unique_name);
    d.Element("back_spt", &B::back_spt);
    d.Element("back_spt_hard", &B::back_spt_hard);
    d.Element("back_spt_before", &B::back_spt_before);
    d.Element("back_spt_after", &B::back_spt_after);
    d.Element("back_spt_mask", &B::back_spt_mask);
    d.Element("back_spt_mask_before", &B::back_spt_mask_before);
    d.Element("back_spt_mask_after", &B::back_spt_mask_after);
    d.Element("back_over_spt", &B::back_over_spt);
    d.Element("back_over_mg_special_spt", &B::back_over_mg_special_spt);
    d.Element("spt_back_minigame", &B::spt_back_minigame);
    d.Element("spt_back_hard_minigame", &B::spt_back_hard_minigame);
    d.Element("blur_back_spt", &B::blur_back_spt);
    d.Element("button_spt_active", &B::button_spt_active);
    d.Element("button_spt_over", &B::button_spt_over);
    d.Element("button_spt_press", &B::button_spt_press);
    d.Element("button_spt_disable", &B::button_spt_disable);
    d.Element("button_spt_mask", &B::button_spt_mask);
    d.Element("button_over_tween", &B::button_over_tween);
    d.Element("button_anchor", &B::button_anchor);
    d.Element("button_skip_spt_active", &B::button_skip_spt_active);
    d.Element("button_skip_spt_over", &B::button_skip_spt_over);
    d.Element("button_skip_spt_press", &B::button_skip_spt_press);
    d.Element("button_skip_spt_disable", &B::button_skip_spt_disable);
    d.Element("window_pos", &B::window_pos);
    d.Element("window_pos_before", &B::window_pos_before);
    d.Element("window_pos_after", &B::window_pos_after);
    d.Element("window_offset", &B::window_offset);
    d.Element("button_delta", &B::button_delta);
    d.Element("button_before_delta", &B::button_before_delta);
    d.Element("button_after_delta", &B::button_after_delta);
    d.Element("button_close_layer", &B::button_close_layer);
    d.Element("button_skip_delta", &B::button_skip_delta);
    d.Element("expanding_sprite", &B::expanding_sprite);
    d.Element("frame_width", &B::frame_width);
    d.Element("frame_height", &B::frame_height);
    d.Element("frame_before_width", &B::frame_before_width);
    d.Element("frame_before_height", &B::frame_before_height);
    d.Element("frame_after_width", &B::frame_after_width);
    d.Element("frame_after_height", &B::frame_after_height);
    d.Element("disable_frame", &B::disable_frame);
    d.Element("disable_frame_after", &B::disable_frame_after);
    d.Element("disable_frame_before", &B::disable_frame_before);
    d.Element("delta_expanding_sprite", &B::delta_expanding_sprite);
    d.Element("expanding_sprite_layer", &B::expanding_sprite_layer);
    d.Element("particle_back", &B::particle_back);
    d.Element("particle_back_pos", &B::particle_back_pos);
    d.Element("tween_open", &B::tween_open);
    d.Element("tween_close", &B::tween_close);
    d.Element("time_open_move", &B::time_open_move);
    d.Element("scene_scale_effect_disabled", &B::scene_scale_effect_disabled);
    d.Element("disable_activation_scale_effect", &B::disable_activation_scale_effect);
    d.ItemName("block");
}

void DeclareXml(pugi::XmlDecl<TSubGameDesc>& d)
{
    using S = TSubGameDesc;
    d.Element("clk_object", &S::clk_object);
    d.Element("inventory_link", &S::inventory_link);
    d.Element("game", &S::game);
    d.Element("sublocation", &S::sublocation);
    d.Element("state", &S::state);
    d.List("states", &S::states);
    d.Element("particle", &S::particle);
    d.Element("delta_pos", &S::delta_pos);
    d.Element("subgame_template_number", &S::subgame_template_number);
    d.Element("mini_window", &S::mini_window);
    d.Element("sub_game_block", &S::sub_game_block);
    d.List("activated_objects", &S::activated_objects);
    d.List("iterate_objects", &S::iterate_objects);
    d.Element("starting_origin_shift", &S::starting_origin_shift);
    d.Element("only_cursor", &S::only_cursor);
    d.Element("instant_start", &S::instant_start);
    d.Element("save", &S::save);
    d.ItemName("subgame");
}
