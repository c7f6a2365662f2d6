#include "xml/StaticText.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<StaticText>& d)
{
    d.Element("text", &StaticText::text);
    d.Element("font", &StaticText::font);
    d.Element("pos", &StaticText::pos);
    d.Element("delta", &StaticText::delta);
    d.Element("size", &StaticText::size);
    d.Element("angle", &StaticText::angle);
    d.Element("scale", &StaticText::scale);
    d.Element("align", &StaticText::align);
    d.Element("skew", &StaticText::skew);
    d.Element("color", &StaticText::color);
    d.Element("over_color", &StaticText::over_color);
    d.Element("text_effect", &StaticText::text_effect);
    d.Element("time_effect", &StaticText::time_effect);
    d.Element("base_velocity", &StaticText::base_velocity);
    d.Element("strikeout", &StaticText::strikeout);
    d.Element("absolute", &StaticText::absolute);
    d.Element("force_wrap", &StaticText::force_wrap);
    d.Element("line_height", &StaticText::line_height);
    d.ItemName("static_text");
}

void DeclareXml(pugi::XmlDecl<GuiMessage>& d)
{
    d.Attribute("name", &GuiMessage::target);
    d.Element("msg", &GuiMessage::name);
    d.Element("int1", &GuiMessage::int1);
    d.Element("int2", &GuiMessage::int2);
    d.Element("float1", &GuiMessage::float1);
    d.Element("float2", &GuiMessage::float2);
    d.Element("str1", &GuiMessage::str1);
    d.Element("str2", &GuiMessage::str2);
    d.Element("str3", &GuiMessage::str3);
    d.Element("wstr1", &GuiMessage::wstr1);
    d.Store(&GuiMessage::parameters);
    d.ItemName("message");
}

void DeclareXml(pugi::XmlDecl<CParams>& d)
{
    d.Both("parameter", &CParams::parameter);
    d.Both("value", &CParams::value);
    d.ItemName("options");
}

void DeclareXml(pugi::XmlDecl<CAdditionalSprite>& d)
{
    d.Element("sprite", &CAdditionalSprite::sprite);
    d.Element("x_flag", &CAdditionalSprite::x_flag);
    d.Element("x", &CAdditionalSprite::x);
    d.Element("y_flag", &CAdditionalSprite::y_flag);
    d.Element("y", &CAdditionalSprite::y);
    d.ItemName("additional_sprite");
}

void DeclareXml(pugi::XmlDecl<CPopupDialog>& d)
{
    d.Element("name", &CPopupDialog::name);
    d.Element("sprite", &CPopupDialog::sprite);
    d.Element("font", &CPopupDialog::font);
    d.Element("scale", &CPopupDialog::scale);
    d.Element("rect_top_left", &CPopupDialog::rect_top_left);
    d.Element("rect_bottom_right", &CPopupDialog::rect_bottom_right);
    d.Element("delta_text", &CPopupDialog::delta_text);
    d.Element("offset", &CPopupDialog::offset);
    d.List("additional_sprites", &CPopupDialog::additional_sprites, "additional_sprite");
    d.ItemName("PopupDialog");
}

void DeclareXml(pugi::XmlDecl<CPropertyGuiControl>& d)
{
    d.Element("name", &CPropertyGuiControl::name);
    d.Element("visible", &CPropertyGuiControl::visible);
    d.Element("enable", &CPropertyGuiControl::enable);
    d.Element("pos", &CPropertyGuiControl::pos);
    d.ItemName("ctrl");
}

void DeclareXml(pugi::XmlDecl<CVisibleGameGui>& d)
{
    d.Element("Location", &CVisibleGameGui::Location);
    d.Element("free_play", &CVisibleGameGui::free_play);
    d.Element("n", &CVisibleGameGui::n);
    d.List("ctrls", &CVisibleGameGui::ctrls, "ctrl");
    d.ItemName("game");
}

void DeclareXml(pugi::XmlDecl<CBuyResource>& d)
{
    d.Element("name", &CBuyResource::name);
    d.Element("total_count", &CBuyResource::total_count);
    d.ItemName("buy_resourse");
}

void DeclareXml(pugi::XmlDecl<CFrameHintExitPoint>& d)
{
    d.Element("frame_type", &CFrameHintExitPoint::frame_type);
    d.Element("point_type", &CFrameHintExitPoint::point_type);
    d.Element("frame_side", &CFrameHintExitPoint::frame_side);
    d.Element("position_offset", &CFrameHintExitPoint::position_offset);
    d.ItemName("hint_exit_point");
}

