// The page viewer: its counter text from data formats only integer
// conversions, paging stops at the ends and dims the buttons unless the
// viewer loops, the counter follows the page, and the page's picture is
// drawn at the viewer, or where a world object it is linked to says.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "FontTestKit.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/core/StringUtils.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/Viewer.h"
#include "gui/widgets/CButton.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"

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

class ViewerDrawTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        m_savedManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        const std::string dir = test::ScratchDir();
        const std::string green = rtest::WritePng(dir + "/green.png", 16, 16, rtest::Solid(16, 16, 0x00FF00FFu));
        const std::string red = rtest::WritePng(dir + "/red.png", 16, 16, rtest::Solid(16, 16, 0xFF0000FFu));
        const std::string script = dir + "/viewer.res";
        std::ofstream(script) << "Texture green { filename = \"" << green << "\" }\n"
                              << "Texture red { filename = \"" << red << "\" }\n"
                              << "Sprite page1 { texture = green rect = 0, 0, 16, 16 }\n"
                              << "Sprite page2 { texture = red rect = 0, 0, 16, 16 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("page1"), nullptr) << "the test script did not load";
        viewer = new Viewer();
        viewer->SetName("viewer");
        viewer->Init();
        viewer->SetPosition(100.0f, 50.0f);
        viewer->AddPictures({resources->GetSprite("page1"), resources->GetSprite("page2")});
    }
    void TearDown() override
    {
        CEventsManager::RemoveContext(static_cast<CEventObject*>(viewer), -1);
        DestroyElement(viewer);
        resources.reset();
        g_guiManager = std::move(m_savedManager);
        FontFixture::TearDown();
    }

    std::unique_ptr<hgeResourceManager> resources;
    Viewer* viewer = nullptr;

private:
    std::unique_ptr<CGuiManager> m_savedManager;
};

TEST_F(ViewerDrawTest, DrawsThePagePictureAtItsPlaceOrWhereItsWorldObjectSays)
{
    rtest::Picture picture = Draw([&] { viewer->Draw(); });
    EXPECT_EQ(picture.Rgb(108, 58), 0x00FF00u);
    EXPECT_EQ(picture.Rgb(96, 46), 0x000000u);

    viewer->NextPage();
    picture = Draw([&] { viewer->Draw(); });
    EXPECT_EQ(picture.Rgb(108, 58), 0xFF0000u);

    // Linked to a world object, the viewer draws its page only where the
    // object tells it.
    BaseObject holder;
    viewer->SetLinkedObject(&holder);
    picture = Draw([&] { viewer->Draw(); });
    EXPECT_EQ(picture.Rgb(108, 58), 0x000000u);
    picture = Draw([&] { viewer->OnLinkedPosition(hgeVector(300.0f, 200.0f)); });
    EXPECT_EQ(picture.Rgb(308, 208), 0xFF0000u);
    viewer->SetLinkedObject(nullptr);
}

// The stage draws a viewer of an interface through its render state: the
// page lies at the viewer's place, under its buttons and counter.
TEST_F(ViewerDrawTest, TheStagesDrawingShowsThePageWhereTheStatePutsIt)
{
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = 100.0f;
    state.m[5] = 50.0f;
    rtest::Picture picture = Draw([&] { viewer->Render(state); });
    EXPECT_EQ(picture.Rgb(108, 58), 0x00FF00u);
    EXPECT_EQ(picture.Rgb(96, 46), 0x000000u);

    BaseObject holder;
    viewer->SetLinkedObject(&holder);
    picture = Draw([&] { viewer->Render(state); });
    EXPECT_EQ(picture.Rgb(108, 58), 0x000000u) << "a linked viewer draws where its object says";
    viewer->SetLinkedObject(nullptr);
}

}  // namespace
