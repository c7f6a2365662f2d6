// The developer's views that change what the scene objects show or check:
// the mask view (Tab among the debug keys) and the map levels' developer
// flag. Neutral: both off.
//
// Main thread.
#pragma once

class DebugView {
public:
    virtual ~DebugView() = default;

    // The debug mask view is on.
    virtual bool IsMaskView() { return false; }
    // The map-levels view's developer flag, under which object files are
    // checked against the elements that name them.
    virtual bool MapLevelsDeveloperFlag() { return false; }
};
