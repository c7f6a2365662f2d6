// The world object: data, construction, description binding, accessors
// and sprite loading.

#include "scene/CWorldObject.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "media/CAVIObject.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "objects/names/ActionTypeNames.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/StageLink.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

SpriteObjectFrameState g_spriteObjectFrame;
std::string g_lastIteratedType;
bool g_objectIterated = false;
int g_boundStateCount = 0;

namespace {

// The sprite name that stands for "no sprite" in object descriptions.
constexpr const char* kEmptySpriteName = "spt_f-empty";
// The game event a state with "delay_iteration" waits for: a movie ended.
constexpr int kGameEventGroup = 1;
constexpr int kMovieEndEvent = 26;

// A click mask that keeps its own bits.
struct OwnedClickMask : ClickMask {
    std::vector<uint8_t> storage;
};

// The 1-bit mask of the sprite's texture rectangle, repacked from the
// texture's own mask; null when the engine has no mask for the texture.
std::shared_ptr<ClickMask> BuildClickMask(const hgeSprite* sprite)
{
    if (!g_pHGE || !sprite || !sprite->GetTexture())
        return nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    const uint8_t* bits = g_pHGE->Texture_GetMask(sprite->GetTexture(), &textureWidth, &textureHeight);
    if (!bits || textureWidth <= 0 || textureHeight <= 0)
        return nullptr;
    float rx = 0, ry = 0, rw = 0, rh = 0;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    const int left = static_cast<int>(rx);
    const int top = static_cast<int>(ry);
    const int width = static_cast<int>(rw);
    const int height = static_cast<int>(rh);
    if (width <= 0 || height <= 0)
        return nullptr;
    auto mask = std::make_shared<OwnedClickMask>();
    mask->storage.assign((static_cast<size_t>(width) * height + 7) / 8, 0);
    const size_t textureBytes = (static_cast<size_t>(textureWidth) * textureHeight + 7) / 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= textureWidth || ty >= textureHeight)
                continue;
            // The texture packs its mask most significant bit first.
            const size_t source = static_cast<size_t>(ty) * textureWidth + tx;
            if (source / 8 >= textureBytes || !((bits[source / 8] >> (7 - source % 8)) & 1))
                continue;
            const size_t target = static_cast<size_t>(y) * width + x;
            mask->storage[target / 8] |= static_cast<uint8_t>(1u << (target % 8));
        }
    }
    mask->bits = mask->storage.data();
    mask->byteLength = static_cast<uint32_t>(mask->storage.size());
    mask->width = static_cast<float>(width);
    mask->height = static_cast<float>(height);
    return mask;
}

// Loads into an empty slot only; a filled slot keeps its sprite.
void LoadIntoSlot(const std::string& name, hgeSprite** slot, std::string* resolved = nullptr)
{
    if (!*slot && !name.empty())
        LoadSpriteByName(name, slot, resolved);
}

// The mask name a state gets when it names none: the sprite file without
// its extension, followed by "-mask.png".
std::string DerivedMaskName(const std::string& spriteFile)
{
    const size_t dot = spriteFile.rfind('.');
    return (dot == std::string::npos ? spriteFile : spriteFile.substr(0, dot)) + "-mask.png";
}

// Loads a state mask, deriving its name from the sprite's file when the
// state names none; a derived name that does not load is dropped again so
// that the load is not tried once more.
void LoadStateMask(std::string& maskName, const std::string& spriteFile, hgeSprite** slot)
{
    if (*slot)
        return;
    if (maskName.empty()) {
        if (spriteFile.empty())
            return;
        maskName = DerivedMaskName(spriteFile);
        if (!LoadSpriteByName(maskName, slot))
            maskName.clear();
        return;
    }
    LoadSpriteByName(maskName, slot);
}

void OnDelayedMovieEnd(void* sender, void* context)
{
    (void)sender;
    auto* object = dynamic_cast<CWorldObject*>(static_cast<CEventObject*>(context));
    if (object)
        object->OnMovieEndEvent(CEventsManager::GetArgument(0).value_or(std::string()));
}

