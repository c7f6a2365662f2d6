// The text box on a hand-made font of box glyphs (every printable ASCII
// character 10 wide, the space 5, lines 20 high): styled and link runs out
// of the markup, word and character wrapping with paragraph gaps, the line
// height setting (and a bad value that must not end the game), placement
// by alignment and auto-size, the settings read at start, colours,
// cloning, and where each glyph is drawn through the render state.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FontTestKit.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CTextBox.h"
#include "objects/Material.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"

namespace {

// Lets a test give the box its font without the font library.
class TBoxKitBox : public CTextBox {
public:
    void UseFont(BitMapFont* font)
    {
        m_pFont = font;
        Rebuild();
    }
};

// Records every glyph drawing: its colour then and where it went.
class TBoxKitMaterial : public Material {
public:
    struct Call {
        uint32_t colour;
        float x, y;
    };
    void DrawSprite(hgeSprite* sprite, const RenderState& state) override
    {
        calls.push_back({sprite->GetColor(), state.m[4], state.m[5]});
    }
    std::vector<Call> calls;
};

class CTextBoxTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        for (uint16_t code = 33; code < 127; ++code)
            font.AddBox(code, 10.0f, 8.0f, 12.0f);
        font.AddBox(' ', 5.0f, 0.0f, 0.0f);
        font.AddBox(0x3002, 10.0f, 8.0f, 12.0f);  // 。
        font.SetLineHeight(20.0f);
        box = new TBoxKitBox();
        box->SetHitRect({0, 0, 90, 200});
        box->AddStyleWords(1, 0);  // TS_MULTILINE
        box->UseFont(&font);
    }
    void TearDown() override
    {
        DestroyElement(box);
        FontFixture::TearDown();
    }

    std::vector<std::wstring> Lines() const
    {
        std::vector<std::wstring> lines;
        for (int i = 0; i < box->GetLineCount(); ++i)
            lines.push_back(box->GetLine(i)->layout->GetText());
        return lines;
    }

    static std::string Show(const std::vector<std::wstring>& lines)
    {
        std::string out;
        for (const std::wstring& line : lines)
            out += "[" + WideToUtf8(line) + "]";
        return out;
    }

    FontKitFont font;
    TBoxKitBox* box = nullptr;
};

TEST_F(CTextBoxTest, MarkupGivesStyledAndLinkRunsAndBadSegmentsVanish)
{
    struct Run {
        int32_t first, last;
        const char* link;
        uint32_t colour;
    };
    struct Case {
        const wchar_t* input;
        const wchar_t* shown;
        std::vector<Run> runs;
    } cases[] = {
        {L"#FF00FF00*\u00aelnk\u00aego*", L"go", {{0, 2, "lnk", 0xFF00FF00}}},
        {L"#FFFF0000*red* pl", L"red pl", {{0, 3, "", 0xFFFF0000}}},
        {L"ab#FF0000FF*c*", L"abc", {{2, 3, "", 0xFF0000FF}}},  // the last character alone
        {L"#FFGF0000*bad*ok", L"ok", {}},                       // a bad digit takes its text along
        {L"x#FF00FF00*\u00aelnkgo*", L"x", {}},                // an unclosed link text too
        {L"a#FF00FF00*\u00aeb\u00ae*c", L"ac", {}},             // a link with no text shows nothing
        {L"#FF0000FF*open", L"#FF0000FF*open", {}},             // no closing asterisk: plain
        {L"a*b* #12", L"a*b* #12", {}},
    };
    for (const Case& c : cases) {
        const std::string name = WideToUtf8(c.input);
        box->SetText(c.input);
        std::wstring shown;
        box->GetLayoutText(shown);
        EXPECT_EQ(shown, c.shown) << name;
        ASSERT_EQ(box->GetLineCount(), 1) << name;
        TextLayout* layout = box->GetLine(0)->layout.get();
        const auto& ranges = layout->GetRanges();
        ASSERT_EQ(ranges.size(), c.runs.size()) << name;
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].first, c.runs[i].first) << name;
            EXPECT_EQ(ranges[i].last, c.runs[i].last) << name;
            EXPECT_EQ(ranges[i].name, c.runs[i].link) << name;
            for (int32_t g = ranges[i].first; g < ranges[i].last; ++g)
                EXPECT_EQ(layout->GetGlyphColours()[static_cast<size_t>(g)], c.runs[i].colour) << name;
        }
    }
}

