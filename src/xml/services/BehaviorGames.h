// Whether the behaviour game of a behaviour file stands in its solved
// state: the game base answers. With nobody bound nothing is solved.
//
// Main thread.
#pragma once

#include <string>

class BehaviorGames {
public:
    virtual ~BehaviorGames() = default;

    virtual bool IsSolved(const std::string& pathBehavior)
    {
        (void)pathBehavior;
        return false;
    }
};
