// Whether a GUI interface file is being loaded: sounds that controls start
// meanwhile wait for the load to end. Answered through the GUI manager
// (bound by start-up for the whole run).
//
// Neutral: nothing being loaded.
//
// Main thread.
#pragma once

class InterfaceLoading {
public:
    virtual ~InterfaceLoading() = default;
    virtual bool IsLoadingInterface() { return false; }
};
