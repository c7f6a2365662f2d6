// Easing kinds and functions of tweens, and the table of their names as
// data files write them ("ease_linear", "ease_inQuad" ...).
//
// Pure functions; any thread. Arithmetic is single precision; powers,
// cosines and roots go through double and are rounded to float, so values
// are reproducible to the bit.
#pragma once

#include <cstdint>

using EaseKind = int32_t;

// Each family has in, out, inOut and outIn kinds, in that order; the outIn
// kinds ease exactly like the inOut ones. 0 and anything outside 2..37 ease
// linearly.
enum : EaseKind {
    kEaseNone = 0,
    kEaseLinear = 1,
    kEaseInQuad = 2,
    kEaseOutQuad,
    kEaseInOutQuad,
    kEaseOutInQuad,
    kEaseInCubic,
    kEaseOutCubic,
    kEaseInOutCubic,
    kEaseOutInCubic,
    kEaseInQuart,
    kEaseOutQuart,
    kEaseInOutQuart,
    kEaseOutInQuart,
    kEaseInQuint,
    kEaseOutQuint,
    kEaseInOutQuint,
    kEaseOutInQuint,
    kEaseInSin,
    kEaseOutSin,
    kEaseInOutSin,
    kEaseOutInSin,
    kEaseInExpo,
    kEaseOutExpo,
    kEaseInOutExpo,
    kEaseOutInExpo,
    kEaseInCirc,
    kEaseOutCirc,
    kEaseInOutCirc,
    kEaseOutInCirc,
    kEaseInBack,
    kEaseOutBack,
    kEaseInOutBack,
    kEaseOutInBack,
    kEaseInBounce,
    kEaseOutBounce,
    kEaseInOutBounce,
    kEaseOutInBounce,
    kEaseCount = 38,
};

// The kind a data file names: exact, case-sensitive; "ease_count" gives
// 38, anything else unknown (or null) gives 0.
int EaseTypeFromName(const char* name);
// The name of a kind 1..38; null for any other value.
const char* EaseKindName(int kind);
// The eased value of t for the kind.
float EaseValue(const EaseKind& kind, float t);
