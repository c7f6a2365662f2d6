#include "game/CFindObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/render/CursorSprites.h"
#include "engine/services/Service.h"
#include "game/CParticleHint.h"
#include "gui/core/CBaseGui.h"
#include "gamedata/GameSaveRecord.h"
#include "gamedata/PlayState.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "media/BaseMovie.h"
#include "media/ParticleSystems.h"
#include "objects/BaseObject.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "scene/BaseParticle.h"
#include "scene/CSpriteEffect.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneEffects.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "scene/services/GuiQueries.h"
#include "xml/LocationXmlWriters.h"
#include "xml/PuXmlBinding.h"
#include "xml/TGame.h"
#include "xml/THOScene.h"
#include "xml/THintBehavior.h"
#include "xml/bound_xml_loader.h"

namespace {

// The persistent game hears nothing: it outlives every scene.
constexpr int kFindObjectPersistentGame = 999;
// Event groups and the events the scene listens to.
constexpr int kFindObjectGuiGroup = 0;
constexpr int kFindObjectGameGroup = 1;
constexpr int kFindObjectDialogShown = 9;
constexpr int kFindObjectDialogClosedOk = 10;
constexpr int kFindObjectHintParticleDone = 2;
constexpr int kFindObjectMissClick = 16;
constexpr int kFindObjectSwitchPlayer = 20;
constexpr int kFindObjectMovieStarted = 24;
constexpr int kFindObjectMovieStopped = 25;

CFindObject* SceneOfContext(void* context)
{
    return static_cast<CFindObject*>(static_cast<CEventObject*>(context));
}

CBaseGui* FindObjectChild(CBaseGui* parent, const char* name)
{
    return parent ? Service<GuiQueries>::Get().FindChild(parent, name) : nullptr;
}

// What the scene loader does with a world object once the factory made it:
// the record's place, size, turn, state and visibility.
void PlaceFindObjectRecord(CWorldObject* object, const THOObject& record)
{
    object->SetPosition(record.position);
    object->SetOriginPosition(record.position);
    object->SetScale(record.scale);
    object->SetOriginScale(record.scale);
    object->SetRotation(record.rotation);
    object->SetOriginRotation(record.rotation);
    object->SetCloneId(record.clone_id);
    object->SetState(record.current_state, true);
    if (!record.current_event_params.empty())
        object->SetPendingEventParams(record.current_event_params);
    object->SetVisible(record.visible && !record.hide);
    object->SetEnabled(!record.disable);
    object->LoadTransformations();
}

// The pieces of a text between the separator, empty pieces left out.
std::vector<std::string> FindObjectSplit(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find(separator, from);
        if (to == std::string::npos)
            to = text.size();
        if (to > from)
            pieces.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

}  // namespace

CHO_Extention* LoadSceneExtension(const std::string& path, CBaseGame* owner)
{
    (void)owner;
    // The extensions themselves come later; the scene notes what it was
    // asked for so a scene that misses one can be told.
    char line[512];
    std::snprintf(line, sizeof(line), "CFindObject::LoadExtensions ext_path:%s", path.c_str());
    AppendProfileLog(line);
    return nullptr;
}

CFindObject::CFindObject()
{
    m_nFindMode = 0;
}

CFindObject::~CFindObject()
{
    if (m_pCursorObject) {
        m_pCursorObject->SetPosition(hgeVector(9999.0f, 9999.0f));
        m_pCursorObject = nullptr;
    }
    if (m_pPlayerHintParticle) {
        m_pPlayerHintParticle->RemoveFromParent();
        m_pPlayerHintParticle = nullptr;
    }
    if (m_pStartFlyParticle)
        m_pStartFlyParticle->RemoveFromParent();
    ReleaseExtensions();
    m_pStartFlyParticle = nullptr;

    // The find list's control gets back the layout this scene gave it.
    RestoreFindListLayout();
    const std::string effect = GetParam("active_scene_effect");
    if (!effect.empty())
        g_sceneEffects.DeactivateByName(effect);

    m_pDraggedObject = nullptr;

    ParticleSystems::Destroy(m_nSwitchPlayerParticle);
    for (auto& [object, particle] : m_mapFindOpenParticles)
        ParticleSystems::Destroy(particle);
    m_vStackActivePairs.clear();
    m_vStackQueuedPairs.clear();
    m_mapFindOpenParticles.clear();
    ParticleSystems::Destroy(m_nHintArrowParticle);

    CAnimationLibrary::Instance().ReleaseInstance(m_nHintArrowAnim, true);
    CAnimationLibrary::Instance().ReleaseInstance(m_nListLineAnim, true);

    StopListeners();
    RemoveFromRegistrySet();
    CWorldObjectRegistry::RemoveGame(this);

    if (g_pSceneGame == this)
        g_pSceneGame = nullptr;
    if (g_pSubGame == this)
        g_pSubGame = nullptr;
}

// ------------------------------------------------------------ set-up

bool CFindObject::Init()
{
    CBaseGame::Init();
    CursorSprites::Select(0);
    if (!m_pRightMenu)
        return false;

    m_pButtonPlayer1 = FindObjectChild(m_pRightMenu, "ButtonPlayer1");
    m_pButtonPlayer2 = FindObjectChild(m_pRightMenu, "ButtonPlayer2");
    m_vPinnedFindList.clear();
    m_vFindList.clear();
    m_bComplete = 0;

    m_fTimePerClick = static_cast<float>(std::atoi(GetParam("time_per_click").c_str()));
    m_nClickScore = std::atoi(GetParam("click_score").c_str());
    m_srFinds = GetParam("finds");
    m_nSceneFinds = 0;

    GuiQueries& gui = Service<GuiQueries>::Get();
    if (g_extraContentPlay) {
        for (const char* name : {"remaining_obj", "HidingBackGround_add_ex", "HidingBackGround_add_re"})
            if (CBaseGui* control = FindObjectChild(m_pRightMenu, name))
                gui.ShowControl(control, true);
    }
    if (CBaseGui* placeDesc = FindObjectChild(m_pRightMenu, "place_desc"))
        gui.ShowControl(placeDesc, false);

    const bool persistent = GetGameNumber() == kFindObjectPersistentGame;
    CBaseGame* main = dynamic_cast<CBaseGame*>(g_pSceneGame);
    if ((BuildsFindListOnInit() || m_bSceneLoaded) && (!main || main == this || !IsFindTypeGame(main))) {
        ApplyFindListLayout();
        SetFindList(m_srFinds);
    }
    m_nToolbarHintState = -1;
    RemoveFromRegistrySet();

    if (m_pGameDesc) {
        for (const TBlockFindOpen& block : m_pGameDesc->find_open_objects) {
            if (m_mapFoundCounts.count(block.find))
                continue;
            std::vector<CWorldObject*> opened;
            if (!CWorldObjectRegistry::CollectByName(block.open, opened, nullptr) || opened.empty())
                continue;
            int particle = ParticleSystems::Create(block.particle, false);
            if (particle < 0)
                continue;
            ParticleSystems::Start(particle);
            m_mapFindOpenParticles[opened.front()] = particle;
        }
    }

    m_bMouseHeld = (g_pHGE && g_pHGE->Input_GetKeyState(HGEK_LBUTTON)) ? 1 : 0;

    if (!persistent) {
        const CEventsManager::Context self(static_cast<const CEventObject*>(this));
        if (CBaseGui* window = gui.FindElement("Get_Object"))
            CEventsManager::AddListener(kFindObjectGuiGroup, kFindObjectDialogClosedOk, window, self,
                                        &CFindObject::OnGetObjectClosed, false);
        if (m_pSceneHint)
            CEventsManager::AddListener(kFindObjectGameGroup, kFindObjectHintParticleDone, m_pSceneHint.get(), self,
                                        &CFindObject::OnHintParticleDone, false);
        CEventsManager::AddListener(kFindObjectGameGroup, kFindObjectMovieStarted, CEventsManager::AnySender, self,
                                    &CFindObject::OnMovieStarted, false);
        CEventsManager::AddListener(kFindObjectGameGroup, kFindObjectMovieStopped, CEventsManager::AnySender, self,
                                    &CFindObject::OnMovieStopped, false);
        CEventsManager::AddListener(kFindObjectGameGroup, kFindObjectSwitchPlayer, CEventsManager::AnySender, self,
                                    &CFindObject::OnSwitchPlayerTimer, false);
        CEventsManager::AddListener(kFindObjectGuiGroup, kFindObjectDialogShown, CEventsManager::AnySender, self,
                                    &CFindObject::OnMouseReleasedByDialog, false);
    }

    if (m_nHintArrowAnim == -1)
        m_nHintArrowAnim = CAnimationLibrary::Instance().CreateInstance("hint_arrow");
    if (m_nHintArrowParticle == -1) {
        const std::string particle = GetParam("hint_arrow_particle");
        if (!particle.empty())
            m_nHintArrowParticle = ParticleSystems::Create(particle, false);
    }
    CAnimationLibrary::Instance().Play(m_nHintArrowAnim, true, false, false);

    const std::string effect = GetParam("active_scene_effect");
    if (!effect.empty())
        g_sceneEffects.ActivateByName(effect);
    if (GetGameNumber() != -1) {
        if (std::map<std::string, std::string>* saved = GetProfileGameState(false)) {
            auto it = saved->find("GAME_ACTIVE_EFFECTS");
            if (it != saved->end()) {
                for (const std::string& name : FindObjectSplit(it->second, '|'))
                    g_sceneEffects.ActivateByName(name);
            }
        }
    }

    LoadExtensions();
    m_bUseArrowHint = GetParam("use_arrow_anim_hint").empty() ? 0 : 1;
    if (!persistent && IsFindTypeGame(this))
        CEventsManager::AddListener(kFindObjectGameGroup, kFindObjectMissClick, CEventsManager::AnySender,
                                    CEventsManager::Context(static_cast<const CEventObject*>(this)),
                                    &CFindObject::OnMissClick, false);
    return true;
}

void CFindObject::StopListeners()
{
    CEventsManager::RemoveContext(CEventsManager::Context(static_cast<const CEventObject*>(this)), -1);
}

void CFindObject::OnMovieStarted(void*, void*)
{
    // Which movies block the scene is the frame update's to tell.
}

void CFindObject::OnMovieStopped(void*, void* context)
{
    CFindObject* scene = SceneOfContext(context);
    if (scene->m_nBlockingMovies > 0)
        --scene->m_nBlockingMovies;
}

void CFindObject::OnSwitchPlayerTimer(void*, void* context)
{
    SceneOfContext(context)->m_fSceneFloat2 = 0.0f;
}

void CFindObject::OnMouseReleasedByDialog(void*, void* context)
{
    SceneOfContext(context)->m_bMouseHeld = 0;
}

void CFindObject::OnHintParticleDone(void*, void* context)
{
    SceneOfContext(context)->UpdateHintButton();
}

void CFindObject::OnGetObjectClosed(void*, void* context)
{
    CFindObject* scene = SceneOfContext(context);
    if (CWorldObject* object = scene->m_pGetObject) {
        scene->m_pGetObject = nullptr;
        scene->ActionForObjects(object);
        object->IterateState(-1, false);
    }
}

void CFindObject::OnMissClick(void*, void*)
{
    // The miss-click penalty comes with the frame update.
}

void CFindObject::LoadExtensions()
{
    ReleaseExtensions();
    for (const std::string& text : m_vParamStrings) {
        const std::vector<std::string> pieces = FindObjectSplit(text, ':');
        if (pieces.size() < 2 || pieces[0] != "ext_path")
            continue;
        if (CHO_Extention* extension = LoadSceneExtension(pieces[1], this))
            m_vExtensions.push_back(extension);
    }
}

void CFindObject::ReleaseExtensions()
{
    std::vector<CHO_Extention*> extensions;
    extensions.swap(m_vExtensions);
    for (CHO_Extention* extension : extensions) {
        extension->Release();
        delete extension;
    }
}

// ------------------------------------------------- scene description

void CFindObject::BuildFromLayout(const THOScene& layout)
{
    for (const TWorldField& field : layout.fields) {
        GameEntry* entry = CWorldObjectRegistry::AddGame(field, this);
        for (const THOObject& record : field.objects) {
            if (CWorldObject* object = CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr))
                PlaceFindObjectRecord(object, record);
        }
    }
}

