// A world object between state changes: the per-frame update, the tween
// sets, movies, videos, sounds and the drawing of the state layers.

#include "scene/CWorldObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/hgeSprite.h"
#include "media/CAVIObject.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "media/VoiceOverLog.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "objects/TweenPresets.h"
#include "objects/TweenQueue.h"
#include "objects/tween_templates.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

// The current state read straight from the description (index clamped to
// the last state).
TStateHidingObjDesc* UpdateCurrentState(const CWorldObject* object)
{
    THidingObjectDesc* description = object->m_pDescription;
    if (!description || description->states.empty() || object->m_nCurrentState < 0)
        return nullptr;
    const size_t index = std::min(static_cast<size_t>(object->m_nCurrentState), description->states.size() - 1);
    return &description->states[index];
}

const std::string& UpdateDescName(const CWorldObject* object)
{
    static const std::string none;
    return object->m_pDescription ? object->m_pDescription->name : none;
}

float UpdateRandom(float low, float high)
{
    return g_pHGE ? g_pHGE->Random_Float(low, high) : low;
}

hgeVector UpdateMouse()
{
    float x = 0.0f;
    float y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    return hgeVector(x, y);
}

// The world object of that name in the game, else anywhere.
CWorldObject* UpdateFindObject(const std::string& name, SceneGame* game)
{
    CWorldObject* found = game ? CWorldObjectRegistry::FindInGame(name, game) : nullptr;
    return found ? found : CWorldObjectRegistry::FindByName(name);
}

bool UpdateMovieRunning(const CMovieImpl* movie)
{
    return movie && !movie->IsFinished();
}

void UpdateReleaseMovie(CMovieImpl*& movie)
{
    if (movie)
        CMovieManager::Instance().ReleaseMovie(movie);
    movie = nullptr;
}

// The game parameter as a number, the fallback when the game has none.
float UpdateGameFloat(SceneGame* game, const char* key, float fallback)
{
    const std::string text = game ? game->GetParam(key) : std::string();
    return text.empty() ? fallback : static_cast<float>(std::atof(text.c_str()));
}

}  // namespace

void CWorldObject::FollowBoundObject(CWorldObject* target)
{
    // The other object lists this one once: the update asks every frame.
    if (!target || target == this)
        return;
    const std::vector<CWorldObject*>& links = target->GetLinkedObjects();
    if (std::find(links.begin(), links.end(), this) == links.end())
        target->AddLinkedObject(this);
}

