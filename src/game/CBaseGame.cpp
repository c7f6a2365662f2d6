#include "game/CBaseGame.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <cctype>
#include "engine/render/CursorSprites.h"
#include "game/CGameControlCenter.h"
#include "game/CParticleHint.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CMultiElement.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/GuiMessage.h"
#include "scene/CFlyObject.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/services/StageLink.h"
#include "objects/services/LogicalPointer.h"
#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"

namespace {

// The game-event group and the events a game sends itself.
constexpr int kBaseGameEventGroup = 1;
constexpr int kBaseGameEventFlightAdded = 36;
// GUI messages to the tool bar.
constexpr int kBaseGameMsgVisible = 13;
constexpr int kBaseGameMsgHide = 14;
// Where objects the game adds on layer 0 go, and how far the top node sits
// above the root.
constexpr int kBaseGameAddedLayer = 7000;
constexpr int kBaseGameTopLayerDelta = 700;

std::vector<CBaseGame*> g_deferredGameDeletes;

// The inventory strip of the tool bar, when it is one.
CMultiElement* BaseGameInventoryStrip()
{
    return dynamic_cast<CMultiElement*>(CBaseGame::FindInventoryPanel());
}

// The pieces of a text between the delimiter characters, empty ones dropped.
std::vector<std::string> BaseGameSplit(const std::string& text, const char* delimiters)
{
    std::vector<std::string> pieces;
    SplitStringInto(text, delimiters, pieces);
    return pieces;
}

// A number read by its leading digits (with an optional sign); 0 when the
// text starts with none.
int BaseGameLeadingInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

// The value of "key:value" among parameter strings; the same rule serves
// the game's strings and its description's "game_params".
const std::string* BaseGameFindParamString(const std::vector<std::string>& strings, const std::string& key,
                                           std::string* value)
{
    for (const std::string& text : strings) {
        const std::vector<std::string> pieces = BaseGameSplit(text, ":");
        if (pieces.size() >= 2 && pieces[0] == key) {
            if (value)
                *value = pieces[1];
            return &text;
        }
    }
    return nullptr;
}

void BaseGameReplaceParam(std::vector<std::string>& strings, const std::string& key, const std::string& value)
{
    const std::string joined = key + ":" + value;
    for (std::string& text : strings) {
        const std::vector<std::string> pieces = BaseGameSplit(text, ":");
        if (pieces.size() >= 2 && pieces[0] == key) {
            text = joined;
            return;
        }
    }
    strings.push_back(joined);
}

CGuiManager* BaseGameGui()
{
    return g_guiManager.get();
}

void BaseGameSendToToolbar(int code, const char* name)
{
    CGuiManager* gui = BaseGameGui();
    if (!gui)
        return;
    if (CBaseGui* toolbar = gui->FindGuiElement("toolbar_panel")) {
        GuiMessage message(code);
        message.name = name;
        toolbar->ProcessMessage(message);
    }
}

// The world objects the registry files for a game, in its order.
template <class Visit>
void BaseGameForEachObject(const CBaseGame* game, Visit visit)
{
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects)
            visit(object);
    }
}

}  // namespace

// ------------------------------------------------------------ nodes

void BaseGameRender::Animate(float dt)
{
    UpdateTweens(dt);
}

void BaseGameRender::Render(const RenderState&)
{
    if (m_pGame)
        m_pGame->RenderBack();
}

void BaseGameRenderUp::Render(const RenderState&)
{
    if (m_pGame)
        m_pGame->Render();
}

// ---------------------------------------------------- delayed calls

void DelayedCallQueue::Add(Callback callback, float seconds)
{
    DelayedCall call;
    call.callback = std::make_shared<Callback>(std::move(callback));
    call.timeLeft = seconds;
    m_calls.push_back(std::move(call));
}

