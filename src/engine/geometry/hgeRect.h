// An axis-aligned float rectangle that can grow around points, used for
// areas, bounding boxes and hit boxes across the engine and the game.
//
// Plain value type; any thread.
#pragma once

struct hgeVector;

struct hgeRect {
    float x1 = 0.0f;  // top-left
    float y1 = 0.0f;
    float x2 = 0.0f;  // bottom-right
    float y2 = 0.0f;
    // While clean the rectangle holds no point yet: the next Encapsulate
    // starts it afresh.
    bool bClean = true;

    hgeRect() = default;
    hgeRect(float left, float top, float right, float bottom)
        : x1(left), y1(top), x2(right), y2(bottom), bClean(false)
    {
    }

    // Marks the rectangle clean; the coordinates stay until the next
    // Encapsulate.
    void Clear() { bClean = true; }
    bool IsClean() const { return bClean; }
    void Encapsulate(float x, float y);
    // Left and top edges are inside, right and bottom edges outside.
    bool TestPoint(float x, float y) const;
    bool TestPoint(const hgeVector& point) const;
    // Overlap with a positive area; rectangles that only touch do not
    // intersect.
    bool Intersect(const hgeRect& other) const;
};
