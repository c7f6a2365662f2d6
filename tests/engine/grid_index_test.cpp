// Grid cell numbering both ways and the Bernstein form of a Bezier curve.
#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry/bezier_curve.h"
#include "engine/geometry/grid_index.h"

namespace {

TEST(GridIndex, CellsAreNumberedRowByRowAndNothingOutsideWraps)
{
    const struct {
        int column, row, columns, rows, number;
    } cases[] = {
        {2, 1, 4, 3, 6},   {0, 0, 4, 3, 0},   {3, 2, 4, 3, 11},  {4, 0, 4, 3, -1}, {0, 3, 4, 3, -1},
        {-1, 0, 4, 3, -1}, {0, -1, 4, 3, -1}, {0, 0, 0, 3, -1},  {0, 0, 4, 0, -1}, {0, 0, -2, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridIndexOf(c.column, c.row, c.columns, c.rows), c.number)
            << c.column << "," << c.row << " of " << c.columns << "x" << c.rows;
}

TEST(GridIndex, NumbersGiveBackTheirCellOrNone)
{
    const struct {
        int number, columns, rows;
        GridCell cell;
    } cases[] = {
        {6, 4, 3, {2, 1}},     {0, 4, 3, {0, 0}},     {11, 4, 3, {3, 2}},  {12, 4, 3, {-1, -1}},
        {-1, 4, 3, {-1, -1}},  {0, 0, 3, {-1, -1}},   {0, 4, -3, {-1, -1}},
        // 65,536 x 65,536 cells overflow 32 bits; the grid is not empty.
        {70000, 65536, 65536, {4464, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridCellOf(c.number, c.columns, c.rows), c.cell) << c.number << " of " << c.columns << "x" << c.rows;
}

TEST(GridIndex, BernsteinCurveMeetsItsEndsAndFollowsLines)
{
    EXPECT_EQ(EvalBezierBernstein({}, 0.5), hgeVector(0.0f, 0.0f));
    for (double t : {0.0, 0.3, 1.0, 1.7})
        EXPECT_EQ(EvalBezierBernstein({hgeVector(3.0f, -4.0f)}, t), hgeVector(3.0f, -4.0f)) << t;

    const std::vector<hgeVector> segment = {hgeVector(10.0f, 20.0f), hgeVector(30.0f, -20.0f)};
    for (double t : {0.0, 0.25, 0.5, 1.0, -0.5, 2.0}) {
        const hgeVector point = EvalBezierBernstein(segment, t);
        EXPECT_FLOAT_EQ(point.x, static_cast<float>(10.0 + 20.0 * t)) << t;
        EXPECT_FLOAT_EQ(point.y, static_cast<float>(20.0 - 40.0 * t)) << t;
    }

    const std::vector<hgeVector> cubic = {hgeVector(0, 0), hgeVector(0, 30), hgeVector(30, 30), hgeVector(30, 0)};
    EXPECT_EQ(EvalBezierBernstein(cubic, 0.0), cubic.front());
    EXPECT_EQ(EvalBezierBernstein(cubic, 1.0), cubic.back());
    const hgeVector mid = EvalBezierBernstein(cubic, 0.5);
    EXPECT_FLOAT_EQ(mid.x, 15.0f);
    EXPECT_FLOAT_EQ(mid.y, 22.5f);
}

TEST(GridIndex, FortyPointCurveWeighsItsPointsByExactBinomials)
{
    // Evenly spaced points on a line trace that line at uniform speed, and
    // the weights of any curve sum to one: both need C(39, i), which passes
    // 2^31 from i = 10 on.
    std::vector<hgeVector> line;
    std::vector<hgeVector> flat(40, hgeVector(1.0f, 1.0f));
    for (int i = 0; i < 40; ++i)
        line.push_back(hgeVector(static_cast<float>(i), 2.0f * static_cast<float>(i)));
    for (double t : {0.25, 0.5, 0.8}) {
        const hgeVector point = EvalBezierBernstein(line, t);
        EXPECT_NEAR(point.x, 39.0 * t, 1e-3) << t;
        EXPECT_NEAR(point.y, 78.0 * t, 2e-3) << t;
        const hgeVector one = EvalBezierBernstein(flat, t);
        EXPECT_NEAR(one.x, 1.0, 1e-5) << t;
        const hgeVector reference = EvalBezier(line, static_cast<float>(t));
        EXPECT_NEAR(point.x, reference.x, 1e-3) << t;
    }
}

}  // namespace
