// The automatic test driver as the lower layers see it: the command line's
// "auto_test" starts it, and its debug-draw switch makes meshes and
// materials outline what they draw. With nobody bound "auto_test" only sets
// its flags and clears the old logs, and nothing is outlined.
//
// Main thread.
#pragma once

class AutomaticTest {
public:
    virtual ~AutomaticTest() = default;

    // Puts the driver's frame, render and iteration steps in place.
    virtual void Start() {}
    // While on, meshes and materials outline what they draw when the End
    // key is held.
    virtual bool IsDebugDraw() { return false; }
};
