// The text box over time: the two drawing paths (immediate, and through a
// skewed render state), the six reveal effects, the strike-out growth, the
// fade-out, the text particle, the QA overflow check and the debug frame.

#include <algorithm>
#include <cmath>

#include "engine/core/CommandLine.h"
#include "engine/geometry/hgeVector.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/QATextCheck.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CTextBox.h"
#include "media/ParticleSystems.h"
#include "objects/RenderState.h"
#include "engine/services/Service.h"
#include "gui/services/GuiDebugView.h"

namespace {

// Keeps the reveal just short of complete at exactly the effect time, so a
// box ends its effect on the step after it.
constexpr float kTBoxFxTimePad = 0.00001f;
constexpr float kTBoxFxOverflowPeriod = 0.25f;
constexpr uint32_t kTBoxFxRed = 0xFFFF0000u;
constexpr uint32_t kTBoxFxWhite = 0xFFFFFFFFu;

int TBoxFxLength(const TextLayout& layout)
{
    return static_cast<int>(layout.GetText().size());
}

// The matrix with the skew applied first: (x, y) -> (x + sy y, y + sx x).
RenderState TBoxFxSkewed(const RenderState& state, float skewX, float skewY)
{
    RenderState out = state;
    out.m[0] = state.m[0] + state.m[2] * skewX;
    out.m[1] = state.m[1] + state.m[3] * skewX;
    out.m[2] = state.m[0] * skewY + state.m[2];
    out.m[3] = state.m[1] * skewY + state.m[3];
    return out;
}

}  // namespace

// -------------------------------------------------------------- settings --

void CTextBox::ApplyLayoutSettings(TextLayout& layout) const
{
    layout.SetColor(m_nTextColour);
    layout.strikeOut = m_bStrikeOut;
    layout.strikeOffsetX = m_fStrikeDeltaX;
    layout.strikeOffsetY = m_fStrikeDeltaY;
    layout.strikeColour = m_nStrikeColour;
    if (m_fStrikeLength != 0.0f)
        layout.strikePercent = m_fStrikeLength;
    // The glyph motions stay with the layout once the typing is over.
    if (m_nCurrentEffect >= TextLayout::kEffectCircle && m_nCurrentEffect <= TextLayout::kEffectJitter) {
        layout.effect = m_nCurrentEffect;
        layout.effectAmplitudeA = m_fBaseX;
        layout.effectAmplitudeB = m_fBaseY;
    }
}

void CTextBox::GetMaxTextWidth(float& width, float& height) const
{
    width = 0.0f;
    if (m_pFont) {
        for (const TextBoxLine& line : m_vLines)
            width = std::max(width, m_pFont->GetTextWidth(line.layout->GetText(), 1.0f));
    }
    height = static_cast<float>(m_vLines.size()) * GetLineStep();
}

// ----------------------------------------------------------------- time --

void CTextBox::Animate(float dt)
{
    CBaseGui::Animate(dt);
    CheckTextOverflow(dt);
    if (m_nCurrentEffect < 1 || m_nCurrentEffect > 5)
        return;
    m_fEffectElapsed += dt;
    const int total = GetCharCount();
    // With a base velocity the text types at that many characters per
    // effect time, however long it is.
    const float c = m_fBaseVelocity != 0.0f && total != 0 ? m_fBaseVelocity / static_cast<float>(total) : 1.0f;
    const float progress = m_fEffectElapsed * 100.0f / (m_fEffectTime + kTBoxFxTimePad) * c;
    if (m_nCurrentEffect >= 2)
        m_nTypedCount = static_cast<int>(static_cast<float>(total) * progress / 100.0f);
    if (progress >= 100.0f)
        m_nCurrentEffect = 0;
}

void CTextBox::Update(float dt)
{
    CBaseGui::Update(dt);
    CheckTextOverflow(dt);
    m_fDisappearTimer -= dt;
    if (m_fDisappearTimer < 0.0f)
        ApproachValue(m_fDisappearAlpha, 0.0f, m_fDisappearSpeed, dt);
    if (m_pImage)
        return;
    // The strike line runs along the lines the typing has reached.
    int before = 0;
    for (TextBoxLine& line : m_vLines) {
        if (before <= m_nTypedCount)
            line.layout->Update(dt);
        before += TBoxFxLength(*line.layout);
    }
    m_fParticleTimer -= dt;
    if (m_fParticleTimer < 0.0f && m_nParticle != -1) {
        const hgeVector& position = GetPosition();
        ParticleSystems::Move(m_nParticle, hgeVector(position.x + m_fParticleShiftX, position.y + m_fParticleShiftY),
                              true);
        // Starting the system plays its sound; once is enough, a looping
        // sound is shared and a single one must not repeat every frame.
        if (!m_bParticleStarted) {
            ParticleSystems::Start(m_nParticle);
            m_bParticleStarted = true;
        }
        ParticleSystems::Update(dt, m_nParticle);
    }
}