void DelayedCallQueue::Advance(float dt)
{
    // By index and only over the calls there at the start: a call may add
    // calls (they wait for the next frame) or clear the queue by releasing
    // its game (the walk ends there).
    const uint32_t clearsAtStart = m_clearCount;
    size_t end = m_calls.size();
    size_t i = 0;
    while (i < end && i < m_calls.size()) {
        if (m_calls[i].done) {
            m_calls.erase(m_calls.begin() + static_cast<std::ptrdiff_t>(i));
            --end;
            continue;
        }
        DelayedCall& call = m_calls[i];
        call.timeLeft -= dt;
        if (call.timeLeft <= 0.0f) {
            call.done = true;
            // Held here: the call may be erased while it runs.
            const std::shared_ptr<Callback> callback = call.callback;
            if (callback && *callback)
                (*callback)();
            if (m_clearCount != clearsAtStart)
                return;
        }
        ++i;
    }
}

void DelayedCallQueue::Clear()
{
    m_calls.clear();
    ++m_clearCount;
}

bool ScheduleGameCallback(std::function<void()> callback, int delayMs)
{
    if (!CGameControlCenter::m_pInstance)
        return false;
    CBaseGame* game = CGameControlCenter::m_pCurrentAddlyGame ? CGameControlCenter::m_pCurrentAddlyGame
                                                              : CGameControlCenter::m_pMainGame;
    if (!game)
        return false;
    game->GetDelayedCalls().Add(std::move(callback), static_cast<float>(delayMs) / 1000.0f);
    return true;
}

// ------------------------------------------------- deferred deletes

void DeferGameDelete(CBaseGame* game)
{
    if (!game)
        return;
    if (!game->IsInFrameUpdate()) {
        delete game;
        return;
    }
    if (std::find(g_deferredGameDeletes.begin(), g_deferredGameDeletes.end(), game) == g_deferredGameDeletes.end())
        g_deferredGameDeletes.push_back(game);
}

void FlushDeferredGameDeletes()
{
    // A destructor may defer again (a linked game): repeat until none is left.
    while (!g_deferredGameDeletes.empty()) {
        std::vector<CBaseGame*> games;
        games.swap(g_deferredGameDeletes);
        for (CBaseGame* game : games)
            delete game;
    }
}

size_t DeferredGameDeleteCount()
{
    return g_deferredGameDeletes.size();
}

// ------------------------------------------------------ construction

CBaseGame::CBaseGame()
{
    m_fSkipLineWait = g_gameParams.wait_time_skip_line;

    if (!CGameControlCenter::m_bCreatingPersistentGame) {
        const bool secondPlayer = PlayState::currentPlayer == 1;
        std::string sceneName = g_gameParams.particle_hint_scene;
        std::string inventoryName = g_gameParams.particle_hint_inventory;
        if (secondPlayer) {
            if (!g_gameParams.particle_hint_scene_2nd_player.empty())
                sceneName = g_gameParams.particle_hint_scene_2nd_player;
            if (!g_gameParams.particle_hint_inventory_2nd_player.empty())
                inventoryName = g_gameParams.particle_hint_inventory_2nd_player;
        }
        const std::string secondSceneName = sceneName;
        if (sceneName.empty())
            sceneName = "Get_Hint";
        m_pSceneHint = new CParticleHint(this, sceneName);
        m_pSceneHint->Init();
        m_pInventoryHint = new CParticleHint(this, secondSceneName);
        m_pInventoryHint->SetInventoryParticle(inventoryName);
        m_pInventoryHint->Init();
        m_nHintParticle1 = ParticleSystems::Create("Get_Hint", false);
        ParticleSystems::Start(m_nHintParticle1);
        m_nHintParticle2 = ParticleSystems::Create("Get_Hint", false);
        ParticleSystems::Start(m_nHintParticle2);
    }

    m_pRootNode = new BaseGameRender(this);
    m_pRootNode->SetLayer(0);
    m_pContentNode = new BaseObject();
    AddChild(m_pRootNode.get(), m_pContentNode.get());
}

