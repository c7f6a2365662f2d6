// The text label: colour markup, the reveal lines a text makes, the
// parameters read at start, the font choice, where lines land for each
// alignment (glyph quads of a box-glyph bitmap font), the coloured spans
// painted by an engine font (pixels), the reveal's wait after showing,
// cloning and the factory names.
#include <iterator>
#include <string>
#include <vector>

#include "FontTestKit.h"
#include "engine/resources/hgeFont.h"
#include "gui/widgets/CText.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"

namespace {

// Opens the label's fonts to the tests.
class TextKitLabel : public CText {
public:
    void SetEngineFont(hgeFont* font) { m_pEngineFont = font; }
    void SetSecondFonts(hgeFont* engine, BitMapFont* bitmap)
    {
        m_pSecondEngineFont = engine;
        m_pSecondBitmapFont = bitmap;
    }
    void SetMainBitmapFont(BitMapFont* font) { m_pBitmapFont = font; }
};

class CTextTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        font.AddBox('A', 10.0f, 8.0f, 12.0f);
        font.AddBox('B', 12.0f, 6.0f, 12.0f);
        font.SetLineHeight(20.0f);
        label = new TextKitLabel();
    }
    void TearDown() override
    {
        if (label)
            DestroyElement(label);
        FontFixture::TearDown();
    }

    // Where A's quad starts after drawing the label's text immediately.
    hgeVector DrawnA()
    {
        Draw([&] { label->Draw(); });
        const hgeQuad& quad = font.GetChar('A')->sprite->GetQuad();
        return hgeVector(quad.v[0].x, quad.v[0].y);
    }

    FontKitFont font;
    TextKitLabel* label = nullptr;
};

TEST_F(CTextTest, MarkupColoursSpansAndNeverShowsItself)
{
    struct Span {
        uint32_t colour;
        int32_t first, last;
    };
    struct Case {
        const wchar_t* input;
        const wchar_t* shown;
        std::vector<Span> spans;
    } cases[] = {
        {L"#FFFF0000*red* plain", L"red plain", {{0xFFFF0000, 0, 2}}},
        {L"#FF00FF00 only colour", L" only colour", {}},
        {L"a*b*", L"a*b*", {}},
        {L"x#FF0000FF*ab* and *cd*", L"xab and cd", {{0xFF0000FF, 1, 2}, {0xFF0000FF, 8, 9}}},
        {L"text#1234", L"text", {}},
        {L"text#12345678", L"text", {}},  // a colour needs something after it
        {L"\u2665\u2665#FF0000FF*ab*", L"\u2665\u2665ab", {{0xFF0000FF, 0, 1}}},
        {L"#FF0000FF*open", L"open", {{0xFF0000FF, 0, 3}}},
        {L"#zz112233*x*", L"x", {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        const std::string name = WideToUtf8(c.input);
        EXPECT_EQ(label->ParseColorMarkup(c.input), c.shown) << name;
        const auto& spans = label->GetColorSpans();
        ASSERT_EQ(spans.size(), c.spans.size()) << name;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].colour, c.spans[i].colour) << name;
            EXPECT_EQ(spans[i].first, c.spans[i].first) << name;
            EXPECT_EQ(spans[i].last, c.spans[i].last) << name;
        }
    }
}

TEST_F(CTextTest, TextsFeedTheRevealLinesOnlyForTextKinds)
{
    label->SetText(L"#FFFF0000*hi*");
    EXPECT_EQ(label->GetDisplayText(), L"hi");
    ASSERT_EQ(label->GetRevealLines().size(), 1u);
    EXPECT_TRUE(label->GetRevealLines()[0].active);
    EXPECT_EQ(label->GetRevealLines()[0].wide, L"hi");

    label->SetTextUtf8("h\xc3\xa9");
    EXPECT_EQ(label->GetDisplayText(), L"hi");  // unchanged
    ASSERT_EQ(label->GetRevealLines().size(), 1u);
    EXPECT_EQ(label->GetRevealLines()[0].utf8, "h\xc3\xa9");
    label->SetTextUtf8(nullptr);
    EXPECT_TRUE(label->GetRevealLines().empty());

    EXPECT_EQ(label->SetRevealLinesUtf8({"", "b", "c"}), 3);
    ASSERT_EQ(label->GetRevealLines().size(), 2u);
    EXPECT_FALSE(label->GetRevealLines()[0].active);  // an empty first line leaves none active

    label->SetKind(EGT_Edit);
    label->SetText(L"other");
    EXPECT_EQ(label->GetDisplayText(), L"other");
    EXPECT_EQ(label->GetRevealLines().size(), 2u);  // untouched
}

