// Lookups over a game: its world objects, its parameter strings, its sub-game links, the profile's record of it, and a few scene queries.
#include <deque>
#include <string>
#include <vector>

#include "game/CBaseGame.h"

CWorldObject* FindGameObjectByName(CBaseGame*, const std::string&) { return nullptr; }
bool CollectSpawnGroupObjects(CBaseGame*, const std::string&, std::vector<CWorldObject*>&, bool) { return false; }
bool CollectGameObjectsByDescName(CBaseGame*, const std::string&, std::deque<CWorldObject*>&, bool) { return false; }
CWorldObject* FindVisibilityOpener(CBaseGame*, CWorldObject*) { return nullptr; }
CWorldObject* FindSwapStateOpener(CBaseGame*, CWorldObject*) { return nullptr; }
std::string GetParamGroupValue(const std::vector<TParam>&, const std::string&) { return {}; }
void SplitStringInto(const std::string&, const char*, std::vector<std::string>& out) { out.clear(); }

bool CBaseGame::CanFindObject(const THidingObjectDesc*) { return false; }
int CBaseGame::FindInventorySubGame(const std::string&, TSubGameBlock*, TSubGameDesc*, int) { return -1; }
int CBaseGame::GetLinkedSubGame(CWorldObject*, TSubGameBlock*, TSubGameDesc*) { return -1; }
int CBaseGame::GetSubGameLocation(CWorldObject*) const { return -1; }
void CBaseGame::FirePromptsByCount(int) {}
void CBaseGame::FirePromptsByName(const char*) {}
bool CBaseGame::IsInFindList(const std::string&) const { return false; }
bool CBaseGame::IsAlternativeFontConditionMet(CWorldObject*) const { return false; }
void CBaseGame::StopObjectVoices() {}
void CBaseGame::ApplyFrameSoundVolumes(bool) {}
const TSubGameDesc* CBaseGame::FindSubGameDesc(int) const { return nullptr; }
std::map<std::string, std::string>* CBaseGame::GetProfileGameState(bool) { return nullptr; }
CSpriteEffect* CBaseGame::FindPendingFlight(const std::string&) const { return nullptr; }
bool CBaseGame::HasInventoryItems() const { return false; }
bool CBaseGame::CanSaveState(const TSubGameDesc*) const { return false; }
void CBaseGame::FinishPendingFlights() {}
void CBaseGame::ReleasePendingFlights() {}
CBaseGui* CBaseGame::FindInventoryPanel() { return nullptr; }
CBaseGui* CBaseGame::FindToolbarPanel() { return nullptr; }
BaseObject* CBaseGame::FindAttachedObject(const std::string&) const { return nullptr; }
