// Bitmap fonts on the shared engine: reading "[HGEFONT]" files (character
// forms, bad lines, faults), measuring text, and the drawn pixels of
// aligned, multi-line, scaled, rotated and revealed text.
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "ResourceScriptKit.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"

namespace {

constexpr uint32_t kFontGreen = 0xFF00FF00;

// The glyph picture: 32 x 32, opaque white with a red block at x 24-31,
// y 0-15, so a glyph shows the font colour or, for the red block, red.
std::vector<uint8_t> SheetPixels()
{
    std::vector<uint8_t> px = rtest::Solid(32, 32, 0xFFFFFFFF);
    for (int y = 0; y < 16; ++y)
        for (int x = 24; x < 32; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * 32 + x) * 4];
            p[1] = 0;
            p[2] = 0;
        }
    return px;
}

// A: 8 x 16 with 1 before and 2 after (11 in all); B: 4 x 16 (4 in all);
// R: the red block; C1 is a Latin-1 code; EF9880 is U+F600.
const char kRenderFont[] =
    "[HGEFONT]\n"
    "Bitmap=sheet.png\n"
    "Char=\"A\",0,0,8,16,1,2\n"
    "Char=\"B\",8,0,4,16,0,0\n"
    "Char=\"R\",24,0,8,16,0,0\n"
    "Char=C1,0,0,3,16,0,0\n"
    "Char=EF9880,0,0,5,16,0,0\n";

class Font : public ::testing::Test {
protected:
    void SetUp() override
    {
        hge = test::SharedEngine();
        ASSERT_NE(hge, nullptr);
        env = std::make_unique<reskit::ScriptEnv>();
        rtest::WritePng(env->dir() + "/sheet.png", 32, 32, SheetPixels());
        env->Write("render.fnt", kRenderFont);
    }
    void TearDown() override { env.reset(); }

    HGE_Impl* hge = nullptr;
    std::unique_ptr<reskit::ScriptEnv> env;
};

// ------------------------------------------------------------- reading --

struct GlyphCase {
    wchar_t chr;
    bool textured;
    float x, y, w, h, pre, post;
};

