#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/PolyCurve.h"
#include "engine/geometry/hgeVector.h"

namespace {

void ExpectCurvePoint(const hgeVector& p, float x, float y, const char* what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(p.x, x, tolerance) << what;
    EXPECT_NEAR(p.y, y, tolerance) << what;
}

}  // namespace

TEST(PolyCurve, FewPoints)
{
    ExpectCurvePoint(PolyCurve({}, false).GetPoint(0.5f), 0, 0, "empty");
    ExpectCurvePoint(PolyCurve({{3, 4}}, true).GetPoint(0.5f), 3, 4, "one point");
    ExpectCurvePoint(PolyCurve({{0, 0}, {10, 20}}, true).GetPoint(0.25f), 2.5f, 5, "two points");
    // Three points, open: a straight line from the first to the last.
    PolyCurve open3({{0, 0}, {10, 10}, {20, 0}}, false);
    ExpectCurvePoint(open3.GetPoint(0.25f), 5, 0, "open three");
    ExpectCurvePoint(open3.GetPoint(1.0f), 20, 0, "open three end");
}

TEST(PolyCurve, SegmentPointsWrapIndexes)
{
    PolyCurve square({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true);
    // Segment 1 runs through points 0 .. 3.
    const hgeVector mid = square.GetSegmentPoint(1, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.y, 11.25f);
    // Segment 0 borrows the last point as its first.
    const hgeVector wrapped = square.GetSegmentPoint(0, 0.5f);
    EXPECT_FLOAT_EQ(wrapped.x, -1.25f);
    EXPECT_FLOAT_EQ(wrapped.y, 5.0f);
    EXPECT_EQ(square.GetSegmentPoint(2, 0.0f), hgeVector(10, 10));
    EXPECT_EQ(square.GetSegmentPoint(2, 1.0f), hgeVector(10, 0));
}

TEST(PolyCurve, LengthOfEvenStraightCurve)
{
    // Open: segments 1 and 2, from (10, 0) to (30, 0).
    PolyCurve line({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, false);
    // 100 chords: the last ends just short of the segment's end.
    EXPECT_NEAR(line.GetSegmentLength(1), 10.0f, 1e-4f);
    EXPECT_NEAR(line.GetLength(), 20.0f, 1e-3f);
    EXPECT_EQ(line.ComputeLength(), line.GetLength());

    ExpectCurvePoint(line.GetPoint(0.0f), 10, 0, "start");
    ExpectCurvePoint(line.GetPoint(0.25f), 15, 0, "quarter");
    ExpectCurvePoint(line.GetPoint(0.5f), 20, 0, "half");
    ExpectCurvePoint(line.GetPoint(0.9f), 28, 0, "nine tenths");
    ExpectCurvePoint(line.GetPoint(1.0f), 30, 0, "end");
}

TEST(PolyCurve, ClosedCurveReturnsToItsStart)
{
    PolyCurve triangle({{0, 0}, {30, 0}, {15, 20}}, true);
    EXPECT_GT(triangle.GetLength(), 80.0f);  // about the perimeter (30 + 25 + 25)
    ExpectCurvePoint(triangle.GetPoint(0.0f), 0, 0, "start");
    ExpectCurvePoint(triangle.GetPoint(1.0f), 0, 0, "full length", 0.05f);

    // The square's four segments are equal: each quarter lands on a corner.
    PolyCurve square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    ExpectCurvePoint(square.GetPoint(0.25f), 10, 0, "first corner");
    ExpectCurvePoint(square.GetPoint(0.5f), 10, 10, "second corner");
    ExpectCurvePoint(square.GetPoint(0.75f), 0, 10, "third corner");
}

TEST(PolyCurve, PaddedEndsStartAndEndOnTheGivenPoints)
{
    PolyCurve padded({{0, 0}, {10, 0}, {20, 0}}, false, true);
    ASSERT_EQ(padded.GetPoints().size(), 5u);
    EXPECT_EQ(padded.GetPoints().front(), hgeVector(0, 0));
    EXPECT_EQ(padded.GetPoints().back(), hgeVector(20, 0));
    ExpectCurvePoint(padded.GetPoint(0.0f), 0, 0, "padded start");
    ExpectCurvePoint(padded.GetPoint(1.0f), 20, 0, "padded end");
    EXPECT_NEAR(padded.GetLength(), 20.0f, 1e-3f);

    // Closed curves take no padding.
    PolyCurve closed({{0, 0}, {10, 0}, {20, 0}}, true, true);
    EXPECT_EQ(closed.GetPoints().size(), 3u);

    PolyCurve later({{0, 0}, {10, 0}, {20, 0}}, false);
    later.PadEnds();
    EXPECT_EQ(later.GetPoints(), padded.GetPoints());
    PolyCurve empty({}, false);
    empty.PadEnds();
    EXPECT_TRUE(empty.GetPoints().empty());
}
