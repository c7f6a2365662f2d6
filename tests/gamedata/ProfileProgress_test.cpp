// The progress block: resources with their events and order numbers, game
// records and game states, one-time flags, text tables, the progress log,
// and storing the state of a game being left.
#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>
#include <regex>

#include "app/RunServices.h"
#include "engine/geometry/hgeVector.h"
#include "features/GlobalMapLocations.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "xml/GameParams.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "objects/CEventsManager.h"
#include "scene/CWorldObjectRegistry.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "xml/TLocation.h"

namespace {

using Call = CWorldObjectRegistry::PendingCall;
using Args = std::vector<std::string>;

// Records the arguments of every game event of one id.
struct EventProbe {
    int id = 0;
    std::vector<Args> seen;
};

void RecordEvent(void*, void* context)
{
    static_cast<EventProbe*>(context)->seen.push_back(CEventsManager::GetArguments());
}

class ProgressTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        m_runServices = std::make_unique<RunServices>();
        m_root = test::ScratchDir(false);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        g_gameParams = TGameParams();
        ResetGamePathCache();
        test::ClearProfiles();
        CEventsManager::RemoveAll();
        CWorldObjectRegistry::Clear();
        GlobalMapLocations::SetLevels({});
        g_extraContentPlay = 0;
        g_gameStateSavingAllowed = 1;
        g_nextGameStarted = 0;
        CGameControlCenter::m_nCurrentPlayer = 0;
        CGameControlCenter::m_nCurrentSubLocation = -1;
        CGameControlCenter::m_pPersistentGame = nullptr;
        for (EventProbe* probe : {&m_added, &m_spent}) {
            CEventsManager::AddListener(1, probe->id, CEventsManager::AnySender, probe, RecordEvent, false);
        }
    }
    void TearDown() override
    {
        CEventsManager::RemoveAll();
        CWorldObjectRegistry::Clear();
        test::ClearProfiles();
        g_extraContentPlay = 0;
        g_gameStateSavingAllowed = 1;
        CGameControlCenter::m_pPersistentGame = nullptr;
        g_gameParams = TGameParams();
        ResetGamePathCache();
    }

    // A main profile "Ann" and its companion, Ann current.
    void MakePair(Profile*& mainProfile, Profile*& companion)
    {
        companion = &test::UseProfile(L"Ann.extra");
        mainProfile = &test::UseProfile(L"Ann");
    }

    std::string m_root;
    EventProbe m_added{22, {}};
    EventProbe m_spent{23, {}};
};

// ------------------------------------------------------------ resources --

struct ListCase {
    const char* label;
    const char* list;
    std::vector<std::pair<std::string, int32_t>> expected;  // name, count, in order of addition
};

// Keeps the test names stable (the default print shows addresses).
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.label;
}

class ResourceListTest : public ProgressTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ResourceListTest, AddsEveryItemInListOrder)
{
    const ListCase& c = GetParam();
    ProfileProgress block;
    block.AddResources(c.list, 0);

    ASSERT_EQ(block.m_mapResources.size(), c.expected.size());
    ASSERT_EQ(m_added.seen.size(), c.expected.size());
    std::vector<Call> calls;
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const auto& [name, count] = c.expected[i];
        const ResourceState& state = block.m_mapResources.at(name);
        EXPECT_EQ(state.count, count) << name;
        EXPECT_EQ(state.total, count) << name;
        EXPECT_EQ(state.value, static_cast<int32_t>(i) + 1) << name;
        EXPECT_EQ(state.flag, 0);
        EXPECT_EQ(m_added.seen[i], (Args{name, std::to_string(count)}));
        calls.push_back(Call{19, name, std::to_string(count)});
    }
    EXPECT_EQ(CWorldObjectRegistry::GetPendingCalls(), calls);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ResourceListTest,
    ::testing::Values(ListCase{"BlanksAndTrailingBar", " gold : 5 | gem |", {{"gold", 5}, {"gem", 1}}},
                      ListCase{"Plain", "gold:5|key", {{"gold", 5}, {"key", 1}}},
                      ListCase{"WhiteSpaceInsideWords", "\tg o\nld\r:\v1\f2", {{"gold", 12}}},
                      ListCase{"LeadingNumber", "a:-3|b:x|c:7b|d:+4", {{"a", -3}, {"b", 0}, {"c", 7}, {"d", 4}}},
                      ListCase{"EmptyPieces", "a:1:2||::|:|", {{"a", 1}}},
                      ListCase{"HugeCount", "big:99999999999", {{"big", 2147483647}}},
                      ListCase{"Empty", "", {}}, ListCase{"OnlyBlanks", " | ", {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.label); });