CBaseGame::~CBaseGame()
{
    CBaseGame::Release();
    std::erase(g_deferredGameDeletes, this);
}

// ------------------------------------------------------------ release

void CBaseGame::Release()
{
    m_bReleased = 1;

    // 1. hover capture
    m_nHoverCapture = 0;
    m_pHoverObject = nullptr;
    m_bHoverFlag = 0;

    // 2. content node
    if (m_pContentNode) {
        const intrusive_ptr<BaseObject> content = std::move(m_pContentNode);
        content->RemoveFromParent();
        content->Release();
    }

    // 3. give the interface back what the game took; the map stays, so a
    // second release gives the same states back again
    for (auto& [key, saved] : m_mapSavedControlStates) {
        auto* control = dynamic_cast<CBaseGui*>(saved.control.get());
        if (!control)
            continue;
        if (saved.visibleSaved)
            control->SetVisible(saved.visible != 0);
        if (saved.enabledSaved)
            control->SetEnable(saved.enabled != 0);
    }

    // 4. delegates (the tool bar's pointer to this game is one)
    NotifyDelegatesReleased();

    // 5. the linked game
    if (CBaseGame* linked = std::exchange(m_pLinkedGame, nullptr)) {
        if (linked->m_pLinkedGame == this)
            linked->m_pLinkedGame = nullptr;
        DeferGameDelete(linked);
    }

    // 6. the display nodes: nothing may draw for this game any more
    if (m_pTopNode) {
        m_pTopNode->m_pGame = nullptr;
        m_pTopNode->RemoveFromParent();
        m_pTopNode = nullptr;
    }
    if (m_pRootNode) {
        const intrusive_ptr<BaseGameRender> root = std::move(m_pRootNode);
        root->m_pGame = nullptr;
        root->RemoveAllChildren();
        root->RemoveFromParent();
        root->Release();
    }

    // 7. blackout
    if (m_pBlackout) {
        m_pBlackout->RemoveFromParent();
        m_pBlackout = nullptr;
    }

    // 8. the description no longer runs this game
    if (m_pGameDesc && m_pGameDesc->m_pGame == this)
        m_pGameDesc->m_pGame = nullptr;

    // 9.-12. what Init changed of the sounds and the interface
    SetSoundsPaused(false);
    const std::string inventory = GetParam("inventory");
    if (inventory == "on")
        BaseGameSendToToolbar(kBaseGameMsgHide, "GBM_HIDE");
    else if (inventory == "off")
        BaseGameSendToToolbar(kBaseGameMsgVisible, "GBM_VISIBLE");
    if (GetParam("block_drag") == "on") {
        if (CMultiElement* strip = BaseGameInventoryStrip())
            strip->SetDragLock(false);
    }
    if (!GetParam("inv_params").empty()) {
        if (CMultiElement* strip = BaseGameInventoryStrip())
            strip->ApplyLayout("default");
    }

    // 13. hint particles: released and detached, kept for the destructor
    for (intrusive_ptr<CParticleHint>* member : {&m_pSceneHint, &m_pInventoryHint}) {
        const intrusive_ptr<CParticleHint> hint = std::move(*member);
        if (!hint)
            continue;
        hint->ClearHintSteps();
        hint->Release();
        hint->RemoveFromParent();
    }
    ParticleSystems::Destroy(m_nHintParticle1);
    ParticleSystems::Destroy(m_nHintParticle2);

    // 14. window back
    if (m_pWindowBackObject) {
        m_pWindowBackObject->RemoveFromParent();
        m_pWindowBackObject = nullptr;
    }
    m_pWindowBackSprite = nullptr;
    m_pWindowFrameSprite = nullptr;
    m_pWindowFrameDoneSprite = nullptr;
    m_pWindowBackDoneSprite = nullptr;

    // 15. arrow animation
    if (m_nArrowAnimation != -1)
        CAnimationLibrary::Instance().ReleaseInstance(m_nArrowAnimation, true);
    m_nArrowAnimation = -1;

    // 16.-17. added objects and flights still held by world objects
    ReleaseAddedObjects();

    // 18. state frames stay referenced, detached
    for (intrusive_ptr<BaseObject>& frame : m_pStateFrames) {
        if (frame)
            frame->RemoveFromParent();
    }

    // 19. exit mask
    ParticleSystems::Destroy(m_nExitMaskParticle);
    m_nExitMaskParticle = -1;
    m_bExitMaskKeepAlive = 0;

    // 20.-21.
    m_vStackActivePairs.clear();
    m_vStackQueuedPairs.clear();
    m_delayedCalls.Clear();
}

