// The app's own services for the whole run: the automatic test's steps,
// answered by its driver. One member of RunServices. Main thread.
#pragma once

#include "app/services/AutoTestSteps.h"
#include "engine/services/Service.h"

// The driver's steps, while the command line holds "auto_test".
class DriverAutoTestSteps final : public AutoTestSteps {
public:
    void FrameStep(float dt) override;
    void RenderStep() override;
};

struct AppRunServices {
    DriverAutoTestSteps autoTest;
    ScopedBind<AutoTestSteps> autoTestBind{autoTest};
};
