// The saved state of one sub-location as the profile keeps it: the state of
// its main scene and, per game number, the texts and values of the games
// opened over it. The progress block keeps one per sub-location number (and
// one under the number plus 10000 for sub-game scenes) and writes them into
// the location save; the control center builds working copies from them.
//
// A plain value, copied whole; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/hgeVector.h"

struct GameSaveRecord {
    std::string m_srName;        // record name (the game's caption)
    std::string m_srKey;         // second name (the game's global description)
    std::string m_srGamePath;    // the game entry's "path" (not saved)
    int32_t gameNumber = 0;      // the key of the record in the progress block
    std::map<int32_t, int32_t> m_mapPlayerGame{{0, -1}, {1, -1}};   // per play mode: the game to resume
    std::map<int32_t, int32_t> m_mapPlayerValue{{0, -1}, {1, -1}};  // per play mode: a second value
    std::string m_srSceneState;        // "Scene" text read by a game's LoadState
    std::string m_srSceneStateFind;    // "Scene" text of a find game
    std::string m_srSceneStateAlone;   // "Scene" text of an "alone_game"
    std::string m_srSerialized;        // the minigame's "Serialize" text (not saved)
    std::string m_srPuzzleState1;      // the minigame's two state strings (not saved)
    std::string m_srPuzzleState2;
    std::string m_srSceneStateSub;     // "Scene" text of a "sub_game" entry
    std::string textG;                 // the running game's counter text, "(found/total)"
    std::map<int32_t, std::string> m_mapGameSceneText;    // per game: scene text of an added game
    std::map<int32_t, std::string> m_mapGameSceneText2;   // per game: its second scene text
    std::map<int32_t, std::string> m_mapGameSerialized;   // per game: its "Serialize" text
    std::map<int32_t, std::string> m_mapGamePuzzleState1; // per game: its two minigame state strings
    std::map<int32_t, std::string> m_mapGamePuzzleState2;
    std::map<int32_t, int32_t> m_mapGameTutorialValue;    // per game: value for the hint step machine
    std::map<int32_t, std::vector<float>> numberLists;     // per game: a list of numbers
    std::map<int32_t, int32_t> m_mapObjectStates;          // object states copied into a new main game
    std::map<int32_t, int32_t> m_mapObjectStates2;
    std::map<int32_t, hgeVector> m_mapClickPoints;         // per game: the saved view/click point
    std::set<int32_t> m_setReplayed;                       // games replayed in free play
    std::map<int32_t, int32_t> m_mapGameProgress;          // per game: progress of an added game
    std::string m_srPendingSubText;                        // handed to a sub-game as it starts (not saved)
    uint8_t flagA = 0;                                     // the sub-location's two run-time flags
    uint8_t flagB = 0;
    std::map<std::pair<std::string, int32_t>, int32_t> m_mapCounters;  // (name, game) → value
    float m_fSavedHintTimer = 1000.0f;                     // the saved hint timer
    uint8_t variant = 0;                                   // the game is a "sub_game"
    std::set<int32_t> m_setUsedSubGames;                   // sub-games already used
    int32_t m_nFoundCount = 0;                             // the game's two found counters
    int32_t m_nFoundCount2 = 0;
    uint8_t flagC = 0;
    uint8_t m_bAddedGameOpen = 0;                          // an added game was open at the save
    std::map<int32_t, int32_t> m_mapGameDifficulty;        // per game: difficulty of an added game

    // Stores `value` under `mode` in m_mapPlayerGame (or m_mapPlayerValue)
    // unless it is 999, which means "no value" and is never stored.
    void SetValueByMode(int32_t mode, int32_t value);
    void SetValueByMode2(int32_t mode, int32_t value);
    // The value under `mode` in m_mapPlayerGame; an absent mode is added
    // with 0.
    int32_t GetValueByMode(int32_t mode);
};