// --------------------------------------------------------------- set-up

bool CBaseGame::Init()
{
    // 1. arrow animation, made once
    if (m_nArrowAnimation == -1 && m_pGameDesc)
        m_nArrowAnimation = CAnimationLibrary::Instance().CreateInstance(m_pGameDesc->anim_translate_arrow.c_str());
    if (m_nArrowAnimation != -1)
        CAnimationLibrary::Instance().Play(m_nArrowAnimation, true, false, false);

    // 2.-4.
    SetUpStackedFind();
    SetSoundsPaused(true);
    m_nFindCount = BaseGameLeadingInt(GetParam("find_count"));
    m_bRenderBack = BaseGameLeadingInt(GetParam("block_render_back")) == 0 ? 1 : 0;

    // 5.
    ParsePromptTriggers(GetParam("promts"));
    ParseAchievements(GetParam("achievements"));

    // 6.-8. the controls the game works with
    CGuiManager* gui = BaseGameGui();
    m_pRightMenu = gui ? gui->FindGuiElement("right_menu") : nullptr;
    m_pRemainingObjCtrl = m_pRightMenu ? m_pRightMenu->GetChild("remaining_obj", true) : nullptr;
    m_pFindListBox = nullptr;
    if (CBaseGui* toolbar = FindToolbarPanel())
        m_pFindListBox = dynamic_cast<CBaseListBox*>(toolbar->GetChild("list_game", true));
    if (gui) {
        for (const char* name : {"left_rotate_btn", "right_rotate_btn"}) {
            if (CBaseGui* button = gui->FindGuiElement(name)) {
                button->SetVisible(false);
                button->SetEnable(false);
            }
        }
    }

    // 9.-11. the interface and other games' objects for the time of the game
    const std::string inventory = GetParam("inventory");
    if (inventory == "on")
        BaseGameSendToToolbar(kBaseGameMsgVisible, "GBM_VISIBLE");
    else if (inventory == "off")
        BaseGameSendToToolbar(kBaseGameMsgHide, "GBM_HIDE");
    if (GetParam("block_drag") == "on") {
        if (CMultiElement* strip = BaseGameInventoryStrip())
            strip->SetDragLock(true);
    }
    for (const auto& [key, visible] : {std::pair<const char*, bool>{"set_visible_global", true},
                                       std::pair<const char*, bool>{"set_invisible_global", false}}) {
        for (const std::string& name : BaseGameSplit(GetParam(key), "|")) {
            if (CWorldObject* object = CWorldObjectRegistry::FindByName(name, nullptr))
                object->SetVisible(visible);
        }
    }
    const std::vector<std::string> invisible = BaseGameSplit(GetParam("set_invisible"), "|");
    if (!invisible.empty()) {
        BaseGameForEachObject(this, [&invisible](CWorldObject* object) {
            const THidingObjectDesc* description = object->GetDescription();
            if (description && std::find(invisible.begin(), invisible.end(), description->name) != invisible.end())
                object->SetVisible(false);
        });
    }

    // 12.-13.
    ApplyControlStates();
    if (!GetParam("trans_area_ignore_inventory").empty())
        m_bIgnoreInventoryArea = 1;

    // 14.-15. the top node and the root's name
    if (!m_pTopNode && m_pRootNode) {
        m_pTopNode = new BaseGameRenderUp(this);
        m_pTopNode->SetName("render_up");
        m_pTopNode->SetLayer(m_pRootNode->GetLayer() + kBaseGameTopLayerDelta);
        AddChild(m_pRootNode.get(), m_pTopNode.get());
    }
    if (m_pGameDesc && m_pRootNode) {
        const int type = m_pGameDesc->game_type;
        m_pRootNode->SetName(type != 2000 && type != 0 ? "Frame" : "Game");
    }

    // 16.
    const std::string invParams = GetParam("inv_params");
    if (!invParams.empty()) {
        if (CMultiElement* strip = BaseGameInventoryStrip())
            strip->ApplyLayout(invParams);
    }
    return true;
}

