#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/polygon_intersection.h"

namespace {

using Outline = std::vector<hgeVector>;

Outline Square(float x, float y, float size)
{
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

}  // namespace

TEST(PolygonsIntersect, ContainmentEdgesAndTouching)
{
    const struct {
        const char* name;
        Outline a, b;
        bool edgesOnly;
        bool expected;
    } cases[] = {
        {"inside", Square(2, 2, 2), Square(0, 0, 10), false, true},
        {"inside, edges only", Square(2, 2, 2), Square(0, 0, 10), true, false},
        {"outer first", Square(0, 0, 10), Square(2, 2, 2), false, true},
        {"apart", Square(0, 0, 10), Square(20, 0, 10), false, false},
        {"crossing bars", {{-10, -1}, {10, -1}, {10, 1}, {-10, 1}}, {{-1, -10}, {1, -10}, {1, 10}, {-1, 10}}, true,
         true},
        {"shared end point", {{0, 0}, {10, 0}, {5, -5}}, {{10, 0}, {20, 10}, {20, 0}}, true, true},
        {"vertical edges end to end", {{0, 0}, {0, 10}}, {{0, 10}, {0, 20}}, true, true},
        {"vertical edges apart", {{0, 0}, {0, 10}}, {{0, 11}, {0, 20}}, true, false},
        {"collinear overlap", {{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, true, false},
        {"empty a", {}, Square(0, 0, 10), false, false},
        {"empty b", Square(0, 0, 10), {}, false, false},
        {"one point on an edge", {{5, 0}}, Square(0, 0, 10), true, true},
        {"one point on a vertical edge", {{10, 5}}, Square(0, 0, 10), true, true},
        // The probe of the inside test ends 5120 units to the right: a
        // vertex farther than that from the right side is not found inside.
        {"beyond the probe", {{100, 4}, {101, 4}, {100, 6}}, {{0, 0}, {10000, 0}, {10000, 10}, {0, 10}}, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolygonsIntersect(c.a, c.b, c.edgesOnly), c.expected) << c.name;
}
