#include "objects/names/GameEventNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<GameEventNames::kCount> kGameEventTable({
    "BEGIN_MOVIE",                // 0
    "END_MOVIE",                  // 1
    "ITERATE_OBJECT",             // 2
    "ITERATE_OBJECT_IN_STATES",   // 3
    "OBJECT_FLY_END",             // 4
    "OPEN_TUTORIAL_HINT",         // 5
    "CLOSE_TUTORIAL_HINT",        // 6
    "OPEN_FRAME",                 // 7
    "START_CLOSE_FRAME",          // 8
    "CLOSE_FRAME",                // 9
    "ENTER_CURRENT_SCENE",        // 10
    "START_LEAVE_CURRENT_SCENE",  // 11
    "LEAVE_CURRENT_SCENE",        // 12
    "OPEN_DIALOG",                // 13
    "CLOSE_DIALOG",               // 14
    "CLICK_BUTTON",               // 15
    "KILL_OBJECT",                // 16
    "DRAG_OBJECT",                // 17
    "ON_HIDDEN_FINISHED",         // 18
    "RESOURCE_CHECK",             // 19
    "KILL_INV_OBJ",               // 20
    "TRANSLATE_TWEEN_END",        // 21
    "OVER_OBJECT",                // 22
    "",                           // 23: no event
});

static_assert(kGameEventTable.Find("OVER_OBJECT") == GE_OVER_OBJECT && kGameEventTable.Find("") == -1);
static_assert(kGameEventTable.Find("START_LEAVE_CURRENT_SCENE") == GE_START_LEAVE_CURRENT_SCENE);

}  // namespace

int GameEventNames::GetCode(std::string_view name)
{
    return kGameEventTable.Find(name);
}

std::string_view GameEventNames::GetName(int code)
{
    return kGameEventTable.Name(code);
}
