#include "gui/widgets/CToolbarPanel.h"

#include <cstdlib>

#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/services/TutorialHints.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CInventory.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"
#include "objects/TweenPresets.h"
#include "objects/TweensPool.h"
#include "objects/services/LogicalPointer.h"
#include "objects/tween_templates.h"
#include "scene/CWorldObjectRegistry.h"

namespace {

// The interface the tool bar lives in.
constexpr int kToolbarInterfaceSlot = 2;

// The inventory messages (GUI message codes).
constexpr int kToolbarMsgShowInventory = 61;
constexpr int kToolbarMsgShowListItems = 64;
constexpr int kToolbarMsgShowDescription = 65;
constexpr int kToolbarMsgShowRandomList = 66;
constexpr int kToolbarMsgUnblock = 67;

// The hint step during which the inventory stays where it is.
constexpr int kToolbarHintStepKeepsInventory = 14;

const char* ToolbarPanelName(int kind)
{
    switch (kind) {
    case CToolbarPanel::kInventoryPanel:
        return "inventory";
    case CToolbarPanel::kListPanel:
        return "list_game";
    case CToolbarPanel::kDescriptionPanel:
        return "desc_panel";
    case CToolbarPanel::kRandomListPanel:
        return "random_list_panel";
    default:
        return nullptr;
    }
}

CBaseGui* ToolbarElement()
{
    if (!g_guiManager)
        return nullptr;
    if (CBaseGui* toolbar = g_guiManager->GetControl(kToolbarInterfaceSlot, "toolbar_panel"))
        return toolbar;
    CBaseGui* menu = g_guiManager->GetControl(kToolbarInterfaceSlot, "right_menu");
    return menu ? menu->FindControl("toolbar_panel") : nullptr;
}

bool ToolbarSceneReady()
{
    CurrentScene& scene = Service<CurrentScene>::Get();
    return scene.IsHiddenObjectGame() && scene.IsReady();
}

void ToolbarPlaySound(const char* name)
{
    CSoundSystem::PlaySound(name, false, "CToolbarPanel");
}

bool ToolbarHit(CBaseGui* element, const hgeVector& point)
{
    return element && element->HitTest(point);
}

bool ToolbarShownAndHit(CBaseGui* element, const hgeVector& point)
{
    return element && element->IsVisible() && element->HitTest(point);
}

CToolbarPanel* ToolbarFromContext(void* context)
{
    return static_cast<CToolbarPanel*>(static_cast<CEventObject*>(context));
}

void ToolbarInventoryBtn2Clicked(void* sender, void* context)
{
    (void)sender;
    ToolbarFromContext(context)->OnInventoryBtn2Click();
}

void ToolbarInventoryBtnClicked(void* sender, void* context)
{
    (void)sender;
    ToolbarFromContext(context)->OnInventoryBtnClick();
}

void ToolbarSearchListBtnClicked(void* sender, void* context)
{
    (void)sender;
    ToolbarFromContext(context)->OnSearchListBtnClick();
}

void ToolbarLockBtnClicked(void* sender, void* context)
{
    (void)sender;
    ToolbarFromContext(context)->OnLockBtnClick();
}

}  // namespace

CToolbarPanel::CToolbarPanel() = default;

CToolbarPanel::~CToolbarPanel()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
    SetCurrentGame(nullptr);
}

void CToolbarPanel::Release()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
    SetCurrentGame(nullptr);
    CBaseGui::Release();
}

CBaseGui* CToolbarPanel::Clone()
{
    auto* copy = new CToolbarPanel();
    copy->CopyFrom(*this);
    copy->m_bControlCenter = m_bControlCenter;
    copy->m_pInventoryBtn2 = m_pInventoryBtn2;
    copy->m_pInventoryBtn = m_pInventoryBtn;
    copy->m_pSearchListBtn = m_pSearchListBtn;
    copy->m_pLockBtn = m_pLockBtn;
    copy->m_pRemainingObj = m_pRemainingObj;
    copy->m_pTitleDown = m_pTitleDown;
    copy->SetCurrentGame(m_pCurrentGame);
    copy->m_bInventoryBtn2Pending = m_bInventoryBtn2Pending;
    copy->m_bAutoHide = m_bAutoHide;
    copy->m_bRaisedForHint = m_bRaisedForHint;
    copy->m_bFindListGame = m_bFindListGame;
    copy->m_bLocked = m_bLocked;
    copy->m_bLockPending = m_bLockPending;
    copy->m_iSavedLock = m_iSavedLock;
    FinishClone(copy);
    return copy;
}

