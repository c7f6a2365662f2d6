// The registry's side of the event waits: game code anywhere fires the
// game's named events here, and the waiting objects move on.

#include "scene/CWorldObjectRegistry.h"

#include <string>

#include "objects/names/GameEventNames.h"
#include "scene/ObjectEventWaits.h"

void CWorldObjectRegistry::FireEvent(int eventIndex, const std::string& a, const std::string& b)
{
    GetEventWaits().Fire(eventIndex, a, b);
}

void CWorldObjectRegistry::FireEventInt(int eventIndex, const std::string& a, int b)
{
    FireEvent(eventIndex, a, std::to_string(b));
}

void CWorldObjectRegistry::FireEvent(const std::string& eventName, const std::string& a, const std::string& b)
{
    const int index = GameEventNames::GetCode(eventName);
    if (index >= 0) {
        FireEvent(index, a, b);
    }
}

ObjectEventWaits& CWorldObjectRegistry::GetEventWaits()
{
    static ObjectEventWaits waits;
    return waits;
}