void CBaseGame::SetUpStackedFind()
{
    std::string enable = GetParam("stack_find_enable");
    std::string disable = GetParam("stack_find_disable");
    if (enable.empty())
        return;
    std::erase_if(enable, [](unsigned char c) { return std::isspace(c) != 0; });
    std::erase_if(disable, [](unsigned char c) { return std::isspace(c) != 0; });

    const auto pairOf = [this](const std::string& piece, bool& wellFormed) {
        const std::vector<std::string> names = BaseGameSplit(piece, "+");
        wellFormed = names.size() == 2;
        if (!wellFormed)
            return std::pair<CWorldObject*, CWorldObject*>{};
        return std::pair{FindGameObjectByName(this, names[0]), FindGameObjectByName(this, names[1])};
    };
    int missing = 0;
    for (const std::string& piece : BaseGameSplit(enable, ";")) {
        bool wellFormed = false;
        const auto pair = pairOf(piece, wellFormed);
        if (!wellFormed)
            continue;
        if (pair.first && pair.second)
            m_vStackActivePairs.push_back(pair);
        else
            ++missing;
    }
    for (const std::string& piece : BaseGameSplit(disable, ";")) {
        bool wellFormed = false;
        const auto pair = pairOf(piece, wellFormed);
        if (!wellFormed || !pair.first || !pair.second)
            continue;
        if (missing > 0) {
            --missing;
            m_vStackActivePairs.push_back(pair);
        } else {
            m_vStackQueuedPairs.push_back(pair);
        }
    }
}

void CBaseGame::PromoteStackedFind(CWorldObject* found)
{
    if (m_vStackActivePairs.empty() || !found || m_vStackQueuedPairs.empty())
        return;
    const auto taken = std::find_if(m_vStackActivePairs.begin(), m_vStackActivePairs.end(), [found](const auto& pair) {
        return pair.first && pair.second && pair.first == found;
    });
    if (taken == m_vStackActivePairs.end())
        return;
    const auto next = m_vStackQueuedPairs.front();
    if (next.first)
        next.first->IterateState(-1, false);
    if (next.second && taken->second)
        next.second->SetPosition(taken->second->GetPosition());
    m_vStackActivePairs.erase(taken);
    m_vStackActivePairs.push_back(next);
    m_vStackQueuedPairs.erase(m_vStackQueuedPairs.begin());
}

// Scene achievements are granted by the achievement manager, which the game
// base cannot reach yet: the definitions are kept, nothing is granted.
void CBaseGame::ParseAchievements(const std::string&)
{
    m_mapSceneAchievements.clear();
}

void CBaseGame::CheckSceneAchievement(int) {}

// ------------------------------------------------------------ per frame

void CBaseGame::Update(float dt)
{
    ++m_nFrameUpdateDepth;
    if (Profile* profile = ProfileManager::GetCurrentProfile())
        profile->GetProgress().m_fValue += dt;

    ShowNextPrompt();
    if (m_pRemainingObjCtrl)
        m_pRemainingObjCtrl->SetVisible(m_nFindMode == 3 || m_nFindMode == 4);
    if (m_pGameDesc) {
        const int cursor = CursorSprites::FindIndex(m_pGameDesc->game_cursor);
        if (cursor >= 0)
            CursorSprites::Select(cursor);
    }
    --m_nFrameUpdateDepth;
}

