// The loading screen's progress bar: the GUI fills its own share, the
// loading screen knows the others.
//
// Answered by the application's loading screen, which binds itself for its
// lifetime; this body counts the other shares as nothing. Main thread.
#pragma once

class LoadingScreenShares {
public:
    virtual ~LoadingScreenShares() = default;

    // The loading screen's other shares together, in percent.
    virtual float OtherShares() { return 0.0f; }
};
