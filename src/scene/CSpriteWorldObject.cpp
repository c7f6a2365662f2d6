// The sprite world object: its sprites, the pixel hit test, swaps and
// found effects.

#include "scene/CSpriteWorldObject.h"

#include "scene/CSpriteEffectCurveFly.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/hgeSprite.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/CMeshImpl.h"
#include "objects/Matrix23.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "objects/services/LogicalPointer.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CSpriteEffectCurveFly.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectHints.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/GameParams.h"

namespace {

constexpr int kSwoGameGroup = 1;
constexpr int kSwoEventSwapDone = 43;

bool SwoHasTexture(const hgeSprite* sprite)
{
    return sprite && sprite->GetTexture();
}

// Parameters of the swap modes are written as numbers in text.
int SwoTextAsInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

TStateHidingObjDesc* SwoStateOf(CWorldObject* object)
{
    if (object->IsSpriteObject())
        return static_cast<CSpriteWorldObject*>(object)->StateRecord();
    return object->GetCurrentState();
}

// The flight of a found object's picture to its entry in the find list,
// from the centre of the picture. The game owns it once it has it.
CSpriteEffect* MakeFindListFlight(hgeSprite* sprite, const hgeVector& start, const hgeVector* target,
                                  const std::string& particleName, CSpriteWorldObject* owner)
{
    (void)owner;
    // Without a find-list entry to aim at the picture has nowhere to go:
    // the flight starts on its target and ends at once.
    return new CSpriteEffectCurveFly(sprite, start, target ? *target : start, 100.0f, particleName);
}

}  // namespace

CSpriteWorldObject::CSpriteWorldObject(SceneGame* game) : CWorldObject(game)
{
}

std::set<CSpriteWorldObject*>& CSpriteWorldObject::MarkedObjects()
{
    static std::set<CSpriteWorldObject*> marked;
    return marked;
}

CSpriteWorldObject::~CSpriteWorldObject()
{
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    if (m_hFirstAnim != -1)
        library.ReleaseInstance(m_hFirstAnim, true);
    if (m_hSecondAnim != -1)
        library.ReleaseInstance(m_hSecondAnim, true);
    delete m_pMesh;
    m_pMesh = nullptr;
    if (g_spriteObjectFrame.selectedObject == this)
        g_spriteObjectFrame.selectedObject = nullptr;
    MarkedObjects().erase(this);
}

TStateHidingObjDesc* CSpriteWorldObject::StateRecord() const
{
    if (TStateHidingObjDesc* state = GetCurrentState())
        return state;
    if (!m_pDescription || m_pDescription->states.empty())
        return nullptr;
    const int last = static_cast<int>(m_pDescription->states.size()) - 1;
    return &m_pDescription->states[static_cast<size_t>(std::clamp(m_nCurrentState, 0, last))];
}

hgeSprite* CSpriteWorldObject::ShownSprite() const
{
    if (hgeSprite* sprite = GetDisplaySprite())
        return sprite;
    // The state's own choice when the object has nothing else to show: the
    // second sprite while a swap shows it.
    TStateHidingObjDesc* state = StateRecord();
    if (!state || !state->m_pSprite)
        return m_pDescription ? m_pDescription->m_pSprite : nullptr;
    if (!IsFirstSprite() && state->m_pSecondSprite)
        return state->m_pSecondSprite;
    return state->m_pSprite;
}

bool CSpriteWorldObject::IsPickable()
{
    TStateHidingObjDesc* state = StateRecord();
    return !(state && state->intersect_through);
}

hgeSprite* CSpriteWorldObject::GetCurrentSprite() const
{
    if (!m_pDescription)
        return nullptr;
    if (IsDragged())
        if (hgeSprite* sprite = CWorldObjectRegistry::GetSprite(GetSpriteName()))
            return sprite;
    if (SwoHasTexture(m_pDescription->m_pMaskSprite))
        return m_pDescription->m_pMaskSprite;
    TStateHidingObjDesc* state = StateRecord();
    return state ? state->m_pSprite : nullptr;
}

