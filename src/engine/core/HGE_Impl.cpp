// The engine object: creation and release, the state table, resources, the
// log, the ini stubs and the small system services.

#include "engine/core/HGE_Impl.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/StringUtils.h"
#include "platform/AudioBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/hgeResourceManager.h"

HGE_Impl* HGE_Impl::s_instance = nullptr;
int HGE_Impl::s_refCount = 0;

HGE* g_pHGE = nullptr;

namespace {

constexpr size_t kMaxTitle = 255;  // characters a title keeps (UTF-16 units for the wide one)

// Cuts UTF-8 text to at most `limit` bytes without splitting a character, so
// the window system is never handed a broken sequence.
std::string CutUtf8(const char* text, size_t limit)
{
    std::string s = text ? text : "";
    if (s.size() <= limit)
        return s;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.resize(end);
    return s;
}



// The disk form of an engine path (the engine spells paths with backslashes).
std::string DiskPath(const std::string& enginePath)
{
    return platform::ResolvePath(enginePath);
}

}  // namespace

// ------------------------------------------------------------ lifetime --

HGE* HGE::Create(int ver)
{
    if (ver != HGE_VERSION)
        return nullptr;
    if (!HGE_Impl::s_instance)
        HGE_Impl::s_instance = new HGE_Impl();
    ++HGE_Impl::s_refCount;
    return HGE_Impl::s_instance;
}

HGE_Impl::HGE_Impl()
{
    // The rest of the engine spells folders the Windows way; the disk form
    // comes back through platform::ResolvePath at every access.
    m_programFolder = platform::GetProgramFolder();
    for (char& c : m_programFolder)
        if (c == '/')
            c = '\\';
    if (m_programFolder.empty() || m_programFolder.back() != '\\')
        m_programFolder += '\\';

    m_timers.resize(10);
    m_renderSystem = CreateRenderSystem(this);
}

HGE_Impl::~HGE_Impl()
{
    FreeInputQueue();
    delete m_renderSystem;
    m_renderSystem = nullptr;
}

void HGE_Impl::Release()
{
    if (--s_refCount > 0)
        return;
    s_refCount = 0;
    if (m_hwnd)
        System_Shutdown();
    Resource_RemoveAllPacks();
    s_instance = nullptr;
    delete this;
}

// -------------------------------------------------------------- system --

void HGE_Impl::System_Noop()
{
}

const char* HGE_Impl::System_GetErrorMessage()
{
    return m_errorText.c_str();
}

void HGE_Impl::System_Log(const char* format, ...)
{
    if (m_logFile.empty() || !format)
        return;

    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(args);

    if (m_logHeld) {
        m_heldLog += text;
        m_heldLog += '\n';
        return;
    }
    // Opened and closed on every line, so the log survives a crash intact.
    FILE* f = std::fopen(DiskPath(m_logFile).c_str(), "a");
    if (!f)
        return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputs("\n", f);
    std::fclose(f);
}

void HGE_Impl::System_HoldLog()
{
    m_logHeld = true;
}

void HGE_Impl::System_ReleaseLog()
{
    if (!m_logHeld)
        return;
    m_logHeld = false;
    std::string held;
    held.swap(m_heldLog);
    if (m_logFile.empty())
        return;
    // A fresh log every run; a log that cannot be made stays off.
    FILE* f = std::fopen(DiskPath(m_logFile).c_str(), "w");
    if (!f) {
        m_logFile.clear();
        return;
    }
    std::fwrite(held.data(), 1, held.size(), f);
    std::fclose(f);
}

bool HGE_Impl::System_Launch(const char* url)
{
    // Only web addresses reach the browser, and never through a shell: the
    // text comes from data files.
    if (!url)
        return false;
    return platform::OpenUrl(url);
}

