#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/VPolygon.h"
#include "engine/geometry/hgeVector.h"

namespace {

VMPolygon Polygon(const std::vector<hgeVector>& points)
{
    VMPolygon polygon;
    for (const hgeVector& p : points)
        polygon.AddPoint(p);
    return polygon;
}

VMPolygon Rect(float x1, float y1, float x2, float y2)
{
    return Polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void ExpectBox(const VPolygon& p, float minX, float minY, float maxX, float maxY, const char* what)
{
    EXPECT_NEAR(p.GetMinX(), minX, 1e-5f) << what;
    EXPECT_NEAR(p.GetMinY(), minY, 1e-5f) << what;
    EXPECT_NEAR(p.GetMaxX(), maxX, 1e-5f) << what;
    EXPECT_NEAR(p.GetMaxY(), maxY, 1e-5f) << what;
}

}  // namespace

TEST(VPolygon, ContainsPointCrossingRule)
{
    const VMPolygon square = Rect(0, 0, 10, 10);
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {5, 5, true},
        {0, 5, false},   // left edge: outside
        {10, 5, true},   // right edge: inside
        {5, 0, true},    // top edge
        {5, 10, false},  // bottom edge
        {-1, 5, false},  {11, 5, false}, {5, -0.5f, false}, {0, 0, false}, {10, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(square.ContainsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(static_cast<const VPolygon&>(square).ContainsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }

    // A concave outline (a U open at the top).
    const VMPolygon u = Polygon({{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(u.ContainsPoint(1.5f, 5));
    EXPECT_FALSE(u.ContainsPoint(5, 3));
    EXPECT_TRUE(u.ContainsPoint(5, 8));

    EXPECT_FALSE(VMPolygon().ContainsPoint(0, 0));
}

TEST(VPolygon, TransformsMoveTheCopyAndTheBox)
{
    VMPolygon p = Rect(1, 2, 4, 6);
    ExpectBox(p, 1, 2, 4, 6, "as added");

    p.Translate(10, -2);
    ExpectBox(p, 11, 0, 14, 4, "translated");
    EXPECT_TRUE(p.ContainsPoint(12, 1));
    EXPECT_FALSE(p.ContainsPoint(2, 3));
    // The model points stay.
    EXPECT_EQ(p.GetPoints().front(), hgeVector(1, 2));

    p.ResetTransform();
    p.Scale(2);  // a vertical factor of 0 takes the horizontal one
    ExpectBox(p, 2, 4, 8, 12, "scaled evenly");
    p.ResetTransform();
    p.Scale(2, 3);
    ExpectBox(p, 2, 6, 8, 18, "scaled");

    p.ResetTransform();
    p.FlipX();
    ExpectBox(p, -4, 2, -1, 6, "flipped x");
    p.FlipY();
    ExpectBox(p, -4, -6, -1, -2, "flipped both");

    p.ResetTransform();
    p.Rotate(static_cast<float>(M_PI / 2));  // (x, y) -> (-y, x)
    ExpectBox(p, -6, 1, -2, 4, "rotated a quarter turn");
    EXPECT_NEAR(p.GetTransformedPoints()[0].x, -2.0f, 1e-5f);
    EXPECT_NEAR(p.GetTransformedPoints()[0].y, 1.0f, 1e-5f);

    // A point added later resets the transform.
    p.AddPoint(hgeVector(0, 0));
    ExpectBox(p, 0, 0, 4, 6, "after another point");
    EXPECT_EQ(p.GetTransformedPoints(), p.GetPoints());
}

TEST(VPolygon, RectangleAroundSegment)
{
    // The direction is normalised twice through InvSqrt and falls short of
    // unit length (0.9984018), so the band comes out turned by about 0.057
    // radians: the game's shapes were built this way.
    const VMPolygon band(hgeVector(0, 0), hgeVector(10, 0), 2.0f);
    const std::vector<hgeVector>& pts = band.GetPoints();
    ASSERT_EQ(pts.size(), 4u);
    const hgeVector expected[] = {
        {0.113027379f, 1.99680364f},
        {10.113027379f, 1.99680364f},
        {9.886972211f, -1.99680364f},
        {-0.113027789f, -1.99680364f},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pts[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(pts[i].y, expected[i].y, 1e-5f) << i;
    }
    EXPECT_EQ(band.GetTransformedPoints(), pts);
    EXPECT_TRUE(band.ContainsPoint(5, 0));
    EXPECT_FALSE(band.ContainsPoint(5, 2.5f));

    // Downwards: the band lies left and right of the segment.
    const VMPolygon down(hgeVector(0, 0), hgeVector(0, 10), 1.0f);
    EXPECT_NEAR(down.GetMinX(), -1.0f, 0.1f);
    EXPECT_NEAR(down.GetMaxX(), 1.0f, 0.1f);
    EXPECT_TRUE(down.ContainsPoint(0.2f, 5));
    EXPECT_FALSE(down.ContainsPoint(3, 5));
}

TEST(VPolygon, SegmentIntersect)
{
    const struct {
        const char* name;
        hgeVector a, b, c, d;
        bool crosses;
        hgeVector at;
    } cases[] = {
        {"cross", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"meet at end points", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, {10, 0}},
        {"T at an end", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true, {5, 0}},
        {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, {}},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
        {"apart", {0, 0}, {1, 1}, {5, 0}, {6, -1}, false, {}},
    };
    for (const auto& c : cases) {
        hgeVector out(-7, -7);
        EXPECT_EQ(VMPolygon::SegmentIntersect(c.a, c.b, c.c, c.d, &out), c.crosses) << c.name;
        if (c.crosses) {
            EXPECT_NEAR(out.x, c.at.x, 1e-5f) << c.name;
            EXPECT_NEAR(out.y, c.at.y, 1e-5f) << c.name;
        } else {
            EXPECT_EQ(out, hgeVector(-7, -7)) << c.name << ": out untouched";
        }
    }
}

TEST(VPolygon, IntersectsVerticesEdgesAndBoxes)
{
    hgeVector out;
    // Sharing only an edge line: the boxes only touch.
    EXPECT_FALSE(Rect(0, 0, 10, 10).Intersects(Rect(10, 0, 20, 10), &out, true));

    // A vertex inside the other is the witness.
    EXPECT_TRUE(Rect(0, 0, 10, 10).Intersects(Rect(8, 8, 20, 20), &out, false));
    EXPECT_EQ(out, hgeVector(10, 10));
    EXPECT_TRUE(Rect(8, 8, 20, 20).Intersects(Rect(0, 0, 10, 10), &out, false));
    EXPECT_EQ(out, hgeVector(8, 8));

    // A cross of two thin bars: no vertex inside the other.
    const VMPolygon bar = Rect(-10, -1, 10, 1);
    const VMPolygon post = Rect(-1, -10, 1, 10);
    EXPECT_FALSE(bar.Intersects(post, &out, false));
    EXPECT_TRUE(bar.Intersects(post, &out, true));
    EXPECT_NEAR(out.x, 1.0f, 1e-5f);
    EXPECT_NEAR(out.y, -1.0f, 1e-5f);

    // With a reference point the crossing nearest to it is chosen. (The
    // crossings on the post's closing edge, x = -1, are never tried
    // against the bar's ordinary edges.)
    const hgeVector below(0, 5);
    EXPECT_TRUE(bar.Intersects(post, &out, true, &below));
    EXPECT_NEAR(out.x, 1.0f, 1e-5f);
    EXPECT_NEAR(out.y, 1.0f, 1e-5f);
    const hgeVector leftAbove(-5, -5);
    EXPECT_TRUE(bar.Intersects(post, &out, true, &leftAbove));
    EXPECT_NEAR(out.x, 1.0f, 1e-5f);
    EXPECT_NEAR(out.y, -1.0f, 1e-5f);

    // Crossings all 99999 or more away count as found but leave out alone.
    const hgeVector far(200000, 0);
    out = hgeVector(-3, -3);
    EXPECT_TRUE(bar.Intersects(post, &out, true, &far));
    EXPECT_EQ(out, hgeVector(-3, -3));

    // Placed by transforms: the same shape moved away no longer meets.
    VMPolygon moved = Rect(-1, -10, 1, 10);
    moved.Translate(50, 0);
    EXPECT_FALSE(bar.Intersects(moved, &out, true));
}

TEST(VPolygon, IntersectsOpenShapesAndPoints)
{
    hgeVector out(-1, -1);
    // Two-point shapes: their one edge crosses the other's.
    const VMPolygon a = Polygon({{0, 0}, {10, 10}});
    const VMPolygon b = Polygon({{0, 10}, {10, 0}});
    EXPECT_TRUE(a.Intersects(b, &out, true));
    EXPECT_NEAR(out.x, 5.0f, 1e-5f);
    EXPECT_NEAR(out.y, 5.0f, 1e-5f);
    EXPECT_FALSE(a.Intersects(b, &out, false));

    // Fewer than two points have no edges.
    // (A point in the notch of a U: inside its box, outside the shape.)
    const VMPolygon u = Polygon({{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}});
    const VMPolygon dot = Polygon({{5, 3}});
    EXPECT_FALSE(dot.Intersects(u, &out, true));
    EXPECT_FALSE(u.Intersects(dot, &out, true));
}
