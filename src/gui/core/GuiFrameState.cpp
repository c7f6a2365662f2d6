#include "gui/core/GuiFrameState.h"
#include "engine/services/Service.h"
#include "gui/services/FrameCursor.h"

namespace {

bool g_frameHoverClaimed = false;

std::set<std::string>& FrameClickedSet()
{
    static std::set<std::string> clicked;
    return clicked;
}

}  // namespace

namespace GuiFrameState {

bool IsHoverClaimed()
{
    return g_frameHoverClaimed;
}

void ClaimHover()
{
    g_frameHoverClaimed = true;
}

std::set<std::string>& ClickedControls()
{
    return FrameClickedSet();
}

bool WasClicked(const std::string& uniqueName)
{
    return FrameClickedSet().count(uniqueName) != 0;
}

void RecordFrameCursor(int cursorIndex)
{
    Service<FrameCursor>::Get().Record(cursorIndex);
}

}  // namespace GuiFrameState

void ResetGuiFrameState()
{
    g_frameHoverClaimed = false;
    FrameClickedSet().clear();
}
