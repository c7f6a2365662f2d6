#include "game/CGameControlCenter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/CFindObject.h"
#include "game/services/GameWindowHost.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/services/ControlCenterGui.h"
#include "media/CMovieManager.h"
#include "media/services/LocationMusic.h"
#include "media/services/MovieControlCenterLink.h"
#include "objects/BaseObject.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/ObjectEventWaits.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/SceneDescriptionLoader.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/services/StageLink.h"
#include "xml/GameParams.h"
#include "xml/bound_xml_loader.h"

int GameFlowState = 0;
std::vector<std::string> PendingNameList;

CBaseGame* CGameControlCenter::m_pPersistentGame = nullptr;
CGameControlCenter* CGameControlCenter::m_pInstance = nullptr;
CBaseGame* CGameControlCenter::m_pMainGame = nullptr;
CBaseGame* CGameControlCenter::m_pCurrentAddlyGame = nullptr;
bool CGameControlCenter::m_bCreatingPersistentGame = false;
TLocation* CGameControlCenter::m_pCurrentLocationDesc = nullptr;
TSubLocation* CGameControlCenter::m_pCurrentSubLocationDesc = nullptr;

namespace {
// The state a finished game keeps in its sub-location.
constexpr int kGameStateDone = 2;

// The dialogs that hold the whole game back while one is open.
constexpr const char* kCenterBlockingDialogs[] = {
    "exit_dialog",     "menu_dialog",     "setting_dialog", "MinigameHexagonLoseDialog", "CustomDifficlutyDialog",
    "credits_dialog", "task_dialog",
};

void CenterLog(const char* format, int value)
{
    if (g_pHGE)
        g_pHGE->System_Log(format, value);
}

}  // namespace

bool IsBlockingDialogOpen()
{
    if (!g_guiManager)
        return false;
    for (const char* name : kCenterBlockingDialogs) {
        if (g_guiManager->FindOpenDialog(name))
            return true;
    }
    return false;
}

bool LocationList(const char* path, TLocation& out)
{
    out = TLocation();
    if (!path || !LoadBoundFile(out, path, "Location")) {
        out = TLocation();
        return false;
    }
    out.ApplySubLocationDependencies();
    return true;
}

bool LoadGameList(const TLocation& list, const std::string& location, std::vector<TGame*>& out)
{
    out.clear();
    const TSubLocation* chosen = nullptr;
    char* end = nullptr;
    const long number = std::strtol(location.c_str(), &end, 10);
    const bool numbered = !location.empty() && end && *end == '\0' && number >= 0;
    for (const TSubLocation& sub : list.Location) {
        if (numbered && sub.n == number) {
            chosen = &sub;
            break;
        }
    }
    if (!chosen && !numbered) {
        // The first player's default sub-location, else the first one.
        int fallback = -1;
        for (const TPlayerBlockDesc& player : list.Players_Desc_Blocks) {
            if (player.player_index == 0) {
                fallback = player.Default_SubLocation;
                break;
            }
        }
        for (const TSubLocation& sub : list.Location) {
            if (sub.n == fallback) {
                chosen = &sub;
                break;
            }
        }
        if (!chosen && !list.Location.empty())
            chosen = &list.Location.front();
    }
    if (!chosen)
        return false;
    for (const TGame& game : chosen->Games)
        out.push_back(const_cast<TGame*>(&game));
    return true;
}

// ------------------------------------------------------------ services

