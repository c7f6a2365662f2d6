// The current profile's answers to sound and particles (ProfileMediaState):
// its volumes, mute flag and name, the progress entries that keep the
// important back music across scene changes, and the effect options. It
// holds nothing itself: every answer reads the profile manager's current
// profile at the time of asking.
//
// Start-up binds one for the whole run; tests that want the real profile
// behind the sound system or the particles bind one by scope.
//
// Main thread.
#pragma once

#include "media/services/ProfileMediaState.h"

class CurrentProfileMedia : public ProfileMediaState {
public:
    bool Volumes(SoundProfileVolumes* out) override;
    bool PlayerName(std::wstring* out) override;
    void RemoveProgressEntries(const std::string& prefix) override;
    void AddProgressEntry(const std::string& name) override;
    bool TakeProgressEntry(const std::string& prefix, std::string* name) override;
    bool ParticleFilter(ParticleProfileFilter* out) override;
};
