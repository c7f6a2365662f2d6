// The iteration step of a world object: a state change with every effect
// the states describe. What the old state still runs stops, the old state's
// one-shot effects fire (resources, music, messages, other objects), the
// switch is made, and the new state's standing effects are armed (waits,
// swap groups, drag, the control center's next step).
//
// Iterating nests: the new state's earthquake, the linked objects and the
// waits that complete on the events fired here iterate this and other
// objects inside one call. The iterating flag covers the whole call.

#include "scene/CWorldObject.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/CommandLine.h"
#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "media/CAVIObject.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CActionHooks.h"
#include "objects/CEventsManager.h"
#include "objects/TweenPresets.h"
#include "objects/names/GameEventNames.h"
#include "objects/names/GuiMessageNames.h"
#include "platform/Platform.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "scene/ObjectHints.h"
#include "scene/ObjectRedefiner.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "scene/services/AutoTestWatch.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/ProgressFeatures.h"
#include "objects/GuiMessage.h"

namespace {

// Game-group events the step sends.
constexpr int kGameEventResourceObtained = 46;
constexpr int kGameEventObjectIterated = 34;
// The sub-game type that plays no state sounds when iterating (match three).
constexpr int kGameTypeMatch3FromHidden = 65;
// set_game_blackout's "leave the blackout alone".
constexpr int kBlackoutUnset = 256;

// The state at the index, clamped into the list; null without states.
TStateHidingObjDesc* IterClampedState(const CWorldObject* object)
{
    THidingObjectDesc* description = object->m_pDescription;
    if (!description || description->states.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(description->states.size()) - 1;
    return &description->states[std::clamp(object->m_nCurrentState, 0, last)];
}

// The object's description name; empty without description.
const std::string& IterName(const CWorldObject* object)
{
    static const std::string none;
    return object->m_pDescription ? object->m_pDescription->name : none;
}

std::string IterWithoutSpaces(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
    return out;
}

// The non-empty pieces of a text between the separator.
std::vector<std::string> IterSplit(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

// A list entry "name[:count]": the name, and the count when one is given.
struct IterCountedEntry {
    std::string name;
    int count = 1;
    bool countGiven = false;
};

IterCountedEntry IterParseEntry(const std::string& entry)
{
    IterCountedEntry parsed;
    const size_t colon = entry.find(':');
    parsed.name = entry.substr(0, colon);
    if (colon != std::string::npos) {
        parsed.count = std::atoi(entry.c_str() + colon + 1);
        parsed.countGiven = true;
    }
    return parsed;
}

// The automatic test reads these logs after its run; a log that cannot be
// opened loses the line.
void IterAppendTestLog(const char* path, const std::string& line)
{
    platform::CreateFolders("Logs");
    std::ofstream out(platform::ResolvePath(path), std::ios::app | std::ios::binary);
    if (out) {
        out << line;
    }
}

std::string IterFormat(const char* format, const std::string& text, int value)
{
    char buffer[64];
    const int size = std::snprintf(buffer, sizeof(buffer), format, value);
    (void)size;
    std::string line = text;
    return line.append(buffer);
}

// Queues an object of the current game to iterate to a state.
void QueueIteration(const std::string& name, int state)
{
    if (SceneGame* game = GetCurrentSceneGame()) {
        game->AddToNeedIterate(-1, name, state, 1, 0);
    }
}

void TakeResources(CWorldObject* object, TStateHidingObjDesc& state, bool skipActions)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile) {
        return;
    }
    ProfileProgress& progress = profile->GetProgress();
    if (state.set_player1_scene != -1) {
        progress.m_nModeGame0 = state.set_player1_scene;
    }
    if (state.set_player2_scene != -1) {
        progress.m_nModeGame1 = state.set_player2_scene;
    }
    if (skipActions || state.add_resource.empty()) {
        return;
    }
    progress.AddResources(state.add_resource, state.save_resource ? 1 : 0);
    Service<ProgressFeatures>::Get().ResourcesAdded(state.add_resource);
    if (g_appFlags.autoTest) {
        IterAppendTestLog("Logs/resource.txt",
                          "Object - " + IterName(object) + ", resource - " + state.add_resource + ".\n");
    }
    if (state.save_resource) {
        progress.m_setResourceObjects.insert(IterName(object));
    }
    for (const std::string& entry : IterSplit(IterWithoutSpaces(state.add_resource), '|')) {
        const IterCountedEntry resource = IterParseEntry(entry);
        CEventsManager::PushArgument(resource.name);
        CEventsManager::SendEvent(1, kGameEventResourceObtained, nullptr);
        Service<ProgressFeatures>::Get().ResourceObtained(resource.name, resource.count, resource.countGiven);
    }
}

}  // namespace