TEST_F(Font, ReadsEveryCharacterFormAndIgnoresBadLines)
{
    env->Write("Fonts/forms.fnt",
               "\xEF\xBB\xBF[HGEFONT] made by hand\r\n"
               "\r\n\r\n"
               "Char=\"e\",1,2,3,4,5,6\r\n"  // before the bitmap: no texture
               "Bitmapx=missing.png\r\n"     // no bitmap line: ignored, reading goes on
               "Bitmap=\r\n"                 // no name: ignored
               "Bitmap = sheet.png\r\n"
               "Char=\"A\",0,0,8,16,1,2\n"
               "Char=42,8,0,4,16,0,0\n"                  // hexadecimal: B
               "Char= 0x43 , 1 , 2 , 3 , 4 , -1 , -2\n"  // C, blanks everywhere
               "Char=D0B0,0,0,5,10,0,0\n"                // UTF-8 bytes: U+0430
               "Char=E282AC,0,0,6,12,0,0\n"              // U+20AC
               "Char=\"\"\",0,0,2,2,0,0\n"               // the quote itself
               "Char=\",\",0,0,3,3,0,0\n"
               "Char=\"\xD0\xB1\",1,1,4,4,0,0\n"  // U+0431 written as itself
               "Chars = \"D\",1,2\n"              // numbers missing: 0, so the whole texture
               "Character=\"E\",0,0,7,7,7,7\n"
               "Char=\"A\",16,0,9,20,4,5\n"  // A again: the later one counts
               "Char=FFFFFFFF,0,0,9,9,0,0\n"  // negative
               "Char=-41,0,0,9,9,0,0\n"       // negative
               "Char \"F\",0,0,9,9,0,0\n"     // no equals sign
               "Char=zz,0,0,9,9,0,0\n"        // no character
               "char=\"G\",0,0,9,9,0,0\n"
               " Char=\"H\",0,0,9,9,0,0\n"
               "Glyph=\"I\",0,0,9,9,0,0\n"
               "Char=\"J\",0,0,9,30,0,0");
    rtest::WritePng(env->dir() + "/Fonts/sheet.png", 32, 32, SheetPixels());
    env->ClearLog();
    hgeFont font("Fonts/forms.fnt");
    EXPECT_EQ(env->Log(), "");
    ASSERT_NE(font.GetTexture(), nullptr) << "the bitmap is found next to the font file";

    const GlyphCase cases[] = {
        {L'e', false, 1, 2, 3, 4, 5, 6},   {L'A', true, 16, 0, 9, 20, 4, 5}, {L'B', true, 8, 0, 4, 16, 0, 0},
        {L'C', true, 1, 2, 3, 4, -1, -2},  {L'\x430', true, 0, 0, 5, 10, 0, 0}, {L'\x20AC', true, 0, 0, 6, 12, 0, 0},
        {L'"', true, 0, 0, 2, 2, 0, 0},    {L',', true, 0, 0, 3, 3, 0, 0},    {L'\x431', true, 1, 1, 4, 4, 0, 0},
        {L'D', true, 1, 2, 32, 32, 0, 0},  {L'E', true, 0, 0, 7, 7, 7, 7},    {L'J', true, 0, 0, 9, 30, 0, 0},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.chr));
        hgeSprite* glyph = font.GetSprite(c.chr);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->GetTexture() != nullptr, c.textured);
        float x = 0, y = 0, w = 0, h = 0;
        glyph->GetTextureRect(&x, &y, &w, &h);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(font.GetPreWidth(c.chr), c.pre);
        EXPECT_EQ(font.GetPostWidth(c.chr), c.post);
    }
    EXPECT_EQ(font.GetGlyphCount(), std::size(cases)) << "no glyph from an ignored line";
    for (wchar_t missing : {L'F', L'G', L'H', L'I', L'z', L'\xD0', L'\xD0B0'})
        EXPECT_EQ(font.GetSprite(missing), nullptr) << static_cast<int>(missing);
    EXPECT_EQ(font.GetPreWidth(L'F'), 0.0f);
    EXPECT_EQ(font.GetPostWidth(L'F'), 0.0f);
    EXPECT_EQ(font.GetHeight(), 30.0f) << "the greatest glyph height";

    // Glyphs keep their own depth and blending; the colour goes to all.
    font.SetZ(0.1f);
    font.SetBlendMode(BLEND_COLORADD);
    font.SetColor(0x80402010);
    EXPECT_EQ(font.GetColor(), 0x80402010u);
    for (const GlyphCase& c : cases) {
        EXPECT_FLOAT_EQ(font.GetSprite(c.chr)->GetZ(3), 0.5f);
        EXPECT_EQ(font.GetSprite(c.chr)->GetBlendMode(), BLEND_DEFAULT);
        EXPECT_EQ(font.GetSprite(c.chr)->GetColor(2), 0x80402010u);
    }
}

