// The names the player's earlier choices redefine: a periodic sound plays,
// and a movie shows, what the current location redefines its name to.
// Answered by the scene's object redefiner (bound by start-up for the whole
// run).
//
// Neutral: names stay as they are.
//
// Main thread.
#pragma once

#include <string>

class NameRedefinitions {
public:
    virtual ~NameRedefinitions() = default;
    virtual std::string SoundName(const std::string& name) { return name; }
    // The movie template a movie name is redefined to.
    virtual std::string MovieName(const std::string& name) { return name; }
};
