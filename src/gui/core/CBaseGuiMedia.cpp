// The decorations of a GUI element: movies, the hover movie, sounds,
// particles, the library animation, meshes and hover tween templates.

#include "gui/core/CBaseGui.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/CGuiManager.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CMeshImpl.h"
#include "objects/CMeshImplMan.h"
#include "objects/RenderState.h"
#include "objects/TweenPresets.h"
#include "gui/services/GuiDebugView.h"
#include "engine/services/Service.h"

namespace {

// Play states of movie references: 0 any display state while enabled,
// 1 idle, 2 highlighted, 3 pressed (also drawn while disabled), 4 always.
bool MediaPlayStateShows(int playState, int displayState, bool enabled)
{
    if (!enabled)
        return playState == 3 || playState == 4;
    if (playState != 0 && displayState != 0) {
        // Display states past 2 show everything.
        if (displayState == 1)
            return playState == 2 || playState == 4;
        if (displayState == 2)
            return playState == 3 || playState == 4;
        return true;
    }
    return playState == 0 || playState == 1 || playState == 4;
}

// Play states between which a drawn movie hands its sound over.
bool MediaSwitchesSound(int playState)
{
    return playState == 1 || playState == 2 || playState == 4;
}

// The first movie layer with a sound carries the movie's voice while it is
// the one shown.
void MediaSetFirstSoundLayer(CMovieImpl* movie, bool on)
{
    if (!movie)
        return;
    for (CLayer* layer : movie->GetLayers()) {
        if (!layer || layer->m_sound.m_srSoundName.empty())
            continue;
        if (on)
            layer->m_sound.Resume();
        else
            layer->m_sound.Pause();
        return;
    }
}

void MediaShowMovies(std::list<GuiMovieRef>& movies, bool shown)
{
    for (GuiMovieRef& ref : movies) {
        if (CMovieImpl* movie = ref.GetMovie())
            movie->SetActiveFlag(shown);
    }
}

// Draws a reference in its own pass, shifted by its offset inside the
// element.
void MediaDrawRef(GuiMovieRef& ref, const RenderState& state, bool before)
{
    MovieRef& holder = *ref.ref;
    if (holder.x == 0.0f && holder.y == 0.0f) {
        holder.Render(state, before);
        return;
    }
    RenderState shifted = state;
    shifted.m[4] = state.MapX(holder.x, holder.y);
    shifted.m[5] = state.MapY(holder.x, holder.y);
    holder.Render(shifted, before);
}

// An entry that waits for its play or is sounding holds the next pick back.
bool MediaSoundBusy(const TSoundDesc& entry)
{
    if (entry.loop)
        return static_cast<bool>(entry.m_loopChannel);
    return (entry.m_bStarted && entry.m_bPending && entry.m_fCountdown > 0.0f) || entry.IsShotActive();
}

void MediaRenderParticleList(const std::vector<TMagicParticleDescStruct>& list, const RenderState& state)
{
    for (const TMagicParticleDescStruct& particle : list) {
        if (particle.m_nHandle != -1)
            ParticleSystems::RenderAt(particle.m_nHandle, state);
    }
}

void MediaStopParticleList(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& particle : list)
        particle.Stop();
}

// Parameters are read from their leading number; an empty or wordy text
// reads as 0.
bool MediaParamFlag(const std::string& text)
{
    return std::atoi(text.c_str()) != 0;
}

}  // namespace

CMovieImpl* GuiMovieRef::GetMovie() const
{
    return ref ? ref->movie : nullptr;
}

bool GuiMovieRef::DrawsBefore() const
{
    return ref && ref->layerFlag;
}

void CBaseGui::RenderMovie(const RenderState& state)
{
    if (m_pHoverMovie)
        m_pHoverMovie->Render(state);
}

void CBaseGui::UpdateMovie(float dt)
{
    // The hover movie lives only while the element would show hover
    // feedback.
    if (!CanReceiveInput()) {
        ReleaseHoverMovie();
        return;
    }
    if (!m_pHoverMovie) {
        m_pHoverMovie = CMovieManager::Instance().CreateMovie(m_srHoverMovieName);
        if (!m_pHoverMovie)
            return;
        m_pHoverMovie->SetActiveFlag(true);
    }
    m_pHoverMovie->Update(dt);
}

