// The shared text helpers: formatting into rotating buffers, splitting
// parameter strings, reading points and converting text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "engine/core/StringUtils.h"
#include "support/EngineFixture.h"

namespace {

TEST(StringUtils, SplitParamStringKeepsItemPositions)
{
    struct Case {
        const char* text;
        const char* delimiters;
        bool removeWhiteSpace;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"a|b|c", "|", false, {"a", "b", "c"}},
        {" 3x-2 | 4 x 5 ", "|", true, {"3x-2", "4x5"}},
        {" a | b ", "|", false, {" a ", " b "}},
        {"a||b|", "|", false, {"a", "", "b", ""}},
        {"1,2;3", ",;", false, {"1", "2", "3"}},
        {"", "|", false, {}},
        {"  ", "|", true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitParamString(c.text, c.delimiters, c.removeWhiteSpace), c.items) << '"' << c.text << '"';
}

TEST(StringUtils, ParsePointStringAddsTheBasePoint)
{
    struct Case {
        const char* text;
        hgeVector expected;
    };
    const hgeVector base(100.0f, 200.0f);
    const Case cases[] = {
        {"3x-2", hgeVector(103.0f, 198.0f)},
        {"0.5x1e1", hgeVector(100.5f, 210.0f)},
        {"x5", hgeVector(100.0f, 205.0f)},
        {"7", base},  // one part: the base point
        {"", base},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePointString(c.text, "x", base), c.expected) << '"' << c.text << '"';
}

}  // namespace

// ------------------------------------------------------------------------
// Formatting, parameter strings and conversions.

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtils, FormatStringRotatesSixteenBuffers)
{
    const char* first = FormatString("%s-%d", "first", 1);
    EXPECT_STREQ(first, "first-1");
    const char* seen[16] = {first};
    for (int i = 1; i < 16; ++i) {
        seen[i] = FormatString("%d", i);
        for (int k = 0; k < i; ++k)
            ASSERT_NE(seen[i], seen[k]) << i;
    }
    EXPECT_STREQ(first, "first-1");  // still intact after 15 more calls
    const char* seventeenth = FormatString("%s", "again");
    EXPECT_EQ(seventeenth, first);
    EXPECT_STREQ(first, "again");
}

TEST(StringUtils, FormatStringCutsAt4095Bytes)
{
    const std::string long5000(5000, 'q');
    const char* text = FormatString("%s", long5000.c_str());
    EXPECT_EQ(std::strlen(text), 4095u);
    EXPECT_EQ(std::string(text), long5000.substr(0, 4095));
    EXPECT_STREQ(FormatString("%.2f|%5.1f", 2.5, -0.25), "2.50| -0.2");
}

TEST(StringUtils, FormatStringWRoundsWithAPointAndRotates)
{
    EXPECT_STREQ(FormatStringW(L"%1.0f", 49.6), L"50");
    EXPECT_STREQ(FormatStringW(L"%.3f", 0.5), L"0.500");
    EXPECT_STREQ(FormatStringW(L"%ls: %d", L"\x0416\xD83D\xDE00", 7), L"\x0416\xD83D\xDE00: 7");
    const wchar_t* first = FormatStringW(L"%d", 1);
    for (int i = 1; i < 16; ++i)
        ASSERT_NE(FormatStringW(L"%d", i), first);
    EXPECT_EQ(FormatStringW(L"x"), first);
    EXPECT_STREQ(first, L"x");
    // Longer than a buffer: cut at 4095 units, never written past the end.
    const std::wstring long5000(5000, L'w');
    const wchar_t* cut = FormatStringW(L"%ls", long5000.c_str());
    EXPECT_EQ(std::wcslen(cut), 4095u);
    EXPECT_EQ(std::wstring(cut), long5000.substr(0, 4095));
}

