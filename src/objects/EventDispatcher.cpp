#include "objects/EventDispatcher.h"

#include <algorithm>

Event::~Event()
{
    currentTarget.reset();
    target.reset();
}

EventDispatcher::~EventDispatcher() = default;

int32_t EventDispatcher::AddEventListener(uint32_t type, const EventListener& listener)
{
    if (!m_listeners)
        m_listeners = std::make_unique<std::vector<Entry>>();
    const int32_t id = ++m_nextId;
    m_listeners->push_back(Entry{listener, type, id});
    return id;
}

bool EventDispatcher::HasEventListener(uint32_t type, const EventListener& listener) const
{
    if (!m_listeners)
        return false;
    return std::any_of(m_listeners->begin(), m_listeners->end(),
                       [&](const Entry& e) { return e.type == type && e.listener.Same(listener); });
}

void EventDispatcher::RemoveEventListener(int32_t id)
{
    if (!m_listeners)
        return;
    auto it = std::find_if(m_listeners->begin(), m_listeners->end(), [&](const Entry& e) { return e.id == id; });
    if (it != m_listeners->end())
        m_listeners->erase(it);
}

void EventDispatcher::RemoveEventListener(uint32_t type, const EventListener& listener)
{
    if (!m_listeners)
        return;
    auto it = std::find_if(m_listeners->begin(), m_listeners->end(),
                           [&](const Entry& e) { return e.type == type && e.listener.Same(listener); });
    if (it != m_listeners->end())
        m_listeners->erase(it);
}

void EventDispatcher::RemoveListenersFor(const void* context)
{
    if (!m_listeners)
        return;
    std::erase_if(*m_listeners, [&](const Entry& e) { return e.listener.context == context; });
}

bool EventDispatcher::HasListenerFor(const void* context) const
{
    if (!m_listeners)
        return false;
    return std::any_of(m_listeners->begin(), m_listeners->end(),
                       [&](const Entry& e) { return e.listener.context == context; });
}

void EventDispatcher::RemoveAllEventListeners()
{
    m_listeners.reset();
}

void EventDispatcher::DispatchEvent(Event* event)
{
    if (!event)
        return;
    if (!event->target)
        event->target = this;
    if (!m_listeners || m_listeners->empty())
        return;

    // Calls run on a snapshot, so listeners added or removed by a call do not
    // change who this dispatch reaches. Small snapshots stay on the stack.
    constexpr size_t kInline = 16;
    EventListener inlineSlots[kInline];
    std::vector<EventListener> heapSlots;
    EventListener* slots = inlineSlots;
    if (m_listeners->size() > kInline) {
        heapSlots.resize(m_listeners->size());
        slots = heapSlots.data();
    }
    size_t count = 0;
    for (const Entry& e : *m_listeners)
        if (e.type == event->type)
            slots[count++] = e.listener;

    // The event's current target keeps the dispatcher alive during the calls.
    for (size_t i = 0; i < count; ++i) {
        event->currentTarget = this;
        if (slots[i].function)
            slots[i].function(slots[i].context, event);
        if (event->stop)
            break;
    }
}
