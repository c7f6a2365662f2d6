// The bitmap font: glyph lookup, measuring and drawing lines of text.

#include "gui/fonts/BitMapFont.h"

#include <cmath>
#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/TextLayout.h"

namespace {

// The code whose glyph is stretched to the full line height (a bar the
// text boxes draw as a tall caret or divider).
constexpr uint16_t kFontStretchCode = 255;

// Cuts wide text at line feeds: an empty piece before the first feed or
// between two feeds is dropped, the piece after the last feed always stays.
std::vector<std::wstring> FontSplitLines(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\n')
            continue;
        if (i > start)
            pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

FontChar::~FontChar()
{
    Release();
}

void FontChar::Release()
{
    delete sprite;
    sprite = nullptr;
}

BitMapFont::~BitMapFont()
{
    BitMapFont::Clear();
}

FontChar* BitMapFont::GetChar(uint16_t code)
{
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : it->second;
}

int32_t BitMapFont::KerningToNext(const FontChar* glyph, const wchar_t* next, const wchar_t* end)
{
    if (next == end)
        return 0;
    const FontChar* following = GetChar(static_cast<uint16_t>(*next));
    return following ? GetKerning(glyph->code, following->code) : 0;
}

void BitMapFont::Render(const std::wstring& text, float x, float y, float rotation, int alpha, float glyphRotation)
{
    if (text.empty())
        return;
    const float cosR = static_cast<float>(std::cos(static_cast<double>(rotation)));
    const float sinR = static_cast<float>(std::sin(static_cast<double>(rotation)));
    const bool ownGlyphRotation = glyphRotation > kNoGlyphRotation * 0.5f;
    const uint32_t lineAlpha = alpha >= 0 ? static_cast<uint32_t>(alpha & 0xFF) : 0xFFu;
    float penX = x;
    float penY = y;
    const wchar_t* end = text.data() + text.size();
    for (const wchar_t* p = text.data(); p != end; ++p) {
        FontChar* glyph = GetChar(static_cast<uint16_t>(*p));
        if (!glyph)
            continue;
        const uint32_t glyphAlpha = glyph->alpha != 255 ? static_cast<uint32_t>(glyph->alpha) & 0xFF : lineAlpha;
        const uint32_t colour = (glyphAlpha << 24) | (m_colour & 0x00FFFFFF);
        // A zero-height stretch glyph would divide by zero: it keeps the
        // font's own scale instead.
        float vscale = m_scale.y;
        if (glyph->code == kFontStretchCode && glyph->height != 0.0f)
            vscale = m_lineHeight / glyph->height * m_scale.y;
        if (glyph->sprite)
            RenderSpriteScaled(glyph->sprite, penX, penY, ownGlyphRotation ? glyphRotation : rotation, m_scale.x,
                               vscale, &colour);
        const float kerning = static_cast<float>(KerningToNext(glyph, p + 1, end));
        penX += glyph->xadvance * cosR * m_scale.x + kerning;
        penY += glyph->xadvance * sinR * vscale;
    }
}

void BitMapFont::Clear()
{
    for (auto& entry : m_glyphs) {
        delete entry.second;
        entry.second = nullptr;
    }
    m_glyphs.clear();
    for (HTEXTURE texture : m_textures) {
        if (texture && g_pHGE)
            g_pHGE->Texture_Free(texture);
    }
    m_textures.clear();
    // The lines drawn with these glyphs lose their font; each one leaves the
    // set as it detaches, so walk a copy.
    const std::set<TextLayout*> layouts = m_layouts;
    for (TextLayout* layout : layouts)
        layout->SetFont(nullptr);
    m_layouts.clear();
}

int32_t BitMapFont::GetKerning(uint16_t first, uint16_t second)
{
    (void)first, (void)second;
    return 0;
}

void BitMapFont::PrepareText(const std::wstring& text)
{
    (void)text;
}

template <typename Unit>
float BitMapFont::MeasureUnits(const Unit* first, const Unit* end, float scale)
{
    float sum = 0.0f;
    for (const Unit* p = first; p != end; ++p) {
        const FontChar* glyph = GetChar(static_cast<uint16_t>(*p));
        if (!glyph)
            continue;
        float kerning = 0.0f;
        if (p + 1 != end) {
            if (const FontChar* following = GetChar(static_cast<uint16_t>(p[1])))
                kerning = static_cast<float>(GetKerning(glyph->code, following->code));
        }
        sum += glyph->xadvance + kerning;
    }
    return sum * scale;
}

float BitMapFont::GetTextWidth(const std::wstring& text, float scale)
{
    return MeasureUnits(text.data(), text.data() + text.size(), scale);
}

float BitMapFont::GetTextWidth(const uint16_t* first, const uint16_t* end, float scale)
{
    if (!first || !end)
        return 0.0f;
    return MeasureUnits(first, end, scale);
}

float BitMapFont::GetHeight(float scale, bool useBase) const
{
    return (useBase ? m_base : m_lineHeight) * scale;
}

void BitMapFont::RenderString(const std::string& utf8, float x, float y, float rotation, int alpha,
                              float glyphRotation)
{
    Render(Utf8ToWide(utf8), x, y, rotation, alpha, glyphRotation);
}

void BitMapFont::RenderMultiline(float x, float y, int align, const wchar_t* text, int a, int b, int c, int d)
{
    // Alignment and the further words are accepted for the callers' sake:
    // lines always start at x, and centring callers place x themselves.
    (void)align, (void)a, (void)b, (void)c, (void)d;
    if (!text)
        return;
    const float advance = std::trunc(m_lineHeight * m_scale.y);
    for (const std::wstring& line : FontSplitLines(text)) {
        y += advance;
        Render(line, x, y, 0.0f, -1, kNoGlyphRotation);
    }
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
