// The demo menu's text page and strategy guide, reached through the menu
// scene as a player reaches them: frames with the pointer and the left
// button set on the engine. The page holds its text controls, runs its
// counter to 100, reveals its coloured line, wraps a word by characters and
// scrolls its panel on a drag; its buttons open the tutorial, the tool tip,
// and the viewer; the menu opens the title panel. The guide opens on its contents, pages
// with Next (from the last page back to the contents) and jumps from a
// contents line to its chapter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CAuthorizeScene.h"
#include "app/MenuDemoKit.h"
#include "app/MenuGuiKit.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "app/StartScreen.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiFrameState.h"
#include "gui/dialogs/CStrategyGuide.h"
#include "gui/dialogs/CTitleGame.h"
#include "gui/dialogs/CToolTip.h"
#include "gui/dialogs/CTutorialDialog.h"
#include "gui/dialogs/Viewer.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CScrollPanel.h"
#include "gui/widgets/CSignPlate.h"
#include "gui/widgets/CText.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CTextBoxAnimation.h"
#include "gui/widgets/CNineSliceSprite.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace {

// What a label shows: a label's display text, any other control's text.
std::wstring TextPageShown(CBaseGui* control)
{
    if (auto* label = dynamic_cast<CText*>(control))
        return label->GetDisplayText();
    return control->GetText();
}

class TextPageDemoTest : public test::MenuDemoFixture {
protected:
    void SetUp() override
    {
        MenuDemoFixture::SetUp();
        if (HasFatalFailure())
            return;
        frameTime = 0.05f;
        stepScenes = true;
        ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
        test::UseProfile(L"Ada");
        // Straight to the menu: the branding has its own tests.
        BrandingShown = true;
        menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 60 && menu->GetIntroPhase() != CAuthorizeScene::kPhaseMenu; ++i)
            Frame(10.0f, 10.0f);
        ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseMenu);
    }

    // Open, or for the tool tip (shown without the dialog ceremony) shown.
    static bool IsUp(CXDialog* dialog)
    {
        return dialog->IsOpen() || (dynamic_cast<CToolTip*>(dialog) && dialog->IsVisible());
    }

    // Clicks the opener and lets the dialog finish opening.
    CXDialog* Open(CBaseGui* opener, const char* name)
    {
        CXDialog* dialog = Dialog(name);
        if (!dialog)
            return nullptr;
        Click(opener);
        for (int i = 0; i < 60 && !IsUp(dialog); ++i)
            Frame(0.0f, 0.0f);
        return IsUp(dialog) ? dialog : nullptr;
    }

    CXDialog* OpenPage() { return Open(g_guiManager->GetControl(1, "Texts"), "text_page_dialog"); }

    CAuthorizeScene* menu = nullptr;
};

TEST_F(TextPageDemoTest, ThePageHoldsItsTextControls)
{
    CXDialog* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* name;
        std::function<bool(CBaseGui*)> is;
    } controls[] = {
        {"texts_reveal", [](CBaseGui* e) { return dynamic_cast<CTextBox*>(e) != nullptr; }},
        {"texts_rich", [](CBaseGui* e) { return dynamic_cast<CRichText*>(e) != nullptr; }},
        {"texts_wrap", [](CBaseGui* e) { return dynamic_cast<CTextBox*>(e) != nullptr; }},
        {"texts_counter", [](CBaseGui* e) { return dynamic_cast<CTextBoxAnimation*>(e) != nullptr; }},
        {"texts_plate", [](CBaseGui* e) { return dynamic_cast<CSignPlate*>(e) != nullptr; }},
        {"texts_scroll", [](CBaseGui* e) { return dynamic_cast<CScrollPanel*>(e) != nullptr; }},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        CBaseGui* control = page->FindControl(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(c.is(control));
        EXPECT_TRUE(control->IsVisible());
    }
    // The rich text breaks at the heart and by words; the long word of the
    // wrapped box breaks by characters.
    auto* rich = dynamic_cast<CRichText*>(page->FindControl("texts_rich"));
    rich->LayoutLines();
    EXPECT_GE(rich->GetLineCount(), 3);
    auto* wrap = dynamic_cast<CTextBox*>(page->FindControl("texts_wrap"));
    EXPECT_TRUE(wrap->IsCharWrap());
    EXPECT_GE(wrap->GetLineCount(), 3) << "a word without spaces still wraps";
    // The plate's back stretches past its 48-pixel picture to the text.
    auto* plate = dynamic_cast<CSignPlate*>(page->FindControl("texts_plate"));
    ASSERT_NE(plate->GetBackground(), nullptr);
    EXPECT_GT(plate->GetBackground()->GetSize().x, 100.0f);
    auto* panel = dynamic_cast<CScrollPanel*>(page->FindControl("texts_scroll"));
    EXPECT_EQ(panel->GetItemCount(), 8);
}

