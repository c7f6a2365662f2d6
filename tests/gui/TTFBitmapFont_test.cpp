// The TrueType font: loading a ".ttfd" descriptor and its face, every way
// loading fails, glyph metrics made on first lookup, kerning, and the
// descriptor colour of the glyph pages.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TTFFontKit.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/GlyphAtlas.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "xml/TTFBitmapFontDesc.h"
#include "xml/TTFFace.h"

namespace {

std::string TtfReadLog()
{
    std::ifstream in(test::EngineLogPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using TTFBitmapFontTest = ttfkit::Fixture;

TEST_F(TTFBitmapFontTest, LoadsADescriptorWithItsDefaults)
{
    // Neither size nor colour given: a 12-pixel white font.
    TTFBitmapFont* font = Font(0);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->GetDesc(), nullptr);
    EXPECT_EQ(font->GetDesc()->size, 12);
    EXPECT_EQ(font->GetDesc()->color, "0xFFFFFFFF");
    ASSERT_NE(font->GetFace(), nullptr);
    EXPECT_EQ(font->GetFace()->GetOwner(), font);
    EXPECT_EQ(font->GetLineHeight(), 14.0f);  // 13.97 pixels
    EXPECT_EQ(font->GetBase(), static_cast<float>(font->GetFace()->GetAscender()));
    EXPECT_TRUE(font->GetName().empty());
    ASSERT_NE(font->GetAtlas(), nullptr);
    EXPECT_EQ(font->GetAtlas()->GetFont(), font);
    EXPECT_EQ(GlyphAtlasRegistry::GetAtlases().back().get(), font->GetAtlas());
    EXPECT_TRUE(font->GetAtlas()->GetPages().empty()) << "pages come with the first drawn glyph";

    // The colour is painted into the page (only red, green and blue).
    TTFBitmapFont* white = Font(16, "FF0000FF");
    ASSERT_NE(white, nullptr);
    white->PrepareText(L"x");
    ASSERT_EQ(white->GetAtlas()->GetPages().size(), 1u);
    EXPECT_EQ(white->GetAtlas()->GetPages()[0]->GetColour(), 0xFF0000FFu);
}

TEST_F(TTFBitmapFontTest, LoadingFailsCleanly)
{
    ttfkit::WriteBytes("data/fonts/tiny.ttf", ttfkit::WithLineMetrics(m_dejavu, 1, -1, 1));
    ttfkit::WriteBytes("data/fonts/noroot.ttfd", "<face><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file></face>");
    ttfkit::WriteBytes("data/fonts/broken.ttfd", "<font><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file>");
    Descriptor("data/fonts/nofile.ttfd", "data/fonts/missing.ttf", 16);
    Descriptor("data/fonts/tiny.ttfd", "data/fonts/tiny.ttf", 12);
    ttfkit::WriteBytes("data/fonts/zero.ttfd",
                       "<font><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file><size>0</size></font>");
    ttfkit::WriteBytes("data/fonts/negative.ttfd",
                       "<font><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file><size>-20</size></font>");
    struct Case {
        const char* path;
        const char* stderrHas;  // the corrupt-file box, shown on stderr headless
        const char* logHas;
    };
    const Case cases[] = {
        {"", "", ""},
        {"data/fonts/absent.ttfd", "", ""},
        {"data/fonts/noroot.ttfd", "", ""},
        {"data/fonts/broken.ttfd", "corrupted", ""},
        {"data/fonts/nofile.ttfd", "", ""},
        // A face below one pixel would cut its pages into empty cells.
        {"data/fonts/tiny.ttfd", "", "size 12 gives 0 x 0 pixel glyph cells"},
        // No size of a face is zero or below.
        {"data/fonts/zero.ttfd", "", "zero.ttfd: size 0 is no pixel size; font not loaded"},
        {"data/fonts/negative.ttfd", "", "negative.ttfd: size -20 is no pixel size; font not loaded"},
    };
    const size_t atlases = GlyphAtlasRegistry::GetAtlases().size();
    for (const Case& c : cases) {
        const size_t logBefore = TtfReadLog().size();
        TTFBitmapFont font;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(font.Load(c.path)) << c.path;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.stderrHas), std::string::npos) << c.path << ": " << err;
        if (!*c.stderrHas) {
            EXPECT_EQ(err, "") << c.path;
        }
        EXPECT_NE(TtfReadLog().substr(logBefore).find(c.logHas), std::string::npos) << c.path;
        EXPECT_EQ(font.GetDesc(), nullptr) << c.path;
        EXPECT_EQ(font.GetFace(), nullptr) << c.path;
        EXPECT_EQ(font.GetAtlas(), nullptr) << c.path;
        EXPECT_EQ(font.GetChar('A'), nullptr) << c.path;
        EXPECT_EQ(GlyphAtlasRegistry::GetAtlases().size(), atlases) << c.path;
    }

