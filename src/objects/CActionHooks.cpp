#include "objects/CActionHooks.h"

#include "objects/GuiMessage.h"
#include "objects/names/GuiMessageNames.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "objects/services/LogicalPointer.h"

CActionHooks::~CActionHooks() = default;

bool CActionHooks::HasControlCenter() { return Service<GameScreenState>::Get().HasControlCenter(); }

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
    Service<LogicalPointer>::Get().GetPos(&x, &y);
}

// Live movies arrive with the movie manager, scene objects with their
// registry; until then there are none.
void CActionHooks::FinishMovie(const std::string&) {}
void CActionHooks::IterateObjects(const std::string&) {}
bool CActionHooks::SendToSceneObject(const std::string&, const GuiMessage&) { return false; }
