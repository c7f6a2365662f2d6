// A movie's own named sound: played at most once until it is stopped.
//
// Main thread.
#pragma once

#include <string>

#include "media/CSoundSystem.h"

struct MovieSoundSlot {
    std::string name;
    SoundChannelPtr channel;

    // Plays the name once (no loop) unless the slot already holds a channel.
    void PlayOnce();
    // Stops the slot's channel and lets it go.
    void Stop();
};
