#include "scene/InventorySettings.h"

#include "xml/bound_xml_loader.h"

bool InventorySettings::Load(const std::string& path)
{
    InvSettings settings;
    if (!LoadBoundFile(settings, path.c_str(), "inv_params"))
        return false;
    m_settings = std::move(settings);
    return true;
}

const TParam* InventorySettings::FindMultiParam(const std::string& name) const
{
    for (const TParam& param : m_settings.multi_params) {
        if (param.m_Name == name)
            return &param;
    }
    return nullptr;
}

const TweensPool* InventorySettings::FindTweenPool(const std::string& name) const
{
    for (const TweensPool& pool : m_settings.tweens) {
        if (pool.name == name)
            return &pool;
    }
    return nullptr;
}

const TweensPool* InventorySettings::FindTweenPoolByType(int type) const
{
    for (const TweensPool& pool : m_settings.tweens) {
        if (pool.type == type)
            return &pool;
    }
    return nullptr;
}

const TweensPool* InventorySettings::GetLastTweenPool() const
{
    return m_settings.tweens.empty() ? nullptr : &m_settings.tweens.back();
}
