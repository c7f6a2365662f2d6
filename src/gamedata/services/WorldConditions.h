// What the player data tells the world-object registry and asks of it: a
// timed call queued, a condition value announced, and whether the registry
// is busy (a busy registry blocks storing a game state). The registry
// answers; with nobody bound nothing is queued or announced and the
// registry is idle.
//
// Main thread.
#pragma once

#include <cstdint>
#include <string>

class WorldConditions {
public:
    virtual ~WorldConditions() = default;

    virtual void AddTimedCall(int kind, const std::string& name, const std::string& text)
    {
        (void)kind, (void)name, (void)text;
    }
    virtual void NotifyCondition(int kind, const std::string& name, int32_t value)
    {
        (void)kind, (void)name, (void)value;
    }
    virtual bool IsBusy() { return false; }
};
