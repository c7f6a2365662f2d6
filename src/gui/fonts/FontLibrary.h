// The font library: the game's fonts from "data/scripts/system/fonts.xml".
//
// A singleton created on first use and released by shutdown; main thread.
// For now it loads nothing; bitmap and TrueType fonts will live here.
#pragma once

#include <string>

class BitMapFont;

class FontLibrary {
public:
    // The library, created (and loaded) on first use.
    static FontLibrary* Instance();
    // Frees the library and its fonts; nothing when none exists.
    static void Destroy();

    // The font of that name, else of that descriptor path (loaded on first
    // use); null when there is none.
    BitMapFont* GetFont(const std::string& nameOrPath);
};

// The existing library's font; null when there is no library (before
// start-up or after shutdown) or no such font.
BitMapFont* GetFont(const std::string& nameOrPath);