// -------------------------------------------------------------- drawing --

void CTextBox::DrawImage()
{
    const hgeVector& position = GetPosition();
    const ObjectRect& rect = GetHitRect();
    const float x = static_cast<float>(rect.width - rect.x) * 0.5f + position.x - m_pImage->GetWidth() * 0.5f +
                    m_fTextDx;
    const float y = position.y + m_fTextDy;
    const uint32_t colour = (static_cast<uint32_t>(GetAlpha()) << 24) | 0x00FFFFFFu;
    RenderSprite(m_pImage, x, y, GetRotation(), 1.0f, 1.0f, &colour);
}

void CTextBox::Draw()
{
    CAnimObject::Draw();
    if (m_pImage) {
        DrawImage();
        return;
    }
    const int alpha = static_cast<int>(static_cast<float>(GetAlpha() & 0xFF) * m_fDisappearAlpha / 255.0f);
    const hgeVector position = GetPosition();
    const hgeVector scale = GetScale();
    const float rotation = GetRotation();
    const float cosR = std::cos(rotation);
    const float sinR = std::sin(rotation);
    const float t = m_fEffectElapsed / (m_fEffectTime + kTBoxFxTimePad);
    int before = 0;
    for (TextBoxLine& line : m_vLines) {
        TextLayout& layout = *line.layout;
        const int length = TBoxFxLength(layout);
        ApplyLayoutSettings(layout);
        if (m_pFont)
            m_pFont->PrepareText(layout.GetText());
        const float dx = scale.x * line.x;
        const float dy = scale.y * line.y;
        if (m_nCurrentEffect == 1) {
            const float width = m_pFont ? m_pFont->GetTextWidth(layout.GetText(), 1.0f) : 0.0f;
            // A progress of 0 would read as "none": start from a point.
            layout.Draw(position.x + dx + width * 0.5f * (1.0f - t), position.y + dy, rotation, scale.x, scale.y, alpha,
                        std::max(t, 1e-6f));
        } else {
            const float px = position.x + dx * cosR - dy * sinR;
            const float py = position.y + dx * sinR + dy * cosR;
            if (m_nCurrentEffect == 0) {
                layout.Draw(px, py, rotation, scale.x, scale.y, alpha);
            } else if (m_nCurrentEffect >= 2 && m_nCurrentEffect <= 5 && before <= m_nTypedCount) {
                const int shown = m_nTypedCount - before;
                // The layout's count draws one glyph more than it names.
                if (shown >= length)
                    layout.Draw(px, py, rotation, scale.x, scale.y, alpha);
                else if (shown > 0)
                    layout.Draw(px, py, rotation, scale.x, scale.y, alpha, 0.0f, shown - 1);
            }
        }
        before += length;
    }
    if (m_fParticleTimer < 0.0f && m_nParticle != -1) {
        if (ParticleSystems::IsAlive(m_nParticle))
            ParticleSystems::Render(m_nParticle, -1, false);
        else
            ParticleSystems::Destroy(m_nParticle);
    }
    RenderState placed;
    placed.m[0] = scale.x * cosR;
    placed.m[1] = scale.x * sinR;
    placed.m[2] = -scale.y * sinR;
    placed.m[3] = scale.y * cosR;
    placed.m[4] = position.x;
    placed.m[5] = position.y;
    DrawDebugOverlay(&placed);
}

