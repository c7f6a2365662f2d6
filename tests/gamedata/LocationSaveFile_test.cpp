// The location save: its bytes, the rules of loading, broken files, the log
// archive, and the previous save surviving every failed write.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/hash_update.h"
#include "game/CGameControlCenter.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gamedata/StoredFile.h"
#include "platform/Platform.h"
#include "support/DiskFile.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"

namespace {

using namespace std::string_literals;

using test::ReadBytes;
using test::WriteBytes;

// Little-endian bytes built by hand, field by field.
struct Bytes {
    std::string s;
    Bytes& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& B(uint8_t v)
    {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& F(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    Bytes& T(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        s += text;
        return *this;
    }
    Bytes& Zeros(int counts)  // empty containers
    {
        for (int i = 0; i < counts; ++i) {
            U32(0);
        }
        return *this;
    }
};

uint32_t Hash(const std::string& bytes)
{
    uint32_t value = 0;
    HashUpdate(value, bytes.data(), bytes.size());
    return value;
}

// A complete file around a body, with the right checksum.
std::string WithHeader(const std::string& body, uint32_t checksum)
{
    return Bytes().U32(4).s + "15.5" + Bytes().U32(checksum).s + body;
}
std::string WithHeader(const std::string& body)
{
    return WithHeader(body, Hash(body));
}

// A readable picture of every member of a block, one line per member, so
// a difference names the member.
struct Dump {
    static void Put(std::ostream& o, int32_t v) { o << v; }
    static void Put(std::ostream& o, uint32_t v) { o << v << 'u'; }
    static void Put(std::ostream& o, uint8_t v) { o << static_cast<int>(v) << 'b'; }
    static void Put(std::ostream& o, float v) { o << std::hexfloat << v << std::defaultfloat; }
    static void Put(std::ostream& o, const std::string& v) { o << '"' << v << '"'; }
    static void Put(std::ostream& o, const hgeVector& v)
    {
        Put(o, v.x);
        o << ',';
        Put(o, v.y);
    }
    template <class A, class B>
    static void Put(std::ostream& o, const std::pair<A, B>& v)
    {
        o << '(';
        Put(o, v.first);
        o << ':';
        Put(o, v.second);
        o << ')';
    }
    template <class C>
    static void Seq(std::ostream& o, const C& c)
    {
        o << '[';
        for (const auto& e : c) {
            Put(o, e);
            o << ' ';
        }
        o << ']';
    }
    template <class T>
    static void Put(std::ostream& o, const std::vector<T>& v) { Seq(o, v); }
    template <class T, class C>
    static void Put(std::ostream& o, const std::set<T, C>& v) { Seq(o, v); }
    template <class K, class V, class C>
    static void Put(std::ostream& o, const std::map<K, V, C>& v) { Seq(o, v); }
    template <class T, size_t N>
    static void Put(std::ostream& o, const std::array<T, N>& v) { Seq(o, v); }

    template <class... M>
    static void Fields(std::ostream& o, const M&... members)
    {
        o << '{';
        ((Put(o, members), o << ' '), ...);
        o << '}';
    }
    static void Put(std::ostream& o, const InventoryItemRecord& r)
    {
        Fields(o, r.name, r.sourceText, r.texts, r.extraText, r.count, r.inFlightCount, r.holdCount, r.reserved1,
               r.attributeA, r.reserved2, r.reservedFloat, r.reserved3, r.attributeB);
    }
    static void Put(std::ostream& o, const GameRecord& r)
    {
        Fields(o, r.number, r.state, r.items.items, r.valueA, r.valueB, r.valueC);
    }
    static void Put(std::ostream& o, const ObjectFlags& r) { Fields(o, r.valueA, r.valueB, r.flagA, r.flagB); }
    static void Put(std::ostream& o, const ResourceState& r)
    {
        Fields(o, r.count, r.total, r.reserved, r.value, r.flag);
    }
    static void Put(std::ostream& o, const AchievementEvent& r)
    {
        Fields(o, r.number, r.flag, r.amount, r.valueA, r.valueB, r.valueC, r.valueD, r.valueE);
    }
    static void Put(std::ostream& o, const AchievementProgress& r)
    {
        Fields(o, r.number, r.flagA, r.flagB, r.valueA, r.valueB, r.amount, r.valueC, r.values);
    }
    static void Put(std::ostream& o, const NamedEntry& r)
    {
        Fields(o, r.text, r.flagA, r.flagB, r.pointX, r.pointY, r.value, r.names);
    }
    static void Put(std::ostream& o, const GameSaveRecord& r)
    {
        Fields(o, r.m_srName, r.m_srKey, r.m_srGamePath, r.gameNumber, r.m_mapPlayerGame, r.m_mapPlayerValue,
               r.m_srSceneState, r.m_srSceneStateFind, r.m_srSceneStateAlone, r.m_srSerialized, r.m_srPuzzleState1,
               r.m_srPuzzleState2, r.m_srSceneStateSub, r.textG, r.m_mapGameSceneText, r.m_mapGameSceneText2,
               r.m_mapGameSerialized, r.m_mapGamePuzzleState1, r.m_mapGamePuzzleState2, r.m_mapGameTutorialValue,
               r.numberLists, r.m_mapObjectStates, r.m_mapObjectStates2, r.m_mapClickPoints, r.m_setReplayed,
               r.m_mapGameProgress, r.m_srPendingSubText, r.flagA, r.flagB, r.m_mapCounters,
               r.m_fSavedHintTimer, r.variant, r.m_setUsedSubGames, r.m_nFoundCount, r.m_nFoundCount2, r.flagC,
               r.m_bAddedGameOpen, r.m_mapGameDifficulty);
    }
    template <class T>
    static std::string Of(const T& v)
    {
        std::ostringstream o;
        Put(o, v);
        return o.str();
    }
};

std::string DumpProgress(const ProfileProgress& p)
{
    std::ostringstream o;
#define LINE(m) o << #m << ": " << Dump::Of(p.m) << '\n'
    LINE(m_nGame); LINE(m_srLocation); LINE(m_srLocationParam); LINE(m_bGameFinished); LINE(m_setNamesA);
    LINE(m_setNamesB); LINE(m_bGameInProgress); LINE(m_nPlayMode); LINE(m_nModeGame0); LINE(m_nModePendingGame0);
    LINE(m_nModeGame1); LINE(m_nModePendingGame1); LINE(m_bStarted); LINE(m_mapGameStates);
    LINE(m_mapModeNumberLists); LINE(m_mapGameNamesA); LINE(m_mapGameObjectFlags); LINE(m_mapGameNamesB);
    LINE(m_mapNameSets); LINE(m_mapAchievements); LINE(m_setNamesC); LINE(m_mapCounters); LINE(m_setNamesD);
    LINE(m_setNamesE); LINE(m_bFlagA); LINE(m_vecNumbers); LINE(m_vecNames); LINE(m_bFlagB); LINE(m_nPlayMode2);
    LINE(m_mapGameRecords); LINE(m_setNamesF); LINE(m_mapFlags); LINE(m_fValue); LINE(m_mapValues);
    LINE(m_bFlagC); LINE(m_bFlagD); LINE(m_bFlagE); LINE(m_nValueA); LINE(m_bFlagF); LINE(m_bFlagG);
    LINE(m_srTextA); LINE(m_srTextB); LINE(m_srTextC); LINE(m_mapNumberSets); LINE(m_mapSceneNameSets);
    LINE(m_mapNumbers); LINE(m_bFlagH); LINE(m_vecExtraContent); LINE(m_mapResources);
    LINE(m_setResourceObjects); LINE(m_nAchievementCounters); LINE(m_vecAchievementEvents);
    LINE(m_vecAchievementProgress); LINE(m_mapAchievementValues); LINE(m_mapShopFlags);
    LINE(m_mapNumberSetsByName); LINE(m_mapNamedEntries); LINE(m_mapTextTables); LINE(m_mapExtraLocationStates);
    LINE(m_bFlagI); LINE(m_nValueB); LINE(m_srProgressLog); LINE(m_mapNamedHandles); LINE(m_mapProfileValues);
    LINE(m_mapInventoryNames); LINE(m_setNamesG);
#undef LINE
    return o.str();
}

InventoryItemRecord MakeItem(const std::string& name, int32_t count, int32_t inFlight)
{
    InventoryItemRecord item;
    item.name = name;
    item.sourceText = name + ".src";
    item.texts = {name + ".t1", name + ".t2"};
    item.extraText = name + ".x";
    item.count = count;
    item.inFlightCount = inFlight;
    item.holdCount = 4;
    item.reserved1 = 5;
    item.attributeA = 6;
    item.reserved2 = 7;
    item.reservedFloat = 0.25f;
    item.reserved3 = 99;  // never saved
    item.attributeB = 8;
    return item;
}

GameSaveRecord MakeGameState(int32_t number, const std::string& name)
{
    GameSaveRecord r;
    r.m_srName = name;
    r.m_srKey = name + ".key";
    r.m_srGamePath = "not saved";
    r.gameNumber = number;
    r.m_mapPlayerGame = {{0, 3}, {1, 4}};
    r.m_mapPlayerValue = {{0, 11}, {1, 12}};
    r.m_srSceneState = "<Scene a='1'/>";
    r.m_srSceneStateFind = "<Scene find='1'/>";
    r.m_srSceneStateAlone = "<Scene alone='1'/>";
    r.m_srSerialized = "not saved";
    r.m_srPuzzleState1 = "not saved";
    r.m_srPuzzleState2 = "not saved";
    r.m_srSceneStateSub = "sub";
    r.textG = "(1/5)";
    r.m_mapGameSceneText = {{1, "a"}, {2, "b"}};
    r.m_mapGameSceneText2 = {{3, "c"}};
    r.m_mapGameSerialized = {{4, "d"}};
    r.m_mapGamePuzzleState1 = {{5, "e"}};
    r.m_mapGamePuzzleState2 = {{6, "f"}};
    r.m_mapGameTutorialValue = {{7, 70}};
    r.numberLists = {{8, {1.5f, -2.25f}}, {9, {}}};
    r.m_mapObjectStates = {{10, 100}};
    r.m_mapObjectStates2 = {{11, 110}};
    r.m_mapClickPoints = {{12, hgeVector(30.0f, -40.0f)}};
    r.m_setReplayed = {13, 14};
    r.m_mapGameProgress = {{15, 150}};
    r.m_srPendingSubText = "not saved";
    r.flagA = 1;
    r.flagB = 1;
    r.m_mapCounters = {{{"b", 2}, 20}, {{"a", 9}, 10}, {{"a", 1}, 11}};
    r.m_fSavedHintTimer = 250.0f;
    r.variant = 0;
    r.m_setUsedSubGames = {16};
    r.m_nFoundCount = 17;
    r.m_nFoundCount2 = 18;
    r.flagC = 1;
    r.m_bAddedGameOpen = 1;
    r.m_mapGameDifficulty = {{19, 2}};
    return r;
}

// A block with every saved member away from its default.
ProfileProgress MakeFullBlock()
{
    ProfileProgress p;
    p.m_nGame = 12;
    p.m_srLocation = "Harbour";
    p.m_srLocationParam = "Lighthouse";
    p.m_bGameFinished = 1;
    p.m_setNamesA = {"a1", "a2"};
    p.m_setNamesB = {"b1"};
    p.m_bGameInProgress = 1;
    p.m_nPlayMode = 1;
    p.m_nModeGame0 = 3;
    p.m_nModePendingGame0 = 4;
    p.m_nModeGame1 = 5;
    p.m_nModePendingGame1 = 6;
    p.m_bStarted = 1;
    p.m_mapGameStates = {{7, MakeGameState(7, "seven")}, {8, MakeGameState(8, "eight")}};
    p.m_mapModeNumberLists = {{0, {1, 2, 3}}, {1, {-4}}};
    p.m_mapGameNamesA = {{1, {"door", "key"}}};
    p.m_mapGameObjectFlags = {{2, {{"lamp", ObjectFlags(1, -2, 1, 0)}, {"vase", ObjectFlags(3, 4, 0, 1)}}}};
    p.m_mapGameNamesB = {{3, {"box"}}};
    p.m_mapNameSets = {{"ns", {"x", "y"}}};
    p.m_mapAchievements = {{"ach", 3}};
    p.m_setNamesC = {"c1"};
    p.m_mapCounters = {{"cnt", 9}};
    p.m_setNamesD = {"d1"};
    p.m_setNamesE = {"e1"};
    p.m_bFlagA = 1;
    p.m_vecNumbers = {5, -6};
    p.m_vecNames = {"n2", "n1"};
    p.m_bFlagB = 1;
    p.m_nPlayMode2 = 2;
    GameRecord record;
    record.number = 1;
    record.state = 2;
    record.valueA = 3;
    record.valueB = 4;
    record.valueC = 5;
    record.items.items = {MakeItem("coin", 2, 3), MakeItem("rope", 1, 0)};
    p.m_mapGameRecords = {{1, record}};
    p.m_setNamesF = {"f1"};
    p.m_mapFlags = {{"flag", 1}};
    p.m_fValue = 3.75f;
    p.m_mapValues = {{"val", -8}};
    p.m_bFlagC = 0;
    p.m_bFlagD = 1;
    p.m_bFlagE = 1;
    p.m_nValueA = 77;
    p.m_bFlagF = 1;
    p.m_bFlagG = 1;
    p.m_srTextA = "ta";
    p.m_srTextB = "tb";
    p.m_srTextC = "tc";
    p.m_mapNumberSets = {{4, {40, 41}}};
    p.m_mapSceneNameSets = {{"scene", {"obj"}}};
    p.m_mapNumbers = {{5, 50}};
    p.m_bFlagH = 0;
    p.m_vecExtraContent = {"<group/>"};
    p.m_mapResources = {{"gold", ResourceState{10, 20, 0, 1, 1}}};
    p.m_setResourceObjects = {"ro"};
    p.m_nAchievementCounters = {1, 2, 3, 4, 5};
    p.m_vecAchievementEvents = {AchievementEvent{6, 1, 0.5f, 7, 0, 8, 9, 10}};
    p.m_vecAchievementProgress = {AchievementProgress{11, 1, 1, 12, 13, 1.25f, 14, {15, 16}}};
    p.m_mapAchievementValues = {{17, 18}};
    p.m_mapShopFlags = {{19, 1}};
    p.m_mapNumberSetsByName = {{"by", {{20, {21, 22}}}}};
    NamedEntry entry;
    entry.flagA = 0;
    entry.flagB = 0;
    entry.value = 0xDEADBEEFu;
    entry.names = {"nm"};
    p.m_mapNamedEntries = {{"entry", entry}};
    p.m_mapTextTables = {{"tables", {{23, {{"k", "v"}}}}}};
    p.m_bFlagI = 1;
    p.m_nValueB = 24;
    p.m_mapNamedHandles = {{"music", 0}};
    p.m_mapProfileValues = {{"current_scene", "2"}};
    p.m_mapInventoryNames = {{"key", "value"}};
    p.m_setNamesG = {"g1"};
    return p;
}

class LocationSaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(false);
        m_path = m_dir + "/Tester.save";
        ProfileManager::status = 99;
        g_extraContentPlay = 0;
        ReenterGameFlag = 0;
        EndLevelPlayFlag = 0;
    }
    void TearDown() override
    {
        SetStoredFileFaultHook({});
        ClearKeptStoredFiles();
        g_extraContentPlay = 0;
        ReenterGameFlag = 0;
        EndLevelPlayFlag = 0;
        test::ClearProfiles();
    }