hgeSprite* CSpriteWorldObject::GetHitSprite() const
{
    if (!m_pDescription)
        return nullptr;
    SceneGame* game = GetCurrentSceneGame();
    if (game && game->GetDraggedObject() == this && SwoHasTexture(m_pDescription->m_pDragMaskSprite))
        return m_pDescription->m_pDragMaskSprite;
    if (SwoHasTexture(m_pDescription->m_pMaskSprite))
        return m_pDescription->m_pMaskSprite;
    TStateHidingObjDesc* state = StateRecord();
    if (!state)
        return nullptr;
    const bool swapKind = state->m_actionType == ActionTypes::SwapSpriteStates ||
                          state->m_actionType == ActionTypes::SwapSpriteStatesAuto;
    if (swapKind && !IsFirstSprite()) {
        if (state->m_pMaskSecondSprite)
            return state->m_pMaskSecondSprite;
        if (state->m_pSecondSprite)
            return state->m_pSecondSprite;
    }
    if (SwoHasTexture(state->m_pMaskSprite))
        return state->m_pMaskSprite;
    return state->m_pSprite;
}

hgeSprite* CSpriteWorldObject::GetOverSprite() const
{
    TStateHidingObjDesc* state = StateRecord();
    if (!state)
        return nullptr;
    if (!IsFirstSprite() && !state->over_sprite_second_state.empty())
        return state->m_pOverSecondSprite;
    return state->m_pOverSprite;
}

hgeSprite* CSpriteWorldObject::GetPressSprite() const
{
    TStateHidingObjDesc* state = StateRecord();
    return state ? state->m_pPressSprite : nullptr;
}

std::string CSpriteWorldObject::GetOverSpriteSound() const
{
    TStateHidingObjDesc* state = StateRecord();
    return state ? state->over_sprite_sound : std::string();
}

// A hit is not free of effects: it runs the state's intersect actions and
// may move the object on to its next state, every time it succeeds.
bool CSpriteWorldObject::HitTest(const hgeVector& screenPoint)
{
    if (!IsVisible() || !IsTweenIdle())
        return false;
    if (Service<ControlCenterLink>::Get().IsUpdatingNestedGame())
        return false;
    if (!m_pDescription)
        return false;
    hgeSprite* fallback = GetHitSprite();
    if (!fallback)
        return false;

    TStateHidingObjDesc* state = StateRecord();
    Matrix23 inverse;
    if (!Invert(GetGlobalTransform(), &inverse))
        return false;
    hgeVector local = inverse.Map(screenPoint);
    if (state)
        local = local - (IsFirstSprite() ? state->mask_pos : state->mask_second_state_pos);

    bool useFallback = !state;
    if (state && !IsFirstSprite()) {
        if (state->m_pMaskSecondSprite) {
            if (!SpriteHitTest(state->m_pMaskSecondSprite, local, false))
                return false;
        } else if (state->m_pMask) {
            // The second picture tested against the first picture's bits:
            // the answer alone, without the intersect actions.
            return TestMaskPoint(state->m_pMask.get(), local);
        } else {
            useFallback = true;
        }
    } else if (state) {
        if (state->m_pMask) {
            if (!TestMaskPoint(state->m_pMask.get(), local))
                return false;
        } else {
            useFallback = true;
        }
    }
    if (useFallback) {
        if (!SpriteHitTestInRect(fallback, local, 1.0f, false))
            return false;
        if (state && state->intersect_iterate && Service<GameScreenState>::Get().HasControlCenter())
            if (SceneGame* game = GetCurrentSceneGame())
                game->ActionForObjects(this);
    }

    if (state) {
        const bool iterate = state->intersect_iterate;
        // The actions may change the state: run a copy.
        const std::vector<TAction> actions = state->actions;
        for (const TAction& action : actions)
            if (action.event == "OnMouseIntersect")
                RunAction(action);
        if (iterate)
            IterateState(-1, false);
    }
    return true;
}

void CSpriteWorldObject::Release()
{
    if (m_pSwapMovie) {
        CMovieManager::Instance().ReleaseMovie(m_pSwapMovie);
        m_pSwapMovie = nullptr;
    }
    CWorldObject::Release();
}

bool CSpriteWorldObject::SetDescription(THidingObjectDesc* description)
{
    m_pDescription = description;
    if (!description)
        return false;
    CWorldObject::SetDescription(description);
    m_pDescription = description;
    LoadDescriptionSprites(description);

    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (int* handle : {&m_hFirstAnim, &m_hSecondAnim})
        if (*handle != -1)
            library.ReleaseInstance(*handle, true);
    m_hFirstAnim = description->to_image_anim.empty() ? -1 : library.CreateInstance(description->to_image_anim.c_str());
    m_hSecondAnim = description->to_shirt_anim.empty() ? -1 : library.CreateInstance(description->to_shirt_anim.c_str());
    for (int handle : {m_hFirstAnim, m_hSecondAnim})
        if (handle != -1)
            library.Play(handle, true, true, false);
    return true;
}