TEST_F(ProgressTest, AddingAgainKeepsTheFirstOrderNumberAndFlag)
{
    ProfileProgress block;
    block.AddResources("gold:2", 1);
    block.AddResources("gem|gold:3", 0);
    block.AddResources("key", 0);

    const ResourceState& gold = block.m_mapResources.at("gold");
    EXPECT_EQ(gold.count, 5);
    EXPECT_EQ(gold.total, 5);
    EXPECT_EQ(gold.value, 1);
    EXPECT_EQ(gold.flag, 1);
    EXPECT_EQ(block.m_mapResources.at("gem").value, 2);
    EXPECT_EQ(block.m_mapResources.at("key").value, 3);
    ASSERT_EQ(m_added.seen.size(), 4u);
    EXPECT_EQ(m_added.seen[2], (Args{"gold", "5"}));
}

TEST_F(ProgressTest, SetResourcesOverwritesTheWholeEntry)
{
    ProfileProgress block;
    block.AddResources("gold:10", 0);
    block.SpendResource("gold", 4, false);
    block.SetResources("gold:2");

    const ResourceState& gold = block.m_mapResources.at("gold");
    EXPECT_EQ(gold.count, 2);
    EXPECT_EQ(gold.total, 2);
    EXPECT_EQ(gold.flag, 1);
    EXPECT_EQ(gold.value, 2);  // one entry before it (itself) + 1
    ASSERT_EQ(m_added.seen.size(), 2u);
    EXPECT_EQ(m_added.seen[1], (Args{"gold", "2"}));
    EXPECT_EQ(CWorldObjectRegistry::GetPendingCalls().back(), (Call{19, "gold", "2"}));
}

TEST_F(ProgressTest, SetResourceRaisesNothing)
{
    ProfileProgress block;
    block.SetResource("gold", 4, 1);
    EXPECT_EQ(block.m_mapResources.at("gold").value, 0);
    EXPECT_EQ(block.m_mapResources.at("gold").total, 4);
    block.SetResource("gold", 9, 0);
    const ResourceState& gold = block.m_mapResources.at("gold");
    EXPECT_EQ(gold.count, 9);
    EXPECT_EQ(gold.total, 4);
    EXPECT_EQ(gold.flag, 0);
    EXPECT_TRUE(m_added.seen.empty());
    EXPECT_TRUE(CWorldObjectRegistry::GetPendingCalls().empty());
}

TEST_F(ProgressTest, SpendingWithoutThePair)
{
    ProfileProgress block;
    block.AddResources("gold:5", 0);

    EXPECT_FALSE(block.SpendResource("gold", 7, false));
    EXPECT_FALSE(block.SpendResource("", 0, false));
    EXPECT_FALSE(block.SpendResource("gem", 1, false));
    EXPECT_EQ(block.m_mapResources.at("gold").count, 5);
    EXPECT_TRUE(m_spent.seen.empty());

    EXPECT_TRUE(block.SpendResource("gold", 5, false));
    EXPECT_EQ(block.m_mapResources.at("gold").count, 0);
    EXPECT_EQ(block.m_mapResources.at("gold").total, 5);
    ASSERT_EQ(m_spent.seen.size(), 1u);
    EXPECT_EQ(m_spent.seen[0], Args{"gold"});
}

