#include "engine/render/CursorSprites.h"

#include <array>
#include <string>

#include "engine/resources/hgeResourceManager.h"

namespace {

constexpr std::array<const char*, CursorSprites::kCount> kCursorNames = {
    "spt_cursor_default",     "spt_cursor_custom",       "spt_default_line",       "spt_cursor_link",
    "spt_cursor_shot",        "spt_cursor_transition",   "spt_cursor_hand",        "spt_cursor_lupa",
    "spt_cursor_hand-finger", "spt_cursor_lupa-shest",   "spt_cursor_arrow-shest", "spt_cursor_01",
    "spt_cursor_02",          "spt_cursor_03",           "spt_cursor_arrow_question",
    "spt_cursor_05",          "spt_cursor_06",           "spt_cursor_07",          "spt_cursor_08",
    "spt_cursor_09",          "spt_cursor_10",           "spt_cursor_11",          "spt_cursor_12",
    "spt_cursor_13",          "spt_cursor_14",           "spt_cursor_15",          "spt_cursor_16",
    "spt_cursor_17",          "spt_cursor_18",
};

constexpr const char* kFontName = "fnt_main";

struct SpriteEntry {
    std::string name;
    hgeSprite* sprite = nullptr;
};

struct FontEntry {
    std::string name;
    hgeFont* font = nullptr;
};

hgeResourceManager* g_manager = nullptr;
hgeSprite* g_current = nullptr;
FontEntry g_font;
std::array<SpriteEntry, CursorSprites::kCount> g_sprites;
int g_selected = 0;
float g_transitionAngle = 0.0f;

}  // namespace

bool CursorSprites::Load(hgeResourceManager* manager)
{
    g_manager = manager;
    if (!manager)
        return false;
    for (int i = 0; i < kCount; ++i) {
        g_sprites[i].sprite = manager->GetSprite(kCursorNames[i]);
        g_sprites[i].name = kCursorNames[i];
    }
    g_font.font = manager->GetFont(kFontName);
    g_font.name = kFontName;
    return true;
}

int CursorSprites::FindIndex(std::string_view name)
{
    if (name.empty())
        return -1;
    for (int i = 0; i < kCount; ++i) {
        if (g_sprites[i].name == name)
            return i;
    }
    return -1;
}

void CursorSprites::Select(int index)
{
    // A stray index from a data file or a caller must not read past the
    // table: it leaves the current cursor as it is.
    if (index < -1 || index >= kCount)
        return;
    if (index == 0)
        index = 1;
    if (index == -1) {
        g_current = nullptr;
        g_selected = -1;
        return;
    }
    g_current = g_sprites[index].sprite;
    g_selected = index;
}

int CursorSprites::GetSelected()
{
    return g_selected;
}

hgeSprite* CursorSprites::GetCurrentSprite()
{
    return g_current;
}

hgeSprite* CursorSprites::GetSprite(int index)
{
    return index >= 0 && index < kCount ? g_sprites[index].sprite : nullptr;
}

std::string_view CursorSprites::GetName(int index)
{
    return index >= 0 && index < kCount ? std::string_view(g_sprites[index].name) : std::string_view();
}

hgeFont* CursorSprites::GetFont()
{
    return g_font.font;
}

hgeResourceManager* CursorSprites::GetResourceManager()
{
    return g_manager;
}

void CursorSprites::Clear()
{
    g_font.font = nullptr;
    for (SpriteEntry& entry : g_sprites)
        entry.sprite = nullptr;
    // The manager and everything it handed out go right after this.
    g_current = nullptr;
    g_manager = nullptr;
}

void CursorSprites::SetTransitionAngle(float radians)
{
    g_transitionAngle = radians;
}

float CursorSprites::GetTransitionAngle()
{
    return g_transitionAngle;
}
