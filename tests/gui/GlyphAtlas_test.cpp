// The glyph atlas: painted texels, one painting per glyph however often a
// text is prepared, cells that turn stale and go to other glyphs, pages
// freed after a minute, and pictures cut to their cell and page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "TTFFontKit.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/GlyphAtlas.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "xml/TTFFace.h"

namespace {

using GlyphAtlasTest = ttfkit::Fixture;

// One frame of the game: the clock moves, the registry ages its atlases.
void AtlasFrame(float dt)
{
    ttfkit::g_now += dt;
    GlyphAtlasRegistry::Update(dt);
}

const GlyphSlot& AtlasSlot(TTFBitmapFont* font, wchar_t code)
{
    return font->GetAtlas()->GetSlots().at(static_cast<uint16_t>(code));
}

TEST_F(GlyphAtlasTest, AGreenFontPaintsGreenTexelsWithCoverageAlpha)
{
    TTFBitmapFont* font = Font(32, "0xFF00FF00");
    ASSERT_NE(font, nullptr);
    font->PrepareText(L"g");
    ASSERT_EQ(font->GetAtlas()->GetPages().size(), 1u);
    const GlyphPage& page = *font->GetAtlas()->GetPages()[0];
    EXPECT_TRUE(page.GetUploads().empty()) << "written by the prepare";

    FontChar* g = font->GetChar('g');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->texture, page.GetTexture());
    ASSERT_NE(g->sprite, nullptr);
    EXPECT_EQ(g->sprite->GetTexture(), page.GetTexture());

    // What FreeType paints for the glyph is the alpha of the first cell.
    TTFGlyphBitmap bitmap;
    ASSERT_TRUE(font->GetFace()->RenderGlyph('g', &bitmap));
    ASSERT_EQ(bitmap.mode, TTFGlyphBitmap::Mode::Gray);
    std::vector<uint8_t> coverage;
    for (int r = 0; r < bitmap.rows; ++r) {
        coverage.insert(coverage.end(), bitmap.buffer + r * bitmap.pitch, bitmap.buffer + r * bitmap.pitch + bitmap.width);
    }
    float rx = -1, ry = -1, rw = -1, rh = -1;
    g->sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    EXPECT_EQ(rx, 0.0f);
    EXPECT_EQ(ry, 0.0f);
    EXPECT_EQ(rw, static_cast<float>(bitmap.width));
    EXPECT_EQ(rh, static_cast<float>(bitmap.rows));

    const rtest::Picture pic = ReadTexture(page.GetTexture());
    ASSERT_EQ(pic.width, GlyphPage::kSize);
    int inked = 0;
    int wrong = 0;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const bool inGlyph = x < bitmap.width && y < bitmap.rows;
            const uint8_t expected = inGlyph ? coverage[static_cast<size_t>(y) * bitmap.width + x] : 0;
            const uint8_t a = pic.Alpha(x, y);
            // Read back as colour times alpha: green is alpha, red and blue 0.
            if (a != expected || pic.Channel(x, y, 0) != 0 || pic.Channel(x, y, 2) != 0 ||
                std::abs(pic.Channel(x, y, 1) - a) > 1) {
                if (++wrong < 5) {
                    ADD_FAILURE() << "texel " << x << "," << y << ": " << std::hex << pic.Rgb(x, y) << " alpha "
                                  << int{a} << " expected alpha " << int{expected};
                }
            }
            inked += a == 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inked, 20) << "the glyph has solid texels";
}

