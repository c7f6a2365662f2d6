// The push button's label: its configuration from XML and from movie
// parameters, the font and colour of each state, alignment inside the
// padding, drawing, and the QA check of labels that overflow the button.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "engine/render/debug_draw.h"
#include "gui/core/QATextCheck.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "engine/services/Service.h"
#include "gui/services/GuiDebugView.h"

namespace {

// A colour of the data: hexadecimal ARGB, FFFFFFFF when empty.
uint32_t BtnLabelColour(const std::string& text)
{
    if (text.empty())
        return 0xFFFFFFFF;
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

// The state a "font" node's "type" names, -1 for an unknown one.
int BtnLabelFontState(const char* type)
{
    static const char* const kTypes[] = {"normal", "hover", "press", "press_over", "disabled"};
    for (int i = 0; i < 5; ++i) {
        if (std::string(type) == kTypes[i])
            return i;
    }
    return -1;
}

// Four integers separated by ";" (left, top, right, bottom); false with
// fewer than four parts.
bool BtnLabelFourInts(const std::string& text, int out[4])
{
    std::vector<std::string> parts;
    SplitString(parts, text, ";");
    if (parts.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i)
        out[i] = GuiParamInt(parts[i]);
    return true;
}

// A padding is a distance from the button's edge, whichever sign the data
// gives it; a mistyped huge one (the smallest int among them, which has no
// positive counterpart) is held to this many pixels.
constexpr int kMaxLabelPadding = 4096;

int BtnLabelPadding(int value)
{
    const long long distance = value < 0 ? -static_cast<long long>(value) : value;
    return static_cast<int>(std::min<long long>(distance, kMaxLabelPadding));
}

void BtnLabelTranslate(RenderState& state, float x, float y)
{
    state.m[4] += state.m[0] * x + state.m[2] * y;
    state.m[5] += state.m[1] * x + state.m[3] * y;
}

void BtnLabelScale(RenderState& state, float sx, float sy)
{
    state.m[0] *= sx;
    state.m[1] *= sx;
    state.m[2] *= sy;
    state.m[3] *= sy;
}

void BtnLabelRotate(RenderState& state, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float a = state.m[0], b = state.m[1], cc = state.m[2], d = state.m[3];
    state.m[0] = a * c + cc * s;
    state.m[1] = b * c + d * s;
    state.m[2] = -a * s + cc * c;
    state.m[3] = -b * s + d * c;
}

constexpr float kBtnLabelTinyAngle = 0.000011920929f;
constexpr uint32_t kBtnLabelOverflowRed = 0xFFFF0000;
constexpr uint32_t kBtnPaddingStripColour = 0x5FFF0000;

}  // namespace

// ------------------------------------------------------------- text forwarding

void CButton::SetText(const std::wstring& text)
{
    CBaseGui::SetText(text);
    if (m_pLabel) {
        m_pLabel->SetText(text);
        AlignLabel();
    }
}

void CButton::SetTextColor(uint32_t value)
{
    if (m_pLabel)
        m_pLabel->SetTextColor(value);
}

void CButton::SetFontName(const std::string& name)
{
    CBaseGui::SetFontName(name);
    if (m_pLabel) {
        m_pLabel->SetFontName(name);
        AlignLabel();
    }
}

void CButton::SetTextAlign(const std::string& style)
{
    CBaseGui::SetTextAlign(style);
    if (m_pLabel) {
        m_pLabel->SetTextAlign(style);
        AlignLabel();
    }
}

const CButton::StateTextStyle& CButton::GetStateTextStyle(int state) const
{
    static const StateTextStyle none;
    return state >= 0 && state < 5 ? m_stateStyles[state] : none;
}

// ------------------------------------------------------------- configuration

CTextBox* CButton::EnsureLabel()
{
    if (m_pLabel)
        return m_pLabel;
    // Made here with the one reference the button keeps.
    m_pLabel = new CTextBox();
    m_pLabel->SetParentElement(this);
    m_pLabel->SetOverflowCheck(false);
    m_pLabel->SetPosition(GetPosition());
    m_pLabel->SetSize(GetWidth(), GetHeight());
    return m_pLabel;
}

void CButton::ReadXmlParam(const pugi::xml_node& node)
{
    if (std::string(node.name()) == "btn_text")
        ReadLabelXml(node);
}

void CButton::ReadLabelXml(const pugi::xml_node& node)
{
    if (!node || node.empty())
        return;
    CTextBox* label = EnsureLabel();
    const std::string token = node.attribute("token").as_string();
    for (pugi::xml_node child : node.children()) {
        const std::string name = child.name();
        if (name == "font") {
            const std::string font = child.text().as_string();
            pugi::xml_attribute type = child.attribute("type");
            const int state = type ? BtnLabelFontState(type.as_string()) : 0;
            if (state < 0 || font.empty())
                continue;
            const uint32_t colour = BtnLabelColour(child.attribute("color").as_string());
            m_stateStyles[state] = {colour, font};
            if (state == kNormal) {
                for (int other = 1; other < 5; ++other)
                    m_stateStyles[other] = m_stateStyles[0];
            }
        } else if (name == "align") {
            label->SetTextAlign(std::string(child.text().as_string()));
        } else if (name == "angle") {
            const std::string degrees = child.text().as_string();
            if (!degrees.empty())
                label->SetRotation(GuiParamFloat(degrees) * 3.14159265358979f / 180.0f);
        } else if (name == "spacing") {
            m_vLabelOffset = hgeVector(static_cast<float>(child.attribute("left").as_int()),
                                       static_cast<float>(child.attribute("top").as_int()));
            label->SetSize(label->GetWidth() + static_cast<float>(child.attribute("right").as_int()),
                           label->GetHeight() + static_cast<float>(child.attribute("bottom").as_int()));
        } else if (name == "padding") {
            m_padding.left = BtnLabelPadding(child.attribute("left").as_int());
            m_padding.bottom = BtnLabelPadding(child.attribute("bottom").as_int());
            m_padding.right = BtnLabelPadding(child.attribute("right").as_int());
            m_padding.top = BtnLabelPadding(child.attribute("top").as_int());
            EnableTextPadding();
        } else if (name == "skew") {
            label->SetSkew(child.attribute("x").as_float(), child.attribute("y").as_float());
        } else if (name == "text_scale") {
            label->SetUniformScale(child.text().as_float());
            label->SetOwnTextScale(true);
        }
    }
    ApplyStateTextStyle();
    label->SetTextToken(token.c_str());
    AlignLabel();
}

void CButton::ApplyLabelParams(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    if (pairs.empty())
        return;
    CTextBox* label = EnsureLabel();
    std::string token;
    auto fontOf = [](const std::string& value) {
        std::vector<std::string> parts;
        SplitString(parts, value, ";");
        StateTextStyle style;
        style.font = parts.empty() ? std::string() : parts[0];
        style.color = parts.size() > 1 ? BtnLabelColour(parts[1]) : 0xFFFFFFFF;
        return style;
    };
    for (const auto& [key, value] : pairs) {
        if (key == "text_token") {
            token = value;
        } else if (key == "font_type_normal") {
            // The pressed-checked look keeps its own record on this path.
            const StateTextStyle style = fontOf(value);
            for (int state : {0, 1, 2, 4})
                m_stateStyles[state] = style;
        } else if (key == "font_type_hover") {
            m_stateStyles[kHover] = fontOf(value);
        } else if (key == "font_type_press") {
            m_stateStyles[kPressed] = fontOf(value);
        } else if (key == "font_type_press_over") {
            m_stateStyles[kPressedChecked] = fontOf(value);
        } else if (key == "font_type_disabled") {
            m_stateStyles[kDisabled] = fontOf(value);
        } else if (key == "text_align") {
            label->SetTextAlign(value);
        } else if (key == "text_spacing") {
            int v[4];
            if (BtnLabelFourInts(value, v)) {
                m_vLabelOffset = hgeVector(static_cast<float>(v[0]), static_cast<float>(v[1]));
                label->SetSize(label->GetWidth() + static_cast<float>(v[2]),
                               label->GetHeight() + static_cast<float>(v[3]));
            }
        } else if (key == "text_padding") {
            int v[4];
            if (BtnLabelFourInts(value, v)) {
                m_padding.left = BtnLabelPadding(v[0]);
                m_padding.top = BtnLabelPadding(v[1]);
                m_padding.right = BtnLabelPadding(v[2]);
                m_padding.bottom = BtnLabelPadding(v[3]);
                EnableTextPadding();
            }
        }
    }
    ApplyStateTextStyle();
    label->SetTextToken(token.c_str());
    AlignLabel();
}

void CButton::ApplyTextParams(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    for (const auto& pair : pairs) {
        if (pair.first == "text_token")
            ApplyLabelParams(pairs);
    }
}

void CButton::EnableTextPadding()
{
    EnsureLabel()->SetAutoSize(true);
    m_bPaddingSet = true;
    AlignLabel();
}

void CButton::ApplyStateTextStyle()
{
    if (!m_pLabel)
        return;
    const StateTextStyle& style = GetStateTextStyle(m_nState);
    m_pLabel->SetFontName(style.font);
    m_pLabel->SetTextColor(style.color);
    AlignLabel();
}

void CButton::AlignLabel()
{
    if (!m_bPaddingSet || !m_pLabel)
        return;
    const float w = m_pLabel->GetWidth() * m_pLabel->GetScaleX();
    const float h = m_pLabel->GetHeight() * m_pLabel->GetScaleY();
    const float W = GetWidth();
    const float H = GetHeight();
    const Padding& p = m_padding;
    float x = 0.0f;
    switch (m_pLabel->GetHorizontalAlign()) {
        case 0: x = static_cast<float>(p.left); break;
        case 1: x = (W - p.right - p.left - w) * 0.5f + p.left; break;
        case 2: x = W - p.right - w - 0.5f; break;
        default: break;
    }
    float y = 0.0f;
    switch (m_pLabel->GetVerticalAlign()) {
        case 0: y = static_cast<float>(p.top); break;
        case 1: y = (H - p.bottom - p.top - h) * 0.5f + p.top; break;
        case 2: y = H - h - p.bottom - 0.5f; break;
        default: break;
    }
    m_pLabel->SetPosition(x, y);
}

CButton::LabelRect CButton::GetLabelRect()
{
    LabelRect rect;
    if (!m_pLabel)
        return rect;
    const float sx = m_pLabel->GetScaleX();
    const float sy = m_pLabel->GetScaleY();
    rect.width = m_pLabel->GetWidth() * sx;
    rect.height = m_pLabel->GetHeight() * sy;
    if (m_bPaddingSet) {
        rect.x = m_pLabel->GetX();
        rect.y = m_pLabel->GetY();
    } else {
        rect.x = m_vLabelOffset.x * sx;
        rect.y = m_vLabelOffset.y * sy;
    }
    return rect;
}

// ------------------------------------------------------------- drawing

void CButton::DrawLabel(const RenderState& state)
{
    if (!m_pLabel)
        return;
    const float rotation = m_pLabel->GetRotation();
    RenderState labelState = state;
    if (std::fabs(rotation) > kBtnLabelTinyAngle && std::fabs(rotation) > kBtnLabelTinyAngle * std::fabs(rotation))
        BtnLabelRotate(labelState, rotation);
    if (m_bPaddingSet) {
        BtnLabelTranslate(labelState, m_pLabel->GetX(), m_pLabel->GetY());
        BtnLabelScale(labelState, m_pLabel->GetScaleX(), m_pLabel->GetScaleY());
    } else {
        BtnLabelScale(labelState, m_pLabel->GetScaleX(), m_pLabel->GetScaleY());
        BtnLabelTranslate(labelState, m_vLabelOffset.x, m_vLabelOffset.y);
    }
    RenderLabelFaded(labelState);
}

void CButton::DrawLabelAtPosition(const RenderState& state)
{
    if ((m_bHiddenWhenDisabled && m_nState == kDisabled) || !m_pLabel)
        return;
    if (!m_pLabel->HasOwnTextScale())
        m_pLabel->SetScale(GetScale());
    m_pLabel->SetPosition(GetX() + m_vLabelOffset.x, GetY() + m_vLabelOffset.y);
    RenderLabelFaded(state);
}

void CButton::RenderLabelFaded(const RenderState& state)
{
    // A fading button takes its label along: the label's alpha is capped
    // by the button's for this draw.
    const int alpha = static_cast<int>(GetAlpha());
    const uint32_t colour = m_pLabel->GetTextColorValue();
    const bool fade = alpha != 255;
    if (fade) {
        const uint32_t a = std::min<uint32_t>(colour >> 24, static_cast<uint32_t>(alpha));
        m_pLabel->SetTextColor((colour & 0x00FFFFFF) | (a << 24));
    }
    m_pLabel->Render(state);
    if (fade)
        m_pLabel->SetTextColor(colour);
}

void CButton::DrawPaddingOutlines(const RenderState& state)
{
    // The padding strips are a developer's view of where a label may sit.
    const bool overlay = Service<GuiDebugView>::Get().OverlayOn();
    if (!g_appFlags.debug || !m_bPaddingSet || !(overlay || m_bPaddingOverflow))
        return;
    const float w = GetWidth();
    const float h = GetHeight();
    const auto top = static_cast<float>(m_padding.top);
    const auto right = static_cast<float>(m_padding.right);
    const auto bottom = static_cast<float>(m_padding.bottom);
    const auto left = static_cast<float>(m_padding.left);
    const float strips[4][4] = {
        {0.0f, 0.0f, w, top},
        {0.0f, h - bottom, w, bottom},
        {0.0f, top, left, h - top - bottom},
        {w - right, top, right, h - top - bottom},
    };
    for (const auto& r : strips) {
        const float x[4] = {r[0], r[0] + r[2], r[0] + r[2], r[0]};
        const float y[4] = {r[1], r[1], r[1] + r[3], r[1] + r[3]};
        float xs[4];
        float ys[4];
        for (int i = 0; i < 4; ++i) {
            xs[i] = state.MapX(x[i], y[i]);
            ys[i] = state.MapY(x[i], y[i]);
        }
        DrawScreenQuad(xs, ys, kBtnPaddingStripColour);
    }
}

// ------------------------------------------------------------- QA check

void CButton::CheckTextOverflow(float dt)
{
    if (!g_appFlags.textOverflowCheck || !m_pLabel || !IsVisible() || GetWidth() == 0.0f || GetHeight() == 0.0f)
        return;
    m_fOverflowTimer += dt;
    if (m_fOverflowTimer < 0.25f)
        return;
    m_fOverflowTimer = 0.0f;

    SetDebugDrawing(false, false, false);
    m_bPaddingOverflow = false;
    m_pLabel->SetOverflowFrameColor(0);

    const LabelRect rect = GetLabelRect();
    bool found = false;
    if (HasContentAreas() && !FitsContentArea(rect.x, rect.y, rect.width, rect.height)) {
        found = true;
        QATextCheck::ReportTextRect(this);
    }
    if (m_bPaddingSet) {
        const float left = static_cast<float>(m_padding.left);
        const float top = static_cast<float>(m_padding.top);
        const float right = GetWidth() - static_cast<float>(m_padding.right);
        const float bottom = GetHeight() - static_cast<float>(m_padding.bottom);
        if (rect.x < left || rect.y < top || rect.x + rect.width > right || rect.y + rect.height > bottom) {
            m_bPaddingOverflow = true;
            found = true;
            QATextCheck::ReportPaddingsRect(this);
        }
    }
    if (rect.x < 0.0f || rect.y < 0.0f || rect.x + rect.width > GetWidth() || rect.y + rect.height > GetHeight()) {
        found = true;
        QATextCheck::ReportCtrlRect(this);
    }
    if (found) {
        SetDebugDrawing(true, true, false);
        m_pLabel->SetOverflowFrameColor(kBtnLabelOverflowRed);
    }
}
