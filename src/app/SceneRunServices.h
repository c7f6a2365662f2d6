// The scene layer's services that whole-run objects answer: the stage (the
// root stage, the main resources, the cursor, the screen fade), the debug
// views, and the automatic test's watch, bound once the command line asks
// for "auto_test". One member of RunServices.
//
// Main thread.
#pragma once

#include <optional>

#include "debug/AutoTestDriver.h"
#include "engine/services/Service.h"
#include "scene/services/DebugView.h"
#include "scene/services/StageLink.h"

class SceneRunServices {
public:
    SceneRunServices();
    ~SceneRunServices();
    SceneRunServices(const SceneRunServices&) = delete;
    SceneRunServices& operator=(const SceneRunServices&) = delete;

    // Binds the automatic test's watch for the rest of the run (the
    // command line's "auto_test"); nothing while no run's services live.
    static void WatchAutoTest();

private:
    class StageAnswers final : public StageLink {
    public:
        BaseObject* SceneRoot() override;
        hgeResourceManager* Resources() override;
        bool HoldScreenFade() override;
        int CursorKind() override;
        void HideFrameCursor() override;
    };
    class DebugAnswers final : public DebugView {
    public:
        bool IsMaskView() override;
    };

    // The run's services that were in force before these (nested runs in tests).
    SceneRunServices* m_previousLive = nullptr;
    StageAnswers m_stage;
    DebugAnswers m_debug;
    AutoTestIterationWatch m_autoTest;
    ScopedBind<StageLink> m_stageBind{m_stage};
    ScopedBind<DebugView> m_debugBind{m_debug};
    std::optional<ScopedBind<AutoTestWatch>> m_autoTestBind;
};
