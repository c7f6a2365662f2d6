// What a static text needs from the GUI to show itself: the text box that
// draws a text in a font of the font library, the question whether the
// library has a font, and the printing of a resource-script font.
//
// The GUI answers through Service<StaticTextFonts>
// (gamedata/services/StaticTextFonts.h). Until it does, no library font is
// known, so no text box is ever made and a static text in such a font draws
// nothing; a resource font prints through the font itself.
// Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry/hgeVector.h"

class hgeFont;
struct RenderState;

// A text box of the GUI as the static texts drive it. Every operation has a
// neutral body, so a box does nothing until the GUI's own box overrides it.
class StaticTextBox {
public:
    StaticTextBox() = default;
    StaticTextBox(const StaticTextBox&) = delete;
    StaticTextBox& operator=(const StaticTextBox&) = delete;
    // A box that dies while the layout editor holds it lets go of it.
    virtual ~StaticTextBox();

    // ---- configuration, in the order a static text builds the box
    virtual void SetFontName(const std::string& font) { (void)font; }
    virtual void SetTextEffect(int effect) { (void)effect; }
    virtual void SetEffectTime(float seconds) { (void)seconds; }
    virtual void SetBaseVelocity(float velocity) { (void)velocity; }
    virtual void SetStyle(const std::string& alignWords) { (void)alignWords; }
    // Both the current and the base size.
    virtual void SetBoxSize(int width, int height) { (void)width, (void)height; }
    virtual void SetWrap(bool wrap) { (void)wrap; }
    virtual void SetOriginRotation(float degrees) { (void)degrees; }
    virtual void Init() {}
    virtual void SetStrikeout(bool strikeout) { (void)strikeout; }
    virtual void SetSecondColor(uint32_t argb) { (void)argb; }
    virtual void SetDrawLimit(float value) { (void)value; }
    virtual void SetLineHeight(const std::string& lineHeight) { (void)lineHeight; }

    // ---- the text
    virtual void SetText(const std::wstring& text) { (void)text; }
    virtual void SetSourceText(const std::string& text) { (void)text; }

    // ---- drawing
    virtual void Update(float dt) { (void)dt; }
    virtual hgeVector GetPosition() const { return hgeVector(); }
    virtual void SetPosition(const hgeVector& position) { (void)position; }
    virtual hgeVector GetSize() const { return hgeVector(); }
    virtual hgeVector GetScale() const { return hgeVector(1.0f, 1.0f); }
    virtual void SetScale(const hgeVector& scale) { (void)scale; }
    virtual void SetUniformScale(float scale) { (void)scale; }
    virtual float GetRotation() const { return 0.0f; }
    virtual void SetRotation(float radians) { (void)radians; }
    virtual void SetOpacity(uint8_t alpha) { (void)alpha; }
    virtual void SetTextColor(uint32_t argb) { (void)argb; }
    // The GUI element's hit test at a screen point.
    virtual bool HitTest(const hgeVector& point) const
    {
        (void)point;
        return false;
    }
    virtual void Render() {}
    virtual void RenderWithState(const RenderState& state) { (void)state; }

    // What the layout editor recorded of the edited text this frame; the
    // debug overlay shows it.
    hgeVector editedPos;
    float editedAngle = 0.0f;
};

// The one text box the layout editor works on (debug mode); none at start.
// Scenes and debug tools clear it when they change scenes.
StaticTextBox* GetEditedTextBox();
void SetEditedTextBox(StaticTextBox* box);