TEST_F(ProgressTest, SpendingWithThePairTakesFromThisBlockFirst)
{
    Profile* ann = nullptr;
    Profile* companion = nullptr;
    MakePair(ann, companion);
    ann->main.AddResources("gold:5", 0);
    companion->main.AddResources("gold:4", 0);

    EXPECT_EQ(ann->main.GetResourceCount("gold", true), 9);
    EXPECT_EQ(ann->main.GetResourceTotal("gold", true), 9);
    EXPECT_FALSE(ann->main.SpendResource("gold", 10, true));
    EXPECT_TRUE(m_spent.seen.empty());

    EXPECT_TRUE(ann->main.SpendResource("gold", 7, true));
    EXPECT_EQ(ann->main.m_mapResources.at("gold").count, 0);
    EXPECT_EQ(companion->main.m_mapResources.at("gold").count, 2);
    // Once for the companion's part, once for the whole.
    EXPECT_EQ(m_spent.seen, (std::vector<Args>{{"gold"}, {"gold"}}));
    EXPECT_EQ(ann->main.GetResourceTotal("gold", true), 9);

    // Enough here: the pair is not touched.
    ann->main.AddResources("gold:3", 0);
    EXPECT_TRUE(ann->main.SpendResource("gold", 3, true));
    EXPECT_EQ(companion->main.m_mapResources.at("gold").count, 2);

    // Nothing to take, and nothing held here: no entry appears.
    EXPECT_TRUE(ann->main.SpendResource("gem", 0, true));
    EXPECT_EQ(ann->main.m_mapResources.size(), 1u);
    EXPECT_EQ(ann->main.m_mapResources.count("gem"), 0u);
}

TEST_F(ProgressTest, ReadersAnswerZeroForUnknownOrEmptyNames)
{
    ProfileProgress block;  // no owner
    block.AddResources("gold:5", 0);
    EXPECT_EQ(block.GetResourceCount("", true), 0);
    EXPECT_EQ(block.GetResourceCount("gem", false), 0);
    EXPECT_EQ(block.GetResourceCount("gold", true), 5);
    EXPECT_EQ(block.GetResourceValue("gold", true), 0);  // no owner
}

TEST_F(ProgressTest, OrderNumbersAcrossThePair)
{
    Profile* ann = nullptr;
    Profile* companion = nullptr;
    MakePair(ann, companion);
    ann->main.AddResources("a|b|c", 0);
    companion->main.AddResources("x|only_extra|y", 0);
    ProfileProgress& mainBlock = ann->main;
    ProfileProgress& extraBlock = companion->main;

    // Held only by the companion (2 there): (2 + 100) + 3 + 100.
    EXPECT_EQ(mainBlock.GetResourceValue("only_extra", true), 205);
    EXPECT_EQ(mainBlock.GetResourceValue("only_extra", false), 0);
    EXPECT_EQ(mainBlock.GetResourceValue("b", true), 2);
    // The companion's own entries carry 100.
    EXPECT_EQ(extraBlock.GetResourceValue("x", false), 101);

    // Held only by the main block (2 there), asked of the companion: 2 + 3.
    EXPECT_EQ(extraBlock.GetResourceValue("b", true), 5);
    EXPECT_EQ(extraBlock.GetResourceValue("nothing", true), 0);
}

// ------------------------------------------------ game records and states --

TEST_F(ProgressTest, GameRecordsAreMadeWithDefaultsOnce)
{
    ProfileProgress block;
    GameRecord& record = block.GetOrAddGameRecord(1);
    EXPECT_EQ(record.number, 1);
    EXPECT_EQ(record.state, -1);
    EXPECT_TRUE(record.items.empty());
    EXPECT_EQ(record.valueA, 0);
    EXPECT_EQ(record.valueB, 70);
    EXPECT_EQ(record.valueC, -1);
    record.valueA = 5;
    EXPECT_EQ(&block.GetOrAddGameRecord(1), &record);
    EXPECT_EQ(block.GetOrAddGameRecord(1).valueA, 5);
    EXPECT_EQ(block.m_mapGameRecords.size(), 1u);
}

