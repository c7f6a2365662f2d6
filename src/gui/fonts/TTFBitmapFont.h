// The TrueType font: a bitmap font whose glyphs come from a FreeType face at
// one pixel size. Metrics are read on a character's first lookup; pictures
// are painted into the font's glyph atlas only when text is about to be
// drawn. Made by the font library for descriptor paths ending in ".ttfd".
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "gui/fonts/BitMapFont.h"

class GlyphAtlas;
class TTFFace;
struct TTFBitmapFontDesc;

class TTFBitmapFont : public BitMapFont {
public:
    TTFBitmapFont();
    ~TTFBitmapFont() override;

    // Reads the descriptor, opens the face and makes the atlas; false (and
    // the font cleared) when any step fails.
    bool Load(const std::string& path);

    FontChar* GetChar(uint16_t code) override;
    void Render(const std::wstring& text, float x, float y, float rotation = 0.0f, int alpha = -1,
                float glyphRotation = kNoGlyphRotation) override;
    void Clear() override;
    int32_t GetKerning(uint16_t first, uint16_t second) override;
    void PrepareText(const std::wstring& text) override;

    TTFFace* GetFace() const { return m_face.get(); }
    GlyphAtlas* GetAtlas() const { return m_atlas; }
    const TTFBitmapFontDesc* GetDesc() const { return m_desc.get(); }

private:
    std::unique_ptr<TTFBitmapFontDesc> m_desc;
    std::unique_ptr<TTFFace> m_face;
    GlyphAtlas* m_atlas = nullptr;  // made and destroyed through the registry
};
