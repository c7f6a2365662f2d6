// The text label: markup, fonts, line placement, the two glyph painters and
// the letter-by-letter reveal.

#include "gui/widgets/CText.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/StringUtils.h"
#include "engine/geometry/hgeVector.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/FontLibrary.h"
#include "media/ParticleSystems.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"

namespace {

constexpr float kTextParticleAway = -1000.0f;
// Below this x the particle has not been placed yet and jumps.
constexpr float kTextParticleUnplaced = -900.0f;

// The leading hexadecimal digits of the eight characters; 0 when none.
uint32_t TextReadColour(const wchar_t* digits)
{
    uint32_t value = 0;
    for (int i = 0; i < 8; ++i) {
        const int digit = HexDigitValue(digits[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return value;
}

}  // namespace

CText::CText()
{
    SetClassName("CText");
    m_nKind = EGT_Text;
}

CText::~CText()
{
    ParticleSystems::Destroy(m_nParticle);
}

bool CText::HitTest(const hgeVector& screenPoint)
{
    // A label never takes the pointer: what lies under it does.
    (void)screenPoint;
    return false;
}

void CText::Draw()
{
    CAnimObject::Draw();
    DrawTextLine(m_srDisplayText, 0, 0, m_vSpans);
}

bool CText::Init()
{
    CBaseGui::Init();
    hgeResourceManager* resources = GetSpriteSource();
    auto findFonts = [resources](const std::string& name, BitMapFont*& bitmap, hgeFont*& engine) {
        bitmap = GetFont(name);
        if (!bitmap && resources && !name.empty())
            engine = resources->GetFont(name.c_str());
    };
    findFonts(GetParamValue("font_name"), m_pBitmapFont, m_pEngineFont);
    findFonts(GetParamValue("second_font_name"), m_pSecondBitmapFont, m_pSecondEngineFont);
    SetTextToken(GetParamValue("default_text").c_str());

    ReadIntParam("align", m_nAlign);
    ReadIntParam("align_y", m_nAlignY);
    ReadFloatParam("text_dx", m_fTextDx);
    ReadFloatParam("text_dy", m_fTextDy);
    m_bRevealEnabled = GuiParamInt(GetParamValue("effect_on")) == 1;
    ReadIntParam("shift_left", m_nShiftLeft);
    ReadIntParam("shift_top", m_nShiftTop);
    ReadIntParam("shift_right", m_nShiftRight);
    ReadIntParam("shift_bottom", m_nShiftBottom);
    ReadIntParam("delta_h", m_nLineSpacing);
    ReadFloatParam("coeff_fx", m_fRevealSpeed);
    const std::string& particle = GetParamValue("fx_particle");
    if (!particle.empty() && m_nParticle < 0)
        m_nParticle = ParticleSystems::Create(particle, false);
    ReadFloatParam("particle_dx", m_fParticleDx);
    ReadFloatParam("particle_dy", m_fParticleDy);
    ReadFloatParam("start_fx_time", m_fRevealDelay);
    ReadFloatParam("angle_rotation", m_fRotation);
    const std::string& scale = GetParamValue("scale");
    if (!scale.empty()) {
        m_fTextScale = GuiParamFloat(scale);
        SetScaleVector(hgeVector(m_fTextScale, m_fTextScale));
    }
    m_bUseGlyphAngle = GuiParamInt(GetParamValue("use_angle_glyph_rotation")) == 1;
    ReadFloatParam("angle_glyph_rotation", m_fGlyphAngle);
    return true;
}

void CText::Update(float dt)
{
    CBaseGui::Update(dt);
    ParticleSystems::Update(dt, m_nParticle);
    m_fRevealTimer -= dt;
}

void CText::Render(const RenderState& state)
{
    CBaseGui::Render(state);
    RenderTextLine(state, m_srDisplayText, 0, 0, m_vSpans);
}

CBaseGui* CText::Clone()
{
    auto* copy = new CText();
    copy->CBaseGui::CopyFrom(*this);
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}

void CText::CopyFrom(const CText& source)
{
    m_pEngineOverride = source.m_pEngineOverride;
    m_pEngineFont = source.m_pEngineFont;
    m_pSecondEngineFont = source.m_pSecondEngineFont;
    m_pBitmapOverride = source.m_pBitmapOverride;
    m_pBitmapFont = source.m_pBitmapFont;
    m_pSecondBitmapFont = source.m_pSecondBitmapFont;
    m_srUtf8Text = source.m_srUtf8Text;
    m_srDisplayText = source.m_srDisplayText;
    m_nAlign = source.m_nAlign;
    m_nAlignY = source.m_nAlignY;
    m_nColour = source.m_nColour;
    m_bUseMainFont = source.m_bUseMainFont;
    m_fExtraX = source.m_fExtraX;
    m_fExtraY = source.m_fExtraY;
    m_fTextDx = source.m_fTextDx;
    m_fTextDy = source.m_fTextDy;
    m_nShiftLeft = source.m_nShiftLeft;
    m_nShiftTop = source.m_nShiftTop;
    m_nShiftRight = source.m_nShiftRight;
    m_nShiftBottom = source.m_nShiftBottom;
    m_nLineSpacing = source.m_nLineSpacing;
    m_bRevealEnabled = source.m_bRevealEnabled;
    m_bRevealRunning = source.m_bRevealRunning;
    m_fParticleX = source.m_fParticleX;
    m_fParticleY = source.m_fParticleY;
    m_fRevealSpeed = source.m_fRevealSpeed;
    // A particle handle has one owner: the copy starts its own from the same
    // description, so destroying one label never kills the other's.
    ParticleSystems::Destroy(m_nParticle);
    if (source.m_nParticle >= 0) {
        const std::string& particle = source.GetParamValue("fx_particle");
        if (!particle.empty())
            m_nParticle = ParticleSystems::Create(particle, false);
    }
    m_fParticleDx = source.m_fParticleDx;
    m_fParticleDy = source.m_fParticleDy;
    m_bFirstParticleMove = source.m_bFirstParticleMove;
    m_fRevealDelay = source.m_fRevealDelay;
    m_fRevealTimer = source.m_fRevealTimer;
    m_fRotation = source.m_fRotation;
    m_fTextScale = source.m_fTextScale;
    m_bUseGlyphAngle = source.m_bUseGlyphAngle;
    m_fGlyphAngle = source.m_fGlyphAngle;
    m_vRevealLines = source.m_vRevealLines;
    m_vSpans = source.m_vSpans;
}

void CText::SetVisible(bool visible)
{
    if (!IsVisible() && visible) {
        if (m_bRevealEnabled)
            m_bRevealRunning = true;
        CBaseGui::SetVisible(true);
    } else if (IsVisible() && visible != IsVisible()) {
        CBaseGui::SetVisible(visible);
    }
    if (!visible)
        m_bRevealRunning = false;
    SetRevealLines({TextLine{m_srDisplayText, m_vSpans}});
}

void CText::SetText(const std::wstring& text)
{
    // The element keeps the text as given (markup and all) for its readers.
    CBaseGui::SetText(text);
    SetTextW(text.c_str());
}

void CText::SetFontName(const std::string& name)
{
    hgeResourceManager* resources = GetSpriteSource();
    if (hgeFont* engine = resources ? resources->GetFont(name.c_str()) : nullptr) {
        m_pEngineFont = engine;
        return;
    }
    if (BitMapFont* bitmap = GetFont(name))
        m_pBitmapOverride = bitmap;
}

void CText::SetTextAlign(const std::string& style)
{
    m_nAlign = GuiParamInt(style);
}

void CText::SetTextW(const wchar_t* text)
{
    m_srDisplayText = ParseColorMarkup(text);
    if (GetKind() == EGT_Text)
        SetRevealLines({TextLine{m_srDisplayText, m_vSpans}});
}

void CText::SetTextUtf8(const char* text)
{
    m_srUtf8Text = text ? text : "";
    if (GetKind() == EGT_Text)
        SetRevealLinesUtf8({m_srUtf8Text});
}

int CText::SetRevealLinesUtf8(const std::vector<std::string>& lines)
{
    // Only the UTF-8 text drives the reveal; the lines are reset alike.
    SetRevealLines({});
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        RevealLineState state;
        state.active = i == 0;
        state.utf8 = lines[i];
        m_vRevealLines.push_back(state);
    }
    return static_cast<int>(lines.size());
}

int CText::SetRevealLines(const std::vector<TextLine>& lines)
{
    m_fParticleX = kTextParticleAway;
    m_fParticleY = kTextParticleAway;
    m_vRevealLines.clear();
    m_bFirstParticleMove = true;
    m_fRevealTimer = m_fRevealDelay;
    if (m_bRevealEnabled)
        m_bRevealRunning = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty())
            continue;
        RevealLineState state;
        state.active = i == 0;
        state.wide = lines[i].text;
        m_vRevealLines.push_back(state);
    }
    return static_cast<int>(lines.size());
}