TEST_F(Font, BadFilesGiveEmptyFonts)
{
    struct BadCase {
        const char* label;
        const char* text;  // null: no file
        const char* log;
    };
    const BadCase cases[] = {
        {"missing file", nullptr, ""},
        {"no tag on the first line", "HGEFONT\n[HGEFONT]\nBitmap=sheet.png\nChar=\"A\",0,0,8,16,0,0\n",
         "Font bad.fnt has incorrect format.\n"},
        {"an empty file", "", "Font bad.fnt has incorrect format.\n"},
        {"only line ends", "\r\n\n", "Font bad.fnt has incorrect format.\n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        env->Remove("bad.fnt");
        if (c.text)
            env->Write("bad.fnt", c.text);
        env->ClearLog();
        hgeFont font("bad.fnt");
        EXPECT_EQ(font.GetGlyphCount(), 0u);
        EXPECT_EQ(font.GetTexture(), nullptr);
        EXPECT_EQ(font.GetHeight(), 0.0f);
        EXPECT_EQ(font.GetStringWidth(L"A"), 0.0f);
        EXPECT_EQ(env->Log(), c.log);
    }
}

TEST_F(Font, ABitmapThatCannotBeLoadedStopsReading)
{
    env->Write("stop.fnt",
               "[HGEFONT]\nBitmap=sheet.png\nChar=\"A\",0,0,8,16,0,0\nBitmap=missing.png\nChar=\"B\",0,0,4,16,0,0\n");
    env->ClearLog();
    hgeFont font("stop.fnt");
    EXPECT_EQ(font.GetTexture(), nullptr);
    ASSERT_NE(font.GetSprite(L'A'), nullptr);
    EXPECT_NE(font.GetSprite(L'A')->GetTexture(), nullptr) << "glyphs read before keep their picture";
    EXPECT_EQ(font.GetSprite(L'B'), nullptr);
    EXPECT_EQ(env->Log(), "");
}

TEST_F(Font, LongLinesAndPathsAreReadWhole)
{
    // A folder path of over 2,000 characters and glyph lines of over 5,000.
    std::string folder;
    for (int i = 0; i < 9; ++i)
        folder += std::string(240, static_cast<char>('a' + i)) + "/";
    ASSERT_GT(folder.size(), 2100u);
    env->Write(folder + "long.fnt", "[HGEFONT]" + std::string(6000, ' ') + "\nBitmap=sheet.png\nChar=" +
                                        std::string(6000, ' ') + "\"A\",0,0,8,16,1,2\nChar=\"B\"" +
                                        std::string(6000, ' ') + ",8,0,4,16,0,0\n");
    rtest::WritePng(env->dir() + "/" + folder + "sheet.png", 32, 32, SheetPixels());
    hgeFont font((folder + "long.fnt").c_str());
    EXPECT_NE(font.GetTexture(), nullptr);
    ASSERT_NE(font.GetSprite(L'A'), nullptr);
    ASSERT_NE(font.GetSprite(L'B'), nullptr);
    EXPECT_EQ(font.GetStringWidth(L"AB"), 15.0f);
}

// --------------------------------------------------------- measuring --

TEST_F(Font, MeasuresTheFirstLineOrTheWidestLine)
{
    hgeFont font("render.fnt");
    ASSERT_EQ(font.GetGlyphCount(), 5u);
    struct WidthCase {
        const wchar_t* text;
        bool multiLine;
        float tracking, scale, proportion;
        float width;
    };
    const WidthCase cases[] = {
        {L"", true, 0, 1, 1, 0},
        {L"AB", false, 0, 1, 1, 15},
        {L"AxB", false, 0, 1, 1, 15},  // no glyph, no room
        {L"AB\nA", false, 0, 1, 1, 15},
        {L"A\r\nABB", false, 0, 1, 1, 11},  // the carriage return adds nothing
        {L"A\r\nABB", true, 0, 1, 1, 19},
        {L"AB\n\n\r\nB", true, 0, 1, 1, 15},
        {L"\nB", false, 0, 1, 1, 0},
        {L"AB", false, 1, 1, 1, 17},  // tracking after every glyph
        {L"AB", true, 0, 2, 1, 30},
        {L"AB", true, 0, 2, 0.5f, 15},
        {L"AB\nAAB", true, 1, 1, 2, 2 * 29},
        {L"\xC1", true, 0, 1, 1, 3},
        {L"\xF600", true, 0, 1, 1, 5},
        {L"\U0001F600", true, 0, 1, 1, 0},  // two UTF-16 units: no glyph
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<const void*>(c.text) << " multi " << c.multiLine);
        font.SetTracking(c.tracking);
        font.SetScale(c.scale);
        font.SetProportion(c.proportion);
        EXPECT_FLOAT_EQ(font.GetStringWidth(c.text, c.multiLine), c.width);
    }
    font.SetTracking(0);
    font.SetScale(1);
    font.SetProportion(1);
    EXPECT_EQ(font.GetStringWidth(static_cast<const wchar_t*>(nullptr)), 0.0f);
    // The narrow form: every byte a signed code, so 0xC1 finds no glyph.
    EXPECT_EQ(font.GetStringWidth("AB\nAAB"), 26.0f);
    EXPECT_EQ(font.GetStringWidth("AB\nAAB", false), 15.0f);
    EXPECT_EQ(font.GetStringWidth("A\xC1"), 11.0f);
}

