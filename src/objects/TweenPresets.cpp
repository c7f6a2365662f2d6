#include "objects/TweenPresets.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/services/Service.h"
#include "objects/TweensPool.h"
#include "objects/services/TweenPresetReader.h"

namespace {

// One list of presets. The records live in `m_records` for the whole run
// and never move; `m_lookup` is the current file's list, in file order.
class PresetTable {
public:
    // Makes `presets` the current list. Each new preset takes over the
    // record of an earlier preset of the same name (the n-th of a name the
    // n-th record of that name), so pointers held across a reload see the
    // new values; the other presets get new records.
    void Replace(std::vector<TweensPool>&& presets)
    {
        std::unordered_map<std::string, std::vector<TweensPool*>> free;
        for (const std::unique_ptr<TweensPool>& record : m_records)
            free[record->name].push_back(record.get());
        for (auto& [name, records] : free)
            std::reverse(records.begin(), records.end());  // taken from the back, oldest first

        m_lookup.clear();
        m_lookup.reserve(presets.size());
        for (TweensPool& preset : presets) {
            TweensPool* record = nullptr;
            auto it = free.find(preset.name);
            if (it != free.end() && !it->second.empty()) {
                record = it->second.back();
                it->second.pop_back();
                *record = std::move(preset);
            } else {
                m_records.push_back(std::make_unique<TweensPool>(std::move(preset)));
                record = m_records.back().get();
            }
            m_lookup.push_back(record);
        }
    }

    TweensPool* Find(const std::string& name) const
    {
        for (TweensPool* record : m_lookup)
            if (record->name == name)
                return record;
        return nullptr;
    }

    bool Load(const char* path)
    {
        // A file that cannot be read or bound leaves the list empty, on a
        // reload as on the first load; the records stay for their holders.
        std::vector<TweensPool> presets;
        if (!Service<TweenPresetReader>::Get().Read(path, presets)) {
            m_lookup.clear();
            return false;
        }
        Replace(std::move(presets));
        return true;
    }

    size_t Count() const { return m_lookup.size(); }
    void Clear() { m_lookup.clear(); }

private:
    std::vector<std::unique_ptr<TweensPool>> m_records;
    std::vector<TweensPool*> m_lookup;
};

PresetTable& GuiTable()
{
    static PresetTable table;
    return table;
}

PresetTable& ObjectTable()
{
    static PresetTable table;
    return table;
}

}  // namespace

void TweenPresets::Load()
{
    LoadGuiTweens(kGuiTweensPath);
    LoadObjectTweens(kObjectTweensPath);
}

bool TweenPresets::LoadGuiTweens(const char* path)
{
    return GuiTable().Load(path);
}

bool TweenPresets::LoadObjectTweens(const char* path)
{
    return ObjectTable().Load(path);
}

TweensPool* TweenPresets::Find(const std::string& name)
{
    return GuiTable().Find(name);
}

TweensPool* TweenPresets::FindObjectTween(const std::string& name)
{
    return ObjectTable().Find(name);
}

void TweenPresets::SetGuiTweens(std::vector<TweensPool> presets)
{
    GuiTable().Replace(std::move(presets));
}

void TweenPresets::SetObjectTweens(std::vector<TweensPool> presets)
{
    ObjectTable().Replace(std::move(presets));
}

size_t TweenPresets::GetGuiCount()
{
    return GuiTable().Count();
}

size_t TweenPresets::GetObjectCount()
{
    return ObjectTable().Count();
}

void TweenPresets::Clear()
{
    GuiTable().Clear();
    ObjectTable().Clear();
}
