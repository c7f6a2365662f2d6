// Grid cell numbering and the Bernstein form of a Bezier curve, shared by
// the field minigames (cells numbered row by row) and the falling-objects
// paths.
//
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/hgeVector.h"

// A cell of a grid; (-1, -1) marks no cell.
struct GridCell {
    int32_t column = -1;
    int32_t row = -1;
    bool operator==(const GridCell&) const = default;
};

// The number of a cell (row x columns + column), or -1 when the cell lies
// outside the grid. Never wraps into the next row.
int32_t GridIndexOf(int32_t column, int32_t row, int32_t columns, int32_t rows);
// The cell of a number, or (-1, -1) when the number is negative or not
// below columns x rows.
GridCell GridCellOf(int32_t number, int32_t columns, int32_t rows);
// The curve point at t as the sum of C(n, i) t^i (1 - t)^(n - i) P_i over
// the n + 1 control points; t is not clamped. No points give (0, 0). The
// points are taken by value: they are the working storage.
hgeVector EvalBezierBernstein(std::vector<hgeVector> points, double t);
