#include "objects/EaseKind.h"

#include <cmath>
#include <cstring>

namespace {

// Index = kind; entry 0 has no name.
constexpr const char* kEaseNames[] = {
    nullptr,
    "ease_linear",
    "ease_inQuad", "ease_outQuad", "ease_inOutQuad", "ease_outInQuad",
    "ease_inCubic", "ease_outCubic", "ease_inOutCubic", "ease_outInCubic",
    "ease_inQuart", "ease_outQuart", "ease_inOutQuart", "ease_outInQuart",
    "ease_inQuint", "ease_outQuint", "ease_inOutQuint", "ease_outInQuint",
    "ease_inSin", "ease_outSin", "ease_inOutSin", "ease_outInSin",
    "ease_inExpo", "ease_outExpo", "ease_inOutExpo", "ease_outInExpo",
    "ease_inCirc", "ease_outCirc", "ease_inOutCirc", "ease_outInCirc",
    "ease_inBack", "ease_outBack", "ease_inOutBack", "ease_outInBack",
    "ease_inBounce", "ease_outBounce", "ease_inOutBounce", "ease_outInBounce",
    "ease_count",
};
static_assert(sizeof(kEaseNames) / sizeof(kEaseNames[0]) == kEaseCount + 1);

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Quart(float t)
{
    return static_cast<float>(std::pow(static_cast<double>(t), 4.0));
}

float Quint(float t)
{
    return static_cast<float>(std::pow(static_cast<double>(t), 5.0));
}

float Sin(float t)
{
    return 1.0f - static_cast<float>(std::cos(static_cast<double>(t * 1.5707964f)));
}

float Expo(float t)
{
    return static_cast<float>(std::pow(2.0, static_cast<double>((t - 1.0f) * 10.0f)));
}

float Circ(float t)
{
    return 1.0f - static_cast<float>(std::sqrt(static_cast<double>(1.0f - t * t)));
}

float Back(float t)
{
    return t * t * (2.70158f * t - 1.70158f);
}

// The bouncing fall, which the bounce family mirrors.
float BounceOut(float u)
{
    if (u < 0.36363637f)
        return 7.5625f * u * u;
    if (u < 0.72727275f) {
        const float d = u - 0.54545456f;
        return 7.5625f * d * d + 0.75f;
    }
    if (u < 0.90909094f) {
        const float d = u - 0.8181818f;
        return 7.5625f * d * d + 0.9375f;
    }
    const float d = u - 0.95454544f;
    return 7.5625f * d * d + 0.984375f;
}

float Bounce(float t)
{
    return 1.0f - BounceOut(1.0f - t);
}

using CurveFn = float (*)(float);

// Families in kind order, four kinds each from kEaseInQuad on.
constexpr CurveFn kFamilies[] = {Quad, Cubic, Quart, Quint, Sin, Expo, Circ, Back, Bounce};

}  // namespace

int EaseTypeFromName(const char* name)
{
    if (!name)
        return kEaseNone;
    for (int kind = kEaseLinear; kind <= kEaseCount; ++kind)
        if (std::strcmp(name, kEaseNames[kind]) == 0)
            return kind;
    return kEaseNone;
}

const char* EaseKindName(int kind)
{
    if (kind < kEaseLinear || kind > kEaseCount)
        return nullptr;
    return kEaseNames[kind];
}

float EaseValue(const EaseKind& kind, float t)
{
    if (kind < kEaseInQuad || kind > kEaseOutInBounce)
        return t;
    const int index = kind - kEaseInQuad;
    const CurveFn f = kFamilies[index / 4];
    switch (index % 4) {
    case 0:  // in
        return f(t);
    case 1:  // out
        return 1.0f - f(1.0f - t);
    default:  // inOut, and outIn, which the game has always eased the same way
        if (t <= 0.5f)
            return 0.5f * f(2.0f * t);
        return 1.0f - 0.5f * f(2.0f - 2.0f * t);
    }
}