// The counter waits its half second, counts for three and stops at 100;
// the coloured line types itself out and settles.
TEST_F(TextPageDemoTest, TheCounterReachesAHundredAndTheRevealEnds)
{
    CXDialog* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* counter = dynamic_cast<CTextBoxAnimation*>(page->FindControl("texts_counter"));
    auto* reveal = dynamic_cast<CTextBox*>(page->FindControl("texts_reveal"));
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->GetCurrentEffect(), 2);
    for (int i = 0; i < 30; ++i)  // 1.5 s
        Frame(0.0f, 0.0f);
    const int midway = std::stoi(counter->GetText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    EXPECT_GT(reveal->GetTypedCount(), 0);
    EXPECT_LT(reveal->GetTypedCount(), reveal->GetCharCount());
    for (int i = 0; i < 70; ++i)  // 3.5 s more
        Frame(0.0f, 0.0f);
    EXPECT_EQ(counter->GetText(), L"100");
    EXPECT_EQ(counter->GetState(), CTextBoxAnimation::kIdle);
    EXPECT_EQ(reveal->GetCurrentEffect(), 0);

    // Shown again, the page counts from the start again.
    Click(page->FindControl("button_close"));
    for (int i = 0; i < 60 && page->GetState() != CXDialog::kClosed; ++i)
        Frame(0.0f, 0.0f);
    ASSERT_NE(OpenPage(), nullptr);
    EXPECT_LT(std::stoi(counter->GetText()), 100);
}

// A sideways drag on the panel moves its buttons along, and they never
// leave the panel's start behind.
TEST_F(TextPageDemoTest, TheScrollPanelScrollsOnADrag)
{
    CXDialog* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* panel = dynamic_cast<CScrollPanel*>(page->FindControl("texts_scroll"));
    ASSERT_NE(panel, nullptr);
    CBaseGui* first = panel->GetItem(0);
    const float start = first->GetPosition().x;
    const hgeVector at = panel->GetGlobalTransform().Map(hgeVector(300.0f, 22.0f));
    auto drag = [&](float dx) {
        Frame(at.x, at.y);
        for (int i = 0; i <= 10; ++i)
            Frame(at.x + dx * static_cast<float>(i) / 10.0f, at.y, i == 0, true, false);
        Frame(at.x + dx, at.y, false, false, true);
        for (int i = 0; i < 40; ++i)
            Frame(at.x + dx, at.y);
    };
    drag(-200.0f);
    EXPECT_LT(first->GetPosition().x, start - 50.0f);
    drag(400.0f);
    EXPECT_FLOAT_EQ(first->GetPosition().x, start) << "held at its start";
}

// The title panel draws nothing over another blocking dialog, so the menu
// opens it; the menu gives it the demo's title.
TEST_F(TextPageDemoTest, TheMenuOpensTheTitlePanel)
{
    CXDialog* title = Open(g_guiManager->GetControl(1, "TitleGame"), "title_game_dialog");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(TextPageShown(title->FindControl("title")), L"The Lake Tower");
    Click(title->FindControl("button_close"));
    for (int i = 0; i < 60 && title->GetState() != CXDialog::kClosed; ++i)
        Frame(0.0f, 0.0f);
    EXPECT_EQ(title->GetState(), CXDialog::kClosed);
}