void CWorldObject::Update(float dt)
{
    BaseObject::Update(dt);
    const hgeVector mouse = UpdateMouse();
    SceneGame* game = GetCurrentSceneGame();
    THidingObjectDesc* description = m_pDescription;

    if (description && description->angler) {
        const hgeVector toMouse = mouse - GetGlobalAnchor();
        SetRotation(std::atan2(toMouse.y, toMouse.x));
    }
    if (description && !description->magnet.empty()) {
        std::vector<std::string> parts;
        SplitParamString(description->magnet, "|", parts, true);
        if (parts.size() >= 2) {
            const float reach = static_cast<float>(std::atof(parts[0].c_str()));
            const float pull = static_cast<float>(std::atof(parts[1].c_str()));
            const hgeVector rest = GetOriginPosition();
            const hgeVector restAnchor = rest + (GetGlobalAnchor() - GetGlobalPosition());
            const hgeVector toMouse = mouse - restAnchor;
            const float distance = std::sqrt(toMouse.x * toMouse.x + toMouse.y * toMouse.y);
            hgeVector position = rest;
            if (distance > 0.0f) {
                // A reach at or below 0 pulls by the whole amount at once.
                const float factor = reach > 0.0f ? std::min(1.0f, distance / reach) : 1.0f;
                position = rest + toMouse * (pull * factor / distance);
            }
            SetPosition(position);
        }
    }
    CWorldObject* bound = nullptr;
    if (description && !description->bound_obj.empty()) {
        bound = UpdateFindObject(description->bound_obj, game);
        FollowBoundObject(bound);
    }
    if (description && !description->watch_drag.empty()) {
        std::vector<std::string> parts;
        SplitParamString(description->watch_drag, ":|;", parts, true);
        if (parts.size() >= 3) {
            const int idle = std::atoi(parts[1].c_str());
            const int dragged = std::atoi(parts[2].c_str());
            if (m_nCurrentState <= dragged) {
                CWorldObject* draggedObject = game ? game->GetDraggedObject() : nullptr;
                const bool watched = draggedObject && UpdateDescName(draggedObject) == parts[0];
                const int wanted = watched ? dragged : idle;
                if (m_nCurrentState != wanted)
                    SetState(wanted, false);
            }
        }
    }
    if (TStateHidingObjDesc* state = UpdateCurrentState(this); state && state->auto_mouse && description)
        SetPosition(mouse - description->drag_delta);
    if (bound && description->bound_pos != hgeVector(9999.0f, 9999.0f))
        SetPosition(bound->GetPosition() + description->bound_pos);

    // The click animation: phase 0 fades in, phase 2 fades out and ends it.
    if (m_clickAnimAlpha >= 0.0f && m_clickAnimAlpha <= 255.0f) {
        const float speed = UpdateGameFloat(game, "click_anim_alpha_change_factor", 255.0f);
        if (m_clickAnimPhase == 2) {
            MoveTowardsValueDt(m_clickAnimAlpha, 0.0f, speed, dt);
            if (m_clickAnimAlpha <= 0.0f) {
                m_clickAnimPhase = 1;
                if (TStateHidingObjDesc* state = UpdateCurrentState(this)) {
                    if (state->m_pClickAnimMovie && state->m_pClickAnimMovie->IsFinished())
                        UpdateReleaseMovie(state->m_pClickAnimMovie);
                    if (state->m_pCrossAnimMovie && state->m_pCrossAnimMovie->IsFinished())
                        UpdateReleaseMovie(state->m_pCrossAnimMovie);
                }
                m_clickAnimAlpha = -1.0f;
            }
        } else if (m_clickAnimPhase == 0) {
            MoveTowardsValueDt(m_clickAnimAlpha, 255.0f, speed, dt);
            if (m_clickAnimAlpha >= 255.0f)
                m_clickAnimPhase = 1;
        }
    }

    if (m_pObjectMovie) {
        const std::string topName = Service<GuiQueries>::Get().TopDialogName();
        if (topName != "menu_dialog" && topName != "notepad_dialog" && topName != "setting_dialog")
            m_pObjectMovie->Update(dt);
        if (m_pObjectMovie->IsFinished())
            StopMovie(false);
    }
    if (m_pVideo)
        m_pVideo->Update(dt);

    if (TStateHidingObjDesc* state = UpdateCurrentState(this)) {
        if (state->m_pStateMovie &&
            (!state->m_pWaitMovie || state->m_pWaitMovie->IsFinished() || state->mode_param3.empty())) {
            state->m_pStateMovie->Update(dt);
            if (state->m_pStateMovie->IsFinished())
                UpdateReleaseMovie(state->m_pStateMovie);
        }
        if (state->m_pWaitMovie && !state->m_pWaitMovie->IsFinished()) {
            state->m_pWaitMovie->Update(dt);
            if (state->m_pWaitMovie->IsFinished() && state->m_pStateMovie)
                state->m_pStateMovie->Stop();
        }
        if (state->m_pClickAnimMovie && !state->m_pClickAnimMovie->IsFinished()) {
            state->m_pClickAnimMovie->Update(dt);
            if (state->m_pClickAnimMovie->IsFinished())
                m_clickAnimAlpha = -1.0f;
        }
        if (state->m_pCrossAnimMovie) {
            state->m_pCrossAnimMovie->Update(dt);
            if (state->m_pCrossAnimMovie->IsFinished()) {
                if (g_spriteObjectFrame.currentSpriteObject == this)
                    state->m_pCrossAnimMovie->Start();
                else
                    UpdateReleaseMovie(state->m_pCrossAnimMovie);
            }
        }
        if (state->m_pVideo)
            state->m_pVideo->Update(dt);
        auto updateDialog = [this, dt](SpecificDialog& dialog) {
            if (!dialog.m_pMovie)
                return;
            dialog.m_pMovie->Update(dt);
            if (dialog.m_pMovie->IsFinished() && dialog.layer != -1)
                SetLayer(m_layerCopy);
        };
        updateDialog(state->specific_dlg);
        for (SpecificDialog& dialog : state->specific_dlg_list)
            updateDialog(dialog);

        if (m_hStateParticle == -1 && !state->particle.empty() && !IsMaskSwapping() &&
            ParticleSystems::FindDescription(state->particle, false) && !IsStateParticleBlocked(state)) {
            m_hStateParticle = ParticleSystems::Create(state->particle, false);
            m_particleWait = UpdateRandom(state->particle_wait_min_limit, state->particle_wait_max_limit);
        }
        for (auto it = m_fadingParticles.begin(); it != m_fadingParticles.end();) {
            if (ParticleSystems::IsAlive(it->handle)) {
                if (it->fadeSpeed != 0.0f)
                    MoveTowardsValueDt(it->alpha, 0.0f, it->fadeSpeed, dt);
                ParticleSystems::Update(dt, it->handle);
                ++it;
            } else {
                ParticleSystems::Destroy(it->handle);
                it = m_fadingParticles.erase(it);
            }
        }
        if (state->m_actionType == ActionTypes::Scaling) {
            // "Scaling" only passes through: the state never stays current.
            const int before = m_nCurrentState;
            if (g_pSceneGame)
                g_pSceneGame->ActionForObjects(this);
            IterateState(-1, false);
            if (m_nCurrentState != before)
                Update(dt);
            return;
        }
        state = UpdateCurrentState(this);
        if (state) {
            state->sound_fx_local.Update(dt);
            if (state->sound_fx_pause_on_open_frame) {
                for (const SoundChannelPtr& channel : m_loopChannels) {
                    if (g_pSubGame)
                        PauseChannel(channel);
                    else
                        ResumeChannel(channel);
                }
            }
        }
    }

    if (m_hTranslateParticle != -1) {
        ParticleSystems::Update(dt, m_hTranslateParticle);
        if (!ParticleSystems::IsAlive(m_hTranslateParticle))
            ParticleSystems::Destroy(m_hTranslateParticle);
    }
    for (auto it = m_messageMovies.begin(); it != m_messageMovies.end();) {
        CMovieImpl* movie = (*it)->movie;
        if (movie)
            movie->Update(dt);
        if (!movie || movie->IsFinished())
            it = m_messageMovies.erase(it);
        else
            ++it;
    }
    if (m_moving) {
        hgeVector position = GetPosition();
        const bool arrived = !MoveTowardsPoint(position, m_moveTarget, m_moveSpeed, dt);
        SetPosition(position);
        if (arrived)
            FinishMove();
    }
    ApplyLoopSoundVolumes(g_pSubGame != nullptr);
    const int index = m_nCurrentState;
    for (CWorldObject* linked : m_linkedObjects) {
        if (linked && linked->m_nCurrentState != index)
            linked->SetState(index, false);
    }
}

