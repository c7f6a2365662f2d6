// The growing rectangle: encapsulation, point tests and intersection.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"

namespace {

TEST(hgeRect, StartsCleanAtTheOrigin)
{
    const hgeRect r;
    EXPECT_TRUE(r.IsClean());
    EXPECT_EQ(r.x1, 0.0f);
    EXPECT_EQ(r.y2, 0.0f);
}

TEST(hgeRect, EncapsulateGrowsAndClearRestarts)
{
    hgeRect r;
    r.Encapsulate(3.0f, 4.0f);
    EXPECT_FALSE(r.IsClean());
    r.Encapsulate(-1.0f, 10.0f);
    r.Encapsulate(2.0f, 6.0f);  // inside: nothing moves
    EXPECT_EQ(r.x1, -1.0f);
    EXPECT_EQ(r.y1, 4.0f);
    EXPECT_EQ(r.x2, 3.0f);
    EXPECT_EQ(r.y2, 10.0f);

    r.Clear();
    EXPECT_TRUE(r.IsClean());
    EXPECT_EQ(r.x1, -1.0f);  // the coordinates stay until the next point
    r.Encapsulate(5.0f, 7.0f);
    EXPECT_EQ(r.x1, 5.0f);
    EXPECT_EQ(r.y1, 7.0f);
    EXPECT_EQ(r.x2, 5.0f);
    EXPECT_EQ(r.y2, 7.0f);
}

struct PointCase {
    float x, y;
    bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ")";
}

class TestPointTable : public ::testing::TestWithParam<PointCase> {};

TEST_P(TestPointTable, LeftAndTopEdgesInside)
{
    const PointCase& c = GetParam();
    const hgeRect r(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_EQ(r.TestPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(r.TestPoint(hgeVector(c.x, c.y)), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Points, TestPointTable,
                         ::testing::Values(PointCase{0, 0, true}, PointCase{9.99f, 9.99f, true},
                                           PointCase{10, 5, false}, PointCase{5, 10, false},
                                           PointCase{-0.01f, 5, false}, PointCase{5, -0.01f, false}));

struct IntersectCase {
    const char* name;
    hgeRect a, b;
    bool expected;
};

void PrintTo(const IntersectCase& c, std::ostream* os)
{
    *os << c.name;
}

class IntersectTable : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(IntersectTable, StrictOverlap)
{
    const IntersectCase& c = GetParam();
    EXPECT_EQ(c.a.Intersect(c.b), c.expected) << c.name;
    EXPECT_EQ(c.b.Intersect(c.a), c.expected) << c.name << " (swapped)";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectTable,
    ::testing::Values(IntersectCase{"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, true},
                      IntersectCase{"shared vertical edge", {0, 0, 10, 10}, {10, 0, 20, 10}, false},
                      IntersectCase{"shared horizontal edge", {0, 0, 10, 10}, {0, 10, 10, 20}, false},
                      IntersectCase{"copy", {2, 3, 7, 9}, {2, 3, 7, 9}, true},
                      IntersectCase{"inside", {0, 0, 100, 100}, {40, 40, 41, 41}, true},
                      IntersectCase{"apart on x only", {0, 0, 10, 10}, {30, 0, 40, 10}, false},
                      IntersectCase{"zero width copy", {5, 0, 5, 10}, {5, 0, 5, 10}, false}));

}  // namespace
