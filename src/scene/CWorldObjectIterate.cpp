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
        if (GetActionHooks().SendToGuiElement(message.target, message)) {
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
            GetActionHooks().HandleEngineMessage(message);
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
    const bool sa = skipActions;
    THidingObjectDesc* description = m_pDescription;

    // 1. The colour id the state resets.
    if (TStateHidingObjDesc* state = IterClampedState(this); state && !state->color_id_reset.empty()) {
        if (Profile* profile = ProfileManager::GetCurrentProfile()) {
            profile->GetProgress().m_mapNameSets["color_id_reset"].insert(state->color_id_reset);
        }
    }
    // 2. The profile's running log.
    if (description) {
        char line[96];
        std::snprintf(line, sizeof(line), " cs:%d ns:%d sa:%d", m_nCurrentState, newIndex, sa ? 1 : 0);
        AppendProfileLog("CWorldObject::IterateState object=" + description->name + line);
    }
    // 3. The state channel.
    if (m_stateChannel) {
        CSoundSystem::StopChannel(m_stateChannel);
        m_stateChannel = nullptr;
    }
    // 4. The last iterated type and the tool bar.
    if (description) {
        g_lastIteratedType = description->type;
        TStateHidingObjDesc* state = IterClampedState(this);
        if (state && state->hide_tool_bar != -1) {
            Service<ControlCenterLink>::Get().SetToolbarHidden(state->hide_tool_bar == 1);
        }
    }

    // 5. The old state lets go of what it runs and fires its one-shots.
    const int count = description ? static_cast<int>(description->states.size()) : 0;
    if (description && m_nCurrentState >= 0 && m_nCurrentState < count) {
        TStateHidingObjDesc& s = description->states[m_nCurrentState];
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
        if (s.blocker_object && game) {
            game->SetBlocker(nullptr);
        }
        if (!sa) {
            PlayTranslateTweens(&s);
            PlayIterateEffect(&s);
        }
        if (!s.translate_bbt.empty()) {
            ShowObjectHint(s.translate_bbt);
        }
        for (const std::string& name : IterSplit(s.click_sprite_sound, '|')) {
            CSoundSystem::StopChannelListFade(name);
        }
        s.sound_fx_local.Stop(0);
        s.sound_fx_local.StopShot(0);
        CSoundSystem::StopChannels(m_loopChannels, s.sound_fx_release_with_fade && !sa);
        m_loopChannels.clear();

        CMovieManager& movies = CMovieManager::Instance();
        if (s.m_pWaitMovie) {
            movies.QueueRelease(s.m_pWaitMovie);
            s.m_pWaitMovie = nullptr;
        }
        if (s.m_pCrossAnimMovie) {
            movies.ReleaseMovie(s.m_pCrossAnimMovie);
            s.m_pCrossAnimMovie = nullptr;
        }
        s.m_movieStarted = 0;
        for (const std::string& name : IterSplit(s.kill_sounds, '|')) {
            CSoundSystem::StopChannelList(name, false);
        }
        if (s.m_pStateMovie) {
            if (!s.m_pStateMovie->IsFinished()) {
                m_pKeptMovie = s.m_pStateMovie;
            } else {
                movies.ReleaseMovie(s.m_pStateMovie);
            }
            s.m_pStateMovie = nullptr;
        }
        if (m_pObjectMovie && !m_pObjectMovie->IsFinished()) {
            StopMovie(false);
        }
        if (!sa && !s.translate_movie.empty()) {
            m_pObjectMovie = movies.CreateMovie(s.translate_movie);
        }
        if (m_pObjectMovie) {
            m_pObjectMovie->Start();
            m_pObjectMovie->Update(0.0f);
            ShowSkipButtons(s.show_button_movie);
            for (SceneGame* g : {g_pSceneGame, g_pSubGame}) {
                if (g) {
                    g->ResetHintArrows(0);
                    g->ResetEmitterCounters(1);
                }
            }
        }
        if (!sa && !s.translate_particle.empty()) {
            ParticleSystems::Destroy(m_hTranslateParticle);
            m_hTranslateParticle = ParticleSystems::Create(s.translate_particle, false);
            m_translateParticleOffset = s.translate_particle_offset;
            ParticleSystems::Start(m_hTranslateParticle);
        }
        if (s.set_game_blackout != kBlackoutUnset && GetActionHooks().HasControlCenter()) {
            GetActionHooks().SetBlackoutAlpha(static_cast<float>(s.set_game_blackout));
        }
        if (!sa && !s.loop_sound && !(g_pSubGame && g_pSubGame->GetGameType() == kGameTypeMatch3FromHidden)) {
            for (const std::string& listed : IterSplit(s.sound_fx, '|')) {
                const std::string name = ObjectRedefiner::GetParam(listed);
                if (s.play_once && CSoundSystem::IsPlaying(name)) {
                    m_stateChannels.push_back(nullptr);
                    continue;
                }
                m_stateChannels.push_back(CSoundSystem::PlaySound(name, false, "sound_fx.c_str()"));
            }
        }
        TakeResources(this, s, sa);
        if (!sa && !s.extra_content_open.empty()) {
            for (const std::string& entry : IterSplit(IterWithoutSpaces(s.extra_content_open), '|')) {
                const IterCountedEntry extra = IterParseEntry(entry);
                Service<ProgressFeatures>::Get().OpenExtraContent(extra.name, extra.count);
            }
        }
        if (!s.play_music.empty()) {
            CSoundSystem::PlayMusic(s.play_music, 0.0f, s.music_loop, false, false);
        }
        if (!sa) {
            DispatchWorldObjectMessages(this);
        }
    }

    // 6. Sounds the description kills from a state on.
    if (description && description->kill_sound_state != -1 && m_nCurrentState >= description->kill_sound_state) {
        for (const std::string& name : IterSplit(description->kill_sound_list, '|')) {
            CSoundSystem::StopChannelList(name, false);
        }
    }

    // 7. What a click state does as it is left.
    if (TStateHidingObjDesc* c = IterClampedState(this)) {
        if (!sa) {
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
        m_saveFlag = !sa && c->save_game ? 1 : 0;
    }

    // 8. The target.
    int target = m_nCurrentState + 1;
    if (TStateHidingObjDesc* c = IterClampedState(this); c && c->jump_to_state != -1 && !sa) {
        target = c->jump_to_state;
    }
    if (newIndex != -1) {
        target = newIndex;
    }

    // 9. Objects bound to follow this one backwards.
    if (description) {
        for (const std::string& name : description->reverse_soulbound) {
            QueueIteration(name, target);
        }
    }

    // 10. The switch, logged for the automatic test.
    const bool logIterations = g_appFlags.autoTest && Service<AutoTestWatch>::Get().LogsIterations();
    if (logIterations) {
        IterAppendTestLog("Logs/iterated_objs_log.txt", IterFormat(" last state : %d\n", "Object: " + IterName(this), m_nCurrentState));
    }
    SetState(target, sa);
    if (logIterations) {
        IterAppendTestLog("Logs/iterated_objs_log.txt", IterFormat(" new state : %d\n", "Object: " + IterName(this), m_nCurrentState));
    }
    g_objectIterated = true;

    // 11. The new state's loop tweens and the objects it traces.
    TStateHidingObjDesc* n = IterClampedState(this);
    if (n) {
        StartLoopTweens(n);
        for (const std::string& entry : IterSplit(n->trace_objs, '|')) {
            const size_t colon = entry.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            QueueIteration(entry.substr(0, colon), std::atoi(entry.c_str() + colon + 1));
        }
    }

    // 12. The iteration hook.
    Service<AutoTestWatch>::Get().ObjectIterated(this, m_nCurrentState);
    // 13.
    m_bGeneralState = 1;

    // 14. Objects waiting for this one hear of it.
    if (!sa && description) {
        CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT, description->name, m_nCurrentState);
        CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, description->name, m_nCurrentState);
        CEventsManager::PushArgument(description->name);
        CEventsManager::SendEvent(1, kGameEventObjectIterated, nullptr);
        CEventsManager::PushArgument(description->name);
        CEventsManager::SendEvent(1, kGameEventObjectIterated, this);
    }

    // 15. The new state's standing settings and its wait.
    n = IterClampedState(this);
    if (n) {
        if (n->blocker_object) {
            if (SceneGame* game = GetCurrentSceneGame()) {
                game->SetBlocker(this);
            }
        }
        if (description->decorate) {
            n->no_hint = true;
        }
        if (n->set_enable != -1) {
            SetEnabled(n->set_enable != 0);
        }
        ObjectEventWaits& waits = CWorldObjectRegistry::GetEventWaits();
        waits.MarkObjectRemoved(this);
        m_pendingEventParams.clear();
        std::string parameters = n->event_parameters;
        if (n->event == GameEventNames::GetName(GE_ITERATE_OBJECT_IN_STATES)) {
            WaitCondition condition = WaitCondition::Parse(n->event_parameters, n->event_parameters_any);
            const size_t before = condition.pairs.size();
            std::erase_if(condition.pairs, [](const auto& pair) {
                const CWorldObject* object = CWorldObjectRegistry::FindLastByName(pair.first);
                return object && object->m_nCurrentState == std::atoi(pair.second.c_str());
            });
            if (condition.pairs.size() != before) {
                if (n->event_parameters_any) {
                    condition.pairs.clear();
                }
                parameters = condition.Format();
                if (condition.pairs.empty()) {
                    if (SceneGame* game = GetCurrentSceneGame()) {
                        game->AddToNeedIterate(-1, description->name, 0, 0, 1);
                    }
                }
            }
        }
        waits.Add(n->event, parameters, n->event_parameters_any, this);

        // 16. By the new state's action type.
        switch (n->m_actionType) {
        case ActionTypes::Scaling:
            m_scalingTarget = static_cast<float>(std::atof(n->mode_param.c_str()));
            m_scalingSpeed = n->mode_param2.empty() ? 1.0f : static_cast<float>(std::atof(n->mode_param2.c_str()));
            break;
        case ActionTypes::SwapSpriteStates:
            if (SceneGame* game = g_pSceneGame) {
                for (const std::string& name : n->swap_state_object.first) {
                    if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, game)) {
                        object->SetVisible(true);
                    }
                }
                for (const std::string& name : n->swap_state_object.second) {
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
            if (!sa && n->active_drag_auto_use && m_pGame && m_pGame == GetCurrentSceneGame()) {
                m_pGame->SetDraggedObject(this);
            }
            break;
        default:
            break;
        }
    }

    // 17. The find list follows what changed.
    if (!sa) {
        if (SceneGame* game = GetCurrentSceneGame(); game && game->IsFindType()) {
            game->SaveFindList();
            game->RefreshFindList();
            game->CompareFindList();
        }
    }
    // 18. A state that starts the next location by itself.
    if (!sa && n && n->auto_play && n->m_actionType == ActionTypes::NextLocationStart) {
        Service<ControlCenterLink>::Get().AutoPlayNextLocation(n->mode_param.empty());
    }
    // 19. A state that hands the game to the other player.
    if (n && n->auto_change_player != -1 && ProfileManager::GetCurrentProfile()) {
        Service<ControlCenterLink>::Get().ChangePlayerMode(n->auto_change_player);
    }
    // 20. Linked objects follow.
    for (CWorldObject* linked : std::vector<CWorldObject*>(m_linkedObjects)) {
        if (linked->m_nCurrentState != m_nCurrentState) {
            linked->SetState(m_nCurrentState, false);
        }
    }
    // 21.
    UpdateTweens(0.0f);
    // 22.
    if (m_saveFlag) {
        Service<ControlCenterLink>::Get().SaveGame();
    }
    m_iterating = wasIterating;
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
