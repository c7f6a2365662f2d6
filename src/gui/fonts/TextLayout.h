// One line of wide text laid out once with a bitmap font and drawn many
// times: the pen position of every glyph, a colour per glyph with named
// coloured ranges, the ink bounds, an animated strike-out line and a text
// effect that moves the glyphs when drawn freely.
//
// Ownership: the owner (a text box, a minigame) owns the layout; the font
// is not owned. A layout registers with its font, and a font that clears
// its glyphs calls SetFont(nullptr) on every layout registered with it.
// Drawing never rasterises glyphs: the owner prepares the text with the
// font first.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BitMapFont;
class FontChar;
struct RenderState;

// A named run of glyphs: glyph i belongs to the first range with
// first <= i <= last; colouring covers first up to but not including last.
struct TextRange {
    int32_t first = 0;
    int32_t last = 0;
    std::string name;  // UTF-8
};

class TextLayout {
public:
    struct GlyphRecord {
        float x = 0.0f;
        float y = 0.0f;
        float phase = 0.0f;  // the text effect's angle, advanced per drawing
        FontChar* glyph = nullptr;
    };
    struct Bounds {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // Effect kinds; any other value moves the glyphs by the amplitude.
    static constexpr int32_t kEffectCircle = 3;
    static constexpr int32_t kEffectSwing = 4;
    static constexpr int32_t kEffectJitter = 5;

    TextLayout(BitMapFont* font, const std::wstring& text);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void SetFont(BitMapFont* font);
    void SetText(const std::wstring& text);
    // Glyphs still in the old base colour follow it.
    void SetColor(uint32_t colour);
    void AddRange(int32_t first, int32_t last, uint32_t colour, const std::wstring& name);
    void SetRangeColor(const std::string& name, uint32_t colour);
    // 0xFFFFFFFF when no range has the name or its first glyph is outside.
    uint32_t GetRangeColor(const std::string& name) const;
    const Bounds& GetBounds();
    // Runs the strike-out line's growth.
    void Update(float dt);
    void Render(const RenderState& state);
    // The first count glyphs (-1: all), in their own colours only.
    void RenderPartial(const RenderState& state, int count);
    // Free drawing with the text effect; alpha < 0 means none, extraScale
    // <= 0 means 1; a count of n draws n + 1 glyphs (-1: all).
    void Draw(float x, float y, float rotation, float scaleX, float scaleY, int alpha = -1, float extraScale = 0.0f,
              int count = -1);

    BitMapFont* GetFont() const { return m_pFont; }
    const std::wstring& GetText() const { return m_text; }
    uint32_t GetColor() const { return m_colour; }
    const std::vector<GlyphRecord>& GetGlyphRecords() const { return m_glyphs; }
    const std::vector<uint32_t>& GetGlyphColours() const { return m_glyphColours; }
    const std::vector<TextRange>& GetRanges() const { return m_ranges; }
    float GetInkRight() const { return m_inkRight; }
    float GetLineHeight() const { return m_lineHeight; }

    // Set directly by the owner.
    bool strikeOut = false;
    float strikeOffsetX = 0.0f;
    float strikeOffsetY = 0.0f;
    uint32_t strikeColour = 0xFFFFFFFF;
    float effectAmplitudeA = 0.0f;
    float effectAmplitudeB = 0.0f;
    float strikePercent = 100.0f;
    float strikeDelay = 0.0f;  // seconds before the line starts to grow
    int32_t effect = 0;

private:
    void Layout();
    void ComputeBounds();
    // The colour glyph i is drawn in: the base colour when its range's name
    // is already known to the player's progress.
    uint32_t DrawColour(size_t index) const;
    void RenderGlyphs(const RenderState& state, size_t count, bool useRanges);
    void RenderStrike(const RenderState& state) const;

    uint32_t m_colour = 0xFFFFFFFF;
    BitMapFont* m_pFont = nullptr;  // not owned
    std::wstring m_text;
    std::vector<GlyphRecord> m_glyphs;
    float m_inkRight = 0.0f;
    float m_lineHeight = 0.0f;
    Bounds m_bounds;
    std::vector<uint32_t> m_glyphColours;
    std::vector<TextRange> m_ranges;
};
