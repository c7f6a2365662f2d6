// The rich text: an edit field whose display text is wrapped into lines
// that fit the text rectangle, word by word, with U+2665 as a forced line
// break and the label's colour markup carried onto the lines. Each line is
// drawn with the label's line operations, so fonts, alignment, centring,
// spacing and the letter reveal work line by line. Interface files make it
// by the class name "CRichText" or the type "RichText"; movie text layers
// and the credits make it in code and size it from the visible line count.
//
// Laid-out texts are cached by their display text alone: a text keeps its
// line breaks when the font or the size changes later. The cache keeps the
// most recently shown texts (about a thousand); live counters and timers
// make a new text every frame and must not grow it without end.
//
// Ownership: the image is a sprite of the world-object registry, not ours.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/CEditField.h"

class hgeSprite;

class CRichText : public CEditField {
public:
    // Texts this long or shorter are laid out every time and never cached.
    static constexpr size_t kShortText = 4;
    // Texts kept in the layout cache; the least recently shown go first.
    static constexpr size_t kLayoutCacheLimit = 1024;

    struct TextSize {
        float width = 0.0f;
        float height = 0.0f;
    };

    CRichText();
    ~CRichText() override;

    void Draw() override;
    bool Init() override;
    void Render(const RenderState& state) override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;
    void SetVisible(bool visible) override;
    bool SetImageByName(const std::string& name) override;
    void SetTextW(const wchar_t* text) override;

    // Breaks the display text into the laid-out lines (a copy of the cached
    // lines when the text was laid out before).
    void LayoutLines();
    // Lays out; the widest of the visible lines and their height, measured
    // with the engine font; (0, 0) without one.
    TextSize GetTextSize();
    // The lines that fit the text rectangle's height in the engine font;
    // 0 without one. Does not lay out.
    int GetVisibleLineCount() const;
    // The height of the bitmap font at scale 1; 0 without one.
    float GetBitmapLineHeight() const;
    float GetUtf8LinesHeight() const { return 0.0f; }

    const std::vector<TextLine>& GetLines() const { return m_vLines; }
    int GetLineCount() const { return static_cast<int>(m_vLines.size()); }
    hgeSprite* GetImage() const { return m_pImage; }
    // The credits size their columns through these.
    void SetElementWidth(int32_t width);
    void SetShiftRight(int32_t shift) { m_nShiftRight = shift; }

    // Texts in the layout cache, and layouts done from scratch (not taken
    // from the cache) since the element was made.
    size_t GetLayoutCacheSize() const;
    uint64_t GetFreshLayoutCount() const { return m_nFreshLayouts; }

protected:
    hgeSprite* m_pImage = nullptr;

private:
    class LayoutCache;

    // The fonts the drawing measures with: main ones unless the second
    // look is asked for and exists.
    hgeFont* DrawingEngineFont() const;
    BitMapFont* DrawingBitmapFont() const;
    // Where the image goes, relative to the element's position.
    void ImageOffset(float& x, float& y) const;
    uint32_t ImageColour() const;
    void WrapWords(BitMapFont* bitmap, hgeFont* engine);
    void SpreadSpans();

    std::vector<TextLine> m_vLines;
    std::unique_ptr<LayoutCache> m_pCache;
    // The cache entry the lines were last copied from (null: laid out
    // fresh or empty); saves copying a long text's lines every frame.
    const std::vector<TextLine>* m_pLinesFrom = nullptr;
    uint64_t m_nFreshLayouts = 0;
};