// ------------------------------------------------------------- lookups --

CToolbarPanel* CToolbarPanel::Find()
{
    return dynamic_cast<CToolbarPanel*>(ToolbarElement());
}

CBaseGui* CToolbarPanel::GetPanel(int kind)
{
    const char* name = ToolbarPanelName(kind);
    return name ? FindControl(name) : nullptr;
}

CBaseGui* CToolbarPanel::GetVisiblePanel()
{
    CBaseGui* toolbar = ToolbarElement();
    if (!toolbar)
        return nullptr;
    for (int kind = kInventoryPanel; kind <= kRandomListPanel; ++kind) {
        CBaseGui* panel = toolbar->FindControl(ToolbarPanelName(kind));
        if (panel && panel->IsVisible() && panel->GetShowState() == 0)
            return panel;
    }
    return nullptr;
}

hgeVector CToolbarPanel::GetTweenTemplatePosition(const std::string& presetName)
{
    const TweensPool* preset = TweenPresets::Find(presetName);
    if (!preset)
        return hgeVector();
    for (const std::vector<TweenTransform>& steps : preset->queue_array) {
        for (const TweenTransform& step : steps) {
            if (step.type == "position")
                return hgeVector(static_cast<float>(std::atof(step.param1.c_str())),
                                 static_cast<float>(std::atof(step.param2.c_str())));
        }
    }
    return hgeVector();
}

CInventory* CToolbarPanel::GetInventory()
{
    return dynamic_cast<CInventory*>(GetPanel(kInventoryPanel));
}

// ---------------------------------------------------- panel primitives --

void CToolbarPanel::HidePanel(int kind, bool silent, bool force)
{
    if (m_bLocked && !force)
        return;
    CBaseGui* panel = GetPanel(kind);
    if (!panel)
        return;
    panel->StopTweensNamed(kShowTweenName, false);
    const bool withTitle = kind == kInventoryPanel && m_pTitleDown;
    if (withTitle)
        m_pTitleDown->StopAllTweens(false);
    if (!panel->FindTween(kHideTweenName)) {
        // The sound belongs to the slide's end, and only to a panel that is
        // still on screen then; the scene being built makes no sound.
        auto onHidden = [silent](BaseObject* hidden) {
            if (silent || !hidden || !hidden->IsVisible() || !ToolbarSceneReady())
                return;
            if (!CSoundSystem::IsPlaying("close_inventory"))
                ToolbarPlaySound("close_inventory");
        };
        ApplyTweenPreset(TweenPresets::Find(panel->GetParamValue("tween_hide")), kHideTweenName, panel, onHidden);
    }
    if (withTitle) {
        const std::string& show = panel->GetParamValue("tween_show");
        ApplyTweenPreset(TweenPresets::Find(show), show, m_pTitleDown, {});
    }
    m_bRaisedForHint = false;
}

void CToolbarPanel::RaisePanel(int kind, int ignored, bool force)
{
    (void)ignored;
    ToolbarGameState games;
    if (Service<ControlCenterGui>::Get().ToolbarState(&games)) {
        if (games.addedGame && games.addedKeepsInventoryDown && !force)
            return;
        if (games.mainGame && games.mainInventoryForcedDown)
            return;
    }
    if (m_bLocked && kind == kInventoryPanel)
        return;
    CBaseGui* panel = GetPanel(kind);
    if (!panel)
        return;
    panel->StopTweensNamed(kHideTweenName, false);
    const bool withTitle = kind == kInventoryPanel && m_pTitleDown;
    if (withTitle)
        m_pTitleDown->StopAllTweens(false);
    if (!panel->FindTween(kShowTweenName))
        ApplyTweenPreset(TweenPresets::Find(panel->GetParamValue("tween_show")), kShowTweenName, panel, {});
    if (withTitle) {
        const std::string& hide = panel->GetParamValue("tween_hide");
        ApplyTweenPreset(TweenPresets::Find(hide), hide, m_pTitleDown, {});
    }
}