void CBaseGame::UpdateInterface(float dt)
{
    ++m_nFrameUpdateDepth;
    // 1. flights that reached the inventory (the panel is looked up only
    // while some are on their way)
    if (!m_vPendingFlights.empty() && FindInventoryPanel())
        FinishArrivedFlights();
    // 2.-4. the window around the game
    UpdateBlackoutAlpha();
    UpdateBackObject();
    UpdateStateFrame();
    // 5. delayed calls (one may release this game: nothing after it then)
    m_delayedCalls.Advance(dt);
    if (!m_bReleased) {
        // 6. hint particles and the arrow
        ParticleSystems::Update(dt, m_nHintParticle1);
        ParticleSystems::Update(dt, m_nHintParticle2);
        if (m_nArrowAnimation != -1)
            CAnimationLibrary::Instance().Update(m_nArrowAnimation, dt);
        // 7. the exit mask lives only while ShowExitMask runs every frame
        if (m_nExitMaskParticle != -1) {
            if (m_bExitMaskKeepAlive) {
                ParticleSystems::Update(dt, m_nExitMaskParticle);
                m_bExitMaskKeepAlive = 0;
            } else {
                ParticleSystems::Destroy(m_nExitMaskParticle);
                m_nExitMaskParticle = -1;
            }
        }
    }
    --m_nFrameUpdateDepth;
}

// ------------------------------------------------------- small slots

bool CBaseGame::LoadBehavior() { return true; }
bool CBaseGame::InitSolved() { return true; }
void CBaseGame::UpdateInput(int) {}
void CBaseGame::SolveInstantly() {}
void CBaseGame::UpdateOpening(int) {}
void CBaseGame::RenderBack() {}
void CBaseGame::RenderBackExtra() {}
void CBaseGame::RenderHook() {}
void CBaseGame::Render() {}
void CBaseGame::RenderNextLocationText() {}
void CBaseGame::ReservedA() {}
bool CBaseGame::ReservedB() { return false; }
bool CBaseGame::IsReadyToFinish() { return true; }
void CBaseGame::ReleaseExtensions() {}
bool CBaseGame::InitFromDescriptionFirst(int) { return false; }
bool CBaseGame::ReservedC() { return false; }
int CBaseGame::ReservedD(int, int) { return 0; }
void CBaseGame::RenderFoundMarks() {}
CWorldObject* CBaseGame::GetHintTarget(int, int) { return nullptr; }
bool CBaseGame::IsSolvedForHint() { return false; }
bool CBaseGame::InitFromDescriptionNext(int) { return false; }
void CBaseGame::ReservedE() {}
bool CBaseGame::Skip() { return true; }
void CBaseGame::ReservedF(int) {}
void CBaseGame::SetParamStrings(const std::vector<std::string>& strings) { m_vParamStrings = strings; }
void CBaseGame::DropDraggedObject() {}
bool CBaseGame::SaveStateIfPlayed(GameSaveRecord&) { return false; }
bool CBaseGame::SaveSceneXml(GameSaveRecord&) { return true; }
int CBaseGame::LoadStateAlt(const GameSaveRecord&, int) { return 0; }
bool CBaseGame::IsFindGame() { return false; }
bool CBaseGame::HasOwnHint() { return false; }
void CBaseGame::ShowHint(HintResult*) {}
void CBaseGame::SetComplete(bool) {}
void CBaseGame::RemoveFromRegistrySet() {}
void CBaseGame::SetGameDesc(TGame* description) { m_pGameDesc = description; }
bool CBaseGame::ReservedG() { return true; }
void CBaseGame::SetReplayMode(bool) {}
bool CBaseGame::IsInPlay() { return false; }
void CBaseGame::ReservedH(int) {}
bool CBaseGame::ApplyGameResult(bool) { return true; }
void CBaseGame::ActionForObjects(CWorldObject*) {}
void CBaseGame::ReservedI() {}
bool CBaseGame::IsLiveGame() { return false; }
void CBaseGame::EnterReplayMode() {}
void CBaseGame::ReservedJ() {}
bool CBaseGame::ReservedK(int) { return false; }
void CBaseGame::ApplySavedObjectPositions() {}
bool CBaseGame::FindNextObject() { return false; }
bool CBaseGame::KeepsWindowOnClick() { return false; }
bool CBaseGame::IsInventoryClosed(int) { return true; }
float CBaseGame::GetProgress() { return 0.0f; }
bool CBaseGame::HasHintInGame(int) { return false; }
void CBaseGame::Reset() {}
void CBaseGame::Restart() {}
void CBaseGame::PlayLinkedGame(int) {}
void CBaseGame::CancelDrag() {}
void CBaseGame::SetListVisible(bool) {}
void CBaseGame::UpdatePuzzle(int) {}
void CBaseGame::OnControlCenterRelease() {}
void CBaseGame::FinalHook() {}