bool DispatchWorldObjectMessages(CWorldObject* object)
{
    if (!object) {
        return false;
    }
    TStateHidingObjDesc* state = IterClampedState(object);
    if (!state) {
        return true;
    }
    // Receivers look the code up in the listed message itself.
    for (Msg& listed : state->messages) {
        listed.code = listed.name.empty() ? 0 : GuiMessageCodeFromName(listed.name.c_str());
    }
    // A message may iterate its receiver (this object too), so the list is
    // walked as it was when the state was left.
    const std::vector<Msg> messages = state->messages;
    for (const Msg& message : messages) {
        if (message.target.empty()) {
            continue;
        }
        // A GUI element wins over world objects of the same name.
        if (Service<CActionHooks>::Get().SendToGuiElement(message.target, message)) {
            continue;
        }
        std::vector<CWorldObject*> receivers;
        if (CWorldObjectRegistry::CollectByName2(message.target, receivers, nullptr)) {
            for (CWorldObject* receiver : receivers) {
                // An earlier receiver's reaction may have removed a later one.
                if (!CWorldObjectRegistry::IsRegistered(receiver)) {
                    continue;
                }
                SceneGame* game = receiver->GetGame();
                BaseObject* gameRoot = game ? game->GetRootObject() : nullptr;
                if (!gameRoot || gameRoot->IsActive()) {
                    receiver->OnMessage(message);
                }
            }
            continue;
        }
        if (message.target == "ENGINE") {
            Service<CActionHooks>::Get().HandleEngineMessage(message);
        }
    }
    return true;
}

bool CWorldObject::LoadTransformations()
{
    m_nPrevState = -1;
    THidingObjectDesc* description = m_pDescription;
    if (description) {
        const int count = static_cast<int>(description->states.size());
        for (int i = std::max(m_nCurrentState, 0); i < count; ++i) {
            TStateHidingObjDesc& state = description->states[i];
            if (description->decorate) {
                state.no_hint = true;
            }
            for (const TweenDefined& defined : state.tweens_defined) {
                if (defined.name.empty() || defined.type.empty()) {
                    continue;
                }
                std::string type = defined.type;
                std::transform(type.begin(), type.end(), type.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                const TweensPool* preset = TweenPresets::FindObjectTween(defined.name);
                if (!preset) {
                    continue;
                }
                if (type == "transform" || type == "transformations") {
                    state.tweens_transformations = preset->queue_array;
                } else if (type == "loop") {
                    state.tweens_loop = preset->queue_array;
                    if (i == m_nCurrentState) {
                        StartLoopTweens(&state);
                    }
                } else if (type == "over") {
                    state.tweens_over = preset->queue_array;
                } else if (type == "click") {
                    state.tweens_click = preset->queue_array;
                }
            }
        }
    }

    TStateHidingObjDesc* current = IterClampedState(this);
    if (!current) {
        return true;
    }
    CWorldObjectRegistry::GetEventWaits().Add(
        current->event, m_pendingEventParams.empty() ? current->event_parameters : m_pendingEventParams,
        current->event_parameters_any, this);
    if (current->angle != 999999.0f) {
        SetRotation(current->angle);
    }
    if (current->layer != 0 && m_pGame && m_pGame->GetRootObject()) {
        m_stateLayer = m_pGame->GetRootObject()->GetLayer() + current->layer;
        SetLayer(m_stateLayer);
    }
    if (current->set_enable != -1) {
        SetEnabled(current->set_enable != 0);
    }
    if (current->m_actionType == ActionTypes::Scaling) {
        m_scalingTarget = static_cast<float>(std::atof(current->mode_param.c_str()));
        m_scalingSpeed = current->mode_param2.empty() ? 1.0f : static_cast<float>(std::atof(current->mode_param2.c_str()));
    } else if (current->m_actionType == ActionTypes::SwapSpriteStatesAuto) {
        ResetRandomDelay();
    }
    if (current->blocker_object) {
        if (SceneGame* game = GetCurrentSceneGame()) {
            game->SetBlocker(this);
        }
    }
    if (!current->particle.empty() && !IsStateParticleBlocked(current)) {
        m_particleWait = current->particle_wait_min_limit +
                         (current->particle_wait_max_limit - current->particle_wait_min_limit) *
                             (static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX));
        if (IsEnabled() && m_particleWait <= 0.0f) {
            StartStateParticle(current);
        }
    }
    return true;
}

