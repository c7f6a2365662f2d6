#include "gui/fonts/TextLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/fonts/BitMapFont.h"
#include "objects/Material.h"
#include "objects/RenderState.h"

namespace {

constexpr uint16_t kLayoutSpaceCode = 32;
constexpr uint16_t kLayoutStretchCode = 255;
constexpr float kLayoutPhaseStep = 0.0872665f;  // five degrees a drawing
constexpr float kLayoutStrikeSpeed = 70.0f;     // percent a second
constexpr float kLayoutSwingLimit = 5.0f;

// Whether the player's progress already knows the name; such ranges (links
// the player has followed) go back to the line's base colour.
bool LayoutNameKnown(const std::string& name)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    const auto& flags = profile->GetProgress().m_mapFlags;
    return flags.find(name) != flags.end();
}

uint32_t LayoutMinAlpha(uint32_t colour, uint32_t alpha)
{
    const uint32_t own = colour >> 24;
    return (std::min(own, alpha) << 24) | (colour & 0x00FFFFFFu);
}

}  // namespace

TextLayout::TextLayout(BitMapFont* font, const std::wstring& text) : m_pFont(font), m_text(text)
{
    if (m_pFont)
        m_pFont->AddLayout(this);
    Layout();
}

TextLayout::~TextLayout()
{
    if (m_pFont)
        m_pFont->RemoveLayout(this);
}

void TextLayout::SetFont(BitMapFont* font)
{
    if (font == m_pFont)
        return;
    if (m_pFont)
        m_pFont->RemoveLayout(this);
    m_pFont = font;
    if (m_pFont)
        m_pFont->AddLayout(this);
    Layout();
}

void TextLayout::SetText(const std::wstring& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Layout();
}

