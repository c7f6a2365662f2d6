// The registry's companions: the object descriptions with the resource
// script of their sprites, the global objects and the inventory settings.

#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/GlobalObjects.h"
#include "scene/InventorySettings.h"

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
