// A player profile: settings and progress of one player.
//
// Owned by the profile manager; main thread only. For now it carries the
// settings that start-up and the logical screen read; the progress blocks,
// the saving and the settings application will live here.
#pragma once

#include <cstdint>
#include <string>

struct ProfileSettings {
    int level_difficulty = 1;
    uint8_t full_screen = 0;
    uint8_t wide_screen = 0;
    uint8_t custom_cursor = 0;
};

class Profile {
public:
    std::wstring name;
    ProfileSettings settings;

    // Writes the profile file (nothing yet).
    void Save();
};

// Applies a profile's settings to the running program (volumes, gamma,
// cursor); nothing for a null profile.
void ApplyProfileSettings(Profile* profile);
