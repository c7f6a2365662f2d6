// Tween descriptions: one tween step (`TweenTransform`) and a tween preset
// (`TweensPool`: start values and step lists that run side by side).
// Parameter groups, GUI records, movies and the tween preset files hold
// them; the object model turns them into running tweens. Their XML form is
// declared in "xml/TweensPoolXml.h".
//
// Plain value types with their defaults in their constructors. Any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

// Start values of a preset carry this when the file gives none.
inline constexpr float kTweenValueUnset = -9999.0f;

// One tween step; list items "transform".
struct TweenTransform {
    float delay = 0.0f;        // milliseconds before the step starts
    float duration = 1.0f;     // milliseconds the step lasts
    std::string type;          // "scale", "position", "alpha", "rotation", "bezier" or "curve"
    std::string param1;        // target x, rotation or opacity; the point list of a curve
    std::string param2;        // target y
    std::string param3;        // non-zero: the target is relative to the current value
    std::string param4;        // "1": repeat without end
    std::string param5;        // "1": forth and back
    std::string type_int = "ease_outSin";  // the easing name
    std::string sound_end;     // a sound kept with the step
};

// A tween preset; list items "tween_queue".
struct TweensPool {
    int type = 0;                // a kind number for the game that uses it
    std::string name;            // the name presets are picked by
    hgeVector anchor;            // pivot given before the queues start; (0, 0) keeps the object's
    // Each inner list is one queue of steps; the queues run side by side.
    // Written as "queue" items holding "transform" items.
    std::vector<std::vector<TweenTransform>> queue_array;
    float start_alpha = kTweenValueUnset;
    float start_scale = kTweenValueUnset;
    bool iterate = false;        // the end of the last queue moves the object to its next state
};
