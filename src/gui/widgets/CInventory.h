// The game's inventory: the strip of the tool bar ("inventory" inside
// "toolbar_panel") filled from what the current player carries in the
// current profile. RefreshState makes the strip match the profile's list;
// found objects arrive through AddElement at the end of their flight and
// are marked new; flights out of the inventory take their item from it.
// While it lives it answers the scene's flights (Service<InventoryView>):
// where its slots are and which item a flight takes. Interface files make
// it by the class name "CInventory"; its "back_inv" child is the panel it
// sits on.
//
// This is the inventory's plain form: the open and close animations, the
// item descriptions and the new-item popup come with the full inventory.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "gui/widgets/CMultiElement.h"

class CInventory : public CMultiElement {
public:
    CInventory();
    ~CInventory() override;

    void Update(float dt) override;
    CBaseGui* Clone() override;

    // Makes the strip match the current profile's list: elements whose item
    // is gone, or belongs to another category or game, go; items of the
    // scene come in or take their new count. An item still flying in comes
    // in only when it is the one named.
    void RefreshState(const std::string& name = std::string());
    // The next update refreshes the whole strip.
    void RequestRefresh() { m_bRefreshPending = true; }
    // Sets or clears the drag lock (a game with "block_drag" on).
    void SetShownFlag(bool on) { SetDragLock(on); }
    // The element of that item shows as new until the player looks.
    void MarkNew(const std::string& name);
    // A flight out of the inventory takes one of the item: the strip
    // scrolls to it, and the element goes with its last one. False without
    // such an element; otherwise its slot point and picture.
    bool TakeItem(const std::string& name, hgeVector* point, hgeSprite** picture);
    // The panel the strip sits on, or null.
    CBaseGui* GetBackControl();
    // 4 closed, 1 opened by a hand-off.
    int GetOpenState() const { return m_nOpenState; }
    void SetOpenState(int state) { m_nOpenState = state; }

private:
    class Answers;

    bool m_bRefreshPending = false;
    int m_nOpenState = 4;
    std::unique_ptr<Answers> m_pAnswers;
};
