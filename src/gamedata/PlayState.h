// The play in progress as the game flow reports it to the player data:
// which sub-location and which player are playing, whether the extra
// content is being played, and the switches around game transitions that
// decide what a save keeps. The game control center writes these; profiles,
// progress blocks and location saves read them.
//
// Also the slots through which the player data reaches the subsystems above
// it (world-object conditions, the screen gamma, the extras, the global
// map, the scene switcher and the running games). Start-up fills them; a
// null slot does nothing and answers as when that subsystem has nothing to
// say.
//
// Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/geometry/hgeVector.h"

class CBaseGame;
class Profile;
struct GameSaveRecord;
struct TGame;

// Set while the player plays the extra content: the profiles' extra
// progress blocks are active, and game states are neither saved nor loaded.
extern uint8_t g_extraContentPlay;
// Cleared by the game flow around game transitions; a game-state save is
// skipped while it is 0.
extern uint8_t g_gameStateSavingAllowed;
// Cleared when the flow starts moving to the next game, set once that game
// has started.
extern uint8_t g_nextGameStarted;
// Set only around the play call of the end-of-level dialog.
extern uint8_t EndLevelPlayFlag;
// Set only around the play call that re-enters a game.
extern uint8_t ReenterGameFlag;
// Set by the main menu when it is created: the next application of the
// profile settings resumes the music channel (and drops the request unless
// the sound system's state word is 0).
extern bool MenuMusicResumeRequested;
// The current view offset of the hidden-object scene; the profile stores it
// with a game's state and the control center puts it back on replay.
extern hgeVector g_sceneViewPoint;

struct PlayState {
    // The sub-location being played (the key of its game state); -1 when
    // none. The control center's m_nCurrentSubLocation.
    static int currentSubLocation;
    // The current play mode (the index of the player who plays: 0 or 1).
    static int currentPlayer;
};

// A game as the profile sees it when it stores the game's state: what it
// counts and maps, and the hooks through which it writes its own part. The
// game base class derives from it.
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

struct PlayStateHooks {
    // World-object conditions: a timed call queued for the registry, a
    // condition value announced, and whether the registry is busy (a busy
    // registry blocks storing a game state).
    void (*addTimedCall)(int kind, const std::string& name, const std::string& text) = nullptr;
    void (*notifyCondition)(int kind, const std::string& name, int32_t value) = nullptr;
    bool (*isWorldBusy)() = nullptr;
    // The screen gamma level of the profile's settings.
    void (*setGammaLevel)(float level) = nullptr;
    // The extra content's part of a profile, read when a profile is chosen
    // and written into a fresh one.
    void (*loadExtraContent)(Profile* profile) = nullptr;
    void (*saveExtraContent)(Profile* profile) = nullptr;
    // The global map's level before the given one; empty when none.
    std::string (*previousLevel)(const std::string& level) = nullptr;
    // The sound system: whether a sound name is known; the volumes of the
    // sound groups; the music channel's volume (false when no music
    // channel exists) and resuming it; whether the sound system is busy
    // (not idle).
    bool (*hasSound)(const std::string& name) = nullptr;
    void (*applySoundVolumes)(int sound, int effects, int environment, int voice) = nullptr;
    bool (*setMusicVolume)(int percent) = nullptr;
    void (*resumeMusic)() = nullptr;
    bool (*isSoundBusy)() = nullptr;
    // The kind of the current scene; 0 when none.
    int (*currentSceneKind)() = nullptr;
    // The running game behind a game description's running-game pointer,
    // and the persistent game (number 999) kept across games; null when
    // none.
    StoredGame* (*storedGame)(CBaseGame* game) = nullptr;
    StoredGame* (*persistentGame)() = nullptr;
};

extern PlayStateHooks g_playStateHooks;
