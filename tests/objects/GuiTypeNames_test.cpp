// The GUI and cursor name tables: element kinds by type name (ignoring
// letter case), value names for the log, interface files and cursor slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "objects/names/CursorSpriteNames.h"
#include "objects/names/GuiInterfacePaths.h"
#include "objects/names/GuiTypeNames.h"

namespace {

TEST(GuiTypeNames, TypeNamesIgnoreLetterCaseButNothingElse)
{
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"Button", EGT_Button},
        {"button", EGT_Button},
        {"bUTTON", EGT_Button},
        {"Button ", EGT_Unknown},
        {" Button", EGT_Unknown},
        {"Buttons", EGT_Unknown},
        {"Palette", EGT_Palette},
        {"BackGround", EGT_BackGround},
        {"background", EGT_BackGround},
        {"ClickerBackObject", EGT_ClickerGui},
        {"ClickerGui", EGT_Unknown},  // the value name is no type name
        {"EGT_Button", EGT_Unknown},
        {"TextBoxAnimation", EGT_TextBoxAnimation},
        {"scrollpanel", EGT_ScrollPanel},
        {"", EGT_Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiTypeNames::GetType(c.name), c.type) << '"' << c.name << '"';
    EXPECT_EQ(GuiTypeNames::GetType(static_cast<const char*>(nullptr)), EGT_Unknown);
    // Letters beyond ASCII are not folded.
    EXPECT_EQ(GuiTypeNames::GetType("Bütton"), EGT_Unknown);
}

TEST(GuiTypeNames, EveryKindHasItsTypeNameAtItsValue)
{
    const char* const expected[] = {
        "BackGround", "Button", "Dialog", "CheckBox", "StatusCheck", "Text", "ListBox", "Edit",
        "RichText", "MultiElement", "Palette", "IterateGuiObject", "IterateGuiObjectContainer",
        "ClickIterateGuiObject", "Box", "TextBox", "TextBoxAnimation", "ScrollPanel", "ImageBox", "HintBox",
        "ParticleControllerStatusCheck", "ControlSlideButton", "ClickerBackObject",
    };
    ASSERT_EQ(GuiTypeNames::kCount, static_cast<int>(std::size(expected)));
    for (int type = 0; type < GuiTypeNames::kCount; ++type) {
        EXPECT_EQ(GuiTypeNames::GetName(type), expected[type]);
        EXPECT_EQ(GuiTypeNames::GetType(expected[type]), type);
    }
    EXPECT_EQ(GuiTypeNames::GetName(EGT_Unknown), "");
}

TEST(GuiTypeNames, ValueNamesLeaveOutSixteenAndSeventeen)
{
    const auto& names = EGuiType_to_str();
    EXPECT_EQ(names.size(), 22u);
    struct Case {
        int type;
        const char* name;
    };
    const Case cases[] = {
        {EGT_Unknown, "EGT_Unknown"},
        {EGT_BackGround, "EGT_BackGround"},
        {EGT_StatusCkeck, "EGT_StatusCkeck"},
        {EGT_TextBox, "EGT_TextBox"},
        {EGT_TextBoxAnimation, "Unknown. Should add this type to EGuiType_to_str()"},
        {EGT_ScrollPanel, "Unknown. Should add this type to EGuiType_to_str()"},
        {EGT_ImageBox, "EGT_ImageBox"},
        {EGT_ClickerGui, "EGT_ClickerGui"},
        {23, "Unknown. Should add this type to EGuiType_to_str()"},
        {-2, "Unknown. Should add this type to EGuiType_to_str()"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetGuiTypeValueName(c.type), c.name) << c.type;
    // Every named value's name is "EGT_" and a name, ordered by value.
    int previous = -2;
    for (const auto& [type, name] : names) {
        EXPECT_GT(type, previous);
        previous = type;
        EXPECT_EQ(name.substr(0, 4), "EGT_") << type;
    }
}

TEST(GuiInterfacePaths, SlotsNameTheirFilesAndSlotFiveNone)
{
    EXPECT_EQ(GuiInterfacePaths::GetPath(0), "Data/Gui/Base/MainIntarface.xml");
    EXPECT_EQ(GuiInterfacePaths::GetPath(1), "Data/Gui/Authorize/AuthorizeInterface.xml");
    EXPECT_EQ(GuiInterfacePaths::GetPath(2), "Data/Gui/Hiding/main.xml");
    EXPECT_EQ(GuiInterfacePaths::GetPath(3), "Data/Gui/Splash/main.xml");
    EXPECT_EQ(GuiInterfacePaths::GetPath(4), "Data/Gui/IntroScene/main.xml");
    EXPECT_EQ(GuiInterfacePaths::GetPath(5), "");
    EXPECT_EQ(GuiInterfacePaths::GetPath(-1), "");
    EXPECT_EQ(GuiInterfacePaths::GetPath(6), "");
}

TEST(CursorSpriteNames, SlotsByExactName)
{
    struct Case {
        const char* name;
        int slot;
    };
    const Case cases[] = {
        {"spt_cursor_default", 0},  {"spt_default_line", 2},         {"spt_cursor_hand-finger", 8},
        {"spt_cursor_01", 11},      {"spt_cursor_arrow_question", 14}, {"spt_cursor_04", -1},
        {"spt_cursor_05", 15},      {"spt_cursor_18", 28},           {"SPT_CURSOR_18", -1},
        {"spt_cursor_18 ", -1},     {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CursorSpriteNames::GetSlot(c.name), c.slot) << '"' << c.name << '"';
    // The numbered run: 01 to 03 at 11 to 13, then 05 to 18 at 15 to 28.
    for (int n = 1; n <= 18; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "spt_cursor_%02d", n);
        const int expected = n < 4 ? 10 + n : n == 4 ? -1 : 10 + n;
        EXPECT_EQ(CursorSpriteNames::GetSlot(name), expected) << name;
    }
    EXPECT_EQ(CursorSpriteNames::GetName(14), "spt_cursor_arrow_question");
    EXPECT_EQ(CursorSpriteNames::GetName(29), "");
}

}  // namespace
