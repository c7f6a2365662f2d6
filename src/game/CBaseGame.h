// The game base class: one game (a hidden-object scene, a minigame) played
// inside the game control center.
//
// Main thread. For now the least form: a game has no states yet; the
// game's objects, states, inventory and input will live here.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class BaseObject;
struct GameSaveRecord;
struct TGame;
struct hgeVector;

// The current view offset of the hidden-object scene; the profile stores it
// with a game's state and the control center puts it back on replay.
extern hgeVector g_sceneViewPoint;

class CBaseGame {
public:
    virtual ~CBaseGame() = default;
    // The display object of the game's current state, or null.
    virtual BaseObject* SelectStateObject();

    // ---- the game's state as the profile stores it when the game is left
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
    uint8_t m_bAddedGameOpen = 0;                   // an added game is open over this one
    std::map<std::string, int32_t> m_mapObjectGames;  // object name → game number
    std::map<int32_t, int32_t> m_mapObjectStates;
    std::map<int32_t, int32_t> m_mapObjectStates2;
};