void HGE_Impl::System_Snapshot(const char* filename)
{
    if (!m_renderSystem)
        return;
    std::string name;
    if (filename) {
        name = filename;
    } else {
        int count = 0;
        if (Resource_EnumFiles("shot???.jpg")) {
            ++count;
            while (Resource_EnumFiles())
                ++count;
        }
        char shot[32];
        std::snprintf(shot, sizeof shot, "shot%03d.jpg", count);
        name = Resource_MakePath(shot);
    }
    m_renderSystem->Snapshot(name.c_str());
}

void HGE_Impl::System_SetUserValue(int value)
{
    m_userValue = value;
}

void HGE_Impl::System_LoopHook()
{
}

void HGE_Impl::System_InitHook()
{
}

// --------------------------------------------------------- state table --

void HGE_Impl::System_SetStateBool(int state, bool value)
{
    switch (state) {
    case HGE_WINDOWED:
        // A child window follows its host; the mode is not ours to change.
        if (m_hwndParent)
            break;
        if (!m_renderSystem) {
            m_windowed = value;
            break;
        }
        if (m_renderSystem->SetWindowed(value)) {
            m_windowed = value;
            if (m_hwnd) {
                ComputeWindowRects();
                ApplyWindowMode();
            }
        }
        break;
    case HGE_RENDER_FLAG2:
        if (m_renderSystem)
            m_renderSystem->SetBoolState2(value);
        break;
    case HGE_RENDER_FLAG3:
        if (m_renderSystem)
            m_renderSystem->SetBoolState3(value);
        break;
    case HGE_USESOUND:
        if (value != m_useSound) {
            m_useSound = value;
            if (m_hwnd) {
                if (m_useSound)
                    SoundInit();
                else
                    SoundDone();
            }
        }
        break;
    case HGE_DONTSUSPEND:
        m_dontSuspend = value;
        break;
    case HGE_HIDEMOUSE:
        m_hideMouse = value;
        break;
    case HGE_SPARE_FLAG:
        m_spareFlag = value;
        break;
    case HGE_REPORT_ERRORS:
        m_reportErrors = value;
        break;
    default:
        break;
    }
}

bool HGE_Impl::System_GetStateBool(int state)
{
    switch (state) {
    case HGE_WINDOWED: return m_windowed;
    case HGE_RENDER_FLAG2: return m_renderSystem ? m_renderSystem->GetBoolState2() : false;
    case HGE_RENDER_FLAG3: return m_renderSystem ? m_renderSystem->GetBoolState3() : false;
    case HGE_USESOUND: return m_useSound;
    case HGE_DONTSUSPEND: return m_dontSuspend;
    case HGE_HIDEMOUSE: return m_hideMouse;
    case HGE_SPARE_FLAG: return m_spareFlag;
    case HGE_NOSOUND_DEVICE: return m_noSound;
    case HGE_REPORT_ERRORS: return m_reportErrors;
    default: return false;
    }
}

void HGE_Impl::System_SetStateFunc(int state, hgeCallback value)
{
    switch (state) {
    case HGE_FRAMEFUNC: m_frameFunc = value; break;
    case HGE_RENDERFUNC: m_renderFunc = value; break;
    case HGE_FOCUSLOSTFUNC: m_focusLostFunc = value; break;
    case HGE_FOCUSGAINFUNC: m_focusGainFunc = value; break;
    case HGE_GFXRESTOREFUNC: m_gfxRestoreFunc = value; break;
    case HGE_EXITFUNC: m_exitFunc = value; break;
    case HGE_DEVICELOSTFUNC: m_deviceLostFunc = value; break;
    default: break;
    }
}

hgeCallback HGE_Impl::System_GetStateFunc(int state)
{
    // The restore and device-lost callbacks are for the render system only
    // and are not answered here.
    switch (state) {
    case HGE_FRAMEFUNC: return m_frameFunc;
    case HGE_RENDERFUNC: return m_renderFunc;
    case HGE_FOCUSLOSTFUNC: return m_focusLostFunc;
    case HGE_FOCUSGAINFUNC: return m_focusGainFunc;
    case HGE_EXITFUNC: return m_exitFunc;
    default: return nullptr;
    }
}