void StopSpecificDialogMovieSounds(TStateHidingObjDesc& state)
{
    // The movie's layer sounds stop with the movie; a dialog movie that is
    // already gone has nothing left to stop.
    (void)state;
}

// Frees what every state holds while the object runs it.
void ReleaseStateResources(CWorldObject* object)
{
    THidingObjectDesc* description = object->m_pDescription;
    ParticleSystems::Destroy(object->m_hStateParticle);
    ParticleSystems::Destroy(object->m_hSecondParticle);
    if (!description)
        return;
    CMovieManager& movies = CMovieManager::Instance();
    for (TStateHidingObjDesc& state : description->states) {
        ParticleSystems::Destroy(state.m_hParticle);
        ParticleSystems::Destroy(state.m_hParticleSecondState);
        ParticleSystems::Destroy(state.m_hDragParticle);
        for (CMovieImpl** movie : {&state.m_pStateMovie, &state.m_pWaitMovie, &state.m_pClickAnimMovie,
                                   &state.m_pCrossAnimMovie}) {
            if (*movie && *movie == object->m_pObjectMovie)
                object->m_pObjectMovie = nullptr;
            movies.ReleaseMovie(*movie);
            *movie = nullptr;
        }
        StopSpecificDialogMovieSounds(state);
        // A dialog movie still running goes with the object, and what it
        // hid comes back; the description outlives the object and must not
        // keep a movie the manager has freed.
        if (state.specific_dlg.m_pMovie)
            state.specific_dlg.OnMovieEnd();
        for (SpecificDialog& dialog : state.specific_dlg_list) {
            if (dialog.m_pMovie)
                dialog.OnMovieEnd();
        }
        if (state.m_pVideo) {
            state.m_pVideo->Close();
            delete state.m_pVideo;
            state.m_pVideo = nullptr;
        }
        for (TObjectParticles& particle : state.particles_array)
            ParticleSystems::Destroy(particle.m_hParticle);
    }
    movies.ReleaseMovie(object->m_pObjectMovie);
    object->m_pObjectMovie = nullptr;
}

void ForgetLoadedSprites(THidingObjectDesc* description)
{
    if (!description)
        return;
    ClearLoadedSprite(description->sprite, &description->m_pSprite);
    ClearLoadedSprite(description->drag_mask_spt, &description->m_pDragMaskSprite);
    for (TStateHidingObjDesc& state : description->states) {
        ClearLoadedSprite(state.sprite, &state.m_pSprite);
        ClearLoadedSprite(state.over_sprite, &state.m_pOverSprite);
        ClearLoadedSprite(state.press_sprite, &state.m_pPressSprite);
        ClearLoadedSprite(state.blazing_sprite.name, &state.m_pBlazingSprite);
        ClearLoadedSprite(state.sprite_second_state, &state.m_pSecondSprite);
        ClearLoadedSprite(state.over_sprite_second_state, &state.m_pOverSecondSprite);
        ClearLoadedSprite(state.mask_sprite, &state.m_pMaskSprite);
        ClearLoadedSprite(state.mask_sprite_second_state, &state.m_pMaskSecondSprite);
        ClearLoadedSprite(state.sprite_drag, &state.m_pDragSprite);
        ClearLoadedSprite(state.sprite_effect, &state.m_pEffectSprite);
        state.m_pMask.reset();
    }
}

}  // namespace

MessageMovie::~MessageMovie()
{
    if (movie)
        CMovieManager::Instance().ReleaseMovie(movie);
}

bool LoadSpriteByName(const std::string& name, hgeSprite** sprite, std::string* resolvedName)
{
    hgeResourceManager* resources = Service<StageLink>::Get().Resources();
    if (!resources || !sprite || name.empty())
        return false;
    if (hgeSprite* named = resources->GetSprite(name.c_str())) {
        // A sprite entry whose texture cannot be had counts as not loaded.
        if (!named->GetTexture())
            return false;
        *sprite = named;
        if (resolvedName)
            *resolvedName = resources->GetSpriteTexturePath(name.c_str());
        return true;
    }
    hgeSprite* fromFile = resources->GetSpriteFromFile(name.c_str());
    if (!fromFile)
        return false;
    *sprite = fromFile;
    if (resolvedName)
        *resolvedName = name;
    return true;
}

