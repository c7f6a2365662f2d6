// Materials: every render state carries the material that draws its
// object. `STDMaterial` is the default one; run creates it and shutdown
// deletes it.
//
// Main thread. For now materials draw nothing; the subtree walk, sprite
// drawing and the mesh and shader variants will live here.
#pragma once

#include <memory>

class Material {
public:
    virtual ~Material() = default;
};

class STDMaterial : public Material {
public:
    STDMaterial() = default;
};

// The default material of the process; null outside run..shutdown.
extern std::unique_ptr<STDMaterial> g_defaultMaterial;
