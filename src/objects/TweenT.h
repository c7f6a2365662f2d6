// Property tweens: `TweenT` over a property policy moves one property of
// its target from the value it has when the tween begins to an end value
// (position, scale, alpha, rotation, or a position along a Bezier or
// Catmull-Rom curve), and the creation functions for the usual ones.
//
// Counted like every tween; the Create functions return a fresh tween with
// count 0 for the caller to hold. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/PolyCurve.h"
#include "engine/geometry/hgeVector.h"
#include "objects/Tween.h"
#include "objects/TweenerObject.h"

// Accessors the property policies read and write through.
struct PositionAccess {
    static hgeVector Get(const TweenerObject& o) { return o.GetPosition(); }
    static void Set(TweenerObject& o, const hgeVector& v) { o.SetPosition(v); }
};
struct ScaleAccess {
    static hgeVector Get(const TweenerObject& o) { return o.GetScale(); }
    static void Set(TweenerObject& o, const hgeVector& v) { o.SetScale(v); }
};
struct AlphaAccess {
    static uint8_t Get(const TweenerObject& o) { return o.GetAlpha(); }
    static void Set(TweenerObject& o, uint8_t v) { o.SetAlpha(v); }
};
struct RotationAccess {
    static float Get(const TweenerObject& o) { return o.GetRotation(); }
    static void Set(TweenerObject& o, float v) { o.SetRotation(v); }
};
struct ScaleXAccess {
    static float Get(const TweenerObject& o) { return o.GetScaleX(); }
    static void Set(TweenerObject& o, float v) { o.SetScaleX(v); }
};
struct ScaleYAccess {
    static float Get(const TweenerObject& o) { return o.GetScaleY(); }
    static void Set(TweenerObject& o, float v) { o.SetScaleY(v); }
};
struct XAccess {
    static float Get(const TweenerObject& o) { return o.GetX(); }
    static void Set(TweenerObject& o, float v) { o.SetX(v); }
};
struct YAccess {
    static float Get(const TweenerObject& o) { return o.GetY(); }
    static void Set(TweenerObject& o, float v) { o.SetY(v); }
};

// start + (end - start) * p, in single precision; vectors component by
// component.
inline float TweenLerp(float start, float end, float p)
{
    return start + (end - start) * p;
}
inline hgeVector TweenLerp(const hgeVector& start, const hgeVector& end, float p)
{
    return hgeVector(start.x + (end.x - start.x) * p, start.y + (end.y - start.y) * p);
}
// Alpha: truncated toward zero and kept to its low 8 bits, so an ease that
// overshoots wraps around.
uint8_t TweenLerp(uint8_t start, uint8_t end, float p);

// A property read at Begin and interpolated toward `end`.
template <class V, class Access>
struct Property {
    V end{};
    V start{};

    void Begin(TweenerObject& target, float p)
    {
        start = Access::Get(target);
        Access::Set(target, TweenLerp(start, end, p));
    }
    void Apply(TweenerObject& target, float p) { Access::Set(target, TweenLerp(start, end, p)); }
};

// Position (two coordinates) and scale, both vectors.
template <class V = hgeVector, class Access = PositionAccess>
using Property2Args = Property<V, Access>;
template <class V = hgeVector, class Access = ScaleAccess>
using Property2Args1Arg = Property<V, Access>;

// A position along a curve; the curve alone decides where, nothing is read
// from the target.
class PropertyCurveBase {
public:
    virtual ~PropertyCurveBase() = default;

    virtual hgeVector GetPoint(float t) const = 0;
    // Writes GetPoint(t) as the target's position.
    virtual void ApplyAt(TweenerObject& target, float t) const;

    void Begin(TweenerObject& target, float p) { ApplyAt(target, p); }
    void Apply(TweenerObject& target, float p) { ApplyAt(target, p); }
};

class PropertyCurveBezier : public PropertyCurveBase {
public:
    PropertyCurveBezier() = default;
    explicit PropertyCurveBezier(const std::vector<hgeVector>& controlPoints) : points(controlPoints) {}

    // De Casteljau's construction over the control points; one point gives
    // itself for every t, none gives (0, 0).
    hgeVector GetPoint(float t) const override;
    // A curve without control points has no position to give: writes nothing.
    void ApplyAt(TweenerObject& target, float t) const override;

    std::vector<hgeVector> points;
};

class PropertyCurveCatmullRom : public PropertyCurveBase {
public:
    explicit PropertyCurveCatmullRom(const PolyCurve& polyCurve) : points(polyCurve.GetPoints()), curve(polyCurve) {}

    // The point at fraction t of the curve's length.
    hgeVector GetPoint(float t) const override;

    std::vector<hgeVector> points;
    PolyCurve curve;
};

template <class Policy>
class TweenT : public Tween {
public:
    explicit TweenT(const Policy& data) : m_policy(data) {}
    ~TweenT() override = default;

    void Begin(TweenerObject* target) override
    {
        if (target)
            m_policy.Begin(*target, Ease(0.0f));
    }
    void Apply(TweenerObject* target, float dt) override
    {
        (void)dt;
        if (target)
            m_policy.Apply(*target, m_progress);
    }

    Policy& GetPolicy() { return m_policy; }
    const Policy& GetPolicy() const { return m_policy; }

private:
    Policy m_policy;
};

using PositionTween = TweenT<Property2Args<hgeVector>>;
using ScaleTween = TweenT<Property2Args1Arg<hgeVector>>;
using AlphaTween = TweenT<Property<uint8_t, AlphaAccess>>;
using RotationTween = TweenT<Property<float, RotationAccess>>;
using BezierTween = TweenT<PropertyCurveBezier>;
using CurveTween = TweenT<PropertyCurveCatmullRom>;

// Each returns a fresh tween (count 0) holding its end value; the start
// value is read when the tween begins.
Tween* CreatePositionTween(const hgeVector& end, const int& duration, const int& repeat, const bool& pingPong,
                           const int& delay, const int& easeKind);
Tween* CreateScaleTween(const hgeVector& end, const int& duration, const int& repeat, const bool& pingPong,
                        const int& delay, const int& easeKind);
Tween* CreateAlphaTween(uint8_t end, const int& duration, const int& repeat, const bool& pingPong, const int& delay,
                        const int& easeKind);
Tween* CreateRotationTween(float end, const int& duration, const int& repeat, const bool& pingPong, const int& delay,
                           const int& easeKind);
Tween* CreateBezierTween(const std::vector<hgeVector>& points, const int& duration, const int& repeat,
                         const bool& pingPong, const int& delay, const int& easeKind);
// The curve is copied whole (built closed or open, with its ends padded, by
// the caller).
Tween* CreateCurveTween(const PolyCurve& curve, const int& duration, const int& repeat, const bool& pingPong,
                        const int& delay, const int& easeKind);
