// The items the player carries, in display order. Every game record of a
// progress block holds one list; the game flow decides which is in use.
// Items are identified by their exact name. Taking the last one of an item,
// or replacing an item, is announced to the scene objects (game event 35
// with the item's name, and the world objects' condition triggers).
//
// Plain values, copied whole; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InventoryItemRecord {
    std::string name;
    std::string sourceText;             // the text given when the item was made
    std::vector<std::string> texts;     // one entry per addition
    std::string extraText;
    int32_t count = 1;
    int32_t inFlightCount = 0;          // still flying to the inventory; moved into count on arrival
    int32_t holdCount = 0;              // while positive, a take lowers this instead of count
    int32_t reserved1 = 0;
    int32_t attributeA = 0;
    int32_t reserved2 = 0;
    float reservedFloat = 0.0f;
    int32_t reserved3 = 0;
    int32_t attributeB = -1;
};

class InventoryItemList {
public:
    std::vector<InventoryItemRecord> items;

    // The first record of that name, or null.
    InventoryItemRecord* Find(const std::string& name);
    const InventoryItemRecord* Find(const std::string& name) const;
    // Adds `addedCount` of an item present (its texts grow by `text`), or
    // makes a record: count = initialCount, or addedCount when initialCount
    // is -1; inserted before `insertIndex` when that is a valid index,
    // appended otherwise.
    void Add(const std::string& name, int insertIndex, int32_t initialCount, int32_t attributeA,
             int32_t attributeB, int32_t addedCount, const std::string& text);
    // Takes one of the item (its hold count first); a record that runs out,
    // or every record with `removeWhole`, is removed and announced.
    void TakeCount(const std::string& name, bool removeWhole);
    void Take(const std::string& name) { TakeCount(name, true); }
    // Turns the first record named `oldName` into a fresh record of
    // `newName` in place (count 1 for -1); announces the old name. False when
    // there is no such record.
    bool ReplaceItem(const std::string& oldName, const std::string& newName, int32_t count, int32_t attributeA,
                     int32_t attributeB, int32_t unused = 0);
    // Moves the named item behind all others; nothing when `index` is not
    // below the number of records.
    void MoveToEnd(const std::string& name, int index);

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
};