void CSpriteWorldObject::IterateState(int newIndex, bool skipActions)
{
    m_overAlpha = 0.0f;
    m_lastOverAlpha = 0.0f;
    m_overShown = 0;
    hgeSprite* oldSprite = ShownSprite();

    TStateHidingObjDesc* state = StateRecord();
    const bool fast = state && state->fast_iterate;
    const bool slow = state && state->slow_iterate;
    m_translateTimer = state ? state->translate_time : 0.0f;

    if (m_pSwapMovie) {
        CMovieManager::Instance().ReleaseMovie(m_pSwapMovie);
        m_pSwapMovie = nullptr;
    }

    if (state) {
        if (!state->linked_objects.empty() && m_nCurrentState + 3 > GetStateCount() && m_pDescription)
            Service<HiddenObjectView>::Get().RestyleFindListEntry(m_pDescription->name_desc);
        delete m_pMesh;
        m_pMesh = nullptr;
    }

    const hgeVector origin = GetAnchor();
    CWorldObject::IterateState(newIndex, skipActions);

    TStateHidingObjDesc* newState = StateRecord();
    if (newState && newState->discord && m_pMesh && newState->m_pSprite)
        m_pMesh->SetupGrid(newState->m_pSprite->GetTexture(), newState->m_pSprite->GetWidth(),
                           newState->m_pSprite->GetHeight());

    hgeSprite* newSprite = ShownSprite();
    bool cancel = false;
    if (oldSprite && newSprite && oldSprite != newSprite) {
        m_prevAnchor = m_pPrevState ? m_pPrevState->anchor : hgeVector();
        m_newAnchor = newState ? newState->anchor : hgeVector();
        m_pSwapFrom = oldSprite;
        m_pSwapTo = newSprite;
        m_swapFade = 255.0f;
    } else if (!fast && (m_pSwapFrom || m_pSwapTo)) {
        if (m_pDescription && m_pDescription->anchor.x == 0.0f && m_pDescription->anchor.y == 0.0f)
            SetAnchor(origin);
        if (!newSprite)
            cancel = true;
    }
    if (slow) {
        if (oldSprite)
            m_pSwapFrom = oldSprite;
        m_swapFade = 255.0f;
    }
    if (fast || cancel) {
        m_swapFade = 0.0f;
        m_pSwapFrom = m_pSwapTo = nullptr;
    }
    m_swapOffset = hgeVector();
}

void CSpriteWorldObject::StartMaskSwap(bool withSound)
{
    TStateHidingObjDesc* state = StateRecord();
    if (!state || !state->m_pSprite || !state->m_pSecondSprite || m_pSwapFrom || m_pSwapTo)
        return;
    const bool toSecond = IsFirstSprite();
    if (toSecond) {
        m_pSwapFrom = state->m_pSprite;
        m_pSwapTo = state->m_pSecondSprite;
        m_swapOffset = hgeVector();
    } else {
        m_pSwapFrom = state->m_pSecondSprite;
        m_pSwapTo = (!state->over_sprite_second_state.empty() && state->m_pOverSecondSprite)
                        ? state->m_pOverSecondSprite
                        : state->m_pSprite;
        m_swapOffset = state->swap_sprite_pos_offset;
    }
    m_swapFade = 255.0f;
    m_maskSwap = 1;

    if (!m_pSwapMovie) {
        const std::string& movieName = toSecond ? state->swap_first_movie : state->swap_second_movie;
        if (!movieName.empty()) {
            m_pSwapMovie = CMovieManager::Instance().CreateMovie(movieName);
            if (m_pSwapMovie)
                m_pSwapMovie->Start();
        }
    }

    if (withSound && !state->sound_swap_states.empty()) {
        const std::string& sound = (toSecond || state->second_sound_swap_states.empty())
                                       ? state->sound_swap_states
                                       : state->second_sound_swap_states;
        CSoundSystem::PlaySound(sound, false,
                                "(m_bGeneralState ? pState->m_srSoundSwapStates.c_str() : "
                                "(!pState->m_srSecondSoundSwapStates.empty() ? "
                                "pState->m_srSecondSoundSwapStates.c_str() : pState->m_srSoundSwapStates.c_str()))");
    }

    SetFirstSprite(!toSecond);
    if (toSecond) {
        if (IsEnabled())
            ShowObjectHint(state->mode_param);
        if (state->m_hParticleSecondState != -1)
            ParticleSystems::Start(state->m_hParticleSecondState);
    } else if (state->m_hParticleSecondState != -1) {
        ParticleSystems::Stop(state->m_hParticleSecondState, true);
    }
    ApplySwapGroups();
}

