#include "objects/TweenT.h"

#include <memory>

uint8_t TweenLerp(uint8_t start, uint8_t end, float p)
{
    const float value = static_cast<float>(static_cast<int>(end) - static_cast<int>(start)) * p +
                        static_cast<float>(start);
    // Truncated like the processor's conversion: a value no int can hold
    // (only a broken easing gives one) becomes INT_MIN, whose low bits are 0.
    int32_t whole = INT32_MIN;
    if (value > -2147483648.0f && value < 2147483648.0f)
        whole = static_cast<int32_t>(value);
    return static_cast<uint8_t>(static_cast<uint32_t>(whole) & 0xFFu);
}

void PropertyCurveBase::ApplyAt(TweenerObject& target, float t) const
{
    target.SetPosition(GetPoint(t));
}

hgeVector PropertyCurveBezier::GetPoint(float t) const
{
    if (points.empty())
        return hgeVector();
    std::vector<hgeVector> p = points;
    for (size_t i = p.size() - 1; i >= 1; --i)
        for (size_t j = 0; j < i; ++j)
            p[j] = hgeVector(p[j].x + (p[j + 1].x - p[j].x) * t, p[j].y + (p[j + 1].y - p[j].y) * t);
    return p[0];
}

void PropertyCurveBezier::ApplyAt(TweenerObject& target, float t) const
{
    // A point list read from data may come out empty.
    if (points.empty())
        return;
    PropertyCurveBase::ApplyAt(target, t);
}

hgeVector PropertyCurveCatmullRom::GetPoint(float t) const
{
    return curve.GetPoint(t);
}

namespace {

template <class TweenType, class Data>
Tween* MakeTween(const Data& data, const int& duration, const int& repeat, const bool& pingPong, const int& delay,
                 const int& easeKind)
{
    auto tween = std::make_unique<TweenType>(data);
    tween->Init(duration, repeat, pingPong, delay, easeKind);
    // Handed over with count 0: the caller's first counted reference owns it.
    return tween.release();
}

}  // namespace

Tween* CreatePositionTween(const hgeVector& end, const int& duration, const int& repeat, const bool& pingPong,
                           const int& delay, const int& easeKind)
{
    Property2Args<hgeVector> data;
    data.end = end;
    return MakeTween<PositionTween>(data, duration, repeat, pingPong, delay, easeKind);
}

Tween* CreateScaleTween(const hgeVector& end, const int& duration, const int& repeat, const bool& pingPong,
                        const int& delay, const int& easeKind)
{
    Property2Args1Arg<hgeVector> data;
    data.end = end;
    return MakeTween<ScaleTween>(data, duration, repeat, pingPong, delay, easeKind);
}

Tween* CreateAlphaTween(uint8_t end, const int& duration, const int& repeat, const bool& pingPong, const int& delay,
                        const int& easeKind)
{
    Property<uint8_t, AlphaAccess> data;
    data.end = end;
    return MakeTween<AlphaTween>(data, duration, repeat, pingPong, delay, easeKind);
}

Tween* CreateRotationTween(float end, const int& duration, const int& repeat, const bool& pingPong, const int& delay,
                           const int& easeKind)
{
    Property<float, RotationAccess> data;
    data.end = end;
    return MakeTween<RotationTween>(data, duration, repeat, pingPong, delay, easeKind);
}

Tween* CreateBezierTween(const std::vector<hgeVector>& points, const int& duration, const int& repeat,
                         const bool& pingPong, const int& delay, const int& easeKind)
{
    return MakeTween<BezierTween>(PropertyCurveBezier(points), duration, repeat, pingPong, delay, easeKind);
}

Tween* CreateCurveTween(const PolyCurve& curve, const int& duration, const int& repeat, const bool& pingPong,
                        const int& delay, const int& easeKind)
{
    return MakeTween<CurveTween>(PropertyCurveCatmullRom(curve), duration, repeat, pingPong, delay, easeKind);
}
