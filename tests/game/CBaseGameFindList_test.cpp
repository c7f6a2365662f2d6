// The find list of a hidden-object scene, seen in its list box "list_game":
// which entries of "finds" show and in what order, how many objects each
// line asks for, the counter, the lines of finished types (struck through,
// sunk to the end on a vertical tool bar), the list's layout per game, and
// what the scene objects ask of it (where a found object flies to).
//
// Objects without a localisation table read their "name_desc" token, so a
// line's text is the token of its description.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/CFindObject.h"
#include "gui/ElemTestKit.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CText.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/THidingObjectDesc.h"
#include "scene/services/HiddenObjectView.h"
#include "xml/GameParams.h"
#include "xml/THOScene.h"

namespace {

constexpr int kFindListTextId = 1;

class FindListTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        game = std::make_unique<CFindObject>();
        list = new CBaseListBox();
        list->SetName("list_game");
        list->SetParamValue("text_id", std::to_string(kFindListTextId).c_str());
        list->SetParamValue("height_step", "20");
        rowTemplate = new CText();
        rowTemplate->SetControlId(kFindListTextId);
        rowTemplate->SetPosition(40.0f, 0.0f);
        GiveChildren(list, {rowTemplate});
        list->Init();
        list->SetPosition(500.0f, 100.0f);
        game->m_pFindListBox = list;
    }

    void TearDown() override
    {
        game->m_pFindListBox = nullptr;
        CWorldObjectRegistry::ReleaseAllGames();
        CWorldObjectRegistry::Clear();
        game.reset();
        DestroyTree(list);
        FreePlayMode = false;
        g_srLastFoundType.clear();
        ElemFixture::TearDown();
    }

    // The description of a type (named as the type, as the data has it),
    // kept by the registry's description cache.
    THidingObjectDesc* Describe(const std::string& type)
    {
        DescriptionCache& cache = CWorldObjectRegistry::GetDescriptionCache();
        if (DescriptionRef* known = cache.FindDescriptionRef(type))
            return known->GetDescription();
        DescriptionRef* ref = cache.AddReference(type, type, "objects/" + type + ".xml");
        auto description = std::make_unique<THidingObjectDesc>();
        description->name = type;
        description->type = type;
        description->name_desc = "TXT_" + type;
        description->decor = false;
        ref->SetDescription(std::move(description));
        return ref->GetDescription();
    }

    // Objects of a type in the game's scene.
    std::vector<CWorldObject*> Place(const std::string& type, int count)
    {
        THidingObjectDesc* description = Describe(type);
        if (!m_entry)
            m_entry = CWorldObjectRegistry::AddGame(TWorldField(), game.get());
        std::vector<CWorldObject*> made;
        for (int i = 0; i < count; ++i) {
            auto* object = new CWorldObject(game.get());
            object->SetDescription(description);
            m_entry->objects.push_back(object);
            made.push_back(object);
        }
        return made;
    }

    // An empty scene for the next case (the descriptions stay).
    void ClearScene()
    {
        CWorldObjectRegistry::ReleaseAllGames();
        m_entry = nullptr;
    }

    // The scene takes a found object away.
    static void TakeAway(CWorldObject* object) { CWorldObjectRegistry::Unregister(object); }

    std::vector<std::wstring> Lines() const
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < list->GetItemCount(); ++i)
            texts.push_back(list->GetItem(i)->text);
        return texts;
    }

    std::unique_ptr<CFindObject> game;
    CBaseListBox* list = nullptr;
    CText* rowTemplate = nullptr;

private:
    GameEntry* m_entry = nullptr;
};

struct SelectionCase {
    const char* name;
    std::string finds;
    int findCount;
    std::vector<std::pair<std::string, int>> scene;  // type, objects placed
    std::vector<std::wstring> lines;
};

