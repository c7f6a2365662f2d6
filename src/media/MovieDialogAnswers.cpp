// Dialog answers and the movie's answer-movie queue.
#include "media/MovieDialogAnswers.h"

#include <algorithm>

#include "engine/core/CommandLine.h"
#include "engine/core/HGE_Impl.h"
#include "engine/services/Service.h"
#include "gamedata/Localization.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/services/ExtraLevelAnswers.h"
#include "media/services/MovieAnswerGui.h"
#include "objects/CEventsManager.h"
#include "xml/TVeskarMovie.h"

namespace {

constexpr int kGuiGroup = 0;
constexpr int kClickEvent = 1;

void AnswerClearKeys()
{
    if (HGE_Impl* hge = HGE_Impl::Instance())
        hge->Input_ClearKeys();
}

// The automatic test plays by itself: dialogs answer themselves.
bool AnswerAutoTestRuns()
{
    return g_appFlags.autoTest && g_appFlags.autoPlay;
}

}  // namespace

void SetMovieLayerTextToken(CLayer* layer, const std::string& token)
{
    if (!layer || !layer->m_pText)
        return;
    layer->m_textToken = token;
    Service<MovieAnswerGui>::Get().SetTextToken(layer->m_pText, token);
}

// ------------------------------------------------------------ answers --

CLayerDialogAnswer::CLayerDialogAnswer(CMovieImpl* movie, const TLayerMovieDialogAnswer* description)
    : m_pMovie(movie), m_pDesc(description)
{
}

CLayerDialogAnswer::~CLayerDialogAnswer() = default;

CEventObject* CLayerDialogAnswer::FindAndShowButton()
{
    if (!m_pDesc)
        return nullptr;
    MovieAnswerGui& gui = Service<MovieAnswerGui>::Get();
    CEventObject* button = gui.FindButton(m_pLayer, m_pDesc->button);
    if (!button)
        return nullptr;
    m_pButton = button;
    gui.SetButtonVisible(button, true);
    gui.SetButtonEnabled(button, true);
    return button;
}

void CLayerDialogAnswer::Subscribe()
{
    CEventsManager::AddListener(kGuiGroup, kClickEvent, m_pButton, this, &CLayerDialogAnswer::OnClick, false);
}

void CLayerDialogAnswer::Bind()
{
    if (!FindAndShowButton())
        return;
    Service<MovieAnswerGui>::Get().SetButtonTextToken(m_pButton, m_pDesc->text);
    Subscribe();
}

void CLayerDialogAnswer::Init(const TLayerMovieDialog&) {}

const char* CLayerDialogAnswer::GetMovieName() const
{
    return m_pDesc ? m_pDesc->movie.c_str() : nullptr;
}

const char* CLayerDialogAnswer::GetLastPhrase() const
{
    return m_pDesc ? m_pDesc->last_phrase.c_str() : nullptr;
}

void CLayerDialogAnswer::SetEnabled(bool enabled)
{
    m_enabled = enabled ? 1 : 0;
    if (m_pButton)
        Service<MovieAnswerGui>::Get().SetButtonEnabled(m_pButton, enabled);
}

void CLayerDialogAnswer::Unsubscribe()
{
    if (m_pButton)
        CEventsManager::QueueRemoval(kGuiGroup, kClickEvent, m_pButton, this, &CLayerDialogAnswer::OnClick);
}

void CLayerDialogAnswer::Choose()
{
    if (!m_pMovie)
        return;
    m_pMovie->OnAnswerClicked(this);
    AnswerClearKeys();
}

void CLayerDialogAnswer::OnClick(void*, void* context)
{
    if (CLayerDialogAnswer* answer = EventObjectCast<CLayerDialogAnswer>(context))
        answer->Choose();
}

CLayerExtraLevelDialog::~CLayerExtraLevelDialog() = default;

void CLayerExtraLevelDialog::Bind()
{
    if (!FindAndShowButton())
        return;
    // The extra-level button reads the finished text, macros applied.
    Service<MovieAnswerGui>::Get().SetButtonText(m_pButton, Localization::GetText(m_pDesc->text.c_str()));
    Subscribe();
}

void CLayerExtraLevelDialog::Init(const TLayerMovieDialog& dialog)
{
    m_dialogName = dialog.extralevel_dialog_name;
    m_backgroundNumber = std::to_string(dialog.dop_fon_num);
    Service<ExtraLevelAnswers>::Get().Init(m_dialogName, m_backgroundNumber);
}

void CLayerExtraLevelDialog::Choose()
{
    Service<ExtraLevelAnswers>::Get().Chosen(AnswerAutoTestRuns());
    CLayerDialogAnswer::Choose();
}

// -------------------------------------------------------- answer set --

MovieDialogAnswers::~MovieDialogAnswers()
{
    Clear();
}

