#include "app/HardwareCursors.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/FrameCallback.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "platform/Platform.h"
#include "scene/ClickParticles.h"
#include "xml/GameParams.h"

namespace {

constexpr int kCursorArrow = 32512;
constexpr int kCursorHand = 32649;
constexpr int kCursorMove = 32646;
constexpr float kDefaultCursorFps = 10.0f;
const char* const kCursorFolder = "data/hardware_cursors/";

struct CursorTypeDesc {
    const char* file;  // under kCursorFolder
    int fallback;      // system cursor shown with the custom cursor off
};

// Types 23 to 30 are "cursor_11" to "cursor_18", filled in by CursorPath.
const CursorTypeDesc kCursorTypes[HardwareCursors::kTypeCount] = {
    {"pointer.xml", kCursorArrow},
    {"hand.xml", kCursorHand},
    {"gears.xml", kCursorHand},
    {"loupe.xml", kCursorHand},
    {"finger.xml", kCursorHand},
    {"walking/walk_up.xml", kCursorMove},
    {"walking/walk_left_up.xml", kCursorMove},
    {"walking/walk_left.xml", kCursorMove},
    {"walking/walk_left_down.xml", kCursorMove},
    {"walking/walk_down.xml", kCursorMove},
    {"walking/walk_down_right.xml", kCursorMove},
    {"walking/walk_right.xml", kCursorMove},
    {"walking/walk_up_right.xml", kCursorMove},
    {"cursor_01.xml", kCursorArrow},
    {"cursor_02.xml", kCursorArrow},
    {"cursor_03.xml", kCursorArrow},
    {"question.xml", kCursorArrow},
    {"cursor_05.xml", kCursorArrow},
    {"cursor_06.xml", kCursorMove},
    {"cursor_07.xml", kCursorArrow},
    {"cursor_08.xml", kCursorArrow},
    {"cursor_09.xml", kCursorArrow},
    {"cursor_10.xml", kCursorMove},
    {nullptr, kCursorArrow}, {nullptr, kCursorArrow}, {nullptr, kCursorArrow}, {nullptr, kCursorArrow},
    {nullptr, kCursorArrow}, {nullptr, kCursorArrow}, {nullptr, kCursorArrow}, {nullptr, kCursorArrow},
};

std::string CursorPath(int type)
{
    if (kCursorTypes[type].file)
        return std::string(kCursorFolder) + kCursorTypes[type].file;
    char name[32];
    std::snprintf(name, sizeof name, "cursor_%02d.xml", type - 12);
    return std::string(kCursorFolder) + name;
}

struct CursorEntry {
    bool loaded = false;
    std::vector<platform::ColorCursor*> icons;
    platform::ColorCursor* current = nullptr;
    float hotX = 0.0f;
    float hotY = 0.0f;
    std::vector<HTEXTURE> textures;  // cheat mode only, one per icon
    int frame = 0;
    float fps = kDefaultCursorFps;
    float time = 0.0f;
};

struct CursorState {
    CursorEntry entries[HardwareCursors::kTypeCount];
    int selected = -1;
    int override = 0;  // system cursor id, 0 none
    bool hidden = false;
    ClickParticles clickParticles;
};

CursorState g_cursorState;

bool CursorMouseOver()
{
    return g_pHGE && g_pHGE->Input_IsMouseOver();
}

void HidePointer()
{
    // The render callback's show counter hides the system pointer itself;
    // here we only stop showing any image.
    g_cursorState.hidden = true;
}

void ShowEntryPointer(const CursorEntry& entry)
{
    g_cursorState.hidden = false;
    if (g_cursorState.override != 0) {
        platform::SetSystemCursor(g_cursorState.override);
    } else if (entry.current) {
        platform::SetColorCursor(entry.current);
    } else {
        g_cursorState.hidden = true;
    }
}

void SetCursorFrame(CursorEntry& entry, int index)
{
    if (!CursorMouseOver())
        return;
    if (!g_cursorVisible) {
        HidePointer();
        return;
    }
    if (!entry.loaded)
        return;
    if (index >= 0 && index < static_cast<int>(entry.icons.size()))
        entry.current = entry.icons[index];
    ShowEntryPointer(entry);
}

void LoadCursorFile(int type)
{
    const std::string path = CursorPath(type);
    CursorEntry& entry = g_cursorState.entries[type];
    if (!g_pHGE)
        return;
    uint32_t size = 0;
    void* bytes = g_pHGE->Resource_Load(path.c_str(), &size);
    if (!bytes)
        return;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes, size);
    g_pHGE->Resource_Free(bytes);
    if (!parsed) {
        std::printf("(!) can't parse %s file\n", path.c_str());
        std::fflush(stdout);
        return;
    }
    const pugi::xml_node root = doc.child("cursor");
    if (!root)
        return;

    entry.hotX = static_cast<float>(root.attribute("xhot").as_int(0));
    entry.hotY = static_cast<float>(root.attribute("yhot").as_int(0));
    entry.fps = kDefaultCursorFps;
    const char* fpsText = root.attribute("fps").value();
    if (fpsText[0] != '\0') {
        const float fps = std::strtof(fpsText, nullptr);
        if (fps > 0.0f)
            entry.fps = fps;
    }

