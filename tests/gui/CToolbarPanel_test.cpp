// The tool bar: panels slide in and out with their presets (not while the
// inventory is locked, not while a game keeps it down), "close_inventory"
// sounds once at the end of a hide that is heard, the inventory messages
// leave one panel up, "IM_UNBLOCK" puts back the lock "IM_SHOWINVENTORY"
// saved (and nothing before it), the lock button pins the inventory for
// the profile, the tool bar forgets a game when the game is released, and
// an interface file declares the tool bar and its inventory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/core/GuiEvents.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CInventory.h"
#include "gui/widgets/CToolbarPanel.h"
#include "media/CSoundSystem.h"
#include "objects/GuiMessage.h"
#include "objects/Tween.h"
#include "platform/Platform.h"
#include "scene/SceneGame.h"
#include "support/ProfileTestKit.h"

namespace {

class ToolbarScene : public CurrentScene {
public:
    bool IsReady() override { return ready; }
    bool IsHiddenObjectGame() override { return true; }
    bool ready = true;
};

class ToolbarCenter : public ControlCenterGui {
public:
    bool ToolbarState(ToolbarGameState* out) override
    {
        *out = state;
        return true;
    }
    ToolbarGameState state;
};

class ToolbarTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        CSoundSystem::ResetState();
        // Panels rest at (0, 0) and hide at (0, 100); each slide lasts 100 ms.
        TweenPresets::SetGuiTweens({Slide("inv_show", 0.0f), Slide("inv_hide", 100.0f)});
        toolbar = new CToolbarPanel();
        toolbar->SetName("toolbar_panel");
        const char* names[] = {"inventory", "list_game", "desc_panel", "random_list_panel"};
        for (int kind = 0; kind < 4; ++kind) {
            panels[kind] = kind == 0 ? new CInventory() : new CBaseGui();
            panels[kind]->SetName(names[kind]);
            panels[kind]->SetParamValue("tween_show", "inv_show");
            panels[kind]->SetParamValue("tween_hide", "inv_hide");
        }
        lock = new CCheckBox();
        lock->SetName("LockBtn");
        title = new CBaseGui();
        title->SetName("title_down");
        GiveChildInterface(toolbar, {panels[0], panels[1], panels[2], panels[3], lock, title});
        for (CBaseGui* panel : panels)
            panel->Init();
    }

    void TearDown() override
    {
        if (toolbar) {
            toolbar->DestroyChildren();
            DestroyElement(toolbar);
        }
        test::ClearProfiles();
        CSoundSystem::ResetState();
        DlgFixture::TearDown();
    }

    static TweensPool Slide(const char* name, float y)
    {
        TweenTransform step;
        step.type = "position";
        step.param1 = "0";
        step.param2 = std::to_string(y);
        step.duration = 100.0f;
        step.type_int = "ease_linear";
        TweensPool preset;
        preset.name = name;
        preset.queue_array = {{step}};
        return preset;
    }

    static int Played(const std::string& sound)
    {
        int count = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            count += label.text == sound ? 1 : 0;
        return count;
    }

    // Steps every panel's tweens by `seconds`.
    void Run(float seconds)
    {
        for (CBaseGui* panel : panels)
            panel->UpdateTweens(seconds);
    }

    void Send(int code, int int1 = 0, int int2 = 0)
    {
        toolbar->ProcessMessage(GuiMessage(code, int1, int2));
    }

    CToolbarPanel* toolbar = nullptr;
    CBaseGui* panels[4] = {};
    CCheckBox* lock = nullptr;
    CBaseGui* title = nullptr;
    ToolbarScene scene;
    ScopedBind<CurrentScene> sceneBind{scene};
};

TEST_F(ToolbarTest, HidingWhileLockedMovesNothingUnlessForced)
{
    toolbar->Init();
    toolbar->SetLocked(true);
    for (int kind = 0; kind < 4; ++kind)
        toolbar->HidePanel(kind, false, false);
    Run(0.5f);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(panels[kind]->GetPosition(), hgeVector(0.0f, 0.0f)) << kind;
        EXPECT_FALSE(toolbar->IsPanelHidden(kind)) << kind;
    }
    EXPECT_EQ(Played("close_inventory"), 0);

    toolbar->HidePanel(CToolbarPanel::kInventoryPanel, true, true);
    Run(0.06f);
    EXPECT_FALSE(toolbar->IsPanelHidden(0));
    Run(0.06f);
    EXPECT_TRUE(toolbar->IsPanelHidden(0));
    EXPECT_EQ(panels[0]->GetPosition(), hgeVector(0.0f, 100.0f));
}