// ------------------------------------------------------------- drawing --

// Whether the pixel shows colour rgb (0xRRGGBB).
void ExpectPixel(const rtest::Picture& pic, int x, int y, uint32_t rgb)
{
    EXPECT_EQ(pic.Rgb(x, y), rgb) << "at " << x << "," << y;
}

TEST_F(Font, AlignsTheFirstLineAndEveryLaterLineOnX)
{
    hgeFont font("render.fnt");
    ASSERT_NE(font.GetTexture(), nullptr);
    font.SetColor(kFontGreen);

    struct AlignCase {
        int align;
        float x, y;
        int aLeft;  // first pixel of A; B starts 10 further, 4 wide
    };
    // "AB" is 15 wide: A covers 1-8 of it, B 11-14.
    const AlignCase cases[] = {
        {HGETEXT_LEFT, 100, 40, 101},
        {HGETEXT_RIGHT, 200, 80, 186},
        {HGETEXT_CENTER, 300, 120, 294},  // 7.5 cut to 7: whole pixels only
        {HGETEXT_RIGHT | 4, 400, 160, 386},  // bits above the low two do not matter here
        {3, 500, 200, 501},  // the fourth value aligns left
    };
    rtest::BeginPlainScene(hge);
    for (const AlignCase& c : cases)
        font.Render(c.x, c.y, c.align, L"AB");
    // Later lines are aligned on x too, spaced by height x scale x spacing
    // cut to whole pixels: 16 x 1.3 = 20.8, so 20.
    font.SetSpacing(1.3f);
    font.Render(600, 100, HGETEXT_RIGHT, L"AB\nB\nA");
    font.SetSpacing(1.0f);
    font.Render(700, 100, HGETEXT_CENTER, L"AB\nAAB");
    font.SetColor(0xFFFFFFFF);
    font.Render(800, 100, HGETEXT_LEFT, L"R");
    rtest::Flush(hge);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();

    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.align);
        const int y = static_cast<int>(c.y);
        ExpectPixel(pic, c.aLeft - 1, y + 5, 0);
        ExpectPixel(pic, c.aLeft, y, 0x00FF00);
        ExpectPixel(pic, c.aLeft + 7, y + 15, 0x00FF00);
        ExpectPixel(pic, c.aLeft + 8, y + 5, 0);
        ExpectPixel(pic, c.aLeft + 9, y + 5, 0);
        ExpectPixel(pic, c.aLeft + 10, y + 5, 0x00FF00);
        ExpectPixel(pic, c.aLeft + 13, y + 5, 0x00FF00);
        ExpectPixel(pic, c.aLeft + 14, y + 5, 0);
        ExpectPixel(pic, c.aLeft + 3, y - 1, 0);
        ExpectPixel(pic, c.aLeft + 3, y + 16, 0);
    }

    // Right-aligned lines end at x 600: "AB" from 585, "B" at 596-599 on
    // y 120-135, "A" at 590-597 on y 140-155.
    ExpectPixel(pic, 599, 100, 0x00FF00);
    ExpectPixel(pic, 597, 117, 0);
    ExpectPixel(pic, 596, 120, 0x00FF00);
    ExpectPixel(pic, 599, 135, 0x00FF00);
    ExpectPixel(pic, 600, 124, 0);
    ExpectPixel(pic, 595, 124, 0);
    ExpectPixel(pic, 597, 136, 0);
    ExpectPixel(pic, 597, 139, 0);
    ExpectPixel(pic, 590, 140, 0x00FF00);
    ExpectPixel(pic, 597, 155, 0x00FF00);
    ExpectPixel(pic, 589, 142, 0);
    ExpectPixel(pic, 598, 142, 0);

    // Centred: "AB" (15) starts at 693, "AAB" (26) at 687 on y 116.
    ExpectPixel(pic, 694, 100, 0x00FF00);
    ExpectPixel(pic, 693, 100, 0);
    ExpectPixel(pic, 688, 116, 0x00FF00);
    ExpectPixel(pic, 687, 116, 0);
    ExpectPixel(pic, 709, 116, 0x00FF00);  // B: 687 + 22
    ExpectPixel(pic, 713, 116, 0);

    // A glyph shows its own part of the picture.
    ExpectPixel(pic, 800, 100, 0xFF0000);
    ExpectPixel(pic, 807, 115, 0xFF0000);
    ExpectPixel(pic, 808, 100, 0);
}

