// The standard material: draws sprites, animation frames and distortion
// meshes as quads through the engine, placed by the render state's
// transform and faded by its alpha. Run creates the one default instance
// before the main loop; shutdown deletes it.
//
// Main thread only.
#pragma once

#include <memory>

#include "objects/Material.h"

class STDMaterial : public Material {
public:
    STDMaterial() = default;
    ~STDMaterial() override;

    void DrawMesh(hgeDistortionMesh* mesh, const RenderState& state, const float* offsets, float x, float y,
                  float pivotX, float pivotY) override;
    void DrawSpriteInPlace(hgeSprite* sprite, const RenderState& state, const float* offsets, float x,
                           float y) override;
    void DrawFrame(CAnimObject* object, const RenderState& state) override;
    void DrawSprite(hgeSprite* sprite, const RenderState& state) override;
    void SetMask(hgeSprite* sprite, const float* transform, const float* value, int extra) override;
};

// The default material of the process; null outside run..shutdown.
extern std::unique_ptr<STDMaterial> g_defaultMaterial;
