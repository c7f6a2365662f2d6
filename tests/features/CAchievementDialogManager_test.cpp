// The pop-up manager's least form: how a finished pop-up ends, and closing
// and forgetting the pop-ups it answers for through the GUI's service.
#include <gtest/gtest.h>

#include "features/CAchievementDialogManager.h"
#include "gui/DialogTestKit.h"
#include "gui/dialogs/CProfileDialog.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

namespace {

class PopupManagerTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        m_savedManager = std::move(g_achievementDialogManager);
        g_achievementDialogManager = std::make_unique<CAchievementDialogManager>();
    }

    void TearDown() override
    {
        g_achievementDialogManager = std::move(m_savedManager);
        DlgFixture::TearDown();
    }

    CXDialog* OpenPopup(const char* name, hgeVector secondDelta)
    {
        CXDialog* popup = Make(name);
        popup->SetNonModal(true);
        popup->SetFirstPosition(popup->GetPosition());
        popup->SetSecondDelta(secondDelta);
        popup->Show();
        popup->Animate(0.0f);
        g_achievementDialogManager->TrackPopup(popup);
        return popup;
    }

private:
    std::unique_ptr<CAchievementDialogManager> m_savedManager;
};

TEST_F(PopupManagerTest, AFinishedPopupWithASecondPositionGlidesBackElseClosesWithOne)
{
    CXDialog* sliding = OpenPopup("slides", hgeVector(0.0f, -80.0f));
    CXDialog* plain = OpenPopup("plain", hgeVector(0.0f, 0.0f));
    ASSERT_TRUE(sliding->IsOpen());
    ASSERT_TRUE(plain->IsOpen());

    Service<AchievementPopups>::Get().OnPopupFinished(sliding);
    EXPECT_TRUE(sliding->IsOpen());
    EXPECT_EQ(sliding->GetSecondPositionState(), 2) << "gliding back to its first position";
    EXPECT_TRUE(g_achievementDialogManager->IsTracked(sliding));

    Service<AchievementPopups>::Get().OnPopupFinished(plain);
    EXPECT_EQ(plain->GetState(), CXDialog::kClosed);
    EXPECT_EQ(plain->GetResult(), 1);
    EXPECT_FALSE(g_achievementDialogManager->IsTracked(plain)) << "without a closing tween it goes at once";
}

TEST_F(PopupManagerTest, ClosingAllClosesTheShownPopupsAndADestroyedOneIsForgotten)
{
    CXDialog* first = OpenPopup("first", hgeVector());
    CXDialog* second = OpenPopup("second", hgeVector());
    ASSERT_EQ(&Service<AchievementPopups>::Get(), static_cast<AchievementPopups*>(g_achievementDialogManager.get()))
        << "the living manager answers the GUI";
    Service<AchievementPopups>::Get().CloseAllPopups();
    EXPECT_EQ(first->GetState(), CXDialog::kClosed);
    EXPECT_EQ(second->GetState(), CXDialog::kClosed);
    EXPECT_FALSE(g_achievementDialogManager->IsTracked(first));

    auto* doomed = new CXDialog();
    g_achievementDialogManager->TrackPopup(doomed);
    DestroyElement(doomed);
    EXPECT_FALSE(g_achievementDialogManager->IsTracked(doomed));
}

}  // namespace
