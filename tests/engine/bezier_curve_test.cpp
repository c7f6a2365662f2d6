// Bezier points by de Casteljau's scheme.
#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry/bezier_curve.h"

namespace {

TEST(BezierCurve, EvalBezierInterpolatesTheControlPoints)
{
    const std::vector<hgeVector> quadratic = {hgeVector(0, 0), hgeVector(50, 100), hgeVector(100, 0)};
    struct Case {
        float t;
        hgeVector expected;
    };
    const Case cases[] = {
        {0.0f, hgeVector(0, 0)}, {1.0f, hgeVector(100, 0)}, {0.5f, hgeVector(50, 50)}, {0.25f, hgeVector(25, 37.5f)}};
    for (const Case& c : cases)
        EXPECT_EQ(EvalBezier(quadratic, c.t), c.expected) << c.t;

    EXPECT_EQ(EvalBezier({hgeVector(3, 4)}, 0.7f), hgeVector(3, 4)) << "one point is the curve";
    EXPECT_EQ(EvalBezier({}, 0.5f), hgeVector(0, 0));
    const std::vector<hgeVector> cubic = {hgeVector(0, 0), hgeVector(0, 30), hgeVector(30, 30), hgeVector(30, 0)};
    EXPECT_EQ(EvalBezier(cubic, 0.5f), hgeVector(15, 22.5f));
}

}  // namespace
