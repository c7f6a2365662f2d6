// The text box: the multi-line text element of the GUI. It lays the
// element's wide text out in a library bitmap font, line by line, with
// word or character wrapping (the Japanese rule keeps opening brackets with
// what follows and closing punctuation with what precedes), "#AARRGGBB*..*"
// styled runs that may carry a link text between two U+00AE characters,
// alignment, a line height in pixels or in percent of the font, and an
// auto-size mode that fits the element to its text. Each line is a
// TextLayout. Over time the box reveals its text by one of six effects,
// grows a strike-out line, fades out and runs its text particle; drawn
// through the render state it can be skewed. Interface files make it by
// the class name "CTextBox" or the type "TextBox"; labels of buttons,
// dialogs, tasks and sign plates use it.
//
// Ownership: the box owns its line layouts and its text particle; the font
// belongs to the font library and the image to the sprite registry. Lines
// are rebuilt from the element text, never edited.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/CBaseGui.h"

class BitMapFont;
class TextLayout;
class hgeSprite;
struct TTextBoxParams;

// A style of a run of characters: its colour and the link text it names.
struct TextStyle {
    uint32_t colour = 0xFFFFFFFF;
    std::wstring link;
};

// A text with one style per character (null for plain characters); owns
// its styles.
struct StyledText {
    std::wstring text;
    std::vector<const TextStyle*> styles;
    std::vector<std::unique_ptr<TextStyle>> nodes;

    // Reads "#AARRGGBB*[®link®]text*" segments out of the markup; bad
    // segments vanish, an unmatched hash or asterisk stays as plain text.
    void Parse(const std::wstring& markup);

private:
    void AppendPlain(const std::wstring& markup, size_t from, size_t to);
    void ParseSegment(const std::wstring& markup, size_t hash, size_t close);
};

// Consecutive characters of a line sharing one style; first inclusive, end
// exclusive, relative to the line.
struct StyledRun {
    int32_t first = 0;
    int32_t end = 0;
    const TextStyle* style = nullptr;
};

// Breaks a styled text into lines that fit the available width.
class LineBreaker {
public:
    static constexpr int kWrap = 1;
    static constexpr int kCharWrap = 2;

    struct Line {
        std::wstring text;
        std::vector<StyledRun> runs;
    };

    LineBreaker(BitMapFont* font, float availableWidth, int flags)
        : m_font(font), m_available(availableWidth), m_flags(flags)
    {
    }

    void BreakLines(const StyledText& text);
    const std::vector<Line>& GetLines() const { return m_lines; }

private:
    using Range = std::pair<size_t, size_t>;

    bool Fits(size_t from, size_t to) const;
    Range NextWord(size_t from) const;
    Range FitWords(size_t from) const;
    Range FitChars(size_t from) const;
    void Wrap(bool chars);
    void AddLine(size_t from, size_t to);

    BitMapFont* m_font;
    float m_available;
    int m_flags;
    const StyledText* m_text = nullptr;
    std::vector<Line> m_lines;
};

// The debug overlay's text-box bits (GuiDebugView::TextBoxOverlayBits),
// asked only while the debug flag is on.
constexpr int kTextBoxDebugFrame = 1;
constexpr int kTextBoxDebugName = 2;

class CTextBox : public CBaseGui {
public:
    struct TextBoxLine {
        float x = 0.0f;
        float y = 0.0f;
        std::unique_ptr<TextLayout> layout;
    };
    struct Bounds {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    static constexpr int kLineHeightAbsolute = 0;
    static constexpr int kLineHeightPercent = 1;

    CTextBox();
    ~CTextBox() override;

    // ------------------------------------------- element base overrides
    bool Init() override;
    // The immediate drawing: lines turned by the element rotation, and the
    // glyph motions of effects 3 to 5.
    void Draw() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    // Through the render state, skewed: effects 0 to 2.
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void OnChar(int character) override { CBaseGui::OnChar(character); }
    void OnKey(int keyCode) override { CBaseGui::OnKey(keyCode); }
    void SetText(const std::wstring& text) override;
    void SetTextColorHex(uint32_t value) override { SetTextColor(value); }
    void SetTextColor(uint32_t value) override;
    void SetFontName(const std::string& name) override;
    void SetTextAlign(const std::string& style) override { SetStyle(style); }
    using CBaseGui::SetTextAlign;
    bool SetImageByName(const std::string& name) override;

    // ---------------------------------------------- the box's own
    // The texts of all lines in order, without separators.
    virtual void GetLayoutText(std::wstring& out) const;

