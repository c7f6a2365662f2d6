#include "engine/render/RenderTargetList.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/render/hgeSprite.h"

namespace {

std::map<std::string, std::unique_ptr<RenderTargetEntry>>& TargetEntries()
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

// Targets of the list file ask for a depth buffer, those made on demand do
// not; the render system decides what it gives either way.
bool MakeTarget(RenderTargetEntry& entry, bool zbuffer = false)
{
    if (!g_pHGE)
        return false;
    entry.target = g_pHGE->Target_Create(entry.width, entry.height, zbuffer, entry.original ? 1 : 0);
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
    return LoadFile("Data/Scripts/System/RenderTargets/RTList.xml");
}

bool RenderTargetList::LoadFile(const std::string& path)
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    // The parser keeps what it read before an error; a broken file adds
    // nothing, so it must not see that part.
    if (!doc.load_buffer(buffer, size, pugi::parse_default))
        doc.reset();
    pugi::xml_node targets = doc.child("Targets");
    if (!targets) {
        VfsFreeFile(buffer);
        return false;
    }
    for (pugi::xml_node item = targets.child("Item"); item; item = item.next_sibling("Item")) {
        const char* name = item.attribute("name").value();
        auto entry = std::make_unique<RenderTargetEntry>();
        entry->width = item.attribute("Width").as_int();
        entry->height = item.attribute("Height").as_int();
        entry->original = item.attribute("Original").as_int() != 0;
        if (!*name || entry->width == 0 || entry->height == 0)
            continue;
        if (!MakeTarget(*entry, true))
            continue;
        // A second item of a name replaces the first; its target goes with it.
        std::unique_ptr<RenderTargetEntry>& slot = TargetEntries()[name];
        if (slot)
            FreeTarget(*slot);
        slot = std::move(entry);
    }
    VfsFreeFile(buffer);
    return true;
}

RenderTargetEntry* RenderTargetList::GetOrCreate(const std::string& name, int width, int height, bool original)
{
    auto& entries = TargetEntries();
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

RenderTargetEntry* RenderTargetList::Find(const char* name)
{
    return name ? Find(std::string(name)) : nullptr;
}

RenderTargetEntry* RenderTargetList::Find(const std::string& name)
{
    auto& entries = TargetEntries();
    auto it = entries.find(name);
    return it != entries.end() ? it->second.get() : nullptr;
}

RenderTargetEntry* RenderTargetList::FindSize(HTARGET target)
{
    if (!target)
        return nullptr;
    for (auto& [name, entry] : TargetEntries()) {
        if (entry->target == target)
            return entry.get();
    }
    return nullptr;
}

void RenderTargetList::Release(RenderTargetEntry* entry)
{
    if (!entry)
        return;
    auto& entries = TargetEntries();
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
    for (auto& [name, entry] : TargetEntries())
        FreeTarget(*entry);
}

void RenderTargetList::RecreateAll()
{
    for (auto& [name, entry] : TargetEntries()) {
        FreeTarget(*entry);
        MakeTarget(*entry);
    }
}
