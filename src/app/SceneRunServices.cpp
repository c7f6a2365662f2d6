#include "app/SceneRunServices.h"

#include "app/Application.h"
#include "app/FpsOverlay.h"
#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "app/Stage.h"
#include "game/CGameControlCenter.h"
#include "gui/core/CGuiManager.h"

namespace {

// The newest run's services alive, for the command line's auto-test start.
SceneRunServices* g_liveSceneServices = nullptr;

}  // namespace

SceneRunServices::SceneRunServices() : m_previousLive(g_liveSceneServices)
{
    g_liveSceneServices = this;
}

SceneRunServices::~SceneRunServices()
{
    if (g_liveSceneServices == this)
        g_liveSceneServices = m_previousLive;
}

void SceneRunServices::WatchAutoTest()
{
    if (g_liveSceneServices && !g_liveSceneServices->m_autoTestBind)
        g_liveSceneServices->m_autoTestBind.emplace(g_liveSceneServices->m_autoTest);
}

BaseObject* SceneRunServices::StageAnswers::SceneRoot()
{
    return g_rootStage;
}

hgeResourceManager* SceneRunServices::StageAnswers::Resources()
{
    return g_mainResources;
}

// A clearing fade waits while the flow is switching games (4), or while it
// is loading (1) into the hidden-object game's interface (slot 2).
bool SceneRunServices::StageAnswers::HoldScreenFade()
{
    if (GameFlowState == 4)
        return true;
    return GameFlowState == 1 && g_guiManager && g_guiManager->GetCurrentInterface() == 2;
}

int SceneRunServices::StageAnswers::CursorKind()
{
    return HardwareCursors::GetSelected();
}

void SceneRunServices::StageAnswers::HideFrameCursor()
{
    g_frameCursor = -1;
}

bool SceneRunServices::DebugAnswers::IsMaskView()
{
    return g_debugSwitches.tabToggle;
}