GuiMovieRef* CBaseGui::AddMovie(CMovieImpl* movie, bool drawBefore, int playState)
{
    if (!movie)
        return nullptr;
    GuiMovieRef& added = m_lMovies.emplace_back();
    added.ref = std::make_unique<MovieRef>(movie);
    added.ref->SetLayerFlag(drawBefore);
    added.playState = playState;
    added.ref->Update(0.0f);
    return &added;
}

void CBaseGui::ReleaseMovies()
{
    ReleasePlayedMovies();
    ReleaseSkinMovies();
    m_pLastPlayedMovie = nullptr;
}

void CBaseGui::ReleaseSkinMovies()
{
    for (GuiMovieRef& ref : m_lMovies) {
        if (CMovieImpl* movie = ref.GetMovie())
            movie->SetFinished(true);
        if (ref.ref)
            ReleaseMovieRef(*ref.ref);
    }
    m_lMovies.clear();
    m_pLastDrawnMovie = nullptr;
}

void CBaseGui::ReleasePlayedMovies()
{
    if (m_lPlayedMovies.empty())
        return;
    for (GuiMovieRef& ref : m_lPlayedMovies) {
        CMovieImpl* movie = ref.GetMovie();
        if (movie && movie == m_pCurrentPlayedMovie)
            m_pCurrentPlayedMovie = nullptr;
        // The movie that hid the skin movies goes: they show again rather
        // than stay hidden for good.
        if (movie && movie == m_pLastPlayedMovie) {
            m_pLastPlayedMovie = nullptr;
            MediaShowMovies(m_lMovies, true);
        }
        if (ref.ref)
            ReleaseMovieRef(*ref.ref);
    }
    m_lPlayedMovies.clear();
}

GuiMovieRef* CBaseGui::FindPlayedMovieRef(const std::string& name)
{
    for (GuiMovieRef& ref : m_lPlayedMovies) {
        CMovieImpl* movie = ref.GetMovie();
        if (movie && movie->GetMovieName() == name)
            return &ref;
    }
    return nullptr;
}

CMovieImpl* CBaseGui::FindMovie(const std::string& name)
{
    for (GuiMovieRef& ref : m_lMovies) {
        CMovieImpl* movie = ref.GetMovie();
        if (movie && movie->GetMovieName() == name)
            return movie;
    }
    return nullptr;
}

void CBaseGui::RestartMovies()
{
    for (GuiMovieRef& ref : m_lMovies) {
        if (CMovieImpl* movie = ref.GetMovie())
            movie->Start();
    }
}

void CBaseGui::MarkMoviesFinished()
{
    for (GuiMovieRef& ref : m_lMovies) {
        if (CMovieImpl* movie = ref.GetMovie())
            movie->SetFinished(true);
    }
}

void CBaseGui::UpdateMovies(float dt)
{
    if (Service<GuiDebugView>::Get().SkipPlayedMovies())
        ReleasePlayedMovies();

    for (GuiMovieRef& ref : m_lMovies) {
        if (!ref.ref || !ShouldUpdateMovie(&ref))
            continue;
        if (m_bMoviesFollowState)
            ref.ref->Update(dt);
        else if (CMovieImpl* movie = ref.GetMovie())
            movie->StopLayerSounds(true);
    }

    for (auto it = m_lPlayedMovies.begin(); it != m_lPlayedMovies.end();) {
        GuiMovieRef& ref = *it;
        if (!ref.ref || !ShouldUpdateMovie(&ref)) {
            ++it;
            continue;
        }
        ref.ref->Update(dt);
        if (ref.ref->IsRunning()) {
            ++it;
            continue;
        }
        CMovieImpl* movie = ref.GetMovie();
        if (movie && movie == m_pLastPlayedMovie) {
            m_pLastPlayedMovie = nullptr;
            MediaShowMovies(m_lMovies, true);
        }
        // A reference inside its own update is dropped by that update's
        // caller on a later pass.
        if (ref.ref->updateDepth != 0) {
            ++it;
            continue;
        }
        if (movie && movie == m_pCurrentPlayedMovie)
            m_pCurrentPlayedMovie = nullptr;
        ReleaseMovieRef(*ref.ref);
        it = m_lPlayedMovies.erase(it);
    }
}