TEST_F(ProgressTest, GameValuesFollowThePlayModeAndThe999Rule)
{
    ProfileProgress block;
    EXPECT_EQ(block.GetGameValueA(4), -1);
    EXPECT_EQ(block.GetGameValueB(4), -1);
    EXPECT_FALSE(block.SetGameValueA(4, 1));
    EXPECT_FALSE(block.SetGameValueB(4, 1));
    EXPECT_TRUE(block.m_mapGameStates.empty());

    block.m_mapGameStates[4] = GameSaveRecord();
    block.m_nPlayMode = 1;
    EXPECT_EQ(block.GetGameValueA(4), -1);  // the record's defaults
    EXPECT_TRUE(block.SetGameValueA(4, 12));
    EXPECT_TRUE(block.SetGameValueB(4, 13));
    EXPECT_TRUE(block.SetGameValueB(4, 999));
    EXPECT_TRUE(block.SetGameValueA(4, 999));
    EXPECT_EQ(block.GetGameValueA(4), 12);
    EXPECT_EQ(block.GetGameValueB(4), 13);
    EXPECT_EQ(block.m_mapGameStates[4].m_mapPlayerGame[0], -1);

    // A mode without an entry reads as 0 and gains the entry.
    block.m_nPlayMode = 7;
    EXPECT_EQ(block.GetGameValueA(4), 0);
    EXPECT_EQ(block.m_mapGameStates[4].m_mapPlayerGame.count(7), 1u);
}

TEST_F(ProgressTest, SceneTextReadersClearTheirOutput)
{
    ProfileProgress block;
    GameSaveRecord& state = block.m_mapGameStates[2];
    state.m_mapGameSceneText[5] = "first";
    state.m_mapGameSceneText2[5] = "second";

    std::string out = "stale";
    EXPECT_TRUE(block.GetGameText(2, 5, out));
    EXPECT_EQ(out, "first");
    EXPECT_TRUE(block.GetGameTextB(2, 5, out));
    EXPECT_EQ(out, "second");

    for (auto [game, key] : {std::pair{2, 6}, std::pair{3, 5}}) {
        out = "stale";
        EXPECT_FALSE(block.GetGameText(game, key, out));
        EXPECT_EQ(out, "");
        out = "stale";
        EXPECT_FALSE(block.GetGameTextB(game, key, out));
        EXPECT_EQ(out, "");
    }
}

TEST_F(ProgressTest, DifficultyFlagPrefersTheGameOverride)
{
    ProfileProgress loose;
    EXPECT_EQ(loose.GetGameDifficultyFlag(1), 1);  // no profile at all

    Profile& profile = test::UseProfile(L"Ann");
    ProfileProgress& block = profile.GetProgress();
    profile.settings.level_difficulty = 0;
    EXPECT_EQ(block.GetGameDifficultyFlag(1), 0);
    profile.settings.level_difficulty = 2;
    EXPECT_EQ(block.GetGameDifficultyFlag(1), 1);

    CGameControlCenter::m_nCurrentSubLocation = 8;
    block.m_mapGameStates[8].m_mapGameDifficulty[1] = 0;
    EXPECT_EQ(block.GetGameDifficultyFlag(1), 0);
    EXPECT_EQ(block.GetGameDifficultyFlag(2), 1);
}

// ------------------------------------------ one-time flags, text tables --

