// The expanding dialog: it grows about its centre by the fit of its text
// box plus the designed additions, keeps its controls where the designer
// anchored them in the grown picture, stretches a frame in place of its
// picture, and starts again from the designed layout each time it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "FontTestKit.h"
#include "engine/render/hgeSprite.h"
#include "gui/dialogs/CExpandingDialog.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CTextBox.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/ExpandingSprite.h"

namespace {

using ExpandParams = std::vector<std::pair<std::string, std::string>>;

CBaseGui* ExpandControl(const char* name, float x, float y, int width, int height, const ExpandParams& params = {})
{
    auto* control = new CBaseGui();
    control->SetName(name);
    control->SetPos(x, y);
    control->SetHitRect({0, 0, width, height});
    for (const auto& [key, value] : params)
        control->SetParamValue(key.c_str(), value.c_str());
    return control;
}

// A text box that takes its font from the test.
class ExpandKitBox : public CTextBox {
public:
    void UseFont(BitMapFont* font)
    {
        m_pFont = font;
        Rebuild();
    }
};

class ExpandTest : public DlgFixture {
protected:
    void TearDown() override
    {
        for (CBaseGui* dialog : m_dialogs) {
            dialog->RemoveFromParent();
            dialog->DestroyChildren();
            DestroyElement(dialog);
        }
        DlgFixture::TearDown();
    }

    // A 200 x 100 dialog at (100, 50), initialised as the loader leaves it.
    DlgRecording<CExpandingDialog>* MakeExpanding(const ExpandParams& params, const std::vector<CBaseGui*>& controls)
    {
        auto* dialog = new DlgRecording<CExpandingDialog>();
        dialog->SetName("grow");
        dialog->SetUniqueName("grow");
        GiveControls(dialog, controls);
        for (const auto& [key, value] : params)
            dialog->SetParamValue(key.c_str(), value.c_str());
        dialog->SetPos(100.0f, 50.0f);
        dialog->SetHitRect({0, 0, 200, 100});
        dialog->BaseObject::SetVisible(false);
        dialog->Init();
        Listen(static_cast<CXDialog*>(dialog));
        m_dialogs.push_back(dialog);
        return dialog;
    }

    static void ExpectRect(CBaseGui* dialog, float x, float y, int width, int height, const char* when)
    {
        EXPECT_FLOAT_EQ(dialog->GetPosition().x, x) << when;
        EXPECT_FLOAT_EQ(dialog->GetPosition().y, y) << when;
        EXPECT_EQ(dialog->GetHitRect().width, width) << when;
        EXPECT_EQ(dialog->GetHitRect().height, height) << when;
        EXPECT_EQ(dialog->GetFitRect().right - dialog->GetFitRect().left, width) << when;
    }

private:
    std::vector<CBaseGui*> m_dialogs;
};

TEST_F(ExpandTest, WithoutATextBoxTheAdditionAloneScalesAboutTheCentreAndReopeningDoesNotGrow)
{
    hgeSprite frame(nullptr, 0.0f, 0.0f, 16.0f, 16.0f);
    CBaseGui* back = ExpandControl("back", 0.0f, 0.0f, 200, 100);
    back->AddSingleFrameAnimation(FrameRecord{&frame}, nullptr);
    CBaseGui* ok = ExpandControl("ok", 150.0f, 80.0f, 30, 10);        // right of and below the middle
    CBaseGui* title = ExpandControl("title", 100.0f, 10.0f, 60, 10);  // on the middle, near the top
    CBaseGui* label = ExpandControl("label", 0.0f, 0.0f, 50, 10);
    auto* dialog = MakeExpanding(
        {{"add_scale_factorX", "20"}, {"back_ctrl_name", "back"}, {"scale_ctrl_name", "label"}}, {back, ok, title, label});

    ExpandingSprite* sprite = dialog->GetExpandingSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetParent(), static_cast<BaseObject*>(dialog));
    EXPECT_EQ(sprite->GetName(), "expanding(Dialog)");
    EXPECT_FALSE(back->IsVisible()) << "the frame stands in for the picture";