TEST_F(GlyphAtlasTest, ATextPreparedEveryFramePaintsEachGlyphOnce)
{
    TTFBitmapFont* font = Font(24);
    ASSERT_NE(font, nullptr);
    const std::wstring text = L"Hello, hello world";
    for (int frame = 0; frame < 100; ++frame) {
        AtlasFrame(1.0f / 60.0f);
        font->PrepareText(text);
    }
    std::set<wchar_t> inked(text.begin(), text.end());
    inked.erase(L' ');
    GlyphAtlas* atlas = font->GetAtlas();
    ASSERT_EQ(atlas->GetPages().size(), 1u);
    // The page's clearing block, then one block per glyph with ink.
    EXPECT_EQ(atlas->GetUploadsWritten(), 1u + inked.size());
    EXPECT_EQ(atlas->GetSlots().size(), inked.size()) << "the space takes no cell";
    for (wchar_t c : inked) {
        const GlyphSlot& slot = AtlasSlot(font, c);
        ASSERT_NE(slot.cell, nullptr) << char(c);
        EXPECT_EQ(slot.cell->state, GlyphCell::InUse) << char(c);
        EXPECT_EQ(slot.glyph->texture, atlas->GetPages()[0]->GetTexture()) << char(c);
    }
}

TEST_F(GlyphAtlasTest, UnusedGlyphsGoStaleAndUnusedPagesAreFreed)
{
    TTFBitmapFont* font = Font(24);
    ASSERT_NE(font, nullptr);
    GlyphAtlas* atlas = font->GetAtlas();
    font->PrepareText(L"AB");
    ttfkit::g_now = 6.0f;
    font->PrepareText(L"A");
    const uint64_t painted = atlas->GetUploadsWritten();
    EXPECT_EQ(painted, 3u);

    // Aging runs once a whole second of frames has gathered.
    ttfkit::g_now = 15.5f;
    GlyphAtlasRegistry::Update(0.5f);
    EXPECT_EQ(AtlasSlot(font, 'B').cell->state, GlyphCell::InUse);
    GlyphAtlasRegistry::Update(0.5f);
    EXPECT_EQ(AtlasSlot(font, 'B').cell->state, GlyphCell::Stale) << "15.5 s unused";
    EXPECT_EQ(AtlasSlot(font, 'A').cell->state, GlyphCell::InUse) << "9.5 s unused";

    // Drawing a stale glyph takes its cell back without painting it again.
    ttfkit::g_now = 16.0f;
    font->PrepareText(L"B");
    EXPECT_EQ(AtlasSlot(font, 'B').cell->state, GlyphCell::InUse);
    EXPECT_EQ(atlas->GetUploadsWritten(), painted);
    ttfkit::g_now = 26.0f;
    GlyphAtlasRegistry::Update(1.0f);
    EXPECT_EQ(AtlasSlot(font, 'B').cell->state, GlyphCell::InUse) << "exactly 10 s is not stale yet";

    // The page goes a minute after its last use, at the next check.
    const HTEXTURE texture = atlas->GetPages()[0]->GetTexture();
    ttfkit::g_now = 75.9f;
    GlyphAtlasRegistry::Update(1.0f);
    ASSERT_EQ(atlas->GetPages().size(), 1u);
    ttfkit::g_now = 76.0f;
    GlyphAtlasRegistry::Update(0.9f);
    ASSERT_EQ(atlas->GetPages().size(), 1u) << "not a whole second since the last check";
    GlyphAtlasRegistry::Update(0.1f);
    EXPECT_TRUE(atlas->GetPages().empty());
    EXPECT_FALSE(rtest::InTextureList(m_engine, texture)) << "the texture is given back";
    for (wchar_t c : {L'A', L'B'}) {
        const GlyphSlot& slot = AtlasSlot(font, c);
        EXPECT_EQ(slot.cell, nullptr);
        EXPECT_EQ(slot.glyph->texture, nullptr);
        EXPECT_EQ(slot.glyph->sprite->GetTexture(), nullptr);
        EXPECT_EQ(slot.glyph->sprite->GetWidth(), 0.0f) << "draws nothing";
    }

    // The next use paints it again on a new page.
    font->PrepareText(L"B");
    ASSERT_EQ(atlas->GetPages().size(), 1u);
    EXPECT_EQ(atlas->GetUploadsWritten(), painted + 2);
    EXPECT_EQ(font->GetChar('B')->texture, atlas->GetPages()[0]->GetTexture());
    EXPECT_GT(font->GetChar('B')->sprite->GetWidth(), 0.0f);
}

