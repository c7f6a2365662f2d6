// A bitmap font: one glyph texture and an "[HGEFONT]" description file
// that places each character's glyph in it, with the room to leave before
// and after it. The font measures text, aligns it line by line, rotates
// it, spaces lines, and can reveal text one character at a time.
//
// Made by resource entries (Font blocks of a resource script) and owned by
// its maker; the font owns its glyph sprites and its texture, and holds an
// engine reference while it lives. Main thread (the loading screen draws
// under the render lock).
//
// Text is wide. Glyphs are keyed by UTF-16 code unit, so characters above
// U+FFFF never have a glyph.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"

class hgeSprite;

// Horizontal alignment for hgeFont::Render: the low two bits of the
// alignment argument.
enum : int {
    HGETEXT_LEFT = 0,
    HGETEXT_RIGHT = 1,
    HGETEXT_CENTER = 2,
    HGETEXT_HORZMASK = 3,
};

class hgeFont {
public:
    // Reads the description file and loads the glyph texture it names
    // (with mipmaps when asked). A missing or malformed file gives an empty
    // font.
    explicit hgeFont(const char* filename, bool mipmap = false);
    ~hgeFont();
    hgeFont(const hgeFont&) = delete;
    hgeFont& operator=(const hgeFont&) = delete;

    // Draws text with its first line starting at (x, y) as the alignment
    // says; every later line is aligned on x again. With a reveal index n
    // only positions 0..n are drawn (line feeds count), the one at n in
    // white with the reveal alpha when that is given; the pen outputs then
    // receive where the next character would go.
    void Render(float x, float y, int align, const wchar_t* text, const int* revealIndex = nullptr,
                const int* revealAlpha = nullptr, float* penX = nullptr, float* penY = nullptr);

    // The width of the text's first line, or of its widest line with
    // multiLine, scaled by scale and proportion. The narrow form takes
    // every byte as one character (bytes from 0x80 have no glyph).
    float GetStringWidth(const wchar_t* text, bool multiLine = true) const;
    float GetStringWidth(const char* text, bool multiLine = true) const;

    // Stores the colour and puts it on every glyph.
    void SetColor(uint32_t color);
    uint32_t GetColor() const { return m_color; }
    // Glyphs keep their own depth and blending; these are accepted and
    // ignored.
    void SetZ(float) {}
    void SetBlendMode(int) {}

    // The glyph of a character, or null.
    hgeSprite* GetSprite(wchar_t chr) const;
    // Room before and after a character's glyph (pixels at scale 1); 0 when
    // it has no glyph.
    float GetPreWidth(wchar_t chr) const;
    float GetPostWidth(wchar_t chr) const;

    void SetHeight(float height) { m_height = height; }
    float GetHeight() const { return m_height; }
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    void SetProportion(float proportion) { m_proportion = proportion; }
    float GetProportion() const { return m_proportion; }
    void SetRotation(float rotation) { m_rotation = rotation; }
    float GetRotation() const { return m_rotation; }
    void SetTracking(float tracking) { m_tracking = tracking; }
    float GetTracking() const { return m_tracking; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    float GetSpacing() const { return m_spacing; }

    // The glyph texture named by the last bitmap line that loaded; null
    // when there is none or a bitmap failed to load.
    HTEXTURE GetTexture() const { return m_texture; }
    size_t GetGlyphCount() const { return m_glyphs.size(); }
    const std::string& GetFileName() const { return m_filename; }
    bool GetMipmap() const { return m_mipmap; }

private:
    void Read();
    void ReadGlyphLine(const std::u16string& line);
    float PenStart(float x, int align, const wchar_t* text) const;
    float GlyphAdvance(int code) const;

    HGE* m_hge;
    std::string m_filename;
    bool m_mipmap;

    HTEXTURE m_texture = nullptr;
    std::map<int, std::unique_ptr<hgeSprite>> m_glyphs;
    std::map<int, float> m_pre;
    std::map<int, float> m_post;
    float m_height = 0.0f;
    float m_scale = 1.0f;
    float m_proportion = 1.0f;
    float m_rotation = 0.0f;
    float m_tracking = 0.0f;
    float m_spacing = 1.0f;
    uint32_t m_color = 0xFFFFFFFF;

    // Every texture a bitmap line loaded: glyphs made before a later
    // bitmap line still draw from the earlier one, so all live as long as
    // the font.
    std::vector<HTEXTURE> m_textures;
};
