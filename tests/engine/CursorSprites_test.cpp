// The software-cursor table: its fixed names, loading from a resource
// script that has only some of them, and selecting cursors.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ResourceScriptKit.h"
#include "engine/render/CursorSprites.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"

namespace {

std::vector<std::string> ExpectedNames()
{
    std::vector<std::string> names = {
        "spt_cursor_default",     "spt_cursor_custom",     "spt_default_line",       "spt_cursor_link",
        "spt_cursor_shot",        "spt_cursor_transition", "spt_cursor_hand",        "spt_cursor_lupa",
        "spt_cursor_hand-finger", "spt_cursor_lupa-shest", "spt_cursor_arrow-shest", "spt_cursor_01",
        "spt_cursor_02",          "spt_cursor_03",         "spt_cursor_arrow_question",
    };
    for (int n = 5; n <= 18; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "spt_cursor_%02d", n);
        names.push_back(name);
    }
    return names;
}

class CursorTable : public ::testing::Test {
protected:
    void SetUp() override { CursorSprites::Clear(); }
    void TearDown() override
    {
        CursorSprites::Clear();
        CursorSprites::Select(1);
    }
    void LoadScript(const std::string& text)
    {
        env.Write("Data/main.res", text);
        rm.ChangeScript("Data/main.res");
    }

    reskit::ScriptEnv env;
    hgeResourceManager rm;
};

// Only some of the cursors, and the main font with no file behind it (a
// font is made empty then).
const char* const kSomeCursors =
    "Sprite \"spt_cursor_custom\" { rect = 0, 0, 32, 32 }\n"
    "Sprite \"spt_cursor_hand-finger\" { rect = 0, 0, 24, 24 hotspot = 6, 1 }\n"
    "Sprite \"spt_cursor_18\" { rect = 0, 0, 8, 8 }\n"
    "Sprite \"spt_cursor_04\" { rect = 0, 0, 8, 8 }\n"
    "Font \"fnt_main\" { filename = \"Data/fonts/missing.fnt\" }\n";

TEST_F(CursorTable, LoadBindsTheFixedNamesAndLeavesMissingOnesNull)
{
    LoadScript(kSomeCursors);
    ASSERT_TRUE(CursorSprites::Load(&rm));
    EXPECT_EQ(CursorSprites::GetResourceManager(), &rm);

    const std::vector<std::string> names = ExpectedNames();
    ASSERT_EQ(names.size(), static_cast<size_t>(CursorSprites::kCount));
    for (int i = 0; i < CursorSprites::kCount; ++i) {
        EXPECT_EQ(CursorSprites::GetName(i), names[i]) << i;
        EXPECT_EQ(CursorSprites::GetSprite(i), rm.GetSprite(names[i].c_str())) << names[i];
    }
    EXPECT_NE(CursorSprites::GetSprite(1), nullptr);
    EXPECT_NE(CursorSprites::GetSprite(8), nullptr);
    EXPECT_NE(CursorSprites::GetSprite(28), nullptr);
    EXPECT_EQ(CursorSprites::GetSprite(0), nullptr) << "not in the script";
    EXPECT_EQ(CursorSprites::GetSprite(4), nullptr) << "not in the script";
    EXPECT_EQ(CursorSprites::GetSprite(29), nullptr);
    EXPECT_EQ(CursorSprites::GetSprite(-1), nullptr);
    EXPECT_EQ(CursorSprites::GetName(29), "");
    EXPECT_EQ(CursorSprites::GetFont(), rm.GetFont("fnt_main"));
    EXPECT_NE(CursorSprites::GetFont(), nullptr);

    // A script without the font or any cursor still loads.
    LoadScript("Sprite \"other\" { rect = 0, 0, 8, 8 }\n");
    ASSERT_TRUE(CursorSprites::Load(&rm));
    EXPECT_EQ(CursorSprites::GetFont(), nullptr);
    for (int i = 0; i < CursorSprites::kCount; ++i)
        EXPECT_EQ(CursorSprites::GetSprite(i), nullptr) << i;
}

TEST_F(CursorTable, LoadWithoutAManagerFails)
{
    LoadScript(kSomeCursors);
    ASSERT_TRUE(CursorSprites::Load(&rm));
    EXPECT_FALSE(CursorSprites::Load(nullptr));
    EXPECT_EQ(CursorSprites::GetResourceManager(), nullptr);
}

