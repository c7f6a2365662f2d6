// The objects waiting for game events.
//
// Firing an event iterates the waiting objects, and an iterating object adds
// new waits, fires further events and may even leave the scene. So a fire
// never holds an iterator across an iteration: it finds its groups again by
// serial number, and a completed group leaves the table before its objects
// move on (a wait the objects add while moving on is a new one).

#include "scene/ObjectEventWaits.h"

#include <algorithm>
#include <cctype>

#include "media/CSoundSystem.h"
#include "objects/names/GameEventNames.h"
#include "scene/CWorldObject.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

constexpr int kIterateObjectInStates = GE_ITERATE_OBJECT_IN_STATES;

// The node lists of completed groups whose objects are moving on; an object
// that leaves meanwhile is marked removed there too.
std::vector<std::list<ObjectEventWaits::Node>*> g_waitsInFlight;

std::string WaitsWithoutSpaces(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
    return out;
}

// The current state of the object (its index clamped into the list), or null.
const TStateHidingObjDesc* WaitsCurrentState(const CWorldObject* object)
{
    const THidingObjectDesc* description = object->m_pDescription;
    if (!description || description->states.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(description->states.size()) - 1;
    return &description->states[std::clamp(object->m_nCurrentState, 0, last)];
}

void WriteBackPairs(const ObjectEventWaits::Group& group)
{
    const std::string text = group.condition.Format();
    for (const ObjectEventWaits::Node& node : group.objects) {
        node.object->SetPendingEventParams(text);
    }
}

// A pair (name, state) already met is awaited again when that object has
// moved on to another state before the whole condition held.
void RearmIterateInStates(ObjectEventWaits::Group& group, const std::string& name, const std::string& state)
{
    if (group.objects.empty()) {
        return;
    }
    const TStateHidingObjDesc* current = WaitsCurrentState(group.objects.front().object);
    if (!current || current->event_parameters.empty() ||
        current->event != GameEventNames::GetName(kIterateObjectInStates)) {
        return;
    }
    const WaitCondition wanted = WaitCondition::Parse(current->event_parameters, false);
    auto& pairs = group.condition.pairs;
    bool appended = false;
    for (const auto& pair : wanted.pairs) {
        if (pair.first != name || pair.second == state) {
            continue;
        }
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
            pairs.push_back(pair);
            appended = true;
        }
    }
    if (appended) {
        WriteBackPairs(group);
    }
}

bool EveryGroupEmpty(const std::list<ObjectEventWaits::Group>& groups)
{
    return std::all_of(groups.begin(), groups.end(),
                       [](const ObjectEventWaits::Group& group) { return group.objects.empty(); });
}

}  // namespace

WaitCondition WaitCondition::Parse(const std::string& text, bool any)
{
    WaitCondition condition;
    condition.any = any;
    condition.text = text;
    const std::string plain = WaitsWithoutSpaces(text);
    size_t start = 0;
    while (start <= plain.size()) {
        size_t end = plain.find(';', start);
        if (end == std::string::npos) {
            end = plain.size();
        }
        std::vector<std::string> pieces;
        size_t pieceStart = start;
        while (pieceStart <= end) {
            size_t pieceEnd = plain.find('|', pieceStart);
            if (pieceEnd == std::string::npos || pieceEnd > end) {
                pieceEnd = end;
            }
            if (pieceEnd > pieceStart) {
                pieces.push_back(plain.substr(pieceStart, pieceEnd - pieceStart));
            }
            pieceStart = pieceEnd + 1;
        }
        if (!pieces.empty()) {
            condition.pairs.emplace_back(pieces[0], pieces.size() > 1 ? pieces[1] : std::string());
        }
        start = end + 1;
    }
    return condition;
}

std::string WaitCondition::Format() const
{
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) {
            text += ';';
        }
        text += key;
        text += '|';
        text += value;
    }
    return text;
}

void ObjectEventWaits::Add(const std::string& eventName, const std::string& parameters, bool any,
                           CWorldObject* object)
{
    if (eventName.empty() || !object) {
        return;
    }
    const int index = GameEventNames::GetCode(eventName);
    if (index < 0) {
        return;
    }
    std::list<Group>& groups = m_waits[index];
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
        return g.condition.text == parameters && g.condition.any == any;
    });
    if (group == groups.end()) {
        Group fresh;
        fresh.condition = WaitCondition::Parse(parameters, any);
        fresh.serial = m_nextSerial++;
        fresh.objects.push_back(Node{object, false});
        groups.push_back(std::move(fresh));
    } else {
        auto node = std::find_if(group->objects.begin(), group->objects.end(),
                                 [object](const Node& n) { return n.object == object; });
        if (node == group->objects.end()) {
            group->objects.push_back(Node{object, false});
        } else {
            node->removed = false;
        }
    }
    object->SetPendingEventParams(parameters);
}

