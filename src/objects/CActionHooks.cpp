#include "objects/CActionHooks.h"

#include "objects/GuiMessage.h"
#include "objects/names/GuiMessageNames.h"
#include "objects/ObjectHooks.h"

namespace {

CActionHooks g_defaultHooks;
CActionHooks* g_hooks = nullptr;

}  // namespace

CActionHooks::~CActionHooks() = default;

bool CActionHooks::HasControlCenter() { return HookHasControlCenter(); }

// The control center's game flow, the games' linked games and the engine
// messages arrive with the game control center; until then these do
// nothing.
void CActionHooks::PlayParallelGame() {}
void CActionHooks::SetBlackoutAlpha(float) {}
void CActionHooks::PlayLinkedGame(int) {}
void CActionHooks::HandleEngineMessage(const GuiMessage&) {}

// Without the GUI's hooks (gui/core/GuiActionHooks.h) in force an element
// is at skin 0, plays nothing and ignores messages, and no element can be
// found by name.
int CActionHooks::GetSkin(const CActionHolder&) { return 0; }
void CActionHooks::SetSkin(CActionHolder&, int) {}
int CActionHooks::CountRunningMovies(const CActionHolder&, const std::string&) { return 0; }
void CActionHooks::DisableClick(CActionHolder&) {}
void CActionHooks::ProcessMessage(CActionHolder&, const GuiMessage&) {}
bool CActionHooks::SendToGuiElement(const std::string&, const GuiMessage&) { return false; }

int CActionHooks::GuiMessageCode(const std::string& name) { return GuiMessageCodeFromName(name.c_str()); }

void CActionHooks::GetMousePos(float& x, float& y)
{
    x = 0.0f;
    y = 0.0f;
    if (g_objectHooks.getMousePos) {
        g_objectHooks.getMousePos(&x, &y);
    }
}

// Live movies arrive with the movie manager, scene objects with their
// registry; until then there are none.
void CActionHooks::FinishMovie(const std::string&) {}
void CActionHooks::IterateObjects(const std::string&) {}
bool CActionHooks::SendToSceneObject(const std::string&, const GuiMessage&) { return false; }

CActionHooks& GetActionHooks() { return g_hooks ? *g_hooks : g_defaultHooks; }

CActionHooks* SetActionHooks(CActionHooks* hooks)
{
    CActionHooks* previous = g_hooks;
    g_hooks = hooks;
    return previous;
}
