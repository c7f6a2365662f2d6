#include "objects/ScreenState.h"

#include "objects/CAnimationLibrary.h"

ScreenState& ScreenState::Instance()
{
    static ScreenState state;
    return state;
}

void ScreenState::Step()
{
    if (!enabled)
        return;
    records.clear();
    CAnimationLibrary::Instance().ClearSelfRunning();
    dirty = false;
}
