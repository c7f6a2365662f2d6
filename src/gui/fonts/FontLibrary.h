// The font library: the game's fonts from "data/scripts/system/fonts.xml".
//
// A singleton created on first use and released by shutdown; main thread.
// For now it loads nothing; bitmap and TrueType fonts will live here.
#pragma once

class FontLibrary {
public:
    // The library, created (and loaded) on first use.
    static FontLibrary* Instance();
    // Frees the library and its fonts; nothing when none exists.
    static void Destroy();
};
