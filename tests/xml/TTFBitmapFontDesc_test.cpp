// The TrueType font description record: its defaults, reading the "font"
// element of a ".ttfd" file, and writing it back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "xml/PuXmlBinding.h"
#include "xml/TTFBitmapFontDesc.h"

namespace {

TEST(TTFBitmapFontDescTest, ReadsTheFontElement)
{
    struct Case {
        const char* xml;
        const char* ttfFile;
        int size;
        const char* color;
    };
    const Case cases[] = {
        // Only the file: a 12-pixel face in opaque white.
        {"<font><ttf_file>data/fonts/a.ttf</ttf_file></font>", "data/fonts/a.ttf", 12, "0xFFFFFFFF"},
        {"<font><ttf_file>b.ttf</ttf_file><size>20</size><color>0xFF102030</color></font>", "b.ttf", 20,
         "0xFF102030"},
        // Names the record does not declare are ignored, attributes too.
        {"<font kind=\"ui\"><name>Title</name><ttf_file>c.ttf</ttf_file><size>18</size></font>", "c.ttf", 18,
         "0xFFFFFFFF"},
        // An element without text keeps the default.
        {"<font><size/><color></color></font>", "", 12, "0xFFFFFFFF"},
        // Names match exactly: "Size" is not "size".
        {"<font><Size>30</Size><TTF_FILE>d.ttf</TTF_FILE></font>", "", 12, "0xFFFFFFFF"},
        // The number converter: leading blanks, trailing text, no number.
        {"<font><size> 24px</size></font>", "", 24, "0xFFFFFFFF"},
        {"<font><size>big</size></font>", "", 0, "0xFFFFFFFF"},
        // Document order: a later element wins.
        {"<font><size>10</size><size>14</size></font>", "", 14, "0xFFFFFFFF"},
        // Texts are kept as written.
        {"<font><ttf_file> spaced name.ttf </ttf_file></font>", " spaced name.ttf ", 12, "0xFFFFFFFF"},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml)) << c.xml;
        TTFBitmapFontDesc desc;
        EXPECT_TRUE(pugi::fromXml(doc.child("font"), desc)) << c.xml;
        EXPECT_EQ(desc.ttf_file, c.ttfFile) << c.xml;
        EXPECT_EQ(desc.size, c.size) << c.xml;
        EXPECT_EQ(desc.color, c.color) << c.xml;
    }
}

std::string Raw(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

TEST(TTFBitmapFontDescTest, WritesMembersInNameOrderAndReadsThemBack)
{
    TTFBitmapFontDesc desc;
    desc.ttf_file = "data/fonts/Title.ttf";
    desc.size = 31;
    desc.color = "0x80FF0000";
    pugi::xml_document doc;
    pugi::toXml(doc, "font", desc);
    EXPECT_EQ(Raw(doc),
              "<font><color>0x80FF0000</color><size>31</size><ttf_file>data/fonts/Title.ttf</ttf_file></font>");

    TTFBitmapFontDesc back;
    ASSERT_TRUE(pugi::fromXml(doc.child("font"), back));
    EXPECT_EQ(back.ttf_file, desc.ttf_file);
    EXPECT_EQ(back.size, 31);
    EXPECT_EQ(back.color, desc.color);

    // The defaults: the empty file name is written as an element with an
    // empty text, which the parser reads back as an element without a
    // child node; reading that keeps whatever the reader had.
    pugi::xml_document defaults;
    pugi::toXml(defaults, "font", TTFBitmapFontDesc{});
    const std::string text = Raw(defaults);
    EXPECT_EQ(text.rfind("<font><color>0xFFFFFFFF</color><size>12</size><ttf_file", 0), 0u) << text;
    pugi::xml_document reparsed;
    ASSERT_TRUE(reparsed.load_string(text.c_str()));
    TTFBitmapFontDesc reader;
    reader.ttf_file = "kept.ttf";
    reader.size = 40;
    ASSERT_TRUE(pugi::fromXml(reparsed.child("font"), reader));
    EXPECT_EQ(reader.ttf_file, "kept.ttf");
    EXPECT_EQ(reader.size, 12);
}

}  // namespace
