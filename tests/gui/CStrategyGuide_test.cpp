// The strategy guide on the shared engine: its pages read from the guide
// file (a table of contents, then every chapter's pages), paging that wraps
// at both ends by buttons and keys, the page kept in the player's progress,
// the contents lines that jump to their chapter, and pictures that open
// large; and the factory makes the guide and its fellow dialogs by name.
// The guide file, its resource script and pictures are written by
// the tests into a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FontTestKit.h"
#include "ProfileDialogTestKit.h"
#include "engine/RenderTestKit.h"
#include "engine/core/StringUtils.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/CDlgOpenPicture.h"
#include "gui/dialogs/CStrategyGuide.h"
#include "gui/dialogs/CTitleGame.h"
#include "gui/dialogs/CToolTip.h"
#include "gui/dialogs/CTutorialDialog.h"
#include "gui/dialogs/Viewer.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "objects/names/GuiTypeNames.h"
#include "support/ScreenServicesKit.h"
#include "engine/services/Service.h"
#include "gui/services/TutorialHints.h"

namespace {

namespace fs = std::filesystem;

// A text box given its font by the test, without the font library.
class GuideKitBox : public CTextBox {
public:
    void UseFont(BitMapFont* font)
    {
        m_pFont = font;
        Rebuild();
    }
};

hgeVector& GuideMouse()
{
    static hgeVector mouse;
    return mouse;
}

int& GuideHelpClosedCount()
{
    static int count = 0;
    return count;
}

// The hint behaviour counts the guide's closings.
class GuideTestHints : public TutorialHints {
public:
    void HelpClosed() override { ++GuideHelpClosedCount(); }
};

TEST_F(DlgFixture, TheFactoryMakesTheGuideAndItsFellowDialogsByName)
{
    struct Case {
        const char* name;
        bool (*isClass)(CBaseGui*);
    };
    const Case cases[] = {
        {"CStrategyGuide", [](CBaseGui* e) { return dynamic_cast<CStrategyGuide*>(e) != nullptr; }},
        {"CTutorialDialog", [](CBaseGui* e) { return dynamic_cast<CTutorialDialog*>(e) != nullptr; }},
        {"CToolTip", [](CBaseGui* e) { return dynamic_cast<CToolTip*>(e) != nullptr; }},
        {"CTitleGame", [](CBaseGui* e) { return dynamic_cast<CTitleGame*>(e) != nullptr; }},
        {"Viewer", [](CBaseGui* e) { return dynamic_cast<Viewer*>(e) != nullptr; }},
    };
    std::vector<GuiControlCreator> saved;
    for (const Case& c : cases)
        saved.push_back(GetGuiClassCreator(c.name));
    RegisterCoreGuiClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBaseGui* element = g_guiManager->CreateControl(c.name);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(c.isClass(element));
        EXPECT_EQ(element->GetKind(), 2);
        DestroyElement(element);
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        RegisterGuiClass(cases[i].name, saved[i]);
}

class StrategyGuideTest : public ProfDlgFixture {
protected:
    void SetUp() override
    {
        ProfDlgFixture::SetUp();
        m_dir = test::ScratchDir();
        m_savedVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        m_loader = std::make_unique<rtest::DiskLoader>(engine);
        GuideHelpClosedCount() = 0;
        m_savedCursor = CursorSprites::GetSelected();

        const std::string png = rtest::WritePng(m_dir + "/pic.png", 32, 16, rtest::Solid(32, 16, 0xFF0000FFu));
        std::ofstream(m_dir + "/guide.res") << "Texture pic { filename = \"" << png << "\" }\n"
                                            << "Sprite pic_a { texture = pic rect = 0, 0, 32, 16 }\n"
                                            << "Sprite pic_b { texture = pic rect = 0, 0, 8, 8 }\n";
        for (uint16_t code = 33; code < 127; ++code)
            font.AddBox(code, 10.0f, 8.0f, 12.0f);
        font.AddBox(' ', 5.0f, 0.0f, 0.0f);
        font.SetLineHeight(20.0f);
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(0)->m_vControls.clear();
        CursorSprites::Select(m_savedCursor);
        ProfDlgFixture::TearDown();
        m_loader.reset();
        g_pVfs = std::move(m_savedVfs);
    }

