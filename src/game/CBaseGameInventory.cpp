// The hand-off of objects to the inventory: the profile's list changes at once, a flight carries the picture to the strip, the strip shows it on arrival.
#include <string>

#include "game/CBaseGame.h"

CSpriteEffect* CBaseGame::AddToInventory(const std::string&, CBaseGame*, const hgeVector*, int, bool, hgeSprite*)
{
    return nullptr;
}

CSpriteEffect* CBaseGame::AddToInventory2(const THidingObjectDesc*, const hgeVector*, hgeSprite*, hgeSprite*)
{
    return nullptr;
}

CSpriteEffect* CBaseGame::AddPickupEffect(CBaseGui*, CWorldObject*, void*, float, bool)
{
    return nullptr;
}

bool CBaseGame::FinishProcessToInventory(CSpriteEffect*)
{
    return false;
}

bool CBaseGame::FinishArrivedFlights()
{
    return !m_vPendingFlights.empty();
}

bool CBaseGame::IsWaitingForFlight(CBaseGame*) const
{
    return false;
}

void CBaseGame::AddActivatedObject(int, const std::string&) {}

void CBaseGame::AddAcceptedObject(int, const std::string&) {}

void CBaseGame::AddToNeedIterate(int, const std::string&, int, int, int) {}

void CBaseGame::RunAutoIterations(CBaseGame*) {}

void CBaseGame::TakeFromInventory(const std::string&) {}

bool CBaseGame::HasInventoryItem(const std::string&) const
{
    return false;
}

void CBaseGame::FinishHandOff(CWorldObject*) {}
