// The dialog base: its events and sounds on show and close, the automatic
// close, the pause before closing, the OK and cancel controls, the instant
// show, the client rectangle, a layer that is already taken, clones, and
// (on the shared engine) closing by a click outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "DialogTestKit.h"
#include "objects/CEventsManager.h"
#include "objects/TweenPresets.h"
#include "media/ParticleSystems.h"
#include "support/EngineFixture.h"
#include "support/ParticleTreeKit.h"
#include "xml/TweensPoolXml.h"

namespace {

using XDlgJournal = std::vector<std::string>;

// Shows the dialog and lets it finish opening (it has no open tween).
void XDlgOpen(CXDialog* dialog)
{
    dialog->Show();
    dialog->Animate(0.0f);
}

TEST_F(DlgFixture, ClosingSendsTheResultEventThenTwelveAndTheDisappearSound)
{
    const struct {
        int result;
        const char* resultEvent;
    } cases[] = {{1, "d:10"}, {0, "d:11"}, {7, "d:10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        DlgJournal().clear();
        auto* dialog = Make("d", {{"sound_open", "whoosh"}, {"sound_close", "thud"}});
        XDlgOpen(dialog);
        EXPECT_EQ(dialog->GetState(), CXDialog::kOpen);
        EXPECT_EQ(g_guiManager->FindOpenDialog("d"), dialog);

        dialog->Close(c.result);
        EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
        EXPECT_EQ(dialog->GetResult(), c.result);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_EQ(g_guiManager->FindOpenDialog("d"), nullptr);
        EXPECT_EQ(DlgJournal(), (XDlgJournal{"d~splash_apear", "d:9", "d~whoosh", "d~thud", c.resultEvent,
                                             "d~splash_disapear", "d:12"}));

        // Closed once is closed: a second close does nothing.
        DlgJournal().clear();
        dialog->Close(c.result);
        EXPECT_TRUE(DlgJournal().empty());
    }
}

TEST_F(DlgFixture, OnlyTheMapsTheDialogListsAndTheHintSplashCloseWithoutTheDisappearSound)
{
    const struct {
        const char* name;
        bool sound;
    } cases[] = {
        {"hint_splash", false},       {"global_map_dialog", false}, {"global_map_dialog_locations", false},
        {"dialog_dialogs", false},    {"dialog_dialogs_obj", false}, {"Hint_splash", true},
        {"hint_splash_big", true},    {"options", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = Make(c.name);
        XDlgOpen(dialog);
        DlgJournal().clear();
        dialog->Close(1);
        const std::string sound = std::string(c.name) + "~splash_disapear";
        const bool played = std::find(DlgJournal().begin(), DlgJournal().end(), sound) != DlgJournal().end();
        EXPECT_EQ(played, c.sound);
    }
}

TEST_F(DlgFixture, TimeDeactivateClosesWithResultOneOnceMoreThanItsTimeHasPassedOpen)
{
    auto* dialog = Make("timed", {{"time_deactivate", "3"}});
    XDlgOpen(dialog);
    dialog->Animate(1.5f);
    dialog->Animate(1.5f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpen) << "exactly three seconds is not more than three";
    dialog->Animate(0.25f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(dialog->GetResult(), 1);

    // The count starts again at each opening.
    XDlgOpen(dialog);
    dialog->Animate(2.0f);
    dialog->Animate(0.5f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpen);
    dialog->Animate(1.0f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
}

TEST_F(DlgFixture, APauseBeforeClosingWaitsIgnoringRequestsThenClosesWithResultOne)
{
    auto* dialog = Make("paused", {{"pause_before_closing", "0.5"}});
    XDlgOpen(dialog);
    DlgJournal().clear();

    dialog->RequestClose(0, true);
    EXPECT_EQ(dialog->GetState(), CXDialog::kWaiting);
    dialog->Close(0);
    dialog->RequestClose(0, true);
    dialog->Animate(0.25f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kWaiting);
    EXPECT_TRUE(DlgJournal().empty());

    dialog->Animate(0.25f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(DlgJournal(), (XDlgJournal{"paused:10", "paused~splash_disapear", "paused:12"}));

    // Without the pause flag the same request closes at once, as asked.
    XDlgOpen(dialog);
    dialog->RequestClose(0, false);
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(dialog->GetResult(), 0);
}

TEST_F(DlgFixture, TheOkControlClosesWithOneTheCancelControlWithZero)
{
    for (int clicked : {1, 2}) {
        SCOPED_TRACE(clicked);
        auto* ok = new CBaseGui();
        ok->SetControlId(1);
        auto* cancel = new CBaseGui();
        cancel->SetControlId(2);
        auto* dialog = Make("choice", {{"ok_id", "1"}, {"cancel_id", "2"}}, {ok, cancel});
        EXPECT_EQ(dialog->GetOkButton(), ok);
        XDlgOpen(dialog);
        CEventsManager::SendEvent(0, 1, clicked == 1 ? ok : cancel);
        EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
        EXPECT_EQ(dialog->GetResult(), clicked == 1 ? 1 : 0);
    }
}

TEST_F(DlgFixture, ShowInstantlyNeverDrawsAFrameEnlargedAndOpensOnTheNextAnimate)
{
    auto* dialog = Make("instant");
    dialog->Show();
    dialog->ShowInstantly(255, 100.0f, false);
    EXPECT_FLOAT_EQ(dialog->GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->GetScaleY(), 1.0f);
    EXPECT_EQ(dialog->GetBlackout(), 0);
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpening);

    dialog->Animate(0.0f);
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpen);
    EXPECT_FLOAT_EQ(dialog->GetScaleX(), 1.0f);
    EXPECT_EQ(dialog->GetAlpha(), 255);
}

TEST_F(DlgFixture, TheClientRectIsTheFirstBackgroundOrEmpty)
{
    DialogRect rect{5, 6, 7, 8};
    auto* bare = Make("bare");
    bare->GetClientRect(rect);
    EXPECT_EQ(rect.x + rect.y + rect.width + rect.height, 0);
    EXPECT_FALSE(bare->ContainsPoint(hgeVector(0.0f, 0.0f)));

    auto* label = new CBaseGui();
    label->SetKind(3);
    label->SetSize(500.0f, 500.0f);
    auto* background = new CBaseGui();
    background->SetKind(0);
    background->SetPosition(10.0f, 20.0f);
    background->SetSize(100.5f, 50.0f);
    auto* framed = Make("framed", {}, {label, background});
    framed->SetPosition(200.0f, 100.0f);
    framed->GetClientRect(rect);
    EXPECT_EQ(rect.x, 10);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.width, 100);
    EXPECT_EQ(rect.height, 50);
    // The rectangle's size from the dialog's corner, edges included.
    EXPECT_TRUE(framed->ContainsPoint(hgeVector(200.0f, 100.0f)));
    EXPECT_TRUE(framed->ContainsPoint(hgeVector(300.9f, 150.0f)));
    EXPECT_FALSE(framed->ContainsPoint(hgeVector(301.0f, 150.0f)));
    EXPECT_FALSE(framed->ContainsPoint(hgeVector(199.0f, 120.0f)));

    // Without a background the rectangle is empty, not the caller's.
    auto* unframed = Make("unframed", {}, {new CBaseGui()});
    static_cast<CBaseGui*>(unframed->GetChildInterface()->m_vControls[0])->SetKind(3);
    rect = DialogRect{5, 6, 7, 8};
    unframed->GetClientRect(rect);
    EXPECT_EQ(rect.x + rect.y + rect.width + rect.height, 0);
}

TEST_F(DlgFixture, ADialogWhoseLayerIsTakenStaysClosedAndOpensLater)
{
    auto* blocking = Make("blocking");
    XDlgOpen(blocking);
    ASSERT_EQ(blocking->GetLayer(), 30000);
    // A non-modal dialog placed so that it lands on the same layer.
    auto* popup = Make("popup", {{"no_dep", "1"}});
    popup->SetLayerOffset(22000);
    DlgJournal().clear();
    popup->Show();
    EXPECT_EQ(popup->GetState(), CXDialog::kClosed);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(g_guiManager->GetOpenDialogs().at(30000), blocking);
    EXPECT_TRUE(DlgJournal().empty());
    EXPECT_TRUE(blocking->IsActive());

    blocking->Close(1);
    XDlgOpen(popup);
    EXPECT_EQ(popup->GetState(), CXDialog::kOpen);
    EXPECT_EQ(g_guiManager->FindOpenDialog("popup"), popup);
}

TEST_F(DlgFixture, ACloneKeepsTheDescriptionAndStartsClosed)
{
    auto* dialog = Make("source", {{"no_dep", "1"}, {"time_deactivate", "2"}, {"close_on_click", "0"}});
    XDlgOpen(dialog);
    CBaseGui* copy = nullptr;
    dialog->CloneTree("copy", copy);
    auto* clone = dynamic_cast<CXDialog*>(copy);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "copy");
    EXPECT_EQ(clone->GetState(), CXDialog::kClosed);
    EXPECT_TRUE(clone->IsNonModal());
    EXPECT_TRUE(clone->ClosesOnClickOutside());
    EXPECT_FLOAT_EQ(clone->GetAutoCloseTime(), 2.0f);

    clone->SetLayerOffset(1);
    XDlgOpen(clone);
    EXPECT_EQ(clone->GetLayer(), dialog->GetLayer() + 1001);
    clone->Close(1);
    clone->DestroyChildren();
    DestroyElement(clone);
}

TEST_F(DlgFixture, ACloneMakesEmittersOfItsOwnAndFreesOnlyThose)
{
    test::ParticleTree tree({{"spark", test::StillEffect("spark", ""), ""}});
    ASSERT_TRUE(tree.Ready());
    auto* dialog = Make("sparkly", {{"particle", "spark"}, {"density_particle", "2"}});
    // An emitter that exists answers its description, a freed one none.
    const std::vector<int> own = dialog->GetParticleHandles();
    ASSERT_EQ(own.size(), 2u);

    CBaseGui* copy = nullptr;
    dialog->CloneTree("copy", copy);
    auto* clone = dynamic_cast<CXDialog*>(copy);
    ASSERT_NE(clone, nullptr);
    const std::vector<int> copied = clone->GetParticleHandles();
    ASSERT_EQ(copied.size(), 2u);
    for (int handle : copied) {
        EXPECT_NE(ParticleSystems::GetDescription(handle), nullptr);
        EXPECT_EQ(std::count(own.begin(), own.end(), handle), 0) << "the copy holds the source's emitter " << handle;
    }
    // The loader initialises the copies of templates: they keep one set.
    clone->Init();
    EXPECT_EQ(clone->GetParticleHandles().size(), 2u);
    const std::vector<int> remade = clone->GetParticleHandles();

    clone->DestroyChildren();
    DestroyElement(clone);
    for (int handle : own)
        EXPECT_NE(ParticleSystems::GetDescription(handle), nullptr) << "the copy freed the source's emitter " << handle;
    for (int handle : remade)
        EXPECT_EQ(ParticleSystems::GetDescription(handle), nullptr);
}

TEST_F(DlgFixture, TheClosingOptionsReadFromTheParameters)
{
    const struct {
        const char* key;
        const char* value;
        bool onClick;
        bool onEscape;
    } cases[] = {
        {"close_on_click", "0", true, false},     {"close_on_click", "1", true, false},
        {"close_on_escape", "0", false, false},   {"close_on_escape", "false", false, false},
        {"close_on_escape", "False", false, true}, {"close_on_escape", "1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        auto* dialog = Make("opts", {{c.key, c.value}});
        EXPECT_EQ(dialog->ClosesOnClickOutside(), c.onClick);
        EXPECT_EQ(dialog->ClosesOnEscape(), c.onEscape);
    }
}

// ------------------------------------------------- clicks on the engine

class XDlgClickTest : public DlgEngineFixture {
protected:
    // A left click far from the dialog, the dialog updated every frame.
    void ClickOutside(CXDialog* dialog)
    {
        test::InjectMouseMove(600, 500);
        test::InjectButton(1, true, false, 600, 500);
        test::InjectButton(1, false, false, 600, 500);
        test::RunFrames(3, [dialog](int) { dialog->Update(0.0f); });
    }

};

TEST_F(XDlgClickTest, AnOutsideClickDuringTheOpenTweenDoesNothingAfterItClosesWithOne)
{
    UseEndlessGrowPreset();

    // "0" still means on: the key alone is what designers write.
    auto* dialog = Make("clickaway", {{"close_on_click", "0"}, {"tween_open_dialog", "grow"}});
    dialog->SetSize(100.0f, 100.0f);
    dialog->Show();
    ASSERT_EQ(dialog->GetState(), CXDialog::kOpening);
    ASSERT_FALSE(dialog->IsFullyShown());

    ClickOutside(dialog);
    EXPECT_EQ(dialog->GetState(), CXDialog::kOpening);

    // The opening runs on timer 1.
    // The opening runs on timer 1 (the frame's dt is not read); the
    // template's timer leaves its list one step after it ends.
    engine->Timer_SetDelta(1.5f, 1);
    dialog->Animate(0.0f);
    dialog->Animate(0.0f);
    ASSERT_EQ(dialog->GetState(), CXDialog::kOpen);
    EXPECT_TRUE(dialog->IsFullyShown());

    ClickOutside(dialog);
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(dialog->GetResult(), 1);
}

}  // namespace