    bool Save(ProfileProgress& p) { return SaveLoadTSaveLocation(m_path, p, false); }
    bool Load(ProfileProgress& p) { return SaveLoadTSaveLocation(m_path, p, true); }

    std::string m_dir;
    std::string m_path;
};

TEST_F(LocationSaveFileTest, RoundTripGivesBackEveryWrittenMember)
{
    ProfileProgress original = MakeFullBlock();
    original.m_mapNamedHandles = {{"music", 41}, {"wind", 42}};
    original.m_mapNamedEntries["entry"].text = "not saved";
    original.m_mapNamedEntries["entry"].pointX = 5.0f;
    original.m_vecAchievementEvents[0].valueB = 33;  // not saved
    original.m_mapExtraLocationStates = {{"x", ResourceState{}}};
    ASSERT_TRUE(Save(original));
    EXPECT_EQ(ProfileManager::status, 0u);

    // Items still flying were folded into their count, in memory too.
    const InventoryItemRecord& coin = original.m_mapGameRecords[1].items.items[0];
    EXPECT_EQ(coin.count, 5);
    EXPECT_EQ(coin.inFlightCount, 0);

    ProfileProgress loaded;
    ASSERT_TRUE(Load(loaded));
    EXPECT_EQ(ProfileManager::status, 0u);

    // What the file does not hold comes back as the defaults of a fresh
    // record: handles, the unsaved texts of game states and the like.
    ProfileProgress expected = original;
    expected.m_mapNamedHandles = {{"music", 0}, {"wind", 0}};
    expected.m_mapNamedEntries["entry"].text.clear();
    expected.m_mapNamedEntries["entry"].pointX = 9999.0f;
    expected.m_vecAchievementEvents[0].valueB = 0;
    expected.m_mapExtraLocationStates.clear();
    for (auto& item : expected.m_mapGameRecords[1].items.items) {
        item.reserved3 = 0;
    }
    for (auto& [number, state] : expected.m_mapGameStates) {
        state.m_srGamePath.clear();
        state.m_srSerialized.clear();
        state.m_srPuzzleState1.clear();
        state.m_srPuzzleState2.clear();
        state.m_srPendingSubText.clear();
    }
    EXPECT_EQ(DumpProgress(loaded), DumpProgress(expected));
}

TEST_F(LocationSaveFileTest, TinySaveHasTheExactLayout)
{
    ProfileProgress p;
    p.m_srLocation = "Loc";
    p.m_nModeGame0 = 2;
    p.m_fValue = 1.5f;
    p.m_nGame = 9;
    p.m_mapNamedHandles = {{"music", 77}};
    p.m_mapInventoryNames = {{"key", "value"}};
    p.m_mapModeNumberLists[1] = {9};
    GameRecord record;
    record.number = 0;
    record.items.items = {MakeItem("coin", 2, 3)};
    p.m_mapGameRecords[0] = record;
    GameSaveRecord state;
    state.m_srName = "A";
    state.gameNumber = 3;
    state.m_fSavedHintTimer = -2.9f;
    state.m_mapPlayerGame = {{0, 5}, {1, 999}};
    state.m_mapClickPoints = {{1, hgeVector(2.9f, -2.9f)}};
    state.m_mapCounters = {{{"n", 2}, 7}};
    p.m_mapGameStates[3] = state;
    ASSERT_TRUE(Save(p));

    Bytes b;
    b.T("Loc").T("").I32(2).I32(-1).I32(-1).I32(-1).I32(0);  // 1-7
    b.B(0).F(1.5f).I32(0).B(0).B(1).I32(9);                // 8-13
    b.B(0).B(0).B(0).B(0).B(0).B(0).I32(0).B(0);            // 14-21
    b.T("").T("").T("").B(1);                               // 22-23
    b.Zeros(3);                                             // 24-26
    b.U32(1).T("music");                                    // 27: the name only
    b.Zeros(1);                                             // 28
    b.U32(1).T("value").T("key");                           // 29: value first
    b.U32(0).U32(1).I32(9);                                 // 30: two lists, no count
    b.Zeros(6);                                             // 31-36
    b.Zeros(4);                                             // 37-40
    b.U32(1).I32(0).I32(-1).I32(0).I32(70).I32(-1);         // 41: record 0
    b.U32(1).T("coin").T("coin.src").T("coin.x").I32(5).F(0.25f).I32(4).I32(5).I32(6).I32(7).I32(8);
    b.U32(2).T("coin.t1").T("coin.t2");
    b.Zeros(10);                                            // 42-51
    b.I32(0).I32(0).I32(0).I32(0).I32(0);                   // 52
    b.Zeros(7);                                             // 53-59
    b.B(0).I32(0);                                          // 60-61
    b.U32(1);                                               // 62: one record
    b.T("A").T("").B(0).I32(0).I32(0).I32(-2).B(0).B(0).I32(3);  // G1-G9
    b.U32(2).I32(5).I32(999);                               // G10: values only
    b.U32(2).I32(-1).I32(-1);                               // G11
    b.T("").T("").T("");                                    // G12
    b.Zeros(11);                                            // G13-G23
    b.U32(1).I32(1).I32(2).I32(-2);                         // G24: whole numbers
    b.Zeros(1).T("").T("").B(0).B(0);                       // G25-G29
    b.U32(1).T("n").I32(2).I32(7);                          // G30
    b.Zeros(1);                                             // G31

    EXPECT_EQ(ReadBytes(m_path), WithHeader(b.s));
    EXPECT_FALSE(platform::FileExists(m_dir + "/Tester.tmp"));
}

TEST_F(LocationSaveFileTest, FloatsStoredAsWholeNumbersAreTruncatedTowardZero)
{
    const struct {
        float saved;
        float loaded;
    } cases[] = {{2.9f, 2.0f}, {-2.9f, -2.0f}, {0.99f, 0.0f}, {1000.0f, 1000.0f}, {-0.5f, 0.0f}};
    ProfileProgress p;
    int32_t number = 100;
    for (const auto& c : cases) {
        GameSaveRecord state = MakeGameState(number, "s");
        state.m_fSavedHintTimer = c.saved;
        state.m_mapClickPoints = {{1, hgeVector(c.saved, -c.saved)}};
        p.m_mapGameStates[number++] = state;
    }
    ASSERT_TRUE(Save(p));
    ProfileProgress loaded;
    ASSERT_TRUE(Load(loaded));
    number = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        const GameSaveRecord& state = loaded.m_mapGameStates.at(number++);
        EXPECT_EQ(state.m_fSavedHintTimer, c.loaded);
        EXPECT_EQ(state.m_mapClickPoints.at(1).x, c.loaded);
        EXPECT_EQ(state.m_mapClickPoints.at(1).y, -c.loaded);
    }
}

