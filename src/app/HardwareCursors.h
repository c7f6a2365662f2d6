// The hardware cursors: the operating-system cursors of the 31 cursor types
// under "data/hardware_cursors/", animated and chosen every frame.
//
// One global; loaded by run, destroyed by shutdown; main thread. For now no
// cursor is loaded; the cursor types and their animation will live here.
// The custom-cursor switch and the click effects (scene/ClickParticles.h),
// which its update and drawing run first, are real.
#pragma once

class ClickParticles;

class HardwareCursors {
public:
    static void LoadAll();
    static void Destroy();
    // Starts, advances and ends the click particles first.
    static void Update(float dt);
    static ClickParticles& GetClickParticles();
    // Shows a cursor type (-1: none).
    static void Select(int type);
    static int GetSelected();
    // Draws the click particles, then the cursor's software image at the
    // mouse when it uses one.
    static void Render(float x, float y);
    // Draws the cursor image at the mouse for debugging (debug flag only);
    // false when it drew nothing.
    static bool RenderDebugCursor(float x, float y);
};

// The current profile's custom-cursor setting, or the default settings'
// when there is no profile.
bool IsCustomCursorOn();
// Engine bool state 6 (hide the system cursor) follows the custom cursor.
void ApplyCustomCursorState();
