// Which kind of scene is current: the scene switcher answers; with nobody
// bound there is no scene (kind 0).
//
// Main thread.
#pragma once

class CurrentScene {
public:
    virtual ~CurrentScene() = default;

    virtual int Kind() { return 0; }
};
