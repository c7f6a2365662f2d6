// Everything a player has achieved: the location and game reached, the
// saved state of every game left, resources and carried items, achievement
// data, per-game sets of objects handled, and the running progress log.
// Every profile carries two blocks, one for the main game and one for the
// extra content; the location save writes a block member by member.
//
// A plain value: copying or assigning a block copies every member. Main
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gamedata/GameSaveRecord.h"
#include "gamedata/InventoryItemList.h"

class Profile;

// Values of a named object of a game.
struct ObjectFlags {
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint8_t flagA = 0;
    uint8_t flagB = 0;

    ObjectFlags() = default;
    ObjectFlags(int32_t a, int32_t b, uint8_t fa, uint8_t fb) : valueA(a), valueB(b), flagA(fa), flagB(fb) {}
};

// A per-key record with the items carried under that key.
struct GameRecord {
    int32_t number = 0;
    int32_t state = -1;
    InventoryItemList items;
    int32_t valueA = 0;
    int32_t valueB = 70;
    int32_t valueC = -1;
};

// A resource or collected item.
struct ResourceState {
    int32_t count = 0;      // held now
    int32_t total = 0;      // ever obtained
    int32_t reserved = 0;
    int32_t value = 0;      // order number (1 + resources before it; 0 from SetResource)
    uint8_t flag = 0;       // kept when the companion profile is rebuilt
};

// Achievement bookkeeping.
struct AchievementEvent {
    int32_t number = -1;
    uint8_t flag = 0;
    float amount = 0.0f;
    int32_t valueA = 0;
    int32_t valueB = 0;     // not saved
    int32_t valueC = 0;
    int32_t valueD = 0;
    int32_t valueE = 0;
};

struct AchievementProgress {
    int32_t number = -1;
    uint8_t flagA = 0;
    uint8_t flagB = 0;
    int32_t valueA = -1;
    int32_t valueB = 0;
    float amount = 0.0f;
    int32_t valueC = 0;
    std::vector<int32_t> values;
};

struct NamedEntry {
    std::string text;               // not saved
    uint8_t flagA = 1;
    uint8_t flagB = 1;
    float pointX = 9999.0f;         // not saved
    float pointY = 9999.0f;
    uint32_t value = 0;             // four bytes, kept as they are
    std::vector<std::string> names;
};

