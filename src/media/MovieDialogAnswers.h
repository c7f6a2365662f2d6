// The answers of a movie layer's dialog: buttons shown while the layer
// runs; a chosen answer plays its own movie inside the movie, writes its
// last phrase into the layer's text and, once the dialog is done, moves the
// movie on to its next continue point (CMovieImpl::OnAnswerClicked,
// OnAnswerChosen and ReleaseNextQueuedMovie).
//
// Each layer owns one answer set (CLayer::m_answers); the movie builds it
// with the layer, binds it when the layer starts and clears it when the
// layer ends or is released. The buttons, the skip button, the layer's
// text control and the extra-level dialog controller live above the media
// layer: they are reached through the MovieAnswerGui and ExtraLevelAnswers
// services, whose neutral form answers "no such control": answers stay
// unbound, cannot be clicked and the layer ends by its life time. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/CEventObject.h"

class BaseObject;
class CLayer;
class CMovieImpl;
struct TLayerMovieDialog;
struct TLayerMovieDialogAnswer;

// A layer with a text control takes the token as its text; a layer
// without one keeps what it had.
void SetMovieLayerTextToken(CLayer* layer, const std::string& token);

// One answer of a dialog.
class CLayerDialogAnswer : public CEventObject {
public:
    CLayerDialogAnswer(CMovieImpl* movie, const TLayerMovieDialogAnswer* description);
    ~CLayerDialogAnswer() override;

    // Finds, shows and enables the button, gives it its text and listens
    // to its click. A button name the layer does not have leaves the
    // answer unbound.
    virtual void Bind();
    // Takes what it needs of the dialog; nothing for a plain answer.
    virtual void Init(const TLayerMovieDialog& dialog);
    // Null when the answer has no description.
    virtual const char* GetMovieName() const;
    virtual const char* GetLastPhrase() const;
    // Stores the flag and enables or disables the bound button.
    virtual void SetEnabled(bool enabled);
    // Queues the removal of the click listener.
    virtual void Unsubscribe();
    // The player picked this answer.
    virtual void Choose();

    void SetLayer(CLayer* layer) { m_pLayer = layer; }
    CLayer* GetLayer() const { return m_pLayer; }
    CEventObject* GetButton() const { return m_pButton; }
    bool IsEnabled() const { return m_enabled != 0; }
    void SaveSkipVisible(bool visible) { m_skipVisible = visible ? 1 : 0; }
    bool GetSavedSkipVisible() const { return m_skipVisible != 0; }

protected:
    static void OnClick(void* sender, void* context);
    // Finds and shows the button; null when the layer has none of that name.
    CEventObject* FindAndShowButton();
    void Subscribe();

    CEventObject* m_pButton = nullptr;
    CMovieImpl* m_pMovie = nullptr;
    CLayer* m_pLayer = nullptr;
    const TLayerMovieDialogAnswer* m_pDesc = nullptr;
    uint8_t m_enabled = 1;
    uint8_t m_skipVisible = 0;
};

// An answer that opens the extra level: its button reads the localised
// text, and choosing it also tells the extra-level dialog controller.
class CLayerExtraLevelDialog : public CLayerDialogAnswer {
public:
    using CLayerDialogAnswer::CLayerDialogAnswer;
    ~CLayerExtraLevelDialog() override;

    void Bind() override;
    void Init(const TLayerMovieDialog& dialog) override;
    void Choose() override;

    const std::string& GetDialogName() const { return m_dialogName; }
    const std::string& GetBackgroundNumber() const { return m_backgroundNumber; }

private:
    std::string m_dialogName;
    std::string m_backgroundNumber;
};

// The answers of one layer, in the order of the dialog description.
class MovieDialogAnswers {
public:
    MovieDialogAnswers() = default;
    ~MovieDialogAnswers();
    MovieDialogAnswers(const MovieDialogAnswers&) = delete;
    MovieDialogAnswers& operator=(const MovieDialogAnswers&) = delete;

    // Replaces the answers with one per answer description, all enabled.
    // In the automatic test a one-answer dialog picks its first answer at
    // once.
    void Build(CMovieImpl* movie, const TLayerMovieDialog& dialog, CLayer* layer);
    // Every answer stops listening and is deleted.
    void Clear();
    bool AnyEnabled() const;
    void BindAll();
    bool Holds(const CLayerDialogAnswer* answer) const;

    bool IsOneAnswer() const { return m_oneAnswer; }
    bool IsExtraLevel() const { return m_extraLevel; }
    const std::vector<std::unique_ptr<CLayerDialogAnswer>>& GetAnswers() const { return m_answers; }

private:
    CMovieImpl* m_pMovie = nullptr;
    bool m_oneAnswer = false;
    std::vector<std::unique_ptr<CLayerDialogAnswer>> m_answers;
    bool m_extraLevel = false;
};