    for (const char* when : {"first opening", "reopened"}) {
        dialog->Show();
        EXPECT_FLOAT_EQ(dialog->ComputeFitScale(), 1.0f) << "a plain label is no text box";
        ExpectRect(dialog, 80.0f, 50.0f, 240, 100, when);
        EXPECT_FLOAT_EQ(ok->GetPosition().x, 190.0f) << when << ": 50 from the right edge";
        EXPECT_FLOAT_EQ(ok->GetPosition().y, 80.0f) << when;
        EXPECT_FLOAT_EQ(title->GetPosition().x, 120.0f) << when << ": centred";
        EXPECT_FLOAT_EQ(title->GetPosition().y, 10.0f) << when;
        EXPECT_FLOAT_EQ(sprite->GetExpandedWidth(), 240.0f) << when;
        EXPECT_FLOAT_EQ(sprite->GetExpandedHeight(), 100.0f) << when;
        EXPECT_EQ(sprite->GetParent(), static_cast<BaseObject*>(dialog)) << when;
        dialog->Close(1);
        EXPECT_FALSE(dialog->IsLaidOut()) << when;
    }
}

TEST_F(ExpandTest, ASecondShowBeforeClosingNeitherLaysOutNorOpensAgain)
{
    CBaseGui* ok = ExpandControl("ok", 150.0f, 80.0f, 30, 10);
    auto* dialog = MakeExpanding({{"add_scale_factorX", "20"}}, {ok});
    dialog->Show();
    ok->SetPos(5.0f, 5.0f);
    const size_t events = DlgJournal().size();
    dialog->Show();
    EXPECT_EQ(DlgJournal().size(), events) << "no second opening";
    EXPECT_FLOAT_EQ(ok->GetPosition().x, 5.0f);
    ExpectRect(dialog, 80.0f, 50.0f, 240, 100, "after the second Show");
}

TEST_F(ExpandTest, WithoutABackControlTheDialogMeasuresItself)
{
    CBaseGui* ok = ExpandControl("ok", 150.0f, 80.0f, 30, 10);
    CBaseGui* corner = ExpandControl("corner", 10.0f, 10.0f, 30, 10);
    auto* dialog = MakeExpanding({{"add_scale_factorX", "20"}, {"add_scale_factorY", "50"}}, {ok, corner});
    dialog->Show();
    EXPECT_EQ(dialog->GetExpandingSprite(), nullptr);
    EXPECT_FLOAT_EQ(ok->GetPosition().x, 190.0f) << "240 wide, 50 from the right edge";
    EXPECT_FLOAT_EQ(ok->GetPosition().y, 130.0f) << "150 high, 20 from the bottom";
    EXPECT_FLOAT_EQ(corner->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(corner->GetPosition().y, 10.0f);
    ExpectRect(dialog, 80.0f, 25.0f, 240, 150, "grown about its centre");
}

TEST_F(ExpandTest, AlignmentTokensPlaceControlsInTheGrownPicture)
{
    // The picture is 200 x 100 grown by 1.5 x 1.25 to 300 x 125; every
    // control is 40 x 20 and designed at (30, 10).
    struct Case {
        const char* horizontal;
        const char* vertical;
        float x, y;
    } cases[] = {
        {"LEFT", "TOP", 30.0f, 10.0f},
        {"CENTER", "MIDDLE", 150.0f, 62.5f},
        {"RIGHT", "BOTTOM", 130.0f, 35.0f},
        {"AUTO", "AUTO", 46.5f, 13.0f},  // (150 + 5) % and (125 + 5) % of the designed place
        {"CENTERWHOTSPOT", "MIDDLEWHOTSPOT", 130.0f, 52.5f},
        {"LEFT", "CENTER", 30.0f, 62.5f},
        {"", "CENTERWHOTSPOT", 150.0f, 52.5f},
        {"left", "bottom", 150.0f, 62.5f},  // tokens are case-sensitive
    };
    std::vector<CBaseGui*> controls{ExpandControl("back", 0.0f, 0.0f, 200, 100)};
    for (const Case& c : cases)
        controls.push_back(ExpandControl("c", 30.0f, 10.0f, 40, 20,
                                         {{"expand_align", "1"}, {"expand_align_H", c.horizontal},
                                          {"expand_align_V", c.vertical}}));
    auto* dialog = MakeExpanding(
        {{"add_scale_factorX", "50"}, {"add_scale_factorY", "25"}, {"back_ctrl_name", "back"}}, controls);
    dialog->Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = std::string(cases[i].horizontal) + "/" + cases[i].vertical;
        EXPECT_FLOAT_EQ(controls[i + 1]->GetPosition().x, cases[i].x) << name;
        EXPECT_FLOAT_EQ(controls[i + 1]->GetPosition().y, cases[i].y) << name;
    }
}

