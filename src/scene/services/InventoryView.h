// What the flights to and from the inventory ask of it: its strip's slots,
// the item icons, its parameter sets and tween presets, the items taken out
// of it, and the elements that the hand-off of a found object adds. The neutral answers are those of no inventory on screen.
//
// Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

class hgeSprite;
struct TParam;
struct TweensPool;

// One slot of the inventory strip as the flights see it.
struct InventorySlotInfo {
    hgeVector position;  // the point of the slot on screen that flights aim at and icons stand on
    float width = 0.0f;  // every slot's size
    float height = 0.0f;
    int alpha = 255;     // the strip's own opacity while it fades in or out
};

class InventoryView {
public:
    virtual ~InventoryView() = default;

    // The strip of the toolbar panel (or of the right menu) and its slot
    // `slot`; false while no inventory is on screen. `info` is never null.
    virtual bool Slot(int slot, InventorySlotInfo* info) { (void)slot, (void)info; return false; }
    // True while the current profile has not yet had its first found item
    // shown in the opened inventory.
    virtual bool IsFirstItemPending() { return false; }
    // The inventory settings' parameter set of that name, or null.
    virtual const TParam* FindParam(const std::string& name) { (void)name; return nullptr; }
    // The object tween pool of that type number, or null.
    virtual const TweensPool* FindTweenPoolByType(int type) { (void)type; return nullptr; }
    // The icon of the object description of that name, or null.
    virtual hgeSprite* ItemIcon(const std::string& objectName) { (void)objectName; return nullptr; }
    // A flight out of the inventory takes its item: the strip's point and
    // the item's picture (null when the strip lacks it); false: no strip.
    virtual bool TakeItem(const std::string& name, hgeVector* start, hgeSprite** sprite) { (void)name, (void)start, (void)sprite; return false; }

    // ---- what the hand-off of found objects asks of the strip
    // The strip exists, shown or not.
    virtual bool HasStrip() { return false; }
    // A strip shut for good (its state 4) opens again for an arriving item.
    virtual void OpenForArrival() {}
    // The slot of the item's element, else of its reserved slot; -1: none.
    virtual int ItemSlot(const std::string& name) { (void)name; return -1; }
    // Keeps the slot after every element and reservation for a new item on
    // its way and answers it; -1 without a strip.
    virtual int ReserveSlot(const std::string& name) { (void)name; return -1; }
    // The first visible slot and the number of visible slots.
    virtual void VisibleSlots(int* first, int* count) { *first = 0, *count = 0; }
    // Moves the first visible slot by `step` slots.
    virtual void ScrollSlots(int step) { (void)step; }
    // The screen point of a slot whether the strip shows or not; false
    // without a strip.
    virtual bool SlotPoint(int slot, hgeVector* point) { (void)slot, (void)point; return false; }
    // An item has landed: its element is added (`pending` of it still in
    // flight, `slot` -1 for the next free one) for the game `gameNumber`
    // (-1 every game) from the scene object `sourceName`.
    virtual void AddElement(const std::string& name, int pending, int slot, int gameNumber, const std::string& sourceName) { (void)name, (void)pending, (void)slot, (void)gameNumber, (void)sourceName; }
    // The element of the item shows as new.
    virtual void MarkNew(const std::string& name) { (void)name; }
    // The strip is made to match the current profile's list again.
    virtual void RefreshState() {}
};