bool CFindObject::InitFromDescription()
{
    // The scene's objects come from its own scene file; the loader that
    // keeps parsed scene files in a cache takes this over once it is here.
    if (!m_pGameDesc || m_pGameDesc->path.empty())
        return false;
    THOScene layout;
    if (!LoadBoundFile(layout, m_pGameDesc->path.c_str(), "Scene"))
        return false;
    BuildFromLayout(layout);
    OnSceneLoaded();
    return true;
}

std::string CFindObject::SceneToXml()
{
    THOScene scene;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != this)
            continue;
        TWorldField field;
        field.index = entry.number;
        field.rect.left = static_cast<int>(entry.rect[0]);
        field.rect.top = static_cast<int>(entry.rect[1]);
        field.rect.right = static_cast<int>(entry.rect[0] + entry.rect[2]);
        field.rect.bottom = static_cast<int>(entry.rect[1] + entry.rect[3]);
        for (CWorldObject* object : entry.objects) {
            THOObject record;
            record.name = object->GetName();
            record.type = object->GetKind();
            record.position = object->GetPosition();
            record.scale = object->GetScale();
            record.rotation = object->GetRotation();
            record.current_state = object->GetStateIndex();
            record.visible = object->IsVisible();
            record.disable = !object->IsEnabled();
            record.clone_id = object->GetCloneId();
            field.objects.push_back(std::move(record));
        }
        scene.fields.push_back(std::move(field));
    }
    if (scene.fields.empty())
        return {};
    long length = 0;
    std::unique_ptr<char[]> text = WriteSceneToXmlText(scene, "Scene", length);
    (void)length;
    return text ? std::string(text.get()) : std::string();
}

