#include "objects/names/TutorialEventNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<TutorialEventNames::kCount> kTutorialEventTable({
    "ET_ACTIVE_DLG",                  // 0
    "ET_CLOSE_DIALOG",                // 1
    "ET_TIME",                        // 2
    "ET_CHOICE_BTNS",                 // 3
    "ET_CREATE_OBJ",                  // 4
    "ET_OBJ_IN_RADIUS",               // 5
    "ET_BUTTON_CLICK",                // 6
    "ET_ACCEPT_LEVEL",                // 7
    "ET_OBJ_ROTATE",                  // 8
    "ET_OK",                          // 9
    "DRAG_COMBI_OBJ",                 // 10
    "FIND_OBJ",                       // 11
    "ET_FIRST_PLAY_PAIR_GAME",        // 12
    "ET_FIRST_PLAY_FALLEN_GAME",      // 13
    "ET_COMBINE_INVENTORY_OBJ",       // 14
    "ET_TEST_INVENTORY_OBJECT",       // 15
    "ET_NOTEBOOK_FIRST_WRITE",        // 16
    "ET_FIRST_HIDDEN_ACCEPT",         // 17
    "ET_GIVE_INVENTORY_OBJECT",       // 18
    "ET_REMOVE_INVENTORY_OBJECT",     // 19
    "ET_ON_SCREEN_CLICK",             // 20
    "ET_INVENTORY_OPEN",              // 21
    "ET_CLICK_ACTIVE_OBJ",            // 22
    "ET_START_GAME",                  // 23
    "ET_ITERATE_OBJECT",              // 24
    "ET_COMBINE_DRAG_OBJ",            // 25
    "ET_OBJ_STATE_CHANGED",           // 26
    "ET_OBJECT_IN_STATE",             // 27
    "ET_TEST_INVENTORY_OBJECT_ICON",  // 28
    "ET_ON_MINIGAME_CLOSED",          // 29
    "ET_ON_NOTEBOOK_CLOSED",          // 30
    "ET_ON_CLICK_DRAG_OBJ",           // 31
    "ET_ON_PLAY_GAME",                // 32
    "ET_ON_GAME_IN_STATE",            // 33
    "ET_ZOOM_IN",                     // 34
    "ET_ZOOM_OUT",                    // 35
    "ET_ZOOM_MOVE",                   // 36
    "ET_CLICK_OBJECT",                // 37
    "ET_CREATE_TIEGEL",               // 38
    "ET_TIEGEL_DRAG",                 // 39
    "ET_HACK_01",                     // 40
    "ET_MORPHOCAST",                  // 41
    "ET_GOTTACATCHTHEMALL",           // 42
    "ET_FLY_END",                     // 43
    "ET_END_MOVIE",                   // 44
    "ET_GAME_END",                    // 45
    "ET_OBJECT_IS_VISIBLE",           // 46
});

static_assert(kTutorialEventTable.Find("FIND_OBJ") == 11 && kTutorialEventTable.Find("ET_OBJECT_IS_VISIBLE") == 46);

}  // namespace

int TutorialEventNames::GetCode(std::string_view name)
{
    return kTutorialEventTable.Find(name);
}

std::string_view TutorialEventNames::GetName(int code)
{
    return kTutorialEventTable.Name(code);
}
