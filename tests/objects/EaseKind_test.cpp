#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "objects/EaseKind.h"

namespace {

struct EaseRow {
    int kind;
    float values[5];  // at t = 0, 0.2, 0.5, 0.8, 0.95
};

constexpr float kTimes[5] = {0.0f, 0.2f, 0.5f, 0.8f, 0.95f};

// Worked out independently in single precision (powers, cosines and roots
// in double, rounded to float).
const EaseRow kEaseRows[] = {
    {1, {0.0f, 0.200000003f, 0.5f, 0.800000012f, 0.949999988f}},
    {2, {0.0f, 0.0400000028f, 0.25f, 0.640000045f, 0.902499974f}},
    {3, {0.0f, 0.359999955f, 0.75f, 0.959999979f, 0.997500002f}},
    {4, {0.0f, 0.0800000057f, 0.5f, 0.920000017f, 0.995000005f}},
    {5, {0.0f, 0.0800000057f, 0.5f, 0.920000017f, 0.995000005f}},
    {6, {0.0f, 0.00800000038f, 0.125f, 0.512000024f, 0.857374966f}},
    {7, {0.0f, 0.487999976f, 0.875f, 0.991999984f, 0.999875009f}},
    {8, {0.0f, 0.0320000015f, 0.5f, 0.967999995f, 0.999499977f}},
    {9, {0.0f, 0.0320000015f, 0.5f, 0.967999995f, 0.999499977f}},
    {10, {0.0f, 0.00160000008f, 0.0625f, 0.409600019f, 0.814506233f}},
    {11, {0.0f, 0.590399981f, 0.9375f, 0.998399973f, 0.999993742f}},
    {12, {0.0f, 0.0128000006f, 0.5f, 0.987200022f, 0.999949992f}},
    {13, {0.0f, 0.0128000006f, 0.5f, 0.987200022f, 0.999949992f}},
    {14, {0.0f, 0.000320000021f, 0.03125f, 0.327680022f, 0.773780882f}},
    {15, {0.0f, 0.672320008f, 0.96875f, 0.999679983f, 0.999999702f}},
    {16, {0.0f, 0.00512000034f, 0.5f, 0.994880021f, 0.999994993f}},
    {17, {0.0f, 0.00512000034f, 0.5f, 0.994880021f, 0.999994993f}},
    {18, {0.0f, 0.04894346f, 0.292893231f, 0.690983057f, 0.921540916f}},
    {19, {0.0f, 0.309016943f, 0.707106769f, 0.95105654f, 0.996917307f}},
    {20, {0.0f, 0.0954914987f, 0.5f, 0.904508471f, 0.993844151f}},
    {21, {0.0f, 0.0954914987f, 0.5f, 0.904508471f, 0.993844151f}},
    {22, {0.0009765625f, 0.00390625f, 0.03125f, 0.25000003f, 0.707106709f}},
    {23, {0.0f, 0.75f, 0.96875f, 0.99609375f, 0.99861896f}},
    {24, {0.00048828125f, 0.0078125f, 0.5f, 0.9921875f, 0.999023438f}},
    {25, {0.00048828125f, 0.0078125f, 0.5f, 0.9921875f, 0.999023438f}},
    {26, {0.0f, 0.0202041268f, 0.133974612f, 0.400000036f, 0.687750101f}},
    {27, {0.0f, 0.599999964f, 0.866025388f, 0.979795873f, 0.998749197f}},
    {28, {0.0f, 0.041742444f, 0.5f, 0.958257556f, 0.997493744f}},
    {29, {0.0f, 0.041742444f, 0.5f, 0.958257556f, 0.997493744f}},
    {30, {-0.0f, -0.0464505628f, -0.087697506f, 0.294197857f, 0.780591071f}},
    {31, {0.0f, 0.705802143f, 1.08769751f, 1.04645061f, 1.00391626f}},
    {32, {-0.0f, -0.0496758409f, 0.5f, 1.04967582f, 1.00715709f}},
    {33, {-0.0f, -0.0496758409f, 0.5f, 1.04967582f, 1.00715709f}},
    {34, {0.0f, 0.0600000024f, 0.234375f, 0.69749999f, 0.981093764f}},
    {35, {0.0f, 0.30250001f, 0.765625f, 0.939999998f, 0.984531224f}},
    {36, {0.0f, 0.113750011f, 0.5f, 0.886250019f, 0.994062483f}},
    {37, {0.0f, 0.113750011f, 0.5f, 0.886250019f, 0.994062483f}},
};

}  // namespace