void CToolbarPanel::ShowPanel(int kind, bool shown, bool faded)
{
    CBaseGui* panel = GetPanel(kind);
    if (panel && (panel->IsVisible() != shown || panel->GetShowState() != 0)) {
        if (kind == kDescriptionPanel && shown)
            RefreshDescriptionTitle();
        if (kind == kInventoryPanel) {
            if (m_pTitleDown)
                m_pTitleDown->SetVisible(shown);
            if (m_pLockBtn && shown)
                m_pLockBtn->SetVisible(true);
        }
        if (faded)
            panel->SetShown(shown, false);
        else
            panel->SetShownAtOnce(shown);
    }
    RefreshProgressBar();
}

bool CToolbarPanel::IsPanelHidden(int kind)
{
    CBaseGui* panel = GetPanel(kind);
    if (!panel)
        return false;
    const hgeVector hidden = GetTweenTemplatePosition(panel->GetParamValue("tween_hide"));
    return panel->GetPosition().x == hidden.x && panel->GetPosition().y == hidden.y;
}

bool CToolbarPanel::IsPanelAtOrigin(int kind)
{
    CBaseGui* panel = GetPanel(kind);
    if (!panel)
        return false;
    const hgeVector& origin = panel->GetOriginPosition();
    return panel->GetPosition().x == origin.x && panel->GetPosition().y == origin.y;
}

bool CToolbarPanel::IsPanelVisible(int kind)
{
    CBaseGui* panel = GetPanel(kind);
    return panel && panel->IsVisible();
}

bool CToolbarPanel::IsPanelFading(int kind)
{
    CBaseGui* panel = GetPanel(kind);
    return panel && panel->GetShowState() != 0;
}

bool CToolbarPanel::IsPanelShown(int kind)
{
    return IsPanelVisible(kind) && !IsPanelFading(kind);
}

void CToolbarPanel::RefreshProgressBar()
{
    ToolbarGameState games;
    if (!Service<ControlCenterGui>::Get().ToolbarState(&games) || !games.mainGame)
        return;
    if (CBaseGui* visible = GetVisiblePanel()) {
        if (CBaseGui* bar = visible->FindControl("hidden_progress_bar"))
            bar->SetVisible(games.mainFindType);
    }
    Service<ControlCenterGui>::Get().UpdateMainProgressBar(1);
}

void CToolbarPanel::ShowPanelAtOnce(int kind)
{
    if (IsPanelShown(kind))
        return;
    CBaseGui* panel = GetPanel(kind);
    if (!panel)
        return;
    panel->SetShownAtOnce(true);
    if (kind == kInventoryPanel) {
        if (m_pTitleDown)
            m_pTitleDown->SetVisible(true);
        if (m_pLockBtn)
            m_pLockBtn->SetVisible(true);
    }
}

void CToolbarPanel::HidePanelAtOnce(int kind)
{
    if (!IsPanelVisible(kind) && !IsPanelFading(kind))
        return;
    GetPanel(kind)->SetShownAtOnce(false);
    if (kind == kInventoryPanel && m_pTitleDown)
        m_pTitleDown->SetVisible(false);
}

void CToolbarPanel::FadePanelIn(int kind)
{
    if (IsPanelShown(kind))
        return;
    ShowPanel(kind, true, true);
}

void CToolbarPanel::FadePanelOut(int kind)
{
    if (!IsPanelVisible(kind) && !IsPanelFading(kind))
        return;
    CBaseGui* panel = GetPanel(kind);
    panel->SetShown(false, false);
    if (kind == kInventoryPanel && m_pTitleDown)
        m_pTitleDown->SetVisible(false);
}

// ------------------------------------------------------------ hit tests --

bool CToolbarPanel::IsMouseIntersect(const hgeVector& point)
{
    CBaseGui* inventory = GetPanel(kInventoryPanel);
    if (inventory && inventory->IsVisible()) {
        CBaseGui* back = inventory->FindChildByName("back_inv", false, true);
        if (ToolbarShownAndHit(back, point))
            return true;
    }
    for (int kind : {kListPanel, kDescriptionPanel}) {
        CBaseGui* panel = GetPanel(kind);
        if (!panel || !panel->IsVisible())
            continue;
        if (panel->HitTest(point))
            return true;
        if (ToolbarShownAndHit(panel->FindChildByName("back_inv", false, true), point))
            return true;
    }
    for (CBaseGui* button : {m_pInventoryBtn2, static_cast<CBaseGui*>(m_pInventoryBtn),
                             static_cast<CBaseGui*>(m_pSearchListBtn), static_cast<CBaseGui*>(m_pLockBtn)}) {
        if (ToolbarShownAndHit(button, point))
            return true;
    }
    return false;
}