void CWorldObject::IterateState(int newIndex, bool skipActions)
{
    // A nested iteration of this object (an earthquake state, a message to
    // itself) must not end the outer call's mark.
    const uint8_t wasIterating = m_iterating;
    m_iterating = 1;

    NoteColourIdReset();
    LogIterationToProfile(newIndex, skipActions);
    StopStateChannel();
    NoteIteratedTypeAndToolbar();
    LeaveOldState(skipActions);
    StopDescriptionKilledSounds();
    LeaveClickState(skipActions);

    const int target = IterationTarget(newIndex, skipActions);
    QueueReverseSoulbound(target);
    SwitchToIterationTarget(target, skipActions);
    StartNewStateLoops();
    Service<AutoTestWatch>::Get().ObjectIterated(this, m_nCurrentState);
    m_bGeneralState = 1;
    AnnounceIteration(skipActions);

    // What the waiters just heard may have moved this object on: the state
    // reached now is the one whose standing settings count.
    TStateHidingObjDesc* reached = IterClampedState(this);
    if (reached) {
        ArmNewStateWait(*reached);
        ApplyNewStateAction(*reached, skipActions);
    }
    RefreshFindListAfterIteration(skipActions);
    StartControlCenterFollowUps(reached, skipActions);
    PassStateToLinkedObjects();
    UpdateTweens(0.0f);
    if (m_saveFlag) {
        Service<ControlCenterLink>::Get().SaveGame();
    }
    m_iterating = wasIterating;
}

void CWorldObject::NoteColourIdReset()
{
    if (TStateHidingObjDesc* state = IterClampedState(this); state && !state->color_id_reset.empty()) {
        if (Profile* profile = ProfileManager::GetCurrentProfile()) {
            profile->GetProgress().m_mapNameSets["color_id_reset"].insert(state->color_id_reset);
        }
    }
}

void CWorldObject::LogIterationToProfile(int newIndex, bool skipActions) const
{
    if (!m_pDescription) {
        return;
    }
    char line[96];
    std::snprintf(line, sizeof(line), " cs:%d ns:%d sa:%d", m_nCurrentState, newIndex, skipActions ? 1 : 0);
    AppendProfileLog("CWorldObject::IterateState object=" + m_pDescription->name + line);
}

void CWorldObject::StopStateChannel()
{
    if (m_stateChannel) {
        CSoundSystem::StopChannel(m_stateChannel);
        m_stateChannel = nullptr;
    }
}

void CWorldObject::NoteIteratedTypeAndToolbar()
{
    if (!m_pDescription) {
        return;
    }
    g_lastIteratedType = m_pDescription->type;
    TStateHidingObjDesc* state = IterClampedState(this);
    if (state && state->hide_tool_bar != -1) {
        Service<ControlCenterLink>::Get().SetToolbarHidden(state->hide_tool_bar == 1);
    }
}

void CWorldObject::LeaveOldState(bool skipActions)
{
    // A stored index outside the list (a fresh object, a state past the
    // end) has nothing to let go of.
    const int count = m_pDescription ? static_cast<int>(m_pDescription->states.size()) : 0;
    if (!m_pDescription || m_nCurrentState < 0 || m_nCurrentState >= count) {
        return;
    }
    TStateHidingObjDesc& old = m_pDescription->states[m_nCurrentState];
    StopOldStateRunning(old, skipActions);
    ReleaseOldStateMovies(old, skipActions);
    FireOldStateOneShots(old, skipActions);
}

