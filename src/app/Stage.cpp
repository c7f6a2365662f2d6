#include "app/Stage.h"

#include <string>

#include "app/Application.h"
#include "app/LogicalScreen.h"
#include "app/RenderCallback.h"
#include "objects/STDMaterial.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/widgets/PopupDialogs.h"

Stage* g_rootStage = nullptr;
bool g_saveScreenRequest = false;

namespace {

bool HasArea(const LetterboxBar& bar)
{
    return bar.x2 - bar.x1 != 0.0f || bar.y2 - bar.y1 != 0.0f;
}

}  // namespace

Stage* Stage::Create()
{
    return new Stage();
}

Stage::~Stage()
{
    if (GetRootDrawList() == &m_visible)
        SetRootDrawList(nullptr);
    m_visible.Clear();
}

void Stage::Update(float dt)
{
    BaseObject::Update(dt);
    if (PopupDialogs* popups = GetPopupDialogs())
        popups->UpdateTimer(dt);
}

bool Stage::Render()
{
    // The walk files into the root's draw list; while this stage draws,
    // that is its own map (it is the root's in the game).
    DrawList* const previousList = GetRootDrawList();
    SetRootDrawList(&m_visible);
    m_visible.Clear();

    RenderState root;
    root.material = g_defaultMaterial.get();
    RenderTree(root);

    const bool capture = g_saveScreenRequest;
    m_visible.ForEach([capture](int layer, BaseObject* object) {
        if (capture && layer >= kCaptureLayerLimit)
            return false;
        object->Render(object->GetRenderState());
        return true;
    });
    SetRootDrawList(previousList);

    if (PopupDialogs* popups = GetPopupDialogs())
        popups->RenderCurrent(root);

    if (!g_saveScreenRequest)
        return true;

    // The save picture: the frame as drawn, with the letterbox covered.
    Profile* profile = ProfileManager::GetCurrentProfile();
    const ScreenLayout& layout = GetScreenLayout();
    if ((!profile || profile->settings.wide_screen == 0) && (HasArea(layout.bar1) || HasArea(layout.bar2))) {
        DrawRect(layout.bar1.x1, layout.bar1.y1, layout.bar1.x2, layout.bar1.y2, kLetterboxColor);
        DrawRect(layout.bar2.x1, layout.bar2.y1, layout.bar2.x2, layout.bar2.y2, kLetterboxColor);
    }
    if (g_pHGE) {
        // A line after the quads sends them to the target before the grab.
        g_pHGE->Gfx_RenderLine(-1.0f, -1.0f, -1.0f, -1.0f, 0xFFFFFFFF, 0.5f);
    }
    g_saveScreenRequest = false;
    if (g_pHGE) {
        const std::string path = GetProfileFolder() + "screen";
        g_pHGE->Gfx_GrabSurface(path.c_str());
    }
    return false;
}

void SetRootStage(Stage* stage)
{
    if (stage)
        stage->AddRef();
    Stage* previous = g_rootStage;
    g_rootStage = stage;
    BaseObject::SetRootDrawList(stage ? &stage->GetVisibleMap() : nullptr);
    if (previous) {
        // The map holds the stage itself after a frame: without emptying
        // it the stage would keep itself alive.
        previous->ClearVisible();
        previous->ReleaseRef();
    }
}
