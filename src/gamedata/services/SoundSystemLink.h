// What the player data asks of the sound system: whether a sound name is
// known, the volumes of the sound groups and of the music channel, resuming
// the music, and whether the system is busy. The sound system answers; with
// nobody bound no sound is known, there is no music channel and the system
// is idle.
//
// Main thread.
#pragma once

#include <string>

class SoundSystemLink {
public:
    virtual ~SoundSystemLink() = default;

    virtual bool HasSound(const std::string& name)
    {
        (void)name;
        return false;
    }
    // Percentages of the whole sound, the effects, the environment and the
    // voices.
    virtual void ApplyVolumes(int sound, int effects, int environment, int voice)
    {
        (void)sound, (void)effects, (void)environment, (void)voice;
    }
    // False when no music channel exists.
    virtual bool SetMusicVolume(int percent)
    {
        (void)percent;
        return false;
    }
    virtual void ResumeMusic() {}
    // True while the sound system is not idle.
    virtual bool IsBusy() { return false; }
};
