// What the automatic test watches of the world objects: each state
// iteration, and whether it wants them logged. Bound only while the command
// line holds "auto_test"; neutral: nothing watched.
//
// Main thread.
#pragma once

class CWorldObject;

class AutoTestWatch {
public:
    virtual ~AutoTestWatch() = default;

    // The object moved on to its state `newIndex`.
    virtual void ObjectIterated(CWorldObject* object, int newIndex) { (void)object, (void)newIndex; }
    // The driver logs object iterations.
    virtual bool LogsIterations() { return false; }
};