void CWorldObject::ResetRandomDelay()
{
    const TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return;
    std::vector<std::string> parts;
    SplitParamString(m_bGeneralState ? state->mode_param3 : state->mode_param2, "|", parts, true);
    if (parts.size() >= 2 && !parts[0].empty() && !parts[1].empty())
        m_randomDelay = UpdateRandom(static_cast<float>(std::atof(parts[0].c_str())),
                                     static_cast<float>(std::atof(parts[1].c_str())));
}

void CWorldObject::StartLoopTweens(TStateHidingObjDesc* state)
{
    StopTweensNamed("tweens_loop", false);
    if (!state)
        return;
    for (const std::vector<TweenTransform>& steps : state->tweens_loop) {
        if (intrusive_ptr<TweenQueue> queue = BuildTweenQueue(this, steps, "tweens_loop", {}))
            queue->SetRepeat(0);
    }
}

void CWorldObject::PlayOverTweens(TStateHidingObjDesc* state, bool start, bool reset)
{
    // Only over tweens move the object off its rest; a state without them
    // leaves the object where its state and the scene put it.
    if (!state || state->tweens_over.empty())
        return;
    StopTweensNamed("tweens_over", false);
    if (reset) {
        SetUniformScale(1.0f);
        SetRotation(0.0f);
        SetAlpha(255);
        SetPosition(GetOriginPosition());
        return;
    }
    if (!start)
        return;
    for (const std::vector<TweenTransform>& steps : state->tweens_over)
        BuildTweenQueue(this, steps, "tweens_over", {});
}