TEST_F(ToolbarTest, CloseInventorySoundsOnceWhenAHeardHideEnds)
{
    struct Case {
        const char* what;
        bool silent;
        bool sceneReady;
        bool hiddenMeanwhile;
        int sounds;
    };
    const Case cases[] = {
        {"heard", false, true, false, 1},
        {"silent", true, true, false, 0},
        {"scene still being built", false, false, false, 0},
        {"panel gone before the end", false, true, true, 0},
    };
    toolbar->Init();
    for (const Case& c : cases) {
        CSoundSystem::ResetState();
        panels[0]->SetPosition(0.0f, 0.0f);
        panels[0]->SetVisible(true);
        scene.ready = c.sceneReady;
        toolbar->HidePanel(0, c.silent, false);
        Run(0.05f);
        // A second hide while the first slides starts no second slide.
        toolbar->HidePanel(0, c.silent, false);
        int slides = 0;
        for (Tween* tween = panels[0]->GetTweens().front(); tween; tween = tween->GetNext())
            slides += tween->HasName(CToolbarPanel::kHideTweenName) ? 1 : 0;
        EXPECT_EQ(slides, 1) << c.what;
        EXPECT_EQ(Played("close_inventory"), 0) << c.what << ": not before the end";
        if (c.hiddenMeanwhile)
            panels[0]->SetVisible(false);
        Run(0.06f);
        Run(0.1f);
        EXPECT_TRUE(toolbar->IsPanelHidden(0)) << c.what;
        EXPECT_EQ(Played("close_inventory"), c.sounds) << c.what;
    }
}

TEST_F(ToolbarTest, RaisingRespectsTheLockAndTheGames)
{
    toolbar->Init();
    for (CBaseGui* panel : panels)
        panel->SetPosition(0.0f, 100.0f);
    toolbar->SetLocked(true);
    toolbar->RaisePanel(0, 0, true);
    toolbar->RaisePanel(1, 0, false);
    Run(0.2f);
    EXPECT_TRUE(toolbar->IsPanelHidden(0)) << "the pinned inventory is up already, forced or not";
    EXPECT_TRUE(toolbar->IsPanelAtOrigin(1)) << "the list rises";
    toolbar->SetLocked(false);

    ToolbarCenter center;
    ScopedBind<ControlCenterGui> bind{center};
    center.state.addedGame = true;
    center.state.addedKeepsInventoryDown = true;
    toolbar->RaisePanel(2, 0, false);
    Run(0.2f);
    EXPECT_TRUE(toolbar->IsPanelHidden(2)) << "the added game keeps the panels down";
    toolbar->RaisePanel(2, 0, true);
    Run(0.2f);
    EXPECT_TRUE(toolbar->IsPanelAtOrigin(2)) << "unless forced";

    center.state = ToolbarGameState();
    center.state.mainGame = true;
    center.state.mainInventoryForcedDown = true;
    toolbar->RaisePanel(3, 0, true);
    Run(0.2f);
    EXPECT_TRUE(toolbar->IsPanelHidden(3)) << "the saved state keeps it down even when forced";
}

TEST_F(ToolbarTest, EachInventoryMessageLeavesOnePanelUp)
{
    toolbar->Init();
    struct Case {
        int code;
        int shownKind;
    };
    const Case cases[] = {{61, 0}, {64, 1}, {65, 2}, {66, 3}};
    for (const Case& c : cases) {
        for (CBaseGui* panel : panels)
            panel->SetShownAtOnce(true);
        Send(c.code, 1);
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(toolbar->IsPanelVisible(kind), kind == c.shownKind) << "message " << c.code << " kind " << kind;
        EXPECT_EQ(title->IsVisible(), c.shownKind == 0) << "message " << c.code;
        EXPECT_EQ(toolbar->GetVisiblePanel(), nullptr) << "only the interface's own tool bar is asked";
    }
    EXPECT_EQ(Played("close_inventory"), 0) << "silent messages";
}

TEST_F(ToolbarTest, UnblockPutsBackTheLockThatShowInventorySaved)
{
    toolbar->Init();
    for (bool locked : {true, false}) {
        toolbar->SetLocked(locked);
        Send(67);
        EXPECT_EQ(toolbar->IsLocked(), locked) << "before any IM_SHOWINVENTORY the lock stays";
    }
    EXPECT_EQ(toolbar->GetSavedLock(), 0);

    toolbar->SetLocked(true);
    Send(61, 0, 1);
    EXPECT_EQ(toolbar->GetSavedLock(), 1);
    EXPECT_TRUE(toolbar->IsLockPending());
    toolbar->SetLocked(false);
    Send(67);
    EXPECT_TRUE(toolbar->IsLocked());

    toolbar->SetLocked(false);
    Send(61);
    EXPECT_EQ(toolbar->GetSavedLock(), -1);
    toolbar->SetLocked(true);
    Send(67);
    EXPECT_FALSE(toolbar->IsLocked());
}

