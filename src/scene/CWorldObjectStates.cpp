// The state switch and the messages of a world object.

#include "scene/CWorldObject.h"

#include <cstdlib>
#include <type_traits>

#include "engine/core/hge.h"
#include "gamedata/ProfileManager.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/services/ProgressFeatures.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "objects/GuiMessage.h"

namespace {

// The GUI message codes a world object answers.
enum WorldObjectMessage {
    kWoMsgVisible = 13,            // GBM_VISIBLE
    kWoMsgHide = 14,               // GBM_HIDE
    kWoMsgEnable = 15,             // GBM_ENABLE
    kWoMsgDisable = 16,            // GBM_DISABLE
    kWoMsgSetLayer = 34,           // GBM_SETLAYER
    kWoMsgPlayMovie = 36,          // GBM_PLAYMOVIE
    kWoMsgMove = 43,               // GMB_MOVE
    kWoMsgNextState = 69,          // GM_SETNEXTSTATE
    kWoMsgSetState = 70,           // GM_SET_OBJECT_STATE
    kWoMsgFinalState = 71,         // GM_SET_OBJECT_FINAL_STATE
    kWoMsgPreviousState = 84,      // GM_SET_PREVIOUS_STATE
    kWoMsgImageBox = 88,           // GM_SET_SPRITE_IMAGEBOX
    kWoMsgSwitchParticle = 89,     // GM_SWITCHPARTICLE
};

// Descriptions mark a position or angle they do not set with 999999, and a
// clip they do not set with 9999.
constexpr float kWoUnsetPlace = 999999.0f;
constexpr float kWoUnsetClip = 9999.0f;

bool IsPlaceSet(const hgeVector& v)
{
    return !(v.x == kWoUnsetPlace && v.y == kWoUnsetPlace);
}

bool IsClipSet(const TStateHidingObjDesc& state)
{
    const auto set = [](const hgeVector& v) { return !(v.x == kWoUnsetClip && v.y == kWoUnsetClip); };
    return set(state.clip_position) && set(state.clip_size);
}

// The game the registry holds the object for; an object a game made
// without the registry belongs to its own game.
SceneGame* SwitchGameOf(CWorldObject* object)
{
    SceneGame* game = CWorldObjectRegistry::FindGameOfObject(object);
    return game ? game : object->GetGame();
}

// Runs the current game's per-object reaction before a message moves the
// object on.
void PrepareMessageIteration(CWorldObject* object)
{
    if (SceneGame* game = GetCurrentSceneGame())
        game->ActionForObjects(object);
}

void StartLoopSounds(CWorldObject* object, TStateHidingObjDesc& state)
{
    size_t start = 0;
    const std::string& names = state.sound_fx;
    while (start <= names.size()) {
        size_t end = names.find('|', start);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(start, end - start);
        start = end + 1;
        if (name.empty() || CSoundSystem::IsPlaying(name))
            continue;
        SoundChannelPtr channel = CSoundSystem::PlaySound(name, true, "(*it).c_str()");
        if (channel && state.sound_fx_pause_if_hide && !object->IsVisible() && g_pHGE)
            g_pHGE->Channel_Pause(channel->m_hChannel);
        // A sound that could not play keeps its empty place in the list.
        object->m_loopChannels.push_back(channel);
    }
}

}  // namespace

