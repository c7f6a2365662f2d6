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

}  // namespace
