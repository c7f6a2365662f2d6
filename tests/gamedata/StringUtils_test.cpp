// The shared text helpers: splitting parameter strings and reading points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hgeVector.h"
#include "gamedata/StringUtils.h"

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
