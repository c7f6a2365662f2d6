// The push button: the clickable control most of the game's interfaces are
// made of, and the base of check boxes, slide, clip, clicker, deluxe and
// play buttons. Each frame it watches the mouse and walks through five
// states (0 normal, 1 hover, 2 pressed, 3 pressed-checked, 4 disabled; the
// state number is also the index of the animation it shows). A click is a
// press and a release of the left mouse button over it; what a click does
// is configured by element parameters (sounds, dialogs opened and closed by
// name, sibling controls shown, tweens, links) and reported as GUI event 1.
//
// Only one button per frame can be under the mouse: the first one updated
// that finds the mouse over it claims the frame (`GuiFrameState`).
//
// Ownership: the label is made by the button on first need and shared,
// counted, by its clones; it is drawn by the button, never a display child.
// The over-sound channel is a counted handle a clone shares. The over
// sprite, the mask sprites and the disabled dialog are borrowed. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"
#include "gui/widgets/CStatusCheck.h"
#include "media/CSoundSystem.h"

class CTextBox;
class hgeSprite;

class CButton : public CBaseGui, public IStatusCheckButton {
public:
    enum State { kNormal = 0, kHover = 1, kPressed = 2, kPressedChecked = 3, kDisabled = 4 };

    // A label's font and colour in one state.
    struct StateTextStyle {
        uint32_t color = 0xFFFFFFFF;
        std::string font;
    };
    struct Padding {
        int top = 0;
        int right = 0;
        int bottom = 0;
        int left = 0;
    };
    struct LabelRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    CButton();
    ~CButton() override;

    // ------------------------------------------- element base overrides
    bool HitTest(const hgeVector& point) override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    bool SwapWith(CAnimObject* other, int childState) override;
    CBaseGui* Clone() override;
    hgeSprite* GetMaskSprite() override;
    bool IsUnderMouse() override;
    void OnClick() override;
    void SetEnable(bool enable) override;
    void SetText(const std::wstring& text) override;
    void SetTextColor(uint32_t value) override;
    void SetFontName(const std::string& name) override;
    void SetTextAlign(const std::string& style) override;
    using CBaseGui::SetTextAlign;
    int IsHighlighted() override;
    void ReadXmlParam(const pugi::xml_node& node) override;
    bool IsIdle() override;
    bool IsHovered() override;

    // ------------------------------------------------ button operations
    virtual void SetState(int state);
    virtual std::string GetTooltipAt(float x, float y);
    virtual std::string GetTooltipFor(const std::string& text);
    virtual void OnClickFeedback(int flag) { (void)flag; }
    // The click reaction of a mouse click.
    virtual void OnPressed();

    // ---------------------------------------------- slider handle (IStatusCheckButton)
    int GetButtonState() override { return m_nState; }
    void SetKeepPressed(bool keep) override { m_bKeepPressedOutside = keep; }

    int GetState() const { return m_nState; }
    // Pressed or pressed-checked: how check boxes and toggles are read.
    bool IsDown() const { return m_nState == kPressed || m_nState == kPressedChecked; }
    bool HitTestOpaque(float x, float y, bool useElementMask);
    void EnableTextPadding();
    LabelRect GetLabelRect();
    void ApplyStateTextStyle();
    void AlignLabel();
    void ApplyTextParams(const std::vector<std::pair<std::string, std::string>>& pairs);
    void ApplyLabelParams(const std::vector<std::pair<std::string, std::string>>& pairs);
    void ReadLabelXml(const pugi::xml_node& node);
    void CopyFrom(CButton* other);
    void DrawLabel(const RenderState& state);
    void DrawLabelAtPosition(const RenderState& state);

    // The label, or null before anything configured one.
    CTextBox* GetLabel() const { return m_pLabel; }
    const StateTextStyle& GetStateTextStyle(int state) const;
    const Padding& GetPadding() const { return m_padding; }
    bool IsPaddingSet() const { return m_bPaddingSet; }
    bool IsArmed() const { return m_bArmed; }

    // Set by game code: the next Update acts as if the mouse went down over
    // the button.
    void RequestClick() { m_bClickRequest = true; }
    void SetUseAlternativeMask(bool use) { m_bUseAlternativeMask = use; }
    void SetKeepPressedOutside(bool keep) { m_bKeepPressedOutside = keep; }
    bool IsClickEnabled() const { return m_bClickEnabled; }
    CBaseGui* GetDisabledDialog() const { return m_pDisabledDialog; }

protected:
    // The label, made on first need with the button's place and size.
    CTextBox* EnsureLabel();
    void CheckTextOverflow(float dt);
    void DrawPaddingOutlines(const RenderState& state);
    void RenderLabelFaded(const RenderState& state);
    // The hover, press and release steps of Update.
    void StepState(bool inside, bool down, bool held, bool up);
    void OnWentDown();
    // "visible_enable", "apply_tween" and the dialogs opened and closed.
    void ApplyClickParams();
    void OpenClickLinks();
    void ShowPlayerHint();
    // The common end of a mouse click and a click from a message.
    void FinishClick(bool sendClickEvent);
    // Takes a reference on the label (null drops the one held).
    void ShareLabel(CTextBox* label);

    bool m_bUpdated = false;
    std::string m_srOpenDialogs;
    std::string m_srOpenDialogArg;
    std::string m_srCloseDialogs;
    CTextBox* m_pLabel = nullptr;  // counted: each button sharing it holds a reference
    hgeVector m_vLabelOffset;
    float m_fOverflowTimer = 0.5f;
    Padding m_padding;
    bool m_bPaddingSet = false;
    bool m_bPaddingOverflow = false;
    std::array<StateTextStyle, 5> m_stateStyles;
    bool m_bUseAlternativeMask = false;
    bool m_bHiddenWhenDisabled = false;
    bool m_bKeepPressedOutside = false;
    bool m_bClickRequest = false;
    int m_nState = kNormal;
    int m_nShape = 1;  // 1 circle, 0 box
    int m_nStickyPress = 0;
    bool m_bShapeTestFirst = false;
    bool m_bPixelTestOnly = false;
    bool m_bFirstAnimationTest = false;
    std::string m_srOverSnd;
    std::string m_srPressSnd;
    bool m_bArmed = false;
    hgeSprite* m_pOverSprite = nullptr;
    hgeVector m_vOverSpriteOffset;
    SoundChannelPtr m_pOverChannel;
    bool m_bClickEnabled = true;
    CBaseGui* m_pDisabledDialog = nullptr;
    std::string m_srHoverGroup;
    hgeSprite* m_pMask = nullptr;
    hgeSprite* m_pAlternativeMask = nullptr;
};
