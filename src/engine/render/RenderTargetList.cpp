#include "engine/render/RenderTargetList.h"

#include <map>

#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"

namespace {

std::map<std::string, std::unique_ptr<RenderTargetEntry>>& Entries()
{
    static std::map<std::string, std::unique_ptr<RenderTargetEntry>> entries;
    return entries;
}

void FreeTarget(RenderTargetEntry& entry)
{
    entry.sprite.reset();
    if (entry.target && g_pHGE)
        g_pHGE->Target_Free(entry.target);
    entry.target = nullptr;
}

bool MakeTarget(RenderTargetEntry& entry)
{
    if (!g_pHGE)
        return false;
    entry.target = g_pHGE->Target_Create(entry.width, entry.height, false, entry.original ? 1 : 0);
    if (!entry.target)
        return false;
    entry.sprite = std::make_unique<hgeSprite>(g_pHGE->Target_GetTexture(entry.target), 0.0f, 0.0f,
                                               static_cast<float>(entry.width), static_cast<float>(entry.height));
    return true;
}

}  // namespace

RenderTargetEntry::RenderTargetEntry() = default;
RenderTargetEntry::~RenderTargetEntry() = default;

bool RenderTargetList::Load()
{
    return false;
}

RenderTargetEntry* RenderTargetList::GetOrCreate(const std::string& name, int width, int height, bool original)
{
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it != entries.end())
        return it->second.get();
    auto entry = std::make_unique<RenderTargetEntry>();
    entry->width = width;
    entry->height = height;
    entry->original = original;
    if (!MakeTarget(*entry))
        return nullptr;
    RenderTargetEntry* raw = entry.get();
    entries.emplace(name, std::move(entry));
    return raw;
}

RenderTargetEntry* RenderTargetList::Find(const std::string& name)
{
    auto& entries = Entries();
    auto it = entries.find(name);
    return it != entries.end() ? it->second.get() : nullptr;
}

RenderTargetEntry* RenderTargetList::FindSize(HTARGET target)
{
    if (!target)
        return nullptr;
    for (auto& [name, entry] : Entries()) {
        if (entry->target == target)
            return entry.get();
    }
    return nullptr;
}

void RenderTargetList::Release(RenderTargetEntry* entry)
{
    if (!entry)
        return;
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->second.get() == entry) {
            FreeTarget(*entry);
            entries.erase(it);
            return;
        }
    }
}

void RenderTargetList::ReleaseAll()
{
    for (auto& [name, entry] : Entries())
        FreeTarget(*entry);
}

void RenderTargetList::RecreateAll()
{
    for (auto& [name, entry] : Entries()) {
        FreeTarget(*entry);
        MakeTarget(*entry);
    }
}
