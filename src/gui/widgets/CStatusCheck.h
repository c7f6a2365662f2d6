// The slider and percentage bar: a bar whose visible length follows a value
// from 0 to 100, with a draggable handle (a button among the control's own
// sub-controls). Volume and gamma sliders, the music player, the custom
// difficulty and the minigames' sliders are all one.
//
// It reports on the event bus (GUI group, itself as sender): 19 when a drag
// of the handle starts, 20 when its value changes (track click or drag
// step), 21 when a drag ends with the mouse button let go. Owners read the
// value with GetPercent and set it, silently, with SetPercent.
//
// Ownership: the handle belongs to the child interface; the back sprite to
// the element's resource script; the drag sound's channel is held counted
// and stopped when the slider dies. Main thread only.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"
#include "media/CSoundSystem.h"
#include "media/MouseState.h"

class hgeSprite;

// What the slider asks of a button among its sub-controls. The button
// class implements it; anything else counts as a handle that is never
// pressed.
class IStatusCheckButton {
public:
    // 0 normal, 1 hover, 2 pressed, 3 pressed-checked, 4 disabled.
    virtual int GetButtonState() = 0;
    // Keeps the button pressed while the mouse button is held, even once
    // the pointer has left it: a handle must not drop out of a fast drag.
    virtual void SetKeepPressed(bool keep) = 0;

protected:
    ~IStatusCheckButton() = default;
};

class CStatusCheck : public CBaseGui {
public:
    CStatusCheck();
    ~CStatusCheck() override;

    bool HitTest(const hgeVector& screenPoint) override;
    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;
    void SetEnable(bool enable) override;

    // The reported value: the position, or 100 minus it when reversed.
    float GetPercent() const;
    // Stores the value and moves the handle to match; raises no event.
    void SetPercent(float value);
    // The handle's button state, 0 without a handle button.
    int GetHandleState();
    void SetTrackClicksBlocked(bool blocked) { m_bTrackClicksBlocked = blocked; }
    // Forgets a drag in progress: no event, the drag sound untouched.
    void CancelDrag() { m_bDragging = false; }

    // The handle control (by "act_but_id"), null when there is none.
    CBaseGui* GetHandle();
    bool IsDragging() const { return m_bDragging; }
    float GetPositionValue() const { return m_fPosition; }
    int GetType() const { return m_nType; }
    bool IsReversed() const { return m_bReverse; }
    int GetWidthEdge() const { return m_nWidthEdge; }
    const std::string& GetPercentageTextName() const { return m_srPercentageText; }
    hgeSprite* GetBackSprite() const { return m_pBackSprite; }
    const SpeedSound& GetDragSound() const { return m_dragSound; }

protected:
    // Every slider field, for the Clone of this class and of its subclasses.
    void CopyStatusCheckFields(const CStatusCheck& source);

private:
    void PlaceHandle();
    // The bar's full width and height: the stored texture rectangle's
    // right and bottom edges.
    float BarWidth() const;
    float BarHeight() const;
    // The drag of a pressed handle for this update; false when it rests
    // against an end and the update stops here.
    bool StepDrag(CBaseGui* handle, float dt);

    int m_nType = 0;
    bool m_bReverse = false;
    bool m_bTrackClicksBlocked = false;
    float m_fPosition = 0.0f;
    std::string m_srPercentageText;
    int m_nHandleId = 0;
    hgeVector m_vDragStart;
    bool m_bDragging = false;
    bool m_bHandleWasPressed = false;
    bool m_bMouseWasDown = false;
    int m_nWidthEdge = 0;
    hgeSprite* m_pBackSprite = nullptr;
    SpeedSound m_dragSound;
};