TEST_F(CTextBoxTest, WrappingFitsTheWidthAndKeepsParagraphGaps)
{
    struct Case {
        const wchar_t* text;
        bool wrap, charWrap;
        std::vector<std::wstring> lines;
    } cases[] = {
        // "aaa bbb" is 65 wide; with " ccc" 100 > 90.
        {L"aaa bbb ccc", true, false, {L"aaa bbb", L"ccc"}},
        {L"\n\nab", true, false, {L"", L"", L"ab"}},
        {L"ab\n\ncd", true, false, {L"ab", L"", L"cd"}},
        {L"ab\u2665cd \n \n ef", true, false, {L"ab", L"cd ", L"", L"ef"}},
        {L"x aaaaaaaaaaaa y", true, false, {L"x", L"aaaaaaaaaaaa", L"y"}},  // overflows alone
        {L"  aaa bbb ccc ddd", false, false, {L"aaa bbb"}},                // one line, the rest unseen
        {L"  \nab", false, false, {}},
        {L"abcdefghijk", true, true, {L"abcde", L"fghij", L"k"}},
        // 。 may not open a line and ( may not close one: the break at 5
        // moves back once for each.
        {L"(abcd\u3002ef", true, true, {L"(ab", L"cd\u3002ef"}},
    };
    for (const Case& c : cases) {
        const std::string name = WideToUtf8(c.text);
        box->SetHitRect({0, 0, c.charWrap ? 50 : 90, 200});
        box->SetStyleWords(c.wrap ? 1 : 0, 0);
        box->SetCharWrap(c.charWrap);
        box->ClearText();
        box->SetText(c.text);
        EXPECT_EQ(Show(Lines()), Show(c.lines)) << name;
    }

    // A paragraph of many words: every line that holds more than one word
    // fits, and no word is lost or split.
    box->SetStyleWords(1, 0);
    box->SetCharWrap(false);
    box->SetHitRect({10, 0, 150, 400});  // 140 available
    const std::wstring paragraph = L"the quick brown fox jumps over a lazy dog and runs far away into woods";
    box->SetText(paragraph);
    ASSERT_GT(box->GetLineCount(), 3);
    std::wstring joined;
    for (int i = 0; i < box->GetLineCount(); ++i) {
        const std::wstring& text = box->GetLine(i)->layout->GetText();
        EXPECT_LE(font.GetTextWidth(text, 1.0f), 140.0f) << WideToUtf8(text);
        joined += (i ? L" " : L"") + text;
    }
    EXPECT_EQ(joined, paragraph);
}

TEST_F(CTextBoxTest, LineHeightStepsInPixelsOrPercentAndABadValueIsIgnoredAndLogged)
{
    struct Case {
        const char* value;
        float step;
    } cases[] = {
        {"150%", 30.0f}, {"30", 30.0f}, {"30  ", 30.0f}, {"", 20.0f}, {"50%", 10.0f},
    };
    for (const Case& c : cases) {
        box->SetLineHeight(c.value);
        EXPECT_FLOAT_EQ(box->GetLineStep(), c.step) << '"' << c.value << '"';
    }

    // Through the interface parameter: the lines step by it.
    box->SetParamValue("line_height", "150%");
    ASSERT_TRUE(box->Init());
    box->SetText(L"ab\ncd");
    ASSERT_EQ(box->GetLineCount(), 2);
    EXPECT_FLOAT_EQ(box->GetLine(1)->y - box->GetLine(0)->y, 30.0f);

    // Not a number, or out of range: the setting stays and the log says so.
    for (const char* bad : {"abc", "%", "1e999"}) {
        box->SetParamValue("line_height", bad);
        EXPECT_NO_THROW(box->Init()) << bad;
        EXPECT_FLOAT_EQ(box->GetLineStep(), 30.0f) << bad;
    }
    std::ifstream in(test::EngineLogPath());
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("line_height 'abc' is not a number"), std::string::npos);
    EXPECT_NE(log.find("line_height '1e999' is not a number"), std::string::npos);
}

TEST_F(CTextBoxTest, AlignmentAndAutoSizePlaceTheLines)
{
    struct Case {
        int boxHeight, vertical, horizontal;
        float y0, y1, x1;  // x of the second line, 20 wide in a box 90 wide
    } cases[] = {
        {100, 1, 0, 20.0f, 50.0f, 0.0f},
        {50, 1, 1, 0.0f, 30.0f, 35.0f},  // the lines do not fit: from the top
        {100, 2, 2, 40.0f, 70.0f, 70.0f},
        {100, 0, 0, 0.0f, 30.0f, 0.0f},
    };
    box->SetLineHeight("30");
    for (const Case& c : cases) {
        box->SetHitRect({0, 0, 90, c.boxHeight});
        box->SetTextAlign(c.vertical, c.horizontal);
        box->ClearText();
        box->SetText(L"abc\nde");
        ASSERT_EQ(box->GetLineCount(), 2);
        EXPECT_FLOAT_EQ(box->GetLine(0)->y, c.y0) << c.boxHeight << ' ' << c.vertical;
        EXPECT_FLOAT_EQ(box->GetLine(1)->y, c.y1) << c.boxHeight << ' ' << c.vertical;
        EXPECT_FLOAT_EQ(box->GetLine(1)->x, c.x1) << c.horizontal;
    }

    // Auto-size: the widest line rounded up by the line count's height.
    font.AddBox('W', 100.2f, 8.0f, 12.0f);
    font.AddBox('V', 80.0f, 8.0f, 12.0f);
    box->SetTextAlign(0, 0);
    box->SetStyleWords(0, 0);
    box->SetText(L"W\nV");
    box->SetAutoSize(true);
    EXPECT_EQ(box->GetHitRect().width, 101);
    EXPECT_EQ(box->GetHitRect().height, 60);
    EXPECT_EQ(box->GetFitRect().right - box->GetFitRect().left, 101);
    EXPECT_EQ(box->GetStyleWords() & 1u, 1u);  // auto-size wraps at breaks
    EXPECT_EQ(box->GetLineCount(), 2);
}

