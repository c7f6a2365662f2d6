// The rich text: word wrapping with forced breaks, colour spans spread over
// the lines, the layout cache (old breaks kept, bounded size), immediate
// drawing of the lines that fit against drawing all of them, the sizes the
// credits and movie texts place it by, the image in place of the text,
// cloning, and the reveal restarted over the laid-out lines.
#include <string>
#include <vector>

#include "FontTestKit.h"
#include "engine/resources/hgeFont.h"
#include "gui/widgets/CRichText.h"
#include "objects/RenderState.h"

namespace {

// Opens the fonts and the image to the tests.
class RichKitText : public CRichText {
public:
    void SetMainFonts(BitMapFont* bitmap, hgeFont* engine)
    {
        m_pBitmapFont = bitmap;
        m_pEngineFont = engine;
    }
    void SetImage(hgeSprite* image) { m_pImage = image; }
};

std::vector<std::wstring> RichLineTexts(const CRichText& text)
{
    std::vector<std::wstring> lines;
    for (const CText::TextLine& line : text.GetLines())
        lines.push_back(line.text);
    return lines;
}

class CRichTextTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        // Every character 10 wide: a line's width is ten times its length.
        for (wchar_t c = L'a'; c <= L'z'; ++c)
            font.AddBox(static_cast<uint16_t>(c), 10.0f, 8.0f, 12.0f);
        font.AddBox(' ', 10.0f, 0.0f, 0.0f);
        font.SetLineHeight(20.0f);
        text = new RichKitText();
        text->SetMainFonts(&font, nullptr);
    }
    void TearDown() override
    {
        if (text)
            DestroyElement(text);
        FontFixture::TearDown();
    }

    void Show(const std::wstring& shown, int width, int height = 200)
    {
        text->SetHitRect({0, 0, width, height});
        text->SetText(shown);
    }

    FontKitFont font;
    RichKitText* text = nullptr;
};

TEST_F(CRichTextTest, WordsWrapToTheRectangleAndLineBreaksForceNewLines)
{
    const struct Case {
        const char* name;
        const wchar_t* input;
        int width;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"wraps before the word that passes the edge", L"aa bb cc", 55, {L"aa bb ", L"cc"}},
        {"a word ending on the edge still fits", L"aa bb", 50, {L"aa bb"}},
        {"two spaces give one", L"aa  bb", 100, {L"aa bb"}},
        {"spaces around the text go", L"  ab  ", 100, {L"ab"}},
        {"one line break", L"ab\u2665cd", 100, {L"ab ", L"cd"}},
        {"two line breaks give an empty line", L"ab\u2665\u2665cd", 100, {L"ab ", L"", L"cd"}},
        {"a wide word alone at the start stays", L"abcdefghij kl", 50, {L"abcdefghij ", L"kl"}},
        {"a wide word after others does not break", L"ab abcdefghij", 50, {L"ab abcdefghij"}},
        {"nothing gives no lines", L"", 100, {}},
    };
    for (const Case& c : cases) {
        Show(c.input, c.width);
        EXPECT_EQ(RichLineTexts(*text), c.lines) << c.name;
    }

    // Kerning counts, at the joins between words too: unkerned, "aa bb "
    // is 60 wide and "dd" would not fit.
    font.pairs[{' ', 'b'}] = -10;
    font.pairs[{'b', ' '}] = -10;
    Show(L"aa bb dd", 60);
    EXPECT_EQ(RichLineTexts(*text), std::vector<std::wstring>{L"aa bb dd"});
}

TEST_F(CRichTextTest, ColourSpansFollowTheTextAcrossLineBreaks)
{
    // "aa bb cc dd" at 55 wide: "aa bb " and "cc dd".
    Show(L"aa #FFFF0000*bb cc* #FF0000FF*dd*", 55);
    ASSERT_EQ(RichLineTexts(*text), (std::vector<std::wstring>{L"aa bb ", L"cc dd"}));
    const auto& first = text->GetLines()[0].spans;
    const auto& second = text->GetLines()[1].spans;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].colour, 0xFFFF0000u);
    EXPECT_EQ(first[0].first, 3);
    EXPECT_EQ(first[0].last, 5);  // to the end of the line, its trailing space included
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].colour, 0xFFFF0000u);
    EXPECT_EQ(second[0].first, 0);
    EXPECT_EQ(second[0].last, 1);
    EXPECT_EQ(second[1].colour, 0xFF0000FFu);
    EXPECT_EQ(second[1].first, 3);
    EXPECT_EQ(second[1].last, 4);
}

