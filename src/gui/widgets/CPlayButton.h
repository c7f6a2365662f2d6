// The main menu's Play button: a push button that, the first time a
// profile presses it, can run a presentation (a queue of elements that
// play their movies one after the other, then a movie of its own) before
// play starts. The profile keeps a resource that marks the presentation as
// seen, so it runs once per profile.
//
// Ownership: the queued and shown elements belong to their interface and
// are only pointed at; the button's own movie belongs to the movie manager
// and is given back when the button dies. Main thread only.
#pragma once

#include <deque>
#include <string>

#include "gui/widgets/CButton.h"

class CMovieImpl;

class CPlayButton : public CButton {
public:
    // The wait time of a timed step while none is counting.
    static constexpr float kNoWait = 9999.0f;

    CPlayButton() = default;
    ~CPlayButton() override;

    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;

    // ------------------------------------------------ presentation
    // The skin rules of the profile's progress and the start of the
    // presentation, given whether the left button went down over the
    // button in this frame (Animate reads the mouse and calls this).
    void AnimatePresentation(bool pressedOver);
    // One step of the running presentation (Update calls this).
    void StepPresentation(float dt);
    // Shows or hides the elements named by "hide_for_movie".
    void SetMovieControlsVisible(bool visible);

    bool IsPresentationRunning() const { return m_bActive; }
    bool IsSeen() const { return m_bSeen; }
    CMovieImpl* GetMovie() const { return m_pMovie; }
    const std::deque<CBaseGui*>& GetQueue() const { return m_qFirstPlay; }
    const std::deque<CBaseGui*>& GetShown() const { return m_qShown; }
    float GetWaitTime() const { return m_fWaitTime; }

private:
    void GiveSkinToShownIdle();

    std::deque<CBaseGui*> m_qFirstPlay;
    std::deque<CBaseGui*> m_qShown;
    CMovieImpl* m_pMovie = nullptr;
    std::string m_srPlayResource;
    bool m_bActive = false;
    bool m_bSeen = false;
    bool m_bStepStarted = false;
    bool m_bHideButton = false;
    float m_fWaitTime = kNoWait;
};
