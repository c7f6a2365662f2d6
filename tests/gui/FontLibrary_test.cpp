// The font library: the list file read in order, lookups by name and by
// path that share one font, fonts added on demand for readable paths,
// TrueType fonts chosen by the ".ttfd" ending in any case, and lists that
// leave the library empty.
#include <filesystem>
#include <string>

#include "FontTestKit.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/fonts/ImageBitmapFont.h"
#include "gui/fonts/TTFBitmapFont.h"

namespace {

constexpr const char* kFontLibList = R"(<?xml version="1.0"?>
<fonts>
  <font name="main" path="data/fonts/main.xml"/>
  <font name="no path"/>
  <font path="data/fonts/other.xml"/>
  <other name="x" path="data/fonts/other.xml"/>
  <font name="main" path="data/fonts/second.xml"/>
  <font name="tt" path="data/fonts/broken.TTFD"/>
</fonts>
)";

std::string FontLibDescriptor(int lineHeight)
{
    return "<font><common lineHeight=\"" + std::to_string(lineHeight) +
           "\"/><chars><char id=\"65\" xadvance=\"10\"/></chars></font>";
}

class FontLibraryTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        ASSERT_EQ(FontLibrary::Existing(), nullptr) << "a test left the font library behind";
        ASSERT_TRUE(platform::CreateFolders("data/scripts/system"));
        ASSERT_TRUE(platform::CreateFolders("data/fonts"));
        Write("data/fonts/main.xml", FontLibDescriptor(21));
        Write("data/fonts/second.xml", FontLibDescriptor(22));
        Write("data/fonts/extra.xml", FontLibDescriptor(23));
    }

    void TearDown() override
    {
        FontLibrary::Destroy();
        FontFixture::TearDown();
    }
};

TEST_F(FontLibraryTest, TheListIsReadInOrderSkippingFontsWithoutNameOrPath)
{
    Write("data/scripts/system/fonts.xml", kFontLibList);
    FontLibrary* library = FontLibrary::Instance();
    EXPECT_EQ(library->GetListPath(), "data/scripts/system/fonts.xml");
    const auto& entries = library->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->path, "data/fonts/main.xml");
    EXPECT_EQ(entries[1]->path, "data/fonts/second.xml");
    EXPECT_EQ(entries[2]->name, "tt");
    for (const auto& entry : entries)
        EXPECT_EQ(entry->font, nullptr) << entry->path << ": fonts load on first request";
    EXPECT_EQ(FontLibrary::Instance(), library);
}

TEST_F(FontLibraryTest, NameAndPathFindOneFontAndTheFirstOfTwoNamesWins)
{
    Write("data/scripts/system/fonts.xml", kFontLibList);
    FontLibrary* library = FontLibrary::Instance();
    BitMapFont* byName = library->GetFont("main");
    ASSERT_NE(byName, nullptr);
    EXPECT_FLOAT_EQ(byName->GetLineHeight(), 21.0f);
    EXPECT_EQ(library->GetFont("main"), byName);
    EXPECT_EQ(library->GetFont("data/fonts/main.xml"), byName);
    EXPECT_EQ(GetFont("main"), byName) << "the global lookup asks the same library";
    EXPECT_EQ(library->GetFont("Main"), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(library->GetFont(""), nullptr);
    EXPECT_EQ(library->GetEntries().size(), 3u);
}

TEST_F(FontLibraryTest, ReadablePathsAreAddedOnceAndUnreadableOnesNever)
{
    FontLibrary* library = FontLibrary::Instance();
    EXPECT_TRUE(library->GetListPath().empty()) << "no list file here";
    EXPECT_EQ(library->GetFont("data/fonts/none.xml"), nullptr);
    EXPECT_TRUE(library->GetEntries().empty());

    BitMapFont* extra = library->GetFont("data/fonts/extra.xml");
    ASSERT_NE(extra, nullptr);
    EXPECT_FLOAT_EQ(extra->GetLineHeight(), 23.0f);
    ASSERT_EQ(library->GetEntries().size(), 1u);
    EXPECT_EQ(library->GetEntries()[0]->name, "data/fonts/extra.xml");
    EXPECT_EQ(library->GetFont("data/fonts/extra.xml"), extra);
    EXPECT_EQ(library->GetEntries().size(), 1u);
}

TEST_F(FontLibraryTest, TheTtfdEndingInAnyCaseChoosesTheTrueTypeLoader)
{
    // Not a usable TrueType descriptor: a TrueType font refuses it (and is
    // tried again next time), an image font comes back empty.
    struct Case {
        const char* path;
        bool trueType;
    } cases[] = {
        {"data/fonts/broken.TTFD", true},
        {"data/fonts/broken.ttfd", true},
        {"data/fonts/broken.TtFd", true},
        {"data/fonts/broken.ttf", false},
        {"data/fonts/ttfd", false},
    };
    FontLibrary* library = FontLibrary::Instance();
    for (const Case& c : cases) {
        Write(c.path, "<font><ttf_file>data/fonts/absent.ttf</ttf_file></font>");
        BitMapFont* font = library->GetFont(c.path);
        const FontEntry& entry = *library->GetEntries().back();
        EXPECT_EQ(entry.path, c.path);
        if (c.trueType) {
            EXPECT_EQ(font, nullptr) << c.path;
            EXPECT_EQ(entry.font, nullptr) << c.path;
        } else {
            ASSERT_NE(font, nullptr) << c.path;
            EXPECT_NE(dynamic_cast<ImageBitmapFont*>(font), nullptr) << c.path;
            EXPECT_TRUE(font->GetGlyphs().empty()) << c.path;
        }
    }
    EXPECT_EQ(library->GetEntries().size(), 5u) << "a failed TrueType entry stays listed";
}

TEST_F(FontLibraryTest, AUsableTtfdGivesATrueTypeFont)
{
    const std::filesystem::path face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(face))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    std::filesystem::copy_file(face, "data/fonts/dejavu.ttf");
    Write("data/fonts/dejavu.ttfd", "<font><ttf_file>data/fonts/dejavu.ttf</ttf_file><size>16</size></font>");
    if (!TTFBitmapFont().Load("data/fonts/dejavu.ttfd"))
        GTEST_SKIP() << "TrueType fonts do not load in this build yet";
    Write("data/scripts/system/fonts.xml", R"(<fonts><font name="sans" path="data/fonts/DEJAVU.TTFD"/></fonts>)");
    Write("data/fonts/DEJAVU.TTFD", "<font><ttf_file>data/fonts/dejavu.ttf</ttf_file><size>16</size></font>");
    BitMapFont* font = FontLibrary::Instance()->GetFont("sans");
    EXPECT_NE(dynamic_cast<TTFBitmapFont*>(font), nullptr);
}

