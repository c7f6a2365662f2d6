// The final dialog: once shown it closes itself with result 1 after three
// seconds, or at once on a left click anywhere or on Enter.
//
// Main thread only.
#pragma once

#include "gui/core/CXDialog.h"

class CFinalDialog : public CXDialog {
public:
    static constexpr float kCloseDelay = 3.0f;

    CFinalDialog() = default;

    void Update(float dt) override;
    CBaseGui* Clone() override;
    // A second Show while it is up neither restarts the delay nor opens it
    // again.
    void Show() override;
    void Close(int result) override;

    bool IsShown() const { return m_bShown; }
    float GetElapsed() const { return m_fElapsed; }

private:
    bool m_bShown = false;
    float m_fElapsed = 0.0f;
    float m_fCloseDelay = kCloseDelay;
};
