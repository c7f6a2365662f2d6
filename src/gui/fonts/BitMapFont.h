// The bitmap font: every text the game puts on screen is drawn with one.
// A font is a set of glyphs, each a sprite cut from a texture, found by
// 16-bit character code (UTF-16 units). It measures and draws wide text on
// one line, along a rotated direction, and as several lines. Image fonts
// read every glyph when they load; TrueType fonts make glyphs on first use
// and paint them into shared glyph pages.
//
// Ownership: the font library owns the fonts; a font owns its glyphs, their
// sprites and the page textures in `textures` (TrueType glyph textures
// belong to the glyph pages). Text lines that draw with a font register
// with it so that it can detach them when its glyphs go.
//
// Main thread only; no locks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TextLayout;
class TextureContainer;
class hgeSprite;

using HTEXTURE = TextureContainer*;

// One glyph of a font.
class FontChar {
public:
    FontChar() = default;
    FontChar(const FontChar&) = delete;
    FontChar& operator=(const FontChar&) = delete;
    virtual ~FontChar();

    // Frees the sprite.
    virtual void Release();

    HTEXTURE texture = nullptr;  // not owned
    uint16_t code = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float xoffset = 0.0f;
    float yoffset = 0.0f;
    float xadvance = 0.0f;
    // Owned; hot spot (-xoffset, -yoffset). Null: the glyph only advances.
    hgeSprite* sprite = nullptr;
    // 255: none; any other value replaces the alpha of every drawing.
    int32_t alpha = 255;
    float inkLeft = 0.0f;
    float inkTop = 0.0f;
    float inkWidth = 0.0f;
    float inkHeight = 0.0f;
};

class BitMapFont {
public:
    struct Scale {
        float x = 1.0f;
        float y = 1.0f;
    };

    BitMapFont() = default;
    BitMapFont(const BitMapFont&) = delete;
    BitMapFont& operator=(const BitMapFont&) = delete;
    virtual ~BitMapFont();

    // The glyph of a code, or null.
    virtual FontChar* GetChar(uint16_t code);
    // One line of text from the position, turned by the rotation (radians);
    // alpha < 0 means none; glyphRotation < -1000 means none (the line's).
    virtual void Render(const std::wstring& text, float x, float y, float rotation = 0.0f, int alpha = -1,
                        float glyphRotation = kNoGlyphRotation);
    // Throws the glyphs, page textures and layout registrations away.
    virtual void Clear();
    virtual int32_t GetKerning(uint16_t first, uint16_t second);
    // Makes every glyph of the text drawable.
    virtual void PrepareText(const std::wstring& text);

    static constexpr float kNoGlyphRotation = -10000.0f;

    float GetTextWidth(const std::wstring& text, float scale);
    float GetTextWidth(const uint16_t* first, const uint16_t* end, float scale);
    float GetHeight(float scale, bool useBase) const;
    void RenderString(const std::string& utf8, float x, float y, float rotation = 0.0f, int alpha = -1,
                      float glyphRotation = kNoGlyphRotation);
    // Lines cut at line feeds, blank ones dropped; each line one line
    // advance (truncated) below the last, the first too; always left
    // aligned. The alignment and the further words are not read.
    void RenderMultiline(float x, float y, int align, const wchar_t* text, int a = 0, int b = 0, int c = 0,
                         int d = 0);

    void SetColor(uint32_t colour) { m_colour = colour; }
    uint32_t GetColor() const { return m_colour; }
    void SetScale(const Scale& scale) { m_scale = scale; }
    const Scale& GetScale() const { return m_scale; }
    const std::string& GetName() const { return m_name; }
    void AddLayout(TextLayout* layout);
    void RemoveLayout(TextLayout* layout);
    const std::set<TextLayout*>& GetLayouts() const { return m_layouts; }
    float GetLineHeight() const { return m_lineHeight; }
    float GetBase() const { return m_base; }
    const std::map<uint16_t, FontChar*>& GetGlyphs() const { return m_glyphs; }
    // Up, right, down, left.
    const uint8_t* GetPadding() const { return m_padding; }
    const std::vector<HTEXTURE>& GetTextures() const { return m_textures; }
    const std::map<uint16_t, std::map<uint16_t, int32_t>>& GetKerningPairs() const { return m_kerning; }

protected:
    uint8_t m_padding[4] = {0, 0, 0, 0};  // up, right, down, left
    float m_lineHeight = 0.0f;
    float m_base = 0.0f;
    Scale m_scale;
    std::vector<HTEXTURE> m_textures;
    // Owns the glyphs; a code may map to null (a TrueType face lacks it).
    std::map<uint16_t, FontChar*> m_glyphs;
    std::string m_name;
    std::set<TextLayout*> m_layouts;
    uint32_t m_colour = 0xFFFFFFFF;
    std::map<uint16_t, std::map<uint16_t, int32_t>> m_kerning;

private:
    // Sum of advances and kerning of 16-bit units, times the scale.
    template <typename Unit>
    float MeasureUnits(const Unit* first, const Unit* end, float scale);
    // Kerning between the glyph and the unit at `next`: 0 at the end of the
    // text or when that unit has no glyph.
    int32_t KerningToNext(const FontChar* glyph, const wchar_t* next, const wchar_t* end);
};