    std::string WriteGuide(const std::string& body)
    {
        const std::string path = m_dir + "/guide.xml";
        std::ofstream(path) << "<resources>" << m_dir << "/guide.res</resources>" << body;
        return path;
    }

    static std::string FullGuide()
    {
        return "<toc><h2>Contents</h2><ul><li>Chapter One</li><li>Chapter Two</li><li>Nowhere</li></ul></toc>"
               "<guide>"
               "<chapter><h2>Chapter One</h2>"
               "<page><img src=\"pic_a\" position=\"0\"/><img src=\"pic_b\" position=\"7\"/>"
               "<ul><li>Line 1</li><li>Line 2</li></ul></page>"
               "<page><ul><li>Second page</li></ul></page></chapter>"
               "<chapter><h2>Chapter Two</h2><page><ul><li>Last chapter</li></ul></page></chapter>"
               "<chapter><page><ul><li>untitled</li></ul></page></chapter>"
               "</guide>";
    }

    static CBaseGui* Named(CBaseGui* control, const char* name)
    {
        control->SetName(name);
        return control;
    }

    CStrategyGuide* MakeGuide(const std::string& path, const std::string& scale = "100")
    {
        caption = Named(new CBaseGui(), "caption");
        box = new GuideKitBox();
        box->SetName("desc");
        box->SetKind(EGT_TextBox);
        box->SetHitRect({0, 0, 300, 100});
        box->AddStyleWords(1, 0);  // TS_MULTILINE
        box->SetPosition(10.0f, 20.0f);
        box->UseFont(&font);
        counter = Named(new CBaseGui(), "count");
        next = static_cast<CButton*>(Named(new CButton(), "next"));
        prev = static_cast<CButton*>(Named(new CButton(), "prev"));
        first = static_cast<CButton*>(Named(new CButton(), "first"));
        picture0 = static_cast<CButton*>(Named(new CButton(), "img0"));
        picture0->SetParamValue("cover", "cover0");
        picture1 = static_cast<CButton*>(Named(new CButton(), "img1"));
        cover0 = Named(new CBaseGui(), "cover0");
        return Make<CStrategyGuide>("strategy_guide",
                                    {{"data_file", path},
                                     {"btn_next", "next"},
                                     {"btn_prev", "prev"},
                                     {"btn_return_begin", "first"},
                                     {"btn_image_0", "img0"},
                                     {"btn_image_1", "img1"},
                                     {"text_caption", "caption"},
                                     {"text_description", "desc"},
                                     {"text_count", "count"},
                                     {"scale_image", scale},
                                     {"open_dialog", "zoom"}},
                                    {caption, box, counter, next, prev, first, picture0, picture1, cover0});
    }

    std::string Caption() const { return WideToUtf8(caption->GetText()); }

    void RunGuideFrames(CStrategyGuide* guide, int frames)
    {
        test::RunFrames(frames, [guide](int) { guide->Update(0.0f); });
    }

    FontKitFont font;
    CBaseGui* caption = nullptr;
    GuideKitBox* box = nullptr;
    CBaseGui* counter = nullptr;
    CButton* next = nullptr;
    CButton* prev = nullptr;
    CButton* first = nullptr;
    CButton* picture0 = nullptr;
    CButton* picture1 = nullptr;
    CBaseGui* cover0 = nullptr;

private:
    std::string m_dir;
    std::unique_ptr<CVfs> m_savedVfs;
    std::unique_ptr<rtest::DiskLoader> m_loader;
    test::BoundPointer m_pointer{[](float* x, float* y) { *x = GuideMouse().x, *y = GuideMouse().y; }};
    GuideTestHints m_hints;
    ScopedBind<TutorialHints> m_hintsBind{m_hints};
    int m_savedCursor = 0;
};

TEST_F(StrategyGuideTest, ReadsTheContentsThenEveryChapterPage)
{
    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()));
    ASSERT_EQ(guide->GetPageCount(), 5);
    const char* const titles[] = {"Contents", "Chapter One", "Chapter One", "Chapter Two", ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(WideToUtf8(guide->GetPage(i)->title), titles[i]) << i;
    EXPECT_TRUE(guide->GetPage(0)->lines[0].link);
    EXPECT_FALSE(guide->GetPage(1)->lines[0].link);
    ASSERT_EQ(guide->GetPage(1)->pictures.size(), 2u);
    EXPECT_EQ(guide->GetPage(1)->pictures[1].position, 7);

    guide->Show();
    EXPECT_EQ(Caption(), "Contents");
    EXPECT_EQ(box->GetText(), L"Chapter One\u2665Chapter Two\u2665Nowhere\u2665");
    EXPECT_EQ(counter->GetText(), L"1");
}