TEST_F(GlyphAtlasTest, FullPagesMakeNewOnesAndStaleCellsGoToNewGlyphs)
{
    // 375 x 233 cells: a page holds one column of two.
    TTFBitmapFont* font = Font(200);
    ASSERT_NE(font, nullptr);
    GlyphAtlas* atlas = font->GetAtlas();
    font->PrepareText(L"A");
    ttfkit::g_now = 1.0f;
    font->PrepareText(L"B");
    ASSERT_EQ(atlas->GetPages().size(), 1u);
    const GlyphPage* first = atlas->GetPages()[0].get();
    ASSERT_EQ(first->GetColumns(), 1);
    ASSERT_EQ(first->GetRows(), 2);
    ttfkit::g_now = 2.0f;
    font->PrepareText(L"C");
    ASSERT_EQ(atlas->GetPages().size(), 2u) << "every cell was in use";
    const GlyphPage* second = atlas->GetPages()[1].get();
    EXPECT_EQ(AtlasSlot(font, 'C').cell->page, second);

    ttfkit::g_now = 12.0f;
    GlyphAtlasRegistry::Update(1.0f);
    ASSERT_EQ(AtlasSlot(font, 'A').cell->state, GlyphCell::Stale);
    ASSERT_EQ(AtlasSlot(font, 'B').cell->state, GlyphCell::Stale);
    ASSERT_EQ(AtlasSlot(font, 'C').cell->state, GlyphCell::InUse);

    // The first page is asked first; of its stale cells the one used last.
    font->PrepareText(L"D");
    const GlyphSlot& d = AtlasSlot(font, 'D');
    ASSERT_NE(d.cell, nullptr);
    EXPECT_EQ(d.cell->page, first);
    EXPECT_EQ(d.cell->row, 1);
    EXPECT_EQ(font->GetChar('D')->y, 233.0f);
    EXPECT_EQ(AtlasSlot(font, 'B').cell, nullptr) << "B lost its cell";

    // Drawn again, B is painted again, into the first page's other stale cell.
    const uint64_t before = atlas->GetUploadsWritten();
    font->PrepareText(L"B");
    const GlyphSlot& b = AtlasSlot(font, 'B');
    ASSERT_NE(b.cell, nullptr);
    EXPECT_EQ(b.cell->page, first);
    EXPECT_EQ(b.cell->row, 0);
    EXPECT_EQ(AtlasSlot(font, 'A').cell, nullptr);
    EXPECT_EQ(atlas->GetUploadsWritten(), before + 1);
}

