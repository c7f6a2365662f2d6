// Per-object events: a named, counted object that listeners attach to by
// event type, and the event record handed to them. Tweens and tween queues
// announce their ends this way; display objects inherit it.
//
// The engine-wide bus between unrelated objects is CEventsManager. Main
// thread only; only a listener's context owner uses atomic counts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/ref_counter.h"

class EventDispatcher;

// Event type codes in use.
inline constexpr uint32_t kEventTweenFinished = 0x4457540Au;
inline constexpr uint32_t kEventTweenQueueBegun = 0x424C540Au;
inline constexpr uint32_t kEventTweenQueueEnded = 0x454C540Au;

class Event {
public:
    explicit Event(uint32_t type = 0) : type(type) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event();

    uint32_t type = 0;
    int32_t phase = 2;  // every sender uses 2
    uint8_t flag0 = 0;
    uint8_t stop = 0;  // a listener sets it to end the dispatch after itself
    uint8_t flag2 = 0;
    uint32_t word = 0;
    intrusive_ptr<EventDispatcher> target;
    intrusive_ptr<EventDispatcher> currentTarget;
};

using EventFunction = void (*)(void* context, Event* event);

struct EventListener {
    void* context = nullptr;
    EventFunction function = nullptr;
    // Keeps the context alive while registered or being called; empty when
    // the context is a plain object such as the registering object.
    std::shared_ptr<void> contextOwner;

    EventListener() = default;
    EventListener(void* ctx, EventFunction fn, std::shared_ptr<void> owner = {})
        : context(ctx), function(fn), contextOwner(std::move(owner))
    {
    }
    bool Same(const EventListener& o) const
    {
        return context == o.context && function == o.function && contextOwner == o.contextOwner;
    }
};

class EventDispatcher : public ref_counter {
public:
    EventDispatcher() = default;
    // A copy has the name but none of the listeners.
    EventDispatcher(const EventDispatcher& o) : ref_counter(o), m_name(o.m_name) {}
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    // Sets the target when the event has none, then calls the matching
    // listeners in registration order from a snapshot taken first.
    virtual void DispatchEvent(Event* event);
    // The object this dispatcher acts for; a tween answers its target.
    virtual void* GetOwner() { return nullptr; }
    virtual const std::string& GetName() const { return m_name; }
    // Exact comparison, letter case included.
    virtual bool HasName(const std::string& name) const { return name == m_name; }

    void SetName(const std::string& name) { m_name = name; }

    // Ids start at 1 per dispatcher and are never reused.
    int32_t AddEventListener(uint32_t type, const EventListener& listener);
    bool HasEventListener(uint32_t type, const EventListener& listener) const;
    void RemoveEventListener(int32_t id);
    void RemoveEventListener(uint32_t type, const EventListener& listener);
    void RemoveListenersFor(const void* context);
    bool HasListenerFor(const void* context) const;
    void RemoveAllEventListeners();
    size_t GetListenerCount() const { return m_listeners ? m_listeners->size() : 0; }

private:
    struct Entry {
        EventListener listener;
        uint32_t type = 0;
        int32_t id = 0;
    };

    int32_t m_nextId = 0;
    std::unique_ptr<std::vector<Entry>> m_listeners;
    std::string m_name;
};