    for (const pugi::xml_node frame : root.children()) {
        if (frame.type() != pugi::node_element)
            continue;
        const std::string image = std::string(kCursorFolder) + frame.attribute("path").value();
        platform::ColorCursor* icon = platform::CreateColorCursor(
            image, static_cast<int>(entry.hotX), static_cast<int>(entry.hotY));
        // An unreadable image loses only its own frame; the animation goes
        // on with the next one.
        if (!icon) {
            g_pHGE->System_Log("Hardware cursor frame not readable: %s", image.c_str());
            continue;
        }
        entry.icons.push_back(icon);
        if (g_appFlags.debug)
            entry.textures.push_back(g_pHGE->Texture_Load(image.c_str(), 0, false));
    }
    entry.current = entry.icons.empty() ? nullptr : entry.icons.front();
    entry.frame = 0;
    entry.time = 0.0f;
    entry.loaded = true;
}

}  // namespace

void HardwareCursors::LoadAll()
{
    LoadCursorFile(1);
    LoadCursorFile(0);
    for (int type = 2; type < kTypeCount; ++type)
        LoadCursorFile(type);

    if (CursorMouseOver()) {
        if (!g_cursorVisible)
            HidePointer();
        else if (g_cursorState.entries[0].loaded && g_cursorState.selected != 0)
            Select(0);
    }
}

void HardwareCursors::Destroy()
{
    g_cursorState.clickParticles.Clear();
    for (CursorEntry& entry : g_cursorState.entries) {
        for (HTEXTURE texture : entry.textures) {
            if (texture && g_pHGE)
                g_pHGE->Texture_Free(texture);
        }
        for (platform::ColorCursor* icon : entry.icons)
            platform::DestroyColorCursor(icon);
        entry = CursorEntry();
    }
    g_cursorState.override = 0;
    g_cursorState.selected = -1;
    g_cursorState.hidden = false;
}

void HardwareCursors::Update(float dt)
{
    g_cursorState.clickParticles.Update(dt);
    if (IsCustomCursorOn() && g_cursorState.override != 0)
        g_cursorState.override = 0;

    const int type = g_cursorState.selected;
    if (type < 0)
        return;
    CursorEntry& entry = g_cursorState.entries[type];
    entry.time += dt;
    const float period = 1.0f / entry.fps;
    if (entry.time > period) {
        const int count = static_cast<int>(entry.icons.size());
        entry.frame = count > 0 ? (entry.frame + 1) % count : 0;
        entry.time -= period * static_cast<float>(static_cast<int>(entry.time / period));
        SetCursorFrame(entry, entry.frame);
    }
}

ClickParticles& HardwareCursors::GetClickParticles()
{
    return g_cursorState.clickParticles;
}

void HardwareCursors::Select(int type)
{
    if (!CursorMouseOver())
        return;
    if (!g_cursorVisible) {
        HidePointer();
        return;
    }
    if (type < 0) {
        g_cursorState.selected = -1;
        HidePointer();
        return;
    }
    if (type >= kTypeCount || !g_cursorState.entries[type].loaded || g_cursorState.selected == type)
        return;
    g_cursorState.override = IsCustomCursorOn() ? 0 : kCursorTypes[type].fallback;
    CursorEntry& entry = g_cursorState.entries[type];
    SetCursorFrame(entry, 0);
    entry.frame = 0;
    entry.time = 0.0f;
    ShowEntryPointer(entry);
    g_cursorState.selected = type;
}

int HardwareCursors::GetSelected()
{
    return g_cursorState.selected;
}

void HardwareCursors::Render(float x, float y)
{
    (void)x;
    (void)y;
    g_cursorState.clickParticles.Render();
}

bool HardwareCursors::RenderDebugCursor(float x, float y)
{
    if (!g_appFlags.debug || g_cursorState.selected < 0 || !g_pHGE)
        return false;
    const CursorEntry& entry = g_cursorState.entries[g_cursorState.selected];
    if (entry.frame >= static_cast<int>(entry.textures.size()) || !entry.textures[entry.frame])
        return false;
    const HTEXTURE texture = entry.textures[entry.frame];
    hgeSprite sprite(texture, 0.0f, 0.0f, static_cast<float>(g_pHGE->Texture_GetWidth(texture)),
                     static_cast<float>(g_pHGE->Texture_GetHeight(texture)));
    sprite.Render(x - entry.hotX, y - entry.hotY);
    return true;
}

int HardwareCursors::GetOverride()
{
    return g_cursorState.override;
}

int HardwareCursors::GetFrame()
{
    return g_cursorState.selected < 0 ? 0 : g_cursorState.entries[g_cursorState.selected].frame;
}

bool HardwareCursors::IsPointerHidden()
{
    return g_cursorState.hidden;
}

bool HardwareCursors::IsLoaded(int type)
{
    return type >= 0 && type < kTypeCount && g_cursorState.entries[type].loaded;
}

int HardwareCursors::GetFrameCount(int type)
{
    return IsLoaded(type) ? static_cast<int>(g_cursorState.entries[type].icons.size()) : 0;
}

bool IsCustomCursorOn()
{
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        return profile->settings.custom_cursor != 0;
    }
    return g_gameParams.default_settings.custom_cursor;
}

void ApplyCustomCursorState()
{
    if (g_pHGE) {
        g_pHGE->System_SetStateBool(HGE_HIDEMOUSE, IsCustomCursorOn());
    }
}
