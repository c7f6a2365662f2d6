// The credits roll: where each entry's title and description stand as the
// roll moves (side-by-side descriptions, several-line descriptions, extra
// offsets), the end of the roll closing the dialog with 1 and game event 33,
// the pause while the window has no focus, and entries whose controls the
// interface lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "FontTestKit.h"
#include "engine/RenderTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "gamedata/Localization.h"
#include "gui/dialogs/CCredits.h"
#include "gui/widgets/CRichText.h"
#include "media/services/AppFocus.h"
#include "objects/CEventsManager.h"
#include "platform/Platform.h"

namespace {

// A rich text whose bitmap font the test hands in.
class CreditsKitText : public CRichText {
public:
    void UseFont(BitMapFont* font) { m_pBitmapFont = font; }
};

// One entry of the credits file.
struct CreditsKitEntry {
    std::string title;  // control names
    std::string desc;
    std::string extra;  // further members, as XML
};

// The dialog's events in the journal, without its sounds.
std::vector<std::string> CreditsKitEvents()
{
    std::vector<std::string> events;
    for (const std::string& line : DlgJournal()) {
        if (line.find(':') != std::string::npos)
            events.push_back(line);
    }
    return events;
}

int& CreditsEvent33Count()
{
    static int count = 0;
    return count;
}

class CreditsTest : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        m_previousDir = std::filesystem::current_path();
        test::ScratchDir(true);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ASSERT_TRUE(platform::CreateFolders("data/scripts/system"));
        // Every character 10 wide, lines 20 high.
        for (wchar_t c = L'a'; c <= L'z'; ++c)
            font.AddBox(static_cast<uint16_t>(c), 10.0f, 8.0f, 12.0f);
        font.SetLineHeight(20.0f);
        std::ofstream("data/Localization.xml")
            << "<L><Element><Token>T</Token><Text>title</Text></Element>"
               "<Element><Token>D</Token><Text>line</Text></Element>"
               "<Element><Token>D3</Token><Text>one\xE2\x99\xA5two\xE2\x99\xA5three</Text></Element></L>";
        Localization::Load("data/Localization.xml");
        CreditsEvent33Count() = 0;
        CEventsManager::AddListener(1, CCredits::kCreditsClosedEvent, CEventsManager::AnySender, &font,
                                    [](void*, void*) { ++CreditsEvent33Count(); }, false);
    }

    void TearDown() override
    {
        CEventsManager::RemoveContext(&font, -1);
        Localization::Reset();
        g_pVfs = std::move(m_previousVfs);
        std::filesystem::current_path(m_previousDir);
        DlgEngineFixture::TearDown();
    }

    // The file: area (100, 50, 600, 400), clip (100, 50)-(700, 450), 100
    // pixels a second, gap 30, spacing extra 10.
    static void WriteCredits(const std::vector<CreditsKitEntry>& entries)
    {
        std::string xml = "<Credits><rect><left>100</left><top>50</top><right>600</right><bottom>400</bottom></rect>"
                          "<rect_clip><left>100</left><top>50</top><right>700</right><bottom>450</bottom></rect_clip>"
                          "<params><int_value>100</int_value><float_value>30</float_value>"
                          "<float_value2>10</float_value2></params><pair_string_array>";
        for (const CreditsKitEntry& e : entries)
            xml += "<value><text_title>T</text_title><text_desc>D</text_desc><ctrl_title>" + e.title +
                   "</ctrl_title><ctrl_desc>" + e.desc + "</ctrl_desc>" + e.extra + "</value>";
        std::ofstream("data/scripts/system/credits.xml") << xml << "</pair_string_array></Credits>";
    }

    CreditsKitText* Text(const std::string& name)
    {
        auto* text = new CreditsKitText();
        text->SetName(name);
        m_texts.push_back(text);
        return text;
    }

    // A credits dialog over the named text controls, shown.
    CCredits* MakeShown(const std::vector<std::string>& names)
    {
        std::vector<CBaseGui*> controls;
        for (const std::string& name : names)
            controls.push_back(Text(name));
        auto* credits = Make<CCredits>("credits_dialog", {}, controls);
        for (CreditsKitText* text : m_texts)
            text->UseFont(&font);
        credits->Show();
        credits->ShowInstantly(255, 1.0f, false);
        DlgJournal().clear();
        return credits;
    }

    // One frame of dt seconds: the roll's clock, update, animation, drawing.
    void Frame(CCredits* credits, float dt)
    {
        engine->Timer_SetDelta(dt, 1);
        credits->Update(dt);
        credits->Animate(dt);
        rtest::BeginPlainScene(engine);
        credits->Render(RenderState());
        rtest::Flush(engine);
        engine->Gfx_EndScene();
    }

    CreditsKitText* Find(const std::string& name)
    {
        for (CreditsKitText* text : m_texts) {
            if (text->GetName() == name)
                return text;
        }
        return nullptr;
    }
    hgeVector At(const std::string& name) { return Find(name)->GetPosition(); }

    FontKitFont font;

private:
    std::filesystem::path m_previousDir;
    std::unique_ptr<CVfs> m_previousVfs;
    std::vector<CreditsKitText*> m_texts;
};