TEST_F(LocationSaveFileTest, GameStatesWithoutAGameForThePlayModeAreDropped)
{
    ProfileProgress p;
    p.m_nPlayMode = 0;
    GameSaveRecord only999 = MakeGameState(20, "only999");
    only999.m_mapPlayerGame = {{0, 999}, {1, 4}};  // 999 is never stored: mode 0 stays -1
    GameSaveRecord noNumber = MakeGameState(-1, "none");
    GameSaveRecord kept = MakeGameState(22, "kept");
    kept.m_mapPlayerValue = {{0, 999}, {1, 6}};
    p.m_mapGameStates = {{20, only999}, {21, noNumber}, {22, kept}};
    ASSERT_TRUE(Save(p));

    ProfileProgress loaded;
    ASSERT_TRUE(Load(loaded));
    EXPECT_EQ(loaded.m_mapGameStates.count(20), 0u);
    EXPECT_EQ(loaded.m_mapGameStates.count(21), 0u);
    EXPECT_EQ(loaded.m_mapGameStates.count(-1), 0u);
    ASSERT_EQ(loaded.m_mapGameStates.count(22), 1u);
    const std::map<int32_t, int32_t> values{{0, -1}, {1, 6}};
    EXPECT_EQ(loaded.m_mapGameStates[22].m_mapPlayerValue, values);

    // The same file read for play mode 1: the record with 4 there stays.
    ProfileProgress mode1;
    p.m_nPlayMode = 1;
    ASSERT_TRUE(Save(p));
    ASSERT_TRUE(Load(mode1));
    EXPECT_EQ(mode1.m_mapGameStates.count(20), 1u);
}