TEST_F(GlyphAtlasTest, PicturesAreCutToTheirCellAndPage)
{
    // Line metrics of 256 font units: 6 x 6 pixel cells at 48 pixels, far
    // smaller than the glyphs.
    ttfkit::WriteBytes("data/fonts/narrow.ttf", ttfkit::WithLineMetrics(m_dejavu, 200, -56, 256));
    struct Case {
        const char* what;
        int size;
        const char* ttf;
        int cellWidth, cellHeight;
    };
    const Case cases[] = {
        {"cells smaller than glyphs", 48, "data/fonts/narrow.ttf", 6, 6},
        {"cells larger than a page", 600, "data/fonts/DejaVuSans.ttf", 512, 512},
    };
    for (const Case& c : cases) {
        TTFBitmapFont* font = Font(c.size, "", c.ttf);
        ASSERT_NE(font, nullptr) << c.what;
        GlyphAtlas* atlas = font->GetAtlas();
        for (wchar_t code : {L'W', L'@'}) {
            FontChar* glyph = font->GetChar(static_cast<uint16_t>(code));
            ASSERT_NE(glyph, nullptr);
            TTFGlyphBitmap bitmap;
            ASSERT_TRUE(font->GetFace()->RenderGlyph(glyph->code, &bitmap));
            ASSERT_TRUE(bitmap.width > c.cellWidth || bitmap.rows > c.cellHeight) << c.what << ": too small to tell";
            atlas->EnsureGlyph(glyph);
            const GlyphPage& page = *atlas->GetPages().back();
            ASSERT_EQ(page.GetCellWidth(), c.cellWidth) << c.what;
            ASSERT_EQ(page.GetCellHeight(), c.cellHeight) << c.what;
            const PixelUpload& block = page.GetUploads().back();
            const GlyphCell& cell = *AtlasSlot(font, code).cell;
            EXPECT_EQ(block.x, cell.column * c.cellWidth) << c.what;
            EXPECT_EQ(block.y, cell.row * c.cellHeight) << c.what;
            EXPECT_EQ(block.width, std::min(bitmap.width, c.cellWidth)) << c.what;
            EXPECT_EQ(block.height, std::min(bitmap.rows, c.cellHeight)) << c.what;
            EXPECT_EQ(block.pitch, block.width * 4) << c.what;
            EXPECT_EQ(block.pixels.size(), static_cast<size_t>(block.pitch) * block.height) << c.what;
            EXPECT_EQ(glyph->sprite->GetWidth(), static_cast<float>(block.width)) << c.what;
            EXPECT_EQ(glyph->sprite->GetHeight(), static_cast<float>(block.height)) << c.what;
        }
        atlas->Flush();
    }

    // Nothing spills past the two small cells on the page.
    const GlyphPage& small = *m_fonts[0]->GetAtlas()->GetPages()[0];
    const rtest::Picture pic = ReadTexture(small.GetTexture());
    int spilled = 0;
    int inside = 0;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const bool inCells = x < 2 * 6 && y < 6;
            (inCells ? inside : spilled) += pic.Alpha(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(spilled, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(GlyphAtlasTest, MonochromeBitsPaintMostSignificantFirstAndOtherModesNothing)
{
    GlyphPage page(8, 8, 0x80102030);
    ASSERT_EQ(page.GetUploads().size(), 1u) << "the clearing block";
    EXPECT_EQ(page.GetUploads()[0].pixels[0], 0x10);
    EXPECT_EQ(page.GetUploads()[0].pixels[3], 0) << "cleared transparent";

    // Two rows of ten pixels, two bytes a row plus one of padding.
    const uint8_t bits[] = {0b10100000, 0b01000000, 0xEE, 0b00000001, 0b10000000, 0xEE};
    TTFGlyphBitmap mono;
    mono.mode = TTFGlyphBitmap::Mode::Mono;
    mono.width = 10;
    mono.rows = 2;
    mono.pitch = 3;
    mono.buffer = bits;
    GlyphCell* cell = page.FindCell();
    ASSERT_NE(cell, nullptr);
    int w = 0, h = 0;
    ASSERT_TRUE(page.Paint(cell, mono, &w, &h));
    EXPECT_EQ(w, 8) << "cut to the cell";
    EXPECT_EQ(h, 2);
    const PixelUpload& block = page.GetUploads().back();
    std::string alpha;
    for (size_t i = 3; i < block.pixels.size(); i += 4) {
        alpha += block.pixels[i] == 255 ? '#' : (block.pixels[i] == 0 ? '.' : '?');
    }
    EXPECT_EQ(alpha, "#.#....." ".......#");
    EXPECT_EQ(block.pixels[0], 0x10);
    EXPECT_EQ(block.pixels[1], 0x20);
    EXPECT_EQ(block.pixels[2], 0x30);

    TTFGlyphBitmap other = mono;
    other.mode = TTFGlyphBitmap::Mode::Other;
    TTFGlyphBitmap empty = mono;
    empty.rows = 0;
    for (const TTFGlyphBitmap* refused : {&other, &empty}) {
        EXPECT_FALSE(page.Paint(page.FindCell(), *refused, &w, &h));
    }
    EXPECT_EQ(page.GetUploads().size(), 2u);
    EXPECT_EQ(page.WriteUploads(), 2);
    EXPECT_TRUE(page.GetUploads().empty());
}

}  // namespace