void CWorldObject::StopOldStateRunning(TStateHidingObjDesc& old, bool skipActions)
{
    SceneGame* game = GetCurrentSceneGame();
    if (m_pVideo) {
        m_pVideo->Close();
        m_pVideo = nullptr;
    }
    m_tweenIdle = 1;
    StopAllTweens(false);
    if (game && game->GetDraggedObject() == this) {
        game->SetDraggedObject(nullptr);
    }
    if (old.blocker_object && game) {
        game->SetBlocker(nullptr);
    }
    if (!skipActions) {
        PlayTranslateTweens(&old);
        PlayIterateEffect(&old);
    }
    if (!old.translate_bbt.empty()) {
        ShowObjectHint(old.translate_bbt);
    }
    for (const std::string& name : IterSplit(old.click_sprite_sound, '|')) {
        CSoundSystem::StopChannelListFade(name);
    }
    old.sound_fx_local.Stop(0);
    old.sound_fx_local.StopShot(0);
    CSoundSystem::StopChannels(m_loopChannels, old.sound_fx_release_with_fade && !skipActions);
    m_loopChannels.clear();
}

void CWorldObject::ReleaseOldStateMovies(TStateHidingObjDesc& old, bool skipActions)
{
    CMovieManager& movies = CMovieManager::Instance();
    if (old.m_pWaitMovie) {
        movies.QueueRelease(old.m_pWaitMovie);
        old.m_pWaitMovie = nullptr;
    }
    if (old.m_pCrossAnimMovie) {
        movies.ReleaseMovie(old.m_pCrossAnimMovie);
        old.m_pCrossAnimMovie = nullptr;
    }
    old.m_movieStarted = 0;
    for (const std::string& name : IterSplit(old.kill_sounds, '|')) {
        CSoundSystem::StopChannelList(name, false);
    }
    // A state movie still playing is kept for the object to finish.
    if (old.m_pStateMovie) {
        if (!old.m_pStateMovie->IsFinished()) {
            m_pKeptMovie = old.m_pStateMovie;
        } else {
            movies.ReleaseMovie(old.m_pStateMovie);
        }
        old.m_pStateMovie = nullptr;
    }
    if (m_pObjectMovie && !m_pObjectMovie->IsFinished()) {
        StopMovie(false);
    }
    if (!skipActions && !old.translate_movie.empty()) {
        m_pObjectMovie = movies.CreateMovie(old.translate_movie);
    }
    if (m_pObjectMovie) {
        m_pObjectMovie->Start();
        m_pObjectMovie->Update(0.0f);
        ShowSkipButtons(old.show_button_movie);
        for (SceneGame* g : {g_pSceneGame, g_pSubGame}) {
            if (g) {
                g->ResetHintArrows(0);
                g->ResetEmitterCounters(1);
            }
        }
    }
}

void CWorldObject::FireOldStateOneShots(TStateHidingObjDesc& old, bool skipActions)
{
    if (!skipActions && !old.translate_particle.empty()) {
        ParticleSystems::Destroy(m_hTranslateParticle);
        m_hTranslateParticle = ParticleSystems::Create(old.translate_particle, false);
        m_translateParticleOffset = old.translate_particle_offset;
        ParticleSystems::Start(m_hTranslateParticle);
    }
    if (old.set_game_blackout != kBlackoutUnset && Service<CActionHooks>::Get().HasControlCenter()) {
        Service<CActionHooks>::Get().SetBlackoutAlpha(static_cast<float>(old.set_game_blackout));
    }
    if (!skipActions && !old.loop_sound && !(g_pSubGame && g_pSubGame->GetGameType() == kGameTypeMatch3FromHidden)) {
        for (const std::string& listed : IterSplit(old.sound_fx, '|')) {
            const std::string name = ObjectRedefiner::GetParam(listed);
            if (old.play_once && CSoundSystem::IsPlaying(name)) {
                m_stateChannels.push_back(nullptr);
                continue;
            }
            m_stateChannels.push_back(CSoundSystem::PlaySound(name, false, "sound_fx.c_str()"));
        }
    }
    TakeResources(this, old, skipActions);
    if (!skipActions && !old.extra_content_open.empty()) {
        for (const std::string& entry : IterSplit(IterWithoutSpaces(old.extra_content_open), '|')) {
            const IterCountedEntry extra = IterParseEntry(entry);
            Service<ProgressFeatures>::Get().OpenExtraContent(extra.name, extra.count);
        }
    }
    if (!old.play_music.empty()) {
        CSoundSystem::PlayMusic(old.play_music, 0.0f, old.music_loop, false, false);
    }
    if (!skipActions) {
        DispatchWorldObjectMessages(this);
    }
}