void CBaseGame::ResetHintArrows(int value)
{
    if (m_pSceneHint)
        m_pSceneHint->ResetHintArrows(value);
    if (m_pInventoryHint)
        m_pInventoryHint->ResetHintArrows(value);
}

BaseObject* CBaseGame::GetObjectAt(float x, float y, CBaseGame* game)
{
    // The current scene picks for the given game; a scripted test run's
    // designated object comes with the test driver.
    return CWorldObjectRegistry::PickObject(hgeVector(x, y), game);
}

// ------------------------------------------------- parameters and links

std::string CBaseGame::GetParam(const std::string& key) const
{
    std::string value;
    BaseGameFindParamString(m_vParamStrings, key, &value);
    return value;
}

void CBaseGame::SetParam(const std::string& key, const std::string& value)
{
    BaseGameReplaceParam(m_vParamStrings, key, value);
    if (m_pGameDesc)
        BaseGameReplaceParam(m_pGameDesc->game_params, key, value);
}

int CBaseGame::GetGameType() const
{
    return m_pGameDesc ? m_pGameDesc->game_type : 0;
}

SceneGame* CBaseGame::GetLinkedGame() const
{
    return m_pLinkedGame;
}

int CBaseGame::GetGameNumber() const
{
    return m_pGameDesc ? m_pGameDesc->n : -1;
}

// ------------------------------------------------------ display nodes

float CBaseGame::GetAlpha() const
{
    return m_pRootNode ? static_cast<float>(m_pRootNode->GetAlpha()) : 0.0f;
}

uint8_t CBaseGame::GetAlphaByte() const
{
    return m_pRootNode ? m_pRootNode->GetAlpha() : 0;
}

int CBaseGame::GetAlphaInt() const
{
    return GetAlphaByte();
}

int CBaseGame::GetRootLayer() const
{
    return m_pRootNode ? m_pRootNode->GetLayer() : 0;
}

void CBaseGame::AddSceneObject(BaseObject* object)
{
    if (!object)
        return;
    const intrusive_ptr<BaseObject> hold(object);
    if (object->GetLayer() == 0)
        object->SetLayer(kBaseGameAddedLayer);
    if (BaseObject* root = Service<StageLink>::Get().SceneRoot())
        AddChild(root, object);
    m_lAddedObjects.push_back(hold);
    if (auto* flight = dynamic_cast<CFlyObject*>(object); flight && flight->GetTargetElement()) {
        CEventsManager::PushArgument(flight->GetTargetElement()->GetName());
        CEventsManager::SendEvent(kBaseGameEventGroup, kBaseGameEventFlightAdded, this);
    }
}