void ClearLoadedSprite(const std::string& name, hgeSprite** sprite)
{
    if (sprite && !name.empty())
        *sprite = nullptr;
}

CWorldObject::CWorldObject(SceneGame* game) : m_pGame(game)
{
}

CWorldObject::~CWorldObject()
{
    if (g_spriteObjectFrame.currentSpriteObject == this)
        g_spriteObjectFrame.currentSpriteObject = nullptr;
    if (g_spriteObjectFrame.selectedObject == this)
        g_spriteObjectFrame.selectedObject = nullptr;
    if (!m_released)
        CWorldObject::Release();
    CWorldObjectRegistry::ForgetObject(this);
    for (FadingParticle& fading : m_fadingParticles)
        ParticleSystems::Destroy(fading.handle);
    m_fadingParticles.clear();
}

bool CWorldObject::HitTest(const hgeVector& screenPoint)
{
    (void)screenPoint;
    return false;
}

void CWorldObject::Release()
{
    if (m_released)
        return;
    CSoundSystem::StopChannel(m_stateChannel);
    m_stateChannel = nullptr;
    m_released = 1;
    m_stateChannels.clear();
    StopAllTweens(false);
    StopMovie(false);

    TStateHidingObjDesc* state = GetCurrentState();
    if (state && state->blocker_object) {
        if (SceneGame* game = GetCurrentSceneGame())
            game->SetBlocker(nullptr);
    }
    if (m_pKeptMovie) {
        CMovieManager::Instance().ReleaseMovie(m_pKeptMovie);
        m_pKeptMovie = nullptr;
    }
    m_messageMovies.clear();

    if (m_moving) {
        SetPosition(m_moveTarget);
        m_moving = 0;
        if (m_pDescription)
            CWorldObjectRegistry::FireEvent("OBJECT_FLY_END", m_pDescription->name, std::string());
    }

    // The scene game's inventory: an object that waited for its item to
    // land moves on once that item is there; an object it holds for this
    // description, or a hand-off of this object to the inventory, ends.
    if (g_pSceneGame && m_pDescription) {
        TStateHidingObjDesc* state = GetCurrentState();
        if (state && state->event == "OBJECT_FLY_END" && g_pSceneGame->HasInventoryItem(state->event_parameters)) {
            SceneGame* owner = m_pGame ? m_pGame : g_pSceneGame;
            owner->AddToNeedIterate(-1, m_pDescription->name, -1, 0, 0);
        }
        g_pSceneGame->ReleaseAttachedObject(m_pDescription);
        g_pSceneGame->FinishHandOff(this);
    }

    ReleaseStateResources(this);
    ForgetLoadedSprites(m_pDescription);

    if (m_pAcceptEffect)
        m_pAcceptEffect->Release();
    delete m_pAcceptEffect;
    m_pAcceptEffect = nullptr;
    ParticleSystems::Destroy(m_hExtraParticle);
    ParticleSystems::Destroy(m_hTranslateParticle);
    m_scaleEffect.Release();
    if (m_pEffect) {
        m_pEffect->Release();
        delete m_pEffect;
        m_pEffect = nullptr;
    }

    if (state) {
        state->sound_fx_local.Stop(0);
        state->sound_fx_local.StopShot(0);
    }
    CSoundSystem::StopChannels(m_loopChannels, state && state->sound_fx_release_with_fade);
    m_loopChannels.clear();
}

void CWorldObject::OnFound()
{
    RemoveFromScene();
}

bool CWorldObject::InitFromName(const std::string& name)
{
    (void)name;
    return false;
}