TEST_F(LocationSaveFileTest, ReplayedAndEndOfLevelStatesAreCopiedOntoTheirGame)
{
    const struct {
        const char* what;
        int32_t number;
        uint8_t variant;
        int preVariant;  // -1: no record under 5 before the load
        uint8_t reenter;
        uint8_t endLevel;
        bool copied;
    } cases[] = {
        {"replay, nothing under 5", 1005, 0, -1, 0, 0, true},
        {"replay over a plain record", 1005, 0, 0, 0, 0, true},
        {"replay over a sub-game record", 1005, 0, 1, 0, 0, false},
        {"replay over a sub-game record while re-entering", 1005, 0, 1, 1, 0, true},
        {"sub-game state outside the end of level", 10005, 1, -1, 0, 0, false},
        {"sub-game state at the end of level", 10005, 1, -1, 0, 1, true},
        {"sub-game state over a plain record", 10005, 1, 0, 0, 1, true},
        {"sub-game state over a sub-game record", 10005, 1, 1, 0, 1, false},
        {"plain record above 9999", 10005, 0, 0, 1, 1, false},
        {"sub-game record in the replay range", 1005, 1, 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileProgress p;
        GameSaveRecord state = MakeGameState(c.number, "copy");
        state.variant = c.variant;
        p.m_mapGameStates[c.number] = state;
        ASSERT_TRUE(Save(p));

        ProfileProgress loaded;
        if (c.preVariant >= 0) {
            GameSaveRecord pre = MakeGameState(5, "pre");
            pre.variant = static_cast<uint8_t>(c.preVariant);
            loaded.m_mapGameStates[5] = pre;
        }
        ReenterGameFlag = c.reenter;
        EndLevelPlayFlag = c.endLevel;
        ASSERT_TRUE(Load(loaded));
        ReenterGameFlag = 0;
        EndLevelPlayFlag = 0;

        ASSERT_EQ(loaded.m_mapGameStates.count(c.number), 1u);
        EXPECT_EQ(loaded.m_mapGameStates[c.number].gameNumber, c.number);
        const auto found = loaded.m_mapGameStates.find(5);
        const GameSaveRecord* at5 = found == loaded.m_mapGameStates.end() ? nullptr : &found->second;
        if (c.copied) {
            ASSERT_NE(at5, nullptr);
            EXPECT_EQ(at5->m_srName, "copy");
            EXPECT_EQ(at5->gameNumber, 5);
            EXPECT_EQ(at5->m_srSceneState, state.m_srSceneState);
        } else if (c.preVariant < 0) {
            // No empty state may be left there: it would be saved with game
            // number 0 and overwrite game 0 at the next load.
            EXPECT_EQ(at5, nullptr);
        } else if (at5) {
            EXPECT_NE(at5->m_srName, "copy");
            if (c.preVariant >= 0) {
                EXPECT_EQ(at5->m_srName, "pre");
            }
        }
    }
}

TEST_F(LocationSaveFileTest, TextsStopAtAZeroByteInEachPiece)
{
    const std::string longCut = std::string(100, 'a') + '\0' + std::string(3995, 'b') + std::string(904, 'c');
    const struct {
        std::string saved;
        std::string loaded;
    } cases[] = {
        {"ab\0cd"s, "ab"},
        {"\0x"s, ""},
        {longCut, std::string(100, 'a') + std::string(904, 'c')},  // the second piece is read whole
        {std::string(8192, 'z'), std::string(8192, 'z')},           // ends with an empty piece
        {std::string(4097, 'y'), std::string(4097, 'y')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.size());
        ProfileProgress p;
        p.m_srLocation = c.saved;
        p.m_srTextC = "after";
        ASSERT_TRUE(Save(p));
        ProfileProgress loaded;
        ASSERT_TRUE(Load(loaded));
        EXPECT_EQ(loaded.m_srLocation, c.loaded);
        EXPECT_EQ(loaded.m_srTextC, "after");  // the fields after it still line up
    }
}

TEST_F(LocationSaveFileTest, ContainersNotEmptiedFirstMergeWithTheBlock)
{
    ProfileProgress saved;
    saved.m_mapCounters = {{"a", 1}};
    saved.m_setNamesB = {"x"};
    saved.m_mapNumberSets = {{1, {10}}};
    saved.m_vecNames = {"n"};
    saved.m_mapProfileValues = {{"k", "v"}};
    saved.m_mapGameStates = {{7, MakeGameState(7, "seven")}};
    ASSERT_TRUE(Save(saved));

    ProfileProgress block;
    block.m_mapCounters = {{"a", 5}, {"b", 2}};
    block.m_setNamesB = {"y"};
    block.m_mapNumberSets = {{1, {11, 12}}, {2, {20}}};
    block.m_vecNames = {"old"};
    block.m_mapProfileValues = {{"old", "1"}};
    block.m_mapGameStates = {{99, MakeGameState(99, "mine")}};
    ASSERT_TRUE(Load(block));
    const std::string once = DumpProgress(block);
    EXPECT_EQ(block.m_mapCounters, (std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(block.m_setNamesB, (std::set<std::string>{"x", "y"}));
    EXPECT_EQ(block.m_mapNumberSets, (std::map<int32_t, std::set<int32_t>>{{1, {10}}, {2, {20}}}));
    EXPECT_EQ(block.m_vecNames, std::vector<std::string>{"n"});
    EXPECT_EQ(block.m_mapProfileValues, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(block.m_mapGameStates.size(), 2u);

    // A second load of the same file changes nothing more; what was added
    // in between stays.
    ASSERT_TRUE(Load(block));
    EXPECT_EQ(DumpProgress(block), once);
    block.m_setNamesB.insert("z");
    ASSERT_TRUE(Load(block));
    EXPECT_EQ(block.m_setNamesB, (std::set<std::string>{"x", "y", "z"}));
}

TEST_F(LocationSaveFileTest, ChangingAnyByteAfterTheHeaderIsRefused)
{
    ProfileProgress p;
    p.m_srLocation = "Loc";
    p.m_mapGameStates = {{7, MakeGameState(7, "seven")}};
    ASSERT_TRUE(Save(p));
    const std::string good = ReadBytes(m_path);
    ASSERT_GT(good.size(), 12u);
    EXPECT_EQ(good.substr(8, 4), Bytes().U32(Hash(good.substr(12))).s);

    const ProfileProgress before = MakeFullBlock();
    const std::string beforeDump = DumpProgress(before);
    for (size_t offset = 12; offset < good.size(); ++offset) {
        std::string changed = good;
        changed[offset] = static_cast<char>(changed[offset] ^ 0x41);
        WriteBytes(m_path, changed);
        ProfileProgress block = before;
        EXPECT_FALSE(Load(block)) << offset;
        EXPECT_EQ(ProfileManager::status, 5u) << offset;
        EXPECT_EQ(DumpProgress(block), beforeDump) << offset;
    }
}

TEST_F(LocationSaveFileTest, BrokenFilesAreRefusedAndLeaveTheBlockUnchanged)
{
    ProfileProgress source = MakeFullBlock();
    ASSERT_TRUE(Save(source));
    const std::string good = ReadBytes(m_path);
    const std::string body = good.substr(12);

    std::mt19937 random(20261217);
    std::string noise(400, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }

    const struct {
        const char* what;
        std::string bytes;
        uint32_t status;
    } cases[] = {
        {"empty", "", 4},
        {"cut in the length", good.substr(0, 3), 4},
        {"cut in the version", good.substr(0, 6), 4},
        {"cut before the checksum", good.substr(0, 8), 5},
        {"cut in the checksum", good.substr(0, 11), 5},
        {"only the header", good.substr(0, 12), 5},
        {"cut in the body", good.substr(0, 40), 5},
        {"cut near the end", good.substr(0, good.size() - 1), 5},
        {"zero-filled", std::string(good.size(), '\0'), 4},
        {"an unfinished save", Bytes().U32(4).s + "    " + good.substr(8), 4},
        {"another version", Bytes().U32(4).s + "15.4" + good.substr(8), 4},
        {"a longer version", Bytes().U32(5).s + "15.5 " + good.substr(8), 4},
        {"random bytes", noise, 4},
        {"random body with a right checksum", WithHeader(noise), 5},
        {"header only with checksum 0", WithHeader("", 0), 5},
        {"huge text length", WithHeader(Bytes().U32(0xFFFFFFF0u).s + "abc"), 5},
        {"huge count", WithHeader(Bytes().T("").T("").Zeros(5).B(0).F(0).I32(0).B(0).B(0).I32(0).s +
                                  std::string(6, '\0') + Bytes().I32(0).B(0).T("").T("").T("").B(0).s +
                                  Bytes().U32(0x7FFFFFFF).s),
         5},
        {"body cut with a right checksum", WithHeader(body.substr(0, body.size() / 2)), 5},
        {"body of zeros with a right checksum", WithHeader(std::string(12, '\0')), 5},
    };
    const ProfileProgress before = MakeFullBlock();
    const std::string beforeDump = DumpProgress(before);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_path, c.bytes);
        ProfileProgress block = before;
        EXPECT_FALSE(Load(block));
        EXPECT_EQ(ProfileManager::status, c.status);
        EXPECT_EQ(DumpProgress(block), beforeDump);
    }

    // A missing file.
    platform::DeleteFile(m_path);
    ProfileProgress block = before;
    EXPECT_FALSE(Load(block));
    EXPECT_EQ(ProfileManager::status, 6u);
    EXPECT_EQ(DumpProgress(block), beforeDump);
}

TEST_F(LocationSaveFileTest, LoadingDeletesAStaleTemporaryFile)
{
    ProfileProgress p;
    ASSERT_TRUE(Save(p));
    WriteBytes(m_dir + "/Tester.tmp", "stale");
    ASSERT_TRUE(Load(p));
    EXPECT_FALSE(platform::FileExists(m_dir + "/Tester.tmp"));
}

// Inflates every piece of an ".actions" archive and joins them; the number
// of pieces goes to `pieces`.
std::string InflateActions(const std::string& bytes, int& pieces)
{
    std::string joined;
    pieces = 0;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        uint32_t packed = 0;
        uint32_t plain = 0;
        std::memcpy(&packed, bytes.data() + at, 4);
        std::memcpy(&plain, bytes.data() + at + 4, 4);
        at += 8;
        if (at + packed > bytes.size()) {
            ADD_FAILURE() << "piece runs past the end";
            break;
        }
        std::string out(plain, '\0');
        uLongf outLength = plain;
        EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &outLength,
                             reinterpret_cast<const Bytef*>(bytes.data() + at), packed),
                  Z_OK);
        EXPECT_EQ(outLength, plain);
        joined += out;
        at += packed;
        ++pieces;
    }
    EXPECT_EQ(at, bytes.size());
    return joined;
}

