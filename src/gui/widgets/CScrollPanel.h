// The scroll panel: a container that lines its child controls up in a row
// (horizontal) or a column (vertical) and lets the player drag them along,
// touch-style. A drag is claimed only when the swipe runs mainly along the
// panel's axis, the content follows the pointer half the remaining way per
// frame, coasts after release with falling speed, and never scrolls past
// its ends. Interface files make it by the type "ScrollPanel" only.
//
// At most one panel in the whole GUI owns a drag at a time; the owner and
// the swipe axis detected so far are shared by all panels.
//
// Ownership: the items are the panel's display children and are not
// counted by the panel; the clip elements belong to their interface. The
// pointer is read in logical screen coordinates, the space every rectangle
// of the GUI lives in. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"

class CScrollPanel : public CBaseGui {
public:
    static constexpr int kVertical = 0;
    static constexpr int kHorizontal = 1;
    static constexpr int kAxisUndecided = 2;

    CScrollPanel();
    ~CScrollPanel() override;

    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;

    // Places the element after the last item and appends it.
    void AddItem(CBaseGui* element);
    // Makes the element a display child of the panel, then AddItem.
    void AttachItem(CBaseGui* element);
    // The smoothing step: the content closes part of the wanted move.
    void ScrollBy(float d);
    void MoveItems(float d);
    // The largest part of the move along the axis the ends allow.
    float ClampScroll(float d) const;
    // Closes the gaps of hidden items (always with force).
    void Relayout(bool force);
    void SetItemsEnabled(bool enabled);
    void SetLocked(bool locked) { m_bLocked = locked; }
    void SetInteractive(bool interactive) { m_bInteractive = interactive; }
    void SetScrollEnabled(bool enabled) { m_bScrollEnabled = enabled; }
    void SetPropagateEnabling(bool propagate) { m_bPropagateEnabling = propagate; }
    void ResetScroll();
    int GetItemCount() const { return static_cast<int>(m_vItems.size()); }
    CBaseGui* GetItem(int index) const { return m_vItems[static_cast<size_t>(index)]; }
    // Whether the point (logical screen) lies on the panel.
    bool IsMouseOver(const hgeVector& point) const;
    hgeRect GetViewRect() const;
    hgeRect GetPanelRect() const;
    hgeRect GetStartClipRect() const;

    int GetOrientation() const { return m_nOrientation; }
    float GetSpeed() const { return m_fSpeed; }
    bool IsTracking() const { return m_bTracking; }
    bool IsCoasting() const { return m_bInertia; }
    // min x, min y, max x, max y in the panel's coordinates.
    const hgeRect& GetContentBounds() const { return m_bounds; }
    CBaseGui* GetStartClip() const { return m_pStartClip; }
    CBaseGui* GetEndClip() const { return m_pEndClip; }

    // Called with the panel when it claims a drag, and when it lets go.
    std::function<void(CScrollPanel*)> onScrollStart;
    std::function<void()> onScrollEnd;

    // The panel that owns the drag now (null when none) and the swipe axis
    // detected so far.
    static CScrollPanel* GetDragOwner() { return s_pDragOwner; }
    static int GetSwipeAxis() { return s_nSwipeAxis; }

private:
    static float ItemWidth(const CBaseGui* item);
    static float ItemHeight(const CBaseGui* item);
    float AxisOf(const hgeVector& point) const;
    bool ContentOverflows() const;
    void RefreshBounds();
    CBaseGui* FindClip(const std::string& name) const;
    // The move by a clamped amount through the carried remainder.
    void SmoothMove(float a);

    int m_nOrientation = kHorizontal;
    bool m_bPropagateEnabling = false;
    bool m_bLocked = false;
    bool m_bLayersDirty = false;
    CBaseGui* m_pStartClip = nullptr;
    CBaseGui* m_pEndClip = nullptr;
    int m_nHorizontalPadding = 0;
    int m_nVerticalSpacing = 0;
    bool m_bScrollEnabled = true;
    std::vector<CBaseGui*> m_vItems;
    hgeVector m_vPanelPos;
    hgeVector m_vViewSize;
    hgeRect m_bounds{0.0f, 0.0f, 0.0f, 0.0f};
    hgeVector m_vTrackStart;
    hgeVector m_vLastMouse;
    int m_nAccumulator = 0;
    int m_nDivisor = 2;
    bool m_bTracking = false;
    bool m_bItemsEnabled = true;
    bool m_bInertia = false;
    float m_fSpeed = 0.0f;
    bool m_bInteractive = false;
    // Some item was hidden at the last relayout.
    bool m_bHadHidden = false;

    static CScrollPanel* s_pDragOwner;
    static int s_nSwipeAxis;
};
