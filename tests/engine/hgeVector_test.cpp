// The vector math and the approximate inverse square root, whose bits the
// game's numbers depend on.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "engine/geometry/hgeVector.h"

namespace {

uint32_t Bits(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

struct InvSqrtCase {
    float v;
    float bits;     // the exact result
    float decimal;  // the published decimal value
};

void PrintTo(const InvSqrtCase& c, std::ostream* os)
{
    *os << "InvSqrt(" << c.v << ")";
}

class InvSqrtTable : public ::testing::TestWithParam<InvSqrtCase> {};

TEST_P(InvSqrtTable, IsBitExactAndSlightlyLow)
{
    const InvSqrtCase& c = GetParam();
    const float r = InvSqrt(c.v);
    EXPECT_EQ(Bits(r), Bits(c.bits)) << r;
    EXPECT_NEAR(r, c.decimal, 5e-7f);
    EXPECT_LT(r, 1.0f / std::sqrt(c.v));
}

INSTANTIATE_TEST_SUITE_P(Values, InvSqrtTable,
                         ::testing::Values(InvSqrtCase{1.0f, 0x1.ff2dfp-1f, 0.9983974f},
                                           InvSqrtCase{4.0f, 0x1.ff2dfp-2f, 0.4991987f},
                                           InvSqrtCase{100.0f, 0x1.99027ap-4f, 0.0998559f},
                                           InvSqrtCase{2.0f, 0x1.69fc5ep-1f, 0.7070035f}));

struct AngleCase {
    const char* name;
    hgeVector a;
    bool withOther;
    hgeVector b;
    float expected;
    float tolerance;
};

void PrintTo(const AngleCase& c, std::ostream* os)
{
    *os << c.name;
}

class AngleTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTable, MatchesTheApproximation)
{
    const AngleCase& c = GetParam();
    const float angle = c.withOther ? c.a.Angle(&c.b) : c.a.Angle();
    EXPECT_NEAR(angle, c.expected, c.tolerance) << c.name;
}

constexpr float kHalfPi = static_cast<float>(std::numbers::pi / 2);

INSTANTIATE_TEST_SUITE_P(
    Values, AngleTable,
    ::testing::Values(
        // Normalised lengths are about 0.9984, so a vector is not at 0 from itself.
        AngleCase{"self", {1, 0}, true, {1, 0}, 0.0800556f, 1e-6f},
        AngleCase{"perpendicular", {1, 0}, true, {0, 1}, kHalfPi, 0.0f},
        AngleCase{"opposite", {1, 0}, true, {-1, 0}, 3.061537f, 1e-6f},
        AngleCase{"perpendicular scaled", {0, 2}, true, {5, 0}, kHalfPi, 0.0f},
        AngleCase{"down alone", {0, -1}, false, {}, -kHalfPi, 0.0f},
        AngleCase{"left alone", {-1, 0}, false, {}, static_cast<float>(std::numbers::pi), 0.0f}),
    [](const ::testing::TestParamInfo<AngleCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(hgeVector, ArithmeticLengthAndDot)
{
    const hgeVector a(7.0f, -2.0f);
    const hgeVector b(2.0f, 4.0f);
    EXPECT_EQ(a - b, hgeVector(5.0f, -6.0f));
    EXPECT_EQ(a / b, hgeVector(3.5f, -0.5f));
    EXPECT_EQ(a.Dot(b), 6.0f);
    // The length is the exact root, not InvSqrt's.
    EXPECT_EQ(hgeVector(3.0f, 4.0f).Length(), 5.0f);
    EXPECT_EQ(hgeVector(1.0f, 1.0f).Length(), static_cast<float>(std::sqrt(2.0)));
}

TEST(hgeVector, NormalizeUsesTheApproximation)
{
    hgeVector v(0.0f, 10.0f);
    v.Normalize();
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(Bits(v.y), Bits(10.0f * InvSqrt(100.0f)));
    EXPECT_LT(v.y, 1.0f);
}

TEST(hgeVector, RotateInPlace)
{
    hgeVector v(1.0f, 0.0f);
    hgeVector& same = v.Rotate(kHalfPi);
    EXPECT_EQ(&same, &v);
    EXPECT_NEAR(v.x, 0.0f, 1e-7f);
    EXPECT_EQ(v.y, 1.0f);

    // Sine and cosine are float roundings of the double results.
    hgeVector w(2.0f, 3.0f);
    w.Rotate(0.5f);
    const float c = static_cast<float>(std::cos(0.5));
    const float s = static_cast<float>(std::sin(0.5));
    EXPECT_EQ(w.x, c * 2.0f - s * 3.0f);
    EXPECT_EQ(w.y, c * 3.0f + s * 2.0f);
}

TEST(hgeVector, IsInsideBoxIsStrict)
{
    const hgeVector lo(0.0f, 0.0f);
    const hgeVector hi(10.0f, 10.0f);
    EXPECT_TRUE(hgeVector(5.0f, 5.0f).IsInsideBox(lo, hi));
    EXPECT_FALSE(hgeVector(0.0f, 5.0f).IsInsideBox(lo, hi));
    EXPECT_FALSE(hgeVector(5.0f, 10.0f).IsInsideBox(lo, hi));
    EXPECT_FALSE(hgeVector(11.0f, 5.0f).IsInsideBox(lo, hi));
    // Corners given the wrong way round hold nothing.
    EXPECT_FALSE(hgeVector(5.0f, 5.0f).IsInsideBox(hi, lo));
}

}  // namespace
