// The particle layer's platform on Linux. The folders are kept as strings
// and the process's working folder is never changed: entering a folder only
// makes it the layer's current folder, which the layer joins to the file
// names it makes.
//
// Temporary folder: $XDG_CACHE_HOME/Particles/API/ (created on first use).
// Module folder: the running program's folder. Texture folder: the module
// folder's "Data/Sprites/fx_textures". Main thread.
#pragma once

#include <string>
#include <vector>

#include "media/particles/MP_Platform.h"

class MP_Platform_LINUX : public MP_Platform {
public:
    MP_Platform_LINUX();
    ~MP_Platform_LINUX() override;

    uint32_t TickCount() override;
    bool CreateFolderChain() override;
    void EnterTempFolder() override;
    void EnterModuleFolder() override;
    void EnterTextureFolder() override;
    const char* FindFirstEffectFile() override;
    const char* FindNextEffectFile() override;
    void SaveCurrentFolder() override;
    void RestoreCurrentFolder() override;
    std::string GetCurrentFolder() const override { return m_current; }

private:
    void Enter(const std::string& folder);

    std::vector<std::string> m_found;   // the search's names
    size_t m_foundNext = 0;
    std::string m_tempPath;    // the temporary folder without its last '/'
    std::string m_tempFolder;  // computed on first use, then kept
    std::string m_moduleFolder;
    std::string m_textureFolder;
    std::string m_current;     // empty: the game's working folder
    std::string m_remembered;
};
