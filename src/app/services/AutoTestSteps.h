// The automatic test's part in each frame: the frame callback hands it the
// frame's time after the debug keys, and the render callback lets it draw
// last, just before the frame is shown. The driver (debug/AutoTestDriver.h)
// answers while the command line holds "auto_test"; otherwise nothing
// happens. Bound for the whole run (app/RunServices.h). Main thread.
#pragma once

class AutoTestSteps {
public:
    virtual ~AutoTestSteps() = default;
    virtual void FrameStep(float /*dt*/) {}
    virtual void RenderStep() {}
};