std::wstring CText::ParseColorMarkup(const wchar_t* text)
{
    m_vSpans.clear();
    std::wstring out;
    if (!text)
        return out;
    const std::wstring input(text);
    bool markupSeen = false;
    bool spanOpen = false;
    uint32_t colour = 0;
    int32_t breaks = 0;
    auto closeSpan = [&]() {
        m_vSpans.back().last = static_cast<int32_t>(out.size()) - breaks - 1;
        spanOpen = false;
    };
    for (size_t i = 0; i < input.size(); ++i) {
        const wchar_t c = input[i];
        if (c == L'#') {
            // A colour needs its eight digits and something to colour after
            // them; a cut-off colour drops the rest of the text.
            if (input.size() - i - 1 < 9)
                break;
            colour = TextReadColour(input.c_str() + i + 1);
            markupSeen = true;
            i += 8;
        } else if (c == L'*' && markupSeen) {
            if (spanOpen) {
                closeSpan();
            } else {
                m_vSpans.push_back({colour, static_cast<int32_t>(out.size()) - breaks, 0});
                spanOpen = true;
            }
        } else {
            if (c == kLineBreak)
                ++breaks;
            out += c;
        }
    }
    if (spanOpen)
        closeSpan();
    return out;
}

CText::TextRect CText::GetTextRect() const
{
    const ObjectRect& rect = GetHitRect();
    return {rect.x + m_nShiftLeft, rect.y + m_nShiftTop, rect.width + m_nShiftRight - m_nShiftLeft,
            rect.height + m_nShiftBottom - m_nShiftTop};
}

