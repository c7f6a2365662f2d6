// Object folders, parent folders and wide-text tokenising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/path_token_utils.h"

namespace {

using Tokens = std::vector<std::wstring>;

TEST(PathTokenUtils, ObjectFolderTakesDigitRunsBeforeTheFirstLetter)
{
    struct Case {
        std::string name;
        std::string folder;
    };
    const Case cases[] = {
        {"01_02_lamp", "01/02"},
        {"lamp", ""},
        {"lamp_01", ""},
        {"1_2_3", ""},  // no letter at all
        {"12ab34", "12"},
        {"007box", "007"},
        {"_5_x_6", "5"},
        {"", ""},
        {"3_14_15_pi", "3/14/15"},
        {"1\xC3\xA9" "2_a", "1/2"},  // bytes above 127 are neither digits nor letters
        {"1\xC3\xA9", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetObjectFolder(c.name), c.folder) << '"' << c.name << '"';
}

TEST(PathTokenUtils, ParentFolderUsesForwardSlashes)
{
    struct Case {
        std::string path;
        std::string parent;
    };
    const Case cases[] = {
        {"a\\b\\c.xml", "a/b"}, {"c.xml", ""}, {"/c.xml", ""}, {"a/b/", "a/b"},
        {"", ""},               {"a\\b/c", "a/b"}, {"\\\\x", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetParentFolder(c.path), c.parent) << '"' << c.path << '"';
}

TEST(PathTokenUtils, TokenizeDropsLeadingAndDoubledSeparatorsButKeepsTheLastPiece)
{
    struct Case {
        std::wstring text;
        std::wstring separators;
        Tokens tokens;
    };
    const Case cases[] = {
        {L"", L"\n", {L""}},
        {L"a\nb", L"\n", {L"a", L"b"}},
        {L"a\n", L"\n", {L"a", L""}},
        {L"\na", L"\n", {L"a"}},
        {L"a\n\nb", L"\n", {L"a", L"b"}},
        {L"a\nb", L"", {L"a\nb"}},
        {L"Anna.extra", L".", {L"Anna", L"extra"}},
        {L"x;y,z", L",;", {L"x", L"y", L"z"}},
        {L"\x0416\x0430.\xD83D\xDE00", L".", {L"\x0416\x0430", L"\xD83D\xDE00"}},
    };
    for (const Case& c : cases) {
        Tokens tokens;
        TokenizeWideString(tokens, c.text, c.separators);
        EXPECT_EQ(tokens, c.tokens);
    }
    // Tokens are appended.
    Tokens tokens = {L"kept"};
    TokenizeWideString(tokens, L"a", L"\n");
    EXPECT_EQ(tokens, (Tokens{L"kept", L"a"}));
}

TEST(PathTokenUtils, SplitRemovesWhiteSpaceOnlyWhenAsked)
{
    Tokens lines;
    SplitWideString(L"one two\nthree\n", L"\n", lines, false);
    EXPECT_EQ(lines, (Tokens{L"one two", L"three", L""}));

    // With the flag the line feeds go too, so a line-feed split is one token.
    Tokens joined;
    SplitWideString(L" one two\nthree\r\n\t", L"\n", joined, true);
    EXPECT_EQ(joined, (Tokens{L"onetwothree"}));

    // Only 9 to 13 and 32 are white space: not the no-break space, nor anything above 255.
    Tokens kept;
    SplitWideString(L"a\x00A0" L"b\x3000", L"|", kept, true);
    EXPECT_EQ(kept, (Tokens{L"a\x00A0" L"b\x3000"}));

    Tokens none;
    SplitWideString(L"a\nb", nullptr, none, false);
    EXPECT_EQ(none, (Tokens{L"a\nb"}));
}

}  // namespace