TEST(StringUtils, SplitParamStringDropsEmptyPiecesExceptTheLast)
{
    struct Case {
        std::string text;
        const char* delimiters;
        bool removeWhiteSpace;
        Pieces pieces;
    };
    const Case cases[] = {
        {" 1 x 2 ", "x", true, {"1", "2"}},
        {" 1 x 2 ", "x", false, {" 1 ", " 2 "}},
        {"a|b", "|", false, {"a", "b"}},
        {"a||b", "|", false, {"a", "b"}},
        {"|a", "|", false, {"a"}},
        {"a|", "|", false, {"a", ""}},
        {"a|b|", "|", false, {"a", "b", ""}},
        {"", "|", false, {""}},
        {"\t\r\n\v\f ", "|", true, {""}},
        {"plain", "|", false, {"plain"}},
        {"a|b", "", false, {"a|b"}},
        {"a|b", nullptr, false, {"a|b"}},
        {"1,2;3", ",;", false, {"1", "2", "3"}},
        {"\xC3\xA9|\xE2\x82\xAC", "|", false, {"\xC3\xA9", "\xE2\x82\xAC"}},  // UTF-8 passes through
    };
    for (const Case& c : cases) {
        Pieces pieces;
        SplitParamString(c.text, c.delimiters, pieces, c.removeWhiteSpace);
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << '"';
    }
    Pieces kept = {"old"};
    SplitParamString("n", "|", kept, false);
    EXPECT_EQ(kept, (Pieces{"old", "n"}));
}

TEST(StringUtils, SplitNonEmptyDropsBlanksAndEmptyPieces)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitNonEmpty(" a | |b|", "|"), (V{"a", "b"}));
    EXPECT_EQ(SplitNonEmpty("DIAGRAM_NUMBER : 10 , 90", ":"), (V{"DIAGRAM_NUMBER", "10,90"}));
    EXPECT_EQ(SplitNonEmpty("a:b|c", "|:"), (V{"a", "b", "c"}));
    EXPECT_TRUE(SplitNonEmpty(" \t ", "|").empty());
    EXPECT_TRUE(SplitNonEmpty("", "|").empty());
}

TEST(StringUtils, SplitStringKeepsOnlyTheLastEmptyPiece)
{
    struct Case {
        std::string text;
        const char* delimiters;
        Pieces pieces;
    };
    const Case cases[] = {
        {"door|key|", "|", {"door", "key", ""}},
        {"|||", "|", {""}},
        {"", "|", {""}},
        {"|a||b", "|", {"a", "b"}},
        {"10x20|30", "x|", {"10", "20", "30"}},
        {" a | b ", "|", {" a ", " b "}},  // white space is kept
        {"a|b", "", {"a|b"}},
        {"a|b", nullptr, {"a|b"}},
        // Bytes above 127 are delimiters like any other: this splits inside
        // the UTF-8 of U+00E9 (C3 A9).
        {"x\xC3\xA9y", "\xC3", {"x", "\xA9y"}},
        {"a\xFF\xFF" "b", "\xFF", {"a", "b"}},
    };
    for (const Case& c : cases) {
        Pieces pieces;
        SplitString(pieces, c.text, c.delimiters);
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << '"';
    }
    Pieces kept = {"old"};
    SplitString(kept, "n|", "|");
    EXPECT_EQ(kept, (Pieces{"old", "n", ""}));
}

TEST(StringUtils, StringToBoolIsFalseOnlyForTheFiveFalseTexts)
{
    struct Case {
        const char* text;
        bool value;
    };
    const Case cases[] = {
        {nullptr, false}, {"", false},     {"0", false},     {"false", false}, {"False", false},
        {"FALSE", false}, {"fAlse", true}, {"falsE", true},  {"false ", true}, {"no", true},
        {"0.0", true},    {"00", true},    {" 0", true},     {"1", true},      {"true", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToBool(c.text), c.value) << (c.text ? c.text : "(null)");
}

TEST(StringUtils, AppendHexAddressAppendsTenCharacters)
{
    struct Case {
        uint32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0u, "root/0x00000000"},
        {0xABu, "root/0x000000AB"},
        {0xDEADBEEFu, "root/0xDEADBEEF"},
        {0xFFFFFFFFu, "root/0xFFFFFFFF"},
        {0x10000000u, "root/0x10000000"},
    };
    for (const Case& c : cases) {
        std::string path = "root/";
        AppendHexAddress(c.value, path);
        EXPECT_EQ(path, c.text);
    }
}