void TextLayout::Layout()
{
    m_bounds = {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    m_glyphs.clear();
    if (!m_pFont)
        return;
    float penX = 0.0f;
    for (size_t i = 0; i < m_text.size(); ++i) {
        FontChar* glyph = m_pFont->GetChar(static_cast<uint16_t>(m_text[i]));
        if (!glyph)
            continue;
        m_glyphs.push_back({penX, 0.0f, 0.0f, glyph});
        penX += glyph->xadvance;
        if (i + 1 < m_text.size()) {
            if (const FontChar* next = m_pFont->GetChar(static_cast<uint16_t>(m_text[i + 1])))
                penX += static_cast<float>(m_pFont->GetKerning(glyph->code, next->code));
        }
    }
    m_glyphColours.resize(m_glyphs.size(), m_colour);
    ComputeBounds();
    m_inkRight = m_bounds.x + m_bounds.width;
    m_lineHeight = m_pFont->GetLineHeight();
}

void TextLayout::ComputeBounds()
{
    if (m_glyphs.empty()) {
        m_bounds = {};
        return;
    }
    // Spaces carry no ink; a line of spaces keeps the empty extremes.
    float left = FLT_MAX;
    float top = FLT_MAX;
    float right = -FLT_MAX;
    float bottom = -FLT_MAX;
    bool any = false;
    for (const GlyphRecord& record : m_glyphs) {
        const FontChar* glyph = record.glyph;
        if (glyph->code == kLayoutSpaceCode)
            continue;
        const float x = record.x + glyph->inkLeft;
        const float y = record.y + glyph->inkTop;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + glyph->inkWidth);
        bottom = std::max(bottom, y + glyph->inkHeight);
        any = true;
    }
    if (any)
        m_bounds = {left, top, right - left, bottom - top};
    else
        m_bounds = {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
}

const TextLayout::Bounds& TextLayout::GetBounds()
{
    if (m_bounds.width <= 0.0f || m_bounds.height <= 0.0f)
        ComputeBounds();
    return m_bounds;
}

void TextLayout::SetColor(uint32_t colour)
{
    for (uint32_t& glyphColour : m_glyphColours) {
        if (glyphColour == m_colour)
            glyphColour = colour;
    }
    m_colour = colour;
}

void TextLayout::AddRange(int32_t first, int32_t last, uint32_t colour, const std::wstring& name)
{
    // A range starting before the line starts at its first glyph; a
    // negative index would otherwise write before the colour list.
    first = std::max(first, 0);
    const int32_t count = static_cast<int32_t>(m_glyphs.size());
    last = std::min(last, count);
    m_ranges.push_back({first, last, WideToUtf8(name)});
    if (first < count) {
        for (int32_t i = first; i < last; ++i)
            m_glyphColours[static_cast<size_t>(i)] = colour;
    }
}

void TextLayout::SetRangeColor(const std::string& name, uint32_t colour)
{
    for (const TextRange& range : m_ranges) {
        if (range.name != name)
            continue;
        const int32_t end = std::min(range.last, static_cast<int32_t>(m_glyphColours.size()));
        for (int32_t i = std::max(range.first, 0); i < end; ++i)
            m_glyphColours[static_cast<size_t>(i)] = colour;
        return;
    }
}

uint32_t TextLayout::GetRangeColor(const std::string& name) const
{
    for (const TextRange& range : m_ranges) {
        if (range.name != name)
            continue;
        if (range.first >= 0 && range.first < static_cast<int32_t>(m_glyphs.size()) &&
            range.first < static_cast<int32_t>(m_glyphColours.size()))
            return m_glyphColours[static_cast<size_t>(range.first)];
        return 0xFFFFFFFFu;
    }
    return 0xFFFFFFFFu;
}

uint32_t TextLayout::DrawColour(size_t index) const
{
    const int32_t i = static_cast<int32_t>(index);
    for (const TextRange& range : m_ranges) {
        if (range.first <= i && i <= range.last)
            return LayoutNameKnown(range.name) ? m_colour : m_glyphColours[index];
    }
    return m_glyphColours[index];
}

void TextLayout::Update(float dt)
{
    strikeDelay -= dt;
    if (strikeDelay <= 0.0f)
        MoveTowardsValue(strikePercent, 100.0f, kLayoutStrikeSpeed);
}

void TextLayout::RenderGlyphs(const RenderState& state, size_t count, bool useRanges)
{
    count = std::min(count, m_glyphs.size());
    for (size_t i = 0; i < count; ++i) {
        const GlyphRecord& record = m_glyphs[i];
        hgeSprite* sprite = record.glyph->sprite;
        if (!sprite || !state.material)
            continue;
        RenderState glyphState = state;
        glyphState.m[4] = state.MapX(record.x, record.y);
        glyphState.m[5] = state.MapY(record.x, record.y);
        // The bar glyph stretches to the full line height.
        if (useRanges && record.glyph->code == kLayoutStretchCode && record.glyph->height != 0.0f) {
            const float stretch = m_lineHeight / record.glyph->height;
            glyphState.m[2] *= stretch;
            glyphState.m[3] *= stretch;
        }
        sprite->SetColor(useRanges ? DrawColour(i) : m_glyphColours[i]);
        glyphState.material->DrawSprite(sprite, glyphState);
    }
    RenderStrike(state);
}

void TextLayout::RenderStrike(const RenderState& state) const
{
    if (!strikeOut)
        return;
    const float startX = state.m[4] + strikeOffsetX;
    const float startY = state.m[5] + m_lineHeight * 0.5f + strikeOffsetY;
    const float length = strikePercent / 100.0f * m_inkRight * state.m[0];
    DrawLine(startX, startY, startX + length, startY, LayoutMinAlpha(strikeColour, state.alpha));
}

void TextLayout::Render(const RenderState& state)
{
    RenderGlyphs(state, m_glyphs.size(), true);
}

void TextLayout::RenderPartial(const RenderState& state, int count)
{
    RenderGlyphs(state, count < 0 ? m_glyphs.size() : static_cast<size_t>(count), false);
}

void TextLayout::Draw(float x, float y, float rotation, float scaleX, float scaleY, int alpha, float extraScale,
                      int count)
{
    const float extra = extraScale > 0.0f ? extraScale : 1.0f;
    const float cosR = std::cos(rotation);
    const float sinR = std::sin(rotation);
    int drawn = 0;
    for (size_t i = 0; i < m_glyphs.size(); ++i) {
        GlyphRecord& record = m_glyphs[i];
        uint32_t colour = DrawColour(i);
        if (alpha >= 0)
            colour = LayoutMinAlpha(colour, static_cast<uint32_t>(alpha & 0xFF));
        float dx = scaleX * record.x * extra;
        float dy = scaleY * record.y * extra;
        if (rotation != 0.0f) {
            const float rx = dx * cosR - dy * sinR;
            dy = dx * sinR + dy * cosR;
            dx = rx;
        }
        record.phase += kLayoutPhaseStep;
        float ex = effectAmplitudeA;
        float ey = effectAmplitudeB;
        if (effect == kEffectCircle) {
            const float c = std::cos(record.phase);
            const float s = std::sin(record.phase);
            ex = effectAmplitudeA * c - effectAmplitudeB * s;
            ey = effectAmplitudeA * s + effectAmplitudeB * c;
        } else if (effect == kEffectSwing) {
            float f = std::cos(record.phase) * std::tan(record.phase) * 7.0f;
            if (f > kLayoutSwingLimit)
                f = kLayoutSwingLimit;
            else if (f <= -kLayoutSwingLimit)
                f = -kLayoutSwingLimit;
            ex = effectAmplitudeA * f;
            ey = effectAmplitudeB * f;
        } else if (effect == kEffectJitter) {
            ey = g_pHGE ? g_pHGE->Random_Float(effectAmplitudeA, effectAmplitudeB) : effectAmplitudeA;
            ex = g_pHGE ? g_pHGE->Random_Float(effectAmplitudeA, effectAmplitudeB) : effectAmplitudeA;
        }
        if (record.glyph->sprite)
            RenderSpriteScaled(record.glyph->sprite, x + dx + ex, y + dy + ey, rotation, scaleX, scaleY, &colour);
        ++drawn;
        if (count != -1 && drawn > count)
            break;
    }
    if (!strikeOut)
        return;
    const float startX = x + scaleX * strikeOffsetX;
    const float startY = y + m_lineHeight * 0.5f + scaleY * strikeOffsetY;
    const float length = strikePercent / 100.0f * m_inkRight * scaleX;
    DrawLine(startX, startY, startX + length * cosR, startY + length * sinR, strikeColour);
}
