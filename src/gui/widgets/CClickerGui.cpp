// The clicker button: its states, their movies and the click that steps.

#include "gui/widgets/CClickerGui.h"

#include "engine/core/StringUtils.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/names/GuiTypeNames.h"

namespace {

std::vector<std::string> ClickerMovieList(const std::string& text)
{
    std::vector<std::string> names;
    if (!text.empty())
        SplitParamString(text, "|", names, true);
    return names;
}

}  // namespace

CClickerGui::CClickerGui()
{
    m_nKind = EGT_ClickerGui;
}

CClickerGui::~CClickerGui()
{
    ReleaseClickerMovies();
}

void CClickerGui::ReleaseClickerMovies()
{
    if (!m_lMovies.empty()) {
        if (m_lMovies.front().ref)
            ReleaseMovieRef(*m_lMovies.front().ref);
        m_lMovies.pop_front();
    }
    // The manager frees a movie still queued for release at once, so the
    // idle movie the first reference just queued goes here too.
    if (m_pGoMovie)
        CMovieManager::Instance().ReleaseMovie(m_pGoMovie);
    if (m_pIdleMovie)
        CMovieManager::Instance().ReleaseMovie(m_pIdleMovie);
    m_pGoMovie = nullptr;
    m_pIdleMovie = nullptr;
    m_vIdleMovies.clear();
    m_vGoMovies.clear();
}

void CClickerGui::Release()
{
    ReleaseClickerMovies();
    CBaseGui::Release();
}

bool CClickerGui::Init()
{
    CButton::Init();
    m_vIdleMovies = ClickerMovieList(GetParamValue("idle_movies"));
    m_vGoMovies = ClickerMovieList(GetParamValue("go_movies"));
    m_vIntersectionMovies = ClickerMovieList(GetParamValue("intersection_movies"));
    // "true" leaves the loop at the first state, exactly like "0".
    if (const std::string& v = GetParamValue("cycle_last_state"); !v.empty() && v != "0" && v != "true")
        m_nLoopState = static_cast<int>(m_vIdleMovies.size()) - 1;
    if (const std::string& v = GetParamValue("state_loop"); !v.empty())
        m_nLoopState = GuiParamInt(v);
    if (const std::string& v = GetParamValue("intersect_movie_render_only"); !v.empty())
        m_bHoverOnly = GuiParamInt(v) != 0;
    return true;
}

void CClickerGui::OnPressed()
{
    if (m_pGoMovie)
        return;
    if (m_vGoMovies.empty() || m_nCurrentState >= static_cast<int>(m_vGoMovies.size()) || m_nCurrentState < 0)
        return;
    m_pGoMovie = CMovieManager::Instance().CreateMovie(m_vGoMovies[m_nCurrentState]);
    if (m_pGoMovie) {
        m_pGoMovie->SetPosVector(GetPosition());
        m_pGoMovie->Start();
        m_pGoMovie->Update(0.0f);
    }
    const int states = static_cast<int>(m_vIdleMovies.size());
    ++m_nCurrentState;
    if (m_nCurrentState == states && states != 0 && m_nLoopState >= 0 && m_nLoopState < states)
        m_nCurrentState = m_nLoopState;
    if (states != 0 && m_nCurrentState < states && !m_lMovies.empty()) {
        if (CMovieImpl* idle = CMovieManager::Instance().CreateMovie(m_vIdleMovies[m_nCurrentState])) {
            m_pIdleMovie = idle;
            GuiMovieRef& first = m_lMovies.front();
            if (first.ref)
                first.ref->Replace(idle);
            else
                first.ref = std::make_unique<MovieRef>(idle);
        }
    }
}

void CClickerGui::Update(float dt)
{
    if (m_pGoMovie)
        m_pGoMovie->Update(dt);
    if (m_pGoMovie && !m_pGoMovie->IsFinished()) {
        if (m_pIdleMovie)
            m_pIdleMovie->SetOpacity(0);
        if (m_pHoverMovie)
            m_pHoverMovie->SetOpacity(0);
        for (GuiMovieRef& ref : m_lMovies)
            if (ref.ref)
                ref.ref->SetAlpha(0.0f);
    } else if (m_pGoMovie) {
        if (m_pIdleMovie)
            m_pIdleMovie->SetOpacity(255);
        if (m_pHoverMovie)
            m_pHoverMovie->SetOpacity(255);
        for (GuiMovieRef& ref : m_lMovies)
            if (ref.ref)
                ref.ref->SetAlpha(255.0f);
        CMovieManager::Instance().ReleaseMovie(m_pGoMovie);
        m_pGoMovie = nullptr;
    }
    if (!m_vIntersectionMovies.empty() && !m_pGoMovie) {
        if (m_nCurrentState != m_nAppliedIntersectState) {
            ReleaseHoverMovie();
            m_nAppliedIntersectState = m_nCurrentState;
        }
        // A state past the end of the list has no hover movie.
        const bool inList = m_nCurrentState >= 0 && m_nCurrentState < static_cast<int>(m_vIntersectionMovies.size());
        m_srHoverMovieName = inList ? m_vIntersectionMovies[m_nCurrentState] : std::string();
        m_bHoverMovieOnly = m_bHoverOnly;
    }
    CButton::Update(dt);
}

void CClickerGui::Render(const RenderState& state)
{
    if (m_pGoMovie && !m_pGoMovie->IsFinished()) {
        m_pGoMovie->SetPosVector(GetPosition());
        m_pGoMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    }
    CButton::Render(state);
    DrawLabelAtPosition(state);
}
