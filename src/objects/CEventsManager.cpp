#include "objects/CEventsManager.h"

void CEventsManager::SendEvent(int group, int eventId, CEventObject* sender)
{
    (void)group;
    (void)eventId;
    (void)sender;
}

void CEventsManager::Update(float dt)
{
    (void)dt;
}