bool CWorldObject::OnMessage(const Msg& message)
{
    switch (message.code) {
    case kWoMsgVisible:
        SetVisible(true);
        if (message.int1 == 1)
            Update(0.0f);
        return true;
    case kWoMsgHide:
        SetVisible(false);
        return true;
    case kWoMsgEnable:
        SetEnabled(true);
        return true;
    case kWoMsgDisable:
        SetEnabled(false);
        return true;
    case kWoMsgSetLayer:
        m_stateLayer = message.int1;
        SetLayer(message.int1);
        return true;
    case kWoMsgPlayMovie: {
        if (message.str1.empty())
            return false;
        if (CMovieImpl* movie = CMovieManager::Instance().CreateMovie(message.str1)) {
            movie->SetPosition(message.float1, message.float2);
            movie->Update(0.0f);
            m_messageMovies.push_back(std::make_unique<MessageMovie>(movie));
        }
        return true;
    }
    case kWoMsgMove: {
        if (message.str1.empty()) {
            m_moveTarget = hgeVector(static_cast<float>(message.int1), static_cast<float>(message.int2));
        } else if (CWorldObject* target = CWorldObjectRegistry::FindInGame(message.str1, m_pGame)) {
            m_moveTarget = target->GetPosition();
        } else {
            hgeVector screen;
            if (Service<GuiQueries>::Get().ControlPosition(message.str1.c_str(), &screen))
                m_moveTarget = screen;
            else
                m_moveTarget = GetPosition();
        }
        if (message.float1 > 0.0f)
            m_moveSpeed = message.float1;
        m_moving = 1;
        return true;
    }
    case kWoMsgNextState: {
        const int count = GetStateCount();
        const int target = message.int1 == 0 ? -1 : m_nCurrentState + message.int1;
        const int resulting = target == -1 ? m_nCurrentState + 1 : target;
        if (resulting < count) {
            PrepareMessageIteration(this);
            IterateState(target, message.int2 != 0);
        }
        return false;
    }
    case kWoMsgSetState:
        if (message.int2 != 1)
            PrepareMessageIteration(this);
        IterateState(message.int1, message.int2 == 1);
        return false;
    case kWoMsgFinalState:
        if (message.int2 != 1)
            PrepareMessageIteration(this);
        IterateState(m_pDescription ? GetStateCount() - 1 : -1, message.int2 == 1);
        return false;
    case kWoMsgPreviousState: {
        const int target = m_nCurrentState - message.int1;
        if (target >= 0 && target < GetStateCount()) {
            PrepareMessageIteration(this);
            IterateState(target, message.int2 == 1);
        }
        return false;
    }
    case kWoMsgImageBox:
        if (g_pSceneGame) {
            m_imageBoxIndex = message.int2;
            Service<HiddenObjectView>::Get().SetImageBoxObject(g_pSceneGame->GetParam("imagebox").c_str(),
                                                               GetName().c_str());
        }
        return false;
    case kWoMsgSwitchParticle: {
        TStateHidingObjDesc* state = GetCurrentState();
        if (!state || m_hStateParticle == -1)
            return false;
        if (ParticleSystems::IsAlive(m_hStateParticle)) {
            ParticleSystems::Stop(m_hStateParticle, !message.str1.empty());
            state->m_particleOff = 1;
        } else {
            ParticleSystems::Start(m_hStateParticle);
            state->m_particleOff = 0;
        }
        return false;
    }
    default:
        return false;
    }
}

