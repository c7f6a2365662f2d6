// The event bus: the one engine-wide channel between objects that do not
// hold each other. An event is addressed by a group (0 GUI, 1 game), an id
// within the group and a sender; a listener registers for one sender or for
// every sender (`AnySender`) and is called back with (sender, context).
// Listeners of the sender run before the every-sender ones, each in
// registration order. Text arguments ride along with the next event.
//
// Owns every registration, the queue of removals asked for while events
// flow (applied by `FlushRemovals`, once per frame from the frame callback)
// and the argument frames of the deliveries in progress. Scene-scoped
// listeners are dropped by `ClearSceneListeners` whenever the scene switcher
// creates a scene.
//
// A single process-wide bus, built on first use and destroyed at exit; a
// `CEventObject` destroyed after it unregisters nothing. Every call is a
// no-op once the bus is gone. Main thread only; nothing is locked.
//
// Senders and contexts that are `CEventObject`s are identified by the
// address of that part: pass the object itself and it converts.
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CEventObject;

class CEventsManager {
public:
    using Callback = void (*)(void* sender, void* context);

    // The sender of a listener for every sender, and of events that come
    // from no particular object.
    inline static CEventObject* const AnySender = reinterpret_cast<CEventObject*>(~uintptr_t{0});

    // A listener's context: a `CEventObject` is named by its bus part (so
    // that its destructor finds its registrations); anything else by its
    // address.
    class Context {
    public:
        Context(std::nullptr_t) {}
        Context(const CEventObject* object) : m_p(const_cast<CEventObject*>(object)) {}
        Context(const void* p) : m_p(const_cast<void*>(p)) {}
        void* get() const { return m_p; }

    private:
        void* m_p = nullptr;
    };

    struct ListenerKey {
        int32_t id = 0;
        CEventObject* sender = nullptr;
        // By id, then by the sender's address as an unsigned number.
        bool operator<(const ListenerKey& o) const
        {
            if (id != o.id)
                return id < o.id;
            return reinterpret_cast<uintptr_t>(sender) < reinterpret_cast<uintptr_t>(o.sender);
        }
    };

    struct ListenerEntry {
        Callback callback = nullptr;
        void* context = nullptr;
        uint8_t sceneScoped = 0;
        // Registration number, unique for the run: tells a live entry from
        // one removed and registered again during a delivery.
        uint64_t serial = 0;
    };

    struct PendingRemoval {
        PendingRemoval() = default;
        PendingRemoval(int32_t group, int32_t id, const CEventObject* sender, Context context, Callback callback)
            : group(group), id(id), sender(const_cast<CEventObject*>(sender)), context(context.get()),
              callback(callback)
        {
        }

        int32_t group = 0;
        int32_t id = 0;
        CEventObject* sender = nullptr;  // null: every sender
        void* context = nullptr;
        Callback callback = nullptr;     // null: every callback of the context
        bool operator==(const PendingRemoval& o) const = default;
    };

    // Registers callback(sender, context) for (group, id, sender). Nothing
    // for a null sender; nothing when the same callback and context are
    // already registered under that key (the old scene flag stays). Cancels
    // a queued removal of exactly this listener.
    static void AddListener(int group, int id, const CEventObject* sender, Context context, Callback callback,
                            bool sceneScoped);
    // Delivers an event: the sender's listeners, then the every-sender ones,
    // skipping listeners whose removal is queued or that were removed during
    // this delivery. The pending arguments go with it.
    static void SendEvent(int group, int id, const CEventObject* sender);

    // Appends a text for the next event sent.
    static void PushArgument(const std::string& text);
    // The k-th argument of the event being delivered; none outside a
    // delivery or past the last argument.
    static std::optional<std::string> GetArgument(size_t k);
    // The arguments of the event being delivered, or the pending ones when
    // no event is being delivered. Valid until the next bus call.
    static const std::vector<std::string>& GetArguments();

    // True when the exact key has a callback whose removal is not queued
    // (no fallback to the every-sender key).
    static bool HasListener(int group, int id, const CEventObject* sender);

    // Queues a removal: `AnySender` names an every-sender listener, a null
    // callback every callback of the context.
    static void QueueRemoval(int group, int id, const CEventObject* sender, Context context, Callback callback);
    // Queues the removal of the context's listeners of (group, id) for every
    // sender and every callback.
    static void QueueRemovalAll(int group, int id, Context context);
    // True when a queued removal has the same group, id, sender and context
    // and the same or a null callback. A queued sender of 0 matches only 0.
    static bool IsPendingRemoval(int group, int id, const CEventObject* sender, Context context, Callback callback);
    // Applies every queued removal, oldest first. Runs no callback.
    static void FlushRemovals();
    // The same as FlushRemovals, under the names the frame callback and the
    // scene switcher use.
    static void Update(float dt);
    static void PurgeRemovedListeners();
    // Forgets the queued removals (unapplied) and drops every scene-scoped
    // listener of every group.
    static void ClearSceneListeners();

    // Removes at once, in every group, the context's entries under keys of
    // the given id, or under all keys when the id is -1.
    static void RemoveContext(Context context, const int& id);
    // Removes at once, in every group, every key of the sender.
    static void RemoveSender(const CEventObject* sender);
    // Removes at once what the queued record would remove; true when
    // anything went.
    static bool RemoveListener(const PendingRemoval& removal);

    // Drops every listener, queued removal and argument (shutdown, tests).
    static void RemoveAll();

    // Whether the bus exists (false before it is first used and after it
    // has been destroyed at exit).
    static bool IsAlive();
    // Number of entries under (group, id, sender), removals not considered;
    // -1 when the key does not exist. For diagnostics and tests.
    static int CountEntries(int group, int id, const CEventObject* sender);
    // Number of groups and of queued removals. For diagnostics and tests.
    static size_t GroupCount();
    static size_t QueuedRemovalCount();

private:
    friend class CEventObject;
    // The destructor's clean-up: the object's entries as a context and its
    // keys as a sender go at once; nothing once the bus is gone.
    static void ForgetObject(const CEventObject* object);
};
