// The screen gamma that the profile's brightness setting drives: the gamma
// correction answers while it exists; with nobody bound the level goes
// nowhere.
//
// Main thread.
#pragma once

class ScreenGamma {
public:
    virtual ~ScreenGamma() = default;

    // 0 to 100, 50 neutral.
    virtual void SetLevel(float level) { (void)level; }
};
