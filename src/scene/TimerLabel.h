// A clock on a GUI panel: counts up, or down to a limit, and shows the time
// as minutes and seconds on the panel's "Time" text. The stars manager's
// timed rewards run on it. It only acts on the panel it was given; panel
// and text belong to their interface.
//
// Main thread.
#pragma once

#include <string>

class CBaseGui;

class TimerLabel {
public:
    // Null pointers, zero times, both flags down.
    void Clear();
    // Keeps the panel and finds its "Time" text anywhere below it; with the
    // text found, shows the panel, its "TimerBackGround" and hides its
    // "TimerBackGround_TimeIsOver".
    TimerLabel& Init(CBaseGui* panel);
    // Forgets the panel and its text (their interface is going away); the
    // times stay.
    void Detach();

    void SetCountDown(bool countDown) { m_bCountDown = countDown; }
    void SetLimit(unsigned seconds) { m_limit = static_cast<float>(seconds); }
    // Sets the start and the current time.
    void SetStart(unsigned seconds);

    // One frame of dt seconds; true on the one call that finds the count-
    // down at its limit while the panel is shown.
    bool Advance(float dt);
    // Callers take time away with a negative amount.
    void AddTime(float seconds) { m_current += seconds; }

    int GetElapsedSeconds() const;
    // Never negative.
    int GetRemainingSeconds() const;
    TimerLabel& SetVisible(bool visible);

    bool IsTimeOver() const { return m_bTimeOver; }
    float GetCurrent() const { return m_current; }
    CBaseGui* GetPanel() const { return m_pPanel; }
    // The text last put on the "Time" control; empty before the first.
    const std::string& GetText() const { return m_text; }

    // "mm:ss" of a time in seconds, minutes not capped (3600 gives 60:00).
    static std::string FormatTime(float seconds);

private:
    CBaseGui* m_pPanel = nullptr;
    CBaseGui* m_pTimeText = nullptr;
    float m_start = 0.0f;
    float m_limit = 0.0f;
    float m_current = 0.0f;
    bool m_bCountDown = false;
    bool m_bTimeOver = false;
    std::string m_text;
};