// What the lower layers ask of the control center, answered while it lives.
struct CGameControlCenter::Answers final : public ControlCenterLink,
                                           public ControlCenterGui,
                                           public MovieControlCenterLink,
                                           public HiddenObjectView,
                                           public LocationMusic,
                                           public GameWindowHost {
    explicit Answers(CGameControlCenter& owner)
        : center(owner)
    {
    }

    // ---- ControlCenterLink
    bool SetToolbarHidden(bool hidden) override
    {
        CBaseGui* toolbar = center.FindGuiElement("toolbar_panel");
        if (!toolbar)
            return false;
        toolbar->SetVisible(!hidden);
        return true;
    }
    bool IsUpdatingNestedGame() override { return center.m_bUpdatingNested; }
    bool CanClampScreenOffset() override { return center.m_bFirstUpdateDone; }
    bool IsMiniWindowPartner(const SceneGame* game) override
    {
        // The main game under an open mini window is the partner of the
        // game in it.
        return game && center.IsMiniWindowOpen() && game == static_cast<const SceneGame*>(center.m_pMainGame);
    }
    int GameStatus(int gameNumber) override
    {
        return center.FindGame(gameNumber) ? center.GetGameState(gameNumber) : -1;
    }

    // ---- ControlCenterGui
    bool RunningGameType(int* type) override
    {
        CBaseGame* game = center.GetCurrentGame();
        if (!game)
            return false;
        if (type)
            *type = game->GetGameDesc() ? game->GetGameDesc()->game_type : -1;
        return true;
    }
    bool ClipGame(ClipButtonGame* out) override
    {
        if (!out)
            return true;
        *out = ClipButtonGame();
        CBaseGame* game = center.GetCurrentGame();
        if (!game || !game->IsFindGame())
            return true;
        const TGame* entry = game->GetGameDesc();
        out->exists = true;
        out->type = entry ? entry->game_type : -1;
        out->status = entry ? center.GetGameState(entry->n) : 0;
        out->inPlay = game->IsInPlay();
        out->ownHint = game->HasOwnHint();
        out->actLikeGame = !game->GetParam("act_like_game").empty();
        return true;
    }
    bool PlayerHintsAllowed() override { return !center.IsMoviePlaying(); }
    void AddHoldingDialog(const std::string& name) override { center.m_setHoldingDialogs.insert(name); }
    void ShowCredits() override
    {
        const char* name = g_gameParams.is_creep_credits ? "credits_dialog" : "help_global";
        if (auto* dialog = dynamic_cast<CXDialog*>(center.FindGuiElement(name)))
            dialog->Show();
    }

    bool ToolbarState(ToolbarGameState* out) override
    {
        if (!out)
            return true;
        *out = ToolbarGameState();
        if (CBaseGame* main = center.m_pMainGame) {
            out->mainGame = true;
            out->mainGameType = main->GetGameDesc() ? main->GetGameDesc()->game_type : -1;
            out->mainFindType = IsFindTypeGame(main);
            out->mainItemsInFlight = !main->m_vPendingFlights.empty();
        }
        if (CBaseGame* running = center.GetCurrentGame())
            out->runningCategory = running->GetGameCategory();
        if (!center.m_vAddedGames.empty()) {
            CBaseGame* added = center.m_vAddedGames.back();
            out->addedGame = true;
            out->addedInPlay = added->IsInPlay();
            out->addedKeepsInventoryDown = added->GetParam("inventory_up_move") == "FALSE";
        }
        out->blockingDialogOpen = IsBlockingDialogOpen();
        return true;
    }
    void UpdateMainProgressBar(int value) override
    {
        if (CBaseGame* main = center.m_pMainGame)
            main->UpdateProgressBar(static_cast<float>(value));
    }
    void InventoryScene(int* gameNumber, int* category) override
    {
        CBaseGame* main = center.m_pMainGame;
        *gameNumber = main && main->GetGameDesc() ? main->GetGameDesc()->n : -1;
        *category = main ? main->GetGameCategory() : 0;
    }

    // ---- MovieControlCenterLink
    void HideToolbarButtons(bool hide) override { SetToolbarHidden(hide); }

    // ---- HiddenObjectView
    // The game showing a find list answers for itself while it does; the
    // center stands in for the main game otherwise.
    bool FindListTarget(const std::string& type, hgeVector* point) override
    {
        CBaseGame* main = center.m_pMainGame;
        return main && !main->IsReleased() && main->FindListTarget(type, point);
    }
    void RemoveAddedObject(BaseObject* object) override
    {
        if (CBaseGame* game = center.GetCurrentGame())
            game->RemoveSceneObject(object);
    }
    void ClearSceneFileCache() override { ClearSceneDescriptionCache(); }

    // ---- LocationMusic
    bool NextBackMusic(std::string* name, float* pause) override
    {
        const std::vector<std::string>& tracks = center.m_location.MusicArray;
        if (tracks.empty())
            return false;
        const size_t index = center.m_nMusicIndex % tracks.size();
        center.m_nMusicIndex = index + 1;
        if (name)
            *name = tracks[index];
        if (pause) {
            const std::vector<float>& pauses = center.m_location.PauseMusicArray;
            *pause = index < pauses.size() ? pauses[index] : g_gameParams.pause_between_sound;
        }
        return true;
    }

    // ---- GameWindowHost
    const TSubGameDesc* FindSubGameEntry(int gameNumber) override
    {
        TSubLocation* sub = center.GetCurrentSubLocationDesc();
        if (!sub)
            return nullptr;
        for (const TGame& game : sub->Games) {
            if (const TSubGameDesc* entry = center.FindSubGame(game.n, gameNumber))
                return entry;
        }
        return nullptr;
    }
    bool IsGameDone(const CBaseGame* game) override
    {
        return game && game->GetGameDesc() && center.GetGameState(game->GetGameDesc()->n) == kGameStateDone;
    }
    void CloseMiniWindow(CBaseGame* game, bool keepParent, bool force) override
    {
        center.CloseMiniWindow(game, keepParent, force);
    }

    CGameControlCenter& center;
    ScopedBind<GameWindowHost> windowBind{*this};
    ScopedBind<ControlCenterLink> linkBind{*this};
    ScopedBind<ControlCenterGui> guiBind{*this};
    ScopedBind<MovieControlCenterLink> movieBind{*this};
    ScopedBind<HiddenObjectView> viewBind{*this};
    ScopedBind<LocationMusic> musicBind{*this};
};

