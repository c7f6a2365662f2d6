// A display object that shows sprites: a list of animations, each a list
// of frame sprites taken by name from a resource script, of which it shows
// the current frame of the current animation. It can draw through a
// deforming mesh instead of the plain sprite. Every GUI element and a few
// scene objects are built on it.
//
// Ownership: the frame sprites and the mask sprites belong to their
// resource script and are never freed here; the mesh belongs to the object.
// The object does not step frames by itself: its users pick animations and
// frames (each animation carries a frame time for them).
//
// Main thread only, like every display object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/BaseObject.h"

class CMeshImpl;
class hgeResourceManager;
class hgeSprite;
struct hgeVector;

// One frame of an animation: its sprite (not owned).
struct FrameRecord {
    hgeSprite* sprite = nullptr;
};

// One animation: its frames in order, the time a frame stays up for users
// that step them, and the animation's hit mask (not owned).
struct FrameAnimation {
    std::vector<FrameRecord> frames;
    float frameTime = 0.5f;
    hgeSprite* mask = nullptr;
};

class CAnimObject : public BaseObject {
public:
    // Every animation built here steps frames at this pace.
    static constexpr float kDefaultFrameTime = 0.5f;

    // The sprite source is the resource script whose sprites are found by
    // name; it is not owned and may be null (nothing is then found).
    explicit CAnimObject(hgeResourceManager* spriteSource = nullptr);
    ~CAnimObject() override;

    // Appends one animation of the sprites of those names, in order (names
    // not found are skipped; an animation without frames is still added).
    // Each frame is reset to show its whole texture. The current indices
    // stay. Answers the number of animations.
    int AddAnimation(const std::vector<std::string>& spriteNames);
    // Appends a one-frame animation with that mask and makes it current;
    // -1 (nothing added) when the frame has no sprite. Answers the number
    // of animations.
    int AddSingleFrameAnimation(const FrameRecord& frame, hgeSprite* mask);
    // AddSingleFrameAnimation of the named sprite without a mask; -1 when
    // there is no sprite source or no such sprite.
    int AddSpriteAnimation(const std::string& name);
    // Replaces every animation (the mesh stays) with the one-frame
    // animation of the named sprite, made current; -1 and no change when
    // there is no sprite source or no such sprite. Answers 1.
    int ShowSpriteNamed(const std::string& name);
    // Every animation's mask and the object's mask become the named sprite
    // (null when there is none).
    void SetMaskSprite(const std::string& name);
    hgeSprite* GetMaskSprite() const { return m_maskSprite; }

    // Makes animation n current from its first frame, unless it already is
    // current or is out of range. Answers the current animation.
    int SetAnimation(int n);
    // The current animation (both indices non-negative, the animation in
    // range), else null.
    FrameAnimation* GetCurrentAnimation();
    FrameAnimation* GetFirstAnimation();
    // The current frame's sprite, when the current frame is valid.
    virtual hgeSprite* GetCurrentFrame();
    // True when both indices are in range.
    bool IsCurrentFrameValid() const;
    int GetCurrentAnimationIndex() const { return m_currentAnimation; }
    int GetCurrentFrameIndex() const { return m_currentFrame; }
    // Chooses a frame of the current animation; drawing ignores an index
    // out of range.
    void SetCurrentFrameIndex(int frame) { m_currentFrame = frame; }
    const std::vector<FrameAnimation>& GetAnimations() const { return m_animations; }
    int GetAnimationCount() const { return static_cast<int>(m_animations.size()); }
    hgeResourceManager* GetSpriteSource() const { return m_spriteSource; }
    // The interface loader hands every element its interface's script.
    void SetSpriteSource(hgeResourceManager* source) { m_spriteSource = source; }

    // Sizes the object (c - a, d - b) and puts the rectangle origin (a, b),
    // width c, height d (sizes adjusted) on every frame of the current
    // animation; nothing without a current animation. Callers pass a
    // sprite's (x, y, width, height) here: with x and y zero both readings
    // agree.
    void SetTextureRect(int a, int b, int c, int d);

    // The deforming mesh drawn in place of the frame sprite; the object owns
    // it. Null draws the plain sprite again.
    void SetMesh(std::unique_ptr<CMeshImpl> mesh);
    CMeshImpl* GetMesh() const { return m_mesh.get(); }

    // Gives the frames and the mesh up; the current animation becomes 0
    // (the frame index is kept), so nothing is drawn until animations come
    // back.
    void Release() override;
    // Exchanges the transform (SwapTransform) and then the animation lists
    // with the other object. True.
    virtual bool SwapWith(CAnimObject* other, int mode);

    // Immediate drawing at the object's position, outside the layer order.
    void Draw() override;
    // The tree's update, the mesh's step, and then the current frame is
    // cut to the object's size: the size decides how much of it shows.
    void Update(float dt) override;
    // Draws the current frame (or the mesh over it) with the state.
    void Render(const RenderState& state) override;
    using BaseObject::RenderTree;

    // Stretches the sprite over the object: its colour gets the state's
    // alpha, its rectangle becomes (0, 0, width, height), and the state's
    // material draws it in place. Nothing for null.
    void DrawSpriteFitted(const RenderState& state, hgeSprite* sprite);

private:
    // Sizes the object to the texture of the first frame of the current
    // animation (the first animation when none is current).
    void ApplyFrameSize();
    FrameAnimation MakeAnimation() const;

    int32_t m_currentAnimation = -1;
    int32_t m_currentFrame = -1;
    int32_t m_meshedAnimation = -1;
    int32_t m_meshedFrame = -1;
    std::vector<FrameAnimation> m_animations;
    hgeSprite* m_maskSprite = nullptr;
    std::unique_ptr<CMeshImpl> m_mesh;
    hgeResourceManager* m_spriteSource = nullptr;
};

// Draws the sprite with all four corners in the colour, through the
// state's material; nothing for null.
void DrawSpriteTinted(const RenderState& state, hgeSprite* sprite, const uint32_t& colour);
// Outlines the quad 0 -> 1 -> 2 -> 3 -> 0 in the colour; with markCorners
// each corner also gets a small filled circle.
void DrawQuadOutline(const hgeVector corners[4], uint32_t colour, bool markCorners);
