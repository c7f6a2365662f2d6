#include "media/particles/MP_Platform_LINUX.h"

#include "platform/Platform.h"

namespace {

// Makes a folder text the layer's way: '/' only, and a trailing '/' where
// the caller wants one.
std::string ParticleFolderText(std::string folder, bool trailingSlash)
{
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (trailingSlash && !folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

MP_Platform_LINUX::MP_Platform_LINUX() = default;
MP_Platform_LINUX::~MP_Platform_LINUX() = default;

uint32_t MP_Platform_LINUX::TickCount()
{
    return platform::GetTicks();
}

bool MP_Platform_LINUX::CreateFolderChain()
{
    if (m_tempPath.empty())
        m_tempPath = ParticleFolderText(platform::GetUserCacheRoot() + "Particles/API", false);
    // Each prefix in turn, so that a failure can take back exactly the
    // folders this call made, innermost first.
    std::vector<std::string> made;
    size_t at = m_tempPath[0] == '/' ? 1 : 0;
    if (m_tempPath.compare(0, 2, "//") == 0)
        at = 2;
    bool ok = true;
    while (ok) {
        const size_t slash = m_tempPath.find('/', at);
        const std::string prefix = m_tempPath.substr(0, slash);
        if (!prefix.empty() && !platform::FolderExists(prefix)) {
            if (platform::CreateFolders(prefix) && platform::FolderExists(prefix))
                made.push_back(prefix);
            else
                ok = false;
        }
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    if (!ok)
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            platform::RemoveFolder(*it);
    return ok && platform::FolderExists(m_tempPath);
}

void MP_Platform_LINUX::Enter(const std::string& folder)
{
    SaveCurrentFolder();
    m_current = folder;
}

void MP_Platform_LINUX::EnterTempFolder()
{
    if (m_tempFolder.empty()) {
        CreateFolderChain();
        m_tempFolder = ParticleFolderText(m_tempPath, true);
    }
    Enter(m_tempFolder);
}

void MP_Platform_LINUX::EnterModuleFolder()
{
    if (m_moduleFolder.empty())
        m_moduleFolder = ParticleFolderText(platform::GetProgramFolder(), false);
    Enter(m_moduleFolder + "/");
}

void MP_Platform_LINUX::EnterTextureFolder()
{
    if (m_textureFolder.empty()) {
        if (m_moduleFolder.empty())
            m_moduleFolder = ParticleFolderText(platform::GetProgramFolder(), false);
        m_textureFolder = ParticleFolderText(m_moduleFolder + "/Data/Sprites/fx_textures", false);
    }
    Enter(m_textureFolder + "/");
}

const char* MP_Platform_LINUX::FindFirstEffectFile()
{
    m_found.clear();
    m_foundNext = 0;
    for (const platform::FolderEntry& e : platform::ListFolder(m_current.empty() ? "." : m_current, "*.ptc"))
        if (!e.isFolder)
            m_found.push_back(e.name);
    return FindNextEffectFile();
}

const char* MP_Platform_LINUX::FindNextEffectFile()
{
    if (m_foundNext >= m_found.size()) {
        // The search ends here and is closed.
        m_found.clear();
        m_foundNext = 0;
        return nullptr;
    }
    return m_found[m_foundNext++].c_str();
}

void MP_Platform_LINUX::SaveCurrentFolder()
{
    m_remembered = m_current;
}

void MP_Platform_LINUX::RestoreCurrentFolder()
{
    m_current = m_remembered;
}