void CWorldObject::StopDescriptionKilledSounds()
{
    const THidingObjectDesc* description = m_pDescription;
    if (description && description->kill_sound_state != -1 && m_nCurrentState >= description->kill_sound_state) {
        for (const std::string& name : IterSplit(description->kill_sound_list, '|')) {
            CSoundSystem::StopChannelList(name, false);
        }
    }
}

void CWorldObject::LeaveClickState(bool skipActions)
{
    TStateHidingObjDesc* c = IterClampedState(this);
    if (!c) {
        return;
    }
    const THidingObjectDesc* description = m_pDescription;
    if (!skipActions) {
        SceneGame* game = GetCurrentSceneGame();
        if (c->m_actionType == ActionTypes::Click) {
            if (c->xo_auto_finding && game) {
                game->FoundObject(this);
            }
            if (description->type_accept_effect == 2 && c->m_pSprite) {
                delete m_pAcceptEffect;
                m_pAcceptEffect = new CParticleEffect(
                    c->m_pSprite, description->accept_particle.c_str(), description->delta_accept_particle,
                    description->m_unregisteredObjectDescParams.getMemberAsSrString("accept_effect_speed_alpha"));
            }
            if (!c->mode_param3.empty()) {
                if (game && game->IsHiddenObject(description->name) && !c->match3_no_xo_auto_finding) {
                    game->FoundObject(this);
                } else {
                    CWorldObjectRegistry::KillObject(this, false);
                }
            }
        } else if (c->m_actionType == ActionTypes::SetSpriteVisibility) {
            ApplyVisibilityObjects();
            if (game && game->IsFindType()) {
                game->RefreshFindList();
            }
        }
    }
    // A state left without its one-shots saves nothing either.
    m_saveFlag = !skipActions && c->save_game ? 1 : 0;
}

int CWorldObject::IterationTarget(int newIndex, bool skipActions) const
{
    if (newIndex != -1) {
        return newIndex;
    }
    if (TStateHidingObjDesc* c = IterClampedState(this); c && c->jump_to_state != -1 && !skipActions) {
        return c->jump_to_state;
    }
    return m_nCurrentState + 1;
}

void CWorldObject::QueueReverseSoulbound(int target) const
{
    if (!m_pDescription) {
        return;
    }
    for (const std::string& name : m_pDescription->reverse_soulbound) {
        QueueIteration(name, target);
    }
}

void CWorldObject::SwitchToIterationTarget(int target, bool skipActions)
{
    const bool logIterations = g_appFlags.autoTest && Service<AutoTestWatch>::Get().LogsIterations();
    if (logIterations) {
        IterAppendTestLog("Logs/iterated_objs_log.txt", IterFormat(" last state : %d\n", "Object: " + IterName(this), m_nCurrentState));
    }
    SetState(target, skipActions);
    if (logIterations) {
        IterAppendTestLog("Logs/iterated_objs_log.txt", IterFormat(" new state : %d\n", "Object: " + IterName(this), m_nCurrentState));
    }
    g_objectIterated = true;
}

void CWorldObject::StartNewStateLoops()
{
    TStateHidingObjDesc* n = IterClampedState(this);
    if (!n) {
        return;
    }
    StartLoopTweens(n);
    // "name:state" entries: objects that follow this one to a state.
    for (const std::string& entry : IterSplit(n->trace_objs, '|')) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        QueueIteration(entry.substr(0, colon), std::atoi(entry.c_str() + colon + 1));
    }
}

void CWorldObject::AnnounceIteration(bool skipActions)
{
    if (skipActions || !m_pDescription) {
        return;
    }
    const std::string& name = m_pDescription->name;
    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT, name, m_nCurrentState);
    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, name, m_nCurrentState);
    CEventsManager::PushArgument(name);
    CEventsManager::SendEvent(1, kGameEventObjectIterated, nullptr);
    CEventsManager::PushArgument(name);
    CEventsManager::SendEvent(1, kGameEventObjectIterated, this);
}