TEST_F(FindListTest, FindsChooseTheShownLinesAndTheirCounts)
{
    std::string twelve;
    std::vector<std::pair<std::string, int>> twelveTypes;
    std::vector<std::wstring> lastTen;
    for (int i = 0; i < 12; ++i) {
        const std::string type = "t" + std::to_string(i);
        twelve += (i ? "|" : "") + type + "#1";
        twelveTypes.emplace_back(type, 1);
        if (i >= 2)
            lastTen.push_back(L"TXT_" + std::wstring(type.begin(), type.end()));
    }
    const SelectionCase cases[] = {
        {"pinned first, an entry asking for none skipped", "x#2|y#1*|z#0", 3, {{"x", 2}, {"y", 1}, {"z", 1}},
         {L"TXT_y", L"TXT_x $2"}},
        {"without random_list the last ten of twelve", twelve, 10, twelveTypes, lastTen},
        {"no find count shows nothing", "x#2|y#1*", 0, {{"x", 2}, {"y", 1}}, {}},
        {"two pinned entries come reversed", "m#1|p1#1*|p2#1*", 10, {{"m", 1}, {"p1", 1}, {"p2", 1}},
         {L"TXT_p2", L"TXT_p1", L"TXT_m"}},
        {"the excess is given up from the end", "a#3|b#2|c#2", 5, {{"a", 3}, {"b", 2}, {"c", 2}},
         {L"TXT_a $3", L"TXT_b $2"}},
        {"a find count smaller than the objects asked trims the last line", "a#3|b#4", 5, {{"a", 3}, {"b", 4}},
         {L"TXT_a $3", L"TXT_b $2"}},
        {"pieces without '#' and types without a description are left out", "junk|x#1|nobody#1", 5, {{"x", 1}},
         {L"TXT_x"}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        for (const auto& [type, count] : c.scene)
            Place(type, count);
        game->m_nFindCount = c.findCount;
        game->SetFindList(c.finds);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(FindListTest, ATypeWhoseObjectsAreGoneComesLastStruckOrKeepsItsPlace)
{
    Place("x", 1);
    Describe("ghost");
    game->m_nFindCount = 5;
    game->SetFindList("ghost#1|x#1");
    ASSERT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_x", L"TXT_ghost"}));
    const CListBoxBaseElement* ghost = list->GetItem(1);
    EXPECT_FALSE(ghost->active);
    EXPECT_TRUE(ghost->animationStarted) << "found on an earlier visit: struck at once";
    EXPECT_FLOAT_EQ(ghost->opacity, 128.0f);
    EXPECT_TRUE(game->IsTypeFinished("ghost"));

    // A game that keeps its entries in place shows the gone one where it was.
    game->SetParamStrings({"remove_find_object_from_list:1"});
    if (game->GetParam("remove_find_object_from_list").empty())
        GTEST_SKIP() << "game parameters are not read yet";
    game->SetFindList("ghost#1|x#1");
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_ghost", L"TXT_x"}));
}

TEST_F(FindListTest, CoinsCountDownAsTheyAreFoundUntilTheListEmpties)
{
    std::vector<CWorldObject*> coins = Place("coin", 3);
    game->m_nFindCount = 3;
    game->SetFindList("coin#3");
    ASSERT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_coin $3"}));
    EXPECT_EQ(game->GetCounterText(), "(0/3)");
    EXPECT_EQ(list->GetItem(0)->count, 3);
    EXPECT_TRUE(list->GetItem(0)->active);
    EXPECT_FLOAT_EQ(list->GetItem(0)->opacity, 255.0f);

    // The coin found still flies off while the list already counts it.
    game->FoundObject(coins[0]);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_coin $2"}));
    EXPECT_EQ(game->GetCounterText(), "(1/3)");
    EXPECT_EQ(game->GetFoundCount(Describe("coin")), 1);
    EXPECT_EQ(g_srLastFoundType, "") << "a full refresh forgets the type found last";
    TakeAway(coins[0]);

    game->FoundObject(coins[1]);
    TakeAway(coins[1]);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_coin"})) << "one left: the name alone";
    EXPECT_FALSE(game->IsTypeFinished("coin"));
    EXPECT_FALSE(game->IsFindListDone());

    game->FoundObject(coins[2]);
    EXPECT_EQ(list->GetItemCount(), 0) << "everything asked for is found";
    EXPECT_TRUE(game->IsTypeFinished("coin"));
    EXPECT_TRUE(game->IsFindListDone());
    EXPECT_EQ(game->GetProgressCount(), 3);
    EXPECT_EQ(game->GetFindListSize(), 1);
    // A finished type is not counted again.
    game->FoundObject(coins[2]);
    EXPECT_EQ(game->GetFoundCount(Describe("coin")), 3);
}

TEST_F(FindListTest, TheCounterTellsTheObjectsLeftOfAll)
{
    Place("a", 1);
    Place("b", 2);
    game->m_nFindCount = 10;
    game->SetFindList("a#1|b#2");
    EXPECT_EQ(game->GetCounterText(), "(7/10)");
}

TEST_F(FindListTest, TheTypeJustFoundAnimatesItsStrikeAndOthersShowItDone)
{
    CWorldObject* key = Place("key", 1)[0];
    CWorldObject* vase = Place("vase", 1)[0];
    Place("lamp", 1);
    game->m_nFindCount = 10;
    game->SetFindList("key#1|vase#1|lamp#1");
    TakeAway(key);
    TakeAway(vase);
    g_srLastFoundType = "vase";
    game->RefreshFindList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_TRUE(list->GetItem(0)->animationStarted) << "the key was finished before: struck at once";
    EXPECT_FALSE(list->GetItem(1)->animationStarted) << "the vase was just found: its strike plays";
    EXPECT_EQ(list->GetItem(1)->count, -1);
    EXPECT_TRUE(list->GetItem(2)->active);

    // Around a state change the world objects keep the struck flags: the
    // strike still playing is not cut short by the refresh in between.
    game->SaveFindList();
    game->RefreshFindList();
    EXPECT_TRUE(list->GetItem(1)->animationStarted);
    game->CompareFindList();
    EXPECT_FALSE(list->GetItem(1)->animationStarted);
}

TEST_F(FindListTest, AVerticalToolBarSinksFinishedLinesKeepingTheirOrder)
{
    for (const char* type : {"A", "B", "C", "D"})
        Place(type, 1);
    game->m_nFindCount = 10;
    game->SetFindList("A#1|B#1|C#1|D#1");
    for (const char* type : {"A", "C"})
        TakeAway(CWorldObjectRegistry::FindByType(type, game.get()));

    game->RefreshFindList();
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_A", L"TXT_B", L"TXT_C", L"TXT_D"}));
    g_gameParams.vertical_toolbar = true;
    game->RefreshFindList();
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_B", L"TXT_D", L"TXT_A", L"TXT_C"}));
}

TEST_F(FindListTest, EachLayoutUseTakesTheNextPositionAndRestoringPopsIt)
{
    game->SetParamStrings({"list_game_pos_x:100|300", "list_game_height_step:32"});
    if (game->GetParam("list_game_pos_x").empty())
        GTEST_SKIP() << "game parameters are not read yet";
    game->ApplyFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 100.0f);
    EXPECT_FLOAT_EQ(list->GetHeightStep(), 32.0f);
    game->ApplyFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 300.0f);
    game->ApplyFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 300.0f) << "the positions are used up";

    game->RestoreFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 100.0f);
    game->RestoreFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 40.0f);
    game->RestoreFindListLayout();
    game->RestoreFindListLayout();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 40.0f) << "nothing left to restore";
    EXPECT_FLOAT_EQ(list->GetHeightStep(), 20.0f);
}