TEST_F(LocationSaveFileTest, EachSaveAppendsTheLogAsOnePiece)
{
    // "data.record" keeps its companions as data.tmp and data.actions.
    m_path = m_dir + "/data.record";
    const std::string actions = m_dir + "/data.actions";
    ProfileProgress p;

    ASSERT_TRUE(Save(p));
    EXPECT_FALSE(platform::FileExists(actions));  // an empty log adds nothing

    p.m_srProgressLog = "2026-01-01.10:00:00 first#";
    ASSERT_TRUE(Save(p));
    EXPECT_TRUE(p.m_srProgressLog.empty());
    const std::string longLog(20000, 'L');
    p.m_srProgressLog = longLog;
    ASSERT_TRUE(Save(p));
    const size_t size = ReadBytes(actions).size();
    ASSERT_TRUE(Save(p));
    EXPECT_EQ(ReadBytes(actions).size(), size);

    int pieces = 0;
    EXPECT_EQ(InflateActions(ReadBytes(actions), pieces), "2026-01-01.10:00:00 first#" + longLog);
    EXPECT_EQ(pieces, 2);
    EXPECT_FALSE(platform::FileExists(m_dir + "/data.tmp"));
}

TEST_F(LocationSaveFileTest, CompanionFilesTakeTheNameWithoutItsLastExtension)
{
    const struct {
        const char* file;
        const char* companionStem;
    } cases[] = {
        {"Tester.save", "Tester"},
        {"data.record", "data"},
        {"Tester.save_slot_3", "Tester"},
        {"v1.2/slot", "v1.2/slot"},  // a dot in a folder name is no extension
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform::CreateFolders(m_dir + "/v1.2");
        m_path = m_dir + "/" + c.file;
        const std::string stem = m_dir + "/" + c.companionStem;
        ProfileProgress p;
        p.m_srProgressLog = "line#";
        SetStoredFileFaultHook(
            [](StoredFileStep step, const std::string&) { return step == StoredFileStep::Replace; });
        EXPECT_FALSE(Save(p));
        EXPECT_TRUE(platform::FileExists(stem + ".tmp"));
        SetStoredFileFaultHook({});
        ASSERT_TRUE(Save(p));
        EXPECT_FALSE(platform::FileExists(stem + ".tmp"));
        EXPECT_TRUE(platform::FileExists(stem + ".actions"));
        platform::DeleteFile(stem + ".actions");
    }
}

