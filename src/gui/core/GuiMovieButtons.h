// The GUI side of the movies' buttons: the continue button a movie makes
// from its "btn_click_to_continue" list (a plain push button the movie owns,
// updates and draws itself), and the answer buttons of a layer's dialog,
// found by name among the controls its show_gui interface built, with the
// "ButtonSkip" control of the current interface and the layer's text.
//
// The one GuiMovieButtons answers the media layer's MovieContinueButton and
// MovieAnswerGui services while it lives: start-up makes it
// (InstallGuiMovieButtons) and shutdown frees it after the movies went
// (ReleaseGuiMovieButtons). The extra-level controller's answers are a
// service of their own (ExtraLevelAnswers), left to the layer that owns
// that controller. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "media/services/MovieAnswerGui.h"
#include "media/services/MovieContinueButton.h"

class GuiMovieButtons : public MovieContinueButton, public MovieAnswerGui {
public:
    GuiMovieButtons() = default;
    GuiMovieButtons(const GuiMovieButtons&) = delete;
    GuiMovieButtons& operator=(const GuiMovieButtons&) = delete;

    // The continue button.
    CEventObject* Create(const std::vector<CParams>& description) override;
    void Update(CEventObject* button, float dt) override;
    void Render(CEventObject* button, const RenderState& movieState, int opacity) override;
    bool HasFrames(CEventObject* button) override;
    void Destroy(CEventObject* button) override;
    int TextEffect(BaseObject* text) override;

    // The answer buttons.
    CEventObject* FindButton(CLayer* layer, const std::string& name) override;
    void SetButtonVisible(CEventObject* button, bool visible) override;
    void SetButtonEnabled(CEventObject* button, bool enabled) override;
    void SetButtonTextToken(CEventObject* button, const std::string& token) override;
    void SetButtonText(CEventObject* button, const std::wstring& text) override;
    bool GetSkipButtonVisible(bool* visible) override;
    void SetSkipButtonVisible(bool visible) override;
    void SetTextToken(BaseObject* text, const std::string& token) override;

private:
    ScopedBind<MovieContinueButton> m_continueBinding{*this};
    ScopedBind<MovieAnswerGui> m_answerBinding{*this};
};

// Makes the one GuiMovieButtons (once), which answers the movies' buttons.
void InstallGuiMovieButtons();
// Frees it; movies made afterwards get no buttons.
void ReleaseGuiMovieButtons();
