// The base of everything that can be tweened: it owns the list of its
// running tweens, steps them once per frame and declares the property
// accessors through which tweens read and write it. Every display object
// is a TweenerObject; scenes, GUI and minigames hand tweens to objects
// through AddTween.
//
// Reference counted (through EventDispatcher). The list holds counted
// references to its tweens; a tween's target is a plain pointer, cleared
// when the tween leaves the object, also when the object is destroyed.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry/hgeVector.h"
#include "objects/EventDispatcher.h"
#include "objects/Tween.h"

class TweenerObject : public EventDispatcher {
public:
    TweenerObject();
    TweenerObject(const TweenerObject&) = delete;
    TweenerObject& operator=(const TweenerObject&) = delete;
    // Unlinks every tween without events or callbacks; each one loses its
    // target and stops, so a tween kept elsewhere never drives this object
    // after it is gone.
    ~TweenerObject() override;

    // The tweenable properties; every concrete object implements them.
    virtual const hgeVector& GetPosition() const = 0;
    virtual void SetPosition(float x, float y) = 0;
    virtual void SetPosition(const hgeVector& position) = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual void SetX(float x) = 0;
    virtual void SetY(float y) = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual void SetWidth(float width) = 0;
    virtual void SetHeight(float height) = 0;
    virtual hgeVector GetSize() const = 0;
    virtual void SetSize(float width, float height) = 0;
    virtual void SetSize(const hgeVector& size) = 0;
    // Radians.
    virtual float GetRotation() const = 0;
    virtual void SetRotation(float radians) = 0;
    virtual const hgeVector& GetScale() const = 0;
    virtual void SetScale(float sx, float sy) = 0;
    virtual void SetScale(const hgeVector& scale) = 0;
    virtual float GetScaleX() const = 0;
    virtual void SetScaleX(float sx) = 0;
    virtual float GetScaleY() const = 0;
    virtual void SetScaleY(float sy) = 0;
    virtual uint8_t GetAlpha() const = 0;
    virtual void SetAlpha(uint8_t alpha) = 0;

    // Starts the tween on this object and appends it to the list; returns
    // it (null for null). Safe while the list is being stepped.
    intrusive_ptr<Tween> AddTween(const intrusive_ptr<Tween>& tween);
    // Steps every linked tween by dt seconds and unlinks the finished ones.
    void UpdateTweens(float dt);
    // Unlinks a tween of this list (completing it when it asked to be told
    // on stop) and clears its target, in a queue's children too. A tween of
    // another list is left alone.
    void RemoveTween(const intrusive_ptr<Tween>& tween);
    // syncOnly: every tween re-applies its current value and stays linked;
    // otherwise every tween is removed as by RemoveTween.
    void StopAllTweens(bool syncOnly);
    // The same, for the tweens with this name.
    void StopTweensNamed(const std::string& name, bool syncOnly);
    // The first tween from the head with this name, or null.
    intrusive_ptr<Tween> FindTween(const std::string& name) const;

    const TweenList& GetTweens() const { return m_tweens; }

private:
    void StopTweensNamed(const std::string& name, bool syncOnly, bool byName);

    TweenList m_tweens;
};
