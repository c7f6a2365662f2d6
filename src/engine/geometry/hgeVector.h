// The 2-D float vector used for positions and directions across the engine
// and the game, and the fast approximate inverse square root that the
// vector code, the particles and many game routines share.
//
// Plain value type; any thread. The results are part of the game's
// behaviour: normalisations and angles go through InvSqrt's approximation,
// never through exact square roots, and everything is IEEE single
// precision (the build never uses -ffast-math).
#pragma once

// Approximately 1 / sqrt(v), slightly below the true value (0.9983974 for
// v = 1): one Newton step with the factor 0.4999.
float InvSqrt(float v);

struct hgeVector {
    float x = 0.0f;
    float y = 0.0f;

    hgeVector() = default;
    hgeVector(float vx, float vy) : x(vx), y(vy) {}

    hgeVector operator-() const { return hgeVector(-x, -y); }
    hgeVector operator-(const hgeVector& v) const { return hgeVector(x - v.x, y - v.y); }
    hgeVector operator+(const hgeVector& v) const { return hgeVector(x + v.x, y + v.y); }
    hgeVector operator*(float scale) const { return hgeVector(x * scale, y * scale); }
    // Component by component.
    hgeVector operator/(const hgeVector& v) const { return hgeVector(x / v.x, y / v.y); }
    hgeVector& operator-=(const hgeVector& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    hgeVector& operator+=(const hgeVector& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    hgeVector& operator*=(float scale)
    {
        x *= scale;
        y *= scale;
        return *this;
    }
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }

    float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
    // The exact length (double-precision root of the float sum, rounded).
    float Length() const;
    // Scales the vector by InvSqrt of its squared length; returns it.
    hgeVector& Normalize();
    // Without another vector: the direction atan2(y, x). With one: the angle
    // between the two, both normalised through InvSqrt (so a vector and
    // itself are about 0.08 radians apart).
    float Angle(const hgeVector* other = nullptr) const;
    // Rotates in place by a radians; returns the vector.
    hgeVector& Rotate(float a);
    // Strictly inside the box spanned by the two corners.
    bool IsInsideBox(const hgeVector& corner1, const hgeVector& corner2) const;
};

inline hgeVector operator*(float scale, const hgeVector& v)
{
    return v * scale;
}