TEST_F(ProgressTest, FlagsCompareExactly)
{
    ProfileProgress block;
    block.AddFlag("intro_1_2_hall");
    block.AddFlag("intro_1_2_hall");
    EXPECT_EQ(block.m_setNamesC.size(), 1u);
    EXPECT_TRUE(block.HasFlag("intro_1_2_hall"));
    EXPECT_FALSE(block.HasFlag("Intro_1_2_Hall"));
}

TEST_F(ProgressTest, TextTablesAreFoundByNameAndGameNumber)
{
    ProfileProgress block;
    block.m_mapTextTables["hall"][3]["door"] = "open";

    std::map<std::string, std::string>* table = block.FindTextTable("hall", 3);
    ASSERT_NE(table, nullptr);
    (*table)["lamp"] = "on";  // changed in place
    EXPECT_EQ(block.m_mapTextTables["hall"][3].at("lamp"), "on");
    EXPECT_EQ(block.FindTextTable("hall", 4), nullptr);
    EXPECT_EQ(block.FindTextTable("Hall", 3), nullptr);
}

// ------------------------------------------------------------------ log --

TEST_F(ProgressTest, LogEntriesAreDatedAndEndInHash)
{
    AppendProfileLog("ignored");  // no profile: nothing, no failure

    Profile& profile = test::UseProfile(L"Ann");
    AppendProfileLog("first");
    AppendProfileLog("second step");
    const std::regex entries(R"(\d{4}-\d{2}-\d{2}\.\d{2}:\d{2}:\d{2} first#)"
                             R"(\d{4}-\d{2}-\d{2}\.\d{2}:\d{2}:\d{2} second step#)");
    EXPECT_TRUE(std::regex_match(profile.main.m_srProgressLog, entries)) << profile.main.m_srProgressLog;
    EXPECT_TRUE(profile.extra.m_srProgressLog.empty());

    // The active block takes it.
    g_extraContentPlay = 1;
    AppendProfileLog("x");
    EXPECT_FALSE(profile.extra.m_srProgressLog.empty());
}

// --------------------------------------------------- the profile's side --

TEST_F(ProgressTest, StoreCurrentSceneWritesTheKindAndAnswersTheSave)
{
    Profile& profile = test::UseProfile(L"Ann");
    g_gameStateSavingAllowed = 0;  // the save is refused, and so reported
    EXPECT_FALSE(profile.StoreCurrentScene(-3));
    EXPECT_EQ(profile.main.m_mapProfileValues.at("current_scene"), "-3");
    EXPECT_FALSE(profile.StoreCurrentScene(3));
    EXPECT_EQ(profile.main.m_mapProfileValues.at("current_scene"), "3");
}

TEST_F(ProgressTest, TakeInventoryItemUsesTheCurrentPlayModesRecord)
{
    EventProbe removed{35, {}};
    CEventsManager::AddListener(1, 35, CEventsManager::AnySender, &removed, RecordEvent, false);
    Profile& profile = test::UseProfile(L"Ann");
    CGameControlCenter::m_nCurrentPlayer = 1;
    profile.main.GetOrAddGameRecord(1).items.Add("key", -1, 2, 0, -1, 0, "t");
    profile.main.GetOrAddGameRecord(0).items.Add("key", -1, 1, 0, -1, 0, "t");

    EXPECT_FALSE(profile.TakeInventoryItem("key"));  // one left
    EXPECT_TRUE(removed.seen.empty());
    EXPECT_TRUE(profile.TakeInventoryItem("key"));
    EXPECT_EQ(removed.seen, (std::vector<Args>{{"key", "key"}}));
    EXPECT_FALSE(profile.TakeInventoryItem("key"));  // not held any more
    EXPECT_NE(profile.main.GetOrAddGameRecord(0).items.Find("key"), nullptr);
}

// ------------------------------------------- storing the state of a game --

// A running game whose save hooks write recognisable texts.
class FakeGame : public CBaseGame {
public:
    bool findGame = false;
    bool sceneBuilt = true;
    std::string sceneState = "scene";
    std::string sceneAlone;
    std::string serialized;
    std::string puzzle1;
    std::string playedSerialized;
    std::string playedPuzzle1;
    std::string playedSub;
    std::string sceneXml = "sceneXml";
    int saveCalls = 0;

