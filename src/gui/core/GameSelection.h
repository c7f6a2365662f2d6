// The numbered game the debug buttons "G1" to "G6" chose before they switch
// to the base game scene; the game behaviour plays it and the base game
// scene forgets it when it leaves.
//
// Process-wide; main thread only.
#pragma once

class SceneGame;

// 1 to 6 once a button chose a game, -1 when none is chosen.
extern int g_nSelectedGame;
extern SceneGame* g_pSelectedGame;
