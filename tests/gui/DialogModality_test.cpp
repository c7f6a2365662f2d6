// Open dialogs through the manager: the layers blocking and non-modal
// dialogs take, deactivation under a blocking dialog, the busy count, the
// keyboard going to the top dialog, the scene's blackout, the focus after
// a close, and dropping dialogs without closing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "objects/BaseObject.h"
#include "objects/TweenPresets.h"
#include "xml/TweensPoolXml.h"
#include "engine/services/Service.h"
#include "gamedata/services/CurrentScene.h"
#include "scene/services/GuiQueries.h"

namespace {

using ModalJournal = std::vector<std::string>;

// A control that writes the characters it receives into the journal.
class ModalTyping : public CBaseGui {
public:
    explicit ModalTyping(const std::string& name) { SetName(name); }
    void OnChar(int character) override { DlgJournal().push_back(GetName() + " char " + std::to_string(character)); }
};

void ModalOpen(CXDialog* dialog)
{
    dialog->Show();
    dialog->Animate(0.0f);
}

TEST_F(DlgFixture, BlockingAndNonModalDialogsStackSeparatelyAndBlockingOnesDeactivateTheOneBelow)
{
    auto* first = Make("first");
    first->SetLayerOffset(5);
    auto* second = Make("second");
    auto* popup = Make("popup", {{"no_dep", "1"}});
    popup->SetLayerOffset(5);
    auto* popup2 = Make("popup2", {{"no_dep", "1"}});

    ModalOpen(first);
    EXPECT_EQ(first->GetLayer(), 30005);
    ModalOpen(second);
    EXPECT_EQ(second->GetLayer(), 31005);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());

    ModalOpen(popup);
    ModalOpen(popup2);
    EXPECT_EQ(popup->GetLayer(), 8005);
    EXPECT_EQ(popup2->GetLayer(), 9005);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(g_guiManager->GetTopDialog(true), second);
    EXPECT_EQ(g_guiManager->GetTopDialog(false), popup2);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 2);

    second->Close(1);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 1);
}

TEST_F(DlgFixture, TheBusyCountIsZeroWhileSuspendedAndOneForAShownTaskPanelAlone)
{
    auto* first = Make("first");
    auto* second = Make("second");
    auto* popup = Make("popup", {{"no_dep", "1"}});
    ModalOpen(first);
    ModalOpen(second);
    ModalOpen(popup);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 2);
    g_guiManager->SetGuiSuspended(true);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0);
    g_guiManager->SetGuiSuspended(false);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 2);

    second->Close(1);
    first->Close(1);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0) << "a non-modal dialog does not count";

    auto* task = new CBaseGui();
    task->SetName("task_dialog");
    g_guiManager->GetInterface(0)->m_vControls.push_back(task);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 1);
    g_guiManager->SetGuiSuspended(true);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0);
    g_guiManager->SetGuiSuspended(false);
    task->SetEnable(false);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0);
    g_guiManager->GetInterface(0)->m_vControls.clear();
    DestroyElement(task);
}

// The scene objects read the busy count through their GUI queries: the
// open blocking dialogs keep the pointer from lighting anything up.
TEST_F(DlgFixture, TheSceneSeesTheBusyCountOfTheOpenDialogs)
{
    auto* first = Make("first");
    auto* second = Make("second");
    auto* popup = Make("popup", {{"no_dep", "1"}});
    GuiQueries& scene = Service<GuiQueries>::Get();
    EXPECT_EQ(scene.BlockingDialogCount(), 0);
    ModalOpen(first);
    ModalOpen(popup);
    EXPECT_EQ(scene.BlockingDialogCount(), 1);
    ModalOpen(second);
    EXPECT_EQ(scene.BlockingDialogCount(), 2);
    second->Close(1);
    first->Close(1);
    EXPECT_EQ(scene.BlockingDialogCount(), 0);
}

TEST_F(DlgFixture, CharactersReachTheTopDialogEvenWhenItIsNonModal)
{
    auto* blocking = Make("blocking", {}, {new ModalTyping("under")});
    auto* popup = Make("popup", {{"no_dep", "1"}}, {new ModalTyping("over")});
    popup->SetLayerOffset(23000);
    ModalOpen(blocking);
    ModalOpen(popup);
    ASSERT_GT(popup->GetLayer(), blocking->GetLayer());

    g_guiManager->OnChar('q');
    EXPECT_EQ(DlgJournal().back(), "over char 113");
    popup->Close(1);
    g_guiManager->OnChar('r');
    EXPECT_EQ(DlgJournal().back(), "under char 114");
}