hgeFont* CText::GetActiveEngineFont() const
{
    if (m_pEngineOverride)
        return m_pEngineOverride;
    if (!m_bUseMainFont && m_pSecondEngineFont)
        return m_pSecondEngineFont;
    return m_pEngineFont;
}

BitMapFont* CText::GetActiveBitmapFont() const
{
    if (m_pBitmapOverride)
        return m_pBitmapOverride;
    if (!m_bUseMainFont && m_pSecondBitmapFont)
        return m_pSecondBitmapFont;
    return m_pBitmapFont;
}

template <typename MapFn>
bool CText::PlaceLine(int line, int lineCount, MapFn toScreen, float& x, float& y, BitMapFont*& bitmap,
                      hgeFont*& engine)
{
    engine = GetActiveEngineFont();
    bitmap = GetActiveBitmapFont();
    if (!engine && !bitmap)
        return false;
    const ObjectRect& rect = GetHitRect();
    const hgeVector& scale = GetScale();
    // Aligned text measures its box at the element's width as scaled.
    int32_t width = rect.width;
    if (m_nAlign == 1 || m_nAlign == 2)
        width = static_cast<int32_t>(static_cast<float>(width) * scale.x);
    const float boxX = static_cast<float>(rect.x + m_nShiftLeft);
    const float boxY = static_cast<float>(rect.y + m_nShiftTop);
    const float boxW = static_cast<float>(width + m_nShiftRight - m_nShiftLeft);
    // The top shift counts twice here: interface files are laid out for it.
    const float centreH = static_cast<float>(rect.height + m_nShiftBottom - m_nShiftTop - (rect.y + m_nShiftTop));

    float alignX = 0.0f;
    if (m_nAlign == 1)
        alignX = boxW;
    else if (m_nAlign == 2)
        alignX = boxW * 0.5f;

    m_nColour = (m_nColour & 0x00FFFFFFu) | (static_cast<uint32_t>(GetAlpha()) << 24);
    float lineHeight = 0.0f;
    if (bitmap) {
        bitmap->SetColor(m_nColour);
        bitmap->SetScale({scale.x, scale.y});
        lineHeight = bitmap->GetHeight(1.0f, false);
    } else {
        engine->SetColor(m_nColour);
        engine->SetScale(scale.x);
        lineHeight = scale.x * engine->GetHeight();
    }

    float offset = 0.0f;
    if (lineCount > 0 && m_nAlignY == 2) {
        const float step = static_cast<float>(m_nLineSpacing) * scale.y + lineHeight;
        offset = centreH * scale.y * 0.5f - static_cast<float>(lineCount) * step * 0.5f +
                 static_cast<float>(line) * step;
    } else {
        offset = (static_cast<float>(m_nLineSpacing) + lineHeight) * static_cast<float>(line) * scale.y;
    }
    toScreen(boxX + alignX + m_fExtraX + m_fTextDx, boxY + offset + m_fExtraY + m_fTextDy, x, y);
    return true;
}

