// The page viewer: its counter text from data formats only integer
// conversions, paging stops at the ends and dims the buttons unless the
// viewer loops, and the counter follows the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "engine/core/StringUtils.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/Viewer.h"
#include "gui/widgets/CButton.h"

namespace {

struct ViewerFormatCase {
    const char* format;
    int page;
    int count;
    std::string expected;
};

TEST(ViewerCounterFormat, OnlyIntegerConversionsTakeTheValues)
{
    const ViewerFormatCase cases[] = {
        {"%d / %d", 2, 5, "2 / 5"},
        {"%i of %u", 3, 7, "3 of 7"},
        {"Page %03d", 4, 9, "Page 004"},
        {"[%-3d][%+d]", 1, 2, "[1  ][+2]"},
        {"100%%", 1, 1, "100%"},
        // What data must not hand to the formatter stays as written.
        {"%s / %d", 2, 5, "%s / 2"},
        {"%n%d", 2, 5, "%n2"},
        {"%x|%5s|%p", 2, 5, "%x|%5s|%p"},
        {"%#d", 2, 5, "%#d"},
        // More conversions than values, and a lone percent sign at the end.
        {"%d %d %d %", 1, 2, "1 2 %d %"},
        {"", 1, 2, ""},
    };
    for (const ViewerFormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatCounterText(c.format, {c.page, c.count}), c.expected);
    }
}

TEST(ViewerCounterFormat, ResultIsCappedAt127Characters)
{
    const std::string longFormat = std::string(300, 'a') + "%d";
    EXPECT_EQ(FormatCounterText(longFormat, {1, 2}), std::string(127, 'a'));
    // A huge width cannot run past the cap either.
    EXPECT_EQ(FormatCounterText("%999999999d", {7, 1}).size(), 127u);
    EXPECT_EQ(FormatCounterText("x%200d", {7, 1}), "x" + std::string(126, ' '));
}

class ViewerTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        for (int i = 0; i < 5; ++i)
            m_pictures.push_back(std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 10.0f, 10.0f));
    }

    Viewer* MakeViewer(const std::string& loop, const char* counterFormat = "%d / %d")
    {
        prev = new CButton();
        prev->SetName("btn_prev");
        next = new CButton();
        next->SetName("btn_next");
        counter = new CBaseGui();
        counter->SetName("tb_number");
        counter->SetParamValue("default_text", counterFormat);
        return Make<Viewer>("viewer", {{"loop", loop}}, {prev, next, counter});
    }

    void AddPages(Viewer* viewer, int count)
    {
        for (int i = 0; i < count; ++i)
            viewer->AddPicture(m_pictures[static_cast<size_t>(i)].get());
    }

    std::string Counter() const { return WideToUtf8(counter->GetText()); }

    CButton* prev = nullptr;
    CButton* next = nullptr;
    CBaseGui* counter = nullptr;

private:
    std::vector<std::unique_ptr<hgeSprite>> m_pictures;
};

TEST_F(ViewerTest, WithoutLoopPagingStopsAtTheEndsAndDimsTheButton)
{
    Viewer* viewer = MakeViewer("0");
    AddPages(viewer, 3);
    viewer->AddPicture(nullptr);  // ignored
    ASSERT_EQ(viewer->GetPageCount(), 3u);
    viewer->Show();
    EXPECT_EQ(Counter(), "1 / 3");
    EXPECT_FALSE(prev->IsEnabled());
    EXPECT_EQ(prev->GetState(), 4);
    EXPECT_TRUE(next->IsEnabled());
    EXPECT_EQ(next->GetState(), 0);

    prev->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(viewer->GetCurrentPage(), 0u);
    EXPECT_EQ(prev->GetState(), 4);

    next->FireEvent(GUI_EVENT_CLICKED);
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(viewer->GetCurrentPage(), 2u);
    EXPECT_EQ(Counter(), "3 / 3");
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_EQ(next->GetState(), 4);
    EXPECT_TRUE(prev->IsEnabled());
    EXPECT_EQ(prev->GetState(), 0);

    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(viewer->GetCurrentPage(), 2u);
}

TEST_F(ViewerTest, WithLoopPagingWrapsAndTheButtonsKeepTheirLook)
{
    Viewer* viewer = MakeViewer("yes");
    ASSERT_TRUE(viewer->IsLooping());
    AddPages(viewer, 3);
    prev->SetEnable(false);
    viewer->Show();
    prev->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(viewer->GetCurrentPage(), 2u);
    EXPECT_EQ(Counter(), "3 / 3");
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(viewer->GetCurrentPage(), 0u);
    EXPECT_FALSE(prev->IsEnabled()) << "a looping viewer leaves its buttons as the interface made them";
    EXPECT_EQ(next->GetState(), 0);
}

TEST_F(ViewerTest, TheCounterShowsThePageOfTheCountAndIgnoresHostileConversions)
{
    Viewer* viewer = MakeViewer("", "%s%n %d / %d");
    AddPages(viewer, 5);
    viewer->Show();
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(Counter(), "%s%n 2 / 5");

    // Cleared and refilled by its owner, the viewer starts again at page 1.
    viewer->ClearPictures();
    AddPages(viewer, 2);
    viewer->Close(0);
    viewer->Show();
    EXPECT_EQ(viewer->GetResult(), 1);
    EXPECT_EQ(Counter(), "%s%n 1 / 2");
}

}  // namespace