class ExpandFitTest : public ExpandTest {
protected:
    void SetUp() override
    {
        ExpandTest::SetUp();
        for (uint16_t code = 33; code < 127; ++code)
            font.AddBox(code, 10.0f, 8.0f, 12.0f);
        font.AddBox(' ', 5.0f, 0.0f, 0.0f);
        font.SetLineHeight(20.0f);
    }

    ExpandKitBox* MakeBox(int width, int height)
    {
        auto* box = new ExpandKitBox();
        box->SetName("body");
        box->SetKind(EGT_TextBox);
        box->SetHitRect({0, 0, width, height});
        box->AddStyleWords(1, 0);  // wrapped lines
        box->UseFont(&font);
        return box;
    }

    FontKitFont font;
};

TEST_F(ExpandFitTest, TheTextBoxGrowsByHundredthsUntilItsTextFits)
{
    struct Case {
        int width, height;
        int grownWidth, grownHeight;
    } cases[] = {
        {100, 50, 101, 51},  // fits already: one step all the same
        {100, 30, 111, 41},  // two lines of 20 need more than 40
        {300, 30, 303, 31},  // one line of 20
    };
    for (const Case& c : cases) {
        ExpandKitBox* box = MakeBox(c.width, c.height);
        auto* dialog = MakeExpanding({{"scale_ctrl_name", "body"}, {"add_scale_factorY", "10"}}, {box});
        box->SetText(L"aaaa aaaa aaaa");  // 130 wide on one line; 85 and 40 on two
        for (const char* when : {"first opening", "reopened"}) {
            dialog->Show();
            const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + when;
            EXPECT_EQ(box->GetHitRect().width, c.grownWidth) << name;
            EXPECT_EQ(box->GetHitRect().height, c.grownHeight) << name;
            const float fit = static_cast<float>(c.grownWidth) / static_cast<float>(c.width);
            EXPECT_EQ(dialog->GetHitRect().width, static_cast<int>(200.0f * fit)) << name;
            EXPECT_EQ(dialog->GetHitRect().height, static_cast<int>(100.0f * (fit + 0.1f))) << name;
            dialog->Close(1);
        }
    }
}

TEST_F(ExpandFitTest, ATextBoxDesignedWithoutWidthOrHeightKeepsTheScaleAtOne)
{
    const int sizes[][2] = {{0, 40}, {100, 0}, {-5, 40}};
    for (const auto& size : sizes) {
        ExpandKitBox* box = MakeBox(size[0], size[1]);
        auto* dialog = MakeExpanding({{"scale_ctrl_name", "body"}, {"add_scale_factorX", "20"}}, {box});
        box->SetText(L"aaaa aaaa aaaa");
        dialog->Show();
        const std::string name = std::to_string(size[0]) + "x" + std::to_string(size[1]);
        EXPECT_FLOAT_EQ(dialog->ComputeFitScale(), 1.0f) << name;
        ExpectRect(dialog, 80.0f, 50.0f, 240, 100, name.c_str());
    }
}

}  // namespace
