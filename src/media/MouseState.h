// Small play helpers that the GUI and the minigames share: the mouse as the
// frame saw it, sounds started and stopped by name, a looping sound whose
// volume follows a speed (drags, rattles, rolling), and the countdown with
// reload that timed steps use.
//
// Ownership: one MouseState for the whole program, refreshed once a frame
// by the frame callback after the GUI has had the keyboard and before the
// scene runs. A SpeedSound owns its loop and stops it when it goes; a copy
// takes the settings, never the loop. Channels handed back are counted
// references of the sound system.
//
// Main thread only.
#pragma once

#include <string>

#include "media/CSoundSystem.h"

// The mouse of this frame, in logical scene coordinates.
struct MouseState {
    float x = 0.0f;
    float y = 0.0f;
    float previousX = 0.0f;
    float previousY = 0.0f;
    float wheel = 0.0f;
    bool leftHeld = false;
    bool leftPressed = false;   // went down this frame
    bool leftReleased = false;  // went up this frame
    bool rightHeld = false;
    bool rightPressed = false;
    bool rightReleased = false;

    // Reads the engine's input for this frame.
    void Update();
};

MouseState& GetMouseState();

// The playing channel of the name, or the sound started looped when none
// plays; a volume of -1 leaves the volume as it is. Empty name: none.
SoundChannelPtr PlaySoundAtVolume(const std::string& name, int volume);
// Stops every playing channel of the name; an empty name does nothing.
void StopSoundByName(const std::string& name);
// Counts the timer down by dt and answers true while it was still above 0
// (also on the step that takes it to 0 or below); once it has run out it is
// reloaded and the answer is false.
bool TickTimer(float dt, float& timer, float reload);

class SpeedSound {
public:
    static constexpr float kDefaultFullSpeed = 5.0f;
    static constexpr float kDefaultFadeDelay = 0.1f;   // seconds at speed 0 before fading
    static constexpr float kDefaultFadeSpeed = 200.0f; // volume units per second

    SpeedSound() = default;
    explicit SpeedSound(float fullSpeed) : m_fFullSpeed(fullSpeed) {}
    SpeedSound(const std::string& name, float fullSpeed) : m_srName(name), m_fFullSpeed(fullSpeed) {}
    SpeedSound(const SpeedSound& other);
    SpeedSound& operator=(const SpeedSound& other);
    ~SpeedSound();

    // "name" or "name:speed", white space ignored; the full speed stays as
    // it is when not given.
    void Parse(const std::string& value);
    // Restarts the loop at volume 100 (nothing plays for an unknown name).
    void Play();
    void Stop();
    // Volume = speed / full speed x 100, within 0..100, truncated.
    void SetSpeed(float speed);
    void Update(float dt, float speed);

    void SetKeepVolume(bool keep) { m_bKeepVolume = keep; }
    const std::string& GetName() const { return m_srName; }
    float GetFullSpeed() const { return m_fFullSpeed; }
    // The volume in percent the loop is at (kept also without a channel,
    // so that a silent data set behaves alike).
    float GetVolume() const { return m_fVolume; }
    const SoundChannelPtr& GetChannel() const { return m_pChannel; }

private:
    void ApplyVolume();

    std::string m_srName;
    float m_fFullSpeed = kDefaultFullSpeed;
    float m_fFadeDelay = kDefaultFadeDelay;
    float m_fFadeSpeed = kDefaultFadeSpeed;
    bool m_bKeepVolume = false;
    SoundChannelPtr m_pChannel;
    float m_fStillTime = 0.0f;
    float m_fVolume = 0.0f;
};
