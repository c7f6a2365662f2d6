// The bitmap font: glyph lookup, measuring and drawing lines of text.

#include "gui/fonts/BitMapFont.h"

FontChar::~FontChar()
{
    Release();
}

void FontChar::Release()
{
}

BitMapFont::~BitMapFont() = default;

FontChar* BitMapFont::GetChar(uint16_t code)
{
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : it->second;
}

void BitMapFont::Render(const std::wstring& text, float x, float y, float rotation, int alpha, float glyphRotation)
{
    (void)text, (void)x, (void)y, (void)rotation, (void)alpha, (void)glyphRotation;
}

void BitMapFont::Clear() {}

int32_t BitMapFont::GetKerning(uint16_t first, uint16_t second)
{
    (void)first, (void)second;
    return 0;
}

void BitMapFont::PrepareText(const std::wstring& text)
{
    (void)text;
}

float BitMapFont::GetTextWidth(const std::wstring& text, float scale)
{
    (void)text, (void)scale;
    return 0.0f;
}

float BitMapFont::GetTextWidth(const uint16_t* first, const uint16_t* end, float scale)
{
    (void)first, (void)end, (void)scale;
    return 0.0f;
}

float BitMapFont::GetHeight(float scale, bool useBase) const
{
    return (useBase ? m_base : m_lineHeight) * scale;
}

void BitMapFont::RenderString(const std::string& utf8, float x, float y, float rotation, int alpha,
                              float glyphRotation)
{
    (void)utf8, (void)x, (void)y, (void)rotation, (void)alpha, (void)glyphRotation;
}

void BitMapFont::RenderMultiline(float x, float y, int align, const wchar_t* text, int a, int b, int c, int d)
{
    (void)x, (void)y, (void)align, (void)text, (void)a, (void)b, (void)c, (void)d;
}

void BitMapFont::AddLayout(TextLayout* layout)
{
    if (layout)
        m_layouts.insert(layout);
}

void BitMapFont::RemoveLayout(TextLayout* layout)
{
    m_layouts.erase(layout);
}
