// The particle-controller status checks of the current interface: a system
// whose description names one is taken under one of its params when made,
// and dropped when it goes. Answered by the GUI's status-check controls
// (bound by start-up for the whole run).
//
// Neutral: no controls.
//
// Main thread.
#pragma once

#include <string>

class ParticleStatusChecks {
public:
    virtual ~ParticleStatusChecks() = default;
    virtual void Bind(const std::string& control, const std::string& param, int handle)
    {
        (void)control;
        (void)param;
        (void)handle;
    }
    virtual void Unbind(const std::string& control, int handle)
    {
        (void)control;
        (void)handle;
    }
};
