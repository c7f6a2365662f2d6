// The 2x3 affine matrix of the display tree: six floats used with row
// vectors, so a point (x, y) lands on (x m0 + y m2 + m4, x m1 + y m3 + m5),
// and "A first, then B" is the product A * B.
//
// Plain value type; any thread.
#pragma once

#include "engine/geometry/hgeVector.h"

struct Matrix23 {
    float m[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

    Matrix23() = default;
    Matrix23(float m0, float m1, float m2, float m3, float m4, float m5) : m{m0, m1, m2, m3, m4, m5} {}
    static Matrix23 FromArray(const float* v) { return Matrix23(v[0], v[1], v[2], v[3], v[4], v[5]); }
    void CopyTo(float* v) const
    {
        for (int i = 0; i < 6; ++i)
            v[i] = m[i];
    }

    float MapX(float x, float y) const { return x * m[0] + y * m[2] + m[4]; }
    float MapY(float x, float y) const { return x * m[1] + y * m[3] + m[5]; }
    hgeVector Map(const hgeVector& p) const { return hgeVector(MapX(p.x, p.y), MapY(p.x, p.y)); }
    hgeVector Translation() const { return hgeVector(m[4], m[5]); }
    float Determinant() const { return m[3] * m[0] - m[2] * m[1]; }

    bool operator==(const Matrix23& o) const
    {
        for (int i = 0; i < 6; ++i)
            if (m[i] != o.m[i])
                return false;
        return true;
    }
    bool operator!=(const Matrix23& o) const { return !(*this == o); }
};

// `first` applied first, then `second`.
Matrix23 Multiply(const Matrix23& first, const Matrix23& second);

// The inverse in *out. A matrix with determinant 0 (an object scaled to
// nothing, common at the start of a scale tween) has none: the answer is
// false and *out becomes the zero matrix, which callers must not take for
// a mapping. Dividing by the zero determinant would fill it with infinities
// and NaN instead.
bool Invert(const Matrix23& matrix, Matrix23* out);