void CBaseGui::RenderMovies(const RenderState& state, bool before)
{
    const float scale = GetScaleX();
    for (GuiMovieRef& ref : m_lMovies) {
        if (!ref.ref)
            continue;
        ref.ref->SetScale(scale);
        if (!ShouldDrawMovie(&ref))
            continue;
        if (m_pLastDrawnMovie && m_pLastDrawnMovie != &ref && MediaSwitchesSound(ref.playState) &&
            MediaSwitchesSound(m_pLastDrawnMovie->playState)) {
            MediaSetFirstSoundLayer(ref.GetMovie(), true);
            MediaSetFirstSoundLayer(m_pLastDrawnMovie->GetMovie(), false);
        }
        MediaDrawRef(ref, state, before);
        m_pLastDrawnMovie = &ref;
    }
    for (GuiMovieRef& ref : m_lPlayedMovies) {
        if (!ref.ref)
            continue;
        ref.ref->SetScale(scale);
        if (ShouldDrawMovie(&ref))
            MediaDrawRef(ref, state, before);
    }
}

bool CBaseGui::ShouldDrawMovie(const GuiMovieRef* ref)
{
    if (!ref || !IsVisible())
        return false;
    return MediaPlayStateShows(ref->playState, IsHighlighted(), m_bEnabled);
}

bool CBaseGui::ShouldUpdateMovie(const GuiMovieRef* ref)
{
    return ref && IsVisible() && (ref->playState != 0 || m_bEnabled);
}

void CBaseGui::StopSounds()
{
    for (TSoundDesc& entry : m_sounds.entries) {
        entry.Stop(0);
        entry.StopShot(0);
        entry.m_srSoundName.clear();
    }
}

void CBaseGui::PlayRandomSound()
{
    std::vector<TSoundDesc>& entries = m_sounds.entries;
    if (entries.empty())
        return;
    for (const TSoundDesc& entry : entries) {
        if (MediaSoundBusy(entry))
            return;
    }
    // A cycle sounds every entry once, in random order, before any repeats.
    std::vector<size_t> fresh;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].m_bStarted)
            fresh.push_back(i);
    }
    if (fresh.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i].m_bStarted = false;
            fresh.push_back(i);
        }
    }
    const int last = static_cast<int>(fresh.size()) - 1;
    int pick = g_pHGE ? g_pHGE->Random_Int(0, last) : 0;
    pick = std::max(0, std::min(pick, last));
    entries[fresh[static_cast<size_t>(pick)]].Play();
}

void CBaseGui::RenderParticles(const RenderState& state)
{
    MediaRenderParticleList(m_vParticles, state);
    MediaRenderParticleList(m_vManualParticles, state);
}

void CBaseGui::RenderParticlesUnder(const RenderState& state)
{
    MediaRenderParticleList(m_vParticlesUnder, state);
}

void CBaseGui::BeginRenderClip()
{
    const hgeVector unset(9999.0f, 9999.0f);
    if (m_vRenderClipPos != unset && m_vRenderClipSize != unset)
        SetClipping(m_vRenderClipPos, m_vRenderClipSize);
}

void CBaseGui::EndRenderClip()
{
    const hgeVector unset(9999.0f, 9999.0f);
    if (m_vRenderClipPos != unset && m_vRenderClipSize != unset)
        ResetClipping();
}

