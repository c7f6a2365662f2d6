// The interface controls a game hides or disables while it runs, and the small classification queries on a game's description.
#include <functional>
#include <string>

#include "game/CBaseGame.h"

bool IsFindTypeGame(const CBaseGame*) { return false; }
bool IsFindTypeDesc(const TGame*) { return false; }

void CBaseGame::ApplyControlStates() {}
bool CBaseGame::IsChildGame() { return false; }
int CBaseGame::GetGameCategory() { return 0; }
bool CBaseGame::IsMorphGame() const { return false; }
bool CBaseGame::IgnoresInventoryArea() const { return m_bIgnoreInventoryArea != 0; }
void CBaseGame::SetReleaseHook(std::function<void(CBaseGame*)>) {}
