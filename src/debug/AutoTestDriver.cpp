#include "debug/AutoTestDriver.h"

bool AutoTestSkipIntro = false;

bool AutoTestDriver::FrameStep(float dt)
{
    (void)dt;
    return false;
}

bool AutoTestDriver::RenderStep()
{
    return false;
}

bool AutoTestDriver::IterateState(CWorldObject* object, int state)
{
    (void)object;
    (void)state;
    return false;
}

bool AutoTestDriver::IsDebugDraw()
{
    return false;
}