TEST_F(Font, ScalesAndRotatesGlyphsAboutTheLineStart)
{
    hgeFont font("render.fnt");
    ASSERT_NE(font.GetTexture(), nullptr);
    font.SetColor(kFontGreen);
    rtest::BeginPlainScene(hge);
    // Scale 2, proportion 0.5: glyphs twice as tall, widths unchanged.
    font.SetScale(2.0f);
    font.SetProportion(0.5f);
    font.Render(100, 100, HGETEXT_LEFT, L"AB");
    font.SetScale(1.0f);
    font.SetProportion(1.0f);
    // A quarter turn: the line runs down from (300, 100) and each glyph
    // lies on its side to the left of it.
    font.SetRotation(std::numbers::pi_v<float> / 2);
    font.Render(300, 100, HGETEXT_LEFT, L"AB");
    rtest::Flush(hge);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();

    ExpectPixel(pic, 101, 100, 0x00FF00);
    ExpectPixel(pic, 108, 131, 0x00FF00);
    ExpectPixel(pic, 108, 132, 0);
    ExpectPixel(pic, 109, 110, 0);
    ExpectPixel(pic, 111, 131, 0x00FF00);

    // A covers y 101-108 and B 111-114, both x 284-299.
    ExpectPixel(pic, 290, 104, 0x00FF00);
    ExpectPixel(pic, 285, 107, 0x00FF00);
    ExpectPixel(pic, 290, 99, 0);
    ExpectPixel(pic, 290, 110, 0);
    ExpectPixel(pic, 290, 112, 0x00FF00);
    ExpectPixel(pic, 290, 116, 0);
    ExpectPixel(pic, 302, 104, 0);
    ExpectPixel(pic, 280, 104, 0);
}

