#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/shared_routines.h"

TEST(IsPointInPolygon, CrossingsOfTheFiniteProbe)
{
    const std::vector<hgeVector> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<hgeVector> wide{{0, 0}, {6000, 0}, {6000, 10}, {0, 10}};
    const struct {
        const char* name;
        const std::vector<hgeVector>* polygon;
        hgeVector point;
        bool inside;
    } cases[] = {
        {"middle", &square, {5, 5}, true},
        {"on the top edge line", &square, {5, 0}, true},
        {"on the bottom edge line", &square, {5, 10}, false},
        {"left of it, two crossings", &square, {-1, 5}, false},
        {"right of it", &square, {11, 5}, false},
        {"on the left edge (only the right one counts)", &square, {0, 5}, true},
        {"on the right edge", &square, {10, 5}, false},
        {"near the left of a wide one", &wide, {0.5f, 5}, false},  // the probe ends before x = 6000
        {"near its right side", &wide, {5990, 5}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.point, *c.polygon), c.inside) << c.name;
    EXPECT_FALSE(IsPointInPolygon(hgeVector(0, 0), {}));
}
