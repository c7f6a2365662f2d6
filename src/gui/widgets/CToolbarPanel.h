// The tool bar of the hidden-object game interface ("toolbar_panel" of
// interface slot 2, at top level or inside "right_menu"): the strip at the
// screen edge that carries the inventory, the find list, the description
// panel and the random list, with the buttons that switch between them and
// the lock button that pins the inventory open. Panels slide in and out
// with the tween presets their controls name ("tween_show", "tween_hide"),
// fade with the element fades, and the inventory goes down again by itself
// when the mouse leaves it unless it is locked.
//
// The tool bar owns none of its panels or buttons: they are controls of
// its child interface, looked up by name when needed (kinds: 0 "inventory",
// 1 "list_game", 2 "desc_panel", 3 "random_list_panel"). It asks the
// running games through Service<ControlCenterGui>; the control center
// attaches itself when it builds its interface. The game the tool bar was
// set up for is held only until that game is released: the tool bar hears
// the release as one of the game's delegates.
//
// Interface files make it by the class name "CToolbarPanel". Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"
#include "scene/SceneGame.h"

class CCheckBox;
class CInventory;

class CToolbarPanel : public CBaseGui, public CBaseGameDelegate {
public:
    enum PanelKind {
        kInventoryPanel = 0,
        kListPanel = 1,
        kDescriptionPanel = 2,
        kRandomListPanel = 3,
    };
    static constexpr const char* kShowTweenName = "tween_show_inv";
    static constexpr const char* kHideTweenName = "tween_hide_inv";

    CToolbarPanel();
    ~CToolbarPanel() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    CBaseGui* Clone() override;
    bool ProcessMessage(const GuiMessage& message) override;

    // The game it was set up for was released.
    void OnGameReleased() override;

    // ------------------------------------------------------------ lookups
    // The tool bar of the hidden-object interface, or null.
    static CToolbarPanel* Find();
    // The panel of a kind among the tool bar's controls; null for another
    // kind or a missing control.
    CBaseGui* GetPanel(int kind);
    // The first panel of kinds 0 to 3 that shows (visible, not fading), of
    // the interface's tool bar; null when none.
    static CBaseGui* GetVisiblePanel();
    // The point of the first "position" step of a GUI tween preset; (0, 0)
    // without one.
    static hgeVector GetTweenTemplatePosition(const std::string& presetName);
    CInventory* GetInventory();

    // ---------------------------------------------------- panel primitives
    // Slides a panel out; nothing while the inventory is locked unless
    // forced. Unless silent, "close_inventory" sounds when the slide ends.
    void HidePanel(int kind, bool silent, bool force);
    // Slides a panel in; the second argument is not used.
    void RaisePanel(int kind, int ignored, bool force);
    // Shows or hides a panel at once or by fading, then refreshes the
    // progress bar.
    void ShowPanel(int kind, bool shown, bool faded);
    bool IsPanelHidden(int kind);
    bool IsPanelAtOrigin(int kind);
    bool IsPanelVisible(int kind);
    bool IsPanelFading(int kind);
    // The progress bar of the visible panel shows for a find-type main game
    // and takes its value.
    void RefreshProgressBar();

    // ------------------------------------------------------------ hit tests
    // A part of the tool bar lies under the point: scenes ignore clicks there.
    bool IsMouseIntersect(const hgeVector& point);
    // The mouse is over the parts that keep the inventory up.
    bool IsMouseOverToolbar();

    // ------------------------------------------------- buttons and the lock
    void OnInventoryBtn2Click();
    void OnInventoryBtnClick();
    void OnSearchListBtnClick();
    void OnLockBtnClick();
    void SetLockChecked(bool checked);
    // A world object's state hides the tool bar (true) or raises and pins
    // the inventory (false).
    void SetLockedByObject(bool hideAndUnpin);
    void PlaceLockButton();
    void AutoHideInventory();
    void RefreshDescriptionTitle();
    void SetDescriptionTitle(const std::wstring& text);

    // ---------------------------------------------- control center and game
    // The control center registers itself: the inventory goes down, silently.
    void AttachControlCenter();
    void DetachControlCenter() { m_bControlCenter = false; }
    bool HasControlCenter() const { return m_bControlCenter; }
    // The game the tool bar is set up for; held until it is released (or
    // another takes its place).
    void SetCurrentGame(SceneGame* game);
    SceneGame* GetCurrentGame() const { return m_pCurrentGame; }
    // Forgets the game when it is the current one (its release).
    void ForgetGame(const SceneGame* game);

    // --------------------------------------------------------------- state
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLockPending() const { return m_bLockPending; }
    int GetSavedLock() const { return m_iSavedLock; }
    bool IsAutoHide() const { return m_bAutoHide; }
    void SetAutoHide(bool on) { m_bAutoHide = on; }
    bool IsRaisedForHint() const { return m_bRaisedForHint; }
    void SetRaisedForHint(bool on) { m_bRaisedForHint = on; }
    bool IsFindListGame() const { return m_bFindListGame; }
    void SetFindListGame(bool on) { m_bFindListGame = on; }
    bool IsInventoryBtn2Pending() const { return m_bInventoryBtn2Pending; }
    void SetInventoryBtn2Pending(bool on) { m_bInventoryBtn2Pending = on; }
    CBaseGui* GetInventoryBtn2() const { return m_pInventoryBtn2; }
    CCheckBox* GetInventoryBtn() const { return m_pInventoryBtn; }
    CCheckBox* GetSearchListBtn() const { return m_pSearchListBtn; }
    CCheckBox* GetLockBtn() const { return m_pLockBtn; }
    CBaseGui* GetTitleDown() const { return m_pTitleDown; }

private:
    // Shows a panel at once (the inventory with its title and lock button).
    void ShowPanelAtOnce(int kind);
    // Hides a visible or fading panel at once (the inventory with its title).
    void HidePanelAtOnce(int kind);
    // Fades a panel in unless it shows, or out when it is visible or fading.
    void FadePanelIn(int kind);
    void FadePanelOut(int kind);
    bool IsPanelShown(int kind);
    // The current game's entry is of a type whose list sits in the
    // description panel.
    bool IsDescriptionListGame() const;

    bool m_bControlCenter = false;
    CBaseGui* m_pInventoryBtn2 = nullptr;
    CCheckBox* m_pInventoryBtn = nullptr;
    CCheckBox* m_pSearchListBtn = nullptr;
    CCheckBox* m_pLockBtn = nullptr;
    CBaseGui* m_pRemainingObj = nullptr;
    CBaseGui* m_pTitleDown = nullptr;
    SceneGame* m_pCurrentGame = nullptr;
    bool m_bInventoryBtn2Pending = false;
    bool m_bAutoHide = true;
    bool m_bRaisedForHint = false;
    bool m_bFindListGame = true;
    bool m_bLocked = false;
    bool m_bLockPending = false;
    int32_t m_iSavedLock = 0;
};
