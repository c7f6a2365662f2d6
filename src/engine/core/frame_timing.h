// The frame clock's decision for one loop pass, kept apart from the loop so
// that the rules can be checked without waiting on a real clock.
//
// Given the milliseconds measured since the last frame and the fixed frame
// interval (0 = no limit), it says whether the pass runs a frame, whether it
// first naps 1 ms, and the step the frame gets. Pure; any thread.
#pragma once

#include <cstdint>

struct FrameStep {
    bool runFrame = false;  // false: the interval has not passed yet
    bool sleep = false;     // nap 1 ms before the next pass (only without a frame)
    float delta = 0.0f;     // the step timers receive, clamped after stalls
    float rawDelta = 0.0f;  // the measured step
};

// A step above this many seconds is a stall (loading, dragging the window)
// and is replaced by one ordinary step.
constexpr float kMaxFrameStep = 0.2f;

FrameStep ComputeFrameStep(uint32_t measuredMs, uint32_t fixedIntervalMs);
