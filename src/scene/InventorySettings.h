// The inventory settings of the world-object registry: named parameter
// groups (`TParam`) and tween presets (`TweensPool`) that flights to and
// from the inventory look up, read from an "inv_params" element
// (`InvSettings`).
//
// The registry owns one (CWorldObjectRegistry::GetInventorySettings). Main
// thread only.
#pragma once

#include <string>

#include "xml/THintBehavior.h"

class InventorySettings {
public:
    // Reads the "inv_params" element of the file (disk first, then the
    // virtual file system; a corrupt file shows the corrupt-file box). The
    // settings are replaced only when it binds.
    bool Load(const std::string& path);
    void Clear() { m_settings = InvSettings(); }

    // The parameter group of that name, or null.
    const TParam* FindMultiParam(const std::string& name) const;
    // The tween preset of that name, or of that type number, or null.
    const TweensPool* FindTweenPool(const std::string& name) const;
    const TweensPool* FindTweenPoolByType(int type) const;
    // The last preset, or null when there is none.
    const TweensPool* GetLastTweenPool() const;

    const InvSettings& Get() const { return m_settings; }

private:
    InvSettings m_settings;
};
