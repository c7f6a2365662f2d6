// The game control center: the top-level game flow (playing games, hints,
// skips, mini windows, in-game menus).
//
// Main thread. For now only the game-flow state exists; the controller will
// live here.
#pragma once

// The game-flow state; 1, 5 and 6 block the in-game menu.
extern int GameFlowState;