TEST_F(StrategyGuideTest, PagingWrapsAtBothEndsByButtonsAndKeys)
{
    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()));
    guide->Show();
    prev->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(guide->GetCurrentPage(), 4);
    EXPECT_EQ(Caption(), "") << "a chapter without a heading";
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(guide->GetCurrentPage(), 0) << "next on the last page shows the first";
    next->FireEvent(GUI_EVENT_CLICKED);
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(counter->GetText(), L"3");
    first->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(guide->GetCurrentPage(), 0);

    struct KeyCase {
        int key;
        int expected;
    };
    for (const KeyCase& c : {KeyCase{0x23, 4}, KeyCase{0x27, 0}, KeyCase{0x25, 4}, KeyCase{0x24, 0}}) {
        SCOPED_TRACE(c.key);
        test::InjectKey(c.key, true);
        test::InjectKey(c.key, false);
        RunGuideFrames(guide, 3);
        EXPECT_EQ(guide->GetCurrentPage(), c.expected);
    }
}

TEST_F(StrategyGuideTest, ReopeningShowsThePageSavedInTheProfile)
{
    AddProfiles({L"Ann"});
    ProfileManager::SelectProfile(L"Ann");
    Profile* profile = ProfileManager::GetCurrentProfile();
    ASSERT_NE(profile, nullptr);

    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()));
    guide->Show();
    next->FireEvent(GUI_EVENT_CLICKED);
    next->FireEvent(GUI_EVENT_CLICKED);
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(profile->GetProgress().m_nValueB, 3) << "every page turn is kept";

    guide->Animate(0.0f);
    guide->Close(0);
    EXPECT_EQ(guide->GetResult(), 1);
    EXPECT_EQ(GuideHelpClosedCount(), 1);

    profile->GetProgress().m_nValueB = 1;
    guide->Show();
    EXPECT_EQ(guide->GetCurrentPage(), 1);
    EXPECT_EQ(Caption(), "Chapter One");

    // A page beyond the guide shows nothing until the player turns a page.
    guide->Animate(0.0f);
    guide->Close(1);
    profile->GetProgress().m_nValueB = 40;
    guide->Show();
    EXPECT_EQ(Caption(), "Chapter One");
}

TEST_F(StrategyGuideTest, LoadingTheGuideAgainKeepsThePageSavedInTheProfile)
{
    AddProfiles({L"Ann"});
    ProfileManager::SelectProfile(L"Ann");
    Profile* profile = ProfileManager::GetCurrentProfile();
    ASSERT_NE(profile, nullptr);
    profile->GetProgress().m_nValueB = 3;
    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()));
    EXPECT_EQ(profile->GetProgress().m_nValueB, 3);
    EXPECT_EQ(guide->GetCurrentPage(), 3);
    EXPECT_EQ(Caption(), "Chapter Two");
}

TEST_F(StrategyGuideTest, ABrokenFileShowsTheXmlErrorBoxAndAMissingOneNothing)
{
    testing::internal::CaptureStderr();
    CStrategyGuide* broken =
        MakeGuide(WriteGuide("<toc><h2>Contents</h2><ul><li>A</li></ul></toc><guide><chapter><page>"));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Error opening XML file"), std::string::npos) << messages;
    EXPECT_NE(messages.find("corrupted"), std::string::npos) << messages;
    EXPECT_GE(broken->GetPageCount(), 1) << "what was read before the fault is used";

    testing::internal::CaptureStderr();
    CStrategyGuide* missing = MakeGuide("no/such/guide.xml");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(missing->GetPageCount(), 0);
    missing->Show();
    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(missing->GetCurrentPage(), 0);
}

