// The particle layer's view of the host: the tick, the folders it works in
// and the search for effect files. The game's own platform is
// MP_Platform_LINUX; tests may put a double in its place.
//
// The layer has one current folder, the platform's: entering a folder
// remembers the one before (one place only, each enter overwrites it) and
// RestoreCurrentFolder goes back there. Main thread.
#pragma once

#include <cstdint>
#include <string>

class MP_Platform {
public:
    // The newest platform becomes the layer's (GetPlatform) until it goes.
    MP_Platform();
    virtual ~MP_Platform();
    // Milliseconds of a free-running clock.
    virtual uint32_t TickCount() = 0;
    // Creates every missing folder of the temporary folder's path; true when
    // the whole path exists afterwards.
    virtual bool CreateFolderChain() = 0;
    // Each remembers the current folder and makes its own folder current.
    virtual void EnterTempFolder() = 0;
    virtual void EnterModuleFolder() = 0;
    virtual void EnterTextureFolder() = 0;
    // Names of the effect files ("*.ptc") of the current folder; null when
    // there are no more.
    virtual const char* FindFirstEffectFile() = 0;
    virtual const char* FindNextEffectFile() = 0;
    virtual void SaveCurrentFolder() = 0;
    virtual void RestoreCurrentFolder() = 0;
    // The current folder as a path ending in '/', or empty for the game's
    // working folder. We never change the process's working folder, so the
    // layer joins file names it makes (cache files) to this.
    virtual std::string GetCurrentFolder() const = 0;

    // The layer's platform, or null.
    static MP_Platform* GetPlatform();
};
