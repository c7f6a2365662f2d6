// The clicker button: a push button that steps through animated states,
// one step per click. Each state has an idle movie shown while it rests, a
// go movie played once when a click leaves it and an intersection movie
// shown while the mouse is over the button. A click plays the go movie at
// the button, hides every other movie while it runs and moves on to the
// next state, whose idle movie takes the place of the last; after the last
// state the sequence wraps to the loop state or stays past the end.
//
// A click does nothing else: no click sound, event, actions or dialogs
// (the press itself still plays the press sound and reports event 0).
//
// Ownership: the go and idle movies belong to the movie manager; the idle
// movie is held by the element's first movie reference. Main thread.
#pragma once

#include <string>
#include <vector>

#include "gui/widgets/CButton.h"

class CMovieImpl;

class CClickerGui : public CButton {
public:
    CClickerGui();
    ~CClickerGui() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    void OnPressed() override;

    int GetCurrentState() const { return m_nCurrentState; }
    int GetLoopState() const { return m_nLoopState; }
    CMovieImpl* GetGoMovie() const { return m_pGoMovie; }
    CMovieImpl* GetIdleMovie() const { return m_pIdleMovie; }
    const std::string& GetHoverMovieName() const { return m_srHoverMovieName; }

private:
    void ReleaseClickerMovies();

    std::vector<std::string> m_vIdleMovies;
    std::vector<std::string> m_vGoMovies;
    std::vector<std::string> m_vIntersectionMovies;
    int m_nCurrentState = 0;
    int m_nAppliedIntersectState = 0;
    CMovieImpl* m_pIdleMovie = nullptr;
    CMovieImpl* m_pGoMovie = nullptr;
    int m_nLoopState = 0;
    bool m_bHoverOnly = false;
};
