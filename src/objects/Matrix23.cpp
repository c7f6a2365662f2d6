#include "objects/Matrix23.h"

#include <cmath>

Matrix23 Multiply(const Matrix23& a, const Matrix23& b)
{
    const float* x = a.m;
    const float* y = b.m;
    return Matrix23(x[0] * y[0] + x[1] * y[2], x[0] * y[1] + x[1] * y[3], x[2] * y[0] + x[3] * y[2],
                    x[2] * y[1] + x[3] * y[3], x[4] * y[0] + x[5] * y[2] + y[4], x[4] * y[1] + x[5] * y[3] + y[5]);
}

bool Invert(const Matrix23& matrix, Matrix23* out)
{
    const float* s = matrix.m;
    const float det = s[3] * s[0] - s[2] * s[1];
    const float d = 1.0f / det;
    // A determinant so small that its reciprocal overflows, or one that is
    // not a number, is as useless as 0.
    if (det == 0.0f || !std::isfinite(d)) {
        *out = Matrix23(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    *out = Matrix23(s[3] * d, -s[1] * d, -s[2] * d, s[0] * d, (s[5] * s[2] - s[4] * s[3]) * d,
                    (s[4] * s[1] - s[5] * s[0]) * d);
    return true;
}
