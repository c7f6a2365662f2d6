// A front root for a scene: an object that draws nothing itself and holds
// what the scene puts in front of everything else. The scene base creates
// one and draws it with RenderWithDefaultState.
//
// Reference counted display object; main thread.
#pragma once

#include "objects/BaseObject.h"

class BaseStage : public BaseObject {
public:
    BaseStage() = default;

    void Animate(float dt) override { (void)dt; }
    void Render(const RenderState& state) override { (void)state; }
};

// Walks the whole tree of the object from the identity state: full
// opacity, no clipping, the default material.
void RenderWithDefaultState(BaseObject* object);
