#include "xml/THOScene.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<THOObject>& d)
{
    using O = THOObject;
    d.Element("name", &O::name);
    d.Element("click_type", &O::click_type);
    d.Element("layer", &O::layer);
    d.Element("loop", &O::loop);
    d.Element("position", &O::position);
    d.Element("size", &O::size);
    d.Element("rotation", &O::rotation);
    d.Element("scale", &O::scale);
    d.Element("hide", &O::hide);
    d.Element("type", &O::type);
    d.Element("anim_idle", &O::anim_idle);
    d.Element("anim_begin", &O::anim_begin);
    d.Element("hide_type", &O::hide_type);
    d.Element("bonus_score", &O::bonus_score);
    d.Element("inventory_obj", &O::inventory_obj);
    d.Element("manual_render", &O::manual_render);
    d.Element("under_gui", &O::under_gui);
    d.Element("current_state", &O::current_state);
    d.Element("disable", &O::disable);
    d.Element("visible", &O::visible);
    d.Element("flip_x", &O::flip_x);
    d.Element("flip_Y", &O::flip_Y);
    d.Element("current_event_params", &O::current_event_params);
    d.Element("first_position", &O::first_position);
    d.Element("first_scale", &O::first_scale);
    d.Element("first_rotation", &O::first_rotation);
    d.List("objects", &O::objects);
    d.Element("state_image_box", &O::state_image_box);
    d.Element("add_save", &O::add_save);
    d.Element("resource", &O::resource);
    d.Element("clipping_sprite_border_alpha", &O::clipping_sprite_border_alpha);
    d.Element("clone_id", &O::clone_id);
    d.Element("anchor", &O::anchor);
    d.ItemName("object");
}

void DeclareXml(pugi::XmlDecl<TWorldField>& d)
{
    d.Element("index", &TWorldField::index);
    d.Element("rect", &TWorldField::rect);
    d.List("objects", &TWorldField::objects);
    d.ItemName("field");
}

void DeclareXml(pugi::XmlDecl<THOScene>& d)
{
    d.List("fields", &THOScene::fields);
}

void DeclareXml(pugi::XmlDecl<TSceneAnimations>& d)
{
    d.List("Objects", &TSceneAnimations::Objects);
}

void DeclareXml(pugi::XmlDecl<TSceneMagicParticles>& d)
{
    d.List("lower_layer", &TSceneMagicParticles::lower_layer);
    d.List("middle_layer", &TSceneMagicParticles::middle_layer);
    d.List("upper_layer", &TSceneMagicParticles::upper_layer);
}

THOObject* THOObject::FindChild(const std::string& childName)
{
    for (THOObject& child : objects) {
        if (child.name == childName)
            return &child;
        if (THOObject* found = child.FindChild(childName))
            return found;
    }
    return nullptr;
}

void THOObject::CollectChildren(std::vector<THOObject*>& out)
{
    for (THOObject& child : objects) {
        out.push_back(&child);
        child.CollectChildren(out);
    }
}

void TWorldField::CollectObjects(std::vector<THOObject*>& out)
{
    out.clear();
    out.reserve(objects.size());
    for (THOObject& object : objects) {
        out.push_back(&object);
        object.CollectChildren(out);
    }
}

namespace {

THOObject* FindInField(TWorldField& field, const std::string& name)
{
    for (THOObject& object : field.objects) {
        if (object.name == name)
            return &object;
        if (THOObject* found = object.FindChild(name))
            return found;
    }
    return nullptr;
}

}  // namespace

THOObject* THOScene::FindObject(const std::string& name)
{
    for (TWorldField& field : fields) {
        if (THOObject* found = FindInField(field, name))
            return found;
    }
    return nullptr;
}

TWorldField* THOScene::FindFieldOf(const std::string& name)
{
    for (TWorldField& field : fields) {
        if (FindInField(field, name))
            return &field;
    }
    return nullptr;
}