    bool SaveState(GameSaveRecord& r) override
    {
        ++saveCalls;
        r.m_srSceneState = sceneState;
        r.m_srSceneStateAlone = sceneAlone;
        r.m_srSerialized = serialized;
        r.m_srPuzzleState1 = puzzle1;
        return true;
    }
    bool SaveStateIfPlayed(GameSaveRecord& r) override
    {
        r.m_srSerialized = playedSerialized;
        r.m_srPuzzleState1 = playedPuzzle1;
        r.m_srSceneStateSub = playedSub;
        return true;
    }
    bool SaveSceneXml(GameSaveRecord& r) override
    {
        r.m_srSceneStateFind = sceneXml;
        return sceneBuilt;
    }
    bool IsFindGame() override { return findGame; }
    std::string GetCounterText() override { return "(3/10)"; }
    bool IsWinConditionMet() override { return false; }
    bool IsComplete() override { return false; }
    bool HasResults() override { return false; }
    bool InitFromDescription() override { return true; }
    bool LoadState(const GameSaveRecord&) override { return false; }
};

class StoreGameStateTest : public ProgressTest {
protected:
    void SetUp() override
    {
        ProgressTest::SetUp();
        m_profile = &test::UseProfile(L"Ann");
        g_gameStateSavingAllowed = 0;  // keep the save file out of these tests
        GlobalMapLocations::SetLevels({"garden", "hall", "tower"});
        m_location.TechName = "hall";
        m_sub.n = 5;
        m_sub.m_bFlagA = true;
        m_game.n = 7;
        m_game.game_capiton = "Hall";
        m_game.game_name_desc_global = "The hall";
        m_game.m_fValue = 12.5f;
        m_game.m_setNumbers = {1, 2};
        m_game.m_pGame = &m_running;
        m_running.m_pGameDesc = &m_game;
        m_running.m_nFoundCount = 4;
        m_running.m_nFoundCount2 = 6;
        m_running.m_bAddedGameOpen = 1;
        m_running.m_mapObjectGames = {{"door", 7}, {"lamp", 8}};
        m_running.m_mapObjectStates = {{1, 10}};
        m_running.m_mapObjectStates2 = {{2, 20}};
        g_sceneViewPoint = hgeVector(30.0f, 40.0f);
    }
    void TearDown() override
    {
        g_sceneViewPoint = hgeVector();
        GlobalMapLocations::SetLevels({});
        ProgressTest::TearDown();
    }

    GameSaveRecord& Stored() { return m_profile->main.m_mapGameStates.at(5); }

    Profile* m_profile = nullptr;
    TLocation m_location;
    TSubLocation m_sub;
    TGame m_game;
    FakeGame m_running;
};