// Each button of the page opens its dialog, filled by the menu.
TEST_F(TextPageDemoTest, ThePageButtonsOpenTheTutorialTipAndViewer)
{
    CXDialog* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* tutorial = dynamic_cast<CTutorialDialog*>(Dialog("tutorial_dialog"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetCurrentEntry(), 0) << "data/scripts/Game/tutorial.xml";
    const struct {
        const char* button;
        const char* dialog;
        const char* text;  // a control of the dialog and what it shows
        const wchar_t* shows;
    } cases[] = {
        {"texts_open_tutorial", "tutorial_dialog", "text_caption", L"Finding objects"},
        {"texts_open_tooltip", "demo_tooltip", "title_text", L"A tool tip"},
        {"texts_open_viewer", "page_viewer", "tb_number", L"1 / 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        CXDialog* dialog = Open(page->FindControl(c.button), c.dialog);
        ASSERT_NE(dialog, nullptr);
        CBaseGui* text = dialog->FindControl(c.text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(TextPageShown(text), c.shows);
        // Drawn over the page that opened it, not hidden under it.
        EXPECT_GT(dialog->GetLayer(), page->GetLayer());
        dialog->Close(0);
        for (int i = 0; i < 60 && dialog->GetState() != CXDialog::kClosed; ++i)
            Frame(0.0f, 0.0f);
        EXPECT_FALSE(IsUp(dialog));
    }
    auto* viewer = dynamic_cast<Viewer*>(Dialog("page_viewer"));
    EXPECT_EQ(viewer->GetPageCount(), 2u);
}

TEST_F(TextPageDemoTest, TheGuidePagesWithNextAndJumpsFromItsContents)
{
    auto* guide = dynamic_cast<CStrategyGuide*>(Open(g_guiManager->GetControl(1, "Guide"), "strategy_guide"));
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->GetPageCount(), 4) << "contents, two pages of the lake, one of the tower";
    EXPECT_EQ(guide->GetCurrentPage(), 0);
    CBaseGui* caption = guide->FindControl("guide_caption");
    EXPECT_EQ(TextPageShown(caption), L"Contents");

    CBaseGui* next = guide->FindControl("guide_next");
    Click(next);
    EXPECT_EQ(guide->GetCurrentPage(), 1);
    EXPECT_EQ(TextPageShown(caption), L"The Lake");
    CBaseGui* picture = guide->FindControl("guide_picture_0");
    EXPECT_TRUE(picture->IsVisible()) << "the lake's picture";
    // The picture opens large over the guide and a click puts it away.
    auto* zoom = Dialog("guide_zoom");
    ASSERT_NE(zoom, nullptr);
    Click(picture);
    EXPECT_NE(zoom->GetState(), CXDialog::kClosed);
    ClickAt(hgeVector(20.0f, 20.0f));
    for (int i = 0; i < 60 && zoom->GetState() != CXDialog::kClosed; ++i)
        Frame(0.0f, 0.0f);
    EXPECT_EQ(zoom->GetState(), CXDialog::kClosed);

    Click(next);
    Click(next);
    EXPECT_EQ(guide->GetCurrentPage(), 3);
    EXPECT_EQ(TextPageShown(caption), L"The Tower");
    Click(next);
    EXPECT_EQ(guide->GetCurrentPage(), 0) << "after the last page, the contents";

    // The second contents line is the tower's chapter.
    auto* lines = dynamic_cast<CTextBox*>(guide->FindControl("guide_lines"));
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->GetLineCount(), 2);
    const CTextBox::TextBoxLine* line = lines->GetLine(1);
    ClickAt(lines->GetGlobalTransform().Map(hgeVector(line->x + 20.0f, line->y + 10.0f)));
    EXPECT_EQ(guide->GetCurrentPage(), 3);
    EXPECT_EQ(TextPageShown(caption), L"The Tower");
}

// The start movie never lies over a dialog: it waits while one is open (the
// first start's name dialog, say) and begins once the last one has closed.
TEST_F(TextPageDemoTest, TheStartMovieWaitsForTheOpenDialogsToClose)
{
    CXDialog* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // A new run's arrival, with the page already open.
    StartScreen::ResetMovieDue();
    for (int i = 0; i < 5; ++i)
        Frame(0.0f, 0.0f);
    EXPECT_TRUE(StartScreen::IsMovieDue()) << "not while the page is open";
    page->Close(0);
    for (int i = 0; i < 60 && page->GetState() != CXDialog::kClosed; ++i)
        Frame(0.0f, 0.0f);
    ASSERT_EQ(page->GetState(), CXDialog::kClosed);
    Frame(0.0f, 0.0f);
    EXPECT_FALSE(StartScreen::IsMovieDue()) << "once the page has closed";
}

}  // namespace