bool CFindObject::LoadSceneXml(const std::string& text)
{
    THOScene layout;
    if (text.empty() || !LoadBoundString(layout, text.c_str(), "Scene"))
        return false;
    BuildFromLayout(layout);
    return true;
}

bool CFindObject::SaveState(GameSaveRecord& record)
{
    const std::string text = SceneToXml();
    if (text.empty())
        return false;
    record.m_srSceneState = text;
    record.m_srSceneStateAlone = text;
    return true;
}

bool CFindObject::SaveSceneXml(GameSaveRecord& record)
{
    const std::string text = SceneToXml();
    if (text.empty())
        return false;
    record.m_srSceneStateFind = text;
    return true;
}

bool CFindObject::LoadState(const GameSaveRecord& record)
{
    return LoadStateFrom(record, false);
}

bool CFindObject::LoadStateFrom(const GameSaveRecord& record, bool alternative)
{
    // The current location's "alone_game" would pick the alone-game text;
    // without a location description it counts as not set.
    const std::string& text =
        (alternative && !m_bSceneStateFlag2) ? record.m_srSceneStateFind : record.m_srSceneState;
    return LoadSceneXml(text);
}

// ------------------------------------------------------------ queries

bool CFindObject::IsWinConditionMet()
{
    return (m_pGameDesc && m_pGameDesc->Location) ? false : m_bAllFound != 0;
}

