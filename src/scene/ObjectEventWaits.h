// The objects waiting for game events: a state names the event it waits
// for and the argument pairs it waits for; when every pair has arrived (or
// any one, for an "any" wait) the waiting objects move on one state. The
// pairs still awaited are mirrored into each waiting object's pending event
// parameters, so that saving the scene keeps them.
//
// A member of the world-object registry; main thread only. Fire may run
// inside another object's update and iterates objects, which may add and
// fire waits themselves.
#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CWorldObject;

// The argument pairs a wait holds: "key|value;key|value", white space
// removed before splitting, empty pieces skipped, a pair without "|" has an
// empty value.
struct WaitCondition {
    std::vector<std::pair<std::string, std::string>> pairs;
    bool any = false;
    std::string text;  // the parameter text the condition was made from

    static WaitCondition Parse(const std::string& text, bool any);
    // The pairs joined back, without spaces.
    std::string Format() const;
};

class ObjectEventWaits {
public:
    struct Node {
        CWorldObject* object = nullptr;
        bool removed = false;
    };
    struct Group {
        WaitCondition condition;
        std::list<Node> objects;
        unsigned long serial = 0;  // tells groups apart while a fire re-enters the table
    };

    void Add(const std::string& eventName, const std::string& parameters, bool any, CWorldObject* object);
    void Fire(int eventIndex, const std::string& a, const std::string& b);
    void MarkObjectRemoved(CWorldObject* object);
    void PurgeRemoved();
    void RemoveObject(CWorldObject* object);
    void Clear();

    // The waits of one event (null when none); tests and the debug tools.
    const std::list<Group>* GetGroups(int eventIndex) const;
    bool IsEmpty() const { return m_waits.empty(); }

private:
    std::map<int, std::list<Group>> m_waits;
    unsigned long m_nextSerial = 1;
};
