// Drawing a static text, and the layout editor that lets a designer move,
// scale, turn and shear a text on screen in debug mode and read the
// numbers off its record.
#include "xml/StaticText.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/geometry/rotated_rect.h"
#include "engine/geometry/shared_routines.h"
#include "engine/resources/hgeFont.h"
#include "engine/services/Service.h"
#include "gamedata/StaticTextBox.h"
#include "gamedata/services/StaticTextFonts.h"
#include "objects/RenderState.h"

namespace {

// The engine's key codes are the Windows virtual keys.
constexpr int kKeyShift = 0x10;
constexpr int kKeyCtrl = 0x11;
constexpr int kKeyAlt = 0x12;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
constexpr int kKeyB = 0x42;
constexpr int kKeyG = 0x47;
constexpr int kKeyH = 0x48;
constexpr int kKeyN = 0x4E;
constexpr int kKeyT = 0x54;
constexpr int kKeyY = 0x59;

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

bool KeyHeld(int key)
{
    return g_pHGE && g_pHGE->Input_GetKeyState(key);
}

hgeVector MousePos()
{
    hgeVector p;
    if (g_pHGE)
        g_pHGE->Input_GetMousePos(&p.x, &p.y);
    return p;
}

hgeVector Rotated(const hgeVector& v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return hgeVector(v.x * c - v.y * s, v.x * s + v.y * c);
}

uint32_t HexColor(const std::string& text)
{
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

float EditStep(float fine)
{
    if (KeyHeld(kKeyAlt))
        return 10.0f;
    if (KeyHeld(kKeyShift))
        return 1.0f;
    return fine;
}

}  // namespace

namespace {

// The layout editor moves the edited text by the arrow keys.
void NudgeByArrowKeys(hgeVector& pos, float step)
{
    if (KeyHeld(kKeyLeft))
        pos.x -= step;
    if (KeyHeld(kKeyRight))
        pos.x += step;
    if (KeyHeld(kKeyUp))
        pos.y -= step;
    if (KeyHeld(kKeyDown))
        pos.y += step;
}

}  // namespace

void StaticText::Render(const hgeVector& ownerPos, const float* uniformScale, const float* rotation,
                        const uint8_t* alpha)
{
    const float r = rotation ? *rotation : 0.0f;
    const uint8_t opacity = alpha ? *alpha : 255;

    if (hgeFont* font = m_pResourceFont) {
        const float oldScale = font->GetScale();
        const float oldRotation = font->GetRotation();
        const uint32_t oldColor = font->GetColor();
        font->SetScale(scale);
        font->SetRotation(angle * kDegToRad + r);
        const hgeVector at = ownerPos + Rotated(pos * scale, r);
        font->SetColor((static_cast<uint32_t>(opacity) << 24) | 0x00FFFFFFu);
        Service<StaticTextFonts>::Get().PrintResourceFont(font, at.x, at.y, m_wsDisplayText);
        font->SetScale(oldScale);
        font->SetRotation(oldRotation);
        font->SetColor(oldColor);
        return;
    }

    StaticTextBox* box = m_textBox.box;
    if (!box)
        return;
    box->Update(g_pHGE ? g_pHGE->Timer_GetDelta(0) : 0.0f);
    const hgeVector mouse = MousePos();

    if (g_appFlags.debug) {
        if (!GetEditedTextBox() && KeyHeld(HGEK_RBUTTON)) {
            // The box is tested unturned: the mouse turns back around it.
            const hgeVector boxPos = box->GetPosition();
            const hgeVector local = boxPos + Rotated(mouse - boxPos, -box->GetRotation());
            if (box->HitTest(local))
                SetEditedTextBox(box);
        }
        if (GetEditedTextBox() == box) {
            box->editedPos = pos;
            box->editedAngle = angle;
            const float step = EditStep(0.05f);
            NudgeByArrowKeys(pos, step);
            if (KeyHeld(kKeyT) || KeyHeld(kKeyY)) {
                const float d = KeyHeld(kKeyT) ? -step / 10.0f : step / 10.0f;
                const hgeVector s = box->GetScale();
                box->SetScale(hgeVector(s.x + d, s.y + d));
            }
            if (KeyHeld(kKeyG))
                m_fExtraRotation += step * kDegToRad;
            if (KeyHeld(kKeyH))
                m_fExtraRotation -= step * kDegToRad;
        }
    }

    const float turn = r + m_fExtraRotation;
    hgeVector at = pos;
    if (!absolute) {
        const hgeVector s = box->GetScale();
        at = ownerPos + Rotated(hgeVector(pos.x * s.x, pos.y * s.y), turn);
    }
    box->SetPosition(at);
    box->SetOpacity(opacity);
    box->SetRotation(angle * kDegToRad + turn);
    if (uniformScale)
        box->SetUniformScale(*uniformScale);
    if (!current_color.empty())
        box->SetTextColor(HexColor(current_color));
    box->Render();
}

void StaticText::RenderWithState(const RenderState& ownerState)
{
    StaticTextBox* box = m_textBox.box;
    if (!box)
        return;

    if (g_appFlags.debug) {
        if (!GetEditedTextBox() && KeyHeld(HGEK_RBUTTON)) {
            std::vector<hgeVector> corners;
            const hgeVector boxPos = box->GetPosition();
            BuildRotatedRect(boxPos, box->GetSize() * scale, corners, boxPos.x, boxPos.y, angle * kDegToRad);
            if (IsPointInPolygon(MousePos(), corners))
                SetEditedTextBox(box);
        }
        if (GetEditedTextBox() == box) {
            box->editedPos = pos;
            box->editedAngle = angle;
            const float step = EditStep(0.03f);
            NudgeByArrowKeys(pos, step);
            if (KeyHeld(kKeyT))
                scale += step / 10.0f;
            if (KeyHeld(kKeyY))
                scale -= step / 10.0f;
            if (KeyHeld(kKeyG)) {
                angle += step;
                if (angle > 360.0f)
                    angle -= 360.0f;
            }
            if (KeyHeld(kKeyH)) {
                angle -= step;
                if (angle < 0.0f)
                    angle = 360.0f;
            }
            const float shear = KeyHeld(kKeyCtrl) ? -step / 10.0f : step / 10.0f;
            if (KeyHeld(kKeyB))
                skew.x += shear;
            if (KeyHeld(kKeyN))
                skew.y += shear;
        }
    }

    // The text's own placement: shear, then the uniform scale, then the
    // rotation, then the move to pos times scale; the owner's matrix after.
    const float c = std::cos(angle * kDegToRad) * scale;
    const float s = std::sin(angle * kDegToRad) * scale;
    // Shear (1, skew.y; skew.x, 1) followed by the scaled rotation (c, s; -s, c).
    const float own[6] = {c - s * skew.y, s + c * skew.y, c * skew.x - s, s * skew.x + c, pos.x * scale, pos.y * scale};
    const float* o = ownerState.m;
    RenderState state = ownerState;
    state.m[0] = o[0] * own[0] + o[2] * own[1];
    state.m[1] = o[1] * own[0] + o[3] * own[1];
    state.m[2] = o[0] * own[2] + o[2] * own[3];
    state.m[3] = o[1] * own[2] + o[3] * own[3];
    state.m[4] = o[0] * own[4] + o[2] * own[5] + o[4];
    state.m[5] = o[1] * own[4] + o[3] * own[5] + o[5];

    if (!color.empty())
        box->SetTextColor(HexColor(color));
    box->SetUniformScale(scale);
    box->SetRotation(angle * kDegToRad);
    box->RenderWithState(state);
}