void CText::DrawTextLine(const std::wstring& text, int line, int lineCount, const std::vector<ColorSpan>& spans)
{
    const hgeVector position = GetPosition();
    auto toScreen = [&position](float lx, float ly, float& sx, float& sy) {
        sx = position.x + lx;
        sy = position.y + ly;
    };
    float x = 0.0f, y = 0.0f;
    BitMapFont* bitmap = nullptr;
    hgeFont* engine = nullptr;
    if (!PlaceLine(line, lineCount, toScreen, x, y, bitmap, engine))
        return;
    if (!m_bRevealRunning || !DrawReveal(engine, x, y, text, line, spans)) {
        if (bitmap)
            DrawBitmapFontText(bitmap, x, y, m_nAlign, text);
        else
            DrawEngineFontText(engine, x, y, m_nAlign, text, nullptr, nullptr, nullptr, nullptr, spans);
    }
    if (m_fRevealTimer < 0.0f)
        ParticleSystems::Render(m_nParticle, -1, true);
}

void CText::RenderTextLine(const RenderState& state, const std::wstring& text, int line, int lineCount,
                           const std::vector<ColorSpan>& spans)
{
    auto toScreen = [&state](float lx, float ly, float& sx, float& sy) {
        sx = state.MapX(lx, ly);
        sy = state.MapY(lx, ly);
    };
    float x = 0.0f, y = 0.0f;
    BitMapFont* bitmap = nullptr;
    hgeFont* engine = nullptr;
    if (!PlaceLine(line, lineCount, toScreen, x, y, bitmap, engine))
        return;
    if (!m_bRevealRunning || !DrawReveal(engine, x, y, text, line, spans)) {
        if (bitmap) {
            // The render state already holds the element's scale.
            const BitMapFont::Scale kept = bitmap->GetScale();
            bitmap->SetScale({state.m[0], state.m[3]});
            DrawBitmapFontText(bitmap, x, y, m_nAlign, text);
            bitmap->SetScale(kept);
        } else {
            DrawEngineFontText(engine, x, y, m_nAlign, text, nullptr, nullptr, nullptr, nullptr, spans);
        }
    }
    if (m_fRevealTimer < 0.0f)
        ParticleSystems::Render(m_nParticle, -1, true);
}

