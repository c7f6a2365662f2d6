// The back music of the current location: the sound system asks for the
// next track when the last one ends. The game flow's locations answer.
//
// Neutral: nothing to play.
//
// Main thread.
#pragma once

#include <string>

class LocationMusic {
public:
    virtual ~LocationMusic() = default;
    // The next track and the pause to keep after it, in seconds; false when
    // there is nothing to play.
    virtual bool NextBackMusic(std::string* name, float* pause)
    {
        (void)name;
        (void)pause;
        return false;
    }
};
