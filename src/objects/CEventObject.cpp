#include "objects/CEventObject.h"

#include "objects/CEventsManager.h"

CEventObject::~CEventObject()
{
    // Static objects destroyed after the bus find it gone and do nothing.
    CEventsManager::ForgetObject(this);
}

bool IsAnySenderAddress(const void* p)
{
    return p == static_cast<const void*>(CEventsManager::AnySender);
}
