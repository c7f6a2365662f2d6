// The game control center: the top-level game flow (playing games, hints,
// skips, mini windows, in-game menus).
//
// Embedded in the hidden-object game scene (reached through
// SceneSwitcher::GetControlCenter); main thread. For now only the
// game-flow state and the list of games exist; the controller will live
// here.
#pragma once

#include <vector>

class CBaseGame;

// The game-flow state; 1, 5 and 6 block the in-game menu.
extern int GameFlowState;

// True while one of the game screen's blocking dialogs is open. For now
// there are no such dialogs: always false.
bool IsBlockingDialogOpen();

class CGameControlCenter {
public:
    // The game now running, or null.
    CBaseGame* GetCurrentGame() const { return m_currentGame; }
    // The games of this scene, oldest first.
    const std::vector<CBaseGame*>& GetGames() const { return m_games; }

private:
    CBaseGame* m_currentGame = nullptr;
    std::vector<CBaseGame*> m_games;
};
