// The game control center: the top-level game flow (playing games, hints,
// skips, mini windows, in-game menus).
//
// Embedded in the hidden-object game scene (reached through
// SceneSwitcher::GetControlCenter); main thread. For now only the
// game-flow state and the list of games exist; the controller will live
// here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/PlayState.h"

class CBaseGame;
struct TLocation;
struct TSubLocation;

// The game-flow state; 1, 5 and 6 block the in-game menu.
extern int GameFlowState;

// True while one of the game screen's blocking dialogs is open. For now
// there are no such dialogs: always false.
bool IsBlockingDialogOpen();

// Names left for the control center to consume; the main menu empties it
// on arrival so that nothing of a game left behind carries into the next.
extern std::vector<std::string> PendingNameList;

class CGameControlCenter {
public:
    // The sub-location being played (the key of its game state); -1 when none.
    static inline int& m_nCurrentSubLocation = PlayState::currentSubLocation;
    // The current play mode (the index of the player who plays: 0 or 1).
    static inline int& m_nCurrentPlayer = PlayState::currentPlayer;
    // The persistent game (number 999), kept across games; null when none.
    // Not owned here yet.
    static CBaseGame* m_pPersistentGame;

    // The game now running, or null.
    CBaseGame* GetCurrentGame() const { return m_currentGame; }
    // The games of this scene, oldest first.
    const std::vector<CBaseGame*>& GetGames() const { return m_games; }
    // A movie of the game plays: for now a cut scene of the movie manager
    // (the game's global movies); the movie layer comes with the
    // controller. Escape leaves the game menu shut while it plays.
    bool IsMoviePlaying() const;

    // ---- the running games, as the games themselves ask for them
    CGameControlCenter();
    ~CGameControlCenter();
    CGameControlCenter(const CGameControlCenter&) = delete;
    CGameControlCenter& operator=(const CGameControlCenter&) = delete;
    // The one control center, while it lives; null otherwise.
    static CGameControlCenter* m_pInstance;
    // The main game and the top added game (in its mini window); null when
    // none. Not owned here yet.
    static CBaseGame* m_pMainGame;
    static CBaseGame* m_pCurrentAddlyGame;
    // Raised around the making of the persistent game, which has no hint
    // particles.
    static bool m_bCreatingPersistentGame;
    // The location being played and its current sub-location (whose games
    // are the current location's game list); null when none. Not owned.
    static TLocation* m_pCurrentLocationDesc;
    static TSubLocation* m_pCurrentSubLocationDesc;

private:
    CBaseGame* m_currentGame = nullptr;
    std::vector<CBaseGame*> m_games;
};
