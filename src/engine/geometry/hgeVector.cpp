#include "engine/geometry/hgeVector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

float InvSqrt(float v)
{
    int32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = 0x5F3759DF - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    // The factor is the float 0.4999, not 0.5, and the products are taken
    // in exactly this order: callers depend on the resulting bits.
    return (1.5f - ((v * 0.4999f) * y) * y) * y;
}

float hgeVector::Length() const
{
    const float sum = x * x + y * y;
    return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

hgeVector& hgeVector::Normalize()
{
    const float scale = InvSqrt(x * x + y * y);
    x *= scale;
    y *= scale;
    return *this;
}

float hgeVector::Angle(const hgeVector* other) const
{
    if (!other) {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    hgeVector s = *this;
    hgeVector t = *other;
    s.Normalize();
    t.Normalize();
    const float dot = s.x * t.x + s.y * t.y;
    return static_cast<float>(std::acos(static_cast<double>(dot)));
}

hgeVector& hgeVector::Rotate(float a)
{
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    const float nx = c * x - s * y;
    const float ny = c * y + s * x;
    x = nx;
    y = ny;
    return *this;
}

bool hgeVector::IsInsideBox(const hgeVector& corner1, const hgeVector& corner2) const
{
    return corner1.x < x && x < corner2.x && corner1.y < y && y < corner2.y;
}
