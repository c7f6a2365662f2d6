// What a game's mini window asks of the control center that opened it: the
// sub-game entry describing the window (its opening and closing presets,
// its flight time), the window's close button, whether the game counts as
// done, and the closing of the window once the closing effect has played.
//
// The control center answers for as long as it lives; these bodies answer
// as no control center: no entry (the window opens at once and closes
// after a zero-length tween), no close button, nothing done, and a close
// request that nobody hears.
//
// Main thread.
#pragma once

class BaseObject;
class CBaseGame;
struct TSubGameDesc;

class GameWindowHost {
public:
    virtual ~GameWindowHost() = default;

    // The sub-game entry of that game number in the current sub-location,
    // or null.
    virtual const TSubGameDesc* FindSubGameEntry(int gameNumber)
    {
        (void)gameNumber;
        return nullptr;
    }
    // The mini window's close button, or null when there is none.
    virtual BaseObject* MiniWindowCloseButton() { return nullptr; }
    // The game counts as done (its done-game back sprite then shows).
    virtual bool IsGameDone(const CBaseGame* game)
    {
        (void)game;
        return false;
    }
    // Closes the game's mini window; the control center may release and
    // delete the game (never inside its own frame update).
    virtual void CloseMiniWindow(CBaseGame* game, bool keepParent, bool force)
    {
        (void)game, (void)keepParent, (void)force;
    }
};