void MovieDialogAnswers::Build(CMovieImpl* movie, const TLayerMovieDialog& dialog, CLayer* layer)
{
    Clear();
    m_pMovie = movie;
    m_oneAnswer = dialog.one_answer;
    m_extraLevel = dialog.extralevel_dialog;
    for (const TLayerMovieDialogAnswer& description : dialog.answers) {
        std::unique_ptr<CLayerDialogAnswer> answer;
        if (m_extraLevel)
            answer = std::make_unique<CLayerExtraLevelDialog>(movie, &description);
        else
            answer = std::make_unique<CLayerDialogAnswer>(movie, &description);
        answer->SetLayer(layer);
        answer->Init(dialog);
        m_answers.push_back(std::move(answer));
    }
    if (AnswerAutoTestRuns() && m_oneAnswer && !m_answers.empty())
        m_answers.front()->Choose();
}

void MovieDialogAnswers::Clear()
{
    // Taken out first: a movie that forgets its pending answer must not
    // find the set half emptied.
    std::vector<std::unique_ptr<CLayerDialogAnswer>> answers = std::move(m_answers);
    m_answers.clear();
    for (const std::unique_ptr<CLayerDialogAnswer>& answer : answers) {
        answer->Unsubscribe();
        if (m_pMovie)
            m_pMovie->ForgetPendingAnswer(answer.get());
    }
}

bool MovieDialogAnswers::AnyEnabled() const
{
    return std::any_of(m_answers.begin(), m_answers.end(), [](const auto& a) { return a->IsEnabled(); });
}

void MovieDialogAnswers::BindAll()
{
    for (const std::unique_ptr<CLayerDialogAnswer>& answer : m_answers)
        answer->Bind();
}

bool MovieDialogAnswers::Holds(const CLayerDialogAnswer* answer) const
{
    return answer && std::any_of(m_answers.begin(), m_answers.end(),
                                 [answer](const auto& a) { return a.get() == answer; });
}

// ------------------------------------------------ the movie's queue --

void CMovieImpl::OnAnswerClicked(CLayerDialogAnswer* answer)
{
    if (!answer || m_pPendingAnswer)
        return;
    const char* name = answer->GetMovieName();
    if (!name || !*name)
        return;
    CMovieImpl* movie = CMovieManager::Instance().CreateMovie(name);
    if (!movie)
        return;
    m_pPendingAnswer = answer;
    bool skipVisible = false;
    if (Service<MovieAnswerGui>::Get().GetSkipButtonVisible(&skipVisible))
        answer->SaveSkipVisible(skipVisible);
    // A kick without time: the answer movie shows its first layers at once.
    movie->Update(0.0f);
    m_answerMovies.push_back(movie);
    answer->SetEnabled(false);
    AnswerClearKeys();
}

void CMovieImpl::DropAnswerMovie(CMovieImpl* movie)
{
    CMovieManager& manager = CMovieManager::Instance();
    // A movie the manager let go of already is gone: nothing to touch.
    if (!manager.IsLive(movie))
        return;
    CEventsManager::RemoveContext(movie, -1);
    manager.ReleaseMovie(movie);
}

bool CMovieImpl::ReleaseNextQueuedMovie()
{
    if (m_answerMovies.empty())
        return true;
    CMovieImpl* movie = m_answerMovies.front();
    m_answerMovies.pop_front();
    DropAnswerMovie(movie);
    AnswerClearKeys();
    OnAnswerChosen();
    return false;
}

void CMovieImpl::OnAnswerChosen()
{
    CLayerDialogAnswer* answer = m_pPendingAnswer;
    if (!answer)
        return;
    bool skipVisible = false;
    MovieAnswerGui& gui = Service<MovieAnswerGui>::Get();
    if (gui.GetSkipButtonVisible(&skipVisible))
        gui.SetSkipButtonVisible(answer->GetSavedSkipVisible());
    CLayer* layer = nullptr;
    for (CLayer* candidate : m_layers)
        if (candidate->m_answers.Holds(answer)) {
            layer = candidate;
            break;
        }
    if (!layer) {
        m_pPendingAnswer = nullptr;
        return;
    }
    std::string phrase;
    const char* last = answer->GetLastPhrase();
    if (layer->m_pText && last && *last) {
        phrase = last;
        SetMovieLayerTextToken(layer, phrase);
    }
    if (!layer->m_answers.AnyEnabled() || layer->m_answers.IsOneAnswer()) {
        // The continue may end the layer and delete its answers: the
        // pending answer is let go of first.
        m_pPendingAnswer = nullptr;
        ContinueToNextLayer(phrase.empty() ? nullptr : phrase.c_str());
        Update(0.0f);
    }
    m_pPendingAnswer = nullptr;
}

void CMovieImpl::ForgetPendingAnswer(CLayerDialogAnswer* answer)
{
    if (!answer || answer != m_pPendingAnswer)
        return;
    // Its layer went while its movie still plays: the skip button gets its
    // old visibility now, as the answer holding it is about to go.
    bool skipVisible = false;
    MovieAnswerGui& gui = Service<MovieAnswerGui>::Get();
    if (gui.GetSkipButtonVisible(&skipVisible))
        gui.SetSkipButtonVisible(answer->GetSavedSkipVisible());
    m_pPendingAnswer = nullptr;
}

void CMovieImpl::ReleaseAnswerMovies()
{
    m_pPendingAnswer = nullptr;
    while (!m_answerMovies.empty()) {
        CMovieImpl* movie = m_answerMovies.front();
        m_answerMovies.pop_front();
        DropAnswerMovie(movie);
    }
}
