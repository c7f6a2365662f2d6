#include "gamedata/InventoryItemList.h"

#include "objects/CEventsManager.h"
#include "gamedata/PlayState.h"
#include "engine/services/Service.h"
#include "gamedata/services/WorldConditions.h"

namespace {

// Game event sent when an item leaves the list or is replaced.
constexpr int kInventoryGameGroup = 1;
constexpr int kItemRemovedEvent = 35;
// The scene objects' condition kind "this item left the inventory".
constexpr int kItemRemovedCondition = 20;

// Tells the scene objects that an item is gone: the waiting conditions
// first, then game event 35, which carries the name twice.
void AnnounceRemoval(const std::string& name)
{
    CEventsManager::PushArgument(name);
    Service<WorldConditions>::Get().AddTimedCall(kItemRemovedCondition, name, std::string());
    CEventsManager::PushArgument(name);
    CEventsManager::SendEvent(kInventoryGameGroup, kItemRemovedEvent, CEventsManager::AnySender);
}

InventoryItemRecord FreshRecord(const std::string& name, int32_t count, int32_t attributeA, int32_t attributeB)
{
    InventoryItemRecord record;
    record.name = name;
    record.count = count;
    record.attributeA = attributeA;
    record.attributeB = attributeB;
    return record;
}

}  // namespace

InventoryItemRecord* InventoryItemList::Find(const std::string& name)
{
    for (InventoryItemRecord& item : items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

const InventoryItemRecord* InventoryItemList::Find(const std::string& name) const
{
    return const_cast<InventoryItemList*>(this)->Find(name);
}

void InventoryItemList::Add(const std::string& name, int insertIndex, int32_t initialCount, int32_t attributeA,
                            int32_t attributeB, int32_t addedCount, const std::string& text)
{
    if (InventoryItemRecord* item = Find(name)) {
        item->count = static_cast<int32_t>(static_cast<uint32_t>(item->count) + static_cast<uint32_t>(addedCount));
        item->texts.push_back(text);
        return;
    }
    InventoryItemRecord record =
        FreshRecord(name, initialCount == -1 ? addedCount : initialCount, attributeA, attributeB);
    record.sourceText = text;
    record.texts.push_back(text);
    if (insertIndex >= 0 && static_cast<size_t>(insertIndex) < items.size()) {
        items.insert(items.begin() + insertIndex, std::move(record));
    } else {
        items.push_back(std::move(record));
    }
}

void InventoryItemList::TakeCount(const std::string& name, bool removeWhole)
{
    for (size_t i = 0; i < items.size(); ++i) {
        InventoryItemRecord& item = items[i];
        if (item.name != name) {
            continue;
        }
        if (item.holdCount > 0) {
            --item.holdCount;
            return;
        }
        --item.count;
        if (item.count <= 0 || removeWhole) {
            // The caller's name may be this very record's: keep a copy for
            // the announcement.
            const std::string removed = item.name;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            AnnounceRemoval(removed);
            return;
        }
    }
}

bool InventoryItemList::ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count,
                                    int32_t attributeA, int32_t attributeB, int32_t)
{
    size_t index = 0;
    while (index < items.size() && items[index].name != oldName) {
        ++index;
    }
    if (index == items.size()) {
        return false;
    }
    // Copies: either name may live in a record that the listeners or the
    // overwrite below change.
    const std::string oldCopy = oldName;
    const std::string newCopy = newName;
    CEventsManager::PushArgument(oldCopy);
    CEventsManager::SendEvent(kInventoryGameGroup, kItemRemovedEvent, CEventsManager::AnySender);
    // A listener may have changed the list meanwhile; never write past it.
    if (index < items.size()) {
        items[index] = FreshRecord(newCopy, count == -1 ? 1 : count, attributeA, attributeB);
    }
    return true;
}

void InventoryItemList::MoveToEnd(const std::string& name, int index)
{
    if (index >= 0 && static_cast<size_t>(index) >= items.size()) {
        return;
    }
    // Each swap carries the named record one place back; the others keep
    // their order.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].name == name) {
            std::swap(items[i], items[i + 1]);
        }
    }
}
