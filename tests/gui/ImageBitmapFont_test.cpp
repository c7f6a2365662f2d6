// The image font's descriptor: padding and ink boxes (also when a padding
// item is not a number), pages counted only with an id, glyphs on their
// page drawn with the descriptor's offsets, glyphs without a page that
// only advance, stored kerning that changes no width, and descriptors that
// give an empty font.
#include <string>

#include "FontTestKit.h"
#include "gui/fonts/ImageBitmapFont.h"

namespace {

class ImageBitmapFontTest : public FontFixture {};

TEST_F(ImageBitmapFontTest, PaddingFillsUpRightDownLeftAndShrinksTheInkBox)
{
    struct Case {
        const char* padding;
        uint8_t up, right, down, left;
        float inkLeft, inkTop, inkWidth, inkHeight;  // of a 20 x 30 glyph at offset (1, 6)
    } cases[] = {
        {"2,3,4,5", 2, 3, 4, 5, 6.0f, 8.0f, 12.0f, 24.0f},
        {"2,3", 2, 3, 0, 0, 1.0f, 8.0f, 17.0f, 28.0f},
        {"1,1,1,1,9", 1, 1, 1, 1, 2.0f, 7.0f, 18.0f, 28.0f},
        {" +7,-1,258,0", 7, 255, 2, 0, 1.0f, 13.0f, -235.0f, 21.0f},
        // Not numbers, or past 32 bits: those items count 0, nothing throws.
        {"x,3,,5", 0, 3, 0, 5, 6.0f, 6.0f, 12.0f, 30.0f},
        {"99999999999,2", 0, 2, 0, 0, 1.0f, 6.0f, 18.0f, 30.0f},
    };
    for (const Case& c : cases) {
        Write("pad.xml", std::string("<font><info padding=\"") + c.padding +
                             "\"/><chars><char id=\"65\" width=\"20\" height=\"30\" xoffset=\"1\" "
                             "yoffset=\"6\"/></chars></font>");
        ImageBitmapFont font("pad.xml");
        const uint8_t* padding = font.GetPadding();
        EXPECT_EQ(padding[0], c.up) << c.padding;
        EXPECT_EQ(padding[1], c.right) << c.padding;
        EXPECT_EQ(padding[2], c.down) << c.padding;
        EXPECT_EQ(padding[3], c.left) << c.padding;
        const FontChar* glyph = font.GetChar('A');
        ASSERT_NE(glyph, nullptr) << c.padding;
        EXPECT_FLOAT_EQ(glyph->inkLeft, c.inkLeft) << c.padding;
        EXPECT_FLOAT_EQ(glyph->inkTop, c.inkTop) << c.padding;
        EXPECT_FLOAT_EQ(glyph->inkWidth, c.inkWidth) << c.padding;
        EXPECT_FLOAT_EQ(glyph->inkHeight, c.inkHeight) << c.padding;
    }
}

// Page "red.png" has no id and does not count: "page.png" is page 0. Its
// columns 8-15 are green. G sits there; H names page 1, which does not
// exist; the space is a blank glyph of size 0; I comes twice.
constexpr const char* kImageFontDescriptor = R"(<?xml version="1.0"?>
<font>
  <info face="Test" size="16"/>
  <common lineHeight="19.5" base="15" scaleW="32" scaleH="32" pages="2"/>
  <pages>
    <page file="red.png"/>
    <page id="1" file="page.png"/>
  </pages>
  <chars count="6">
    <char id="71" x="8" y="0" width="8" height="16" xoffset="2" yoffset="3" xadvance="11" page="0"/>
    <char id="72" x="8" y="0" width="8" height="16" xadvance="7" page="1"/>
    <char id="32" x="0" y="0" width="0" height="0" xadvance="5" page="0"/>
    <char x="8" y="0" width="8" height="16" xadvance="50" page="0"/>
    <char id="73" xadvance="4" page="0"/>
    <char id="73" xadvance="6" page="0"/>
  </chars>
  <kernings count="1">
    <kerning first="71" second="72" amount="-4"/>
  </kernings>
</font>
)";

