// The charges the game screen's clip buttons show: the hint recharge time
// spent and the skip charge.
//
// Answered by the game's hint system, which binds itself for its lifetime
// (the base game scene stands in for it while it runs); these bodies answer
// as fully charged. Main thread.
#pragma once

#include <optional>

class HintCharges {
public:
    virtual ~HintCharges() = default;

    // Seconds of hint recharge spent since the last hint; none: charged.
    virtual std::optional<float> HintRechargeElapsed() { return std::nullopt; }
    // The skip charge in percent.
    virtual float SkipChargePercent() { return 100.0f; }
};
