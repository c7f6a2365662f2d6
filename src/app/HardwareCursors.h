// The hardware cursors: the operating-system pointer of the 31 cursor types
// under "data/hardware_cursors/", animated at each type's frame rate and
// chosen every frame.
//
// One global; loaded by run, destroyed by shutdown; main thread only (the
// frame callback animates it, the render callback selects the type and
// draws the click effects). With the custom cursor switched off a type
// shows its system fallback (arrow, hand or move) instead of its frames.
// Selections are ignored while the mouse is outside the window, and the
// pointer is hidden in frames that cleared the cursor-visible flag.
#pragma once

class ClickParticles;

class HardwareCursors {
public:
    static constexpr int kTypeCount = 31;

    // Loads the system fallbacks and every cursor file (type 1, type 0,
    // then 2 to 30), then shows type 0 when the mouse is over the window.
    static void LoadAll();
    // Frees every frame, texture and system cursor.
    static void Destroy();
    // Advances the click particles, drops the fallback once the custom
    // cursor is on, and animates the selected type.
    static void Update(float dt);
    static ClickParticles& GetClickParticles();
    // Shows a cursor type (-1: none). A type never loaded, or the one
    // already shown, changes nothing.
    static void Select(int type);
    static int GetSelected();
    // Draws the click particles.
    static void Render(float x, float y);
    // Cheat mode only: draws the selected type's current frame with its
    // hot spot at the mouse; false when it drew nothing.
    static bool RenderDebugCursor(float x, float y);

    // What the pointer shows, for the render callback's diagnostics and
    // tests.
    // The system cursor shown in place of the custom one (Windows cursor
    // id: 32512 arrow, 32649 hand, 32646 move), or 0.
    static int GetOverride();
    // The frame now shown of the selected type (0 when none).
    static int GetFrame();
    // Whether the last pointer change hid the pointer.
    static bool IsPointerHidden();
    // Whether a type's file was loaded, and its number of frames.
    static bool IsLoaded(int type);
    static int GetFrameCount(int type);
};

// The current profile's custom-cursor setting, or the default settings'
// when there is no profile.
bool IsCustomCursorOn();
// Engine bool state 6 (hide the system cursor) follows the custom cursor.
void ApplyCustomCursorState();
