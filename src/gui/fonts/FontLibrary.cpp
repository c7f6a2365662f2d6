// The font library: the font list, lookups by name or path and loading on
// first use.

#include "gui/fonts/FontLibrary.h"

#include <cctype>

#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/ImageBitmapFont.h"
#include "gui/fonts/TTFBitmapFont.h"

namespace {

// Freed only by Destroy, in shutdown's order while the engine and its GPU
// device still stand. A static owner would free it again at exit, after
// the device (a function-local static made later) is gone, when the game
// ends without its shutdown (the display lost, say): the glyph pages would
// then give back their textures to a device that no longer exists.
FontLibrary* g_fontLibrary = nullptr;

bool FontLibIsTrueTypePath(const std::string& path)
{
    static constexpr char kExt[] = ".ttfd";
    constexpr size_t kExtLen = sizeof kExt - 1;
    if (path.size() < kExtLen)
        return false;
    for (size_t i = 0; i < kExtLen; ++i) {
        const auto c = static_cast<unsigned char>(path[path.size() - kExtLen + i]);
        if (std::tolower(c) != kExt[i])
            return false;
    }
    return true;
}

}  // namespace

FontEntry::FontEntry() = default;

FontEntry::FontEntry(std::string entryName, std::string entryPath)
    : name(std::move(entryName)), path(std::move(entryPath))
{
}

FontEntry::~FontEntry() = default;

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() = default;

FontLibrary* FontLibrary::Instance()
{
    if (!g_fontLibrary) {
        g_fontLibrary = new FontLibrary();
        g_fontLibrary->Load();
    }
    return g_fontLibrary;
}

FontLibrary* FontLibrary::Existing()
{
    return g_fontLibrary;
}

void FontLibrary::Destroy()
{
    if (!g_fontLibrary)
        return;
    // Fonts go before their entries, each through its own destructor,
    // which clears it first.
    for (auto& entry : g_fontLibrary->m_entries)
        entry->font.reset();
    g_fontLibrary->m_entries.clear();
    delete g_fontLibrary;
    g_fontLibrary = nullptr;
}

bool FontLibrary::Load()
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(kListPath, &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    if (!parsed)
        return false;
    const pugi::xml_node root = doc.child("fonts");
    if (!root)
        return false;
    m_listPath = kListPath;
    for (const pugi::xml_node font : root.children("font")) {
        const pugi::xml_attribute name = font.attribute("name");
        const pugi::xml_attribute path = font.attribute("path");
        if (name && path)
            m_entries.push_back(std::make_unique<FontEntry>(name.value(), path.value()));
    }
    return true;
}

BitMapFont* FontLibrary::GetFont(const std::string& nameOrPath)
{
    if (nameOrPath.empty())
        return nullptr;
    for (auto& entry : m_entries) {
        if (entry->name == nameOrPath || entry->path == nameOrPath)
            return LoadEntry(*entry);
    }
    // Not listed: a readable file becomes an entry of its own.
    uint32_t size = 0;
    void* probe = VfsLoadFile(nameOrPath.c_str(), &size);
    if (!probe)
        return nullptr;
    VfsFreeFile(probe);
    m_entries.push_back(std::make_unique<FontEntry>(nameOrPath, nameOrPath));
    return LoadEntry(*m_entries.back());
}

BitMapFont* FontLibrary::LoadEntry(FontEntry& entry)
{
    if (entry.font)
        return entry.font.get();
    if (FontLibIsTrueTypePath(entry.path)) {
        auto font = std::make_unique<TTFBitmapFont>();
        if (!font->Load(entry.path))
            return nullptr;
        entry.font = std::move(font);
    } else {
        // Kept even when the descriptor was unreadable: an empty font draws
        // nothing, and asking again would give the same.
        entry.font = std::make_unique<ImageBitmapFont>(entry.path);
    }
    return entry.font.get();
}

BitMapFont* GetFont(const std::string& nameOrPath)
{
    FontLibrary* library = FontLibrary::Existing();
    return library ? library->GetFont(nameOrPath) : nullptr;
}
