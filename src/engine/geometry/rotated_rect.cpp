#include "engine/geometry/rotated_rect.h"

#include <cmath>

#include "engine/geometry/hgeVector.h"

void BuildRotatedRect(const hgeVector& position, const hgeVector& size, std::vector<hgeVector>& points, float centreX,
                      float centreY, float angle)
{
    points.emplace_back(position.x, position.y);
    points.emplace_back(position.x + size.x, position.y);
    points.emplace_back(position.x + size.x, position.y + size.y);
    points.emplace_back(position.x, position.y + size.y);

    // Sine and cosine once, in double precision; the products in single
    // precision, as every caller's stored outlines were made.
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    for (hgeVector& p : points) {
        const float dx = p.x - centreX;
        const float dy = p.y - centreY;
        p = hgeVector(dx * c - dy * s + centreX, dy * c + dx * s + centreY);
    }
}
