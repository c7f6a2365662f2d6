// Materials: how display objects turn into textured quads. Every render
// state carries a material; the display tree's walk asks it to render an
// object's subtree, and objects ask it to draw their sprites, animation
// frames and distortion meshes with the state's transform and alpha.
//
// `Material` is the interface, whose drawing operations do nothing;
// `STDMaterial` (STDMaterial.h) is the one that draws. The current
// material is the one that drew last; switching materials deactivates the
// old one and activates the new one.
//
// Main thread only.
#pragma once

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CAnimObject;
class hgeDistortionMesh;
class hgeSprite;
struct RenderState;

class Material {
public:
    Material() = default;
    // Clears the current material when it is this one.
    virtual ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    virtual void Activate(Material* previous);
    virtual void Deactivate();
    // The display tree's walk below an object: nothing for a hidden object;
    // otherwise the object's state is derived from the parent's and, when
    // it is drawn, each child renders its own subtree with it.
    virtual void RenderTree(BaseObject* object, const RenderState& parent, int mode);
    // Corner offsets, where taken: eight floats, an (x, y) pair added to
    // each of the four corners of every quad drawn; null for none.
    virtual void DrawMesh(hgeDistortionMesh* mesh, const RenderState& state, const float* offsets, float x, float y,
                          float pivotX, float pivotY);
    virtual void DrawSpriteInPlace(hgeSprite* sprite, const RenderState& state, const float* offsets, float x,
                                   float y);
    virtual void DrawFrame(CAnimObject* object, const RenderState& state);
    virtual void DrawSprite(hgeSprite* sprite, const RenderState& state);
    // Installs the sprite's rectangle, mapped by the six-float transform, as
    // the engine's alpha mask; no sprite switches the mask off.
    virtual void SetMask(hgeSprite* sprite, const float* transform, const float* value, int extra);
};

// Makes a material current (nothing when it already is): the old one is
// deactivated, the new one activated with the old one.
void SetCurrentMaterial(Material* material);
// The material that drew last, or null.
Material* GetCurrentMaterial();

// The offset of the scene that is being played, added to every position
// drawn in place; the game control center sets it while a game runs.
extern hgeVector g_sceneOffset;