TEST_F(CursorTable, FindIndexMatchesNamesExactly)
{
    LoadScript(kSomeCursors);
    ASSERT_TRUE(CursorSprites::Load(&rm));
    const std::pair<const char*, int> cases[] = {
        {"spt_cursor_hand-finger", 8},   {"SPT_CURSOR_HAND-FINGER", -1}, {"", -1},
        {"spt_cursor_default", 0},       {"spt_cursor_arrow_question", 14}, {"spt_cursor_05", 15},
        {"spt_cursor_18", 28},           {"spt_cursor_04", -1},          {"spt_cursor_hand ", -1},
        {"fnt_main", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(CursorSprites::FindIndex(name), index) << '"' << name << '"';
    // A name found through FindIndex selects its sprite.
    CursorSprites::Select(CursorSprites::FindIndex("spt_cursor_hand-finger"));
    EXPECT_EQ(CursorSprites::GetCurrentSprite(), rm.GetSprite("spt_cursor_hand-finger"));
}

TEST_F(CursorTable, SelectMakesAnEntryCurrent)
{
    LoadScript(kSomeCursors);
    ASSERT_TRUE(CursorSprites::Load(&rm));
    hgeSprite* custom = rm.GetSprite("spt_cursor_custom");
    ASSERT_NE(custom, nullptr);

    struct Case {
        int asked;
        int selected;
        hgeSprite* current;
    };
    const Case cases[] = {
        {0, 1, custom},  // index 0 stands for 1
        {-1, -1, nullptr},
        {8, 8, rm.GetSprite("spt_cursor_hand-finger")},
        {4, 4, nullptr},  // missing from the script
        {28, 28, rm.GetSprite("spt_cursor_18")},
        {1, 1, custom},
    };
    for (const Case& c : cases) {
        CursorSprites::Select(c.asked);
        EXPECT_EQ(CursorSprites::GetSelected(), c.selected) << c.asked;
        EXPECT_EQ(CursorSprites::GetCurrentSprite(), c.current) << c.asked;
    }

    // Indexes outside the table are ignored: the current cursor stays.
    for (int stray : {29, 100, -2, -1000}) {
        CursorSprites::Select(stray);
        EXPECT_EQ(CursorSprites::GetSelected(), 1) << stray;
        EXPECT_EQ(CursorSprites::GetCurrentSprite(), custom) << stray;
    }
}

TEST_F(CursorTable, ClearForgetsTheResourcesButKeepsTheNames)
{
    LoadScript(kSomeCursors);
    ASSERT_TRUE(CursorSprites::Load(&rm));
    CursorSprites::Select(8);
    CursorSprites::Clear();
    EXPECT_EQ(CursorSprites::GetFont(), nullptr);
    for (int i = 0; i < CursorSprites::kCount; ++i)
        EXPECT_EQ(CursorSprites::GetSprite(i), nullptr) << i;
    EXPECT_EQ(CursorSprites::GetCurrentSprite(), nullptr) << "the manager goes next: nothing may point into it";
    EXPECT_EQ(CursorSprites::FindIndex("spt_cursor_hand-finger"), 8);
    EXPECT_EQ(CursorSprites::GetName(8), "spt_cursor_hand-finger");
    // Selecting after shutdown finds no sprite.
    CursorSprites::Select(8);
    EXPECT_EQ(CursorSprites::GetSelected(), 8);
    EXPECT_EQ(CursorSprites::GetCurrentSprite(), nullptr);
}

TEST_F(CursorTable, TheDemoScriptHasTheArrowAndTheHand)
{
    // The script names its files relative to the game's folder; only read.
    std::filesystem::current_path(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo");
    {
        hgeResourceManager demo("Data/main.res");
        ASSERT_TRUE(CursorSprites::Load(&demo));
        CursorSprites::Select(0);
        hgeSprite* arrow = CursorSprites::GetCurrentSprite();
        ASSERT_NE(arrow, nullptr);
        EXPECT_NE(arrow->GetTexture(), nullptr);
        EXPECT_EQ(arrow->GetWidth(), 32.0f);
        hgeSprite* hand = CursorSprites::GetSprite(CursorSprites::FindIndex("spt_cursor_hand"));
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->GetTexture(), arrow->GetTexture());
        CursorSprites::Clear();
    }
    std::filesystem::current_path(env.dir());
}

}  // namespace
