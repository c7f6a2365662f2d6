// The expanding dialog: a dialog that grows to fit its text each time it
// opens. Its scale control (a text box) is widened and heightened in steps
// of a hundredth of its designed size until the text fits; that ratio, plus
// the fixed additions "add_scale_factorX" and "add_scale_factorY" (percent),
// becomes the dialog's scale. The back control's picture is replaced by a
// nine-slice frame stretched to the grown size, every other control keeps
// its place against the left, centre or right (top, middle or bottom) of
// the grown picture, and the dialog grows about its centre. Closing lets
// the next Show measure again from the designed layout, so repeated opening
// never accumulates growth. Interface files make it by the class name
// "CExpandingDialog".
//
// CXDialog is a virtual base, so a dialog class deriving from this one and
// from another dialog class holds a single dialog.
//
// Ownership: the dialog owns its nine-slice frame and the designed layout;
// the scale and back controls belong to its child interface.
//
// Main thread only.
#pragma once

#include <map>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CXDialog.h"
#include "objects/BaseObject.h"
#include "objects/ref_counter.h"

class CTextBox;
class ExpandingSprite;

class CExpandingDialog : public virtual CXDialog {
public:
    // 9999 in a record means "not recorded".
    struct LayoutRecord {
        float x = 9999.0f;
        float y = 9999.0f;
        float width = 9999.0f;
        float height = 9999.0f;
    };
    // A text that never fits stops growing here (ten times the designed
    // size past the first step).
    static constexpr int kMaxFitSteps = 1000;

    CExpandingDialog();
    ~CExpandingDialog() override;

    bool Init() override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void Close(int result) override;
    void Show() override;

    // The control named by "scale_ctrl_name", searched deep; null for an
    // empty name or none found.
    CBaseGui* FindScaleControl();
    // How much the scale control had to grow for its text to fit: 1.0
    // without a text-box scale control or with a designed size of 0 or less.
    float ComputeFitScale();
    // Moves every control but the back control to keep its place in the
    // picture grown by (sx, sy), stretches the frame and grows the dialog
    // about its centre.
    void LayoutChildren(float sx, float sy);

    bool IsLaidOut() const { return m_bLaidOut; }
    CBaseGui* GetBackControl() const { return m_pBackControl; }
    CBaseGui* GetScaleControl() const { return m_pScaleControl; }
    ExpandingSprite* GetExpandingSprite() const { return m_pExpandingSprite.get(); }

private:
    // What the layout measures against: the back control, or the dialog
    // itself when it has none.
    BaseObject* MeasuredObject();

    bool m_bLaidOut = false;
    CBaseGui* m_pBackControl = nullptr;
    CBaseGui* m_pScaleControl = nullptr;
    ObjectRect m_rcSavedScale;
    ObjectRect m_rcSavedBack;
    std::map<BaseObject*, LayoutRecord> m_mapLayout;
    intrusive_ptr<ExpandingSprite> m_pExpandingSprite;
};
