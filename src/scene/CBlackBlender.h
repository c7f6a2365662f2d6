// The screen fade: the whole screen darkens to black and clears again.
// Halfway the owner hears that the screen is black (game event 0 of the
// game group, the blender as sender) and may switch scenes, games or
// interfaces behind it; at the end it hears that the fade is over (game
// event 1). The game control center derives from it; scenes and several
// dialogs hold one.
//
// Main thread. Update and Render are called by the owner every frame.
#pragma once

#include <cstdint>

#include "objects/CEventObject.h"

// The largest alpha any blender drew in the current frame; the render
// callback clears it at the start of every frame, scenes read it to know
// whether the screen is covered.
extern int FrameMaxFadeAlpha;
// Set by event handlers to cut a darkening fade short; the fade clears it.
extern uint8_t g_skipFade;

class CBlackBlender : public CEventObject {
public:
    enum State { kIdle = 0, kDarkening = 1, kClearing = 2, kFinishing = 3 };
    static constexpr int kEventBlack = 0;
    static constexpr int kEventEnded = 1;
    static constexpr float kDefaultSpeed = 300.0f;

    CBlackBlender() = default;
    ~CBlackBlender() override = default;

    // clear false: darken from the current alpha. clear true: clear from
    // 255 (or from the current alpha with keepAlpha), telling at once that
    // the screen is black unless silent. Speed in alpha units per second.
    void Start(bool clear, bool silent, bool keepAlpha, float speed = kDefaultSpeed);
    // One step on engine timer 1 (it keeps running while the window is
    // inactive); the argument is not used.
    void Update(float dt);
    void Render();
    // Alpha 0; false, and nothing changed, before the engine has started.
    bool Cancel();
    // Alpha 0, idle, no pending notice; sends nothing.
    void Reset();
    // Moves the alpha towards the target on timer 0; false once arrived.
    bool MoveAlphaTowards(float target, float speed);

    int GetState() const { return m_state; }
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetSpeed() const { return m_speed; }

private:
    void Send(int event);

    int m_state = kIdle;
    int m_reserved = 0;
    uint8_t m_pendingBlack = 0;
    float m_alpha = 0.0f;
    float m_speed = kDefaultSpeed;
};
