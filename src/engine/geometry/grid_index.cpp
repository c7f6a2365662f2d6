#include "engine/geometry/grid_index.h"

#include <cmath>
#include <numeric>

int32_t GridIndexOf(int32_t column, int32_t row, int32_t columns, int32_t rows)
{
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return -1;
    return static_cast<int32_t>(static_cast<int64_t>(row) * columns + column);
}

GridCell GridCellOf(int32_t number, int32_t columns, int32_t rows)
{
    // Counted in 64 bits: a large grid must not wrap into a small one.
    const int64_t cells = static_cast<int64_t>(columns) * rows;
    if (number < 0 || number >= cells || columns <= 0)
        return {};
    return {number % columns, number / columns};
}

hgeVector EvalBezierBernstein(std::vector<hgeVector> points, double t)
{
    if (points.empty())
        return hgeVector(0.0f, 0.0f);
    const int64_t n = static_cast<int64_t>(points.size()) - 1;
    // Binomial weights in 64 bits: a 32-bit count goes wrong from about 30
    // points on. Dividing out the common factor first keeps the product in
    // range as long as the weight itself fits.
    int64_t c = 1;
    for (int64_t i = 0; i <= n; ++i) {
        const float weight = static_cast<float>(c);
        points[static_cast<size_t>(i)].x *= weight;
        points[static_cast<size_t>(i)].y *= weight;
        const int64_t common = std::gcd(c, i + 1);
        c = (c / common) * ((n - i) / ((i + 1) / common));
    }
    auto scaleBy = [](hgeVector& point, double factor) {
        point.x = static_cast<float>(point.x * factor);
        point.y = static_cast<float>(point.y * factor);
    };
    for (int64_t i = 0; i <= n; ++i)
        scaleBy(points[static_cast<size_t>(i)], std::pow(t, static_cast<double>(i)));
    for (int64_t j = n; j >= 0; --j)
        scaleBy(points[static_cast<size_t>(j)], std::pow(1.0 - t, static_cast<double>(n - j)));
    hgeVector sum(0.0f, 0.0f);
    for (const hgeVector& point : points) {
        sum.x += point.x;
        sum.y += point.y;
    }
    return sum;
}
