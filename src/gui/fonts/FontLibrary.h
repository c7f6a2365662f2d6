// The font library: the game's fonts from "data/scripts/system/fonts.xml".
//
// A singleton created on first use and released by shutdown; main thread.
// For now it loads nothing; bitmap and TrueType fonts will live here.
#pragma once

class FontLibrary {
public:
    // The library, created (and loaded) on first use.
    static FontLibrary* Instance();
    // Releases the library; nothing when none exists.
    static void Release();

    void Update(float dt);
};
