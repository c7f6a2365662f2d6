// The looping-sound list: sounds the main menu keeps going (a menu loop
// that stops is played again by the menu each frame) until play starts,
// when the menu stops them all and empties the list.
//
// Whoever starts such a loop adds it; the menu reads and empties the list.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "media/CSoundSystem.h"

struct LoopingSound {
    std::string name;
    bool loop = true;
    SoundChannelPtr channel;
};

std::vector<LoopingSound>& LoopingSounds();
// Plays again every entry that is neither playing nor paused.
void RestartStoppedLoopingSounds();
// Stops (or fades) every channel of the list and empties it.
void StopLoopingSounds(bool fade);