TEST_F(CreditsTest, TheRollStartsBelowTheAreaAndClosesWithOneOnceTheLastTitlePassesItsTop)
{
    WriteCredits({{"title1", "desc1", ""}, {"title2", "desc2", "<vec_value x=\"5\" y=\"7\"/>"}});
    CCredits* credits = MakeShown({"title1", "desc1", "title2", "desc2"});
    Frame(credits, 0.0f);
    EXPECT_EQ(Find("title1")->GetText(), L"title");
    EXPECT_EQ(Find("desc1")->GetText(), L"line");
    // The area's height + 10 below its top; the next entry a gap plus the
    // spacing extra further down; a description one gap under its title.
    EXPECT_FLOAT_EQ(At("title1").x, 100.0f);
    EXPECT_FLOAT_EQ(At("title1").y, 460.0f);
    EXPECT_FLOAT_EQ(At("desc1").y, 490.0f);
    EXPECT_FLOAT_EQ(At("title2").y, 500.0f);
    EXPECT_FLOAT_EQ(At("desc2").x, 105.0f);
    EXPECT_FLOAT_EQ(At("desc2").y, 537.0f);

    // 100 pixels a second.
    Frame(credits, 0.5f);
    EXPECT_FLOAT_EQ(At("title1").y, 410.0f);

    // While the player is in another window the roll waits.
    {
        struct : AppFocus {
            bool HasFocus() override { return false; }
        } away;
        ScopedBind<AppFocus> bindAway{away};
        Frame(credits, 0.5f);
        EXPECT_FLOAT_EQ(At("title1").y, 410.0f);
    }

    // The last title stands at 450 - 100 t: at 50 after 4 s, above it after.
    for (int i = 0; i < 8; ++i)
        Frame(credits, 0.5f);
    EXPECT_FLOAT_EQ(At("title2").y, 50.0f);
    EXPECT_TRUE(DlgJournal().empty());
    EXPECT_EQ(CreditsEvent33Count(), 0);
    Frame(credits, 0.5f);
    EXPECT_TRUE(credits->IsFinished());
    EXPECT_TRUE(DlgJournal().empty()) << "the close waits for the next animation step";
    Frame(credits, 0.0f);
    EXPECT_EQ(credits->GetResult(), 1);
    EXPECT_EQ(CreditsKitEvents(), (std::vector<std::string>{"credits_dialog:10", "credits_dialog:12"}));
    EXPECT_EQ(CreditsEvent33Count(), 1);
    EXPECT_FALSE(credits->IsFinished());
    EXPECT_FLOAT_EQ(credits->GetScroll(), 440.0f);
}

TEST_F(CreditsTest, SideBySideDescriptionsSeveralLinesAndExtraOffsetsMoveTheEntriesBelow)
{
    WriteCredits({{"t0", "d0", "<text_desc>D3</text_desc>"},
                  {"t1", "d1", "<bool_value2>1</bool_value2><vec_value x=\"200\" y=\"0\"/>"},
                  {"t2", "d2", "<float_value4>15</float_value4>"}});
    CCredits* credits = MakeShown({"t0", "d0", "t1", "d1", "t2", "d2"});
    Frame(credits, 0.0f);
    EXPECT_EQ(Find("d0")->GetLineCount(), 3);
    EXPECT_FLOAT_EQ(At("t0").y, 460.0f);
    EXPECT_FLOAT_EQ(At("d0").y, 490.0f);
    // Two more description lines of 20 push the next entry down by 40.
    EXPECT_FLOAT_EQ(At("t1").y, 540.0f);
    // Beside its title: no line of its own.
    EXPECT_FLOAT_EQ(At("d1").x, 300.0f);
    EXPECT_FLOAT_EQ(At("d1").y, 540.0f);
    // One gap higher for the side-by-side entry, 15 lower for its own
    // extra offset: 460 + 2 x 40 + 40 - 30 + 15.
    EXPECT_FLOAT_EQ(At("t2").y, 565.0f);
}

TEST_F(CreditsTest, AnEntryWhoseControlIsMissingDrawsWhatItHasAndTheRollGoesOn)
{
    WriteCredits({{"title1", "no_such_desc", ""}, {"no_such_title", "desc2", ""}, {"title3", "desc3", ""}});
    CCredits* credits = MakeShown({"title1", "desc2", "title3", "desc3"});
    Frame(credits, 0.0f);
    EXPECT_FLOAT_EQ(At("title1").y, 460.0f);
    EXPECT_FLOAT_EQ(At("desc2").y, 530.0f);
    EXPECT_FLOAT_EQ(At("title3").y, 540.0f);
    EXPECT_FLOAT_EQ(At("desc3").y, 570.0f);
}

TEST_F(CreditsTest, OnlyATrueResultSendsTheCreditsEvent)
{
    const struct {
        int result;
        int events;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {256, 0}};
    WriteCredits({{"title1", "desc1", ""}});
    CCredits* credits = MakeShown({"title1", "desc1"});
    for (const auto& c : cases) {
        CreditsEvent33Count() = 0;
        credits->Show();
        credits->ShowInstantly(255, 1.0f, false);
        credits->Close(c.result);
        EXPECT_EQ(CreditsEvent33Count(), c.events) << "result " << c.result;
    }
}

TEST_F(CreditsTest, WithoutACreditsFileTheDialogShowsAndNeverClosesByItself)
{
    CCredits* credits = MakeShown({"title1", "desc1"});
    EXPECT_TRUE(credits->GetCredits().pair_string_array.empty());
    for (int i = 0; i < 20; ++i)
        Frame(credits, 1.0f);
    EXPECT_TRUE(credits->IsOpen());
    EXPECT_EQ(CreditsEvent33Count(), 0);
}

}  // namespace
