// The bitmap font's measuring and drawing on a hand-made font of box
// glyphs: widths with and without kerning and scale, where each glyph's
// quad lands for one line and for several, the colour and alpha the glyphs
// are drawn in, the full-height stretch of code 255, and clearing.
#include <cmath>
#include <string>
#include <vector>

#include "FontTestKit.h"
#include "gui/fonts/TextLayout.h"

namespace {

constexpr uint16_t kFontA = 'A';
constexpr uint16_t kFontB = 'B';
constexpr uint16_t kFontC = 'C';
constexpr uint16_t kFontEAcute = 0xE9;
constexpr uint16_t kFontBar = 0xFF;
constexpr float kFontHalfPi = 1.5707963267948966f;

// A 10, B 12, C 7 and e-acute 9 wide; A-B kerns +3, A-C -2.
void FontKitFill(FontKitFont& font)
{
    font.AddBox(kFontA, 10.0f, 8.0f, 12.0f);
    font.AddBox(kFontB, 12.0f, 6.0f, 12.0f);
    font.AddBox(kFontC, 7.0f, 5.0f, 12.0f);
    font.AddBox(kFontEAcute, 9.0f, 5.0f, 12.0f);
    font.pairs[{kFontA, kFontB}] = 3;
    font.pairs[{kFontA, kFontC}] = -2;
}

float FontKitDist(const hgeVertex& a, const hgeVertex& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

const hgeQuad& FontKitQuad(BitMapFont& font, uint16_t code)
{
    return font.GetChar(code)->sprite->GetQuad();
}

class BitMapFontTest : public FontFixture {};

TEST_F(BitMapFontTest, WidthSumsAdvancesAndKerningToTheImmediateSuccessorTimesTheScale)
{
    FontKitFont font;
    FontKitFill(font);
    font.SetScale({3.0f, 3.0f});  // the font's own scale plays no part
    struct Case {
        const wchar_t* text;
        float scale;
        float width;
    } cases[] = {
        {L"", 1.0f, 0.0f},    {L"AB", 1.0f, 25.0f}, {L"AB", 2.0f, 50.0f},
        {L"AxB", 1.0f, 22.0f},  // the missing middle glyph breaks the A-B pair
        {L"AC", 1.0f, 15.0f}, {L"BA", 1.0f, 22.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(font.GetTextWidth(c.text, c.scale), c.width) << "'" << WideToUtf8(c.text) << "' x" << c.scale;
    }
    const uint16_t units[] = {kFontA, kFontB};
    EXPECT_FLOAT_EQ(font.GetTextWidth(units, units + 2, 2.0f), 50.0f);
}

TEST_F(BitMapFontTest, RenderMovesThePenByScaledAdvancesAndUnscaledKerningAlongX)
{
    struct Case {
        const char* name;
        const wchar_t* text;
        float scale;
        float rotation;
        float bX, bY;    // B's pen
        float aExtent;   // A's drawn width
    } cases[] = {
        {"plain", L"AB", 1.0f, 0.0f, 113.0f, 200.0f, 8.0f},
        {"scale 2 kerns once", L"AB", 2.0f, 0.0f, 123.0f, 200.0f, 16.0f},
        {"missing middle glyph", L"AxB", 1.0f, 0.0f, 110.0f, 200.0f, 8.0f},
        {"turned down, kerning stays on x", L"AB", 1.0f, kFontHalfPi, 103.0f, 210.0f, 8.0f},
    };
    for (const Case& c : cases) {
        FontKitFont font;
        FontKitFill(font);
        font.SetScale({c.scale, c.scale});
        Draw([&] { font.Render(c.text, 100.0f, 200.0f, c.rotation); });
        const hgeQuad& a = FontKitQuad(font, kFontA);
        const hgeQuad& b = FontKitQuad(font, kFontB);
        EXPECT_NEAR(a.v[0].x, 100.0f, 1e-3) << c.name;
        EXPECT_NEAR(a.v[0].y, 200.0f, 1e-3) << c.name;
        EXPECT_NEAR(FontKitDist(a.v[0], a.v[1]), c.aExtent, 1e-3) << c.name;
        EXPECT_NEAR(b.v[0].x, c.bX, 1e-3) << c.name;
        EXPECT_NEAR(b.v[0].y, c.bY, 1e-3) << c.name;
    }
}

TEST_F(BitMapFontTest, RenderStringDrawsUtf8AsWideText)
{
    FontKitFont font;
    FontKitFill(font);
    Draw([&] { font.RenderString("A\xC3\xA9", 40.0f, 60.0f); });
    EXPECT_NEAR(FontKitQuad(font, kFontEAcute).v[0].x, 50.0f, 1e-3);
    EXPECT_NEAR(FontKitQuad(font, kFontEAcute).v[0].y, 60.0f, 1e-3);
}

TEST_F(BitMapFontTest, GlyphsTakeTheFontRgbAndTheGlyphAlphaElseTheGivenAlphaElseOpaque)
{
    struct Case {
        const char* name;
        uint32_t colour;
        int alpha;       // -1: none given
        int32_t glyphAlpha;
        uint32_t red, green;  // drawn over black
    } cases[] = {
        {"half-transparent red, no alpha", 0x80FF0000u, -1, 255, 255, 0},
        {"alpha 64", 0x80FF0000u, 64, 255, 64, 0},
        {"glyph alpha wins", 0x80FF0000u, 64, 128, 128, 0},
        {"colour alpha 0 is not used", 0x0000FF00u, -1, 255, 0, 255},
    };
    for (const Case& c : cases) {
        FontKitFont font;
        FontKitFill(font);
        font.GetChar(kFontA)->alpha = c.glyphAlpha;
        font.SetColor(c.colour);
        const rtest::Picture pic = Draw([&] { font.Render(L"A", 300.0f, 300.0f, 0.0f, c.alpha); });
        EXPECT_NEAR(pic.Channel(303, 305, 0), c.red, 1) << c.name;
        EXPECT_NEAR(pic.Channel(303, 305, 1), c.green, 1) << c.name;
        EXPECT_EQ(pic.Rgb(309, 305), 0u) << c.name << ": outside the 8-pixel box";
    }
}

TEST_F(BitMapFontTest, CodeTwoFiftyFiveStretchesToTheLineHeightOnlyWhenItHasAHeight)
{
    struct Case {
        const char* name;
        float barHeight;
        float rotation;
        float barDrawn;  // the bar's drawn height
        float aX, aY;    // the next glyph's pen
    } cases[] = {
        {"height 10, line 20", 10.0f, 0.0f, 20.0f, 405.0f, 100.0f},
        {"turned: the advance stretches too", 10.0f, kFontHalfPi, 20.0f, 400.0f, 110.0f},
        {"height 0: no stretch", 0.0f, 0.0f, 0.0f, 405.0f, 100.0f},
        {"height 0 turned", 0.0f, kFontHalfPi, 0.0f, 400.0f, 105.0f},
    };
    for (const Case& c : cases) {
        FontKitFont font;
        FontKitFill(font);
        font.SetLineHeight(20.0f);
        font.AddBox(kFontBar, 5.0f, 4.0f, c.barHeight);
        Draw([&] { font.Render(L"\u00FFA", 400.0f, 100.0f, c.rotation); });
        const hgeQuad& bar = FontKitQuad(font, kFontBar);
        const hgeQuad& a = FontKitQuad(font, kFontA);
        EXPECT_NEAR(FontKitDist(bar.v[0], bar.v[3]), c.barDrawn, 1e-3) << c.name;
        EXPECT_NEAR(FontKitDist(a.v[0], a.v[3]), 12.0f, 1e-3) << c.name << ": the next glyph at the font's scale";
        EXPECT_NEAR(a.v[0].x, c.aX, 1e-3) << c.name;
        EXPECT_NEAR(a.v[0].y, c.aY, 1e-3) << c.name;
    }
}

TEST_F(BitMapFontTest, MultilineDropsBlankLinesAndStepsByTheTruncatedScaledLineHeight)
{
    struct Case {
        const wchar_t* text;
        float lineHeight;
        float scaleY;
    } cases[] = {
        {L"A\n\nB", 20.0f, 1.0f},
        {L"A\n\nB", 20.7f, 1.0f},
        {L"\n\nA\nB", 10.4f, 2.0f},
    };
    for (const Case& c : cases) {
        FontKitFont font;
        FontKitFill(font);
        font.SetLineHeight(c.lineHeight);
        font.SetScale({1.0f, c.scaleY});
        Draw([&] { font.RenderMultiline(50.0f, 100.0f, 2, c.text); });
        const std::string name = WideToUtf8(c.text) + " at " + std::to_string(c.lineHeight);
        EXPECT_NEAR(FontKitQuad(font, kFontA).v[0].x, 50.0f, 1e-3) << name;
        EXPECT_NEAR(FontKitQuad(font, kFontA).v[0].y, 120.0f, 1e-3) << name;
        EXPECT_NEAR(FontKitQuad(font, kFontB).v[0].x, 50.0f, 1e-3) << name << ": left-aligned";
        EXPECT_NEAR(FontKitQuad(font, kFontB).v[0].y, 140.0f, 1e-3) << name;
    }
}

TEST_F(BitMapFontTest, ClearFreesGlyphsPagesAndRegistrationsAndKeepsTheMetrics)
{
    FontKitFont font;
    FontKitFill(font);
    font.SetLineHeight(18.0f);
    HTEXTURE page = engine->Texture_Create(8, 8, 0, 0);
    ASSERT_NE(page, nullptr);
    font.AddTexture(page);
    TextLayout first(&font, L"AB");
    TextLayout second(&font, L"B");
    font.AddLayout(&first);  // a second registration changes nothing
    font.AddLayout(nullptr);
    EXPECT_EQ(font.GetLayouts().size(), 2u);

    font.Clear();
    EXPECT_TRUE(font.GetGlyphs().empty());
    EXPECT_EQ(font.GetChar(kFontA), nullptr);
    EXPECT_FLOAT_EQ(font.GetTextWidth(L"AB", 1.0f), 0.0f);
    EXPECT_TRUE(font.GetTextures().empty());
    EXPECT_FALSE(rtest::InTextureList(engine, page)) << "the page texture is freed";
    EXPECT_TRUE(font.GetLayouts().empty());
    EXPECT_EQ(first.GetFont(), nullptr);
    EXPECT_EQ(second.GetFont(), nullptr);
    EXPECT_FLOAT_EQ(font.GetLineHeight(), 18.0f);
}

}  // namespace