TEST_F(Font, RevealDrawsUpToTheIndexAndReportsThePen)
{
    hgeFont font("render.fnt");
    ASSERT_NE(font.GetTexture(), nullptr);
    font.SetColor(kFontGreen);

    struct RevealCase {
        const char* label;
        const wchar_t* text;
        int index;
        const int* alpha;
        bool bothPens;
        uint32_t aColor, bColor, secondLine;  // pixels of A, B and line two's A
        float penX, penY;                     // -1: left alone
    };
    static const int opaque = 255;
    static const int half = 128;
    const RevealCase cases[] = {
        {"the last glyph in white", L"AB\nAB", 1, &opaque, true, 0x00FF00, 0xFFFFFF, 0, 15, 0},
        {"half alpha", L"AB\nAB", 1, &half, true, 0x00FF00, 0x808080, 0, 15, 0},
        {"no alpha: the font colour", L"AB\nAB", 1, nullptr, true, 0x00FF00, 0x00FF00, 0, 15, 0},
        {"first glyph only", L"AB\nAB", 0, &opaque, true, 0xFFFFFF, 0, 0, 11, 0},
        {"at a line feed drawing goes on", L"AB\nAB", 2, &opaque, true, 0x00FF00, 0x00FF00, 0x00FF00, 0, 16},
        {"at a character without a glyph", L"AxB", 1, &opaque, true, 0x00FF00, 0x00FF00, 0, 11, 0},
        {"beyond the text", L"AB\nAB", 99, &opaque, true, 0x00FF00, 0x00FF00, 0x00FF00, -1, -1},
        {"one pen output is not enough", L"AB\nAB", 1, &opaque, false, 0x00FF00, 0xFFFFFF, 0, -1, -1},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.label);
        float px = -1;
        float py = -1;
        rtest::BeginPlainScene(hge);
        font.Render(100, 100, HGETEXT_LEFT, c.text, &c.index, c.alpha, &px, c.bothPens ? &py : nullptr);
        rtest::Flush(hge);
        const rtest::Picture pic = rtest::ReadBackBuffer(hge);
        hge->Gfx_EndScene();

        // A covers x 101-108 and B 111-114 (also after the x, which takes
        // no room); line two starts at y 116.
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pic.Channel(104, 108, channel), (c.aColor >> (16 - 8 * channel)) & 0xFF, 1) << channel;
            EXPECT_NEAR(pic.Channel(112, 108, channel), (c.bColor >> (16 - 8 * channel)) & 0xFF, 1) << channel;
        }
        EXPECT_EQ(pic.Rgb(104, 124), c.secondLine);
        EXPECT_EQ(px, c.penX < 0 ? -1.0f : 100 + c.penX);
        if (c.bothPens) {
            EXPECT_EQ(py, c.penY < 0 ? -1.0f : 100 + c.penY);
        }
        // The glyph colour is the font's again afterwards.
        EXPECT_EQ(font.GetSprite(L'B')->GetColor(0), kFontGreen);
    }
}

TEST_F(Font, TheDemoFontIsReadyForTheGame)
{
    // The committed demo font, as the main resource script declares it.
    const std::filesystem::path demo = std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo" / "Data";
    std::filesystem::create_directories(env->dir() + "/Data");
    std::filesystem::copy(demo / "main.res", env->dir() + "/Data/main.res");
    std::filesystem::copy(demo / "Fonts", env->dir() + "/Data/Fonts", std::filesystem::copy_options::recursive);
    env->ClearLog();
    hgeResourceManager rm("Data/main.res");
    hgeFont* font = rm.GetFont("fnt_main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(env->Log(), "");
    EXPECT_NE(font->GetTexture(), nullptr);
    EXPECT_EQ(font->GetGlyphCount(), 95u) << "ASCII 32-126";
    for (wchar_t c = 32; c < 127; ++c)
        EXPECT_NE(font->GetSprite(c), nullptr) << static_cast<int>(c);
    EXPECT_GE(font->GetHeight(), 20.0f);
    EXPECT_LE(font->GetHeight(), 32.0f);
    EXPECT_GT(font->GetStringWidth(L"W"), font->GetStringWidth(L"i"));
    EXPECT_GT(font->GetStringWidth(L" "), 0.0f);

    // Drawn, "Hi" leaves ink inside its box and none outside it.
    font->SetColor(0xFFFFFFFF);
    const float width = font->GetStringWidth(L"Hi");
    rtest::BeginPlainScene(hge);
    font->Render(100, 100, HGETEXT_LEFT, L"Hi");
    rtest::Flush(hge);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();
    int inside = 0;
    int outside = 0;
    for (int y = 90; y < 140; ++y)
        for (int x = 90; x < 140; ++x) {
            const bool in = x >= 100 && x < 100 + width + 1 && y >= 100 && y < 100 + font->GetHeight();
            (in ? inside : outside) += pic.Rgb(x, y) != 0 ? 1 : 0;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

}  // namespace