bool CFindObject::IsComplete()
{
    return (m_pGameDesc && m_pGameDesc->Location) ? false : m_bComplete != 0;
}

bool CFindObject::HasResults()
{
    return false;
}

void CFindObject::RemoveFromRegistrySet()
{
    // The registry keeps no set of its own for a game's objects yet; the
    // base answer stands until it does.
    CBaseGame::RemoveFromRegistrySet();
}

void CFindObject::ResetEmitterCounters(int clearArrows)
{
    if (!clearArrows)
        return;
    for (HintArrow& arrow : m_vHintArrows) {
        arrow.active = 0;
        arrow.alpha = 0.0f;
    }
}

void CFindObject::ResetHintArrows(int value)
{
    m_pHintTarget = nullptr;
    CBaseGame::ResetHintArrows(value);
}

void CFindObject::ApplyStateObjectLists(const THidingObjectDesc* description, int stateIndex)
{
    if (!description || stateIndex < 0 || stateIndex >= static_cast<int>(description->states.size()))
        return;
    const TStateHidingObjDesc& state = description->states[static_cast<size_t>(stateIndex)];
    for (const TActivateObj& entry : state.activated_objects)
        AddActivatedObject(entry.game_n, entry.type);
    for (const TActivateObj& entry : state.iterated_objects)
        AddToNeedIterate(entry.game_n, entry.type, entry.special_iter, entry.skip_actions ? 1 : 0,
                         entry.process_iterate ? 1 : 0);
    for (const TActivateObj& entry : state.accepted_objects)
        AddAcceptedObject(entry.game_n, entry.type);
    for (const TActivateObj& entry : state.kill_inventory)
        TakeFromInventory(entry.type);
}

