// The tool tip: kept inside the game's default window, opened and closed
// without blocking anything, and its frame grown to the texts it holds.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestKit.h"
#include "gui/dialogs/CToolTip.h"
#include "gui/widgets/CText.h"
#include "objects/RenderState.h"
#include "xml/GameParams.h"

namespace {

CBaseGui* TipPiece(const char* name, int width, int height, float y = 0.0f, CBaseGui* piece = nullptr)
{
    if (!piece)
        piece = new CBaseGui();
    piece->SetName(name);
    piece->SetFitRect(ObjectEdges{0, 0, width, height});
    piece->SetHitRect(ObjectRect{0, 0, width, height});
    piece->SetPosition(0.0f, y);
    return piece;
}

class ToolTipTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        m_savedWidth = g_gameParams.default_window_width;
        m_savedHeight = g_gameParams.default_window_height;
        g_gameParams.default_window_width = 1024;
        g_gameParams.default_window_height = 768;
    }
    void TearDown() override
    {
        g_gameParams.default_window_width = m_savedWidth;
        g_gameParams.default_window_height = m_savedHeight;
        DlgFixture::TearDown();
    }

private:
    int m_savedWidth = 0;
    int m_savedHeight = 0;
};

TEST_F(ToolTipTest, ThePositionStaysInsideTheDefaultWindow)
{
    CToolTip* tip = Make<CToolTip>("tip");
    tip->SetFitRect(ObjectEdges{0, 0, 200, 100});
    struct Case {
        float x, y, expectedX, expectedY;
    };
    const Case cases[] = {
        {-10.0f, 5000.0f, 0.0f, 668.0f},
        {900.0f, 700.0f, 824.0f, 668.0f},
        {50.0f, 60.0f, 50.0f, 60.0f},
        {824.0f, -1.0f, 824.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        tip->SetClampedPosition(c.x, c.y);
        EXPECT_FLOAT_EQ(tip->GetX(), c.expectedX);
        EXPECT_FLOAT_EQ(tip->GetY(), c.expectedY);
        tip->MoveTo(0.0f, 0.0f);
        tip->MoveTo(c.x, c.y);
        EXPECT_FLOAT_EQ(tip->GetX(), c.expectedX);
        EXPECT_FLOAT_EQ(tip->GetY(), c.expectedY);
    }
}

TEST_F(ToolTipTest, ShowingAndClosingNeitherBlocksNorRunsTheDialogCeremony)
{
    CToolTip* tip = Make<CToolTip>("tip");
    tip->Show();
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_EQ(g_guiManager->FindOpenDialog("tip"), tip);
    EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 0);
    tip->Close(1);
    EXPECT_FALSE(tip->IsVisible());
    EXPECT_EQ(g_guiManager->FindOpenDialog("tip"), nullptr);
    EXPECT_TRUE(DlgJournal().empty()) << "no shown or closed events, no sounds";
}

TEST_F(ToolTipTest, TheFrameGrowsWithTheTextAndTheExtraTextSetLastDecides)
{
    CBaseGui* up = TipPiece("up", 200, 20);
    CBaseGui* middle = TipPiece("middle", 200, 10);
    CBaseGui* down = TipPiece("down", 200, 20);
    CBaseGui* desc = TipPiece("desc_text", 180, 50, 30.0f);
    CBaseGui* extra = TipPiece("extra_text", 180, 40, 200.0f, new CText());
    CToolTip* tip = Make<CToolTip>("tip", {}, {up, middle, down, desc, extra});
    const RenderState state;

    tip->SetDescText(L"short");
    EXPECT_FLOAT_EQ(tip->GetTextBottom(), 80.0f);
    tip->Render(state);
    EXPECT_FLOAT_EQ(up->GetY(), 0.0f);
    EXPECT_EQ(middle->GetFitRect().bottom, 80);
    EXPECT_FLOAT_EQ(middle->GetY(), 19.0f);
    EXPECT_FLOAT_EQ(down->GetY(), 19.0f + 79.0f);

    // A longer description took more room.
    desc->SetFitRect(ObjectEdges{0, 0, 180, 120});
    tip->SetDescText(L"a much longer description");
    tip->Render(state);
    EXPECT_EQ(middle->GetFitRect().bottom, 150);
    EXPECT_FLOAT_EQ(down->GetY(), 19.0f + 149.0f);

    tip->SetExtraText(L"extra");
    EXPECT_EQ(static_cast<CText*>(extra)->GetDisplayText(), L"extra");
    EXPECT_FLOAT_EQ(tip->GetTextBottom(), 240.0f);
    tip->Render(state);
    EXPECT_FLOAT_EQ(down->GetY(), 19.0f + 239.0f);
}

TEST_F(ToolTipTest, MissingPiecesSkipTheirSteps)
{
    CToolTip* tip = Make<CToolTip>("tip");
    tip->SetTitleText(L"t");
    tip->SetDescText(L"d");
    tip->SetExtraText(L"e");
    tip->SetPicture(static_cast<hgeSprite*>(nullptr));
    tip->Render(RenderState());
    EXPECT_FLOAT_EQ(tip->GetTextBottom(), CToolTip::kInitialTextBottom);
    EXPECT_TRUE(tip->IsNonModal());
}

}  // namespace