void CWorldObject::ArmNewStateWait(TStateHidingObjDesc& reached)
{
    if (reached.blocker_object) {
        if (SceneGame* game = GetCurrentSceneGame()) {
            game->SetBlocker(this);
        }
    }
    if (m_pDescription->decorate) {
        reached.no_hint = true;
    }
    if (reached.set_enable != -1) {
        SetEnabled(reached.set_enable != 0);
    }
    ObjectEventWaits& waits = CWorldObjectRegistry::GetEventWaits();
    waits.MarkObjectRemoved(this);
    m_pendingEventParams.clear();
    // A wait for objects in states drops the pairs already met; once none
    // is left the object is queued to iterate at once.
    std::string parameters = reached.event_parameters;
    if (reached.event == GameEventNames::GetName(GE_ITERATE_OBJECT_IN_STATES)) {
        WaitCondition condition = WaitCondition::Parse(reached.event_parameters, reached.event_parameters_any);
        const size_t before = condition.pairs.size();
        std::erase_if(condition.pairs, [](const auto& pair) {
            const CWorldObject* object = CWorldObjectRegistry::FindLastByName(pair.first);
            return object && object->m_nCurrentState == std::atoi(pair.second.c_str());
        });
        if (condition.pairs.size() != before) {
            if (reached.event_parameters_any) {
                condition.pairs.clear();
            }
            parameters = condition.Format();
            if (condition.pairs.empty()) {
                if (SceneGame* game = GetCurrentSceneGame()) {
                    game->AddToNeedIterate(-1, m_pDescription->name, 0, 0, 1);
                }
            }
        }
    }
    waits.Add(reached.event, parameters, reached.event_parameters_any, this);
}

void CWorldObject::ApplyNewStateAction(TStateHidingObjDesc& reached, bool skipActions)
{
    switch (reached.m_actionType) {
    case ActionTypes::Scaling:
        m_scalingTarget = static_cast<float>(std::atof(reached.mode_param.c_str()));
        m_scalingSpeed = reached.mode_param2.empty() ? 1.0f : static_cast<float>(std::atof(reached.mode_param2.c_str()));
        break;
    case ActionTypes::SwapSpriteStates:
        if (SceneGame* game = g_pSceneGame) {
            for (const std::string& name : reached.swap_state_object.first) {
                if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, game)) {
                    object->SetVisible(true);
                }
            }
            for (const std::string& name : reached.swap_state_object.second) {
                if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, game)) {
                    object->SetVisible(false);
                }
            }
        }
        break;
    case ActionTypes::SwapSpriteStatesAuto:
        ResetRandomDelay();
        break;
    case ActionTypes::ActiveDrag:
        if (!skipActions && reached.active_drag_auto_use && m_pGame && m_pGame == GetCurrentSceneGame()) {
            m_pGame->SetDraggedObject(this);
        }
        break;
    default:
        break;
    }
}

void CWorldObject::RefreshFindListAfterIteration(bool skipActions)
{
    if (skipActions) {
        return;
    }
    if (SceneGame* game = GetCurrentSceneGame(); game && game->IsFindType()) {
        game->SaveFindList();
        game->RefreshFindList();
        game->CompareFindList();
    }
}

void CWorldObject::StartControlCenterFollowUps(const TStateHidingObjDesc* reached, bool skipActions)
{
    if (!reached) {
        return;
    }
    // A state that starts the next location by itself.
    if (!skipActions && reached->auto_play && reached->m_actionType == ActionTypes::NextLocationStart) {
        Service<ControlCenterLink>::Get().AutoPlayNextLocation(reached->mode_param.empty());
    }
    // A state that hands the game to the other player.
    if (reached->auto_change_player != -1 && ProfileManager::GetCurrentProfile()) {
        Service<ControlCenterLink>::Get().ChangePlayerMode(reached->auto_change_player);
    }
}

void CWorldObject::PassStateToLinkedObjects()
{
    for (CWorldObject* linked : std::vector<CWorldObject*>(m_linkedObjects)) {
        if (linked->m_nCurrentState != m_nCurrentState) {
            linked->SetState(m_nCurrentState, false);
        }
    }
}

bool CWorldObject::HasCollectibleResource(const std::vector<TStateHidingObjDesc>& states, unsigned from)
{
    for (size_t i = from; i < states.size(); ++i) {
        const TStateHidingObjDesc& state = states[i];
        if (state.m_actionType == ActionTypes::ExtraContentOpenMosaicImageElement ||
            state.m_actionType == ActionTypes::ExtraContentOpenObjectsElement) {
            return true;
        }
        if (state.add_resource.empty()) {
            continue;
        }
        for (const std::string& entry : IterSplit(IterWithoutSpaces(state.add_resource), '|')) {
            if (Service<ProgressFeatures>::Get().IsCollectibleResource(IterParseEntry(entry).name)) {
                return true;
            }
        }
    }
    return false;
}
