#include "app/AppRunServices.h"

#include "debug/AutoTestDriver.h"
#include "engine/core/CommandLine.h"

void DriverAutoTestSteps::FrameStep(float dt)
{
    if (g_appFlags.autoTest)
        AutoTestDriver::FrameStep(dt);
}

void DriverAutoTestSteps::RenderStep()
{
    if (g_appFlags.autoTest)
        AutoTestDriver::RenderStep();
}
