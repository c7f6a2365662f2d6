#include "engine/render/RenderMatrix.h"

#include <cmath>

Mat4 Identity()
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Mat4 Mul(const Mat4& a, const Mat4& b)
{
    Mat4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i * 4 + k] * b.m[k * 4 + j];
            r.m[i * 4 + j] = sum;
        }
    return r;
}

Mat4 Transposed(const Mat4& a)
{
    Mat4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[j * 4 + i] = a.m[i * 4 + j];
    return r;
}

Mat4 Translation(float x, float y, float z)
{
    Mat4 r = Identity();
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Scaling(float x, float y, float z)
{
    Mat4 r = Identity();
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

Mat4 RotationZ(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Mat4 r = Identity();
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf)
{
    Mat4 o{};
    o.m[0] = 2.0f / (r - l);
    o.m[5] = 2.0f / (t - b);
    o.m[10] = 1.0f / (zf - zn);
    o.m[12] = (l + r) / (l - r);
    o.m[13] = (t + b) / (b - t);
    o.m[14] = zn / (zn - zf);
    o.m[15] = 1.0f;
    return o;
}
