// A display object that shows an animation: its current frame is a sprite
// that the material stretches over the object.
//
// Main thread. For now the least form: no animation is attached, so there
// is no frame; frame animation, tweens and their playback will live here.
#pragma once

#include "objects/BaseObject.h"

class hgeSprite;

class CAnimObject : public BaseObject {
public:
    // The sprite of the current animation frame, or null.
    virtual hgeSprite* GetCurrentFrame();
};