void CWorldObject::SetState(int index, bool quiet)
{
    TStateHidingObjDesc* old = GetCurrentState();
    m_nPrevState = m_nCurrentState;
    m_pPrevState = old;
    m_nCurrentState = index;
    m_stateTimer = 999999.0f;

    if (old) {
        PlayOverTweens(old, false, true);
        old->sound_fx_local.StopShot(0);
        old->sound_fx_local.Stop(0);
        if (m_hStateParticle != -1) {
            if (old->particle_fast_stop) {
                ParticleSystems::Destroy(m_hStateParticle);
            } else {
                // The old state's particle fades out where it stood.
                ParticleSystems::Update(0.0f, m_hStateParticle);
                ParticleSystems::Stop(m_hStateParticle, false);
                FadingParticle fading;
                fading.handle = m_hStateParticle;
                fading.x = old->particle_pos.x;
                fading.y = old->particle_pos.y;
                fading.fadeSpeed = old->particle_stop_speed;
                m_fadingParticles.push_back(fading);
            }
            m_hStateParticle = -1;
        }
        if (m_hSecondParticle != -1) {
            ParticleSystems::Stop(m_hSecondParticle, true);
            ParticleSystems::Destroy(m_hSecondParticle);
        }
        if (IsClipSet(*old)) {
            for (int& value : m_clipRect)
                value = -1;
        }
        // The dialog movies' sounds end with the movies themselves.
    }

    SceneGame* game = SwitchGameOf(this);
    if (game)
        game->ResetStateSwitchWord();

    const int count = m_pDescription ? static_cast<int>(m_pDescription->states.size()) : 0;
    const bool inside = index >= 0 && index < count;
    if (inside) {
        TStateHidingObjDesc& state = m_pDescription->states[static_cast<size_t>(index)];
        if (state.loop_sound)
            StartLoopSounds(this, state);
        if (!state.sound_fx_local.m_srSoundName.empty())
            state.sound_fx_local.Play();
        StartLoopTweens(&state);
        if (!quiet) {
            ProgressFeatures& progress = Service<ProgressFeatures>::Get();
            if (!state.delete_game_task.empty())
                progress.MarkGameTask(state.delete_game_task.c_str(), false);
            if (!state.add_game_task.empty())
                progress.MarkGameTask(state.add_game_task.c_str(), true);
            if (!state.achievement_get.empty() && g_pSceneGame && ProfileManager::GetCurrentProfile())
                progress.GrantAchievement(state.achievement_get.c_str());
        }
        m_castMoveTime = state.inventory_cast_move_time;
        if (IsPlaceSet(state.position))
            SetPosition(m_pDescription->anchor.x + state.position.x, m_pDescription->anchor.y + state.position.y);
        if (state.angle != kWoUnsetPlace)
            SetRotation(state.angle);
        if (state.layer != 0 && game) {
            if (BaseObject* root = game->GetRootObject()) {
                m_stateLayer = root->GetLayer() + state.layer;
                m_layerCopy = m_stateLayer;
                SetLayer(m_stateLayer);
            }
        }
        if (IsClipSet(state)) {
            m_clipRect[0] = static_cast<int>(state.clip_position.x);
            m_clipRect[1] = static_cast<int>(state.clip_position.y);
            m_clipRect[2] = static_cast<int>(state.clip_size.x);
            m_clipRect[3] = static_cast<int>(state.clip_size.y);
        }
    }

    Service<ControlCenterLink>::Get().RefreshMoveLocation();

    // An earthquake state only shakes the screen and passes on at once. A
    // stored index past the list ran no effects and does not shake either.
    if (inside && GetStateValue() == ActionTypes::Earthquake) {
        Service<ControlCenterLink>::Get().StartEarthquake(GetModeName().c_str());
        IterateState(-1, false);
    }

    if (m_pDescription && m_pDescription->anchor.Length() == 0.0f) {
        if (TStateHidingObjDesc* state = GetCurrentState())
            SetAnchor(state->anchor);
    }

    // A linked object already at this index is skipped, so two objects
    // linked to each other switch each other once.
    const std::vector<CWorldObject*> linked = m_linkedObjects;
    for (CWorldObject* object : linked) {
        if (object && object->GetStateIndex() != m_nCurrentState)
            object->SetState(m_nCurrentState, false);
    }
}

void CWorldObject::SetStateByText(const std::string& text, bool quiet)
{
    if (!text.empty())
        SetState(std::atoi(text.c_str()), quiet);
}

void CWorldObject::NextState(bool quiet)
{
    SetState(m_nCurrentState + 1, quiet);
}

void CWorldObject::PrevState(bool quiet)
{
    SetState(m_nCurrentState - 1, quiet);
}

void CWorldObject::ApplySwapGroups()
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return;
    const bool first = m_bGeneralState != 0;
    for (const std::string& name : state->swap_state_object.first) {
        if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, g_pSceneGame))
            object->SetVisible(first);
    }
    for (const std::string& name : state->swap_state_object.second) {
        if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, g_pSceneGame))
            object->SetVisible(!first);
    }
}
