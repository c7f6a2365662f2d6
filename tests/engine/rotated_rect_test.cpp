#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/rotated_rect.h"

TEST(BuildRotatedRect, AppendsCornersAndTurnsTheWholeList)
{
    std::vector<hgeVector> points;
    BuildRotatedRect(hgeVector(1, 2), hgeVector(3, 4), points, 0, 0, 0);
    const std::vector<hgeVector> corners{{1, 2}, {4, 2}, {4, 6}, {1, 6}};
    EXPECT_EQ(points, corners);

    // A quarter turn about (1, 2): the old points turn as well.
    points = {{2, 2}};
    BuildRotatedRect(hgeVector(1, 2), hgeVector(3, 4), points, 1, 2, static_cast<float>(M_PI / 2));
    const std::vector<hgeVector> turned{{1, 3}, {1, 2}, {1, 5}, {-3, 5}, {-3, 2}};
    ASSERT_EQ(points.size(), turned.size());
    for (size_t i = 0; i < turned.size(); ++i) {
        EXPECT_NEAR(points[i].x, turned[i].x, 1e-5f) << i;
        EXPECT_NEAR(points[i].y, turned[i].y, 1e-5f) << i;
    }
}