TEST_F(CRichTextTest, ALongTextKeepsItsFirstBreaksWhileShortOnesAreLaidOutAgain)
{
    Show(L"aa bb cc", 200);
    Show(L"a b", 200);
    ASSERT_EQ(text->GetLineCount(), 1);

    // A narrower rectangle and a wider font would now break both texts.
    FontKitFont wide;
    for (wchar_t c = L'a'; c <= L'z'; ++c)
        wide.AddBox(static_cast<uint16_t>(c), 30.0f, 8.0f, 12.0f);
    wide.AddBox(' ', 30.0f, 0.0f, 0.0f);
    text->SetMainFonts(&wide, nullptr);
    Show(L"aa bb cc", 70);
    EXPECT_EQ(RichLineTexts(*text), std::vector<std::wstring>{L"aa bb cc"});
    Show(L"a b", 70);
    EXPECT_EQ(RichLineTexts(*text), (std::vector<std::wstring>{L"a ", L"b"}));
    Show(L"aa bb dd", 70);  // a new long text meets the new font
    EXPECT_EQ(RichLineTexts(*text), (std::vector<std::wstring>{L"aa ", L"bb ", L"dd"}));

    // Drawing lays out again, from the cache: nothing is measured anew.
    const uint64_t fresh = text->GetFreshLayoutCount();
    Draw([&] {
        text->Draw();
        text->Render(RenderState());
    });
    EXPECT_EQ(text->GetFreshLayoutCount(), fresh);
}

TEST_F(CRichTextTest, TheCacheStaysBoundedUnderAStreamOfNewTextsAndKeepsTheOnesInUse)
{
    Show(L"aa bb cc", 200);
    Show(L"bb cc dd", 200);  // shown once, then never again
    text->SetHitRect({0, 0, 55, 200});
    for (int i = 0; i < 3000; ++i) {
        text->SetText(L"counter " + std::wstring(1, static_cast<wchar_t>(L'a' + i % 26)) + std::to_wstring(i));
        if (i % 100 == 0)
            text->SetText(L"aa bb cc");  // a label shown again and again
    }
    EXPECT_EQ(text->GetLayoutCacheSize(), 1024u);

    text->SetText(L"aa bb cc");
    EXPECT_EQ(text->GetLineCount(), 1);  // still its first breaks
    const uint64_t fresh = text->GetFreshLayoutCount();
    text->SetText(L"bb cc dd");  // long gone: laid out at today's width
    EXPECT_EQ(text->GetFreshLayoutCount(), fresh + 1);
    EXPECT_EQ(RichLineTexts(*text), (std::vector<std::wstring>{L"bb cc ", L"dd"}));
}

TEST_F(CRichTextTest, DrawShowsTheLinesThatFitAndRenderShowsThemAll)
{
    // Four lines of 20 in a box 50 high: two fit.
    text->SetPos(100.0f, 100.0f);
    Show(L"aa bb cc dd", 25, 50);
    ASSERT_EQ(text->GetLineCount(), 4);
    const float rows[] = {106.0f, 126.0f, 146.0f, 166.0f};
    const rtest::Picture drawn = Draw([&] { text->Draw(); });
    RenderState state;
    state.m[4] = 100.0f;
    state.m[5] = 100.0f;
    const rtest::Picture rendered = Draw([&] { text->Render(state); });
    for (int line = 0; line < 4; ++line) {
        const int y = static_cast<int>(rows[line]);
        EXPECT_EQ(drawn.Rgb(104, y), line < 2 ? 0xFFFFFFu : 0u) << "Draw, line " << line;
        EXPECT_EQ(rendered.Rgb(104, y), 0xFFFFFFu) << "Render, line " << line;
    }

    // A font without height shows nothing immediately.
    font.SetLineHeight(0.0f);
    const rtest::Picture none = Draw([&] { text->Draw(); });
    EXPECT_EQ(none.Rgb(104, 106), 0u);
}