void CTextBox::Render(const RenderState& state)
{
    const RenderState skewed = TBoxFxSkewed(state, m_fSkewX, m_fSkewY);
    CBaseGui::Render(skewed);
    if (m_pImage) {
        DrawImage();
        return;
    }
    RenderState lineState = skewed;
    lineState.alpha = static_cast<uint8_t>(
        std::clamp(static_cast<float>(state.alpha) * m_fDisappearAlpha / 255.0f, 0.0f, 255.0f));
    const float t = m_fEffectElapsed / (m_fEffectTime + kTBoxFxTimePad);
    int before = 0;
    for (TextBoxLine& line : m_vLines) {
        TextLayout& layout = *line.layout;
        const int length = TBoxFxLength(layout);
        ApplyLayoutSettings(layout);
        if (m_pFont)
            m_pFont->PrepareText(layout.GetText());
        lineState.m[4] = skewed.MapX(line.x, line.y);
        lineState.m[5] = skewed.MapY(line.x, line.y);
        if (m_nCurrentEffect == 0) {
            layout.Render(lineState);
        } else if (m_nCurrentEffect == 1) {
            const hgeVector anchor = GetGlobalAnchor();
            const hgeVector& scale = GetScale();
            const float width = m_pFont ? m_pFont->GetTextWidth(layout.GetText(), 1.0f) : 0.0f;
            layout.Draw(anchor.x + scale.x * line.x + width * 0.5f * (1.0f - t), anchor.y + scale.y * line.y,
                        GetRotation(), scale.x, scale.y, lineState.alpha, std::max(t, 1e-6f));
        } else if (m_nCurrentEffect == 2 && before <= m_nTypedCount) {
            layout.RenderPartial(lineState, m_nTypedCount - before);
        }
        before += length;
    }
    if (m_fParticleTimer < 0.0f && m_nParticle != -1) {
        if (ParticleSystems::IsAlive(m_nParticle)) {
            ParticleSystems::Move(m_nParticle, hgeVector(m_fParticleShiftX, m_fParticleShiftY), true);
            ParticleSystems::RenderAt(m_nParticle, state);
        } else {
            ParticleSystems::Destroy(m_nParticle);
        }
    }
    if (m_bOverflowFound)
        DrawOverflowFrame(skewed);
    DrawDebugOverlay(&skewed);
}

void CTextBox::DrawDebugOverlay(const RenderState* state)
{
    if (!g_appFlags.debug || !state)
        return;
    const int bits = Service<GuiDebugView>::Get().TextBoxOverlayBits();
    if (bits & kTextBoxDebugFrame)
        DrawDebugFrame(*state);
    if (bits & kTextBoxDebugName)
        DrawDebugName(*state);
}

// ----------------------------------------------------------- QA checks --

void CTextBox::CheckTextOverflow(float dt)
{
    const ObjectRect& rect = GetHitRect();
    if (!g_appFlags.textOverflowCheck || !m_bOverflowCheck || !IsVisible() || rect.width == 0 || rect.height == 0)
        return;
    m_fOverflowTimer += dt;
    if (m_fOverflowTimer < kTBoxFxOverflowPeriod)
        return;
    m_fOverflowTimer = 0.0f;
    m_nOverflowFlags = 0;
    m_bOverflowFound = false;
    const Bounds bounds = GetTextBounds();
    if (HasContentAreas() && !FitsContentArea(bounds.x, bounds.y, bounds.width, bounds.height)) {
        m_nOverflowFlags |= 1;
        m_bOverflowFound = true;
        QATextCheck::ReportTextRect(this);
    }
    if (!FitsElement(bounds.x, bounds.y, bounds.width, bounds.height)) {
        m_nOverflowFlags |= 2;
        m_bOverflowFound = true;
        QATextCheck::ReportCtrlRect(this);
    }
}

void CTextBox::DrawOverflowFrame(const RenderState& state)
{
    const Bounds b = GetTextBounds();
    uint32_t colour = m_nOverflowFrameColour;
    if (colour == 0) {
        const ObjectRect& rect = GetHitRect();
        const bool leaves = b.x < 0.0f || b.y < 0.0f || b.x + b.width > static_cast<float>(rect.width) ||
                            b.y + b.height > static_cast<float>(rect.height);
        colour = leaves && m_bOverflowCheck ? kTBoxFxRed : kTBoxFxWhite;
    }
    const float xs[4] = {b.x, b.x + b.width, b.x + b.width, b.x};
    const float ys[4] = {b.y, b.y, b.y + b.height, b.y + b.height};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        DrawLine(state.MapX(xs[i], ys[i]), state.MapY(xs[i], ys[i]), state.MapX(xs[j], ys[j]),
                 state.MapY(xs[j], ys[j]), colour);
    }
}