bool CWorldObject::SetDescription(THidingObjectDesc* description)
{
    if (!description)
        return false;
    m_pDescription = description;
    g_boundStateCount += static_cast<int>(description->states.size());
    for (TStateHidingObjDesc& state : description->states)
        state.m_actionType = ActionTypeFromName(state.mode);

    const int count = static_cast<int>(description->states.size());
    if (m_nCurrentState >= 0 && m_nCurrentState < count) {
        TStateHidingObjDesc& state = description->states[static_cast<size_t>(m_nCurrentState)];
        if (g_pHGE) {
            m_particleWait = g_pHGE->Random_Float(state.particle_wait_min_limit, state.particle_wait_max_limit);
            for (TObjectParticles& particle : state.particles_array)
                particle.m_waitTimer =
                    g_pHGE->Random_Float(particle.particle_wait_min_limit, particle.particle_wait_max_limit);
        }
        if (!state.m_unregisteredStateParams.getMemberAsSrString("delay_iteration").empty())
            CEventsManager::AddListener(kGameEventGroup, kMovieEndEvent, CEventsManager::AnySender,
                                        static_cast<const CEventObject*>(this), OnDelayedMovieEnd, false);
    }

    GuiQueries& gui = Service<GuiQueries>::Get();
    m_pSkipButton = gui.FindControl(2, "ButtonSkip");
    m_pSkipToContinueButton = gui.FindControl(2, "ButtonSkipToContinue");
    for (CBaseGui* button : {m_pSkipButton, m_pSkipToContinueButton}) {
        if (button)
            gui.ShowControl(button, false);
    }

    if (description->anchor.Length() == 0.0f) {
        if (TStateHidingObjDesc* state = GetCurrentState())
            SetAnchor(state->anchor);
    }
    m_linkedObjects.clear();
    return true;
}

void CWorldObject::GetStateTransform(hgeVector& position, hgeVector& scale, float& rotation)
{
    // The kinds decide what a state's transform is; the base keeps its own.
    position = GetPosition();
    scale = GetScale();
    rotation = GetRotation();
}

void CWorldObject::RemoveFromScene()
{
    CWorldObjectRegistry::RemoveFromScene(this);
}

void CWorldObject::StartParticle(const std::string& name)
{
    ParticleSystems::Destroy(m_hExtraParticle);
    m_hExtraParticle = ParticleSystems::Create(name, false);
}

void CWorldObject::PlayParticle()
{
    if (m_hExtraParticle != -1)
        ParticleSystems::Start(m_hExtraParticle);
}

TStateHidingObjDesc* CWorldObject::GetCurrentState(int* count) const
{
    const int states = m_pDescription ? static_cast<int>(m_pDescription->states.size()) : 0;
    if (count)
        *count = states;
    if (states == 0 || m_nCurrentState < 0)
        return nullptr;
    return &m_pDescription->states[static_cast<size_t>(std::min(m_nCurrentState, states - 1))];
}

int CWorldObject::GetStateCount() const
{
    return m_pDescription ? static_cast<int>(m_pDescription->states.size()) : -1;
}

hgeSprite* CWorldObject::GetStateSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->m_pSprite : nullptr;
}

hgeSprite* CWorldObject::GetAltOrMainSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return nullptr;
    return state->m_pDragSprite ? state->m_pDragSprite : state->m_pSprite;
}

hgeSprite* CWorldObject::GetMaskOrMainSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return nullptr;
    return state->m_pMaskSprite ? state->m_pMaskSprite : state->m_pSprite;
}

hgeSprite* CWorldObject::GetStateMaskSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->m_pMaskSprite : nullptr;
}

ActionType CWorldObject::GetStateValue() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->m_actionType : -1;
}

std::string CWorldObject::GetModeName() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->mode_param : std::string();
}

std::string CWorldObject::GetModeValue() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->mode_param2 : std::string();
}

std::string CWorldObject::GetModeValue2() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->mode_param3 : std::string();
}

std::string CWorldObject::GetModeValue3() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->mode_param4 : std::string();
}

std::string CWorldObject::GetModeValue4() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->mode_param5 : std::string();
}

std::string CWorldObject::GetStateParam(const std::string& name) const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->m_unregisteredStateParams.getMemberAsSrString(name.c_str()) : std::string();
}

std::string CWorldObject::GetObjectParam(const std::string& name) const
{
    return m_pDescription ? m_pDescription->m_unregisteredObjectDescParams.getMemberAsSrString(name.c_str())
                          : std::string();
}

bool CWorldObject::GetStateCursor(std::string& cursor) const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return false;
    cursor = state->cursor;
    return true;
}

std::string CWorldObject::GetInventoryCastObj() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state ? state->inventory_cast_obj : std::string();
}