TEST_F(StoreGameStateTest, FreshStateOfAMinigame)
{
    m_running.serialized = "ser";
    m_running.playedSerialized = "ser2";
    m_running.playedPuzzle1 = "p1";  // dropped: the first save wrote none
    m_running.playedSub = "played sub";
    CGameControlCenter::m_nCurrentPlayer = 1;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, true);

    ASSERT_EQ(m_profile->main.m_mapGameStates.size(), 1u);
    const GameSaveRecord& r = Stored();
    EXPECT_EQ(r.gameNumber, 5);
    EXPECT_EQ(r.m_mapPlayerGame, (std::map<int32_t, int32_t>{{0, -1}, {1, 7}}));
    EXPECT_EQ(r.flagA, 1);
    EXPECT_EQ(r.flagB, 0);
    EXPECT_EQ(r.m_srName, "Hall");
    EXPECT_EQ(r.m_srKey, "The hall");
    EXPECT_FLOAT_EQ(r.m_fSavedHintTimer, 12.5f);
    EXPECT_EQ(r.variant, 0);
    EXPECT_EQ(r.m_setUsedSubGames, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(r.m_nFoundCount, 4);
    EXPECT_EQ(r.m_nFoundCount2, 6);
    EXPECT_EQ(r.textG, "(3/10)");
    EXPECT_EQ(r.m_bAddedGameOpen, 1);
    EXPECT_EQ(r.m_mapCounters, (std::map<std::pair<std::string, int32_t>, int32_t>{{{"door", 7}, 7}}));
    EXPECT_EQ(r.m_srSceneState, "scene");
    EXPECT_EQ(r.m_srSceneStateFind, "sceneXml");  // nothing older to keep
    EXPECT_EQ(r.m_mapGameSerialized.at(7), "ser2");
    EXPECT_EQ(r.m_mapGamePuzzleState1.at(7), "");
    EXPECT_EQ(r.m_mapGamePuzzleState2.at(7), "");
    EXPECT_EQ(r.m_mapGameSceneText.at(7), "scene");
    EXPECT_EQ(r.m_mapGameSceneText2.at(7), "played sub");
    EXPECT_EQ(r.m_mapObjectStates, (std::map<int32_t, int32_t>{{1, 10}}));
    EXPECT_EQ(r.m_mapObjectStates2, (std::map<int32_t, int32_t>{{2, 20}}));
    EXPECT_FLOAT_EQ(r.m_mapClickPoints.at(7).x, 30.0f);
    EXPECT_FLOAT_EQ(r.m_mapClickPoints.at(7).y, 40.0f);
    EXPECT_EQ(m_profile->main.m_srLocation, "hall");
    EXPECT_EQ(m_profile->main.m_srLocationParam, "garden");
}

TEST_F(StoreGameStateTest, AnOlderStateKeepsItsPerGameEntries)
{
    GameSaveRecord& old = m_profile->main.m_mapGameStates[5];
    old.m_mapGameSceneText[3] = "other game";
    old.m_mapGameDifficulty[3] = 2;
    old.m_mapPlayerGame = {{0, 3}, {1, -1}};
    old.m_mapObjectStates = {{1, 1}, {9, 9}};
    old.m_srSceneStateFind = "old find scene";
    old.m_srSceneStateSub = "old sub scene";
    old.textG = "(1/1)";

    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);

    const GameSaveRecord& r = Stored();
    EXPECT_EQ(r.m_mapGameSceneText, (std::map<int32_t, std::string>{{3, "other game"}, {7, "scene"}}));
    EXPECT_EQ(r.m_mapGameDifficulty.at(3), 2);
    // The old value map replaces the one just made: 7 is not recorded.
    EXPECT_EQ(r.m_mapPlayerGame, (std::map<int32_t, int32_t>{{0, 3}, {1, -1}}));
    EXPECT_EQ(r.m_mapObjectStates, (std::map<int32_t, int32_t>{{1, 10}, {9, 9}}));
    EXPECT_EQ(r.m_srSceneStateFind, "old find scene");
    EXPECT_EQ(r.m_srSceneStateSub, "old sub scene");
    EXPECT_EQ(r.textG, "(3/10)");
}

TEST_F(StoreGameStateTest, AFindGameTakesItsSceneAsTheFindScene)
{
    m_profile->main.m_mapGameStates[5].m_srSceneStateFind = "old find scene";
    m_running.findGame = true;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, true);
    EXPECT_EQ(Stored().m_srSceneStateFind, "scene");

    // An "alone_game" is no find game here: the older find scene stays.
    m_game.alone_game = true;
    Stored().m_srSceneStateFind = "old find scene";
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, true);
    EXPECT_EQ(Stored().m_srSceneStateFind, "old find scene");
}