struct ProfileProgress {
    int32_t m_nGame = 0;
    std::string m_srLocation;
    std::string m_srLocationParam;
    uint8_t m_bGameFinished = 0;
    std::set<std::string> m_setNamesA;
    std::set<std::string> m_setNamesB;
    uint8_t m_bGameInProgress = 0;
    int32_t m_nPlayMode = 0;
    int32_t m_nModeGame0 = -1;
    int32_t m_nModePendingGame0 = -1;
    int32_t m_nModeGame1 = -1;
    int32_t m_nModePendingGame1 = -1;
    uint8_t m_bStarted = 0;
    std::map<int32_t, GameSaveRecord> m_mapGameStates;
    std::map<int32_t, std::vector<int32_t>> m_mapModeNumberLists{{0, {}}, {1, {}}};
    std::map<int32_t, std::set<std::string>> m_mapGameNamesA;
    std::map<int32_t, std::map<std::string, ObjectFlags>> m_mapGameObjectFlags;
    std::map<int32_t, std::set<std::string>> m_mapGameNamesB;
    std::map<std::string, std::set<std::string>> m_mapNameSets;
    std::map<std::string, int32_t> m_mapAchievements;
    std::set<std::string> m_setNamesC;
    std::map<std::string, int32_t> m_mapCounters;
    std::set<std::string> m_setNamesD;
    std::set<std::string> m_setNamesE;
    uint8_t m_bFlagA = 0;
    std::vector<int32_t> m_vecNumbers;
    std::vector<std::string> m_vecNames;
    uint8_t m_bFlagB = 0;
    int32_t m_nPlayMode2 = 0;
    std::map<int32_t, GameRecord> m_mapGameRecords;
    std::set<std::string> m_setNamesF;
    std::map<std::string, uint8_t> m_mapFlags;
    float m_fValue = 0.0f;
    std::map<std::string, int32_t> m_mapValues;
    uint8_t m_bFlagC = 1;
    uint8_t m_bFlagD = 0;
    uint8_t m_bFlagE = 0;
    int32_t m_nValueA = 0;
    uint8_t m_bFlagF = 0;
    uint8_t m_bFlagG = 0;
    std::string m_srTextA;
    std::string m_srTextB;
    std::string m_srTextC;
    std::map<int32_t, std::set<int32_t>> m_mapNumberSets;
    std::map<std::string, std::set<std::string>> m_mapSceneNameSets;
    std::map<int32_t, int32_t> m_mapNumbers;
    uint8_t m_bFlagH = 1;
    std::vector<std::string> m_vecExtraContent;
    std::map<std::string, ResourceState> m_mapResources;
    std::set<std::string> m_setResourceObjects;
    std::array<int32_t, 5> m_nAchievementCounters{};
    std::vector<AchievementEvent> m_vecAchievementEvents;
    std::vector<AchievementProgress> m_vecAchievementProgress;
    std::map<int32_t, int32_t> m_mapAchievementValues;
    std::map<int32_t, uint8_t> m_mapShopFlags;
    std::map<std::string, std::map<int32_t, std::set<int32_t>>> m_mapNumberSetsByName;
    std::map<std::string, NamedEntry> m_mapNamedEntries;
    std::map<std::string, std::map<int32_t, std::map<std::string, std::string>>> m_mapTextTables;
    std::map<std::string, ResourceState> m_mapExtraLocationStates;  // not saved
    uint8_t m_bFlagI = 0;
    int32_t m_nValueB = 0;
    std::string m_srProgressLog;                      // archived into ".actions" at each save
    std::map<std::string, int32_t> m_mapNamedHandles; // sound channel handles; 0 = none; only names are saved
    std::map<std::string, std::string> m_mapProfileValues;
    std::map<std::string, std::string> m_mapInventoryNames;
    std::set<std::string> m_setNamesG;

    // ---- resources (a list is "name[:count]|..."; white space anywhere is dropped)
    void AddResources(const std::string& list, uint8_t flag);
    void SetResources(const std::string& list);
    void SetResource(const std::string& name, int32_t count, uint8_t flag);
    bool SpendResource(const std::string& name, int32_t count, bool withPair);
    int32_t GetResourceCount(const std::string& name, bool withPair) const;
    int32_t GetResourceTotal(const std::string& name, bool withPair) const;
    int32_t GetResourceValue(const std::string& name, bool withPair) const;

    // ---- game records and game states
    GameRecord& GetOrAddGameRecord(int32_t key);
    GameSaveRecord* FindGameState(int32_t gameNumber);
    int32_t GetGameValueA(int32_t gameNumber);
    int32_t GetGameValueB(int32_t gameNumber);
    bool SetGameValueA(int32_t gameNumber, int32_t value);
    bool SetGameValueB(int32_t gameNumber, int32_t value);
    bool GetGameText(int32_t gameNumber, int32_t key, std::string& out) const;
    bool GetGameTextB(int32_t gameNumber, int32_t key, std::string& out) const;
    int32_t GetGameDifficultyFlag(int32_t key);

    // How often each difficulty (0 easy, 1 normal, 2 hard, 3 custom) was
    // chosen while a game was under way. Kept among the named counters, so
    // the save file carries them without a field of their own; another
    // difficulty number has no counter (null).
    int32_t* DifficultyChoiceCounter(int difficulty);

    // ---- one-time events and text tables
    void AddFlag(const std::string& text);
    bool HasFlag(const std::string& text) const;
    std::map<std::string, std::string>* FindTextTable(const std::string& name, int32_t gameNumber);
};

// Appends "<date>.<time> <message>#" to the progress log of the current
// profile's active block; nothing without a profile.
void AppendProfileLog(const std::string& message);
