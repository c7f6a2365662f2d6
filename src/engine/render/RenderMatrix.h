// Row-vector 4x4 matrices of the render system: a point is a row vector
// multiplied from the left; m[row * 4 + column]. Plain values, any thread.
#pragma once

struct Mat4 {
    float m[16];
};

Mat4 Identity();
Mat4 Mul(const Mat4& a, const Mat4& b);
Mat4 Transposed(const Mat4& a);
Mat4 Translation(float x, float y, float z);
Mat4 Scaling(float x, float y, float z);
// Rows (cos, sin) and (-sin, cos).
Mat4 RotationZ(float angle);
// Left-handed orthographic off-centre projection.
Mat4 OrthoOffCenterLH(float left, float right, float bottom, float top, float zn, float zf);
