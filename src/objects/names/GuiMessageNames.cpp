#include "objects/names/GuiMessageNames.h"

#include <iterator>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

struct GuiMessageNameRow {
    std::string_view name;
    int code;
};

// Codes are the ones our data files were written against; gaps are codes
// that never got a name. "GMB_MOVE" is spelled with GMB in every scene file.
constexpr GuiMessageNameRow kGuiMessageNameRows[] = {
    {"GBM_EMPTY_MESSAGE", 0},
    {"GBM_CREATE", 1},
    {"GBM_DESTROY", 2},
    {"GBM_CLOSE", 3},
    {"GBM_MOUSE_MOVE", 5},
    {"GBM_LBUTTONDOWN", 6},
    {"GBM_LBUTTONUP", 7},
    {"GBM_RBUTTONDOWN", 8},
    {"GBM_RBUTTONUP", 9},
    {"GBM_VISIBLE", 13},
    {"GBM_HIDE", 14},
    {"GBM_ENABLE", 15},
    {"GBM_DISABLE", 16},
    {"GBM_SETFOCUS", 17},
    {"GBM_KILLFOCUS", 18},
    {"GBM_INTERSECT", 20},
    {"GBM_KILL", 21},
    {"GBM_OPENFRAME", 25},
    {"GBM_CLOSEFRAME", 26},
    {"GBM_OPENDIALOG", 27},
    {"GBM_CLOSEDIALOG", 28},
    {"GBM_SETSKIN", 29},
    {"GBM_SETNEXTSKIN", 30},
    {"GBM_SET_TIEGEL_SKIN", 31},
    {"GBM_GETTEXT", 32},
    {"GBM_SETTEXT", 33},
    {"GBM_SETLAYER", 34},
    {"GBM_SET_ACTION_PARAM", 35},
    {"GBM_PLAYMOVIE", 36},
    {"GBM_STOPMOVIE", 37},
    {"GBM_PLAYCUTSCENE", 38},
    {"GBM_SETSECONDPOS", 39},
    {"GBM_PLAY_PARTICLE_MANUAL", 40},
    {"GBM_STOP_PARTICLE_MANUAL", 41},
    {"GBM_ENDFLY", 42},
    {"GMB_MOVE", 43},
    {"GBM_HSCROLL", 44},
    {"GBM_VSCROLL", 45},
    {"BTM_CLICK", 46},
    {"BTM_CLICKED", 47},
    {"BTM_FORCE_OVER", 48},
    {"BTM_FORCE_CLICK", 49},
    {"CBM_CHECK", 50},
    {"CBM_UNCHECK", 51},
    {"CSB_CLICK", 58},
    {"BXM_OPEN", 59},
    {"BXM_CLOSE", 60},
    {"IM_SHOWINVENTORY", 61},
    {"IM_INVENTORY_DOWN", 62},
    {"IM_INVENTORY_HIDE", 63},
    {"IM_SHOWLISTITEMS", 64},
    {"IM_SHOWDESCRIPTION", 65},
    {"IM_UNBLOCK", 67},
    {"GM_SETNEXTSTATE", 69},
    {"GM_SET_OBJECT_STATE", 70},
    {"GM_SET_OBJECT_FINAL_STATE", 71},
    {"GM_SETGAMEPARAM", 72},
    {"GM_TESK_RATE_GAME", 73},
    {"GM_STARTGAME_STARSMANAGER", 74},
    {"GM_STARTGAME", 75},
    {"GM_STARTPARALLELGAME", 76},
    {"GM_REPLACEINVOBJ", 77},
    {"GM_DELINVOBJ", 78},
    {"GM_ADDTOINVENTORY", 79},
    {"GM_ACTIVATE_DRAG_OBJ", 80},
    {"GM_RESET_DRAG_OBJ", 81},
    {"GM_HIDDEN_OBJECT_FOUND", 82},
    {"GM_ACTIVATE_SCENE_EFFECT", 83},
    {"GM_SET_PREVIOUS_STATE", 84},
    {"GM_DRAW_FRAME", 85},
    {"GM_SET_BACK_ALPHA", 86},
    {"GM_CHANGE_PLAYER", 87},
    {"GM_SET_SPRITE_IMAGEBOX", 88},
    {"GM_SWITCHPARTICLE", 89},
    {"GM_PLAYCE", 90},
    {"GM_EXTRA_LOCATION", 91},
    {"GM_SET_EXTRA_LEVEL", 92},
};
static_assert(std::size(kGuiMessageNameRows) == kGuiMessageNameCount);

// Keys view the constant rows above, so the map never owns text.
std::unordered_map<std::string_view, int> g_guiMessageCodes;
std::once_flag g_guiMessageCodesFilled;

}  // namespace

void RegisterGuiMessageNames()
{
    std::call_once(g_guiMessageCodesFilled, [] {
        g_guiMessageCodes.reserve(std::size(kGuiMessageNameRows));
        for (const GuiMessageNameRow& row : kGuiMessageNameRows)
            g_guiMessageCodes.emplace(row.name, row.code);
    });
}

int RegisteredGuiMessageNameCount()
{
    return static_cast<int>(g_guiMessageCodes.size());
}

int GuiMessageCodeFromName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    RegisterGuiMessageNames();
    const auto it = g_guiMessageCodes.find(std::string_view(name));
    return it == g_guiMessageCodes.end() ? 0 : it->second;
}