void ObjectEventWaits::Fire(int eventIndex, const std::string& a, const std::string& b)
{
    std::vector<unsigned long> serials;
    if (auto it = m_waits.find(eventIndex); it != m_waits.end()) {
        for (const Group& group : it->second) {
            serials.push_back(group.serial);
        }
    }

    for (unsigned long serial : serials) {
        auto events = m_waits.find(eventIndex);
        if (events == m_waits.end()) {
            break;
        }
        std::list<Group>& groups = events->second;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [serial](const Group& g) { return g.serial == serial; });
        if (group == groups.end()) {
            continue;
        }
        auto& pairs = group->condition.pairs;
        const size_t before = pairs.size();
        std::erase_if(pairs, [&](const auto& pair) { return pair.first == a && pair.second == b; });
        if (pairs.size() == before) {
            if (eventIndex == kIterateObjectInStates) {
                RearmIterateInStates(*group, a, b);
            }
            continue;
        }
        if (group->condition.any) {
            pairs.clear();
        }
        WriteBackPairs(*group);
        if (!pairs.empty()) {
            continue;
        }

        // The wait is over: the group leaves the table, then its objects
        // move on.
        std::list<Group> done;
        done.splice(done.begin(), groups, group);
        g_waitsInFlight.push_back(&done.front().objects);
        SceneGame* actingGame = g_pSceneGame ? g_pSceneGame : g_pSubGame;
        for (Node& node : done.front().objects) {
            CWorldObject* object = node.object;
            if (node.removed || object->IsIterating()) {
                continue;
            }
            if (SceneGame* owner = object->GetGame(); owner && !owner->IsReady()) {
                continue;
            }
            if (actingGame) {
                actingGame->ActionForObjects(object);
            }
            if (!node.removed) {
                object->IterateState(-1, false);
            }
        }
        g_waitsInFlight.pop_back();
    }

    if (auto it = m_waits.find(eventIndex); it != m_waits.end() && EveryGroupEmpty(it->second)) {
        m_waits.erase(it);
    }
    CSoundSystem::UnblockAutoMusic();
}

void ObjectEventWaits::MarkObjectRemoved(CWorldObject* object)
{
    for (auto& [index, groups] : m_waits) {
        for (Group& group : groups) {
            for (Node& node : group.objects) {
                if (node.object == object) {
                    node.removed = true;
                }
            }
        }
    }
    for (std::list<Node>* nodes : g_waitsInFlight) {
        for (Node& node : *nodes) {
            if (node.object == object) {
                node.removed = true;
            }
        }
    }
}

void ObjectEventWaits::PurgeRemoved()
{
    for (auto events = m_waits.begin(); events != m_waits.end();) {
        std::list<Group>& groups = events->second;
        for (Group& group : groups) {
            group.objects.remove_if([](const Node& node) { return node.removed; });
        }
        groups.remove_if([](const Group& group) { return group.objects.empty(); });
        events = groups.empty() ? m_waits.erase(events) : std::next(events);
    }
}

void ObjectEventWaits::RemoveObject(CWorldObject* object)
{
    for (auto events = m_waits.begin(); events != m_waits.end();) {
        std::list<Group>& groups = events->second;
        for (Group& group : groups) {
            group.objects.remove_if([object](const Node& node) { return node.object == object; });
        }
        groups.remove_if([](const Group& group) { return group.objects.empty(); });
        events = groups.empty() ? m_waits.erase(events) : std::next(events);
    }
    // An object going away while its completed group moves on is skipped,
    // never touched.
    for (std::list<Node>* nodes : g_waitsInFlight) {
        for (Node& node : *nodes) {
            if (node.object == object) {
                node.removed = true;
            }
        }
    }
}

void ObjectEventWaits::Clear()
{
    m_waits.clear();
}

const std::list<ObjectEventWaits::Group>* ObjectEventWaits::GetGroups(int eventIndex) const
{
    auto it = m_waits.find(eventIndex);
    return it == m_waits.end() ? nullptr : &it->second;
}