TEST_F(FontLibraryTest, AListWithoutItsRootLeavesTheLibraryEmpty)
{
    struct Case {
        const char* name;
        const char* text;  // null: no list file
    } cases[] = {
        {"root is not fonts", R"(<fontlist><font name="main" path="data/fonts/main.xml"/></fontlist>)"},
        {"broken XML", R"(<fonts><font name="main" path="data/fonts/main.xml"></fonts>)"},
        {"no file", nullptr},
    };
    for (const Case& c : cases) {
        std::filesystem::remove("data/scripts/system/fonts.xml");
        if (c.text)
            Write("data/scripts/system/fonts.xml", c.text);
        FontLibrary* library = FontLibrary::Instance();
        EXPECT_TRUE(library->GetEntries().empty()) << c.name;
        EXPECT_TRUE(library->GetListPath().empty()) << c.name;
        EXPECT_FALSE(library->Load()) << c.name;
        EXPECT_EQ(library->GetFont("main"), nullptr) << c.name;
        EXPECT_NE(library->GetFont("data/fonts/main.xml"), nullptr) << c.name << ": paths still work";
        FontLibrary::Destroy();
    }
}

TEST_F(FontLibraryTest, WithoutALibraryTheGlobalLookupGivesNoneAndMakesNone)
{
    Write("data/scripts/system/fonts.xml", kFontLibList);
    EXPECT_EQ(GetFont("main"), nullptr);
    EXPECT_EQ(FontLibrary::Existing(), nullptr);
    ASSERT_NE(FontLibrary::Instance()->GetFont("main"), nullptr);
    FontLibrary::Destroy();
    EXPECT_EQ(FontLibrary::Existing(), nullptr);
    EXPECT_EQ(GetFont("main"), nullptr);
    FontLibrary::Destroy();  // a second destroy does nothing
}

// The game's own list, found the way the game finds it (the file system
// matches names whatever their case): the image font has every printable
// ASCII glyph on its loaded sheet and draws white.
TEST_F(FontLibraryTest, TheDemoListGivesItsImageFont)
{
    const std::filesystem::path demo = std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo" / "Data";
    std::filesystem::remove_all("data");
    std::filesystem::create_directories("Data/Scripts/System");
    std::filesystem::copy_file(demo / "Scripts/System/fonts.xml", "Data/Scripts/System/fonts.xml");
    std::filesystem::copy(demo / "Fonts", "Data/Fonts", std::filesystem::copy_options::recursive);
    g_pVfs = CVfs::Create();
    g_pVfs->Init();

    FontLibrary* library = FontLibrary::Instance();
    ASSERT_EQ(library->GetEntries().size(), 2u);
    EXPECT_EQ(library->GetEntries()[1]->path, "Data/Fonts/dejavu.ttfd");
    BitMapFont* font = library->GetFont("dejavu_image");
    ASSERT_NE(font, nullptr);
    // Printable ASCII and the 194 Latin letters of players' names.
    EXPECT_EQ(font->GetGlyphs().size(), 95u + 194u);
    EXPECT_NE(font->GetChar(0x00E9), nullptr);
    EXPECT_NE(font->GetChar(0x0219), nullptr);
    ASSERT_EQ(font->GetTextures().size(), 1u);
    ASSERT_NE(font->GetTextures()[0], nullptr);
    const FontChar* h = font->GetChar('H');
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->sprite, nullptr);
    const rtest::Picture pic = Draw([&] { font->Render(L"H", 100.0f, 100.0f); });
    // The left stem of the H runs down the middle of its cell.
    const int stemX = 100 + static_cast<int>(h->xoffset) + 1;
    const int midY = 100 + static_cast<int>(font->GetBase()) - 5;
    EXPECT_EQ(pic.Rgb(stemX, midY), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(99, midY), 0u);
}

}  // namespace
