// The voice-over list: the line format of each entry, and texts holding
// markup characters that must still leave a readable list.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media/VoiceOverLog.h"
#include "support/EngineFixture.h"

namespace {

std::string VoTestRead(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(VoiceOverLog, EntriesKeepTheLineFormatAndParseWithMarkupInTheText)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    test::ScratchDir(true);
    AppendVoiceOverEntry("intro_1", L"Hello");
    AppendVoiceOverEntry("a<b", L"Tom & Jerry <laugh>");

    const std::string written = VoTestRead(kVoiceOverLogPath);
    EXPECT_EQ(written,
              "<Element> \n\t<Token>intro_1</Token> \n\t<Text>Hello</Text> \n</Element> \n"
              "<Element> \n\t<Token>a&lt;b</Token> \n\t<Text>Tom &amp; Jerry &lt;laugh&gt;</Text> \n</Element> \n");

    // The list is a sequence of elements: wrapped, it reads back as written.
    pugi::xml_document doc;
    const std::string wrapped = "<list>" + written + "</list>";
    ASSERT_TRUE(doc.load_string(wrapped.c_str()));
    pugi::xml_node second = doc.child("list").first_child().next_sibling();
    EXPECT_STREQ(second.child_value("Token"), "a<b");
    EXPECT_STREQ(second.child_value("Text"), "Tom & Jerry <laugh>");
    std::filesystem::current_path(previous);
}

}  // namespace