bool CToolbarPanel::IsMouseOverToolbar()
{
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    CBaseGui* inventory = GetPanel(kInventoryPanel);
    CBaseGui* back = inventory ? inventory->FindChildByName("back_inv", false, true) : nullptr;
    return ToolbarHit(m_pTitleDown, mouse) || ToolbarHit(back, mouse) || ToolbarHit(m_pInventoryBtn, mouse) ||
           ToolbarHit(inventory, mouse) || ToolbarHit(m_pInventoryBtn2, mouse);
}

// ------------------------------------------------ buttons and the lock --

void CToolbarPanel::OnInventoryBtn2Click()
{
    if (IsPanelHidden(kInventoryPanel)) {
        RaisePanel(kInventoryPanel, 0, false);
        ShowPanelAtOnce(kInventoryPanel);
        RefreshProgressBar();
        ToolbarPlaySound("press_inventory");
    } else {
        HidePanel(kInventoryPanel, false, false);
    }
}

bool CToolbarPanel::IsDescriptionListGame() const
{
    if (!m_pCurrentGame || !m_bFindListGame)
        return false;
    const int type = m_pCurrentGame->GetGameType();
    return type == 3 || type == 4 || type == 8;
}

void CToolbarPanel::OnInventoryBtnClick()
{
    ToolbarPlaySound("press_list_inv");
    FadePanelIn(kInventoryPanel);
    RefreshProgressBar();
    if (IsDescriptionListGame()) {
        FadePanelOut(kDescriptionPanel);
        RefreshProgressBar();
        if (m_pRemainingObj)
            m_pRemainingObj->SetShown(false, false);
    } else {
        FadePanelOut(kListPanel);
        RefreshProgressBar();
    }
}

void CToolbarPanel::OnSearchListBtnClick()
{
    ToolbarPlaySound("press_list_inv");
    FadePanelOut(kInventoryPanel);
    RefreshProgressBar();
    if (IsDescriptionListGame()) {
        ShowPanel(kDescriptionPanel, true, true);
        if (m_pRemainingObj)
            m_pRemainingObj->SetShown(true, false);
    } else {
        FadePanelIn(kListPanel);
        RefreshProgressBar();
    }
}

void CToolbarPanel::OnLockBtnClick()
{
    if (ToolbarSceneReady())
        ToolbarPlaySound("press_list_inv");
    if (!m_pLockBtn)
        return;
    ToolbarGameState games;
    const bool infoShown = m_bControlCenter && Service<ControlCenterGui>::Get().ToolbarState(&games) &&
                           games.miniGameInfoShown;
    if (!m_bLocked && infoShown) {
        // The mini window's info buttons cover the lock: the click is undone.
        m_pLockBtn->SetChecked(!m_pLockBtn->IsDown());
    } else if (m_pLockBtn->IsDown()) {
        m_bLocked = false;
    } else {
        RaisePanel(kInventoryPanel, 0, false);
        m_bLockPending = true;
    }
    // The profile remembers whether the player pinned the inventory.
    if (Profile* profile = ProfileManager::GetCurrentProfile())
        profile->GetProgress().m_bFlagF = m_pLockBtn->IsDown() ? 0 : 1;
}

void CToolbarPanel::SetLockChecked(bool checked)
{
    if (m_pLockBtn && !m_pLockBtn->IsDown())
        m_pLockBtn->SetChecked(checked);
    OnLockBtnClick();
}

void CToolbarPanel::SetLockedByObject(bool hideAndUnpin)
{
    m_bLocked = false;
    if (hideAndUnpin) {
        HidePanel(kInventoryPanel, false, false);
        m_bLocked = true;
        if (m_pLockBtn && !m_pLockBtn->IsDown())
            m_pLockBtn->SetChecked(true);
    } else {
        RaisePanel(kInventoryPanel, 0, false);
        m_bLocked = true;
        if (m_pLockBtn)
            m_pLockBtn->SetChecked(false);
    }
    if (m_pLockBtn)
        OnLockBtnClick();
}