TEST_F(DlgFixture, TheBlackoutIs200UnderTwoDarkeningDialogsElseFollowsTheOne)
{
    static BaseObject* s_blackout = nullptr;
    s_blackout = new BaseObject();
    s_root->AddChild(s_blackout);
    // The scene's darkening is that object.
    struct BlackoutScene : CurrentScene {
        BaseObject* DialogBlackout() override { return s_blackout; }
    } scene;
    ScopedBind<CurrentScene> sceneBind{scene};

    auto* lower = Make("lower", {{"blackout", "128"}});
    auto* plain = Make("plain", {{"blackout", "0"}});
    auto* upper = Make("upper", {{"blackout", "100"}});
    g_guiManager->UpdateBlackout(s_blackout);
    EXPECT_EQ(s_blackout->GetAlpha(), 0);

    ModalOpen(lower);
    ModalOpen(plain);
    ModalOpen(upper);
    EXPECT_EQ(s_blackout->GetLayer(), upper->GetLayer() - 100);
    g_guiManager->UpdateBlackout(s_blackout);
    EXPECT_EQ(s_blackout->GetAlpha(), 200);

    upper->Close(1);
    EXPECT_EQ(s_blackout->GetLayer(), lower->GetLayer() - 100);
    g_guiManager->UpdateBlackout(s_blackout);
    EXPECT_EQ(s_blackout->GetAlpha(), 128);

    // Half transparent and half wide: a quarter of its blackout.
    lower->SetOpacity(127);
    lower->SetScale(0.5f, 1.0f);
    g_guiManager->UpdateBlackout(s_blackout);
    EXPECT_EQ(s_blackout->GetAlpha(), 31);

    plain->Close(1);
    lower->Close(1);
    g_guiManager->UpdateBlackout(s_blackout);
    EXPECT_EQ(s_blackout->GetAlpha(), 0);
    s_blackout->RemoveFromParent();
    s_blackout = nullptr;
}

TEST_F(DlgFixture, TheFocusMovesToTheDialogBelowAndStaysOnTheLastOneClosed)
{
    auto* lower = Make("lower");
    auto* upper = Make("upper");
    ModalOpen(lower);
    ModalOpen(upper);
    EXPECT_EQ(g_guiManager->GetFocus(), upper);
    upper->Close(1);
    EXPECT_EQ(g_guiManager->GetFocus(), lower);
    lower->Close(1);
    EXPECT_EQ(g_guiManager->GetFocus(), lower);
}

TEST_F(DlgFixture, DialogsDroppedByCloseDialogsExceptEndClosedAndOpenAgain)
{
    UseEndlessGrowPreset();

    auto* open = Make("open");
    auto* opening = Make("opening", {{"tween_open_dialog", "grow"}});
    auto* kept = Make("kept", {{"no_dep", "1"}});
    ModalOpen(open);
    opening->Show();
    ModalOpen(kept);
    ASSERT_EQ(opening->GetState(), CXDialog::kOpening);
    DlgJournal().clear();

    g_guiManager->CloseDialogsExcept(kept);
    for (CXDialog* dropped : {static_cast<CXDialog*>(open), static_cast<CXDialog*>(opening)}) {
        SCOPED_TRACE(dropped->GetName());
        EXPECT_EQ(dropped->GetState(), CXDialog::kClosed);
        EXPECT_FALSE(dropped->IsVisible());
        EXPECT_EQ(dropped->GetParent(), nullptr);
        EXPECT_EQ(dropped->FindTween("tween_open_dialog"), nullptr);
    }
    EXPECT_TRUE(DlgJournal().empty()) << "no events, no sounds";
    ASSERT_EQ(g_guiManager->GetOpenDialogs().size(), 1u);
    EXPECT_EQ(g_guiManager->GetOpenDialogs().begin()->second, kept);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0);

    // Dropped, not lost: the dialog opens again.
    ModalOpen(open);
    EXPECT_EQ(open->GetState(), CXDialog::kOpen);
    EXPECT_EQ(open->GetLayer(), 30000);

    g_guiManager->CloseDialogsExcept(nullptr);
    EXPECT_TRUE(g_guiManager->GetOpenDialogs().empty());
    EXPECT_EQ(kept->GetState(), CXDialog::kClosed);
}

}  // namespace
