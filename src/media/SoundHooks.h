// What the sound system asks of the layers above it: the player's volumes
// and progress live in the player data, the focus flag in the application,
// the next location track in the game flow, the auto play switch in the
// automatic test, the interface-loading flag in the GUI and the sound
// redefinitions in the scene. Those layers fill these slots at start-up.
//
// A null slot answers as a game with nothing loaded would: no current
// profile, the window focused, no game open, nothing being loaded, no next
// track, names as they are.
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

struct SoundHooks {
    // False when there is no current profile; otherwise fills `out`.
    bool (*profileVolumes)(SoundProfileVolumes* out) = nullptr;
    // The current profile's name; false without a current profile.
    bool (*profileName)(std::wstring* out) = nullptr;
    // The active progress block's resource entries (the important back
    // music is kept there): remove every entry whose name begins with the
    // prefix; add one entry of that name; take (find and remove) the first
    // entry in name order that begins with the prefix. Nothing, or false,
    // without a current profile.
    void (*removeProgressEntries)(const std::string& prefix) = nullptr;
    void (*addProgressEntry)(const std::string& name) = nullptr;
    bool (*takeProgressEntry)(const std::string& prefix, std::string* name) = nullptr;

    // The game window has the focus.
    bool (*hasFocus)() = nullptr;
    // A game is open in the game scene (the control center's current game).
    bool (*isGameRunning)() = nullptr;
    // The automatic test plays by itself.
    bool (*isAutoPlay)() = nullptr;
    // A GUI interface file is being loaded.
    bool (*isInterfaceLoading)() = nullptr;
    // The next back-music track of the current location and the pause to
    // keep after it, in seconds; false when there is nothing to play.
    bool (*nextBackMusic)(std::string* name, float* pause) = nullptr;
    // The name the current location redefines a sound to.
    std::string (*redefineName)(const std::string& name) = nullptr;
    std::string (*redefineMovieName)(const std::string& name) = nullptr;  // the movie template a movie name is redefined to
};

extern SoundHooks g_soundHooks;