void CToolbarPanel::PlaceLockButton()
{
    if (!m_pLockBtn)
        return;
    hgeVector base(-100.0f, -100.0f);
    CInventory* inventory = GetInventory();
    if (inventory && inventory->IsVisible())
        base = inventory->GetPosition() + inventory->GetLockDelta();
    m_pLockBtn->SetPosition(base + m_pLockBtn->GetAnchor());
}

void CToolbarPanel::AutoHideInventory()
{
    if (m_pInventoryBtn && m_pInventoryBtn->IsVisible())
        return;
    CInventory* inventory = GetInventory();
    if (!inventory || inventory->GetSecondPositionState() != 0)
        return;
    const bool over = IsMouseOverToolbar();
    if (over && IsPanelAtOrigin(kInventoryPanel))
        Service<TutorialHints>::Get().NoteMouseOverToolbar();
    if (m_pInventoryBtn2)
        m_pInventoryBtn2->SetEnable(false);
    bool special = false;
    ToolbarGameState games;
    if (m_bControlCenter && Service<ControlCenterGui>::Get().ToolbarState(&games)) {
        special = games.mainGameType == 43 || games.mainGameType == 157 ||
                  (games.mainGameType == 2000 && games.runningCategory == 2);
    }
    if (over || special) {
        if (m_pInventoryBtn2 && m_pInventoryBtn2->IsVisible() && IsPanelHidden(kInventoryPanel))
            OnInventoryBtn2Click();
    } else if (!inventory->HasItemFlight() && IsPanelAtOrigin(kInventoryPanel)) {
        OnInventoryBtn2Click();
    }
}

void CToolbarPanel::RefreshDescriptionTitle()
{
    CBaseGui* panel = GetPanel(kDescriptionPanel);
    CBaseGui* title = panel ? panel->FindControl("title") : nullptr;
    if (title)
        title->SetTextToken(std::string(title->GetTextToken()).c_str());
}

void CToolbarPanel::SetDescriptionTitle(const std::wstring& text)
{
    CBaseGui* panel = GetPanel(kDescriptionPanel);
    if (CBaseGui* title = panel ? panel->FindControl("title") : nullptr)
        title->SetText(text);
}

// ---------------------------------------------- control center and game --

void CToolbarPanel::AttachControlCenter()
{
    m_bControlCenter = true;
    HidePanel(kInventoryPanel, true, false);
}

void CToolbarPanel::SetCurrentGame(SceneGame* game)
{
    if (game == m_pCurrentGame)
        return;
    if (m_pCurrentGame)
        m_pCurrentGame->RemoveDelegate(this);
    m_pCurrentGame = game;
    if (m_pCurrentGame)
        m_pCurrentGame->AddDelegate(this);
}

void CToolbarPanel::ForgetGame(const SceneGame* game)
{
    if (game && game == m_pCurrentGame)
        SetCurrentGame(nullptr);
}

void CToolbarPanel::OnGameReleased()
{
    // The game tells its delegates from a copy of its list and forgets them
    // after: the pointer alone goes.
    m_pCurrentGame = nullptr;
}

// ------------------------------------------------------- frame and set-up --

bool CToolbarPanel::Init()
{
    const bool result = CBaseGui::Init();
    if (CBaseGui* inventory = GetPanel(kInventoryPanel))
        inventory->SetEnable(true);
    m_pTitleDown = FindControl("title_down");
    m_pInventoryBtn2 = FindControl("InventoryBtn2");
    m_pInventoryBtn = dynamic_cast<CCheckBox*>(FindControl("InventoryBtn"));
    m_pSearchListBtn = dynamic_cast<CCheckBox*>(FindControl("SearchListBtn"));
    m_pLockBtn = dynamic_cast<CCheckBox*>(FindControl("LockBtn"));
    const CEventObject* self = this;
    if (m_pInventoryBtn2)
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pInventoryBtn2, self, &ToolbarInventoryBtn2Clicked, false);
    if (m_pInventoryBtn) {
        m_pInventoryBtn->SetDisableCheckOff(true);
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pInventoryBtn, self, &ToolbarInventoryBtnClicked, false);
    }
    if (m_pSearchListBtn) {
        m_pSearchListBtn->SetDisableCheckOff(true);
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pSearchListBtn, self, &ToolbarSearchListBtnClicked,
                                    false);
    }
    if (m_pLockBtn) {
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pLockBtn, self, &ToolbarLockBtnClicked, false);
        const Profile* profile = ProfileManager::GetCurrentProfile();
        m_pLockBtn->SetChecked(!profile || profile->GetProgress().m_bFlagF == 0);
        // A pinned profile raises the inventory and locks it on arrival.
        OnLockBtnClick();
    }
    if (g_guiManager) {
        if (CBaseGui* menu = g_guiManager->GetControl(kToolbarInterfaceSlot, "right_menu"))
            m_pRemainingObj = menu->FindControl("remaining_obj");
    }
    RelayerChildren();
    PlaceLockButton();
    return result;
}

