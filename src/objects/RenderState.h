// The render state handed down the display tree while it is drawn: where an
// object lands on screen, how opaque it is, what clips it and which
// material draws it.
//
// Plain record, copied by value; main thread (the display tree's walk).
#pragma once

#include <cstdint>

#include "objects/Matrix23.h"

class Material;
// A clipping rectangle (x, y, width, height) in screen coordinates; it
// belongs to the clip stack (engine/render/debug_draw.h).
struct ClipRect;

struct RenderState {
    // A 2-D transform (a, b, c, d, tx, ty): a local point (x, y) lands on
    // (a x + c y + tx, b x + d y + ty).
    float m[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    uint8_t alpha = 255;
    const ClipRect* clip = nullptr;  // none: no clipping
    Material* material = nullptr;

    float MapX(float x, float y) const { return m[0] * x + m[2] * y + m[4]; }
    float MapY(float x, float y) const { return m[1] * x + m[3] * y + m[5]; }
    Matrix23 GetMatrix() const { return Matrix23::FromArray(m); }
    void SetMatrix(const Matrix23& matrix) { matrix.CopyTo(m); }
};