void CWorldObject::PlayClickTweens(TStateHidingObjDesc* state)
{
    if (!state || state->tweens_click.empty())
        return;
    for (const std::vector<TweenTransform>& steps : state->tweens_click)
        BuildTweenQueue(this, steps, "tweens_click", [this](BaseObject*) { OnClickTweenEnd(); });
    if (m_pDescription)
        m_pDescription->m_unregisteredObjectDescParams.SetMemberString("block_release", "true");
}

void CWorldObject::PlayTranslateTweens(TStateHidingObjDesc* state)
{
    if (!state || state->tweens_transformations.empty())
        return;
    PlayTranslateTweens(state->tweens_transformations);
    if (state->m_unregisteredStateParams.GetMemberAsInt("HACK_fix_tween_intersect", 0) == 1)
        m_tweenIdle = 1;
}

void CWorldObject::PlayTranslateTweens(const std::vector<std::vector<TweenTransform>>& lists)
{
    for (const std::vector<TweenTransform>& steps : lists)
        BuildTweenQueue(this, steps, "tweens_translate", [this](BaseObject*) { OnTranslateTweenEnd(); });
    if (!lists.empty())
        m_tweenIdle = 0;
}

void CWorldObject::PlayIterateEffect(TStateHidingObjDesc* state)
{
    if (!state || state->iterate_effect.empty())
        return;
    const std::string& name = state->iterate_effect;
    const TweensPool* pool = TweenPresets::FindObjectTween(name);
    if (!pool) {
        const int number = std::atoi(name.c_str());
        pool = number >= 1 ? CWorldObjectRegistry::GetInventoryTweenPool(number)
                           : CWorldObjectRegistry::GetInventoryTweenPool(name);
    }
    if (!pool || pool->queue_array.empty())
        return;
    const float scale = pool->start_scale == kTweenValueUnset ? 0.0f : pool->start_scale;
    SetScale(scale, scale);
    if (pool->start_alpha >= 0.0f)
        SetAlpha(static_cast<uint8_t>(std::min(pool->start_alpha, 255.0f)));
    const bool iterate = pool->iterate;
    const size_t count = pool->queue_array.size();
    for (size_t i = 0; i < count; ++i) {
        TweenDoneCallback done;
        if (i + 1 == count)
            done = [this, iterate](BaseObject*) { OnIterateEffectEnd(iterate); };
        BuildTweenQueue(this, pool->queue_array[i], "tweens_translate", done);
    }
    SetEnabled(false);
}

bool CWorldObject::IsStateParticleBlocked(TStateHidingObjDesc* state) const
{
    if (!state)
        return false;
    if (g_pSubGame && !IsListedInSubGame()) {
        // Fewer than two systems of the particle run: the object knows of
        // its own one only.
        int running = 0;
        if (m_hStateParticle != -1 && ParticleSystems::IsAlive(m_hStateParticle))
            ++running;
        if (running < 2)
            return true;
    }
    if (state->m_actionType == ActionTypes::SwapSpriteStates && !m_bGeneralState)
        return true;
    if (m_hStateParticle != -1 && !ParticleSystems::GetDescription(m_hStateParticle))
        return true;
    return false;
}

bool CWorldObject::IsListedInSubGame() const
{
    if (!g_pSubGame)
        return false;
    const GameEntry* entry = CWorldObjectRegistry::GetGameEntry(g_pSubGame);
    if (!entry)
        return false;
    return std::find(entry->objects.begin(), entry->objects.end(), this) != entry->objects.end();
}

