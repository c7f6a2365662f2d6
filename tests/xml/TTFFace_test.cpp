// The FreeType face of a TrueType GUI font: opening the described file
// through the file system, the measurements at the described pixel size,
// and every way opening can fail.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/PackTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "xml/TTFBitmapFontDesc.h"
#include "xml/TTFFace.h"
#include "xml/bound_xml_loader.h"

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(platform::CreateFolders(path.substr(0, path.rfind('/'))));
    std::ofstream(path, std::ios::binary) << bytes;
}

uint16_t Be16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
}

uint32_t Be32(const std::string& b, size_t at)
{
    return (uint32_t{Be16(b, at)} << 16) | Be16(b, at + 2);
}

// The same font with every character map re-labelled as a Macintosh Roman
// map and without glyph names (FreeType would build a Unicode map from
// them), so that it offers no Unicode map at all.
std::string WithoutUnicodeMap(std::string font)
{
    const uint16_t tables = Be16(font, 4);
    for (uint16_t i = 0; i < tables; ++i) {
        const size_t record = 12 + 16u * i;
        const size_t table = Be32(font, record + 8);
        if (font.compare(record, 4, "cmap") == 0) {
            const uint16_t maps = Be16(font, table + 2);
            for (uint16_t m = 0; m < maps; ++m) {
                const size_t encoding = table + 4 + 8u * m;
                font.replace(encoding, 4, std::string("\0\1\0\0", 4));  // Macintosh, Roman
            }
        } else if (font.compare(record, 4, "post") == 0) {
            font.replace(table, 4, std::string("\0\3\0\0", 4));  // version 3: no glyph names
        }
    }
    return font;
}

class TTFFaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_font = ReadBytes(kSystemFont);
        if (m_font.empty()) {
            GTEST_SKIP() << "no system font at " << kSystemFont;
        }
        test::ScratchDir(true);
        WriteBytes("data/fonts/DejaVuSans.ttf", m_font);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
    }
    void TearDown() override { g_pVfs.reset(); }

    std::string m_font;
};

TEST_F(TTFFaceTest, MeasuresTheDescribedSize)
{
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483, no line
    // gap, widest advance 3838. These sizes give the same whole pixels
    // whichever way FreeType rounds (16 px: 14.85, 18.63, 29.98).
    struct Case {
        int32_t size;
        int32_t ascender, lineHeight, cellWidth;
    };
    const Case cases[] = {
        {16, 15, 19, 30},
        {48, 45, 56, 90},
    };
    for (const Case& c : cases) {
        TTFBitmapFontDesc desc;
        desc.ttf_file = "Data\\Fonts\\dejavusans.TTF";  // resolved like any game path
        desc.size = c.size;
        TTFFace face(nullptr, &desc);
        ASSERT_TRUE(face.Open()) << c.size;
        EXPECT_TRUE(face.IsOpen());
        ASSERT_NE(face.GetFace(), nullptr);
        EXPECT_EQ(face.GetAscender(), c.ascender) << c.size;
        EXPECT_EQ(face.GetLineHeight(), c.lineHeight) << c.size;
        EXPECT_EQ(face.GetCellWidth(), c.cellWidth) << c.size;
    }
}

TEST_F(TTFFaceTest, DefaultDescriptionOpensTwelvePixels)
{
    TTFBitmapFontDesc desc;
    desc.ttf_file = "data/fonts/DejaVuSans.ttf";
    ASSERT_EQ(desc.size, 12);
    TTFFace face(nullptr, &desc);
    ASSERT_TRUE(face.Open());
    EXPECT_EQ(face.GetLineHeight(), 14);  // 13.97 pixels
}

// The font's road: its description file read through the loader, then the
// face of what it names.
TEST_F(TTFFaceTest, OpensWhatADescriptionFileNames)
{
    WriteBytes("data/fonts/title.ttfd",
               "<font><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file><size>48</size>"
               "<outline>2</outline></font>");
    TTFBitmapFontDesc desc;
    ASSERT_TRUE(LoadBoundFile(desc, "data/fonts/title.ttfd", "font"));
    EXPECT_EQ(desc.color, "0xFFFFFFFF");
    TTFFace face(nullptr, &desc);
    ASSERT_TRUE(face.Open());
    EXPECT_EQ(face.GetLineHeight(), 56);
    EXPECT_EQ(face.GetAscender(), 45);
}

TEST_F(TTFFaceTest, ReadsTheFileFromAPack)
{
    packkit::WritePack("fonts.zip", {{"data/packed/Packed.ttf", m_font}});
    g_pVfs->Init();
    g_pVfs->SetPacksEnabled(true);
    TTFBitmapFontDesc desc;
    desc.ttf_file = "data/packed/Packed.ttf";
    desc.size = 16;
    ASSERT_FALSE(platform::FileExists("data/packed/Packed.ttf"));
    TTFFace face(nullptr, &desc);
    ASSERT_TRUE(face.Open());
    EXPECT_EQ(face.GetLineHeight(), 19);
}

TEST_F(TTFFaceTest, FailuresReleaseEverything)
{
    WriteBytes("data/fonts/garbage.ttf", "this is no TrueType file at all");
    WriteBytes("data/fonts/nounicode.ttf", WithoutUnicodeMap(m_font));
    WriteBytes("data/fonts/empty.ttf", "");
    const char* paths[] = {
        "",                           // no file named
        "data/fonts/missing.ttf",     // nowhere
        "data/fonts/garbage.ttf",     // FreeType cannot open it
        "data/fonts/empty.ttf",       // nothing to open
        "data/fonts/nounicode.ttf",   // no Unicode character map
    };
    for (const char* path : paths) {
        TTFBitmapFontDesc desc;
        desc.ttf_file = path;
        desc.size = 16;
        TTFFace face(nullptr, &desc);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(face.Open()) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no message from the face: " << path;
        EXPECT_FALSE(face.IsOpen()) << path;
        EXPECT_EQ(face.GetFace(), nullptr) << path;
        EXPECT_EQ(face.GetAscender(), 0) << path;
        EXPECT_EQ(face.GetLineHeight(), 0) << path;
        EXPECT_EQ(face.GetCellWidth(), 0) << path;
    }

    // A good file at no pixel size opens nothing either.
    for (const int32_t size : {0, -1, -2147483647 - 1}) {
        TTFBitmapFontDesc desc;
        desc.ttf_file = "data/fonts/DejaVuSans.ttf";
        desc.size = size;
        TTFFace face(nullptr, &desc);
        EXPECT_FALSE(face.Open()) << size;
        EXPECT_EQ(face.GetFace(), nullptr) << size;
        EXPECT_EQ(face.GetLineHeight(), 0) << size;
    }
}

TEST(TTFFaceUnits, WholePixelsRoundTowardsMinusInfinity)
{
    struct Case {
        long fixed;
        int32_t pixels;
    };
    const Case cases[] = {{1150, 17}, {1152, 18}, {64, 1}, {63, 0}, {0, 0}, {-1, -1}, {-64, -1}, {-65, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(TTFFace::WholePixels(c.fixed), c.pixels) << c.fixed;
    }
}

}  // namespace