TEST(StringUtils, ParsePointStringAndListFromPieces)
{
    struct Case {
        const char* text;
        hgeVector expected;
    };
    const Case cases[] = {
        {"15", hgeVector(3.0f, 4.0f)},
        {"1.5x-2", hgeVector(4.5f, 2.0f)},
        {"x5", hgeVector(3.0f, 4.0f)},  // the empty first piece is dropped: one piece
        {"abcx2", hgeVector(3.0f, 6.0f)},
        {"1x2x3", hgeVector(4.0f, 6.0f)},
        {" 1 x 2 ", hgeVector(4.0f, 6.0f)},
        {"", hgeVector(3.0f, 4.0f)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePointString(c.text, "x", 3.0f, 4.0f), c.expected) << '"' << c.text << '"';

    std::vector<hgeVector> points;
    ParsePointList("10x20 | 30x40", "|", "x", points);
    EXPECT_EQ(points, (std::vector<hgeVector>{hgeVector(10.0f, 20.0f), hgeVector(30.0f, 40.0f)}));
    ParsePointList("", "|", "x", points);  // appended: one point from the one empty piece
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(points.back(), hgeVector(0.0f, 0.0f));
    points.clear();
    ParsePointList(" 1 x\t2|\n|7", "|", "x", points);
    EXPECT_EQ(points, (std::vector<hgeVector>{hgeVector(1.0f, 2.0f), hgeVector(0.0f, 0.0f)}));
}

// Runs `body` with the engine log in a scratch file and answers the log.
template <class Body>
std::string CaptureLog(Body body)
{
    HGE* hge = HGE::Create(HGE_VERSION);
    const char* previous = hge->System_GetStateString(HGE_LOGFILE);
    const std::string saved = previous ? previous : "";
    const std::string path = test::ScratchDir() + "/log.txt";
    hge->System_SetStateString(HGE_LOGFILE, path.c_str());
    HGE* const previousEngine = g_pHGE;
    g_pHGE = hge;
    body();
    g_pHGE = previousEngine;
    hge->System_SetStateString(HGE_LOGFILE, saved.empty() ? nullptr : saved.c_str());
    hge->Release();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StringUtils, WideTextIsUtf16Units)
{
    const std::wstring emoji = Utf8ToWide("\xF0\x9F\x98\x80");
    EXPECT_EQ(emoji, std::wstring(L"\xD83D\xDE00"));
    EXPECT_EQ(emoji.size(), 2u);
    // Order by UTF-16 units: a surrogate pair sorts before U+FF01.
    EXPECT_LT(emoji, Utf8ToWide("\xEF\xBC\x81"));
    EXPECT_EQ(WideToUtf8(emoji), "\xF0\x9F\x98\x80");
    // A whole code point in one unit (a wide literal here) converts too.
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x1F600))), "\xF0\x9F\x98\x80");

    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"abc", L"abc"},
        {"\xD0\x96\xD0\xB0", L"\x0416\x0430"},
        {"\xE2\x82\xAC", L"\x20AC"},
        {"a\xFF" "b", L"a\xFFFD" L"b"},     // invalid byte
        {"\xC0\xAF", L"\xFFFD\xFFFD"},      // overlong
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},  // an encoded surrogate
        {"ab\xE2\x82", L"ab\xFFFD\xFFFD"},  // truncated at the end
        {std::string("a\0b", 3), L"a"},     // ends at the first zero
    };
    for (const Case& c : cases) {
        std::wstring wide = L"old";
        EXPECT_TRUE(Utf8ToWide(c.utf8, wide));
        EXPECT_EQ(wide, c.wide) << '"' << c.utf8 << '"';
    }
    std::string narrow = "old";
    EXPECT_TRUE(WideToUtf8(std::wstring(L"x\xD800y"), narrow));  // a lone surrogate
    EXPECT_EQ(narrow, "x\xEF\xBF\xBDy");
    EXPECT_TRUE(WideToUtf8(std::wstring(L"a\0b", 3), narrow));
    EXPECT_EQ(narrow, "a");
}

