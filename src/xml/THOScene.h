// The scene layout records: the field layout of a scene (element "Scene":
// which objects stand where, in which state and layer, grouped into
// fields), a scene's animation file (element "Animations": the animations
// and movies it starts) and a scene's particle or movie layer file
// (elements "ParticlesScene" and "MoviesScene": what stands on its lower,
// middle and upper layer).
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"). Any thread may bind
// them (the hidden-object scene's loading thread lays out scene files),
// one record per caller.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/TSoundDesc.h"

// One object entry of a layout or an animation file; list items "object".
struct THOObject {
    // A layer of this value means "no layer given": the object keeps its own.
    static constexpr int kNoLayer = -2147483640;  // 0x80000008

    std::string name;  // the scene object, animation or movie the entry applies to
    int click_type = 0;
    int layer = kNoLayer;
    bool loop = false;  // of an animation or movie entry
    hgeVector position;
    hgeVector size;
    float rotation = 0.0f;
    hgeVector scale{1.0f, 1.0f};
    bool hide = false;
    int type = 0;  // in an animation file: 1 an animation, 3 a movie
    float anim_idle = 0.0f;
    float anim_begin = 0.0f;
    int hide_type = 0;
    int bonus_score = 0;
    std::string inventory_obj;
    bool manual_render = false;
    bool under_gui = false;
    int current_state = 0;
    bool disable = false;
    bool visible = true;
    bool flip_x = false;
    bool flip_Y = false;
    std::string current_event_params;
    hgeVector first_position;
    hgeVector first_scale{1.0f, 1.0f};
    float first_rotation = 0.0f;
    std::vector<THOObject> objects;  // child entries of the same form, to any depth
    int state_image_box = 0;
    std::string add_save;
    std::string resource;
    int clipping_sprite_border_alpha = 0;
    std::string clone_id = "original";
    hgeVector anchor;

    // The first descendant named exactly `name`, depth first in file order
    // (a child, then its descendants, then the next child); null if none.
    THOObject* FindChild(const std::string& name);
    // Appends every descendant, depth first in the same order.
    void CollectChildren(std::vector<THOObject*>& out);
};
void DeclareXml(pugi::XmlDecl<THOObject>& d);

// One field of a layout; list items "field".
struct TWorldField {
    int index = -1;
    TRECT rect;
    std::vector<THOObject> objects;

    // Replaces the list's content by every object of the field, each
    // top-level object followed by its descendants.
    void CollectObjects(std::vector<THOObject*>& out);
};
void DeclareXml(pugi::XmlDecl<TWorldField>& d);

// A scene field layout (element "Scene").
struct THOScene {
    std::vector<TWorldField> fields;

    // The first object of that name in file order: field by field, each
    // object before its descendants; null if none.
    THOObject* FindObject(const std::string& name);
    // The field holding the object FindObject finds; null if none.
    TWorldField* FindFieldOf(const std::string& name);
};
void DeclareXml(pugi::XmlDecl<THOScene>& d);

// A scene's animation file (element "Animations").
struct TSceneAnimations {
    std::vector<THOObject> Objects;
};
void DeclareXml(pugi::XmlDecl<TSceneAnimations>& d);

// A scene's particle file ("ParticlesScene") or movie file ("MoviesScene");
// of a movie file's entries only the names are used.
struct TSceneMagicParticles {
    std::vector<TMagicParticleDescStruct> lower_layer;   // items "instance"
    std::vector<TMagicParticleDescStruct> middle_layer;
    std::vector<TMagicParticleDescStruct> upper_layer;
};
void DeclareXml(pugi::XmlDecl<TSceneMagicParticles>& d);
