// The counting text box: a number that runs from a start value to a target
// inside a text box, after an optional delay, with a sound while it counts
// and a callback when it is done. A click skips to the end. Interface files
// make it by the class name "CTextBoxAnimation" or the type
// "TextBoxAnimation"; result screens set it up in builder style:
//   box->SetStart(0).SetTarget(score).SetDuration(box->GetDurationParam())
//      .SetDelay(box->GetStartDelayParam()).SetFormatter(f).Start();
//
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "gui/widgets/CTextBox.h"

class CTextBoxAnimation : public CTextBox {
public:
    enum State { kIdle = 0, kStart = 1, kDelay = 2, kCounting = 3, kFinish = 4 };
    using Formatter = std::function<std::wstring(float)>;
    using Callback = std::function<void()>;

    CTextBoxAnimation();

    void Update(float dt) override;

    CTextBoxAnimation& SetStart(float value);
    CTextBoxAnimation& SetTarget(float value);
    CTextBoxAnimation& SetDuration(float seconds);
    CTextBoxAnimation& SetDelay(float seconds);
    CTextBoxAnimation& SetFormatter(Formatter formatter);
    CTextBoxAnimation& SetOnFinished(Callback callback);
    CTextBoxAnimation& Start();

    // "animation_duration" and "animation_start_delay" in seconds: 0 when
    // empty, and 0 (logged) when not a number.
    float GetDurationParam();
    float GetStartDelayParam();

    int GetState() const { return m_nState; }
    float GetCurrentValue() const { return m_fCurrent; }

private:
    float ReadSecondsParam(const char* key);
    std::wstring Format(float value);

    Callback m_onFinished;
    Formatter m_formatter;
    float m_fCurrent = 0.0f;
    float m_fStart = 0.0f;
    float m_fTarget = 0.0f;
    float m_fSpeed = 0.0f;
    float m_fDuration = 1.0f;
    float m_fDelay = 0.0f;
    int32_t m_nState = kIdle;
    float m_fDelayTimer = 0.0f;
    bool m_bFormatterMissingLogged = false;
};
