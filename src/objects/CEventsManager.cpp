#include "objects/CEventsManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "objects/CEventObject.h"

namespace {

using Callback = CEventsManager::Callback;
using ListenerKey = CEventsManager::ListenerKey;
using ListenerEntry = CEventsManager::ListenerEntry;
using PendingRemoval = CEventsManager::PendingRemoval;
using KeyMap = std::map<ListenerKey, std::vector<ListenerEntry>>;
using ArgumentFrame = std::vector<std::string>;

// 0 before the bus is built, 1 while it lives, 2 once it is destroyed.
// Zero-initialised before any constructor runs.
int g_busState = 0;

struct BusState {
    std::map<int32_t, KeyMap> listeners;
    std::vector<PendingRemoval> removals;
    ArgumentFrame pending;
    // One frame per delivery in progress; frames above `depth` are spare
    // storage kept for the next deliveries. A deque keeps references to
    // the frames valid while nested deliveries add more.
    std::deque<ArgumentFrame> frames;
    size_t depth = 0;
    uint64_t nextSerial = 0;
    // Bumped whenever an entry is erased at once; a delivery re-checks its
    // copied entries only when this moved since it took its copy.
    uint64_t removalEpoch = 0;

    BusState() { g_busState = 1; }
    ~BusState() { g_busState = 2; }
    BusState(const BusState&) = delete;
    BusState& operator=(const BusState&) = delete;
};

const ArgumentFrame& NoArguments();

BusState& Instance()
{
    // Built before the bus so that it outlives it.
    NoArguments();
    static BusState bus;
    return bus;
}

const ArgumentFrame& NoArguments()
{
    static const ArgumentFrame none;
    return none;
}

// Null once the bus has been destroyed at exit.
BusState* Bus()
{
    if (g_busState == 2)
        return nullptr;
    return &Instance();
}

// The bus exists before the program's entry point runs.
[[maybe_unused]] const bool g_builtEarly = (Bus(), true);

CEventObject* Mutable(const CEventObject* p)
{
    return const_cast<CEventObject*>(p);
}

bool PendingMatch(const BusState& b, int group, int id, const CEventObject* sender, const void* context,
                  Callback callback)
{
    for (const PendingRemoval& r : b.removals) {
        if (r.group == group && r.id == id && r.sender == sender && r.context == context &&
            (r.callback == callback || r.callback == nullptr))
            return true;
    }
    return false;
}

// Erases the entries the record names from one group; empty keys under the
// record's id (and sender) go too.
bool ApplyRemoval(BusState& b, const PendingRemoval& rec)
{
    auto g = b.listeners.find(rec.group);
    if (g == b.listeners.end())
        return false;
    KeyMap& keys = g->second;
    bool removed = false;
    for (auto it = keys.lower_bound(ListenerKey{rec.id, nullptr}); it != keys.end() && it->first.id == rec.id;) {
        if (rec.sender && it->first.sender != rec.sender) {
            ++it;
            continue;
        }
        std::vector<ListenerEntry>& entries = it->second;
        const size_t before = entries.size();
        std::erase_if(entries, [&](const ListenerEntry& e) {
            return e.context == rec.context && (rec.callback == nullptr || e.callback == rec.callback);
        });
        removed = removed || entries.size() != before;
        if (entries.empty())
            it = keys.erase(it);
        else
            ++it;
    }
    if (removed)
        ++b.removalEpoch;
    return removed;
}

bool IsLive(const BusState& b, int group, const ListenerKey& key, uint64_t serial)
{
    auto g = b.listeners.find(group);
    if (g == b.listeners.end())
        return false;
    auto k = g->second.find(key);
    if (k == g->second.end())
        return false;
    return std::any_of(k->second.begin(), k->second.end(),
                       [&](const ListenerEntry& e) { return e.serial == serial; });
}

// A delivery's copy of one key's entries; small lists stay on the stack.
class Snapshot {
public:
    explicit Snapshot(const std::vector<ListenerEntry>& entries) : m_count(entries.size())
    {
        if (m_count <= kLocal) {
            std::copy(entries.begin(), entries.end(), m_local);
            m_data = m_local;
        } else {
            m_heap = entries;
            m_data = m_heap.data();
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const ListenerEntry* begin() const { return m_data; }
    const ListenerEntry* end() const { return m_data + m_count; }

private:
    static constexpr size_t kLocal = 16;
    size_t m_count;
    ListenerEntry m_local[kLocal];
    std::vector<ListenerEntry> m_heap;
    const ListenerEntry* m_data = nullptr;
};

// One key's pass of a delivery. The key and group are looked up afresh,
// since a callback of an earlier pass may have erased them.
void DeliverPass(BusState& b, int group, const ListenerKey& key, CEventObject* sender, uint64_t lastSerial)
{
    auto g = b.listeners.find(group);
    if (g == b.listeners.end())
        return;
    auto k = g->second.find(key);
    if (k == g->second.end() || k->second.empty())
        return;
    const Snapshot copy(k->second);
    const uint64_t epoch = b.removalEpoch;
    for (const ListenerEntry& e : copy) {
        // Listeners registered by a callback of this delivery (into the
        // every-sender key during the sender pass) wait for the next one.
        if (!e.callback || e.serial > lastSerial)
            continue;
        // An entry erased by an earlier callback of this delivery (its
        // object destroyed, a scene cleared, a removal applied at once) is
        // not called from the copy.
        if (b.removalEpoch != epoch && !IsLive(b, group, key, e.serial))
            continue;
        if (PendingMatch(b, group, key.id, sender, e.context, e.callback))
            continue;
        e.callback(sender, e.context);
    }
}

// The argument frame of one delivery: takes the pending arguments on entry,
// is popped on exit.
class FrameScope {
public:
    explicit FrameScope(BusState& b) : m_b(b)
    {
        if (b.depth == b.frames.size())
            b.frames.emplace_back();
        ArgumentFrame& f = b.frames[b.depth++];
        f.clear();
        f.swap(b.pending);
    }
    ~FrameScope() { m_b.frames[--m_b.depth].clear(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    BusState& m_b;
};

}  // namespace

void CEventsManager::AddListener(int group, int id, const CEventObject* senderIn, Context context,
                                 Callback callback, bool sceneScoped)
{
    BusState* b = Bus();
    if (!b || !senderIn)
        return;
    CEventObject* sender = Mutable(senderIn);
    const PendingRemoval same{group, id, sender, context, callback};
    if (PendingMatch(*b, group, id, sender, context.get(), callback))
        std::erase(b->removals, same);
    std::vector<ListenerEntry>& entries = b->listeners[group][ListenerKey{id, sender}];
    for (const ListenerEntry& e : entries) {
        if (e.callback == callback && e.context == context.get())
            return;
    }
    entries.push_back(ListenerEntry{callback, context.get(), static_cast<uint8_t>(sceneScoped ? 1 : 0),
                                    ++b->nextSerial});
}

void CEventsManager::SendEvent(int group, int id, const CEventObject* senderIn)
{
    BusState* b = Bus();
    if (!b || b->listeners.empty())
        return;
    CEventObject* sender = Mutable(senderIn);
    FrameScope frame(*b);
    const uint64_t lastSerial = b->nextSerial;
    if (sender != AnySender)
        DeliverPass(*b, group, ListenerKey{id, sender}, sender, lastSerial);
    DeliverPass(*b, group, ListenerKey{id, AnySender}, sender, lastSerial);
}

void CEventsManager::PushArgument(const std::string& text)
{
    if (BusState* b = Bus())
        b->pending.push_back(text);
}

std::optional<std::string> CEventsManager::GetArgument(size_t k)
{
    BusState* b = Bus();
    if (!b || b->depth == 0)
        return std::nullopt;
    const ArgumentFrame& f = b->frames[b->depth - 1];
    if (k >= f.size())
        return std::nullopt;
    return f[k];
}

const std::vector<std::string>& CEventsManager::GetArguments()
{
    BusState* b = Bus();
    if (!b)
        return NoArguments();
    return b->depth == 0 ? b->pending : b->frames[b->depth - 1];
}

bool CEventsManager::HasListener(int group, int id, const CEventObject* senderIn)
{
    BusState* b = Bus();
    if (!b)
        return false;
    CEventObject* sender = Mutable(senderIn);
    auto g = b->listeners.find(group);
    if (g == b->listeners.end())
        return false;
    auto k = g->second.find(ListenerKey{id, sender});
    if (k == g->second.end())
        return false;
    return std::any_of(k->second.begin(), k->second.end(), [&](const ListenerEntry& e) {
        return e.callback && !PendingMatch(*b, group, id, sender, e.context, e.callback);
    });
}

void CEventsManager::QueueRemoval(int group, int id, const CEventObject* sender, Context context,
                                  Callback callback)
{
    if (BusState* b = Bus())
        b->removals.push_back(PendingRemoval{group, id, sender, context, callback});
}

void CEventsManager::QueueRemovalAll(int group, int id, Context context)
{
    QueueRemoval(group, id, nullptr, context, nullptr);
}

bool CEventsManager::IsPendingRemoval(int group, int id, const CEventObject* sender, Context context,
                                      Callback callback)
{
    BusState* b = Bus();
    return b && PendingMatch(*b, group, id, sender, context.get(), callback);
}

void CEventsManager::FlushRemovals()
{
    BusState* b = Bus();
    if (!b)
        return;
    // No callback runs here, so nothing can queue more while we apply.
    std::vector<PendingRemoval> queue;
    queue.swap(b->removals);
    for (const PendingRemoval& rec : queue)
        ApplyRemoval(*b, rec);
}

void CEventsManager::Update(float dt)
{
    (void)dt;
    FlushRemovals();
}

void CEventsManager::PurgeRemovedListeners()
{
    FlushRemovals();
}

void CEventsManager::ClearSceneListeners()
{
    BusState* b = Bus();
    if (!b)
        return;
    b->removals.clear();
    for (auto g = b->listeners.begin(); g != b->listeners.end();) {
        KeyMap& keys = g->second;
        for (auto k = keys.begin(); k != keys.end();) {
            std::erase_if(k->second, [](const ListenerEntry& e) { return e.sceneScoped != 0; });
            if (k->second.empty())
                k = keys.erase(k);
            else
                ++k;
        }
        if (keys.empty())
            g = b->listeners.erase(g);
        else
            ++g;
    }
    ++b->removalEpoch;
}

void CEventsManager::RemoveContext(Context context, const int& id)
{
    BusState* b = Bus();
    if (!b)
        return;
    // The id is read once: callers may pass a member of the dying object.
    const int wanted = id;
    bool removed = false;
    for (auto& [group, keys] : b->listeners) {
        for (auto& [key, entries] : keys) {
            if (wanted != -1 && key.id != wanted)
                continue;
            const size_t before = entries.size();
            std::erase_if(entries, [&](const ListenerEntry& e) { return e.context == context.get(); });
            removed = removed || entries.size() != before;
        }
    }
    if (removed)
        ++b->removalEpoch;
}

void CEventsManager::RemoveSender(const CEventObject* senderIn)
{
    BusState* b = Bus();
    if (!b || !senderIn)
        return;
    CEventObject* sender = Mutable(senderIn);
    bool removed = false;
    for (auto& [group, keys] : b->listeners) {
        removed = std::erase_if(keys, [&](const auto& kv) { return kv.first.sender == sender; }) != 0 || removed;
    }
    if (removed)
        ++b->removalEpoch;
}

bool CEventsManager::RemoveListener(const PendingRemoval& removal)
{
    BusState* b = Bus();
    return b && ApplyRemoval(*b, removal);
}

void CEventsManager::RemoveAll()
{
    BusState* b = Bus();
    if (!b)
        return;
    b->listeners.clear();
    b->removals.clear();
    b->pending.clear();
    ++b->removalEpoch;
}

bool CEventsManager::IsAlive()
{
    return g_busState == 1;
}

int CEventsManager::CountEntries(int group, int id, const CEventObject* sender)
{
    BusState* b = Bus();
    if (!b)
        return -1;
    auto g = b->listeners.find(group);
    if (g == b->listeners.end())
        return -1;
    auto k = g->second.find(ListenerKey{id, Mutable(sender)});
    return k == g->second.end() ? -1 : static_cast<int>(k->second.size());
}

size_t CEventsManager::GroupCount()
{
    BusState* b = Bus();
    return b ? b->listeners.size() : 0;
}

size_t CEventsManager::QueuedRemovalCount()
{
    BusState* b = Bus();
    return b ? b->removals.size() : 0;
}

void CEventsManager::ForgetObject(const CEventObject* object)
{
    if (g_busState != 1 || !object)
        return;
    BusState* b = &Instance();
    RemoveContext(object, -1);
    RemoveSender(object);
    // Queued removals that name the dead object could only ever hit a new
    // object built later at the same address: drop them.
    CEventObject* self = Mutable(object);
    std::erase_if(b->removals, [&](const PendingRemoval& r) {
        return r.context == static_cast<void*>(self) || r.sender == self;
    });
}