TEST_F(CTextTest, InitReadsItsParametersAndTheScaleActsOnTheElement)
{
    const std::pair<const char*, const char*> params[] = {
        {"align", "2"},         {"align_y", "2"},        {"shift_left", "3"},   {"shift_top", "4"},
        {"shift_right", "-5"},  {"shift_bottom", "6x"},  {"delta_h", "7"},      {"effect_on", "1"},
        {"start_fx_time", "2"}, {"scale", "1.5"},        {"font_name", "none"}, {"fx_particle", ""},
    };
    for (const auto& [key, value] : params)
        label->SetParamValue(key, value);
    label->SetHitRect({10, 20, 100, 50});
    ASSERT_TRUE(label->Init());
    EXPECT_EQ(label->GetTextAlignFlags(), 2);
    EXPECT_EQ(label->GetVerticalTextAlign(), 2);
    EXPECT_EQ(label->GetLineSpacing(), 7);
    EXPECT_EQ(label->GetScale().x, 1.5f);
    EXPECT_EQ(label->GetScale().y, 1.5f);
    EXPECT_EQ(label->GetActiveBitmapFont(), nullptr);
    EXPECT_EQ(label->GetActiveEngineFont(), nullptr);
    EXPECT_EQ(label->GetRevealParticle(), -1);
    const CText::TextRect rect = label->GetTextRect();
    EXPECT_EQ(rect.left, 13);
    EXPECT_EQ(rect.top, 24);
    EXPECT_EQ(rect.width, 92);  // 100 - 5 - 3
    EXPECT_EQ(rect.height, 52);  // 50 + 6 - 4

    label->SetTextAlign(std::string("TS_ALIGNRIGHT"));
    EXPECT_EQ(label->GetTextAlignFlags(), 0);
    label->SetTextAlign(std::string("1"));
    EXPECT_EQ(label->GetTextAlignFlags(), 1);
}

TEST_F(CTextTest, FontChoiceOverrideThenSecondThenMain)
{
    FontKitFont second;
    label->SetMainBitmapFont(&font);
    label->SetSecondFonts(nullptr, &second);
    EXPECT_EQ(label->GetActiveBitmapFont(), &font);
    label->SetUseMainFont(false);
    EXPECT_EQ(label->GetActiveBitmapFont(), &second);
    FontKitFont forced;
    label->SetBitmapFontOverride(&forced);
    EXPECT_EQ(label->GetActiveBitmapFont(), &forced);
}

TEST_F(CTextTest, AlignmentPlacesTheLineInTheScaledBox)
{
    struct Case {
        const char* name;
        int align;
        float scaleX;
        float ax;  // A's left edge; "AB" is 22 wide at scale 1
    } cases[] = {
        {"left", 0, 1.0f, 200.0f},
        {"right", 1, 1.0f, 200.0f + 100.0f - 22.0f},
        {"centred at x scale 1.5: the box is 150 wide", 2, 1.5f, 200.0f + 75.0f - 16.0f},  // 33 / 2 cut to 16
        {"left at x scale 1.5 keeps the box", 0, 1.5f, 200.0f},
    };
    for (const Case& c : cases) {
        label->SetBitmapFontOverride(&font);
        label->SetPos(200.0f, 300.0f);
        label->SetHitRect({0, 0, 100, 40});
        label->SetScaleVector(hgeVector(c.scaleX, 1.0f));
        label->SetTextAlignFlags(c.align);
        label->SetText(L"AB");
        const hgeVector a = DrawnA();
        EXPECT_FLOAT_EQ(a.x, c.ax) << c.name;
        EXPECT_FLOAT_EQ(a.y, 300.0f) << c.name;
    }
}

TEST_F(CTextTest, CentredLinesStackAroundTheMiddleOfTheBox)
{
    label->SetBitmapFontOverride(&font);
    label->SetHitRect({0, 0, 100, 100});
    label->SetParamValue("align_y", "2");
    label->Init();
    RenderState state;
    state.m[4] = 50.0f;
    state.m[5] = 60.0f;
    const float tops[] = {20.0f, 40.0f, 60.0f};
    for (int line = 0; line < 3; ++line) {
        Draw([&] { label->RenderTextLine(state, L"A", line, 3, {}); });
        EXPECT_FLOAT_EQ(font.GetChar('A')->sprite->GetQuad().v[0].y, 60.0f + tops[line]) << line;
    }
    // Without centring, lines step down by line height plus spacing.
    label->SetParamValue("align_y", "0");
    label->SetParamValue("delta_h", "5");
    label->Init();
    Draw([&] { label->RenderTextLine(state, L"A", 2, 3, {}); });
    EXPECT_FLOAT_EQ(font.GetChar('A')->sprite->GetQuad().v[0].y, 60.0f + 50.0f);
}