CWorldObject* CFindObject::FindObjectByName(const std::string& name)
{
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != this)
            continue;
        for (CWorldObject* object : entry.objects) {
            const THidingObjectDesc* description = object->GetDescription();
            if (description && description->name == name)
                return object;
        }
    }
    return nullptr;
}

bool CFindObject::IsMissClickExempt(CWorldObject* object)
{
    if (!object)
        return false;
    const TStateHidingObjDesc* state = object->GetCurrentState();
    if (state && (!state->set_visibility_object.first.empty() || !state->set_visibility_object.second.empty()))
        return true;
    const THidingObjectDesc* description = object->GetDescription();
    return description && description->disable_missclick_HO;
}

bool CFindObject::IsObjectWaitingForGame(CWorldObject* object)
{
    // The dependency test over the location's sub-game entries comes with
    // the sub-game links.
    (void)object;
    return false;
}

bool CFindObject::CollectObjectsToOtherGames(std::vector<CWorldObject*>* list)
{
    if (g_extraContentPlay || !ProfileManager::GetCurrentProfile())
        return false;
    bool any = false;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        for (CWorldObject* object : entry.objects) {
            const bool counts = !IsComplete() ? GetSubGameLocation(object) != -1
                                              : GetLinkedSubGame(object, nullptr, nullptr) != -1;
            if (!counts)
                continue;
            any = true;
            if (list)
                list->push_back(object);
        }
    }
    return any;
}

bool CFindObject::WriteObjectPositions(const std::vector<CWorldObject*>& objects, const std::string& path,
                                       const hgeVector& origin)
{
    if (objects.empty())
        return false;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("objects");
    for (CWorldObject* object : objects) {
        if (!object)
            continue;
        pugi::xml_node vector = root.append_child("hge_vector");
        const hgeVector at = object->GetPosition() - origin;
        vector.append_attribute("name").set_value(object->GetName().c_str());
        vector.append_attribute("clone_id").set_value(object->GetCloneId().c_str());
        vector.append_attribute("rotation").set_value(object->GetRotation());
        vector.append_attribute("x").set_value(at.x);
        vector.append_attribute("y").set_value(at.y);
    }
    return document.save_file(path.c_str(), "\t", pugi::format_default, pugi::encoding_utf8);
}

// ------------------------------------------- slots of the frame update
// Least bodies: the frame update, the hints and the object actions give
// them their work.

void CFindObject::UpdateInput(int)
{
    m_bMouseHeld = (g_pHGE && g_pHGE->Input_GetKeyState(HGEK_LBUTTON)) ? 1 : 0;
}

void CFindObject::UpdateInterface(float dt)
{
    // Items whose flight has landed join the strip before anything else
    // of the frame looks at it.
    FinishArrivedFlights();
    CBaseGame::UpdateInterface(dt);
}

void CFindObject::RenderBack()
{
    CBaseGame::RenderBack();
}

