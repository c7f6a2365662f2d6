#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/CRSpline.h"
#include "engine/geometry/hgeVector.h"

namespace {

void AddPoints(CRSpline& spline, const std::vector<hgeVector>& points)
{
    for (const hgeVector& p : points)
        spline.AddPoint(p.x, p.y);
}

// Points evenly along the x axis, 10 apart, from x = 0.
CRSpline Straight(int count)
{
    CRSpline spline;
    for (int i = 0; i < count; ++i)
        spline.AddPoint(10.0f * static_cast<float>(i), 0.0f);
    spline.ComputeSegmentLengths();
    return spline;
}

void ExpectPoint(const hgeVector& p, float x, float y, const char* what, float tolerance = 1e-4f)
{
    EXPECT_NEAR(p.x, x, tolerance) << what;
    EXPECT_NEAR(p.y, y, tolerance) << what;
}

}  // namespace

TEST(CRSpline, SegmentPoints)
{
    CRSpline spline;
    AddPoints(spline, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const struct {
        int segment;
        float t;
        hgeVector expected;
    } cases[] = {
        {0, 0.0f, {0, 10}},      // P1
        {0, 1.0f, {10, 10}},     // P2
        {0, 0.5f, {5, 11.25f}},  // bulges past P1-P2
        {0, -3.0f, {0, 10}},     // clamped
        {0, 7.0f, {10, 10}},
        {1, 0.5f, {0, 0}},       // a segment the points do not make
        {-1, 0.5f, {0, 0}},
    };
    for (const auto& c : cases) {
        const hgeVector p = spline.GetSegmentPoint(c.segment, c.t);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.segment << " at " << c.t;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.segment << " at " << c.t;
    }
}

TEST(CRSpline, SegmentLengthTable)
{
    CRSpline few = Straight(3);
    EXPECT_EQ(few.GetSegmentCount(), 0.0f);
    EXPECT_EQ(few.GetTotalLength(), 0.0f);

    CRSpline spline = Straight(6);  // segments 10-20, 20-30, 30-40
    EXPECT_EQ(spline.GetSegmentCount(), 4.0f);
    EXPECT_EQ(spline.GetSegmentLength(0), 0.0f);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(spline.GetSegmentLength(i), 10.0f, 1e-4f) << i;
    EXPECT_EQ(spline.GetSegmentLength(4), 0.0f);
    EXPECT_NEAR(spline.GetTotalLength(), 30.0f, 1e-3f);

    // A curved segment measures its arc, longer than its chord.
    CRSpline arc;
    AddPoints(arc, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    arc.ComputeSegmentLengths();
    EXPECT_GT(arc.GetSegmentLength(1), 10.3f);
    EXPECT_LT(arc.GetSegmentLength(1), 11.0f);

    // Measuring again appends to the table.
    spline.ComputeSegmentLengths();
    EXPECT_EQ(spline.GetSegmentCount(), 8.0f);
    EXPECT_NEAR(spline.GetTotalLength(), 60.0f, 1e-3f);
}

TEST(CRSpline, FindNearestAndFraction)
{
    const CRSpline spline = Straight(5);  // 10 .. 30 in two segments

    CRSpline::NearestPoint found;
    ExpectPoint(spline.FindNearest(17.3f, 5.0f, &found), 17.5f, 0, "nearest sample");
    EXPECT_NEAR(found.x, 17.5f, 1e-4f);
    EXPECT_NEAR(found.t, 0.75f, 1e-5f);
    EXPECT_EQ(found.segment, 0);
    ExpectPoint(spline.FindNearest(26.0f, -1.0f, &found), 26.0f, 0, "second segment");
    EXPECT_EQ(found.segment, 1);

    // Nothing within 1280: (0, 0), the record untouched.
    CRSpline::NearestPoint untouched{1, 2, 3, 4};
    ExpectPoint(spline.FindNearest(5000.0f, 0.0f, &untouched), 0, 0, "too far");
    EXPECT_EQ(untouched.x, 1.0f);
    EXPECT_EQ(untouched.segment, 4);

    ExpectPoint(spline.GetPointAtFraction(0.0f), 10, 0, "start");
    ExpectPoint(spline.GetPointAtFraction(0.25f), 15, 0, "quarter");
    ExpectPoint(spline.GetPointAtFraction(0.75f), 25, 0, "three quarters");
    ExpectPoint(spline.GetPointAtFraction(1.0f), 30, 0, "end");
    ExpectPoint(spline.GetPointAtFraction(-2.0f), 10, 0, "clamped below");
    ExpectPoint(spline.GetPointAtFraction(3.0f), 30, 0, "clamped above");
}

TEST(CRSplineMoveable, WalksAndStopsAtTheEnds)
{
    CRSpline spline = Straight(4);  // one segment, 10 .. 20, length 10
    CRSplineMoveable mover(&spline);
    EXPECT_TRUE(mover.IsAtStart());
    EXPECT_FALSE(mover.IsFinished());

    ExpectPoint(mover.Move(5.0f, 1.0f), 15, 0, "half way");
    EXPECT_FALSE(mover.IsAtStart());
    EXPECT_NEAR(mover.GetT(), 0.5f, 1e-5f);

    // Past the end: the last point of the list, not the end of the segment.
    ExpectPoint(mover.Move(100.0f, 0.5f), 30, 0, "past the end");
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_EQ(mover.GetSegment(), 0);
    EXPECT_EQ(mover.GetT(), 1.0f);

    // Back before the start: point 1.
    ExpectPoint(mover.Move(-40.0f, 1.0f), 10, 0, "before the start");
    EXPECT_TRUE(mover.IsAtStart());

    mover.Move(3.0f, 1.0f);
    CRSplineMoveable copy(&spline, mover);
    EXPECT_EQ(copy.GetT(), mover.GetT());
    EXPECT_EQ(copy.GetSegment(), mover.GetSegment());
    mover.Reset();
    EXPECT_TRUE(mover.IsAtStart());
    EXPECT_FALSE(copy.IsAtStart());
}

TEST(CRSplineMoveable, CarriesRemainderUnscaled)
{
    // Segment 0 runs 10 .. 20 (length 10), segment 1 runs 20 .. 40.
    CRSpline spline;
    AddPoints(spline, {{0, 0}, {10, 0}, {20, 0}, {40, 0}, {60, 0}});
    spline.ComputeSegmentLengths();
    CRSplineMoveable mover(&spline);
    // 15 pixels: t 1.5, so half of segment 1 (29.375), not a quarter of it.
    ExpectPoint(mover.Move(15.0f, 1.0f), 29.375f, 0, "carried", 0.01f);
    EXPECT_EQ(mover.GetSegment(), 1);
    // Backwards across the joint.
    mover.Move(-20.0f, 1.0f);  // 20 / 20 of segment 1: t -0.5 -> segment 0, t 0.5
    EXPECT_EQ(mover.GetSegment(), 0);
    EXPECT_NEAR(mover.GetT(), 0.5f, 1e-3f);
}

TEST(CRSplineMoveable, ZeroLengthSegmentIsAnInstantStep)
{
    // Segment 0 runs through four equal points: it has no length. Segment 1
    // loops out and back to (0, 0) (length about 1.48), segment 2 runs to
    // (10, 0) (length 10).
    CRSpline spline;
    AddPoints(spline, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}, {20, 0}});
    spline.ComputeSegmentLengths();
    ASSERT_EQ(spline.GetSegmentLength(1), 0.0f);
    const float loop = spline.GetSegmentLength(2);
    ASSERT_GT(loop, 1.0f);
    ASSERT_NEAR(spline.GetSegmentLength(3), 10.0f, 1e-3f);

    CRSplineMoveable mover(&spline);
    // Any forward step crosses segment 0 at once.
    ExpectPoint(mover.Move(1.0f, 1.0f), 0, 0, "crossed");
    EXPECT_EQ(mover.GetSegment(), 1);
    EXPECT_EQ(mover.GetT(), 0.0f);
    EXPECT_FALSE(mover.IsFinished());

    // Each segment is walked by its own length.
    mover.Move(loop * 0.5f, 1.0f);
    EXPECT_EQ(mover.GetSegment(), 1);
    EXPECT_NEAR(mover.GetT(), 0.5f, 1e-4f);
    ExpectPoint(mover.Move(loop, 1.0f), 4.375f, 0, "into segment 2", 1e-3f);
    EXPECT_EQ(mover.GetSegment(), 2);
    mover.Move(2.5f, 1.0f);
    EXPECT_EQ(mover.GetSegment(), 2);
    EXPECT_NEAR(mover.GetT(), 0.75f, 1e-3f);
    EXPECT_FALSE(mover.IsFinished());

    // Backwards: segment 0 is crossed at once back to the start.
    mover.Move(-1000.0f, 1.0f);
    EXPECT_EQ(mover.GetSegment(), 0);
    ExpectPoint(mover.Move(-1.0f, 1.0f), 0, 0, "back at the start");
    EXPECT_TRUE(mover.IsAtStart());
    // A zero step stays.
    mover.Move(0.0f, 1.0f);
    EXPECT_TRUE(mover.IsAtStart());

    // A spline whose lengths were never measured moves one segment a step
    // instead of dividing by nothing.
    CRSpline unmeasured;
    AddPoints(unmeasured, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    CRSplineMoveable blind(&unmeasured);
    ExpectPoint(blind.Move(1.0f, 1.0f), 20, 0, "next segment");
    ExpectPoint(blind.Move(1.0f, 1.0f), 40, 0, "finished");
    EXPECT_TRUE(blind.IsFinished());
}

TEST(CRSplineMoveable, NeedsFourPoints)
{
    CRSpline three = Straight(3);
    CRSplineMoveable mover(&three);
    ExpectPoint(mover.Move(5.0f, 1.0f), 0, 0, "three points");
    EXPECT_FALSE(mover.IsAtStart());
    EXPECT_FALSE(mover.IsFinished());

    CRSplineMoveable none(nullptr);
    ExpectPoint(none.Move(5.0f, 1.0f), 0, 0, "no spline");
    EXPECT_FALSE(none.IsAtStart());
}