TEST_F(CTextTest, EngineFontPaintsEachSpanInItsColourAndTheRestInTheLabelColour)
{
    rtest::WritePng("sheet.png", 32, 32, rtest::Solid(32, 32, 0xFFFFFFFF));
    Write("label.fnt", "[HGEFONT]\nBitmap=sheet.png\nChar=\"A\",0,0,8,16,0,0\n");
    hgeFont engineFont("label.fnt");
    ASSERT_NE(engineFont.GetSprite(L'A'), nullptr);
    label->SetEngineFont(&engineFont);
    label->SetHitRect({0, 0, 100, 20});
    label->SetPos(100.0f, 100.0f);
    label->SetColorValue(0xFF00FF00);
    label->SetText(L"A#FFFF0000*A*A");
    const rtest::Picture pic = Draw([&] { label->Draw(); });
    EXPECT_EQ(pic.Rgb(104, 108), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(112, 108), 0xFF0000u);
    EXPECT_EQ(pic.Rgb(120, 108), 0x00FF00u);
    EXPECT_EQ(engineFont.GetSprite(L'A')->GetColor(), 0xFF00FF00u);  // the font's colour is put back
}

TEST_F(CTextTest, RevealKeepsTheTextHiddenForItsDelayAfterEveryShow)
{
    label->SetBitmapFontOverride(&font);
    label->SetHitRect({0, 0, 100, 20});
    label->SetParamValue("effect_on", "1");
    label->SetParamValue("start_fx_time", "2");
    label->Init();
    label->SetText(L"A");
    label->SetPos(300.0f, 100.0f);
    label->SetVisible(false);
    label->SetVisible(true);
    EXPECT_TRUE(label->IsRevealRunning());
    EXPECT_FLOAT_EQ(label->GetRevealTimer(), 2.0f);

    label->SetPos(300.0f, 100.0f);
    label->Update(1.5f);
    EXPECT_NE(DrawnA().x, 300.0f);  // still waiting: not drawn
    label->Update(0.6f);
    EXPECT_FLOAT_EQ(DrawnA().x, 300.0f);

    label->SetVisible(false);
    label->SetVisible(true);
    label->SetPos(400.0f, 100.0f);
    EXPECT_NE(DrawnA().x, 400.0f);  // the wait starts again
}

TEST_F(CTextTest, RevealShowsLettersOneByOneThenEnds)
{
    rtest::WritePng("sheet.png", 32, 32, rtest::Solid(32, 32, 0xFFFFFFFF));
    Write("label.fnt", "[HGEFONT]\nBitmap=sheet.png\nChar=\"A\",0,0,8,16,0,0\n");
    hgeFont engineFont("label.fnt");
    ASSERT_NE(engineFont.GetSprite(L'A'), nullptr);
    const float savedDelta = engine->Timer_GetDelta(0);
    engine->Timer_SetDelta(1.0f, 0);  // each letter fades in within one frame
    label->SetEngineFont(&engineFont);
    label->SetHitRect({0, 0, 100, 20});
    label->SetPos(100.0f, 100.0f);
    label->SetColorValue(0xFF00FF00);
    label->SetParamValue("effect_on", "1");
    label->SetParamValue("coeff_fx", "100");
    label->Init();
    label->SetText(L"AA");
    label->SetTextUtf8("AA");
    ASSERT_TRUE(label->IsRevealRunning());
    struct Frame {
        uint32_t first, second;
        bool running;
    } frames[] = {
        {0x000000, 0x000000, true},  // the first letter at alpha 0
        {0x00FF00, 0x000000, true},
        {0x00FF00, 0x00FF00, false},  // the whole line, and the reveal ends
        {0x00FF00, 0x00FF00, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        const rtest::Picture pic = Draw([&] { label->Draw(); });
        EXPECT_EQ(pic.Rgb(104, 108), frames[i].first) << "frame " << i;
        EXPECT_EQ(pic.Rgb(112, 108), frames[i].second) << "frame " << i;
        EXPECT_EQ(label->IsRevealRunning(), frames[i].running) << "frame " << i;
    }
    engine->Timer_SetDelta(savedDelta, 0);
}

TEST_F(CTextTest, CloneCopiesTheLabel)
{
    label->SetBitmapFontOverride(&font);
    label->SetTextAlignFlags(2);
    label->SetLineSpacing(9);
    label->SetColorValue(0xFF123456);
    label->SetExtraOffset(3.0f, 4.0f);
    label->SetText(L"#FFFF0000*x*y");
    CBaseGui* made = label->Clone();
    auto* copy = dynamic_cast<CText*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDisplayText(), L"xy");
    ASSERT_EQ(copy->GetColorSpans().size(), 1u);
    EXPECT_EQ(copy->GetColorSpans()[0].colour, 0xFFFF0000u);
    EXPECT_EQ(copy->GetTextAlignFlags(), 2);
    EXPECT_EQ(copy->GetLineSpacing(), 9);
    EXPECT_EQ(copy->GetColorValue(), 0xFF123456u);
    EXPECT_EQ(copy->GetActiveBitmapFont(), &font);
    EXPECT_EQ(copy->GetClassName(), "CText");
    DestroyElement(made);
}

TEST_F(CTextTest, TheLabelIsNeverHitByThePointer)
{
    label->SetHitRect({0, 0, 100, 40});
    EXPECT_FALSE(label->HitTest(hgeVector(10.0f, 10.0f)));
}

}  // namespace
