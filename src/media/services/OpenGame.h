// Whether a game is open in the game scene (the control center's current
// game): periodic sounds only tick while one is. Answered through the scene
// switcher's control center (bound by start-up for the whole run).
//
// Neutral: no game open.
//
// Main thread.
#pragma once

class OpenGame {
public:
    virtual ~OpenGame() = default;
    virtual bool IsGameRunning() { return false; }
};
