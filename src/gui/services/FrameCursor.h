// The cursor the frame shows: the GUI element under the mouse names it.
//
// Answered by the application's frame state, bound at start-up for the
// whole run; this body keeps nothing. Main thread.
#pragma once

class FrameCursor {
public:
    virtual ~FrameCursor() = default;

    // The cursor (an index of the cursor set) this frame shows.
    virtual void Record(int cursorIndex) { (void)cursorIndex; }
};
