#include "game/CBaseGame.h"

#include <string>
#include <vector>

#include "game/CParticleHint.h"
#include "xml/TGame.h"

// ------------------------------------------------------------ nodes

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
}

void DelayedCallQueue::Clear()
{
    m_calls.clear();
    ++m_clearCount;
}

bool ScheduleGameCallback(std::function<void()>, int)
{
    return false;
}

void DeferGameDelete(CBaseGame* game)
{
    delete game;
}

void FlushDeferredGameDeletes() {}

size_t DeferredGameDeleteCount()
{
    return 0;
}

// ------------------------------------------------------------ the game

CBaseGame::CBaseGame()
    : m_pRootNode(new BaseGameRender(this))
{
    m_pContentNode = new BaseObject();
    AddChild(m_pRootNode.get(), m_pContentNode.get());
}

CBaseGame::~CBaseGame()
{
    CBaseGame::Release();
}

void CBaseGame::Release()
{
    m_bReleased = 1;
    if (m_pRootNode)
        m_pRootNode->m_pGame = nullptr;
    if (m_pTopNode)
        m_pTopNode->m_pGame = nullptr;
    m_delayedCalls.Clear();
}

bool CBaseGame::Init()
{
    return true;
}

bool CBaseGame::LoadBehavior() { return true; }
bool CBaseGame::InitSolved() { return true; }
void CBaseGame::Update(float) {}
void CBaseGame::UpdateInput(int) {}
void CBaseGame::UpdateInterface(float dt) { m_delayedCalls.Advance(dt); }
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
BaseObject* CBaseGame::GetObjectAt(float, float, CBaseGame*) { return nullptr; }
bool CBaseGame::HasOwnHint() { return false; }
void CBaseGame::ShowHint(HintResult*) {}
void CBaseGame::SetComplete(bool) {}
bool CBaseGame::IsMouseOverGame() { return false; }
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
void CBaseGame::ResetHintArrows(int) {}
void CBaseGame::PlayLinkedGame(int) {}
void CBaseGame::CancelDrag() {}
void CBaseGame::SetListVisible(bool) {}
void CBaseGame::UpdatePuzzle(int) {}
void CBaseGame::OnControlCenterRelease() {}
void CBaseGame::FinalHook() {}

std::string CBaseGame::GetParam(const std::string&) const { return {}; }
int CBaseGame::GetGameType() const { return 0; }
SceneGame* CBaseGame::GetLinkedGame() const { return m_pLinkedGame; }
void CBaseGame::SetParam(const std::string&, const std::string&) {}
int CBaseGame::GetGameNumber() const { return -1; }
float CBaseGame::GetAlpha() const { return 0.0f; }
uint8_t CBaseGame::GetAlphaByte() const { return 0; }
int CBaseGame::GetAlphaInt() const { return 0; }
int CBaseGame::GetRootLayer() const { return 0; }
void CBaseGame::AddSceneObject(BaseObject*) {}
void CBaseGame::RemoveSceneObject(BaseObject*) {}
void CBaseGame::ReleaseAddedObjects() {}
void CBaseGame::SetSoundsPaused(bool) {}
void CBaseGame::SetHoverCapture(BaseObject*, bool) {}
void CBaseGame::SetUpStackedFind() {}
void CBaseGame::PromoteStackedFind(CWorldObject*) {}
void CBaseGame::ParseAchievements(const std::string&) {}
void CBaseGame::CheckSceneAchievement(int) {}
void CBaseGame::OnFrameOpened() { m_nWindowState = 2; }
