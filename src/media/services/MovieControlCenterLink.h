// What a movie asks of the game control center: its global music, started
// and stopped by a layer, and its toolbar buttons, hidden while a movie
// hides the GUI. The control center answers while it lives.
//
// Neutral: no control center.
//
// Main thread.
#pragma once

#include <string>

class MovieControlCenterLink {
public:
    virtual ~MovieControlCenterLink() = default;
    virtual void PlayGlobalMusic(const std::string& name) { (void)name; }
    virtual void StopGlobalMusic(const std::string& name) { (void)name; }
    virtual void HideToolbarButtons(bool hide) { (void)hide; }
};