bool CText::DrawReveal(hgeFont* font, float x, float y, const std::wstring& text, int line,
                       const std::vector<ColorSpan>& spans)
{
    if (m_fRevealTimer > 0.0f)
        return true;  // still waiting: nothing of the text shows
    if (!font)
        return false;  // letters appear only in engine fonts
    if (line < 0 || static_cast<size_t>(line) >= m_vRevealLines.size()) {
        // A line with nothing to reveal counts as finished.
        ParticleSystems::Stop(m_nParticle, true);
        m_bRevealRunning = false;
        return false;
    }
    RevealLineState& state = m_vRevealLines[static_cast<size_t>(line)];
    if (!state.active)
        return true;
    const int index = state.index;
    const int alpha = static_cast<int>(state.alpha);
    float penX = x, penY = y;
    DrawEngineFontText(font, x, y, m_nAlign, text, &index, &alpha, &penX, &penY, spans);
    if (state.index < static_cast<int32_t>(state.utf8.size())) {
        if (!ApproachValue(state.alpha, 255.0f, m_fRevealSpeed * 10.0f)) {
            ++state.index;
            state.alpha = 0.0f;
        }
        hgeVector particle(m_fParticleX, m_fParticleY);
        const hgeVector target(penX, penY);
        if (particle.x <= kTextParticleUnplaced)
            particle = target;
        else
            MoveTowardsPoint(particle, target, m_fRevealSpeed / 586.2f);
        m_fParticleX = particle.x;
        m_fParticleY = particle.y;
        ParticleSystems::Move(m_nParticle, hgeVector(particle.x + m_fParticleDx, particle.y + m_fParticleDy),
                              m_bFirstParticleMove);
        m_bFirstParticleMove = false;
        return true;
    }
    if (static_cast<size_t>(line) + 1 < m_vRevealLines.size()) {
        RevealLineState& next = m_vRevealLines[static_cast<size_t>(line) + 1];
        if (!next.active) {
            m_fParticleX = kTextParticleAway;
            m_fParticleY = kTextParticleAway;
        }
        next.active = true;
    } else {
        ParticleSystems::Stop(m_nParticle, true);
        ParticleSystems::Move(m_nParticle, hgeVector(kTextParticleAway, kTextParticleAway), true);
        m_bRevealRunning = false;
    }
    return true;
}

void CText::DrawEngineFontText(hgeFont* font, float x, float y, int align, const std::wstring& text,
                               const int* revealIndex, const int* revealAlpha, float* outX, float* outY,
                               const std::vector<ColorSpan>& spans)
{
    if (!font)
        return;
    const float s = font->GetScale();
    const float p = font->GetProportion();
    const float rotation = font->GetRotation();
    const float glyphAngle = m_bUseGlyphAngle ? m_fGlyphAngle : rotation;
    const float cosR = std::cos(rotation);
    const float sinR = std::sin(rotation);
    const uint32_t fontColour = font->GetColor();
    auto lineStart = [&](size_t from) {
        const size_t end = text.find(L'\n', from);
        const std::wstring firstLine = text.substr(from, end == std::wstring::npos ? std::wstring::npos : end - from);
        const float width = font->GetStringWidth(firstLine.c_str(), false);
        if ((align & 3) == 1)
            return x - width;
        if ((align & 3) == 2)
            return x - static_cast<float>(static_cast<int>(width * 0.5f));
        return x;
    };
    float penX = lineStart(0);
    float penY = y;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        const int32_t index = static_cast<int32_t>(i);
        if (c == L'\n') {
            penY += static_cast<float>(static_cast<int>(font->GetSpacing() * s * font->GetHeight()));
            penX = lineStart(i + 1);
            continue;
        }
        hgeSprite* glyph = font->GetSprite(c);
        if (!glyph)
            continue;
        penX += font->GetPreWidth(c) * s * p;
        uint32_t colour = fontColour;
        for (const ColorSpan& span : spans) {
            if (span.first <= index && index <= span.last) {
                colour = span.colour;
                break;
            }
        }
        const bool revealHere = revealIndex && *revealIndex == index;
        if (revealHere && revealAlpha)
            colour = (static_cast<uint32_t>(*revealAlpha & 0xFF) << 24) | 0x00FFFFFFu;
        glyph->SetColor(colour);
        glyph->RenderEx(x + cosR * (penX - x), penY + sinR * (penX - x), glyphAngle, p * s, s);
        glyph->SetColor(fontColour);
        penX += (font->GetPostWidth(c) + glyph->GetWidth() + font->GetTracking()) * s * p;
        if (revealHere) {
            if (outX && outY) {
                *outX = penX;
                *outY = penY;
            }
            return;
        }
    }
}

void CText::DrawBitmapFontText(BitMapFont* font, float x, float y, int align, const std::wstring& text)
{
    if (!font)
        return;
    const float width = font->GetTextWidth(text, font->GetScale().x);
    if (align == 1)
        x -= width;
    else if (align == 2)
        x -= static_cast<float>(static_cast<int>(width * 0.5f));
    const int alpha = static_cast<int>(font->GetColor() >> 24);
    font->Render(text, x, y, m_fRotation, alpha, m_bUseGlyphAngle ? m_fGlyphAngle : 0.0f);
}
