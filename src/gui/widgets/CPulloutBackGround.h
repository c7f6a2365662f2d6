// The pull-out panel: a push button that slides out from its home by a
// configured offset on a click and back on the next, with a position
// tween. Panels named as dependents follow it into the same state. It may
// keep its children from taking clicks while it is in, and may slide back
// in on any left click elsewhere.
//
// Listeners (its own click, event 28) live as long as the element; the
// event bus drops them with it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/widgets/CButton.h"

class CPulloutBackGround : public CButton {
public:
    enum PullState { kIn = 0, kOut = 1 };

    CPulloutBackGround();
    ~CPulloutBackGround() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    // Toggles the panel and its dependents; no push-button click handling.
    void OnClick() override;

    // Slides the panel in (0) or out (1), from wherever it is now.
    void SetPulled(int state);
    // Children take clicks only while the panel is out, when so configured.
    void ApplyChildrenPickable();

    int GetPullState() const { return m_nPullState; }
    int GetDuration() const { return m_nDuration; }
    const hgeVector& GetDelta() const { return m_vDelta; }
    int GetEase() const { return m_nEase; }

private:
    static void OnOwnClick(void* sender, void* context);
    static void OnRetractEvent(void* sender, void* context);

    int m_nPullState = kIn;
    int m_nDuration = 500;  // milliseconds
    hgeVector m_vDelta;
    std::vector<std::string> m_vDependents;
    bool m_bRetractOnAnyClick = false;
    bool m_bDisableChildrenWhenIn = false;
    int m_nEase = 20;  // "ease_inOutSin"
};
