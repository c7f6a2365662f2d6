// The play in progress as the game flow reports it to the player data:
// which sub-location and which player are playing, whether the extra
// content is being played, and the switches around game transitions that
// decide what a save keeps. The game control center writes these; profiles,
// progress blocks and location saves read them.
//
// The player data reaches the subsystems above it through the services of
// gamedata/services/ (world-object conditions, the screen gamma, the
// extras, the global map, the sound system, the scene switcher and the
// stored games).
//
// Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/geometry/hgeVector.h"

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
