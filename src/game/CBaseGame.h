// The game base class: one game (a hidden-object scene, a minigame) played
// inside the game control center.
//
// Main thread. For now the least form: a game has no states yet; the
// game's objects, states, inventory and input will live here.
#pragma once

class BaseObject;

class CBaseGame {
public:
    virtual ~CBaseGame() = default;
    // The display object of the game's current state, or null.
    virtual BaseObject* SelectStateObject();
};
