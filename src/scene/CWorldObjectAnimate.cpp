// The animation step of a world object: its tweens, the pausing of its
// state sounds and the particle systems of its current state.

#include "scene/CWorldObject.h"

#include "engine/core/hge.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

// The current state read straight from the description (index clamped to
// the last state), so the step does not lean on the accessors.
TStateHidingObjDesc* AnimateCurrentState(const CWorldObject* object)
{
    THidingObjectDesc* description = object->m_pDescription;
    if (!description || description->states.empty())
        return nullptr;
    int index = object->m_nCurrentState;
    const int last = static_cast<int>(description->states.size()) - 1;
    if (index > last)
        index = last;
    if (index < 0)
        return nullptr;
    return &description->states[static_cast<size_t>(index)];
}

float AnimateRandom(float low, float high)
{
    return g_pHGE ? g_pHGE->Random_Float(low, high) : low;
}

// A handle the particle systems handed out (they never give 0).
bool AnimateHasHandle(int handle)
{
    return handle != 0 && handle != -1;
}

// The fire sound of the state particle: it loops while more than 0.2 s of
// firing remain, the end sound plays once below 0.15 s and the loop stops
// below 0.1 s.
void AnimateFireSound(CWorldObject& object, const TStateHidingObjDesc& state)
{
    if (state.particle_fx_sound.empty()) {
        if (object.m_fireSoundChannel) {
            object.m_fireEndSoundPlayed = 0;
            CSoundSystem::StopChannel(object.m_fireSoundChannel);
            object.m_fireSoundChannel.reset();
        }
        return;
    }
    const float fire = object.m_particleFire;
    if (fire > 0.2f && !object.m_fireSoundChannel) {
        object.m_fireSoundChannel =
            CSoundSystem::PlaySound(state.particle_fx_sound, true, "state.m_ParticleFXSound.c_str()", false);
        object.m_fireEndSoundPlayed = 0;
    } else if (fire < 0.1f && object.m_fireSoundChannel && object.m_fireEndSoundPlayed) {
        CSoundSystem::StopChannel(object.m_fireSoundChannel);
        object.m_fireSoundChannel.reset();
    } else if (object.m_fireSoundChannel && !object.m_fireEndSoundPlayed && fire < 0.15f) {
        if (!state.particle_fx_sound_end.empty())
            CSoundSystem::PlaySound(state.particle_fx_sound_end, false, "state.m_ParticleFXSoundEnd.c_str()", false);
        object.m_fireEndSoundPlayed = 1;
    }
}

void AnimateStateParticle(CWorldObject& object, TStateHidingObjDesc& state, float dt)
{
    int& handle = object.m_hStateParticle;
    const bool enabled = object.IsEnabled();
    const bool onMouse = object.m_hSecondParticle != -1;
    if (!ParticleSystems::IsAlive(handle)) {
        if (object.m_particleWait <= 0.0f && (!onMouse || enabled)) {
            if (!state.m_particleOff)
                ParticleSystems::Start(handle);
            if (state.particle_start_update > 0.0f) {
                ParticleSystems::Update(0.0f, handle);
                ParticleSystems::Update(state.particle_start_update, handle);
            }
            object.m_particleFire = AnimateRandom(state.particle_fire_min_limit, state.particle_fire_max_limit);
        }
    } else if (onMouse || !enabled) {
        ParticleSystems::Stop(handle, false);
    }
    object.m_particleWait -= dt;
    AnimateFireSound(object, state);
    if (enabled && ParticleSystems::IsAlive(handle)) {
        object.m_particleFire -= dt;
        if (object.m_particleFire <= 0.0f) {
            object.m_particleWait = AnimateRandom(state.particle_wait_min_limit, state.particle_wait_max_limit);
            if (object.m_particleWait > 0.0f)
                ParticleSystems::Stop(handle, false);
        }
    }
    ParticleSystems::Update(dt, handle);
}

void AnimateExtraParticle(TObjectParticles& entry, bool enabled, float dt)
{
    if (!ParticleSystems::IsAlive(entry.m_hParticle)) {
        if (enabled && entry.m_waitTimer <= 0.0f) {
            ParticleSystems::Start(entry.m_hParticle);
            entry.m_fireTimer = AnimateRandom(entry.particle_fire_min_limit, entry.particle_fire_max_limit);
        }
    } else if (!enabled) {
        ParticleSystems::Stop(entry.m_hParticle, false);
    }
    entry.m_waitTimer -= dt;
    if (enabled && ParticleSystems::IsAlive(entry.m_hParticle)) {
        entry.m_fireTimer -= dt;
        if (entry.m_fireTimer <= 0.0f) {
            entry.m_waitTimer = AnimateRandom(entry.particle_wait_min_limit, entry.particle_wait_max_limit);
            if (entry.m_waitTimer > 0.0f)
                ParticleSystems::Stop(entry.m_hParticle, false);
        }
    }
    ParticleSystems::Update(dt, entry.m_hParticle);
}

}  // namespace

void CWorldObject::Animate(float dt)
{
    // A blocking dialog of the game screen freezes every object under it.
    GameScreenState& screen = Service<GameScreenState>::Get();
    if (screen.HasControlCenter() && screen.IsBlockingDialogOpen())
        return;
    if (m_tweensRun)
        UpdateTweens(dt);
    TStateHidingObjDesc* state = AnimateCurrentState(this);
    if (state && state->sound_fx_pause_if_hide && !m_stateChannels.empty()) {
        const bool visible = IsVisible();
        for (const SoundChannelPtr& channel : m_stateChannels) {
            if (visible) {
                if (IsChannelPaused(channel))
                    ResumeChannel(channel);
            } else if (IsChannelPlaying(channel)) {
                PauseChannel(channel);
            }
        }
    }
    if (!BaseObject::IsVisible() || !state)
        return;

    if (AnimateHasHandle(m_hStateParticle))
        AnimateStateParticle(*this, *state, dt);
    if (state->m_hDragParticle != -1)
        ParticleSystems::Update(dt, state->m_hDragParticle);
    for (TObjectParticles& entry : state->particles_array) {
        if (AnimateHasHandle(entry.m_hParticle))
            AnimateExtraParticle(entry, IsEnabled(), dt);
    }
    if (state->m_hParticleSecondState == -1 && !state->particle_second_state.empty())
        state->m_hParticleSecondState = ParticleSystems::Create(state->particle_second_state, false);
    if (state->m_hParticleSecondState != -1 && ParticleSystems::IsAlive(state->m_hParticleSecondState))
        ParticleSystems::Update(dt, state->m_hParticleSecondState);
}

bool CWorldObject::StateEqualsMovieAffines() const
{
    const TStateHidingObjDesc* state = AnimateCurrentState(this);
    return state && state->equals_movie_affines;
}

void CWorldObject::OnIterateEffectEnd(bool iterate)
{
    SetScale(1.0f, 1.0f);
    SetAlpha(255);
    if (iterate)
        IterateState(-1, false);
    SetEnabled(true);
}

void CWorldObject::OnClickTweenEnd()
{
    m_tweenIdle = 1;
}

void CWorldObject::OnTranslateTweenEnd()
{
    // Only the last running queue ends the translation: the list still
    // holds the queue that is ending.
    const size_t running = GetTweens().size();
    TStateHidingObjDesc* state = AnimateCurrentState(this);
    if (running <= 1 && state) {
        if (state->event == "TRANSLATE_TWEEN_END" && state->event_parameters.empty())
            IterateState(-1, false);
        else
            NotifyTranslateEnd();
    }
    m_tweenIdle = 1;
}