void CWorldObject::StartStateParticle(TStateHidingObjDesc* state)
{
    if (!state || state->particle.empty() || IsStateParticleBlocked(state))
        return;
    m_particleWait = UpdateRandom(state->particle_wait_min_limit, state->particle_wait_max_limit);
    if (!IsEnabled() || m_particleWait > 0.0f)
        return;
    if (m_hStateParticle == -1)
        m_hStateParticle = ParticleSystems::Create(state->particle, false);
    ParticleSystems::Start(m_hStateParticle);
    if (state->particle_start_update > 0.0f)
        ParticleSystems::Update(state->particle_start_update, m_hStateParticle);
    m_particleFire = UpdateRandom(state->particle_fire_min_limit, state->particle_fire_max_limit);
}

void CWorldObject::StartDragParticle(bool start)
{
    m_dragStart = GetPosition();
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!start || !state || state->drag_particle_alt.empty())
        return;
    ParticleSystems::Destroy(state->m_hDragParticle);
    state->m_hDragParticle = ParticleSystems::Create(state->drag_particle_alt, false);
    ParticleSystems::Start(state->m_hDragParticle);
    ParticleSystems::Update(0.0f, state->m_hDragParticle);
}

std::string CWorldObject::RunSpecificDialog(const std::string& name)
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    SpecificDialog* dialog = nullptr;
    if (state) {
        if (state->specific_dlg.name_object == name)
            dialog = &state->specific_dlg;
        for (SpecificDialog& entry : state->specific_dlg_list) {
            if (!dialog && entry.name_object == name)
                dialog = &entry;
        }
    }
    if (!dialog)
        return state ? state->false_inventory_click_dialog : std::string();
    if (!UpdateMovieRunning(dialog->m_pMovie) && !dialog->movie.empty()) {
        dialog->m_pMovie = CMovieManager::Instance().CreateMovie(dialog->movie);
        state->m_waitMovieFlagged = 1;
        if (dialog->m_pMovie) {
            dialog->m_pMovie->Start();
            dialog->m_pMovie->Update(0.0f);
        }
    }
    if (dialog->layer != -1) {
        m_layerCopy = GetLayer();
        SetLayer(dialog->layer);
    }
    return dialog->path_dlg;
}

void CWorldObject::StopMovie(bool skipped)
{
    (void)skipped;  // the movie keeps no skipped flag yet
    if (!m_pObjectMovie)
        return;
    // An answer movie playing inside the object's movie is what the player
    // stops: only that one goes, and the object's movie plays on.
    if (!m_pObjectMovie->ReleaseNextQueuedMovie())
        return;
    if (g_appFlags.autoTest)
        AppendMovieVoiceOver(m_pObjectMovie);
    ShowSkipButtons(0);
    CEventsManager::RemoveContext(static_cast<const CEventObject*>(this), -1);
    if (UpdateCurrentState(this))
        m_stateTimer = -1.0f;
    // The control center is not told of the movie's end: it has no ear for
    // it yet.
    CMovieImpl* movie = m_pObjectMovie;
    m_pObjectMovie = nullptr;
    movie->Stop();
    CMovieManager::Instance().QueueRelease(movie);
}

void CWorldObject::ShowSkipButtons(int mode)
{
    GuiQueries& gui = Service<GuiQueries>::Get();
    if (m_pSkipButton)
        gui.ShowControl(m_pSkipButton, mode == 1 || mode == 3);
    if (m_pSkipToContinueButton)
        gui.ShowControl(m_pSkipToContinueButton, mode == 2 || mode == 3);
}

void CWorldObject::StartClickAnim()
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (m_clickAnimAlpha != -1.0f || !state)
        return;
    if (!state->m_pClickAnimMovie)
        state->m_pClickAnimMovie = CMovieManager::Instance().CreateMovie(state->click_anim);
    if (!state->m_pClickAnimMovie)
        return;
    m_clickAnimAlpha = 255.0f;
    m_clickAnimPhase = 0;
    state->m_pClickAnimMovie->Start();
    state->m_pClickAnimMovie->Update(0.0f);
}

void CWorldObject::StartCrossAnim()
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return;
    if (!state->m_pCrossAnimMovie)
        state->m_pCrossAnimMovie = CMovieManager::Instance().CreateMovie(state->cross_anim.name);
    if (state->m_pCrossAnimMovie)
        state->m_pCrossAnimMovie->Start();
}