void CSpriteWorldObject::CheckSwapGroup()
{
    CEventsManager::PushArgument(GetName());
    CEventsManager::SendEvent(kSwoGameGroup, kSwoEventSwapDone, this);

    TStateHidingObjDesc* state = StateRecord();
    if (!state || SwoTextAsInt(state->mode_param2) != 1 || IsFirstSprite())
        return;
    std::vector<CWorldObject*> sameType;
    CWorldObjectRegistry::CollectByType(GetType(), sameType, m_pGame);
    std::vector<CWorldObject*> group;
    for (CWorldObject* object : sameType) {
        TStateHidingObjDesc* other = SwoStateOf(object);
        if (other && other->m_actionType == ActionTypes::SwapSpriteStates && SwoTextAsInt(other->mode_param2) == 1)
            group.push_back(object);
    }
    if (group.size() < 2)
        return;
    for (CWorldObject* object : group) {
        if (object->IsFirstSprite())
            return;
        if (object->IsSpriteObject() && static_cast<CSpriteWorldObject*>(object)->m_swapFade > 0.0f)
            return;
    }
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        (*it)->IterateState(-1, false);
}

void CSpriteWorldObject::RejectSwap()
{
    if (!m_pDescription)
        return;
    const std::string type = GetType();
    std::vector<CWorldObject*> wrong;
    CWorldObjectRegistry::CollectObjectsIf(
        [&type](CWorldObject* object) {
            TStateHidingObjDesc* state = SwoStateOf(object);
            if (!state || state->m_actionType != ActionTypes::SwapSpriteStates || object->IsFirstSprite())
                return false;
            const int mode = SwoTextAsInt(state->mode_param2);
            return (mode == 1 && object->GetType() != type) || mode == 2;
        },
        wrong, m_pGame);
    std::string sound;
    for (CWorldObject* object : wrong) {
        TStateHidingObjDesc* state = SwoStateOf(object);
        if (state && !state->sound_swap_states_wrong.empty()) {
            sound = state->sound_swap_states_wrong;
            break;
        }
    }
    if (!sound.empty() && !CSoundSystem::IsPlaying(sound))
        CSoundSystem::PlaySound(sound, false, "srSoundSwapStatesWrong.c_str()");
    for (CWorldObject* object : wrong)
        object->StartMaskSwap(false);
}

void CSpriteWorldObject::ApplyVisibilityObjects()
{
    TStateHidingObjDesc* state = StateRecord();
    if (!state)
        return;
    if (!state->sound_set_visibility_object.empty())
        CSoundSystem::PlaySound(state->sound_set_visibility_object, false,
                                "pState->m_srSoundSetVisibilityObjects.c_str()");
    const ObjectsGroup& group = state->set_visibility_object;
    if (SwoTextAsInt(state->mode_param) == 1) {
        for (const std::string& name : group.first) {
            if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, g_pSceneGame)) {
                if (!object->IsVisible())
                    object->SetOpacity(0);
                object->SetVisible(true);
                object->m_fadeMode = 2;
            }
        }
        for (const std::string& name : group.second)
            if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, g_pSceneGame))
                object->m_fadeMode = 1;
        return;
    }
    auto find = [](const std::string& name) {
        CWorldObject* object = CWorldObjectRegistry::FindByName(name, g_pSceneGame);
        if (!object && g_pSubGame)
            object = CWorldObjectRegistry::FindByName(name, g_pSubGame);
        return object;
    };
    for (const std::string& name : group.first)
        if (CWorldObject* object = find(name))
            object->SetVisible(true);
    for (const std::string& name : group.second)
        if (CWorldObject* object = find(name))
            object->SetVisible(false);
}

