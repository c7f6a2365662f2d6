// The TrueType font: loading, glyph metrics, kerning and drawing through
// the glyph atlas.

#include "gui/fonts/TTFBitmapFont.h"

#include "xml/TTFBitmapFontDesc.h"
#include "xml/TTFFace.h"

TTFBitmapFont::TTFBitmapFont() = default;

TTFBitmapFont::~TTFBitmapFont() = default;

bool TTFBitmapFont::Load(const std::string& path)
{
    (void)path;
    return false;
}

FontChar* TTFBitmapFont::GetChar(uint16_t code)
{
    return BitMapFont::GetChar(code);
}

void TTFBitmapFont::Render(const std::wstring& text, float x, float y, float rotation, int alpha, float glyphRotation)
{
    BitMapFont::Render(text, x, y, rotation, alpha, glyphRotation);
}

void TTFBitmapFont::Clear()
{
    BitMapFont::Clear();
}

int32_t TTFBitmapFont::GetKerning(uint16_t first, uint16_t second)
{
    (void)first, (void)second;
    return 0;
}

void TTFBitmapFont::PrepareText(const std::wstring& text)
{
    (void)text;
}
