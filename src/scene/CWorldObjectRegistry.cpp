#include "scene/CWorldObjectRegistry.h"

#include <utility>

#include "scene/DescriptionCache.h"
#include "scene/GlobalObjects.h"
#include "scene/InventorySettings.h"

namespace {

std::vector<CWorldObjectRegistry::PendingCall>& Pending()
{
    static std::vector<CWorldObjectRegistry::PendingCall> pending;
    return pending;
}

int g_busyCount = 0;

}  // namespace

void CWorldObjectRegistry::AddTimedCall(int kind, const std::string& name, const std::string& text)
{
    Pending().push_back(PendingCall{kind, name, text});
}

void CWorldObjectRegistry::NotifyCondition(int kind, const std::string& name, int32_t value)
{
    Pending().push_back(PendingCall{kind, name, std::to_string(value)});
}

bool CWorldObjectRegistry::IsBusy()
{
    return g_busyCount > 0;
}

void CWorldObjectRegistry::SetBusyCount(int count)
{
    g_busyCount = count;
}

const std::vector<CWorldObjectRegistry::PendingCall>& CWorldObjectRegistry::GetPendingCalls()
{
    return Pending();
}

std::vector<CWorldObjectRegistry::PendingCall> CWorldObjectRegistry::TakePendingCalls()
{
    std::vector<PendingCall> taken;
    taken.swap(Pending());
    return taken;
}

void CWorldObjectRegistry::Clear()
{
    Pending().clear();
    g_busyCount = 0;
}

DescriptionCache& CWorldObjectRegistry::GetDescriptionCache()
{
    static DescriptionCache cache;
    return cache;
}

GlobalObjects& CWorldObjectRegistry::GetGlobalObjects()
{
    static GlobalObjects objects;
    return objects;
}

InventorySettings& CWorldObjectRegistry::GetInventorySettings()
{
    static InventorySettings settings;
    return settings;
}

THidingObjectDesc* CWorldObjectRegistry::FindDescription(const char* name)
{
    return name ? GetDescriptionCache().Find(name) : nullptr;
}

THidingObjectDesc* CWorldObjectRegistry::FindDescription2(const std::string& type)
{
    return GetDescriptionCache().FindByType(type);
}