void DeclareXml(pugi::XmlDecl<CMovieParam>& d)
{
    d.Both("type", &CMovieParam::type);
    d.Element("font", &CMovieParam::font);
    d.Element("text_box_position_offset", &CMovieParam::text_box_position_offset);
    d.Element("width", &CMovieParam::width);
    d.Element("height", &CMovieParam::height);
    d.Element("align", &CMovieParam::align);
    d.Element("text_ctrl_offset", &CMovieParam::text_ctrl_offset);
    d.Element("btn_offset", &CMovieParam::btn_offset);
    d.Element("btn_sprite", &CMovieParam::btn_sprite);
    d.Element("btn_sprite_over", &CMovieParam::btn_sprite_over);
    d.Element("btn_sprite_pressed", &CMovieParam::btn_sprite_pressed);
    d.Element("btn_mask", &CMovieParam::btn_mask);
    d.Element("common_alpha_coeff", &CMovieParam::common_alpha_coeff);
    d.Element("common_alpha_coeff_dis", &CMovieParam::common_alpha_coeff_dis);
    d.Element("black_alpha_max", &CMovieParam::black_alpha_max);
    d.ItemName("param");
}

void DeclareXml(pugi::XmlDecl<CAnimation>& d)
{
    d.Element("anim_name", &CAnimation::anim_name);
    d.Element("anim_rotation", &CAnimation::anim_rotation);
    d.Element("anim_pos", &CAnimation::anim_pos);
    d.Element("global_pos", &CAnimation::global_pos);
    d.Element("inv_obj", &CAnimation::inv_obj);
    d.ItemName("animation");
}

void DeclareXml(pugi::XmlDecl<TTextBoxParams>& d)
{
    d.Element("ctrl_name", &TTextBoxParams::ctrl_name);
    d.Element("text_token", &TTextBoxParams::text_token);
    d.List("vec_text_token", &TTextBoxParams::vec_text_token, "action");
    d.Element("text_scale", &TTextBoxParams::text_scale);
    d.Element("text_strikeout", &TTextBoxParams::text_strikeout);
    d.Element("text_particle", &TTextBoxParams::text_particle);
    d.Element("text_typo_particle", &TTextBoxParams::text_typo_particle);
    d.Element("text_particle_timer", &TTextBoxParams::text_particle_timer);
    d.Element("text_particle_shift", &TTextBoxParams::text_particle_shift);
    d.Element("text_strike_out_delta", &TTextBoxParams::text_strike_out_delta);
    d.Element("text_strike_out_color", &TTextBoxParams::text_strike_out_color);
    d.Element("text_disappear_time_start", &TTextBoxParams::text_disappear_time_start);
    d.Element("text_disappear_speed", &TTextBoxParams::text_disappear_speed);
    d.ItemName("text_box_param");
}

void DeclareXml(pugi::XmlDecl<TBackgroundCtrlParams>& d)
{
    d.Element("ctrl_name", &TBackgroundCtrlParams::ctrl_name);
    d.Element("image_spt", &TBackgroundCtrlParams::image_spt);
    d.ItemName("background");
}

void DeclareXml(pugi::XmlDecl<TCredits>& d)
{
    d.Element("rect", &TCredits::rect);
    d.Element("rect_clip", &TCredits::rect_clip);
    d.Element("params", &TCredits::params);
    d.List("pair_string_array", &TCredits::pair_string_array, "value");
}

void DeclareXml(pugi::XmlDecl<GuiObjectTween>& d)
{
    d.Element("name", &GuiObjectTween::name);
    d.Element("default_alpha", &GuiObjectTween::default_alpha);
    d.List("tweens_translate", &GuiObjectTween::tweens_translate, "queue");
    d.Element("sound", &GuiObjectTween::sound);
    d.ItemName("ctrl");
}

void DeclareXml(pugi::XmlDecl<TweenDefined>& d)
{
    d.Element("name", &TweenDefined::name);
    d.Element("type", &TweenDefined::type);
}

void DeclareXml(pugi::XmlDecl<TStateGlobalSub>& d)
{
    d.Element("sprite", &TStateGlobalSub::sprite);
    d.Element("font", &TStateGlobalSub::font);
}
