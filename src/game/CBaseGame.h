// The game base class: one game (a hidden-object scene, a minigame) played
// inside the game control center.
//
// Main thread. For now the least form: a game has no states yet; the
// game's objects, states, inventory and input will live here. What the
// profile stores of a game (its counts, maps and save hooks) is its
// StoredGame base (gamedata/services/StoredGames.h); what its world
// objects see of it is its SceneGame base (scene/SceneGame.h).
#pragma once

#include "gamedata/PlayState.h"
#include "gamedata/services/StoredGames.h"
#include "scene/SceneGame.h"

class BaseObject;

class CBaseGame : public StoredGame, public SceneGame {
public:
    ~CBaseGame() override = default;

    // The display object of the game's current state, or null.
    virtual BaseObject* SelectStateObject();
};