TEST_F(ToolbarTest, TheLockButtonPinsTheInventoryForTheProfile)
{
    Profile& profile = test::UseProfile();
    toolbar->Init();
    EXPECT_TRUE(lock->IsDown()) << "a profile that never pinned it";
    for (CBaseGui* panel : panels)
        panel->SetPosition(0.0f, 100.0f);

    // Unchecking pins: the inventory rises and locks when it arrives.
    lock->SetChecked(false);
    lock->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(profile.GetProgress().m_bFlagF, 1);
    EXPECT_TRUE(toolbar->IsLockPending());
    EXPECT_FALSE(toolbar->IsLocked());
    Run(0.2f);
    toolbar->Update(0.0f);
    EXPECT_TRUE(toolbar->IsLocked());
    EXPECT_FALSE(toolbar->IsLockPending());

    lock->SetChecked(true);
    lock->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_FALSE(toolbar->IsLocked());
    EXPECT_EQ(profile.GetProgress().m_bFlagF, 0);

    // While the mini window's info buttons show, a click on the unlocked
    // lock is undone.
    ToolbarCenter center;
    ScopedBind<ControlCenterGui> bind{center};
    center.state.miniGameInfoShown = true;
    toolbar->AttachControlCenter();
    lock->SetChecked(false);
    lock->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_TRUE(lock->IsDown());
    EXPECT_FALSE(toolbar->IsLockPending());
}

TEST_F(ToolbarTest, TheToolbarForgetsAGameWhenItIsReleased)
{
    SceneGame released;
    SceneGame other;
    toolbar->SetCurrentGame(&released);
    toolbar->ForgetGame(&other);
    EXPECT_EQ(toolbar->GetCurrentGame(), &released);
    released.NotifyDelegatesReleased();
    EXPECT_EQ(toolbar->GetCurrentGame(), nullptr);

    toolbar->SetCurrentGame(&other);
    toolbar->ForgetGame(&other);
    EXPECT_EQ(toolbar->GetCurrentGame(), nullptr);

    // A tool bar that goes first leaves nothing for the game to call.
    SceneGame outlives;
    toolbar->SetCurrentGame(&outlives);
    toolbar->DestroyChildren();
    DestroyElement(toolbar);
    toolbar = nullptr;
    outlives.NotifyDelegatesReleased();
}

TEST_F(ToolbarTest, AnInterfaceFileDeclaresTheToolbarAndItsInventory)
{
    const std::filesystem::path previousDir = std::filesystem::current_path();
    test::ScratchDir(true);
    ASSERT_TRUE(platform::CreateFolders("data/gui"));
    std::ofstream("data/gui/hiding.xml") << R"(<gui><Resources>data/gui/hiding.res</Resources><ctrls>
      <ctrl><name>right_menu</name><type>Button</type></ctrl>
      <ctrl><name>toolbar_panel</name><class_name>CToolbarPanel</class_name><type>Button</type>
        <ext_path>data/gui/toolbar.xml</ext_path></ctrl>
    </ctrls></gui>)";
    std::ofstream("data/gui/toolbar.xml") << R"(<gui><Resources>data/gui/toolbar.res</Resources><ctrls>
      <ctrl><name>inventory</name><class_name>CInventory</class_name><type>Button</type>
        <width_segment>64</width_segment>
        <childs><ctrl><name>back_inv</name><type>Button</type></ctrl></childs></ctrl>
      <ctrl><name>list_game</name><type>Button</type></ctrl>
    </ctrls></gui>)";
    std::unique_ptr<CVfs> previousVfs = std::move(g_pVfs);
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    RegisterCoreGuiClasses();
    g_guiManager->SetCurrentInterface(2);
    const bool loaded = g_guiManager->LoadInterfaceSlot(2, "data/gui/hiding.xml");
    g_pVfs = std::move(previousVfs);
    std::filesystem::current_path(previousDir);
    ASSERT_TRUE(loaded);
    CToolbarPanel* found = CToolbarPanel::Find();
    ASSERT_NE(found, nullptr);
    CInventory* inventory = found->GetInventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetClassName(), "CInventory");
    EXPECT_NE(inventory->GetBackControl(), nullptr);
    EXPECT_NE(found->GetPanel(CToolbarPanel::kListPanel), nullptr);
    inventory->Init();
    EXPECT_EQ(inventory->GetSlotWidth(), 64.0f);
    EXPECT_EQ(CToolbarPanel::GetVisiblePanel(), inventory);
    g_guiManager->ReleaseCurrentInterface();
}

}  // namespace