void HGE_Impl::System_SetStateFuncLoad(int state, hgeLoadCallback value)
{
    if (state == HGE_LOADFUNC)
        m_loadFunc = value;
}

void HGE_Impl::System_SetStateFuncFree(int state, hgeFreeCallback value)
{
    if (state == HGE_FREEFUNC)
        m_freeFunc = value;
}

void HGE_Impl::System_SetStateFuncEnum(int state, hgeEnumCallback value)
{
    if (state == HGE_ENUMFUNC)
        m_enumFunc = value;
}

hgeLoadCallback HGE_Impl::System_GetStateFuncLoad(int state)
{
    return state == HGE_LOADFUNC ? m_loadFunc : nullptr;
}

hgeFreeCallback HGE_Impl::System_GetStateFuncFree(int state)
{
    return state == HGE_FREEFUNC ? m_freeFunc : nullptr;
}

hgeEnumCallback HGE_Impl::System_GetStateFuncEnum(int state)
{
    return state == HGE_ENUMFUNC ? m_enumFunc : nullptr;
}

void HGE_Impl::System_SetStateHwnd(int state, HWND value)
{
    // The parent decides how the window is made, so it counts only before.
    if (state == HGE_HWNDPARENT && !m_hwnd)
        m_hwndParent = value;
}

HWND HGE_Impl::System_GetStateHwnd(int state)
{
    switch (state) {
    case HGE_HWND: return m_hwnd;
    case HGE_HWNDPARENT: return m_hwndParent;
    default: return nullptr;
    }
}

void HGE_Impl::System_SetStateInt(int state, int value)
{
    switch (state) {
    case HGE_SCREENWIDTH: m_screenWidth = value; break;
    case HGE_SCREENHEIGHT: m_screenHeight = value; break;
    case HGE_SCREENBPP:
        if (m_renderSystem)
            m_renderSystem->SetScreenBpp(value);
        break;
    case HGE_SAMPLERATE: m_sampleRate = value; break;
    case HGE_FXVOLUME:
    case HGE_MUSVOLUME:
    case HGE_STREAMVOLUME: {
        if (state == HGE_FXVOLUME)
            m_fxVolume = value;
        else if (state == HGE_MUSVOLUME)
            m_musVolume = value;
        else
            m_streamVolume = value;
        // All three drive the one master gain: the last one set wins. The
        // back end reads the percent unsigned, so a negative value must not
        // reach it as a huge gain.
        Audio_SetMasterVolume(static_cast<uint32_t>(std::clamp(value, 0, 100)));
        break;
    }
    case HGE_FPS:
        if (m_renderSystem)
            m_renderSystem->SetFPS(value);
        m_fixedDelta = value > 0 ? static_cast<uint32_t>(1000.0 / value) : 0;
        break;
    case HGE_CURSOR:
        if (value != m_cursorId) {
            m_cursorId = value;
            if (m_hwnd)
                platform::SetSystemCursor(value);
        }
        break;
    case HGE_SPARE_WIDTH: m_spareWidth = value; break;
    case HGE_SPARE_HEIGHT: m_spareHeight = value; break;
    default: break;
    }
}

int HGE_Impl::System_GetStateInt(int state)
{
    switch (state) {
    case HGE_SCREENWIDTH: return m_screenWidth;
    case HGE_SCREENHEIGHT: return m_screenHeight;
    case HGE_SCREENBPP: return m_renderSystem ? m_renderSystem->GetScreenBpp() : 0;
    case HGE_SAMPLERATE: return m_sampleRate;
    case HGE_FXVOLUME: return m_fxVolume;
    case HGE_MUSVOLUME: return m_musVolume;
    case HGE_STREAMVOLUME: return m_streamVolume;
    case HGE_FPS: return m_renderSystem ? m_renderSystem->GetFPS() : 0;
    case HGE_POWERSTATUS: return m_powerStatus;
    case HGE_CURSOR: return m_cursorId;
    default: return 0;  // the spare sizes are kept but never answered
    }
}