bool CWorldObject::GetStateAcceptObj() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state && state->accept_obj;
}

bool CWorldObject::GetStateActiveObj() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state && state->active_obj;
}

bool CWorldObject::GetStateIterateObj() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state && state->iterate_obj;
}

bool CWorldObject::IsStateAutoPlay() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state && state->auto_play;
}

bool CWorldObject::IsStateClickPlay() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    return state && state->click_play;
}

bool CWorldObject::IsTraceStopObject(const std::string& name) const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return false;
    const auto& names = state->stop_trace_objects;
    return std::find(names.begin(), names.end(), name) != names.end();
}

SpecificDialog* CWorldObject::FindSpecificDialog(const std::string& name) const
{
    TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return nullptr;
    for (SpecificDialog& dialog : state->specific_dlg_list) {
        if (dialog.name_object == name)
            return &dialog;
    }
    return state->specific_dlg.name_object == name ? &state->specific_dlg : nullptr;
}

bool CWorldObject::HasSpecificDialogMovie() const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return false;
    if (state->specific_dlg.m_pMovie)
        return true;
    return std::any_of(state->specific_dlg_list.begin(), state->specific_dlg_list.end(),
                       [](const SpecificDialog& dialog) { return dialog.m_pMovie != nullptr; });
}

void* CWorldObject::FindStateLink(const std::string& name) const
{
    TStateHidingObjDesc* state = GetCurrentState();
    if (!state)
        return nullptr;
    for (const auto& [linkName, link] : state->m_links) {
        if (linkName == name)
            return link;
    }
    return nullptr;
}

const std::string& CWorldObject::GetName() const
{
    static const std::string none;
    return m_pDescription ? m_pDescription->name : none;
}

std::string CWorldObject::GetType() const
{
    return m_pDescription ? m_pDescription->type : std::string();
}

std::string CWorldObject::GetSpriteName() const
{
    if (!m_pDescription)
        return {};
    if (const TStateHidingObjDesc* state = GetCurrentState()) {
        if (!m_bGeneralState && !state->sprite_second_state.empty())
            return state->sprite_second_state;
        if (!state->sprite.empty())
            return state->sprite;
    }
    return m_pDescription->sprite;
}

ActionType CWorldObject::ActionTypeFromName(const std::string& text)
{
    return ActionTypeNames::GetCode(text);
}

void CWorldObject::LoadDescriptionSprites(THidingObjectDesc* description)
{
    if (!description)
        return;
    if (!description->m_pSprite && !description->sprite.empty()) {
        // A description names its sprite with or without the file's
        // extension; the sprite entry goes by the bare name.
        std::string name = description->sprite;
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos && name.size() > 4 && name.find('/', dot) == std::string::npos)
            name = name.substr(0, name.size() - 4);
        if (!LoadSpriteByName(name, &description->m_pSprite) && name != description->sprite)
            LoadSpriteByName(description->sprite, &description->m_pSprite);
    }
    LoadIntoSlot(description->drag_mask_spt, &description->m_pDragMaskSprite);

    for (TStateHidingObjDesc& state : description->states) {
        std::string spriteFile;
        std::string secondFile;
        LoadIntoSlot(state.sprite, &state.m_pSprite, &spriteFile);
        LoadIntoSlot(state.over_sprite, &state.m_pOverSprite);
        LoadIntoSlot(state.blazing_sprite.name, &state.m_pBlazingSprite);
        LoadIntoSlot(state.press_sprite, &state.m_pPressSprite);
        LoadIntoSlot(state.sprite_second_state, &state.m_pSecondSprite, &secondFile);
        LoadIntoSlot(state.over_sprite_second_state, &state.m_pOverSecondSprite);
        if (!state.no_sprite_mask) {
            LoadStateMask(state.mask_sprite, spriteFile, &state.m_pMaskSprite);
            if (state.m_pMaskSprite) {
                state.m_pMaskSprite->GetHotSpot(&state.m_maskHotSpot.x, &state.m_maskHotSpot.y);
                if (!state.m_pMask)
                    state.m_pMask = BuildClickMask(state.m_pMaskSprite);
            }
            LoadStateMask(state.mask_sprite_second_state, secondFile, &state.m_pMaskSecondSprite);
        }
        LoadIntoSlot(state.sprite_effect, &state.m_pEffectSprite);
    }
}

