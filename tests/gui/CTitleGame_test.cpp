// The game title panel: it shows the texts the game flow gives it, closes
// accepted by its close button, and draws its backdrop and itself only
// while no second blocking dialog lies over the game.
#include <gtest/gtest.h>

#include <vector>

#include "DialogTestKit.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/CTitleGame.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"

namespace {

// Remembers where it stood each time it was drawn.
class TitleKitBack : public CBaseGui {
public:
    void Draw() override { drawnAt.push_back(GetPosition()); }
    void Render(const RenderState& state) override
    {
        renderedAt.emplace_back(state.MapX(0.0f, 0.0f), state.MapY(0.0f, 0.0f));
        renderedAlpha.push_back(state.alpha);
    }
    std::vector<hgeVector> drawnAt;
    std::vector<hgeVector> renderedAt;
    std::vector<int> renderedAlpha;
};

class TitleGameTest : public DlgFixture {
protected:
    CTitleGame* MakePanel(bool withText = true)
    {
        title = new CBaseGui();
        title->SetName("title");
        title->SetText(L"old title");
        std::vector<CBaseGui*> controls{title};
        if (withText) {
            text = new CBaseGui();
            text->SetName("text");
            controls.push_back(text);
        }
        back = new TitleKitBack();
        back->SetName("BgBackGround");
        back->SetPosition(5.0f, 5.0f);
        close = new CBaseGui();
        close->SetName("button_close");
        controls.push_back(back);
        controls.push_back(close);
        CTitleGame* panel = Make<CTitleGame>("title_game_dialog", {}, controls);
        panel->SetPosition(100.0f, 50.0f);
        return panel;
    }

    CBaseGui* title = nullptr;
    CBaseGui* text = nullptr;
    TitleKitBack* back = nullptr;
    CBaseGui* close = nullptr;
};

TEST_F(TitleGameTest, ShowsTheGivenTextsAndClosesAcceptedByItsButton)
{
    CTitleGame* panel = MakePanel();
    EXPECT_EQ(title->GetText(), L"") << "Init empties the texts";
    panel->SetTitle("Die Br\xC3\xBC" "cke");
    panel->SetText("Find the key.");
    EXPECT_EQ(title->GetText(), L"Die Br\u00FCcke");
    EXPECT_EQ(text->GetText(), L"Find the key.");

    back->SetOpacity(255);
    panel->Show();
    EXPECT_EQ(back->GetAlpha(), 0);
    panel->Animate(0.0f);
    close->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(panel->GetState(), CXDialog::kClosed);
    EXPECT_EQ(panel->GetResult(), 1);
}

TEST_F(TitleGameTest, DrawsItsBackdropAtItsOwnPlaceOnlyUnderOneBlockingDialog)
{
    CTitleGame* panel = MakePanel();
    panel->Show();
    panel->Draw();
    ASSERT_EQ(back->drawnAt.size(), 1u);
    EXPECT_FLOAT_EQ(back->drawnAt[0].x, 105.0f);
    EXPECT_FLOAT_EQ(back->drawnAt[0].y, 55.0f);
    EXPECT_FLOAT_EQ(back->GetX(), 5.0f) << "the backdrop goes back after drawing";

    CXDialog* other = Make("other");
    other->Show();
    ASSERT_EQ(g_guiManager->GetBlockingDialogCount(), 2);
    panel->Draw();
    EXPECT_EQ(back->drawnAt.size(), 1u);
}

// The stage draws the panel through its render state: the backdrop comes
// at its place in the panel and at the panel's opacity, and not at all
// under a second blocking dialog.
TEST_F(TitleGameTest, TheStagesDrawingShowsTheBackdropUnderOneBlockingDialogOnly)
{
    CTitleGame* panel = MakePanel();
    panel->Show();
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = 100.0f;
    state.m[5] = 50.0f;
    state.alpha = 128;
    panel->Render(state);
    ASSERT_EQ(back->renderedAt.size(), 1u);
    EXPECT_FLOAT_EQ(back->renderedAt[0].x, 105.0f);
    EXPECT_FLOAT_EQ(back->renderedAt[0].y, 55.0f);
    EXPECT_EQ(back->renderedAlpha[0], 128);

    CXDialog* other = Make("other");
    other->Show();
    ASSERT_EQ(g_guiManager->GetBlockingDialogCount(), 2);
    panel->Render(state);
    EXPECT_EQ(back->renderedAt.size(), 1u);
}

TEST_F(TitleGameTest, DrawsNothingWithoutItsTextControl)
{
    CTitleGame* panel = MakePanel(false);
    panel->SetText("ignored");
    panel->Show();
    panel->Draw();
    EXPECT_TRUE(back->drawnAt.empty());
}

}  // namespace