// ------------------------------------------------------------ the center

CGameControlCenter::CGameControlCenter()
{
    m_pInstance = this;
}

CGameControlCenter::~CGameControlCenter()
{
    // The scene releases the center first; a center dropped without it
    // still lets its games and its services go.
    Release();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool CGameControlCenter::Init(const char* listPath)
{
    m_pInstance = this;
    m_bReleased = false;
    m_bFirstUpdateDone = false;
    m_mapGuiElements.clear();
    m_setHoldingDialogs.clear();
    if (!m_answers)
        m_answers = std::make_unique<Answers>(*this);

    if (m_pRootLayer)
        m_pRootLayer->RemoveFromParent();
    m_pRootLayer = new BaseObject();
    m_pRootLayer->SetName("control_center_root");
    m_pRootLayer->SetLayer(kRootLayer);
    if (BaseObject* sceneRoot = Service<StageLink>::Get().SceneRoot())
        AddChild(sceneRoot, m_pRootLayer.get());

    CWorldObjectRegistry::Reload();
    const char* path = listPath ? listPath : kLocationListPath;
    m_pCurrentSubLocationDesc = nullptr;
    if (!LocationList(path, m_location)) {
        if (g_pHGE)
            g_pHGE->System_Log("CGameControlCenter: no location list in %s", path);
        return false;
    }
    std::vector<TGame*> games;
    if (!LoadGameList(m_location, "-1", games)) {
        if (g_pHGE)
            g_pHGE->System_Log("CGameControlCenter: the location list %s holds no location", path);
        return false;
    }
    // The games of the list point into the chosen sub-location.
    for (TSubLocation& sub : m_location.Location) {
        if (!sub.Games.empty() && !games.empty() && &sub.Games.front() == games.front()) {
            m_pCurrentSubLocationDesc = &sub;
            break;
        }
    }
    if (!m_pCurrentSubLocationDesc && !m_location.Location.empty())
        m_pCurrentSubLocationDesc = &m_location.Location.front();
    m_pCurrentLocationDesc = &m_location;
    m_nCurrentSubLocation = m_pCurrentSubLocationDesc ? m_pCurrentSubLocationDesc->n : -1;
    CWorldObjectRegistry::GetDescriptionCache().SetResourceScript(
        m_location.Resources.empty() ? kDefaultObjectSprites : m_location.Resources);
    ObjectChecker::Instance()->Check(ObjectChecker::kCommonFolder, true);
    return m_pCurrentSubLocationDesc != nullptr;
}

bool CGameControlCenter::Start()
{
    return Play(-1);
}

bool CGameControlCenter::CreateMinigameKnown(int type)
{
    return type == 0;
}

CFindObject* CGameControlCenter::CreateMinigame(int type)
{
    switch (type) {
    case 0:
        return new CFindObject();
    default:
        // The other games come with their own classes.
        return nullptr;
    }
}

TGame* CGameControlCenter::FindGame(int n) const
{
    if (!m_pCurrentSubLocationDesc)
        return nullptr;
    for (TGame& game : m_pCurrentSubLocationDesc->Games) {
        if (game.n == n)
            return &game;
    }
    return nullptr;
}

std::vector<TSubGameDesc>* CGameControlCenter::FindSubGameList(int n) const
{
    TGame* game = FindGame(n);
    return game ? &game->subgames : nullptr;
}

TSubGameDesc* CGameControlCenter::FindSubGame(int n, int subGame) const
{
    std::vector<TSubGameDesc>* list = FindSubGameList(n);
    if (!list)
        return nullptr;
    for (TSubGameDesc& entry : *list) {
        if (entry.game == subGame)
            return &entry;
    }
    return nullptr;
}

int CGameControlCenter::GetGameState(int n) const
{
    const auto it = m_mapGameStates.find(n);
    return it == m_mapGameStates.end() ? 0 : it->second;
}

void CGameControlCenter::SetGameState(int n, int state)
{
    m_mapGameStates[n] = state;
}

CBaseGui* CGameControlCenter::FindGuiElement(const std::string& name)
{
    const auto it = m_mapGuiElements.find(name);
    if (it != m_mapGuiElements.end())
        return it->second;
    if (!g_guiManager)
        return nullptr;
    CBaseGui* found = g_guiManager->GetControl(kGameSlot, name);
    if (!found)
        found = g_guiManager->FindControlDeep(kGameSlot, name.c_str());
    // Only hits are kept: a control may come with a later interface.
    if (found)
        m_mapGuiElements[name] = found;
    return found;
}

int CGameControlCenter::NextAddedGameLayer() const
{
    const CBaseGame* below = m_vAddedGames.empty() ? m_pMainGame : m_vAddedGames.back();
    return kAddedGameLayerStep + (below ? below->GetRootLayer() : 0);
}

CFindObject* CGameControlCenter::MakeGame(TGame* entry, int layer)
{
    if (!entry)
        return nullptr;
    CFindObject* game = CreateMinigame(entry->game_type);
    if (!game) {
        CenterLog("CGameControlCenter: no game of type %d yet", entry->game_type);
        return nullptr;
    }
    game->SetGameDesc(entry);
    game->SetParamStrings(entry->game_params);
    entry->m_pGame = game;
    // The scene's objects take their layers from the root's.
    game->SetWindowLayer(layer);
    if (!game->InitFromDescription())
        CenterLog("CGameControlCenter: game %d has no scene description", entry->n);
    return game;
}

void CGameControlCenter::ShowGame(CBaseGame* game, int layer)
{
    game->SetWindowLayer(layer);
    game->ShowInScene(true);
    // Until the game hangs itself into the scene, the center does.
    BaseObject* root = game->GetRootObject();
    if (root && !root->GetParent() && m_pRootLayer)
        AddChild(m_pRootLayer.get(), root);
    game->Init();
}

bool CGameControlCenter::Play(int gameNumber)
{
    if (m_bReleased || !m_pCurrentSubLocationDesc)
        return false;
    CenterLog("CGameControlCenter::Play game_n=%d", gameNumber);
    TGame* entry = nullptr;
    if (gameNumber >= 0) {
        entry = FindGame(gameNumber);
    } else {
        int fallback = -1;
        for (const TPlayerBlockDesc& player : m_location.Players_Desc_Blocks) {
            if (player.player_index == m_nCurrentPlayer) {
                fallback = player.Default_Game;
                break;
            }
        }
        entry = FindGame(fallback);
        if (!entry && !m_pCurrentSubLocationDesc->Games.empty())
            entry = &m_pCurrentSubLocationDesc->Games.front();
    }
    if (!entry)
        return false;
    if (entry->starting_default_game_n >= 0 && entry->starting_default_game_n != entry->n &&
        FindGame(entry->starting_default_game_n))
        entry = FindGame(entry->starting_default_game_n);

    // A type without its class leaves the running games as they are.
    if (!CreateMinigameKnown(entry->game_type)) {
        CenterLog("CGameControlCenter: no game of type %d yet", entry->game_type);
        return false;
    }
    while (!m_vAddedGames.empty())
        CloseMiniWindow(m_vAddedGames.back(), false, true);
    if (m_pMainGame) {
        CBaseGame* old = m_pMainGame;
        m_pMainGame = nullptr;
        DropGame(old);
    }
    RefreshCurrentGame();

    CFindObject* game = MakeGame(entry);
    if (!game)
        return false;
    m_pMainGame = game;
    RefreshCurrentGame();
    ShowGame(game, 0);
    CenterLog("CGameControlCenter::Play m_nCurrentGame=%d", entry->n);
    return true;
}

bool CGameControlCenter::PlayAddlyGame(int gameNumber)
{
    if (m_bReleased)
        return false;
    TGame* entry = FindGame(gameNumber);
    if (!entry || entry->m_pGame)
        return false;
    CFindObject* game = MakeGame(entry, NextAddedGameLayer());
    if (!game)
        return false;
    AdoptAddedGame(game, entry);
    CenterLog("CGameControlCenter::PlayAddlyGame game_n=%d", gameNumber);
    return true;
}

void CGameControlCenter::AdoptAddedGame(CBaseGame* game, TGame* entry)
{
    if (!game)
        return;
    if (entry && !game->GetGameDesc()) {
        game->SetGameDesc(entry);
        entry->m_pGame = game;
    }
    const int layer = NextAddedGameLayer();
    m_vAddedGames.push_back(game);
    RefreshCurrentGame();
    ShowGame(game, layer);
    // The window flies open from where it was opened (at once without a
    // sub-game entry); closing plays the reverse and comes back here.
    game->PlayOpenEffect();
}

bool CGameControlCenter::CloseMiniWindow(CBaseGame* game, bool keepParent, bool force)
{
    (void)keepParent;
    (void)force;
    const auto it = std::find(m_vAddedGames.begin(), m_vAddedGames.end(), game);
    if (it == m_vAddedGames.end())
        return false;
    if (g_pHGE)
        g_pHGE->System_Log("CGameControlCenter::CloseMiniWindow game_n=%s",
                           game->GetGameDesc() ? std::to_string(game->GetGameDesc()->n).c_str() : "-");
    m_vAddedGames.erase(it);
    RefreshCurrentGame();
    DropGame(game);
    return true;
}

void CGameControlCenter::DropGame(CBaseGame* game)
{
    if (!game)
        return;
    game->Release();
    CWorldObjectRegistry::RemoveGame(game);
    if (TGame* entry = game->GetGameDesc(); entry && entry->m_pGame == game)
        entry->m_pGame = nullptr;
    if (BaseObject* root = game->GetRootObject())
        root->RemoveFromParent();
    DeleteGame(game);
}

void CGameControlCenter::DeleteGame(CBaseGame* game)
{
    // A game may close itself from its own update (a delayed call, the end
    // of its closing effect): it must outlive that update, so inside the
    // frame it waits for the frame's end.
    if (m_bUpdating) {
        if (std::find(m_vPendingDeletes.begin(), m_vPendingDeletes.end(), game) == m_vPendingDeletes.end())
            m_vPendingDeletes.push_back(game);
        return;
    }
    // Outside the center's pass (a game's own call from elsewhere), the
    // frame's end deletes it.
    DeferGameDelete(game);
}

void CGameControlCenter::FlushPendingDeletes()
{
    // Deleting may release more games; they queue behind.
    while (!m_vPendingDeletes.empty()) {
        std::vector<CBaseGame*> games;
        games.swap(m_vPendingDeletes);
        for (CBaseGame* game : games)
            delete game;
    }
    // The released games' entries lived in the location: it goes after them.
    if (m_bReleased)
        m_location = TLocation();
}

void CGameControlCenter::RefreshCurrentGame()
{
    m_games.clear();
    if (m_pMainGame)
        m_games.push_back(m_pMainGame);
    m_games.insert(m_games.end(), m_vAddedGames.begin(), m_vAddedGames.end());
    m_currentGame = m_games.empty() ? nullptr : m_games.back();
    m_pCurrentAddlyGame = m_vAddedGames.empty() ? nullptr : m_vAddedGames.back();
    g_pSceneGame = m_pMainGame;
    g_pSubGame = m_pCurrentAddlyGame;
}

void CGameControlCenter::Update(float dt)
{
    if (m_bReleased)
        return;
    m_bUpdating = true;
    CWorldObjectRegistry::Update(dt);
    CWorldObjectRegistry::GetEventWaits().PurgeRemoved();
    // A game released during this pass stays in memory until its end, so
    // the pointers taken here stay good.
    if (CBaseGame* main = m_pMainGame) {
        main->Update(dt);
        main->UpdateInterface(dt);
    }
    if (!m_vAddedGames.empty()) {
        CBaseGame* top = m_vAddedGames.back();
        m_bUpdatingNested = true;
        top->Update(dt);
        top->UpdateInterface(dt);
        m_bUpdatingNested = false;
    }
    m_bUpdating = false;
    m_bFirstUpdateDone = true;
    FlushPendingDeletes();
}

bool CGameControlCenter::IsGameInteractive() const
{
    return m_currentGame && !IsBlockingDialogOpen() && !IsMoviePlaying();
}

bool CGameControlCenter::IsMoviePlaying() const
{
    return CMovieManager::Instance().AnyBlockingMovie();
}

void CGameControlCenter::Release()
{
    if (m_bReleased)
        return;
    m_bReleased = true;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = false;
    while (!m_vAddedGames.empty()) {
        CBaseGame* game = m_vAddedGames.back();
        m_vAddedGames.pop_back();
        DropGame(game);
    }
    if (CBaseGame* main = m_pMainGame) {
        m_pMainGame = nullptr;
        DropGame(main);
    }
    RefreshCurrentGame();
    // Released from inside a frame, the games go when the frame ends;
    // otherwise now.
    m_bUpdating = wasUpdating;
    if (!m_bUpdating)
        FlushPendingDeletes();
    CWorldObjectRegistry::CancelWaitTimers();
    CWorldObjectRegistry::Clear();
    if (m_pRootLayer) {
        m_pRootLayer->RemoveFromParent();
        m_pRootLayer.reset();
    }
    m_answers.reset();
    m_mapGuiElements.clear();
    m_setHoldingDialogs.clear();
    m_mapGameStates.clear();
    m_pCurrentSubLocationDesc = nullptr;
    m_pCurrentLocationDesc = nullptr;
    m_nCurrentSubLocation = -1;
    if (m_vPendingDeletes.empty())
        m_location = TLocation();
    m_nMusicIndex = 0;
    if (m_pInstance == this)
        m_pInstance = nullptr;
}
