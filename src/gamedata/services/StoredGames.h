// The games whose state a profile stores, as the player data sees them.
//
// `StoredGame` is a game as the profile sees it when it stores the game's
// state: what it counts and maps, and the hooks through which it writes its
// own part. The game base class derives from it.
//
// `StoredGames` finds them: the running game behind a game description's
// running-game pointer, and the persistent game (number 999) kept across
// games. The game layer answers; with nobody bound there are none, and no
// game state is stored.
//
// Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CBaseGame;
struct GameSaveRecord;
struct TGame;

class StoredGame {
public:
    virtual ~StoredGame() = default;

    // Writes the game's state into the record; true when it wrote. The base
    // writes nothing.
    virtual bool SaveState(GameSaveRecord& record);
    // A second save hook, run on a copy of the record; the base does nothing
    // and answers false.
    virtual bool SaveStateIfPlayed(GameSaveRecord& record);
    // Writes the scene as XML for a later return; true when it could. The
    // base writes nothing and answers true.
    virtual bool SaveSceneXml(GameSaveRecord& record);
    // True for the hidden-object game.
    virtual bool IsFindGame();
    // The counter shown with the game's name ("(found/total)" for the
    // hidden-object game); empty for the base.
    virtual std::string GetCounterText();

    // The game's description; while the game runs the description points
    // back through its running-game pointer. Not owned.
    TGame* m_pGameDesc = nullptr;
    // Copied into the game's save record, never changed by it.
    int32_t m_nFoundCount = 0;
    int32_t m_nFoundCount2 = 0;
    uint8_t m_bAddedGameOpen = 0;                     // an added game is open over this one
    std::map<std::string, int32_t> m_mapObjectGames;  // object name → game number
    std::map<int32_t, int32_t> m_mapObjectStates;
    std::map<int32_t, int32_t> m_mapObjectStates2;
};

class StoredGames {
public:
    virtual ~StoredGames() = default;

    // The running game behind a description's running-game pointer; null
    // when none.
    virtual StoredGame* Running(CBaseGame* game)
    {
        (void)game;
        return nullptr;
    }
    // The persistent game; null when none.
    virtual StoredGame* Persistent() { return nullptr; }
};
