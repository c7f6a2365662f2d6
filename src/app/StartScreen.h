// The demo's start screen, the first scene until the main menu exists:
// the menu music, snow falling over the screen that the pointer stirs (the
// mouse particle force takes every "001-snow" system), and the click
// effects that the cursor step draws under the pointer, and the start room
// (app/StartRoom.h) with its world objects. Start-up applies
// the profile's gamma before it shows.
//
// Entered and left by the scene switcher for scene kind 1; main thread.
#pragma once

class StartScreen {
public:
    static constexpr const char* kMusic = "menu_mus";
    static constexpr const char* kSnow = "001-snow";

    // Starts the music and the snow; entering again while shown changes
    // nothing.
    static void Enter();
    // Stops the snow; the music goes on until another scene changes it.
    static void Leave();
    static void Update(float dt);
    static void Render();

    static bool IsShown();
    // The snow's particle system, -1 while none runs.
    static int GetSnowHandle();
};