hgeSprite* CWorldObject::GetDisplaySprite(std::string* name) const
{
    if (!m_pDescription)
        return nullptr;
    hgeSprite* sprite = m_pDescription->m_pSprite;
    if (name)
        *name = m_pDescription->sprite;
    const TStateHidingObjDesc* state = GetCurrentState();
    if (m_dragged) {
        const std::string& dragName =
            state && !state->drag_sprite.empty() ? state->drag_sprite : m_pDescription->drag_spt;
        hgeSprite* drag = dragName.empty() ? nullptr : CWorldObjectRegistry::GetSprite(dragName);
        hgeSprite* onTarget = m_overTarget && !m_pDescription->drag_on_target_spt.empty()
                                  ? CWorldObjectRegistry::GetSprite(m_pDescription->drag_on_target_spt)
                                  : nullptr;
        if (onTarget)
            return onTarget;
        if (drag)
            return drag;
    }
    if (!state)
        return sprite;
    if (m_dragged && state->m_pDragSprite)
        return state->m_pDragSprite;
    if (state->m_pSprite) {
        if (!m_bGeneralState && state->m_pSecondSprite) {
            if (name)
                *name = state->sprite_second_state;
            return state->m_pSecondSprite;
        }
        if (name)
            *name = state->sprite;
        return state->m_pSprite;
    }
    return sprite;
}

float CWorldObject::GetDisplaySpriteWidth() const
{
    const hgeSprite* sprite = GetDisplaySprite();
    return sprite ? sprite->GetWidth() : 0.0f;
}

float CWorldObject::GetDisplaySpriteHeight() const
{
    const hgeSprite* sprite = GetDisplaySprite();
    return sprite ? sprite->GetHeight() : 0.0f;
}

void CWorldObject::GetSpriteCenter(hgeVector& out, const hgeVector& offset) const
{
    const TStateHidingObjDesc* state = GetCurrentState();
    const hgeSprite* sprite = nullptr;
    if (state && state->m_pMaskSprite && state->mask_sprite != kEmptySpriteName)
        sprite = state->m_pMaskSprite;
    else if (state && state->m_pSprite && state->sprite != kEmptySpriteName)
        sprite = state->m_pSprite;
    else if (m_pDescription)
        sprite = m_pDescription->m_pSprite;
    const float scale = m_pGame ? m_pGame->GetScaleFactor() : 1.0f;
    hgeVector point;
    if (sprite)
        point = hgeVector(sprite->GetWidth() * 0.5f * scale, sprite->GetHeight() * 0.5f * scale);
    if (state) {
        const hgeVector& shift = m_bGeneralState ? state->mask_pos : state->mask_second_state_pos;
        point.x += shift.x;
        point.y += shift.y;
    }
    point.x += offset.x;
    point.y += offset.y;
    out = const_cast<CWorldObject*>(this)->GetGlobalTransform().Map(point);
}

void CWorldObject::CenterAnchorOnSprite()
{
    const hgeSprite* sprite = GetDisplaySprite();
    const TStateHidingObjDesc* state = GetCurrentState();
    if (m_keepPosition && state && state->m_pSecondSprite)
        sprite = state->m_pSecondSprite;
    if (!sprite)
        return;
    const hgeVector half(sprite->GetWidth() * 0.5f, sprite->GetHeight() * 0.5f);
    SetAnchor(half);
    if (!m_keepPosition)
        Move(half);
}

void CWorldObject::AddLinkedObject(CWorldObject* object)
{
    // Bound objects are linked again every frame; each stays listed once so
    // that a state switch reaches it once.
    if (!object || std::find(m_linkedObjects.begin(), m_linkedObjects.end(), object) != m_linkedObjects.end())
        return;
    m_linkedObjects.push_back(object);
}

void CWorldObject::GetClipRect(int& x, int& y, int& w, int& h) const
{
    x = m_clipRect[0];
    y = m_clipRect[1];
    w = m_clipRect[2];
    h = m_clipRect[3];
}
