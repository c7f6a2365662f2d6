// The events manager: listeners by (group, event id, sender) and the
// dispatch of GUI (group 0) and game (group 1) events.
//
// Main thread. For now events go nowhere; listeners, arguments and the
// deferred removals will live here.
#pragma once

class CEventObject;

class CEventsManager {
public:
    // Calls the listeners of (group, id, sender), then those of any sender;
    // a null sender means "any".
    static void SendEvent(int group, int eventId, CEventObject* sender);
    // Per-frame step.
    static void Update(float dt);
};