void CSpriteWorldObject::OnFound()
{
    m_scaleEffectMode = 1;
    if (!m_pDescription)
        return;
    LoadDescriptionSprites(m_pDescription);
    TStateHidingObjDesc* state = StateRecord();
    hgeSprite* sprite = (state && state->m_pEffectSprite) ? state->m_pEffectSprite : ShownSprite();
    const std::string particle =
        m_pDescription->accept_particle.empty() ? std::string("find_object") : m_pDescription->accept_particle;

    if (g_gameParams.hidden_object_fly) {
        // Without a scene game nothing takes the flight, and the object
        // waits in the flying mode for good.
        if (g_pSceneGame) {
            hgeVector start = GetPosition();
            if (sprite)
                start = start + hgeVector(sprite->GetWidth() / 2.0f, sprite->GetHeight() / 2.0f);
            hgeVector target;
            const bool hasTarget = Service<HiddenObjectView>::Get().FindListTarget(m_pDescription->type, &target);
            if (CSpriteEffect* flight = MakeFindListFlight(sprite, start, hasTarget ? &target : nullptr, particle, this)) {
                flight->m_position = GetPosition();
                flight->m_srName = m_pDescription->type;
                flight->m_srObjectName = m_pDescription->name;
                flight->m_nOwnerValue = m_pDescription->inventory_add_cnt;
                g_pSceneGame->AddFlyingEffect(flight);
            }
        }
        m_scaleEffectMode = 3;
        return;
    }

    if (m_pAcceptEffect) {
        m_pAcceptEffect->Release();
        delete m_pAcceptEffect;
        m_pAcceptEffect = nullptr;
    }
    const int kind = m_pDescription->type_accept_effect;
    if (kind == 1 || kind == 2) {
        m_pAcceptEffect = new CParticleEffect(
            sprite, m_pDescription->accept_particle.c_str(), m_pDescription->delta_accept_particle,
            m_pDescription->m_unregisteredObjectDescParams.getMemberAsSrString("accept_effect_speed_alpha"));
        SceneGame* game = GetCurrentSceneGame();
        if (game && game->IsFindType() && state && !state->static_text.text.empty())
            game->StartListLineAnim(state->static_text.pos + state->static_text.delta);
    } else {
        m_pAcceptEffect = new CScaleFadeEffect(sprite, 1.2f, 350.5f, 500.0f, particle.c_str(), this, nullptr, 10.0f,
                                               255.0f, m_pDescription->delta_accept_particle.x,
                                               m_pDescription->delta_accept_particle.y, 999999.0f, 3.0f, false);
    }
    m_pAcceptEffect->m_bFadeOutAtEnd = g_gameParams.alpha_kill;
    if (m_hStateParticle != -1) {
        m_pAcceptEffect->m_nTrailParticle = m_hStateParticle;
        if (state)
            m_pAcceptEffect->m_trailOffset = state->particle_pos;
    }
}

void CSpriteWorldObject::PlayScaleEffect()
{
    m_scaleEffectMode = 2;
    hgeSprite* sprite = m_pDescription ? m_pDescription->m_pSprite : nullptr;
    // Built afresh in place: an effect that ran before starts from its
    // first frame, with nothing left of the last run.
    m_scaleEffect.~CScaleEffect();
    new (&m_scaleEffect) CScaleEffect(sprite, 120.0f, 700.0f);
}

void CSpriteWorldObject::SetOver(bool value, bool force)
{
    TStateHidingObjDesc* state = StateRecord();
    if (force || (state && !state->over_sprite.empty()))
        m_forcedOver = value ? 1 : 0;
}

void CSpriteWorldObject::StartTriangleScaleEffect(float amount)
{
    m_scaleEffectMode = 4;
    TStateHidingObjDesc* state = StateRecord();
    delete m_pEffect;
    m_pEffect = new CTriangleScaleEffect(state ? state->m_pSprite : nullptr, state ? state->m_pEffectSprite : nullptr,
                                         amount);
}

void CSpriteWorldObject::KillOverParticle()
{
    if (m_hSecondParticle == -1)
        return;
    ParticleSystems::Stop(m_hSecondParticle, true);
    ParticleSystems::Destroy(m_hSecondParticle);
    m_hSecondParticle = -1;
}

void CSpriteWorldObject::PlayClickSpriteSounds()
{
    HGE_Impl* engine = HGE_Impl::Instance();
    if (!engine || !engine->Input_KeyDown(HGEK_LBUTTON))
        return;
    TStateHidingObjDesc* state = StateRecord();
    if (!state || state->click_sprite_sound.empty())
        return;
    float x = 0.0f, y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    const hgeVector mouse(x, y);
    GameScreenState& screen = Service<GameScreenState>::Get();
    if (!HitTest(mouse) || !CWorldObjectRegistry::IsInCurrentScene(this) || screen.IsBlockingDialogOpen() ||
        !screen.HasControlCenter())
        return;
    if (SceneGame* game = GetCurrentSceneGame(); game && game->GetDraggedObject())
        return;
    if (CWorldObjectRegistry::PickObject(mouse, GetCurrentSceneGame()) != this)
        return;
    // The sounds are listed "a|b|c" and all play together.
    const std::string& list = state->click_sprite_sound;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t bar = list.find('|', start);
        const std::string srSound = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!srSound.empty())
            CSoundSystem::PlaySound(srSound, false, "srSound.c_str()");
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
}