TEST_F(StrategyGuideTest, AContentsLineUnderThePointerLightsAndJumpsToItsChapter)
{
    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()));
    guide->Show();
    ASSERT_EQ(box->GetLineCount(), 3);
    box->UpdateGlobalTransform();
    box->UpdateInverseGlobalTransform();

    // Line 1 lies 20 to 40 pixels below the box's top at y 20.
    GuideMouse() = hgeVector(15.0f, 45.0f);
    CursorSprites::Select(1);
    guide->Update(0.0f);
    EXPECT_EQ(box->GetLine(0)->layout->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(box->GetLine(1)->layout->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(CursorSprites::GetSelected(), 8);
    EXPECT_EQ(guide->GetCurrentPage(), 0) << "hovering alone turns no page";

    // "Nowhere" names no page: a click there changes nothing.
    GuideMouse() = hgeVector(15.0f, 65.0f);
    test::InjectButton(1, true, false, 15, 65);
    test::InjectButton(1, false, false, 15, 65);
    RunGuideFrames(guide, 3);
    EXPECT_EQ(guide->GetCurrentPage(), 0);

    GuideMouse() = hgeVector(15.0f, 45.0f);
    test::InjectButton(1, true, false, 15, 45);
    test::InjectButton(1, false, false, 15, 45);
    RunGuideFrames(guide, 3);
    EXPECT_EQ(guide->GetCurrentPage(), 3);
    EXPECT_EQ(Caption(), "Chapter Two");
}

TEST_F(StrategyGuideTest, APictureShowsOnItsButtonAndOpensLargeUntilClickedAway)
{
    auto* zoom = new CDlgOpenPicture();
    auto* zoomBack = new CBaseGui();
    zoomBack->SetName("MainBackGround");
    GiveChildInterface(zoom, {zoomBack});
    zoom->SetName("zoom");
    zoom->BaseObject::SetVisible(false);
    zoom->Init();
    g_guiManager->GetInterface(0)->m_vControls.push_back(zoom);

    CStrategyGuide* guide = MakeGuide(WriteGuide(FullGuide()), "50");
    guide->Show();
    EXPECT_FALSE(picture0->IsVisible());
    next->FireEvent(GUI_EVENT_CLICKED);

    ASSERT_TRUE(picture0->IsVisible());
    EXPECT_TRUE(picture0->IsEnabled());
    EXPECT_TRUE(cover0->IsVisible());
    EXPECT_FALSE(picture1->IsVisible()) << "the picture for slot 7 has no button";
    hgeSprite* shown = picture0->GetCurrentFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->GetWidth(), 32.0f);
    EXPECT_EQ(picture0->GetAnimationCount(), 3);
    EXPECT_EQ(picture0->GetFitRect().right, 32);
    EXPECT_EQ(picture0->GetHitRect().height, 16);

    // Drawn at the guide's picture scale, and back to full size after.
    guide->Animate(0.0f);
    EXPECT_FLOAT_EQ(picture0->GetScaleX(), 0.5f);
    guide->OnLinkedObjectChanged(picture0);
    EXPECT_FLOAT_EQ(picture0->GetScaleX(), 1.0f);

    picture0->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_NE(zoom->GetState(), CXDialog::kClosed);
    EXPECT_EQ(zoomBack->GetCurrentFrame(), shown);
    EXPECT_GT(zoom->GetLayer(), guide->GetLayer()) << "the large picture lies over the guide";
    zoom->Animate(0.0f);
    test::InjectButton(1, true, false, 20, 20);
    test::InjectButton(1, false, false, 20, 20);
    test::RunFrames(3, [zoom](int) { zoom->Update(0.0f); });
    EXPECT_EQ(zoom->GetState(), CXDialog::kClosed);

    next->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_FALSE(picture0->IsVisible());
    EXPECT_FALSE(cover0->IsVisible());

    zoom->RemoveFromParent();
    zoom->DestroyChildren();
    DestroyElement(zoom);
}

}  // namespace