TEST_F(LocationSaveFileTest, TheLogIsClearedEvenWhenTheArchiveCannotBeWritten)
{
    SetStoredFileFaultHook([](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Open && path.size() > 8 && path.substr(path.size() - 8) == ".actions";
    });
    ProfileProgress p;
    p.m_srProgressLog = "line#";
    EXPECT_TRUE(Save(p));
    EXPECT_EQ(ProfileManager::status, 0u);
    EXPECT_TRUE(p.m_srProgressLog.empty());
    EXPECT_FALSE(platform::FileExists(m_dir + "/Tester.actions"));
    ProfileProgress loaded;
    EXPECT_TRUE(Load(loaded));
}

TEST_F(LocationSaveFileTest, SaveAndLoadWriteTheirLogLines)
{
    Profile& profile = test::UseProfile(L"Tester");
    ProfileProgress& block = profile.GetProgress();
    block.m_srProgressLog.clear();
    AppendProfileLog("probe");
    if (block.m_srProgressLog.empty()) {
        GTEST_SKIP() << "the progress log is not kept yet";
    }
    block.m_srProgressLog.clear();

    ASSERT_TRUE(Save(block));
    int pieces = 0;
    const std::string archived = InflateActions(ReadBytes(m_dir + "/Tester.actions"), pieces);
    EXPECT_EQ(pieces, 1);
    const size_t saveAt = archived.find(" SaveLoadTSaveLocation save#");
    const size_t endedAt = archived.find(" SaveLoadTSaveLocation save ended#");
    EXPECT_NE(saveAt, std::string::npos);
    EXPECT_NE(endedAt, std::string::npos);
    EXPECT_LT(saveAt, endedAt);

    ASSERT_TRUE(Load(block));
    EXPECT_NE(block.m_srProgressLog.find(" SaveLoadTSaveLocation load#"), std::string::npos);
    EXPECT_NE(block.m_srProgressLog.find(" SaveLoadTSaveLocation load ended#"), std::string::npos);
}

