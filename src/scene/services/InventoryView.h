// What the flights to and from the inventory ask of it: its strip's slots,
// the item icons, its parameter sets and tween presets, and the items
// taken out of it. The neutral answers are those of no inventory on screen.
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
};