void CBaseGui::ReadDecorationParams()
{
    const std::string& animation = GetParamValue("gui_anim");
    if (!animation.empty()) {
        CAnimationLibrary& library = CAnimationLibrary::Instance();
        const int instance = library.CreateInstance(animation.c_str());
        if (instance != -1) {
            if (m_nLibraryAnimation != -1)
                library.ReleaseInstance(m_nLibraryAnimation, false);
            m_nLibraryAnimation = instance;
            library.Play(instance, true, false, false);
        }
    }

    const std::string& meshTemplate = GetParamValue("MeshTemplate");
    hgeSprite* frame = GetCurrentFrame();
    if (!meshTemplate.empty() && frame) {
        const bool numbered = std::isdigit(static_cast<unsigned char>(meshTemplate[0])) != 0;
        const int index = numbered ? std::atoi(meshTemplate.c_str()) : -1;
        // Without a template the mesh is a still 2 by 2 grid: the plain
        // sprite, drawn through the mesh path.
        const float cells = index == -1 ? 2.0f : 32.0f;
        std::unique_ptr<CMeshImpl> mesh =
            CMeshImplMan::Instance().CreateMesh(index, 0.0f, 0.0f, 0.0f, 0.0f, cells, cells);
        if (mesh) {
            const HTEXTURE texture = frame->GetTexture();
            float width = frame->GetWidth();
            float height = frame->GetHeight();
            if (g_pHGE && texture) {
                width = static_cast<float>(g_pHGE->Texture_GetWidth(texture));
                height = static_cast<float>(g_pHGE->Texture_GetHeight(texture));
            }
            mesh->SetupGrid(texture, width, height);
            SetMesh(std::move(mesh));
        }
    }

    const std::string& idle = GetParamValue("TweenTemplate");
    if (!idle.empty())
        m_pIdleTemplate = TweenPresets::Find(idle);
    const std::string& over = GetParamValue("TweenOverTemplate");
    if (!over.empty())
        m_pOverTemplate = TweenPresets::Find(over);

    m_vAnimDelta.x = GuiParamFloat(GetParamValue("anim_delta_x"));
    m_vAnimDelta.y = GuiParamFloat(GetParamValue("anim_delta_y"));

    const std::string& visibleSpeed = GetParamValue("coeff_visible_speed");
    if (!visibleSpeed.empty())
        m_fVisibilitySpeed = GuiParamFloat(visibleSpeed);

    m_srHoverMovieName = GetParamValue("intersect_movie");
    if (!m_srHoverMovieName.empty()) {
        m_bHoverMovieOnly = MediaParamFlag(GetParamValue("intersect_movie_render_only"));
        m_bHoverMovieNeedsEnabled = MediaParamFlag(GetParamValue("intersect_movie_enable"));
    }
}

bool CBaseGui::PlayMovieMessage(const GuiMessage& message)
{
    if (message.str1.empty())
        return false;
    bool switchedSkin = false;
    if (message.int2 != 0) {
        // A companion control shows its "playing" look (skin 1) with the
        // movie.
        const std::string& companion = GetParamValue("change_gui_skin");
        if (!companion.empty() && g_guiManager) {
            CBaseGui* other = g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), companion.c_str());
            if (other && other->GetCurrentSkin() != 1)
                other->SetSkin(1, false);
        }
        // The same skin's movie is still playing: the request repeats it.
        if (message.int2 == m_nCurrentSkin && m_pCurrentPlayedMovie && !m_pCurrentPlayedMovie->IsFinished())
            return false;
        if (message.int2 != m_nCurrentSkin) {
            SetSkin(message.int2, false);
            switchedSkin = true;
        }
    }

    // An unknown template still leaves a reference, which ends on the next
    // update.
    GuiMovieRef& played = m_lPlayedMovies.emplace_back();
    played.ref = std::make_unique<MovieRef>(message.str1);
    played.ref->x = message.float1;
    played.ref->y = message.float2;
    played.ref->Update(0.0f);
    played.ref->SetLayerFlag(message.int1 == 1);
    CMovieImpl* movie = played.GetMovie();
    if (switchedSkin)
        m_pCurrentPlayedMovie = movie;

    if (message.str2 == "hide_all" && movie) {
        for (GuiMovieRef& ref : m_lMovies) {
            CMovieImpl* skinMovie = ref.GetMovie();
            if (!skinMovie)
                continue;
            if (message.str3 == "stop") {
                skinMovie->Start();
                ref.ref->Update(0.0f);
            }
            skinMovie->SetActiveFlag(false);
        }
        m_pLastPlayedMovie = movie;
    }
    return true;
}

bool CBaseGui::StopMovieMessage(const GuiMessage& message)
{
    if (message.str1.empty())
        return false;
    GuiMovieRef* ref = FindPlayedMovieRef(message.str1);
    CMovieImpl* movie = ref ? ref->GetMovie() : nullptr;
    if (!movie)
        return false;
    movie->SetFinished(true);
    if (movie == m_pLastPlayedMovie) {
        m_pLastPlayedMovie = nullptr;
        MediaShowMovies(m_lMovies, true);
    }
    return false;
}

void CBaseGui::ReleaseHoverMovie()
{
    if (!m_pHoverMovie)
        return;
    CMovieManager::Instance().ReleaseMovie(m_pHoverMovie);
    m_pHoverMovie = nullptr;
}

void CBaseGui::StopParticleLists()
{
    MediaStopParticleList(m_vParticles);
    MediaStopParticleList(m_vParticlesUnder);
    MediaStopParticleList(m_vManualParticles);
}
