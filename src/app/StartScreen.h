// The demo's start screen, the first scene until the main menu exists:
// the menu music, snow falling over the screen that the pointer stirs (the
// mouse particle force takes every "001-snow" system), and the click
// effects that the cursor step draws under the pointer. A movie plays over it at the
// first arrival of a run, once no dialog is open (a click ends it, M plays
// it again) and F switches the flashlight
// on and off. Start-up applies
// the profile's gamma before it shows. The main-menu interface (slot 1)
// lies over it until the main-menu scene takes its place; G lifts it.
//
// Entered and left by the scene switcher for scene kind 1; main thread.
#pragma once

class BaseObject;
class CMovieImpl;

class StartScreen {
public:
    static constexpr const char* kMusic = "menu_mus";
    static constexpr const char* kSnow = "001-snow";
    static constexpr const char* kMovie = "demo_intro";
    static constexpr const char* kFlashlight = "flashlight";
    static constexpr int kFlashlightKey = 'F';  // toggles the flashlight
    static constexpr int kMovieKey = 'M';       // plays the movie again
    static constexpr int kMenuKey = 'G';        // shows or lifts the main-menu interface
    static constexpr int kProgressKey = 'P';    // fills the menu's progress bar by a quarter
    static constexpr int kMenuSlot = 1;         // the main menu's interface slot
    static constexpr const char* kProgressBar = "demo_progress";
    static constexpr const char* kBlackoutSprite = "spt_dialog_blackout";

    // Starts the music and the snow; entering again while shown changes
    // nothing.
    static void Enter();
    // Stops the snow; the music goes on until another scene changes it.
    static void Leave();
    static void Update(float dt);
    static void Render();

    static bool IsShown();
    // Shows or hides every top-level control of the main-menu interface;
    // false when the slot has none.
    static bool ShowMenu(bool show);
    static bool IsMenuShown();
    // The darkening under dialogs while the screen is shown, else null.
    static BaseObject* GetBlackout();
    // Plays the start movie from its beginning; false when it has no
    // template.
    static bool PlayMovie();
    // Switches the flashlight on or off; false when the effects file has
    // none.
    static bool ToggleFlashlight();
    // Moves the menu's progress bar a quarter further, from full back to
    // empty; false when the shown menu has no bar.
    static bool StepProgress();
    // The playing start movie, or null once it ended.
    static CMovieImpl* GetMovie();
    // True until the run's first start movie has begun.
    static bool IsMovieDue();
    // Lets the next arrival play the movie again, as a new run would.
    static void ResetMovieDue();
    // The snow's particle system, -1 while none runs.
    static int GetSnowHandle();
};
