// The objects waiting for game events.

#include "scene/ObjectEventWaits.h"

WaitCondition WaitCondition::Parse(const std::string& text, bool any)
{
    WaitCondition condition;
    condition.any = any;
    condition.text = text;
    return condition;
}

std::string WaitCondition::Format() const
{
    return {};
}

void ObjectEventWaits::Add(const std::string&, const std::string&, bool, CWorldObject*) {}
void ObjectEventWaits::Fire(int, const std::string&, const std::string&) {}
void ObjectEventWaits::MarkObjectRemoved(CWorldObject*) {}
void ObjectEventWaits::PurgeRemoved() {}
void ObjectEventWaits::RemoveObject(CWorldObject*) {}
void ObjectEventWaits::Clear()
{
    m_waits.clear();
}

const std::list<ObjectEventWaits::Group>* ObjectEventWaits::GetGroups(int eventIndex) const
{
    auto it = m_waits.find(eventIndex);
    return it == m_waits.end() ? nullptr : &it->second;
}