TEST_F(LocationSaveFileTest, NothingHappensWhileTheExtraContentIsPlayed)
{
    ProfileProgress p = MakeFullBlock();
    p.m_srProgressLog = "kept#";
    g_extraContentPlay = 1;
    EXPECT_FALSE(Save(p));
    EXPECT_EQ(ProfileManager::status, 0u);
    EXPECT_FALSE(platform::FileExists(m_path));
    EXPECT_FALSE(platform::FileExists(m_dir + "/Tester.tmp"));
    EXPECT_EQ(p.m_srProgressLog, "kept#");

    g_extraContentPlay = 0;
    ASSERT_TRUE(Save(p));
    const std::string before = DumpProgress(p);
    g_extraContentPlay = 1;
    ProfileManager::status = 99;
    EXPECT_FALSE(Load(p));
    EXPECT_EQ(ProfileManager::status, 0u);
    EXPECT_EQ(DumpProgress(p), before);
}

// Every way a save can fail leaves the previous save as it was.
class LocationSaveFaultTest : public LocationSaveFileTest {
protected:
    void SetUp() override
    {
        LocationSaveFileTest::SetUp();
        ProfileProgress previous;
        previous.m_srLocation = "Previous";
        ASSERT_TRUE(Save(previous));
        m_previous = ReadBytes(m_path);
        // Large enough to be written in several pieces.
        m_next = MakeFullBlock();
        for (int32_t i = 0; i < 400; ++i) {
            m_next.m_mapGameStates[100 + i] = MakeGameState(100 + i, std::string(100, 'n'));
        }
        ProfileManager::status = 99;
    }