TEST_F(CTextBoxTest, DrawsEachLineWhereItWasPlacedInItsColours)
{
    box->SetLineHeight("150%");
    box->SetTextColor(0xFF0000FF);
    box->SetText(L"a#FF00FF00*\u00aelnk\u00aego*\nb");
    ASSERT_EQ(box->GetLineCount(), 2);
    TBoxKitMaterial material;
    RenderState state;
    state.m[4] = 100.0f;
    state.m[5] = 200.0f;
    state.material = &material;
    box->Render(state);
    ASSERT_EQ(material.calls.size(), 4u);
    const TBoxKitMaterial::Call expected[] = {
        {0xFF0000FF, 100.0f, 200.0f},
        {0xFF00FF00, 110.0f, 200.0f},
        {0xFF00FF00, 120.0f, 200.0f},
        {0xFF0000FF, 100.0f, 230.0f},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(material.calls[i].colour, expected[i].colour) << i;
        EXPECT_FLOAT_EQ(material.calls[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(material.calls[i].y, expected[i].y) << i;
    }

    // A new text colour reaches the plain glyphs only; a link recolours
    // its run.
    box->SetTextColor(0xFFFFFFFF);
    box->SetLinkColor(L"lnk", 0xFFFF0000);
    material.calls.clear();
    box->Render(state);
    ASSERT_EQ(material.calls.size(), 4u);
    EXPECT_EQ(material.calls[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(material.calls[1].colour, 0xFFFF0000u);
    EXPECT_EQ(material.calls[3].colour, 0xFFFFFFFFu);

    // Without a font nothing is laid out or drawn.
    box->UseFont(nullptr);
    EXPECT_EQ(box->GetLineCount(), 0);
    material.calls.clear();
    box->Render(state);
    EXPECT_TRUE(material.calls.empty());
}

TEST_F(CTextBoxTest, InitReadsItsSettingsAndSetTextRestartsTheEffect)
{
    const std::pair<const char*, const char*> params[] = {
        {"text_dy", "7"},   {"base_y", "4"},      {"text_dx", "3x"},     {"text_effect", "3"},
        {"color", "ff00ff00"}, {"text_scale", "2"}, {"time_effect", ""},
    };
    for (const auto& [key, value] : params)
        box->SetParamValue(key, value);
    ASSERT_TRUE(box->Init());
    EXPECT_FLOAT_EQ(box->GetTextOffsetX(), 3.0f);
    EXPECT_FLOAT_EQ(box->GetTextOffsetY(), 4.0f);  // base_y replaces text_dy
    EXPECT_EQ(box->GetTextEffect(), 3);
    EXPECT_EQ(box->GetTextColorValue(), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(box->GetScale().x, 2.0f);

    box->SetParamValue("text_effect", "6");  // outside 0..5: ignored
    box->Init();
    EXPECT_EQ(box->GetTextEffect(), 3);

    box->SetText(L"abc");
    EXPECT_EQ(box->GetCurrentEffect(), 3);
    box->StartEffect(0);
    box->SetText(L"abc");  // the same text with lines: nothing happens
    EXPECT_EQ(box->GetCurrentEffect(), 0);
    box->SetText(L"abd");
    EXPECT_EQ(box->GetCurrentEffect(), 3);
    EXPECT_EQ(box->GetCharCount(), 3);
}

TEST_F(CTextBoxTest, CloneLaysOutItsOwnLines)
{
    box->SetLineHeight("30");
    box->SetTextColor(0xFF112233);
    box->SetText(L"aaa bbb ccc");
    CBaseGui* copy = box->Clone();
    auto* clone = dynamic_cast<CTextBox*>(copy);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKind(), EGT_TextBox);
    ASSERT_EQ(clone->GetLineCount(), 2);
    EXPECT_NE(clone->GetLine(0)->layout.get(), box->GetLine(0)->layout.get());
    EXPECT_FLOAT_EQ(clone->GetLine(1)->y, 30.0f);
    EXPECT_EQ(clone->GetLine(1)->layout->GetColor(), 0xFF112233u);
    DestroyElement(copy);
}

}  // namespace