void HGE_Impl::System_SetStateString(int state, const char* value)
{
    switch (state) {
    case HGE_ICON:
        // Kept as given: a file name or a resource number in pointer form.
        m_icon = value;
        if (m_hwnd)
            platform::SetWindowIconResource(m_hwnd, reinterpret_cast<intptr_t>(value));
        break;
    case HGE_TITLE:
        m_title = CutUtf8(value, kMaxTitle);
        if (m_hwnd)
            platform::SetWindowTitle(m_hwnd, m_title);
        break;
    case HGE_INIFILE:
        if (value)
            m_iniFile = Resource_MakePath(value);
        else
            m_iniFile.clear();
        break;
    case HGE_LOGFILE:
        if (!value) {
            m_logFile.clear();
            m_heldLog.clear();
            break;
        }
        m_logFile = Resource_MakePath(value);
        // While held, the file is emptied only on release.
        if (m_logHeld)
            break;
        // A fresh log every run; a log that cannot be made stays off.
        if (FILE* f = std::fopen(DiskPath(m_logFile).c_str(), "w"))
            std::fclose(f);
        else
            m_logFile.clear();
        break;
    default:
        break;
    }
}

void HGE_Impl::System_SetStateStringW(int state, const wchar_t* value)
{
    if (state != HGE_TITLE)
        return;
    // The limit counts UTF-16 units, as the title buffer of the window did.
    m_titleW.clear();
    size_t units = 0;
    for (const wchar_t* p = value; p && *p; ++p) {
        size_t need = static_cast<uint32_t>(*p) > 0xFFFF ? 2 : 1;
        if (units + need > kMaxTitle)
            break;
        units += need;
        m_titleW += *p;
    }
    if (m_hwnd)
        platform::SetWindowTitle(m_hwnd, WideToUtf8(m_titleW));
}

const char* HGE_Impl::System_GetStateString(int state)
{
    switch (state) {
    case HGE_ICON: return m_icon;
    case HGE_TITLE: return m_title.c_str();
    case HGE_INIFILE: return m_iniFile.empty() ? nullptr : m_iniFile.c_str();
    case HGE_LOGFILE: return m_logFile.empty() ? nullptr : m_logFile.c_str();
    default: return nullptr;
    }
}

void HGE_Impl::Gfx_ResetViewport()
{
    if (!m_renderSystem)
        return;
    m_renderSystem->SetViewport(m_screenWidth, m_screenHeight);
    // The back buffer takes the screen size too: a window that keeps its
    // size (a full-screen switch the desktop did not carry out) sends no
    // size message that would resize it, and a picture laid out for the new
    // size would be cut to the old one.
    m_renderSystem->OnResize(m_screenWidth, m_screenHeight);
}

// ----------------------------------------------------------- resources --

hgeResourceManager* HGE_Impl::Resource_LoadScript(const char* name)
{
    if (!name || !*name)
        return nullptr;
    auto it = m_scripts.find(name);
    if (it != m_scripts.end()) {
        it->second->AddRef();
        return it->second;
    }
    auto manager = std::make_unique<hgeResourceManager>(name);
    hgeResourceManager* raw = manager.get();
    m_scripts.emplace(name, manager.release());  // the map owns it until its count drops to 0
    return raw;
}

void HGE_Impl::Resource_ReleaseScript(hgeResourceManager** manager)
{
    if (!manager || !*manager)
        return;
    hgeResourceManager* rm = *manager;
    *manager = nullptr;
    if (rm->ReleaseRef() > 0)
        return;
    for (auto it = m_scripts.begin(); it != m_scripts.end(); ++it) {
        if (it->second == rm) {
            m_scripts.erase(it);
            break;
        }
    }
    delete rm;
}