void CToolbarPanel::Update(float dt)
{
    CBaseGui::Update(dt);
    if (m_bLockPending && IsPanelAtOrigin(kInventoryPanel)) {
        m_bLocked = true;
        m_bLockPending = false;
    }
    ToolbarGameState games;
    const bool hasCenter = Service<ControlCenterGui>::Get().ToolbarState(&games);
    if (hasCenter && games.mainItemsInFlight)
        return;
    if (!m_bAutoHide || m_bRaisedForHint)
        return;
    if (CInventory* inventory = GetInventory()) {
        if (inventory->GetDragState() != 0 || !inventory->IsVisible())
            return;
    }
    if (Service<TutorialHints>::Get().CurrentStepKind() == kToolbarHintStepKeepsInventory)
        return;
    if (hasCenter && games.toolbarButtonsAway)
        return;
    if (m_bControlCenter) {
        if (games.blockingDialogOpen || IsPanelVisible(kDescriptionPanel) || games.miniGameInfoShown)
            return;
        if (games.addedGame && games.addedInPlay)
            return;
    }
    AutoHideInventory();
}

void CToolbarPanel::Animate(float dt)
{
    CBaseGui::Animate(dt);
    PlaceLockButton();
}

bool CToolbarPanel::ProcessMessage(const GuiMessage& message)
{
    const bool base = CBaseGui::ProcessMessage(message);
    const bool silent = message.int1 != 0;
    auto slideOut = [&](int kind) {
        HidePanel(kind, silent, false);
        HidePanelAtOnce(kind);
        RefreshProgressBar();
    };
    auto slideIn = [&](int kind) {
        RaisePanel(kind, silent ? 1 : 0, false);
        ShowPanelAtOnce(kind);
        RefreshProgressBar();
    };
    switch (message.code) {
    case kToolbarMsgShowInventory:
        for (int kind : {kListPanel, kDescriptionPanel, kRandomListPanel})
            slideOut(kind);
        slideIn(kInventoryPanel);
        m_bLockPending = message.int2 != 0;
        m_iSavedLock = m_bLocked ? 1 : -1;
        return true;
    case kToolbarMsgShowListItems:
        for (int kind : {kInventoryPanel, kDescriptionPanel, kRandomListPanel})
            slideOut(kind);
        slideIn(kListPanel);
        return true;
    case kToolbarMsgShowDescription: {
        for (int kind : {kInventoryPanel, kListPanel, kRandomListPanel})
            slideOut(kind);
        RaisePanel(kDescriptionPanel, silent ? 1 : 0, false);
        ShowPanel(kDescriptionPanel, true, false);
        CBaseGui* panel = GetPanel(kDescriptionPanel);
        if (!panel)
            return true;
        if (!message.str1.empty()) {
            if (CBaseGui* place = panel->FindControl("place_desc"))
                place->SetTextToken(message.str1.c_str());
        }
        if (auto* box = dynamic_cast<CImageBox*>(panel->FindControl("panel_image_box"))) {
            if (message.int2 == 1) {
                box->SetVisible(true);
                box->SetEnable(true);
                if (!message.str2.empty()) {
                    if (CWorldObject* object = CWorldObjectRegistry::FindByName(message.str2, g_pSceneGame)) {
                        box->ResetItems();
                        box->AddItem(object);
                        box->Relayout();
                    }
                }
            }
        }
        return true;
    }
    case kToolbarMsgShowRandomList:
        for (int kind : {kInventoryPanel, kDescriptionPanel, kListPanel})
            slideOut(kind);
        slideIn(kRandomListPanel);
        return true;
    case kToolbarMsgUnblock:
        if (m_iSavedLock == 1)
            m_bLocked = true;
        else if (m_iSavedLock == -1)
            m_bLocked = false;
        return true;
    default:
        return base;
    }
}