TEST(StringUtils, ConversionsCutAt4095AndLogTheCut)
{
    std::wstring wide;
    std::string narrow;
    const std::string log = CaptureLog([&] {
        Utf8ToWide(std::string(5000, 'a'), wide);
        WideToUtf8(std::wstring(5000, L'b'), narrow);
    });
    EXPECT_EQ(wide, std::wstring(4095, L'a'));
    EXPECT_EQ(narrow, std::string(4095, 'b'));
    EXPECT_NE(log.find("Utf8ToWide: text cut to 4095 units (source 5000 bytes)"), std::string::npos) << log;
    EXPECT_NE(log.find("WideToUtf8: text cut to 4095 bytes (source 5000 units)"), std::string::npos) << log;

    // A cut never splits a surrogate pair or a UTF-8 sequence.
    Utf8ToWide(std::string(4094, 'a') + "\xF0\x9F\x98\x80", wide);
    EXPECT_EQ(wide, std::wstring(4094, L'a'));
    WideToUtf8(std::wstring(4094, L'a') + L"\x00E9", narrow);
    EXPECT_EQ(narrow, std::string(4094, 'a'));
    // Exactly at the limit nothing is cut or logged.
    const std::string quiet = CaptureLog([&] { Utf8ToWide(std::string(4095, 'c'), wide); });
    EXPECT_EQ(wide.size(), 4095u);
    EXPECT_EQ(quiet.find("cut"), std::string::npos) << quiet;
}

TEST(StringUtils, Utf8ToAnsiHonoursItsMaximumLength)
{
    std::string out = "unchanged";
    EXPECT_FALSE(Utf8ToAnsi(nullptr, &out, 100));
    EXPECT_EQ(out, "unchanged");
    EXPECT_FALSE(Utf8ToAnsi("abc", nullptr, 100));
    EXPECT_FALSE(Utf8ToAnsi("abc", &out, 0));
    EXPECT_FALSE(Utf8ToAnsi("abc", &out, -5));
    EXPECT_EQ(out, "unchanged");

    struct Case {
        const char* source;
        int maxLength;
        std::string result;
    };
    const Case cases[] = {
        {"abc", 1, ""},  // room for the terminator only
        {"abcdef", 4, "abc"},
        {"abc", 4, "abc"},
        {"a\xC3\xA9", 3, "a"},  // the two-byte letter does not fit in two bytes
        {"a\xC3\xA9", 4, "a\xC3\xA9"},
        {"\xD0\x96\xD0\xB0!", 100, "\xD0\x96\xD0\xB0!"},
        {"bad\xFF", 100, "bad\xEF\xBF\xBD"},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Utf8ToAnsi(c.source, &out, c.maxLength));
        EXPECT_EQ(out, c.result) << '"' << c.source << "\" " << c.maxLength;
    }
    // A maximum beyond the scratch buffer still stops at 4095 bytes.
    const std::string huge(6000, 'h');
    EXPECT_TRUE(Utf8ToAnsi(huge.c_str(), &out, 100000));
    EXPECT_EQ(out.size(), 4095u);

    EXPECT_TRUE(Utf8StringToAnsi("", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Utf8StringToAnsi(std::string(600, 'z'), out));
    EXPECT_EQ(out, std::string(511, 'z'));
    EXPECT_TRUE(Utf8StringToAnsi("name", out));
    EXPECT_EQ(out, "name");
}

}  // namespace