void* HGE_Impl::Resource_Load(const char* filename, uint32_t* size)
{
    if (!m_loadFunc)
        return nullptr;
    return m_loadFunc(filename, size);
}

void HGE_Impl::Resource_Free(void* res)
{
    if (m_freeFunc)
        m_freeFunc(res);
    else if (res)
        std::free(res);
}

bool HGE_Impl::Resource_AttachPack(const char* filename, const char* password)
{
    // Packs belong to the virtual file system; the engine attaches none.
    return false;
}

void HGE_Impl::Resource_RemovePack(const char* filename)
{
    std::string name = Resource_MakePath(filename);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (auto it = m_packs.begin(); it != m_packs.end(); ++it) {
        if (*it == name) {
            m_packs.erase(it);
            break;
        }
    }
}

void HGE_Impl::Resource_RemoveAllPacks()
{
    m_packs.clear();
}

const char* HGE_Impl::Resource_MakePath(const char* filename)
{
    if (!filename)
        m_pathBuffer = m_programFolder;
    else if (filename[0] == '\\' || filename[0] == '/' || (filename[0] && filename[1] == ':'))
        m_pathBuffer = filename;
    else
        m_pathBuffer = m_programFolder + filename;
    for (char& c : m_pathBuffer)
        if (c == '/')
            c = '\\';
    return m_pathBuffer.c_str();
}

namespace {

// Splits an engine path into its folder (disk form) and its last component.
struct SearchPattern {
    std::string folder;
    std::string pattern;
};

SearchPattern SplitSearch(const std::string& path)
{
    size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos)
        return SearchPattern{std::string(1, '.'), path};
    return SearchPattern{DiskPath(path.substr(0, slash + 1)), path.substr(slash + 1)};
}

// The one search shared by the file and folder enumerations.
struct SearchState {
    std::vector<platform::FolderEntry>& entries;
    size_t& pos;
    bool& open;
    std::string& name;

    const char* Next(bool folders)
    {
        if (!open)
            return nullptr;
        while (pos < entries.size()) {
            const platform::FolderEntry& e = entries[pos++];
            if (e.isFolder != folders || e.name == "." || e.name == "..")
                continue;
            name = e.name;
            return name.c_str();
        }
        open = false;
        entries.clear();
        pos = 0;
        return nullptr;
    }
};

}  // namespace

const char* HGE_Impl::Resource_EnumFiles(const char* wildcard)
{
    if (wildcard) {
        SearchPattern search = SplitSearch(Resource_MakePath(wildcard));
        m_searchEntries = platform::ListFolder(search.folder, search.pattern);
        m_searchPos = 0;
        m_searchOpen = true;
    }
    return SearchState{m_searchEntries, m_searchPos, m_searchOpen, m_searchName}.Next(false);
}

const char* HGE_Impl::Resource_EnumFolders(const char* wildcard)
{
    if (wildcard) {
        SearchPattern search = SplitSearch(Resource_MakePath(wildcard));
        m_searchEntries = platform::ListFolder(search.folder, search.pattern);
        m_searchPos = 0;
        m_searchOpen = true;
    }
    return SearchState{m_searchEntries, m_searchPos, m_searchOpen, m_searchName}.Next(true);
}

// ----------------------------------------------------------------- ini --
// The game keeps its settings elsewhere; these answer the defaults.

void HGE_Impl::Ini_SetInt(const char* section, const char* name, int value)
{
}

int HGE_Impl::Ini_GetInt(const char* section, const char* name, int def_val)
{
    return def_val;
}

void HGE_Impl::Ini_SetFloat(const char* section, const char* name, float value)
{
}

float HGE_Impl::Ini_GetFloat(const char* section, const char* name, float def_val)
{
    return def_val;
}

void HGE_Impl::Ini_SetString(const char* section, const char* name, const char* value)
{
}

const char* HGE_Impl::Ini_GetString(const char* section, const char* name, const char* def_val)
{
    m_iniBuffer = def_val ? def_val : "";
    return m_iniBuffer.c_str();
}
