// The order of the global map's levels: the global map's locations answer;
// with nobody bound no level has one before it.
//
// Main thread.
#pragma once

#include <string>

class GlobalMapOrder {
public:
    virtual ~GlobalMapOrder() = default;

    // The level before the given one; empty when none.
    virtual std::string PreviousLevel(const std::string& level)
    {
        (void)level;
        return {};
    }
};