    void ExpectPreviousSaveIntact()
    {
        EXPECT_EQ(ReadBytes(m_path), m_previous);
        ProfileProgress loaded;
        EXPECT_TRUE(Load(loaded));
        EXPECT_EQ(loaded.m_srLocation, "Previous");
    }

    static bool IsTemporary(const std::string& path)
    {
        return path.size() >= 4 && path.compare(path.size() - 4, 4, ".tmp") == 0;
    }

    std::string m_previous;
    ProfileProgress m_next;
};

TEST_F(LocationSaveFaultTest, AFailedWriteAtAnyPointKeepsThePreviousSave)
{
    int writes = 0;
    int failAt = 0;
    bool failed = false;
    SetStoredFileFaultHook([&](StoredFileStep step, const std::string& path) {
        if (step != StoredFileStep::Write || !IsTemporary(path)) {
            return false;
        }
        if (++writes == failAt) {
            failed = true;
            return true;
        }
        return false;
    });
    for (failAt = 1; failAt < 1000; ++failAt) {
        SCOPED_TRACE(failAt);
        writes = 0;
        failed = false;
        ProfileProgress next = m_next;
        ProfileManager::status = 99;
        const bool saved = Save(next);
        if (!failed) {
            EXPECT_TRUE(saved);
            break;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ProfileManager::status, 1u);
        // The incomplete temporary is never moved onto the save.
        ExpectPreviousSaveIntact();
    }
    SetStoredFileFaultHook({});
    EXPECT_GT(failAt, 4) << "the save should take several writes";
    EXPECT_LT(failAt, 1000);
}

TEST_F(LocationSaveFaultTest, FailedFlushCloseReplaceOrCreateKeepThePreviousSave)
{
    const struct {
        const char* what;
        StoredFileStep step;
        uint32_t status;
        bool temporaryKept;
    } cases[] = {
        {"flush", StoredFileStep::Flush, 1, true},
        {"close", StoredFileStep::Close, 1, true},
        {"killed before the rename", StoredFileStep::Replace, 1, true},
        {"temporary not creatable", StoredFileStep::Open, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StoredFileStep failing = c.step;
        SetStoredFileFaultHook([failing](StoredFileStep step, const std::string& path) {
            return step == failing && (IsTemporary(path) || step == StoredFileStep::Replace);
        });
        ProfileProgress next = m_next;
        next.m_srProgressLog = "line#";
        ProfileManager::status = 99;
        EXPECT_FALSE(Save(next));
        EXPECT_EQ(ProfileManager::status, c.status);
        EXPECT_EQ(platform::FileExists(m_dir + "/Tester.tmp"), c.temporaryKept);
        SetStoredFileFaultHook({});
        if (failing == StoredFileStep::Replace) {
            // The complete new save waits in the temporary file.
            const std::string kept = ReadBytes(m_dir + "/Tester.tmp");
            ASSERT_GT(kept.size(), 12u);
            EXPECT_EQ(kept.substr(4, 4), "15.5");
            EXPECT_EQ(kept.substr(8, 4), Bytes().U32(Hash(kept.substr(12))).s);
        }
        ExpectPreviousSaveIntact();
        EXPECT_FALSE(platform::FileExists(m_dir + "/Tester.tmp"));  // the load removed it
    }
}

// A save that is there but cannot be opened is no "no save yet": the load
// fails, and for the rest of the run nothing writes over or deletes it,
// even once it could be opened again.
TEST_F(LocationSaveFaultTest, ASaveThatCannotBeOpenedIsKeptForTheRun)
{
    const std::string save = m_path;
    SetStoredFileFaultHook([save](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Open && path == save;
    });
    ProfileProgress loaded;
    loaded.m_srLocation = "untouched";
    EXPECT_FALSE(Load(loaded));
    EXPECT_EQ(ProfileManager::status, 1u);
    EXPECT_EQ(loaded.m_srLocation, "untouched");
    EXPECT_TRUE(IsStoredFileKept(m_path));
    SetStoredFileFaultHook({});

    ProfileProgress next = m_next;
    EXPECT_FALSE(Save(next));
    EXPECT_EQ(ProfileManager::status, 1u);
    EXPECT_FALSE(RemoveStoredFile(m_path));
    EXPECT_FALSE(WriteStoredFileAtomically(m_path, "fresh"));
    StoredFile writer;
    EXPECT_FALSE(writer.Open(m_path, StoredFile::Mode::OpenOrCreate));
    EXPECT_EQ(ReadBytes(m_path), m_previous);

    // The next run reads it again.
    ClearKeptStoredFiles();
    ExpectPreviousSaveIntact();
}

// Only a file that is not there reads as "no save yet", a fault on the open
// included.
TEST_F(LocationSaveFaultTest, AMissingSaveIsStillNoSaveYet)
{
    platform::DeleteFile(m_path);
    SetStoredFileFaultHook([](StoredFileStep step, const std::string&) { return step == StoredFileStep::Open; });
    ProfileProgress loaded;
    EXPECT_FALSE(Load(loaded));
    EXPECT_EQ(ProfileManager::status, 6u);
    EXPECT_FALSE(IsStoredFileKept(m_path));
    SetStoredFileFaultHook({});
    ProfileProgress next = m_next;
    EXPECT_TRUE(Save(next));
}

}  // namespace
