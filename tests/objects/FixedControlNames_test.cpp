#include <gtest/gtest.h>

#include <string>

#include "objects/names/FixedControlNames.h"

namespace {

struct TimeCase {
    const char* text;
    float expected;
};

TEST(AnimationTimeParam, NumbersReadAndBadTextGivesZero)
{
    const TimeCase cases[] = {
        {"", 0.0f},           {"   ", 0.0f},        {"1.5", 1.5f},     {"  2.25", 2.25f},
        {"3s", 3.0f},         {"-0.5", -0.5f},      {"1e1", 10.0f},    {"abc", 0.0f},
        {"s1", 0.0f},         {"1e99", 0.0f},       {"-1e99", 0.0f},   {".", 0.0f},
    };
    for (const TimeCase& c : cases)
        EXPECT_FLOAT_EQ(ReadAnimationTimeParam(kAnimationDurationParam, c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