bool CWorldObject::UpdateMoviePlay()
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return false;
    if (state->m_unregisteredStateParams.GetMemberAsInt("MoviePlay_wait_to_end", 0) == 1 &&
        UpdateMovieRunning(state->m_pWaitMovie))
        return false;
    const bool dialogMovie = state->specific_dlg.m_pMovie != nullptr ||
                             std::any_of(state->specific_dlg_list.begin(), state->specific_dlg_list.end(),
                                         [](const SpecificDialog& d) { return d.m_pMovie != nullptr; });
    if (!dialogMovie) {
        std::vector<std::string> names;
        SplitParamString(state->mode_param, "|", names, true);
        if (names.size() > 1 || !state->m_pWaitMovie) {
            if (names.size() > 1 && state->m_pWaitMovie) {
                CMovieManager::Instance().QueueRelease(state->m_pWaitMovie);
                state->m_pWaitMovie = nullptr;
            }
            if (state->m_movieIndex >= 0 && state->m_movieIndex < static_cast<int>(names.size())) {
                state->m_pWaitMovie = CMovieManager::Instance().CreateMovie(names[state->m_movieIndex]);
                if (state->m_pWaitMovie)
                    state->m_pWaitMovie->Update(0.0f);
            }
            ++state->m_movieIndex;
            if (state->m_movieIndex >= static_cast<int>(names.size()))
                state->m_movieIndex = 0;
        }
    }
    if (state->m_pWaitMovie && state->m_pWaitMovie->IsFinished()) {
        if (state->m_actionType == ActionTypes::MoviePlay && state->mode_param2 == "1")
            return true;
        state->m_pWaitMovie->Start();
        state->m_pWaitMovie->Update(0.0f);
        if (state->equals_movie_affines)
            CopyMovieLayerTransforms(state->m_pStateMovie, state->m_pWaitMovie);
    }
    return false;
}

void CWorldObject::UpdateStateVideo(int loop)
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return;
    if (!state->m_pVideo) {
        state->m_pVideo = new CAVIObject();
        state->m_pVideo->Open(state->mode_param);
    }
    state->m_pVideo->SetLoop(loop != 0);
    if (!state->m_pVideo->IsPlaying()) {
        state->m_pVideo->Play();
        state->m_pVideo->Update(1.0f);
    }
}

void CWorldObject::CopyMovieLayerTransforms(CMovieImpl* from, CMovieImpl* to)
{
    // Movies have no layers yet: the whole movie stands for its one layer.
    if (!from || !to)
        return;
    to->SetRotation(from->GetRotation());
    to->SetPosition(from->GetPosition());
    to->SetScale(from->GetScale());
}

void CWorldObject::OnSkipClicked()
{
    StopMovie(true);
}

void CWorldObject::OnSkipToContinueClicked()
{
    // Movies have no layers to continue to yet: the skip ends the movie.
    if (m_pObjectMovie)
        m_pObjectMovie->SetFinished(true);
}

void CWorldObject::OnMovieEndEvent(const std::string& movieName)
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state || state->m_unregisteredStateParams.getMemberAsSrString("success").empty() ||
        movieName != state->movie)
        return;
    if (state->m_pStateMovie)
        state->m_pStateMovie->Start();
    IterateState(-1, false);
}

void CWorldObject::PlayClickSounds()
{
    const TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state || state->click_sprite_sound.empty())
        return;
    std::vector<std::string> names;
    SplitParamString(state->click_sprite_sound, "|", names, true);
    for (const std::string& name : names) {
        if (!name.empty())
            CSoundSystem::PlaySound(name, false, "click_sprite_sound.c_str()", false);
    }
}

void CWorldObject::StopStateSounds()
{
    for (const SoundChannelPtr& channel : m_stateChannels)
        CSoundSystem::StopChannel(channel);
}

