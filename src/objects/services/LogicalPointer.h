// Where the pointer is, in logical screen coordinates (the window's
// letterbox and scale taken off): the logical screen answers. With nobody
// bound the engine's own window position is the best there is, and the
// origin without an engine.
//
// Main thread.
#pragma once

class LogicalPointer {
public:
    virtual ~LogicalPointer() = default;

    virtual void GetPos(float* x, float* y);
};
