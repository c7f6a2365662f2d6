#include "xml/TGlobalMapDesc.h"

#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

void DeclareXml(pugi::XmlDecl<TGlobalMapDesc>& d)
{
    d.Element("room_id", &TGlobalMapDesc::room_id);
    d.List("transitions", &TGlobalMapDesc::transitions);
    d.Element("map_desc", &TGlobalMapDesc::map_desc);
    d.Element("back_sprite", &TGlobalMapDesc::back_sprite);
    d.List("location", &TGlobalMapDesc::location);
    d.ItemName("room");
}

void DeclareXml(pugi::XmlDecl<TGlobalMapSub>& d)
{
    d.Element("name", &TGlobalMapSub::name);
    d.Element("sub_location", &TGlobalMapSub::sub_location);
    d.Element("start_game", &TGlobalMapSub::start_game);
    d.Element("default_name_desc", &TGlobalMapSub::default_name_desc);
    d.Element("n", &TGlobalMapSub::n);
    d.Element("state_general", &TGlobalMapSub::state_general);
    d.Element("state_over", &TGlobalMapSub::state_over);
    d.Element("state_inactive", &TGlobalMapSub::state_inactive);
    d.Element("state_no_finished", &TGlobalMapSub::state_no_finished);
    d.Element("over_cursor_name", &TGlobalMapSub::over_cursor_name);
    d.Element("position", &TGlobalMapSub::position);
    d.Element("text_position", &TGlobalMapSub::text_position);
    d.Element("rect", &TGlobalMapSub::rect);
    d.Element("disable_caption", &TGlobalMapSub::disable_caption);
    d.Element("disable_text", &TGlobalMapSub::disable_text);
    d.Element("finish_caption", &TGlobalMapSub::finish_caption);
    d.Element("finish_text", &TGlobalMapSub::finish_text);
    d.Element("transition", &TGlobalMapSub::transition);
    d.Element("is_match3", &TGlobalMapSub::is_match3);
    d.ItemName("sub");
}

void DeclareXml(pugi::XmlDecl<TTransitionGlobalMap>& d)
{
    d.Element("particle", &TTransitionGlobalMap::particle);
    d.Element("position", &TTransitionGlobalMap::position);
    d.Element("click_radius", &TTransitionGlobalMap::click_radius);
    d.Element("dst_room", &TTransitionGlobalMap::dst_room);
    d.Element("sprite_select", &TTransitionGlobalMap::sprite_select);
    d.Element("sprite_position", &TTransitionGlobalMap::sprite_position);
    d.ItemName("tranisition");
}

void DeclareXml(pugi::XmlDecl<TGlobalRoomDesc>& d)
{
    d.List("Rooms", &TGlobalRoomDesc::Rooms);
}

void DeclareXml(pugi::XmlDecl<TGlobalObject>& d)
{
    d.Element("name", &TGlobalObject::name);
    d.Element("name_desc", &TGlobalObject::name_desc);
    d.List("parts", &TGlobalObject::parts);
    d.Element("sprite", &TGlobalObject::sprite);
    d.Element("desc", &TGlobalObject::desc);
}

void DeclareXml(pugi::XmlDecl<TGlobalObjectStr>& d)
{
    d.List("Images", &TGlobalObjectStr::Images);
}

void DeclareXml(pugi::XmlDecl<TImage>& d)
{
    d.Element("part_name", &TImage::part_name);
    d.Element("sprite", &TImage::sprite);
    d.Element("draw_layer", &TImage::draw_layer);
    d.Element("pos", &TImage::pos);
    d.Element("start_time", &TImage::start_time);
    d.Element("life_time", &TImage::life_time);
    d.Element("coeff_int", &TImage::coeff_int);
    d.Element("sound", &TImage::sound);
    d.Element("off_button_skip", &TImage::off_button_skip);
    d.ItemName("image");
}

void DeclareXml(pugi::XmlDecl<TGlobalMapAdvanced>& d)
{
    d.List("BackGrounds", &TGlobalMapAdvanced::BackGrounds);
    d.List("Arrow_Pos", &TGlobalMapAdvanced::Arrow_Pos);
    d.List("Level_Text", &TGlobalMapAdvanced::Level_Text);
    d.List("Movies", &TGlobalMapAdvanced::Movies);
}

void DeclareXml(pugi::XmlDecl<TElementGlobalMap>& d)
{
    d.Element("min_level", &TElementGlobalMap::min_level);
    d.Element("max_level", &TElementGlobalMap::max_level);
    d.Element("back_spt", &TElementGlobalMap::back_spt);
    d.Element("pos", &TElementGlobalMap::pos);
    d.Element("text", &TElementGlobalMap::text);
    d.ItemName("element");
}

void DeclareXml(pugi::XmlDecl<TransitionParam>& d)
{
    d.Element("transition_sign", &TransitionParam::transition_sign);
}

void DeclareXml(pugi::XmlDecl<TransitionSignParam>& d)
{
    d.Element("sign_plate", &TransitionSignParam::sign_plate);
    d.Element("sign_plate_delta", &TransitionSignParam::sign_plate_delta);
    d.Element("sign_plate_alpha", &TransitionSignParam::sign_plate_alpha);
    d.Element("sign_plate_alpha_over", &TransitionSignParam::sign_plate_alpha_over);
    d.Element("sign_arrow", &TransitionSignParam::sign_arrow);
    d.Element("sign_arrow_anchor", &TransitionSignParam::sign_arrow_anchor);
    d.Element("sign_arrow_delta", &TransitionSignParam::sign_arrow_delta);
    d.Element("sign_arrow_alpha", &TransitionSignParam::sign_arrow_alpha);
    d.Element("sign_arrow_alpha_over", &TransitionSignParam::sign_arrow_alpha_over);
    d.Element("change_time", &TransitionSignParam::change_time);
    d.Element("tween_show", &TransitionSignParam::tween_show);
    d.Element("show_time", &TransitionSignParam::show_time);
}

bool LoadGlobalMapDesc(TGlobalMapDesc& target, const char* path)
{
    return LoadBoundFile(target, path);
}

bool LoadGlobalRoomDesc(TGlobalRoomDesc& target, const char* path)
{
    return LoadBoundFile(target, path);
}

bool LoadGlobalMapDescElement(TGlobalMapDesc& target, const char* path, const char* element)
{
    return LoadBoundFile(target, path, element);
}

bool LoadGlobalRoomDescElement(TGlobalRoomDesc& target, const char* path, const char* element)
{
    return LoadBoundFile(target, path, element);
}