TEST_F(ImageBitmapFontTest, GlyphsDrawFromTheirCountedPageAtTheirOffsets)
{
    std::vector<uint8_t> page = rtest::Solid(32, 32, 0x00000000u);
    for (int y = 0; y < 32; ++y)
        for (int x = 8; x < 16; ++x)
            page[(static_cast<size_t>(y) * 32 + x) * 4 + 1] = page[(static_cast<size_t>(y) * 32 + x) * 4 + 3] = 255;
    ASSERT_TRUE(platform::CreateFolders("fonts"));
    rtest::WritePng("fonts/page.png", 32, 32, page);
    rtest::WritePng("fonts/red.png", 32, 32, rtest::Solid(32, 32, 0xFF0000FFu));
    Write("fonts/test.xml", kImageFontDescriptor);

    ImageBitmapFont font("fonts/test.xml");
    EXPECT_EQ(font.GetName(), "fonts/test.xml");
    EXPECT_FLOAT_EQ(font.GetLineHeight(), 19.5f);
    EXPECT_FLOAT_EQ(font.GetBase(), 15.0f);
    ASSERT_EQ(font.GetTextures().size(), 1u);
    EXPECT_EQ(font.GetGlyphs().size(), 4u) << "G, H, space, I; the char without id is skipped";
    EXPECT_FLOAT_EQ(font.GetTextWidth(L"I", 1.0f), 6.0f) << "the later I replaces the earlier";
    EXPECT_EQ(font.GetChar('H')->sprite, nullptr);

    const rtest::Picture pic = Draw([&] {
        font.Render(L"G", 200.0f, 200.0f);
        font.Render(L"HG", 300.0f, 300.0f);
        font.Render(L" ", 400.0f, 400.0f);
    });
    // G's box is (202, 203) to (210, 219).
    EXPECT_EQ(pic.Rgb(202, 203), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(209, 218), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(201, 210), 0u);
    EXPECT_EQ(pic.Rgb(210, 210), 0u);
    EXPECT_EQ(pic.Rgb(205, 202), 0u);
    // H draws nothing but moves the pen by 7.
    EXPECT_EQ(pic.Rgb(309, 310), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(308, 310), 0u);
    // A blank glyph stays blank rather than showing its whole page.
    for (int x = 400; x < 432; x += 3)
        EXPECT_EQ(pic.Rgb(x, 410), 0u) << x;
}

TEST_F(ImageBitmapFontTest, KerningIsStoredButChangesNoWidth)
{
    Write("kern.xml", R"(<font><chars><char id="65" xadvance="10"/><char id="86" xadvance="9"/></chars>
<kernings><kerning first="65" second="86" amount="-3"/><kerning first="65" second="86" amount="-4"/>
<kerning first="86"/></kernings></font>)");
    ImageBitmapFont font("kern.xml");
    EXPECT_EQ(font.GetKerningPairs().at('A').at('V'), -4) << "a repeated pair takes the later amount";
    EXPECT_EQ(font.GetKerningPairs().at('V').at(0), 0);
    EXPECT_FLOAT_EQ(font.GetTextWidth(L"AV", 1.0f), 19.0f);
}

TEST_F(ImageBitmapFontTest, UnreadableDescriptorsGiveAnEmptyFont)
{
    struct Case {
        const char* name;
        const char* text;  // null: no file
    } cases[] = {
        {"missing file", nullptr},
        {"root is not font", R"(<fnt><common lineHeight="20"/><chars><char id="65"/></chars></fnt>)"},
        {"broken XML", R"(<font><common lineHeight="20"/><chars><char id="65"></font>)"},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("empty_") + std::to_string(&c - cases) + ".xml";
        if (c.text)
            Write(path, c.text);
        ImageBitmapFont font(path);
        EXPECT_TRUE(font.GetGlyphs().empty()) << c.name;
        EXPECT_FLOAT_EQ(font.GetLineHeight(), 0.0f) << c.name;
        EXPECT_EQ(font.GetName(), "") << c.name;
    }
}

}  // namespace
