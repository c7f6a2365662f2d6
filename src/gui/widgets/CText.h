// The text label: a GUI element that shows one wide text in an engine font
// (from the element's resource script) or a library bitmap font, with
// "#AARRGGBB*word*" colour markup, alignment inside a shifted text
// rectangle, a second pair of fonts for an alternate look, and an optional
// letter-by-letter reveal that a particle follows. Interface files make it
// by the class name "CText" or the type "Text"; the edit field and the rich
// text build on it and reuse its drawing.
//
// Ownership: fonts belong to the resource script or the font library; the
// reveal particle belongs to the label and goes with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/CBaseGui.h"

class BitMapFont;
class hgeFont;

class CText : public CBaseGui {
public:
    // A coloured run of the display text, both ends included, counted
    // without the U+2665 line breaks.
    struct ColorSpan {
        uint32_t colour = 0;
        int32_t first = 0;
        int32_t last = 0;
    };
    struct TextLine {
        std::wstring text;
        std::vector<ColorSpan> spans;
    };
    struct RevealLineState {
        bool active = false;
        int32_t index = 0;   // the character being revealed
        float alpha = 0.0f;  // of that character, 0 to 255
        std::string utf8;
        std::wstring wide;
    };
    struct TextRect {
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 0;
        int32_t height = 0;
    };

    static constexpr wchar_t kLineBreak = 0x2665;

    CText();
    ~CText() override;

    // ------------------------------------------- element base overrides
    bool HitTest(const hgeVector& screenPoint) override;
    void Draw() override;
    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void SetVisible(bool visible) override;
    void SetText(const std::wstring& text) override;
    void SetFontName(const std::string& name) override;
    void SetTextAlignFlags(int flags) override { m_nAlign = flags; }
    void SetTextAlign(const std::string& style) override;
    using CBaseGui::SetTextAlign;

    // ---------------------------------------------- the label's own
    virtual void SetTextW(const wchar_t* text);
    // Feeds the reveal only; the display text stays.
    virtual void SetTextUtf8(const char* text);
    virtual int SetRevealLinesUtf8(const std::vector<std::string>& lines);
    virtual int SetRevealLines(const std::vector<TextLine>& lines);
    virtual void SetLineSpacing(int spacing) { m_nLineSpacing = spacing; }
    // The text without markup; also replaces the colour spans.
    virtual std::wstring ParseColorMarkup(const wchar_t* text);

    TextRect GetTextRect() const;
    hgeFont* GetActiveEngineFont() const;
    BitMapFont* GetActiveBitmapFont() const;
    void SetUseMainFont(bool useMain) { m_bUseMainFont = useMain; }
    bool GetUseMainFont() const { return m_bUseMainFont; }
    void SetColorValue(uint32_t colour) { m_nColour = colour; }
    // Immediate drawing at the element's position, and drawing through a
    // render state's matrix; line index of line count (0 lines: one line).
    void DrawTextLine(const std::wstring& text, int line, int lineCount, const std::vector<ColorSpan>& spans);
    void RenderTextLine(const RenderState& state, const std::wstring& text, int line, int lineCount,
                        const std::vector<ColorSpan>& spans);
    // Glyph by glyph: the character at revealIndex (when not null) shows in
    // white at the reveal alpha, and the pen after it goes to outX, outY.
    void DrawEngineFontText(hgeFont* font, float x, float y, int align, const std::wstring& text,
                            const int* revealIndex, const int* revealAlpha, float* outX, float* outY,
                            const std::vector<ColorSpan>& spans);
    void DrawBitmapFontText(BitMapFont* font, float x, float y, int align, const std::wstring& text);

    const std::wstring& GetDisplayText() const { return m_srDisplayText; }
    const std::string& GetUtf8Text() const { return m_srUtf8Text; }
    const std::vector<ColorSpan>& GetColorSpans() const { return m_vSpans; }
    const std::vector<RevealLineState>& GetRevealLines() const { return m_vRevealLines; }
    int GetTextAlignFlags() const { return m_nAlign; }
    int GetVerticalTextAlign() const { return m_nAlignY; }
    uint32_t GetColorValue() const { return m_nColour; }
    int GetLineSpacing() const { return m_nLineSpacing; }
    bool IsRevealRunning() const { return m_bRevealRunning; }
    float GetRevealTimer() const { return m_fRevealTimer; }
    int GetRevealParticle() const { return m_nParticle; }
    void SetExtraOffset(float x, float y) { m_fExtraX = x, m_fExtraY = y; }
    void SetBitmapFontOverride(BitMapFont* font) { m_pBitmapOverride = font; }
    void SetEngineFontOverride(hgeFont* font) { m_pEngineOverride = font; }

protected:
    void CopyFrom(const CText& source);

    hgeFont* m_pEngineOverride = nullptr;
    hgeFont* m_pEngineFont = nullptr;
    hgeFont* m_pSecondEngineFont = nullptr;
    BitMapFont* m_pBitmapOverride = nullptr;
    BitMapFont* m_pBitmapFont = nullptr;
    BitMapFont* m_pSecondBitmapFont = nullptr;
    std::string m_srUtf8Text;
    std::wstring m_srDisplayText;
    int32_t m_nAlign = 0;   // 0 left, 1 right, 2 centred
    int32_t m_nAlignY = 0;  // 2 centres the lines
    uint32_t m_nColour = 0xFFFFFFFF;
    bool m_bUseMainFont = true;
    float m_fExtraX = 0.0f;
    float m_fExtraY = 0.0f;
    float m_fTextDx = 0.0f;
    float m_fTextDy = 0.0f;
    int32_t m_nShiftLeft = 0;
    int32_t m_nShiftTop = 0;
    int32_t m_nShiftRight = 0;
    int32_t m_nShiftBottom = 0;
    int32_t m_nLineSpacing = 0;
    bool m_bRevealEnabled = false;
    bool m_bRevealRunning = false;
    float m_fParticleX = 0.0f;
    float m_fParticleY = 0.0f;
    float m_fRevealSpeed = 0.0f;
    int32_t m_nParticle = -1;
    float m_fParticleDx = 0.0f;
    float m_fParticleDy = 0.0f;
    bool m_bFirstParticleMove = true;
    float m_fRevealDelay = 0.0f;
    float m_fRevealTimer = 0.0f;
    float m_fRotation = 0.0f;
    float m_fTextScale = 1.0f;
    bool m_bUseGlyphAngle = false;
    float m_fGlyphAngle = 0.0f;
    std::vector<RevealLineState> m_vRevealLines;
    std::vector<ColorSpan> m_vSpans;

private:
    // The shared line placement: where the line starts and which fonts
    // draw it; false when there is no font. `toScreen` maps a local point.
    template <typename MapFn>
    bool PlaceLine(int line, int lineCount, MapFn toScreen, float& x, float& y, BitMapFont*& bitmap,
                   hgeFont*& engine);
    // The reveal of one line; true when the line was handled (drawn or
    // deliberately hidden), false to draw it plainly.
    bool DrawReveal(hgeFont* font, float x, float y, const std::wstring& text, int line,
                    const std::vector<ColorSpan>& spans);
};