void CWorldObject::RestartStateSounds()
{
    TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return;
    state->sound_fx_local.Play();
    if (!state->loop_sound || !m_loopChannels.empty())
        return;
    std::vector<std::string> names;
    SplitParamString(state->sound_fx, "|", names, true);
    for (const std::string& name : names) {
        if (!name.empty() && !CSoundSystem::IsPlaying(name))
            m_loopChannels.push_back(CSoundSystem::PlaySound(name, true, "sound_fx.c_str()", false));
    }
}

void CWorldObject::ApplyLoopSoundVolumes(bool frameOpen)
{
    const TStateHidingObjDesc* state = UpdateCurrentState(this);
    if (!state)
        return;
    const int percent = frameOpen ? state->sound_fx_volume_on_open_frame : state->sound_fx_volume_without_frame;
    for (const SoundChannelPtr& channel : m_loopChannels)
        SetChannelVolumePercent(channel, percent);
}

namespace {

// Set while DrawStateLayers runs the layers through the immediate pass.
bool g_updateImmediatePass = false;

// One particle of the state layers at an offset from the object, with its
// alpha under the caller's. The render pass draws through the object's
// transform, the immediate pass at the mapped point.
void UpdateDrawParticle(int handle, const hgeVector& offset, float alpha, const RenderState& state, bool immediate)
{
    if (handle == -1)
        return;
    if (immediate) {
        ParticleSystems::RenderAtPoint(handle, state.MapX(offset.x, offset.y), state.MapY(offset.x, offset.y));
        return;
    }
    RenderState at = state;
    at.m[4] = state.MapX(offset.x, offset.y);
    at.m[5] = state.MapY(offset.x, offset.y);
    at.alpha = static_cast<uint8_t>(std::clamp(alpha * state.alpha / 255.0f, 0.0f, 255.0f));
    ParticleSystems::RenderAt(handle, at);
}

void UpdateDrawMovie(CMovieImpl* movie, float alpha, const RenderState& state)
{
    if (!UpdateMovieRunning(movie))
        return;
    RenderState at = state;
    at.alpha = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 255.0f));
    movie->Render(at);
}

}  // namespace