TEST_F(StoreGameStateTest, AnAloneSceneKeepsTheOlderMainScene)
{
    m_profile->main.m_mapGameStates[5].m_srSceneState = "main scene";
    m_running.sceneAlone = "alone scene";
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);
    EXPECT_EQ(Stored().m_srSceneState, "main scene");
    EXPECT_EQ(Stored().m_srSceneStateAlone, "alone scene");
    // The per-game text is taken before the older scene comes back.
    EXPECT_EQ(Stored().m_mapGameSceneText.at(7), "scene");
}

TEST_F(StoreGameStateTest, SubGameTextFollowsTheNextGameFlag)
{
    m_profile->main.m_mapGameStates[5].m_srSceneStateSub = "old sub scene";
    m_game.sub_game = true;
    g_nextGameStarted = 1;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);
    EXPECT_EQ(Stored().m_srSceneStateSub, "");  // the pending text of a fresh record
    EXPECT_EQ(Stored().variant, 1);
}

TEST_F(StoreGameStateTest, ThePersistentGameIsStoredFirstIntoTheSameState)
{
    TGame persistentDesc;
    persistentDesc.n = 999;
    FakeGame persistent;
    persistent.sceneState = "persistent scene";
    persistent.m_pGameDesc = &persistentDesc;
    persistentDesc.m_pGame = &persistent;
    CGameControlCenter::m_pPersistentGame = &persistent;

    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);

    EXPECT_EQ(persistent.saveCalls, 1);
    EXPECT_EQ(m_running.saveCalls, 1);
    const GameSaveRecord& r = Stored();
    EXPECT_EQ(r.m_mapGameSceneText,
              (std::map<int32_t, std::string>{{7, "scene"}, {999, "persistent scene"}}));
    // 999 is never a value: the map still has the record's defaults.
    EXPECT_EQ(r.m_mapPlayerGame, (std::map<int32_t, int32_t>{{0, -1}, {1, -1}}));

    // Storing the persistent game itself does not recurse.
    m_profile->StoreGameState(&m_location, &m_sub, &persistentDesc, false);
    EXPECT_EQ(persistent.saveCalls, 2);
}

TEST_F(StoreGameStateTest, NothingIsStoredWithoutARunningGameOrWhileBusy)
{
    CWorldObjectRegistry::SetBusyCount(1);
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, true);
    CWorldObjectRegistry::SetBusyCount(0);
    m_game.m_pGame = nullptr;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, true);
    m_profile->StoreGameState(&m_location, nullptr, &m_game, true);
    m_profile->StoreGameState(&m_location, &m_sub, nullptr, true);
    EXPECT_TRUE(m_profile->main.m_mapGameStates.empty());
    EXPECT_EQ(m_running.saveCalls, 0);
    EXPECT_EQ(m_profile->main.m_srLocation, "");
}

TEST_F(StoreGameStateTest, AFinishedGameReturnsToTheLocationItself)
{
    m_profile->main.m_bGameFinished = 1;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);
    EXPECT_EQ(m_profile->main.m_srLocationParam, "hall");

    m_profile->main.m_bGameFinished = 0;
    m_location.TechName = "garden";  // the first level has none before it
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);
    EXPECT_EQ(m_profile->main.m_srLocationParam, "");
    EXPECT_EQ(m_profile->main.m_srLocation, "garden");
}

TEST_F(StoreGameStateTest, TheStoreWritesTheSaveFile)
{
    g_gameStateSavingAllowed = 1;
    m_profile->StoreGameState(&m_location, &m_sub, &m_game, false);
    const std::string save = GetProfileFolder(L"Ann") + "Ann.save";
    ProfileProgress loaded;
    ASSERT_TRUE(SaveLoadTSaveLocation(save, loaded, true));
    ASSERT_EQ(loaded.m_mapGameStates.count(5), 1u);
    EXPECT_EQ(loaded.m_mapGameStates.at(5).m_mapGameSceneText.at(7), "scene");
    EXPECT_EQ(loaded.m_srLocation, "hall");
}

}  // namespace
