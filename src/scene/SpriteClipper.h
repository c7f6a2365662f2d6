// A sprite laid over a display object, in the place, rotation and scale
// that the object had when the clipper was made, and clipped to a
// rectangle whose top-left corner its user moves in steps to show or hide
// a band of the sprite at a time. Only its own sprite is clipped: the
// object below and the clipper's children draw as usual.
//
// Ownership: the scene tree owns the clipper as a child of the object's
// parent (its user keeps a counted reference too); the sprite belongs to
// the resource manager. Main thread only.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"

class hgeSprite;

class SpriteClipper : public BaseObject {
public:
    // Marks a clip position or extent as not set (in both coordinates).
    static constexpr float kUnset = 9999.0f;

    // Takes the object's layer, joins the object's parent and captures the
    // object's transform once; later moves of the object are not followed.
    SpriteClipper(const std::string& spriteName, BaseObject* object);
    ~SpriteClipper() override;

    void SetClipPos(const hgeVector& position) { m_clipPos = position; }
    const hgeVector& GetClipPos() const { return m_clipPos; }
    void SetClipExtent(const hgeVector& extent) { m_clipExtent = extent; }
    const hgeVector& GetClipExtent() const { return m_clipExtent; }
    bool HasClip() const;
    hgeSprite* GetSprite() const { return m_sprite; }

    void Update(float dt) override;
    void Render(const RenderState& state) override;

private:
    hgeSprite* m_sprite = nullptr;
    std::string m_spriteName;
    hgeVector m_clipPos{kUnset, kUnset};
    hgeVector m_clipExtent{kUnset, kUnset};
    float m_matrix[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    float m_translation[2] = {0.0f, 0.0f};
};