TEST(EaseValue, ExactValuesOfEveryKind)
{
    for (const EaseRow& row : kEaseRows)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(EaseValue(row.kind, kTimes[i]), row.values[i])
                << EaseKindName(row.kind) << " at t = " << kTimes[i];
}

TEST(EaseValue, KnownPoints)
{
    // Expo does not start at 0; back dips below 0; outIn eases like inOut.
    EXPECT_EQ(EaseValue(kEaseInExpo, 0.0f), 0.0009765625f);
    EXPECT_EQ(EaseValue(kEaseInBack, 0.5f), -0.087697506f);
    EXPECT_EQ(EaseValue(kEaseOutInQuad, 0.25f), 0.125f);
    EXPECT_EQ(EaseValue(kEaseInOutQuad, 0.25f), 0.125f);
    // Every family reaches 1 at the end, except that expo stops short.
    for (int kind = kEaseLinear; kind <= kEaseOutInBounce; ++kind) {
        if (kind < kEaseOutExpo || kind > kEaseOutInExpo) {
            EXPECT_NEAR(EaseValue(kind, 1.0f), 1.0f, 1e-6f) << EaseKindName(kind);
        }
    }
    EXPECT_EQ(EaseValue(kEaseOutExpo, 1.0f), 0.9990234375f);
    EXPECT_EQ(EaseValue(kEaseInOutExpo, 1.0f), 0.99951171875f);
    // Circ outside 0..1 takes the root of a negative number.
    EXPECT_TRUE(std::isnan(EaseValue(kEaseInCirc, 1.5f)));
}

TEST(EaseValue, KindsOutsideTheTableAreLinear)
{
    for (int kind : {0, 1, 38, -1, -37, 39, 1000})
        for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f})
            EXPECT_EQ(EaseValue(kind, t), t) << "kind " << kind;
}

TEST(EaseTypeFromName, EveryNameAndTheUnknown)
{
    const char* const names[] = {
        "ease_linear",
        "ease_inQuad", "ease_outQuad", "ease_inOutQuad", "ease_outInQuad",
        "ease_inCubic", "ease_outCubic", "ease_inOutCubic", "ease_outInCubic",
        "ease_inQuart", "ease_outQuart", "ease_inOutQuart", "ease_outInQuart",
        "ease_inQuint", "ease_outQuint", "ease_inOutQuint", "ease_outInQuint",
        "ease_inSin", "ease_outSin", "ease_inOutSin", "ease_outInSin",
        "ease_inExpo", "ease_outExpo", "ease_inOutExpo", "ease_outInExpo",
        "ease_inCirc", "ease_outCirc", "ease_inOutCirc", "ease_outInCirc",
        "ease_inBack", "ease_outBack", "ease_inOutBack", "ease_outInBack",
        "ease_inBounce", "ease_outBounce", "ease_inOutBounce", "ease_outInBounce",
        "ease_count",
    };
    for (int i = 0; i < 38; ++i) {
        EXPECT_EQ(EaseTypeFromName(names[i]), i + 1) << names[i];
        EXPECT_STREQ(EaseKindName(i + 1), names[i]);
    }

    // Case matters; no trimming, no prefixes.
    for (const char* name : {"ease_OutQuad", "EASE_LINEAR", "", "ease_", "linear", " ease_linear", "ease_linear ",
                             "ease_inquad", "ease_count2"})
        EXPECT_EQ(EaseTypeFromName(name), 0) << '"' << name << '"';
    EXPECT_EQ(EaseTypeFromName(nullptr), 0);
    EXPECT_EQ(EaseKindName(0), nullptr);
    EXPECT_EQ(EaseKindName(39), nullptr);
}
