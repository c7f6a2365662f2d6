// The final dialog: it closes itself with result 1 three seconds after it
// is shown, a second Show does not restart the wait, and a click or Enter
// closes it at once.
#include <gtest/gtest.h>

#include <functional>

#include "DialogTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "gui/dialogs/CFinalDialog.h"
#include "support/EngineFixture.h"

namespace {

TEST_F(DlgFixture, TheFinalDialogClosesOnTheFirstUpdateAtThreeSeconds)
{
    auto* final = Make<CFinalDialog>("final");
    final->Show();
    for (float dt : {1.0f, 1.0f, 0.5f}) {
        final->Update(dt);
        final->Animate(dt);
    }
    EXPECT_TRUE(final->IsOpen()) << "2.5 s";
    final->Update(0.5f);
    EXPECT_EQ(final->GetState(), CXDialog::kClosed);
    EXPECT_EQ(final->GetResult(), 1);
    EXPECT_FALSE(final->IsShown());
}

TEST_F(DlgFixture, ASecondShowOfTheFinalDialogKeepsTheThreeSeconds)
{
    auto* final = Make<CFinalDialog>("final");
    final->Show();
    final->Animate(0.0f);
    final->Update(2.0f);
    DlgJournal().clear();
    final->Show();
    EXPECT_TRUE(DlgJournal().empty()) << "the base Show does not run again";
    final->Update(1.0f);
    EXPECT_EQ(final->GetState(), CXDialog::kClosed);

    // Shown anew after closing, it waits its three seconds again.
    final->Show();
    final->Animate(0.0f);
    final->Update(2.0f);
    EXPECT_TRUE(final->IsOpen());
}

using FinalInputTest = DlgEngineFixture;

TEST_F(FinalInputTest, AClickAnywhereOrEnterClosesTheFinalDialogAtOnce)
{
    const std::function<void()> presses[] = {
        [] {
            test::InjectButton(1, true, false, 700, 600);
            test::InjectButton(1, false, false, 700, 600);
        },
        [] {
            test::InjectKey(13, true);
            test::InjectKey(13, false);
        },
    };
    for (const auto& press : presses) {
        auto* final = Make<CFinalDialog>("final");
        final->Show();
        final->Animate(0.0f);
        test::RunFrames(2, [final](int) { final->Update(0.0f); });
        ASSERT_TRUE(final->IsOpen());
        press();
        test::RunFrames(3, [final](int) { final->Update(0.0f); });
        EXPECT_EQ(final->GetState(), CXDialog::kClosed);
        EXPECT_EQ(final->GetResult(), 1);
    }
}

}  // namespace
