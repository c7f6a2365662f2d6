// What a playing movie does to the stage it plays on: it fires the game's
// named events ("BEGIN_MOVIE", "END_MOVIE") through the world-object
// registry, and shows, hides, locks and closes what it names: a GUI element
// of the current interface first, else the scene objects of that
// description name in the main and the added game. Answered by the
// registry and the GUI manager together (bound by start-up for the whole
// run).
//
// Neutral: no such element, nothing fired; the movie still plays.
//
// Main thread.
#pragma once

#include <string>

class MovieStage {
public:
    virtual ~MovieStage() = default;

    virtual void FireObjectEvent(const std::string& eventName, const std::string& a, const std::string& b)
    {
        (void)eventName;
        (void)a;
        (void)b;
    }
    // False when neither a GUI element nor a scene object has the name.
    virtual bool SetElementVisible(const std::string& name, bool visible)
    {
        (void)name;
        (void)visible;
        return false;
    }
    // A GUI element becomes (un)pickable, scene objects get lock state 1
    // or 0.
    virtual bool SetElementPickable(const std::string& name, bool pickable)
    {
        (void)name;
        (void)pickable;
        return false;
    }
    // GUI elements only.
    virtual void SetElementEnabled(const std::string& name, bool enabled)
    {
        (void)name;
        (void)enabled;
    }
    // Closes the named dialog of the current interface with the result.
    virtual void CloseDialog(const std::string& name, int result)
    {
        (void)name;
        (void)result;
    }
};