void CWorldObject::RenderStateLayers(const RenderState& state)
{
    TStateHidingObjDesc* current = UpdateCurrentState(this);
    if (!current)
        return;
    const bool immediate = g_updateImmediatePass;
    const float clickAlpha = m_clickAnimAlpha == -1.0f ? 255.0f : m_clickAnimAlpha;
    const float animAlpha = clickAlpha * state.alpha / 255.0f;
    if (UpdateMovieRunning(current->m_pCrossAnimMovie)) {
        UpdateDrawMovie(current->m_pCrossAnimMovie, animAlpha, state);
        if (current->cross_anim.type == 1)
            return;
    }
    UpdateDrawMovie(current->m_pClickAnimMovie, animAlpha, state);
    const float movieAlpha = m_clickAnimAlpha == -1.0f ? state.alpha : 255.0f - m_clickAnimAlpha;
    if (UpdateMovieRunning(current->m_pWaitMovie)) {
        if (current->equals_movie_affines)
            CopyMovieLayerTransforms(current->m_pStateMovie, current->m_pWaitMovie);
        UpdateDrawMovie(current->m_pWaitMovie, movieAlpha, state);
        m_movieShown = 1;
        return;
    }
    if (m_movieShown && current->equals_movie_affines) {
        CopyMovieLayerTransforms(current->m_pWaitMovie, current->m_pStateMovie);
        if (current->m_pStateMovie)
            current->m_pStateMovie->Start();
    }
    m_movieShown = 0;

    if (m_hStateParticle != -1 && IsStateParticleBlocked(current))
        ParticleSystems::Destroy(m_hStateParticle);
    if (m_dragged)
        UpdateDrawParticle(current->m_hDragParticle, current->drag_particle_alt_pos, 255.0f, state, immediate);
    const bool drawParticles = m_scaleEffectMode != 1 && BaseObject::IsVisible() &&
                               (!m_dragged || current->drag_particle_alt.empty());
    if (drawParticles) {
        for (const FadingParticle& fading : m_fadingParticles)
            UpdateDrawParticle(fading.handle, hgeVector(fading.x, fading.y), fading.alpha, state, immediate);
        UpdateDrawParticle(m_hStateParticle, current->particle_pos, 255.0f, state, immediate);
    }
    for (TObjectParticles& entry : current->particles_array) {
        if (entry.m_hParticle == -1) {
            entry.m_hParticle = ParticleSystems::Create(entry.particle, false);
            entry.m_waitTimer = UpdateRandom(entry.particle_wait_min_limit, entry.particle_wait_max_limit);
        } else {
            UpdateDrawParticle(entry.m_hParticle, entry.particle_pos, 255.0f, state, immediate);
        }
    }
    if (ParticleSystems::IsAlive(m_hSecondParticle))
        UpdateDrawParticle(m_hSecondParticle, current->particle_second_state_pos, 255.0f, state, immediate);
    UpdateDrawParticle(m_hTranslateParticle, m_translateParticleOffset, 255.0f, state, immediate);

    if (!current->m_pStateMovie && !current->movie.empty()) {
        current->m_pStateMovie = CMovieManager::Instance().CreateMovie(current->movie);
        if (current->m_pStateMovie)
            current->m_pStateMovie->Update(0.0f);
    }
    const bool dialogCovers =
        current->specific_dlg.m_pMovie ||
        std::any_of(current->specific_dlg_list.begin(), current->specific_dlg_list.end(),
                    [](const SpecificDialog& d) { return d.m_pMovie && !d.hide_only_sprite; });
    if (!dialogCovers)
        UpdateDrawMovie(current->m_pStateMovie, movieAlpha, state);
    UpdateDrawMovie(current->specific_dlg.m_pMovie, state.alpha, state);
    for (const SpecificDialog& dialog : current->specific_dlg_list)
        UpdateDrawMovie(dialog.m_pMovie, state.alpha, state);
    UpdateDrawMovie(m_pObjectMovie, state.alpha, state);
    if (m_pVideo)
        m_pVideo->RenderAt(255);
    for (const std::unique_ptr<MessageMovie>& held : m_messageMovies) {
        if (held && UpdateMovieRunning(held->movie)) {
            const hgeVector at = GetPosition();
            held->movie->RenderAt(&at, nullptr, nullptr, nullptr);
        }
    }
}

void CWorldObject::DrawStateLayers(const RenderState& state)
{
    // The same layers through the immediate pass, under the caller's alpha.
    g_updateImmediatePass = true;
    RenderStateLayers(state);
    g_updateImmediatePass = false;
}

void CWorldObject::FinishMove()
{
    m_moving = 0;
    CWorldObjectRegistry::FireEvent("OBJECT_FLY_END", UpdateDescName(this), std::string());
}

void CWorldObject::NotifyTranslateEnd()
{
    CWorldObjectRegistry::FireEvent("TRANSLATE_TWEEN_END", UpdateDescName(this), std::string());
}

void CWorldObject::RecheckPendingEventObjects(SceneGame* game)
{
    // The event waits recheck their objects themselves.
    (void)game;
}

bool CheckObjectOverMask(CWorldObject* object, CWorldObject* target, float dx, float dy)
{
    if (!object || !target)
        return false;
    TStateHidingObjDesc* state = target->GetCurrentState();
    if (!state || !object->GetCurrentState())
        return false;
    hgeSprite* mask = nullptr;
    if (!state->mask_sprite.empty())
        mask = state->m_pMaskSprite;
    else if (!state->sprite.empty())
        mask = state->m_pSprite;
    if (!mask)
        return false;
    // The point in the target's unrotated picture: about its position by
    // minus its rotation, then onto the picture by the hot spot and the
    // state's mask offset.
    const hgeVector point = object->GetPosition() + hgeVector(dx, dy) - target->GetPosition();
    const float angle = -target->GetRotation();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    hgeVector local(point.x * c - point.y * s, point.x * s + point.y * c);
    float hotX = 0.0f;
    float hotY = 0.0f;
    mask->GetHotSpot(&hotX, &hotY);
    local = local + hgeVector(hotX, hotY);
    local = local - (target->IsFirstSprite() ? state->mask_pos : state->mask_second_state_pos);
    return SpriteHitTest(mask, local, false);
}
