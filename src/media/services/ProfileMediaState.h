// What sound and particles ask of the current profile: the player's
// volumes, mute flag and name, the progress entries that keep the important
// back music across scene changes, and the options that decide which
// particle effects show. Answered from the profile manager's current
// profile (CurrentProfileMedia), bound by start-up for the whole run.
//
// Neutral: no current profile.
//
// Main thread.
#pragma once

#include <string>

// The current profile's sound settings.
struct SoundProfileVolumes {
    int sound = 0;
    int effects = 0;
    int environment = 0;
    int voice = 0;
    int music = 0;
    bool muted = false;
};

// The current profile's settings that decide which effects are shown.
struct ParticleProfileFilter {
    int levelDifficulty = 0;  // 0 easy, 1 normal, 2 hard, 3 custom
    bool sparklesOnActiveAreas = true;
    bool sparklesOnHiddenObjects = true;
    bool specialEffects = true;
};

class ProfileMediaState {
public:
    virtual ~ProfileMediaState() = default;

    // False when there is no current profile; otherwise fills `out`.
    virtual bool Volumes(SoundProfileVolumes* out)
    {
        (void)out;
        return false;
    }
    // The current profile's name; false without a current profile.
    virtual bool PlayerName(std::wstring* out)
    {
        (void)out;
        return false;
    }
    // The active progress block's resource entries (the important back
    // music is kept there): remove every entry whose name begins with the
    // prefix; add one entry of that name; take (find and remove) the first
    // entry in name order that begins with the prefix. Nothing, or false,
    // without a current profile.
    virtual void RemoveProgressEntries(const std::string& prefix) { (void)prefix; }
    virtual void AddProgressEntry(const std::string& name) { (void)name; }
    virtual bool TakeProgressEntry(const std::string& prefix, std::string* name)
    {
        (void)prefix;
        (void)name;
        return false;
    }
    // The effect options; false when there is no current profile.
    virtual bool ParticleFilter(ParticleProfileFilter* out)
    {
        (void)out;
        return false;
    }
};
