// The decorations of a GUI element: movies, the hover movie, sounds,
// particles, the library animation, meshes and hover tween templates.

#include "gui/core/CBaseGui.h"

#include <type_traits>

void CBaseGui::RenderMovie(const RenderState& state)
{
    (void)state;
}

void CBaseGui::UpdateMovie(float dt)
{
    (void)dt;
}

GuiMovieRef* CBaseGui::AddMovie(CMovieImpl* movie, bool drawBefore, int playState)
{
    (void)movie;
    (void)drawBefore;
    (void)playState;
    return nullptr;
}

void CBaseGui::ReleaseMovies()
{
}

void CBaseGui::ReleaseSkinMovies()
{
}

void CBaseGui::ReleasePlayedMovies()
{
}

GuiMovieRef* CBaseGui::FindPlayedMovieRef(const std::string& name)
{
    (void)name;
    return nullptr;
}

CMovieImpl* CBaseGui::FindMovie(const std::string& name)
{
    (void)name;
    return nullptr;
}

void CBaseGui::RestartMovies()
{
}

void CBaseGui::MarkMoviesFinished()
{
}

void CBaseGui::UpdateMovies(float dt)
{
    (void)dt;
}

void CBaseGui::RenderMovies(const RenderState& state, bool before)
{
    (void)state;
    (void)before;
}

bool CBaseGui::ShouldDrawMovie(const GuiMovieRef* ref)
{
    (void)ref;
    return false;
}

bool CBaseGui::ShouldUpdateMovie(const GuiMovieRef* ref)
{
    (void)ref;
    return false;
}

void CBaseGui::StopSounds()
{
}

void CBaseGui::PlayRandomSound()
{
}

void CBaseGui::RenderParticles(const RenderState& state)
{
    (void)state;
}

void CBaseGui::RenderParticlesUnder(const RenderState& state)
{
    (void)state;
}

void CBaseGui::BeginRenderClip()
{
}

void CBaseGui::EndRenderClip()
{
}

void CBaseGui::ReadDecorationParams()
{
}

bool CBaseGui::PlayMovieMessage(const GuiMessage& message)
{
    (void)message;
    return false;
}

bool CBaseGui::StopMovieMessage(const GuiMessage& message)
{
    (void)message;
    return false;
}

void CBaseGui::ReleaseHoverMovie()
{
}

void CBaseGui::StopParticleLists()
{
}

CMovieImpl* GuiMovieRef::GetMovie() const
{
    return nullptr;
}

bool GuiMovieRef::DrawsBefore() const
{
    return false;
}