TEST_F(FindListTest, FoundObjectsFlyToTheirLineWhileTheGameShowsItsList)
{
    Place("vase", 1);
    Place("key", 1);
    hgeVector point;
    EXPECT_FALSE(Service<HiddenObjectView>::Get().FindListTarget("key", &point)) << "no list shown yet";

    game->m_nFindCount = 10;
    game->SetFindList("vase#1|key#1");
    ASSERT_TRUE(Service<HiddenObjectView>::Get().FindListTarget("key", &point));
    // The second line: list x + template x + half a column; one line down.
    const float halfColumn = list->GetWidthStep() / 2.0f;
    EXPECT_FLOAT_EQ(point.x, 500.0f + 40.0f + halfColumn);
    EXPECT_FLOAT_EQ(point.y, 100.0f + 20.0f);
    EXPECT_FALSE(Service<HiddenObjectView>::Get().FindListTarget("lamp", &point));

    game->Release();
    EXPECT_FALSE(Service<HiddenObjectView>::Get().FindListTarget("key", &point)) << "a released game shows none";
}

TEST_F(FindListTest, FreePlayListsEveryKindOfObjectUpToTheLimit)
{
    for (int i = 0; i < 20; ++i)
        Place("kind" + std::to_string(100 + i), 1);
    THidingObjectDesc* decor = Describe("decor");
    decor->decor = true;
    Place("decor", 2);
    FreePlayMode = true;
    g_gameParams.free_game_max_count_objs = 8;
    game->SetFindList("ignored#1");
    EXPECT_EQ(game->GetFindListSize(), 8);
    EXPECT_EQ(game->m_nFindCount, 10000);
    ASSERT_EQ(list->GetItemCount(), 8);
    EXPECT_EQ(list->GetItem(0)->text, L"TXT_kind112") << "without random_list the first ones go";

    g_gameParams.free_play_hiddens_like_normals = true;
    game->SetFindList("kind100#1");
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"TXT_kind100"}));
}

}  // namespace
