// The inventory strip: a row of square slots, each showing one element (an
// item the player holds), of which a fixed number is visible at a time and
// the rest is reached by scrolling with the two arrow buttons (child ids 1
// and 2). Objects still flying into the strip hold a reserved slot, so a
// flight knows where it lands before its item arrives. Interface files
// make it by the class name "CMultiElement"; the game's inventory
// (CInventory) is one. Its layout comes from the control's parameters
// ("width_segment", "height_segment", "delta_with_segment", "hos_spot_x",
// "hos_spot_y", "max_visible", "center_shift", "inv_spt_get_scale") and a
// game may swap it for another control's for as long as it runs
// (ApplyLayout).
//
// This is the strip's plain form: elements are records with a picture and
// a count, laid out by position; the drawing of the elements, dragging
// them out, hover effects, a slot curve and the clip region come with the
// full strip.
//
// Ownership: the elements belong to the strip; their pictures to the
// resource managers. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"

class hgeSprite;

// One element of the strip: an item in its slot.
struct InvElement {
    std::string name;           // the item's name, the key of the profile's inventory list
    std::string descName;       // the scene object's name its description is found under
    int count = 0;              // how many of the item the element shows
    int gameNumber = -1;        // the game the element belongs to; -1 for every game
    bool isNew = false;         // the player has not looked at it yet
    hgeSprite* icon = nullptr;  // its picture when one is known; not owned
};

class CMultiElement : public CBaseGui {
public:
    CMultiElement();
    ~CMultiElement() override;

    bool Init() override;
    void Update(float dt) override;
    CBaseGui* Clone() override;

    // ------------------------------------------------------------ elements
    // Puts an item into the strip: into the element of that name, else the
    // element at `index`, else a new one at the end. The count shown is the
    // current profile's count of the item (`count` without a record) less
    // the objects still flying in (`pending`). The item's reservation ends.
    void AddElement(const std::string& name, int count, int index, int pending, bool withParticles,
                    int gameNumber, const std::string& objectName);
    // Takes the first element of that name out and closes the gap.
    virtual void RemoveElement(const std::string& name);
    void RemoveElementAt(int position);
    // Every element and every reservation goes.
    virtual void ClearElements();
    // The element of that name, else the slot reserved for it, else -1.
    int IndexOf(const std::string& name) const;
    InvElement* FindElement(const std::string& name);
    InvElement* GetElementAt(int index);
    // Empty for an index out of range.
    std::string GetElementName(int index) const;
    int GetElementCount() const { return static_cast<int>(m_vElements.size()); }
    // Elements plus reservations.
    int GetSlotCount() const { return GetElementCount() + static_cast<int>(m_vReservations.size()); }

    // ------------------------------------------------------- reservations
    // A flight towards the strip keeps the slot after every element and
    // every earlier reservation; nothing when the item has an element or a
    // reservation already. Answers the slot.
    int ReserveSlot(const std::string& name);
    const std::vector<std::pair<std::string, int>>& GetReservations() const { return m_vReservations; }
    // Objects are on their way into the strip.
    bool HasItemFlight() const { return !m_vReservations.empty(); }

    // -------------------------------------------------------------- layout
    // The point of a slot: the strip's position plus the hot spot plus
    // `index` slots on, less the scrolled-away slots; while the strip is not
    // full and has a centre shift, the row is centred on that shift (an
    // empty strip as if it held one element).
    hgeVector GetSlotPosition(int index) const;
    // The slot of the element of that name, else its reservation, else the
    // next free slot.
    hgeVector GetSlotPositionFor(const std::string& name) const;
    // The slot point of the element; (9999, 9999) when the strip lacks it.
    hgeVector GetElementPosition(const std::string& name) const;
    float GetSlotWidth() const { return m_fSlotWidth; }
    float GetSlotHeight() const { return m_fSlotHeight; }
    hgeVector GetSlotSize() const { return hgeVector(m_fSlotWidth, m_fSlotHeight); }
    float GetSlotSpacing() const { return m_fSlotSpacing; }
    const hgeVector& GetHotSpot() const { return m_vHotSpot; }
    float GetCenterShift() const { return m_fCenterShift; }
    float GetWindowIconScale() const { return m_fWindowIconScale; }
    int GetVisibleCount() const { return m_nVisibleCount; }
    int GetScrollIndex() const { return m_nScrollIndex; }
    int GetLastScrollIndex() const { return m_nLastScrollIndex; }
    const std::string& GetLastElementName() const { return m_srLastElementName; }
    // Moves the first visible slot by `step` when that stays inside the
    // elements; nothing while an element is held.
    void Scroll(int step);
    // An arrow button was clicked: Scroll, then the "scroll_sound" (also
    // at either end).
    void OnScrollButton(int step);
    // Sets the first visible slot as it is given.
    void ScrollTo(int index);
    // "default": the strip's own layout again; another name: the layout of
    // the GUI element of that name, where it gives one (nothing without such
    // an element).
    void ApplyLayout(const std::string& name);
    // Where the tool bar keeps its lock button, from the strip's position.
    hgeVector GetLockDelta() const { return m_vLockDelta; }

    // ------------------------------------------------------------ dragging
    // 0 idle, 1 held, 2 dropped on a target, 3 return requested, 4 return
    // flight.
    int GetDragState() const { return m_nDragState; }
    // While locked no element can be taken out.
    void SetDragLock(bool locked) { m_bDragLock = locked; }
    bool IsDragLocked() const { return m_bDragLock; }

protected:
    // The layout read from an element's parameters; with `givenOnly`,
    // absent or zero values keep what the strip has.
    void ReadLayout(const CBaseGui& source, bool givenOnly);
    void CopyStripFrom(const CMultiElement& source);

    std::vector<InvElement> m_vElements;
    std::vector<std::pair<std::string, int>> m_vReservations;
    int m_nDragState = 0;
    int m_nScrollIndex = 0;
    int m_nLastScrollIndex = 0;
    std::string m_srLastElementName;
    float m_fSlotWidth = 0.0f;
    float m_fSlotHeight = 0.0f;
    float m_fSlotSpacing = 0.0f;
    hgeVector m_vHotSpot;
    int m_nVisibleCount = 1;
    float m_fCenterShift = 0.0f;
    float m_fWindowIconScale = 1.0f;
    hgeVector m_vLockDelta;
    std::string m_srScrollSound;
    bool m_bDragLock = false;
    CBaseGui* m_pScrollBack = nullptr;
    CBaseGui* m_pScrollForward = nullptr;
};
