// A pair of clip markers: a start marker drawn before a part of a
// layer-sorted tree and an end marker after it clip what lies between to
// the start marker's rectangle (or to its mask sprite's opaque pixels).
// The scene's pick walk asks the start marker whether a point lies inside
// (`ContainsPoint`). The scene-object factory makes them from records of
// kinds 8 (start) and 9 (end).
//
// Reference counted display object; main thread.
#pragma once

#include <cstdint>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"

class hgeSprite;

class ClippingObj : public BaseObject {
public:
    explicit ClippingObj(bool startsRegion);

    void Update(float dt) override { BaseObject::Update(dt); }
    void Animate(float dt) override;
    void Render(const RenderState& state) override;

    // Moves the marker to the position and gives it the size.
    void SetClipRect(const hgeVector& position, const hgeVector& size);
    // Clips to the sprite's opaque pixels instead; texels outside the
    // sprite get the border alpha.
    void SetMask(hgeSprite* mask, uint8_t borderAlpha);
    // Strictly inside the rectangle (scene zoom applied), or on an opaque
    // pixel of the mask; always false for an end marker.
    bool ContainsPoint(const hgeVector& point);
    virtual void SetVisible(bool visible) { BaseObject::SetVisible(visible); }

    bool StartsRegion() const { return m_bStartsRegion; }

private:
    // The clip rectangle on screen: the marker's drawn place and size, through
    // the hidden-object scene's zoom, at least 1 x 1.
    void ScreenRect(float* x, float* y, float* w, float* h) const;

    hgeSprite* m_pMask = nullptr;  // not owned
    uint8_t m_maskBorderAlpha = 0;
    bool m_bStartsRegion;
    hgeVector m_clipPosition;
    hgeVector m_clipSize;
};