void CFindObject::RenderNextLocationText() {}
bool CFindObject::IsSolvedForHint() { return IsComplete(); }
void CFindObject::DropDraggedObject() {}
void CFindObject::ShowHint(HintResult* result) { (void)result; }
bool CFindObject::IsMouseOverGame() { return false; }
bool CFindObject::ApplyGameResult(bool value) { return CBaseGame::ApplyGameResult(value); }
void CFindObject::ActionForObjects(CWorldObject* object) { CBaseGame::ActionForObjects(object); }
void CFindObject::ApplySavedObjectPositions() {}
bool CFindObject::FindNextObject() { return false; }
bool CFindObject::IsInventoryClosed(int value) { return CBaseGame::IsInventoryClosed(value); }
bool CFindObject::HasHintInGame(int gameNumber) { (void)gameNumber; return false; }
void CFindObject::PlayLinkedGame(int value) { (void)value; }
void CFindObject::CancelDrag() { CBaseGame::CancelDrag(); }
void CFindObject::UpdateHintButton() {}
void CFindObject::RenderEmitter(HintArrow& arrow) { (void)arrow; }
void CFindObject::RenderEmitters(int layer) { (void)layer; }
bool CFindObject::GetHintArea(CWorldObject* object, hgeVector& point, float* angle)
{
    (void)object, (void)point, (void)angle;
    return false;
}
std::string CFindObject::GetNextObjectName() { return {}; }
void CFindObject::UpdateToolbar() {}
bool CFindObject::IsObjectAvailable(CWorldObject* object) { return object && object->IsVisible(); }
bool CFindObject::IsObjectClickable(CWorldObject* object) { return object && object->IsEnabled(); }
CWorldObject* CFindObject::FindHintObject() { return nullptr; }

// ------------------------------------------------ the least frame update

BaseObject* CFindObject::GetObjectAt(const hgeVector& point)
{
    // A hit test runs the object's intersect actions, so only the topmost
    // candidate is asked first and the walk stops at the first hit: top
    // layer first, and within a layer the later object, which lies on top.
    // The pointer moves every frame while the scene's objects and their
    // layers seldom change: the order is sorted again only when the filed
    // objects or a layer differ from the last pick, and both lists keep
    // their room, so a pick neither allocates nor sorts.
    size_t filed = 0;
    bool same = true;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != this)
            continue;
        for (CWorldObject* object : entry.objects) {
            const int layer = object->GetLayer();
            if (same && filed < m_pickFiled.size() && m_pickFiled[filed].object == object &&
                m_pickFiled[filed].layer == layer) {
                ++filed;
                continue;
            }
            if (same) {
                same = false;
                m_pickFiled.resize(filed);
            }
            m_pickFiled.push_back({object, layer});
            ++filed;
        }
    }
    if (same && filed != m_pickFiled.size()) {
        same = false;
        m_pickFiled.resize(filed);
    }
    if (!same) {
        m_pickOrder.assign(m_pickFiled.begin(), m_pickFiled.end());
        std::stable_sort(m_pickOrder.begin(), m_pickOrder.end(),
                         [](const PickPlace& a, const PickPlace& b) { return a.layer < b.layer; });
    }
    for (auto it = m_pickOrder.rbegin(); it != m_pickOrder.rend(); ++it) {
        CWorldObject* object = it->object;
        if (object->IsVisible() && object->IsPickable() && !object->m_pickOff && object->HitTest(point))
            return object;
    }
    return nullptr;
}

void CFindObject::AddFlyingEffect(CSpriteEffect* effect)
{
    if (effect)
        m_flights.emplace_back(effect);
}

void CFindObject::Update(float dt)
{
    CBaseGame::Update(dt);
    for (auto& flight : m_flights)
        flight->Update(dt);
    std::erase_if(m_flights, [](const std::unique_ptr<CSpriteEffect>& flight) { return flight->IsFinished(); });
}

void CFindObject::Render()
{
    for (auto& flight : m_flights) {
        const hgeVector at = flight->GetEffectPosition();
        flight->DrawAt(at.x, at.y, 0.0f, nullptr, 1.0f, 255.0f, false);
    }
}

bool CFindObject::ProcessClick(const hgeVector& screenPoint)
{
    CWorldObject* object = CWorldObjectRegistry::PickObject(screenPoint, this);
    if (!object || !object->IsEnabled())
        return false;
    ActionForObjects(object);
    object->IterateState(-1, false);
    return true;
}
