// The font library: the one place where fonts are made and kept. It reads
// the list of named fonts from "data/scripts/system/fonts.xml" when it is
// first made, loads each font on its first request, and also takes a
// descriptor path that the list does not name, as long as the file reads.
// ".ttfd" paths (any case) give TrueType fonts, all others image fonts.
//
// Ownership: the library owns every font and entry; a font handed out
// stays valid until FontLibrary::Destroy at shutdown. There is no unloading
// or reloading of single fonts.
//
// Start-up calls FontLibrary::Instance; the frame callback calls it again
// with the glyph atlas update; shutdown calls FontLibrary::Destroy. Main
// thread only; no locks.
#pragma once

#include <memory>
#include <string>
#include <vector>

class BitMapFont;

struct FontEntry {
    FontEntry();
    FontEntry(std::string entryName, std::string entryPath);
    ~FontEntry();
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;

    std::string name;  // from the list, or the path itself when added on demand
    std::string path;  // exactly as listed or asked for
    std::unique_ptr<BitMapFont> font;  // made on first use
};

class FontLibrary {
public:
    static constexpr const char* kListPath = "data/scripts/system/fonts.xml";

    // The library, created (and its list read) on first call.
    static FontLibrary* Instance();
    // The library if one exists, else null; makes nothing.
    static FontLibrary* Existing();
    // Destroys every font and entry and the library; nothing when none exists.
    static void Destroy();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reads the list file; true when it was read and had its root "fonts".
    bool Load();
    // The font of that name, else of that descriptor path (loaded on first
    // use), else of a readable file at that path (added as a new entry);
    // null when there is none.
    BitMapFont* GetFont(const std::string& nameOrPath);
    // The entry's font, made on first use; null when a TrueType font fails
    // to load (the next request tries again).
    BitMapFont* LoadEntry(FontEntry& entry);

    const std::vector<std::unique_ptr<FontEntry>>& GetEntries() const { return m_entries; }
    const std::string& GetListPath() const { return m_listPath; }

private:
    std::vector<std::unique_ptr<FontEntry>> m_entries;
    std::string m_listPath;
};

// The existing library's font; null when there is no library (before
// start-up or after shutdown) or no such font.
BitMapFont* GetFont(const std::string& nameOrPath);