    // A font loads once.
    TTFBitmapFont* font = Font(16);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->Load(Descriptor("data/fonts/again.ttfd", "data/fonts/DejaVuSans.ttf", 20)));
    EXPECT_EQ(font->GetDesc()->size, 16);
}

TEST_F(TTFBitmapFontTest, GlyphMetricsAreMadeOnFirstLookup)
{
    TTFBitmapFont* font = Font(48);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->GetGlyphs().empty());

    FontChar* a = font->GetChar('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(font->GetChar('A'), a) << "kept";
    EXPECT_EQ(a->code, 'A');
    // DejaVu Sans "A": 1401 units wide, 1493 tall, standing on the baseline.
    EXPECT_NEAR(a->width, 1401 * 48 / 2048.0f, 1.5f);
    EXPECT_NEAR(a->height, 1493 * 48 / 2048.0f, 1.5f);
    EXPECT_NEAR(a->yoffset + a->height, font->GetBase(), 1.0f);
    EXPECT_EQ(a->xadvance, 33.0f);  // 1401 units: 32.84 hinted to 33
    EXPECT_EQ(a->texture, nullptr) << "no picture before it is drawn";
    ASSERT_NE(a->sprite, nullptr);
    EXPECT_EQ(a->sprite->GetTexture(), nullptr);
    EXPECT_EQ(a->sprite->GetWidth(), a->width);
    EXPECT_EQ(a->sprite->GetHeight(), a->height);
    float hotX = 0, hotY = 0;
    a->sprite->GetHotSpot(&hotX, &hotY);
    EXPECT_EQ(hotX, -a->xoffset);
    EXPECT_EQ(hotY, -a->yoffset);
    EXPECT_EQ(a->inkLeft, a->xoffset);
    EXPECT_EQ(a->inkTop, a->yoffset);
    EXPECT_EQ(a->inkWidth, a->width);
    EXPECT_EQ(a->inkHeight, a->height);

    // The space has no picture but advances; a character the face lacks
    // gets the face's missing-glyph box.
    FontChar* space = font->GetChar(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->width, 0.0f);
    EXPECT_GT(space->xadvance, 0.0f);
    ASSERT_NE(space->sprite, nullptr);
    EXPECT_EQ(space->sprite->GetWidth(), 0.0f) << "an empty quad, not a dot";
    FontChar* missing = font->GetChar(0xE000);
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(missing->width, 0.0f);
    EXPECT_GT(missing->xadvance, 0.0f);
}

TEST_F(TTFBitmapFontTest, KerningComesFromTheFacesTable)
{
    ttfkit::WriteBytes("data/fonts/nokern.ttf", ttfkit::WithoutTable(m_dejavu, "kern", "xern"));
    TTFBitmapFont* font = Font(48);
    TTFBitmapFont* plain = Font(48, "", "data/fonts/nokern.ttf");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_LT(font->GetKerning('A', 'V'), 0);
    EXPECT_LT(font->GetKerning('T', 'o'), 0);
    EXPECT_EQ(plain->GetKerning('A', 'V'), 0) << "no kerning table";
}

TEST_F(TTFBitmapFontTest, AColourThatIsNoNumberPaintsWhiteAndLogs)
{
    TTFBitmapFont* font = Font(16, "green");
    ASSERT_NE(font, nullptr);
    const size_t logBefore = TtfReadLog().size();
    font->PrepareText(L"g");
    ASSERT_EQ(font->GetAtlas()->GetPages().size(), 1u);
    EXPECT_EQ(font->GetAtlas()->GetPages()[0]->GetColour(), 0xFFFFFFFFu);
    EXPECT_NE(TtfReadLog().substr(logBefore).find("\"green\""), std::string::npos);
}

}  // namespace