TEST_F(CRichTextTest, SizesComeFromTheEngineFontAtItsScale)
{
    rtest::WritePng("sheet.png", 32, 32, rtest::Solid(32, 32, 0xFFFFFFFF));
    Write("rich.fnt",
          "[HGEFONT]\nBitmap=sheet.png\nChar=\"a\",0,0,8,16,0,0\nChar=\"b\",0,0,8,16,0,0\nChar=\" \",0,0,8,16,0,0\n");
    hgeFont engineFont("rich.fnt");
    ASSERT_NE(engineFont.GetSprite(L'a'), nullptr);
    text->SetMainFonts(nullptr, &engineFont);

    // Measured at scale 1, "aa bbb a" breaks into "aa ", "bbb " and "a" at
    // 30 wide; a box 40 high holds one line of 32 at scale 2, two of 16 at
    // scale 1. The first layout runs at scale 2.
    const struct {
        float scale;
        int visible;
        float width, height;
    } cases[] = {{2.0f, 1, 48.0f, 32.0f}, {1.0f, 2, 32.0f, 32.0f}};
    for (const auto& c : cases) {
        engineFont.SetScale(c.scale);
        Show(L"aa bbb a", 30, 40);
        EXPECT_EQ(RichLineTexts(*text), (std::vector<std::wstring>{L"aa ", L"bbb ", L"a"})) << c.scale;
        EXPECT_FLOAT_EQ(engineFont.GetScale(), c.scale) << "the layout measures at 1 and puts the scale back";
        EXPECT_EQ(text->GetVisibleLineCount(), c.visible) << c.scale;
        const CRichText::TextSize size = text->GetTextSize();
        EXPECT_FLOAT_EQ(size.width, c.width) << c.scale;
        EXPECT_FLOAT_EQ(size.height, c.height) << c.scale;
    }

    // Without an engine font there is nothing to measure by.
    text->SetMainFonts(&font, nullptr);
    font.SetScale({2.0f, 3.0f});
    EXPECT_EQ(text->GetVisibleLineCount(), 0);
    const CRichText::TextSize none = text->GetTextSize();
    EXPECT_EQ(none.width, 0.0f);
    EXPECT_EQ(none.height, 0.0f);
    EXPECT_FLOAT_EQ(text->GetBitmapLineHeight(), 20.0f);
    EXPECT_FLOAT_EQ(font.GetScale().y, 3.0f);
    text->SetMainFonts(nullptr, nullptr);
    EXPECT_EQ(text->GetBitmapLineHeight(), 0.0f);
}

TEST_F(CRichTextTest, AnImageTakesThePlaceOfTheText)
{
    EXPECT_FALSE(text->SetImageByName("no_such_sprite"));
    EXPECT_EQ(text->GetImage(), nullptr);

    hgeSprite image(nullptr, 0.0f, 0.0f, 10.0f, 10.0f);
    text->SetImage(&image);
    text->SetPos(200.0f, 100.0f);
    text->SetColorValue(0xFF00FF00);
    Show(L"aa", 100, 40);
    // Centred on the element: 200 + 100 / 2 - 10 / 2.
    const rtest::Picture pic = Draw([&] { text->Draw(); });
    EXPECT_EQ(pic.Rgb(246, 105), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(254, 105), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(243, 105), 0u);
    EXPECT_EQ(pic.Rgb(204, 106), 0u);  // no text
}

TEST_F(CRichTextTest, CloneTreeCopiesTheLinesTheCacheAndTheField)
{
    text->SetCharLimit(7);
    Show(L"aa bb cc", 55);
    CBaseGui* made = nullptr;
    text->CloneTree("copy", made);
    auto* copy = dynamic_cast<CRichText*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "copy");
    EXPECT_EQ(copy->GetClassName(), "CRichText");
    EXPECT_EQ(copy->GetCharLimit(), 7);
    EXPECT_EQ(RichLineTexts(*copy), RichLineTexts(*text));
    copy->SetHitRect({0, 0, 300, 200});
    copy->SetText(L"aa bb cc");
    EXPECT_EQ(copy->GetLineCount(), 2);  // the cache came along
    DestroyElement(made);
}

TEST_F(CRichTextTest, NewTextsAndShowingRestartTheRevealOverTheLaidOutLines)
{
    Show(L"aa bb\u2665\u2665cc", 200);
    ASSERT_EQ(text->GetRevealLines().size(), 2u);  // the empty line has no state
    EXPECT_EQ(text->GetRevealLines()[0].wide, L"aa bb ");
    EXPECT_TRUE(text->GetRevealLines()[0].active);
    EXPECT_EQ(text->GetRevealLines()[1].wide, L"cc");
    EXPECT_FALSE(text->GetRevealLines()[1].active);

    text->SetVisible(false);
    EXPECT_EQ(text->GetRevealLines().size(), 2u);
    EXPECT_EQ(text->GetRevealLines()[1].wide, L"cc");
}

}  // namespace