void CBaseGame::RemoveSceneObject(BaseObject* object)
{
    if (!object)
        return;
    const auto it = std::find_if(m_lAddedObjects.begin(), m_lAddedObjects.end(),
                                 [object](const intrusive_ptr<BaseObject>& added) { return added.get() == object; });
    // Held until it has left its parent: the list may be its last holder.
    intrusive_ptr<BaseObject> hold(object);
    if (it != m_lAddedObjects.end())
        m_lAddedObjects.erase(it);
    object->RemoveFromParent();
}

void CBaseGame::ReleaseAddedObjects()
{
    std::vector<intrusive_ptr<BaseObject>> added;
    added.swap(m_lAddedObjects);
    for (const intrusive_ptr<BaseObject>& object : added) {
        object->Release();
        object->RemoveFromParent();
    }
}

void CBaseGame::SetSoundsPaused(bool paused)
{
    for (const std::string& name : BaseGameSplit(GetParam("pause_sounds"), ";")) {
        if (paused)
            CSoundSystem::PauseSound(name);
        else
            CSoundSystem::ResumeSound(name);
    }
}

void CBaseGame::SetHoverCapture(BaseObject* object, bool flag)
{
    m_pHoverObject = object;
    m_bHoverFlag = flag ? 1 : 0;
}

// -------------------------------------------------------------- window

void CBaseGame::OnFrameOpened()
{
    m_nWindowState = 2;
    const auto notifyOpened = [](const TGame* description) {
        if (!description)
            return;
        CWorldObjectRegistry::NotifyCondition(7, description->id.empty() ? std::to_string(description->n) : description->id,
                                              0);
    };
    notifyOpened(m_pGameDesc);
    if (m_pLinkedGame) {
        notifyOpened(m_pLinkedGame->m_pGameDesc);
        if (m_pLinkedGame->m_pRootNode && m_pRootNode)
            m_pLinkedGame->m_pRootNode->SetPosition(m_pRootNode->GetPosition());
    }
}

bool CBaseGame::IsMouseOverGame()
{
    if (m_bHoverFlag || m_pHoverObject)
        return true;
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    const bool done = IsComplete();

    hgeSprite* back = done && m_pWindowBackDoneSprite ? m_pWindowBackDoneSprite : m_pWindowBackSprite;
    if (m_pGameDesc && m_pGameDesc->easy_game != -1 && done && m_pWindowBackEasyDoneSprite)
        back = m_pWindowBackEasyDoneSprite;

    // The test of the pointer against a sprite placed with its hot spot at
    // `at`: the mask's pixels when there is a mask, else the box.
    const auto maskHit = [this, mx, my](const hgeVector& at) {
        float hx = 0.0f;
        float hy = 0.0f;
        m_pWindowMaskSprite->GetHotSpot(&hx, &hy);
        const float left = at.x - hx;
        const float top = at.y - hy;
        return g_pHGE && g_pHGE->Texture_IsOpaqueAt(m_pWindowMaskSprite->GetTexture(), static_cast<int>(mx - left),
                                                    static_cast<int>(my - top), false, 0);
    };
    if (back) {
        if (m_pWindowMaskSprite)
            return maskHit(m_vWindowOrigin);
        float hx = 0.0f;
        float hy = 0.0f;
        back->GetHotSpot(&hx, &hy);
        const float left = m_vWindowOrigin.x - hx;
        const float top = m_vWindowOrigin.y - hy;
        if (mx >= left && mx < left + back->GetWidth() && my >= top && my < top + back->GetHeight())
            return true;
    }
    hgeSprite* frame = done && m_pWindowFrameDoneSprite ? m_pWindowFrameDoneSprite : m_pWindowFrameSprite;
    if (!frame)
        return false;
    if (m_pWindowMaskSprite)
        return maskHit(m_vWindowOrigin);
    const float left = m_vWindowOrigin.x;
    const float top = m_vWindowOrigin.y;
    return mx > left && mx < left + frame->GetWidth() && my > top && my < top + frame->GetHeight();
}
