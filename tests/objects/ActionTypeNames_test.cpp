// The event and action name tables: names to codes and back, with the
// order of each table frozen (the code of a name is stored in data).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/names/ActionTypeNames.h"
#include "objects/names/GameEventNames.h"
#include "objects/names/TutorialEventNames.h"

namespace {

// Every name of a table at its code, found again from the name; empty
// slots give no code.
template <class Table>
void ExpectTable(const std::vector<std::string>& expected)
{
    ASSERT_EQ(Table::kCount, static_cast<int>(expected.size()));
    for (int code = 0; code < Table::kCount; ++code) {
        const std::string& name = expected[static_cast<size_t>(code)];
        EXPECT_EQ(Table::GetName(code), name) << "code " << code;
        if (!name.empty()) {
            EXPECT_EQ(Table::GetCode(name), code) << name;
        }
    }
    EXPECT_EQ(Table::GetName(-1), "");
    EXPECT_EQ(Table::GetName(Table::kCount), "");
}

TEST(NameTables, TutorialEventOrderIsFrozen)
{
    ExpectTable<TutorialEventNames>({
        "ET_ACTIVE_DLG", "ET_CLOSE_DIALOG", "ET_TIME", "ET_CHOICE_BTNS", "ET_CREATE_OBJ", "ET_OBJ_IN_RADIUS",
        "ET_BUTTON_CLICK", "ET_ACCEPT_LEVEL", "ET_OBJ_ROTATE", "ET_OK", "DRAG_COMBI_OBJ", "FIND_OBJ",
        "ET_FIRST_PLAY_PAIR_GAME", "ET_FIRST_PLAY_FALLEN_GAME", "ET_COMBINE_INVENTORY_OBJ",
        "ET_TEST_INVENTORY_OBJECT", "ET_NOTEBOOK_FIRST_WRITE", "ET_FIRST_HIDDEN_ACCEPT", "ET_GIVE_INVENTORY_OBJECT",
        "ET_REMOVE_INVENTORY_OBJECT", "ET_ON_SCREEN_CLICK", "ET_INVENTORY_OPEN", "ET_CLICK_ACTIVE_OBJ",
        "ET_START_GAME", "ET_ITERATE_OBJECT", "ET_COMBINE_DRAG_OBJ", "ET_OBJ_STATE_CHANGED", "ET_OBJECT_IN_STATE",
        "ET_TEST_INVENTORY_OBJECT_ICON", "ET_ON_MINIGAME_CLOSED", "ET_ON_NOTEBOOK_CLOSED", "ET_ON_CLICK_DRAG_OBJ",
        "ET_ON_PLAY_GAME", "ET_ON_GAME_IN_STATE", "ET_ZOOM_IN", "ET_ZOOM_OUT", "ET_ZOOM_MOVE", "ET_CLICK_OBJECT",
        "ET_CREATE_TIEGEL", "ET_TIEGEL_DRAG", "ET_HACK_01", "ET_MORPHOCAST", "ET_GOTTACATCHTHEMALL", "ET_FLY_END",
        "ET_END_MOVIE", "ET_GAME_END", "ET_OBJECT_IS_VISIBLE",
    });
}

TEST(NameTables, ActionTypeOrderIsFrozenAndCode31HasNoName)
{
    ExpectTable<ActionTypeNames>({
        "ToInventory", "Click", "ActiveAny", "ActiveDrag", "DialogActive", "GroupObj", "AutoPlayGame",
        "CombineObjOnCreate", "NextLocationStart", "SwapSpriteStates", "SwapSpriteStatesAuto", "SetSpriteVisibility",
        "WaitTime", "WaitTimeWithHint", "MoviePlay", "ScrollToBackScreen", "AviPlay", "CreatePalette", "ToBrush",
        "CreateTiegel", "DestroyTiegel", "Earthquake", "AddToNotepad", "ExtraContentOpenWallpaper",
        "ExtraContentOpenConceptArt", "ExtraContentOpenFreeSearch", "ExtraContentOpenPuzzle",
        "ExtraContentOpenMosaicImageElement", "ExtraContentOpenObjectsElement", "ExtraContentOpenGameplay",
        "ExtraContentOpenCutscene", "", "ActionGUI", "AddDossier", "QuicklyCloseFrame", "SetMainAlpha",
        "UnlockGame", "RateGame", "FlyInventoryObject", "AddMechanism", "FlyToGUI", "StartGame", "FlyToObject",
        "FlyToInventory", "Action", "Scaling", "Warning",
    });
}

TEST(NameTables, GameEventOrderIsFrozenWithAnEmptyLastSlot)
{
    ExpectTable<GameEventNames>({
        "BEGIN_MOVIE", "END_MOVIE", "ITERATE_OBJECT", "ITERATE_OBJECT_IN_STATES", "OBJECT_FLY_END",
        "OPEN_TUTORIAL_HINT", "CLOSE_TUTORIAL_HINT", "OPEN_FRAME", "START_CLOSE_FRAME", "CLOSE_FRAME",
        "ENTER_CURRENT_SCENE", "START_LEAVE_CURRENT_SCENE", "LEAVE_CURRENT_SCENE", "OPEN_DIALOG", "CLOSE_DIALOG",
        "CLICK_BUTTON", "KILL_OBJECT", "DRAG_OBJECT", "ON_HIDDEN_FINISHED", "RESOURCE_CHECK", "KILL_INV_OBJ",
        "TRANSLATE_TWEEN_END", "OVER_OBJECT", "",
    });
    EXPECT_EQ(GameEventNames::GetCode("OVER_OBJECT"), GE_OVER_OBJECT);
}

TEST(NameTables, LookupsAreExactAndUnknownNamesGiveMinusOne)
{
    struct Case {
        int (*lookup)(std::string_view);
        const char* name;
        int code;
    };
    const Case cases[] = {
        {ActionTypeNames::GetCode, "Click", 1},
        {ActionTypeNames::GetCode, "click", -1},
        {ActionTypeNames::GetCode, "CLICK", -1},
        {ActionTypeNames::GetCode, "Click ", -1},
        {ActionTypeNames::GetCode, " Click", -1},
        {ActionTypeNames::GetCode, "Clic", -1},
        {ActionTypeNames::GetCode, "", -1},  // an empty mode text never finds the unnamed code 31
        {ActionTypeNames::GetCode, "Warning", 46},
        {TutorialEventNames::GetCode, "FIND_OBJ", 11},
        {TutorialEventNames::GetCode, "ET_FIND_OBJ", -1},
        {TutorialEventNames::GetCode, "DRAG_COMBI_OBJ", 10},
        {TutorialEventNames::GetCode, "ET_OBJECT_IS_VISIBLE", 46},
        {TutorialEventNames::GetCode, "et_time", -1},
        {TutorialEventNames::GetCode, "", -1},
        {GameEventNames::GetCode, "OVER_OBJECT", 22},
        {GameEventNames::GetCode, "BEGIN_MOVIE", 0},
        {GameEventNames::GetCode, "", -1},  // slot 23 is empty, yet an empty name subscribes to nothing
        {GameEventNames::GetCode, "over_object", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.name), c.code) << '"' << c.name << '"';
    // A name with an embedded zero is not the shorter name.
    EXPECT_EQ(ActionTypeNames::GetCode(std::string_view("Click\0x", 7)), -1);
}

}  // namespace