    void Rebuild();
    void ClearLines();
    void ClearText();
    void SetAutoSize(bool autoSize);
    void SetCharWrap(bool charWrap) { m_bCharWrap = charWrap; }
    void SetSkew(float x, float y) { m_fSkewX = x, m_fSkewY = y; }
    void SetOverflowCheck(bool enabled) { m_bOverflowCheck = enabled; }
    // A button label's "text_scale": the label keeps this scale of its own.
    void SetOwnTextScale(bool own) { m_bOwnTextScale = own; }
    bool HasOwnTextScale() const { return m_bOwnTextScale; }
    uint32_t GetOverflowFrameColor() const { return m_nOverflowFrameColour; }
    void SetOverflowFrameColor(uint32_t colour) { m_nOverflowFrameColour = colour; }
    void SetTextEffect(int effect) { m_nTextEffect = effect; }
    void StartEffect(int effect) { m_fEffectElapsed = 0.0f, m_nCurrentEffect = effect; }
    void SetEffectTime(float seconds) { m_fEffectTime = seconds; }
    void SetBaseVelocity(float velocity) { m_fBaseVelocity = velocity; }
    // "150%" is percent of the font height, "30" pixels, empty 100 %. A
    // value that is not a number is treated as absent and logged.
    void SetLineHeight(const std::string& value);
    void ApplyParams(const TTextBoxParams& params);
    // The fade-out: after timeStart seconds the text fades at speed alpha
    // units a second. Resetting stops it at full opacity.
    void StartDisappear(float speed, float timeStart) { m_fDisappearSpeed = speed, m_fDisappearTimer = timeStart; }
    void ResetDisappear() { m_fDisappearSpeed = 0.0f, m_fDisappearAlpha = 255.0f; }
    // The text particle: the box takes the handle (-1: none) and frees the
    // one it had; it starts after timer seconds, moved by (dx, dy).
    void SetTextParticle(int handle, float timer, float dx, float dy);
    Bounds GetTextBounds() const;
    float GetLineStep() const;
    // The widest laid-out line and the height of all lines (line count x
    // line step); sign plates and growing dialogs fit themselves to it.
    void GetMaxTextWidth(float& width, float& height) const;
    int GetCharCount() const;
    BitMapFont* GetBitmapFont() const { return m_pFont; }
    const TextBoxLine* GetLine(int index) const;
    int GetLineCount() const { return static_cast<int>(m_vLines.size()); }
    uint32_t GetTextColorValue() const { return m_nTextColour; }
    void SetLinkColor(const std::wstring& link, uint32_t colour);

    float GetLineHeight() const { return m_fLineHeight; }
    int GetLineHeightMode() const { return m_nLineHeightMode; }
    int GetTextEffect() const { return m_nTextEffect; }
    int GetCurrentEffect() const { return m_nCurrentEffect; }
    float GetTextScale() const { return m_fTextScale; }
    float GetTextOffsetX() const { return m_fTextDx; }
    float GetTextOffsetY() const { return m_fTextDy; }
    bool IsAutoSize() const { return m_bAutoSize; }
    bool IsCharWrap() const { return m_bCharWrap; }
    int GetTypedCount() const { return m_nTypedCount; }
    float GetDisappearAlpha() const { return m_fDisappearAlpha; }
    bool IsOverflowFound() const { return m_bOverflowFound; }
    // Overflow of the text areas (bit 0) and of the element (bit 1), from
    // the last check.
    int GetOverflowFlags() const { return m_nOverflowFlags; }

    // The QA check of texts that leave their box; runs every quarter second
    // while the "text_oob_check" option is on.
    void CheckTextOverflow(float dt);
    void DrawOverflowFrame(const RenderState& state);

protected:
    void CopyFrom(const CTextBox& source);

    float m_fDisappearAlpha = 255.0f;
    BitMapFont* m_pFont = nullptr;
    hgeSprite* m_pImage = nullptr;
    std::vector<TextBoxLine> m_vLines;
    float m_fTextScale = 1.0f;
    float m_fTextDx = 0.0f;
    float m_fTextDy = 0.0f;
    int32_t m_nCurrentEffect = 0;
    int32_t m_nTextEffect = 0;
    int32_t m_nTypedCount = 0;
    float m_fBaseVelocity = 0.0f;
    float m_fEffectTime = 1.0f;
    float m_fEffectElapsed = 0.0f;
    uint32_t m_nTextColour = 0xFFFFFFFF;
    float m_fStrikeLength = 0.0f;
    float m_fStrikeDeltaX = 0.0f;
    float m_fStrikeDeltaY = 0.0f;
    uint32_t m_nStrikeColour = 0xFFFFFFFF;
    int32_t m_nParticle = -1;
    float m_fParticleTimer = 0.0f;
    float m_fParticleShiftX = 0.0f;
    float m_fParticleShiftY = 0.0f;
    float m_fBaseX = 0.0f;
    float m_fBaseY = 0.0f;
    std::string m_srDefaultToken;
    float m_fDisappearTimer = 0.0f;
    float m_fDisappearSpeed = 0.0f;
    float m_fSkewX = 0.0f;
    float m_fSkewY = 0.0f;
    int32_t m_nTextListIndex = 0;
    bool m_bStrikeOut = false;
    bool m_bCharWrap = false;
    float m_fOverflowTimer = 0.5f;
    float m_fLineHeight = 100.0f;
    int32_t m_nLineHeightMode = kLineHeightPercent;
    uint32_t m_nOverflowFrameColour = 0;
    bool m_bOverflowCheck = true;
    bool m_bOverflowFound = false;
    bool m_bAutoSize = false;
    // Set only by a button label's "text_scale".
    bool m_bOwnTextScale = false;

private:
    void SetBothSizes(int width, int height);
    // The per-line settings handed to each layout before it is drawn.
    void ApplyLayoutSettings(TextLayout& layout) const;
    void DrawDebugOverlay(const RenderState* state);
    void DrawImage();

    int32_t m_nOverflowFlags = 0;
    bool m_bParticleStarted = false;
};
