// The slider: its parameters, the handle drag and track clicks, the cut
// fill, and the speed-following drag sound.

#include "gui/widgets/CStatusCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "objects/Material.h"
#include "objects/Matrix23.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"
#include "gui/core/GuiEvents.h"


namespace {

bool SliderIsPressed(int state)
{
    return state == 2 || state == 3;
}

}  // namespace

// ---------------------------------------------------------------- slider --

CStatusCheck::CStatusCheck()
{
}

CStatusCheck::~CStatusCheck()
{
    m_dragSound.Stop();
}

float CStatusCheck::BarWidth() const
{
    return static_cast<float>(GetFitRect().right);
}

float CStatusCheck::BarHeight() const
{
    return static_cast<float>(GetFitRect().bottom);
}

bool CStatusCheck::HitTest(const hgeVector& screenPoint)
{
    Matrix23 inverse;
    if (!Invert(GetGlobalTransform(), &inverse))
        return false;
    const hgeVector local = inverse.Map(screenPoint);
    return local.x >= 0.0f && local.x <= BarWidth() && local.y >= 0.0f && local.y <= BarHeight();
}

bool CStatusCheck::Init()
{
    CBaseGui::Init();

    const std::string& position = GetParamValue("cur_pos_per");
    if (!position.empty())
        m_fPosition = static_cast<float>(std::atoi(position.c_str()));
    const std::string& handleId = GetParamValue("act_but_id");
    if (!handleId.empty()) {
        m_nHandleId = std::atoi(handleId.c_str());
        if (CBaseGui* handle = GetHandle()) {
            // The handle draws over the bar and moves with it.
            handle->SetLayer(GetLayer() + 1);
            AddChild(handle);
        }
    }
    const std::string& widthEdge = GetParamValue("width_edge");
    if (!widthEdge.empty())
        m_nWidthEdge = std::atoi(widthEdge.c_str());
    const std::string& type = GetParamValue("status_check_type");
    if (!type.empty())
        m_nType = std::atoi(type.c_str());
    const std::string& reverse = GetParamValue("status_check_reverse");
    if (!reverse.empty())
        m_bReverse = std::atoi(reverse.c_str()) != 0;
    const std::string& percentageText = GetParamValue("percentage_text");
    if (!percentageText.empty())
        m_srPercentageText = percentageText;
    const std::string& backSprite = GetParamValue("back_spt");
    if (!backSprite.empty() && GetSpriteSource())
        m_pBackSprite = GetSpriteSource()->GetSprite(backSprite.c_str());
    const std::string& dragSound = GetParamValue("on_drag_sound");
    if (!dragSound.empty())
        m_dragSound.Parse(dragSound);

    // "cur_pos_per" always gives the value the owner reads back.
    if (m_bReverse)
        m_fPosition = std::fabs(m_fPosition - 100.0f);
    PlaceHandle();

    if (CInterface* children = GetChildInterface()) {
        for (CBaseGui* control : children->m_vControls) {
            if (!control || control->GetKind() != EGT_Button)
                continue;
            if (auto* button = dynamic_cast<IStatusCheckButton*>(control))
                button->SetKeepPressed(true);
        }
    }
    return true;
}

CBaseGui* CStatusCheck::GetHandle()
{
    return GetChildById(m_nHandleId);
}

int CStatusCheck::GetHandleState()
{
    CBaseGui* handle = GetHandle();
    if (!handle || handle->GetKind() != EGT_Button)
        return 0;
    auto* button = dynamic_cast<IStatusCheckButton*>(handle);
    return button ? button->GetButtonState() : 0;
}

void CStatusCheck::PlaceHandle()
{
    CBaseGui* handle = GetHandle();
    if (!handle)
        return;
    const hgeVector& at = handle->GetPosition();
    if (m_nType == 0)
        handle->SetPosition(BarWidth() / 100.0f * m_fPosition, at.y);
    else if (m_nType == 1)
        handle->SetPosition(at.x, BarHeight() / 100.0f * m_fPosition);
}

float CStatusCheck::GetPercent() const
{
    return m_bReverse ? std::fabs(m_fPosition - 100.0f) : m_fPosition;
}

void CStatusCheck::SetPercent(float value)
{
    m_fPosition = m_bReverse ? std::fabs(value - 100.0f) : value;
    PlaceHandle();
}

void CStatusCheck::Update(float dt)
{
    CBaseGui::Update(dt);
    const bool mouseDown = g_pHGE && g_pHGE->Input_GetKeyState(HGEK_LBUTTON);
    CBaseGui* handle = GetHandle();
    if (handle) {
        const int state = GetHandleState();
        const bool pressed = SliderIsPressed(state);
        float mx = 0.0f;
        float my = 0.0f;
        Service<LogicalPointer>::Get().GetPos(&mx, &my);

        if (!m_bDragging) {
            if (pressed && !m_bHandleWasPressed) {
                m_vDragStart = hgeVector(mx, my);
                m_bDragging = true;
                FireEvent(GUI_EVENT_DRAG_STARTED);
                m_dragSound.Play();
            } else if (state == 0 && mouseDown && !m_bMouseWasDown && !m_bTrackClicksBlocked &&
                       HitTest(hgeVector(mx, my)) && (m_nType == 0 || m_nType == 1)) {
                // A click on the bar jumps the handle there. Only the
                // translation counts: sliders are not drawn turned or scaled.
                const hgeVector origin = GetGlobalTransform().Translation();
                const float old = m_fPosition;
                const hgeVector& at = handle->GetPosition();
                if (m_nType == 0) {
                    const float d = mx - origin.x;
                    m_fPosition = d / BarWidth() * 100.0f;
                    handle->SetPosition(d, at.y);
                } else {
                    const float d = my - origin.y;
                    m_fPosition = d / BarHeight() * 100.0f;
                    handle->SetPosition(at.x, d);
                }
                if (m_fPosition != old)
                    FireEvent(GUI_EVENT_VALUE_CHANGED);
            }
        } else {
            if (!mouseDown) {
                m_bDragging = false;
                FireEvent(GUI_EVENT_DRAG_ENDED);
                m_dragSound.Stop();
            }
            if (pressed) {
                if (!StepDrag(handle, dt))
                    return;
            } else {
                // The handle let go by itself (disabled, reset): the drag
                // is over without a drag-end report.
                m_bDragging = false;
                m_dragSound.Stop();
            }
        }
        m_bHandleWasPressed = SliderIsPressed(GetHandleState());
    }
    m_bMouseWasDown = mouseDown;
}

bool CStatusCheck::StepDrag(CBaseGui* handle, float dt)
{
    if (m_nType != 0 && m_nType != 1)
        return true;
    const bool horizontal = m_nType == 0;
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    const hgeVector& at = handle->GetPosition();
    const float extent = horizontal ? BarWidth() : BarHeight();
    const float now = horizontal ? at.x : at.y;
    const float moved = horizontal ? mx - m_vDragStart.x : my - m_vDragStart.y;
    const float candidate = now + moved;
    const float c = std::clamp(candidate, 0.0f, std::max(0.0f, extent));
    if (c != candidate && (now == 0.0f || now == extent)) {
        // Resting against an end: the drag goes on but nothing moves.
        m_dragSound.Update(dt, 0.0f);
        return false;
    }
    const float old = m_fPosition;
    m_fPosition = extent != 0.0f ? c / extent * 100.0f : 0.0f;
    if (m_fPosition != old)
        FireEvent(GUI_EVENT_VALUE_CHANGED);
    m_dragSound.Update(dt, std::fabs(m_fPosition - old));
    m_vDragStart = hgeVector(mx, my);
    if (horizontal)
        handle->SetPosition(c, at.y);
    else
        handle->SetPosition(at.x, c);
    return true;
}

void CStatusCheck::Render(const RenderState& state)
{
    if (m_pBackSprite && state.material) {
        const uint32_t colour = (m_pBackSprite->GetColor() & 0x00FFFFFFu) | (static_cast<uint32_t>(GetAlpha()) << 24);
        m_pBackSprite->SetColor(colour);
        state.material->DrawSprite(m_pBackSprite, state);
    }

    ObjectEdges rect = GetFitRect();
    int cut = 0;
    CBaseGui* handle = GetHandle();
    if (handle) {
        const hgeVector& at = handle->GetPosition();
        if (m_nType == 0) {
            rect.right = static_cast<int>(at.x) + m_nWidthEdge;
        } else if (m_nType == 1) {
            cut = static_cast<int>(at.y) + m_nWidthEdge;
            rect.top = cut;
            if (m_bReverse)
                rect.bottom -= cut;
        }
    }
    SetTextureRect(rect.left, rect.top, rect.right, rect.bottom);
    // The frames read the last two numbers as a width and a height; the
    // drawn size must agree with them, or an upright bar cut at the handle
    // would be drawn with a size counted from the wrong edge.
    if (GetCurrentAnimation())
        SetSize(static_cast<float>(rect.right), static_cast<float>(rect.bottom));

    // A reversed upright bar fills from the bottom: its remaining lower
    // part is drawn at its own place, not pulled up to the top.
    const bool shiftFrames = handle && m_nType == 1 && m_bReverse;
    FrameAnimation* animation = shiftFrames ? GetCurrentAnimation() : nullptr;
    auto shiftHotSpots = [animation](float dy) {
        for (FrameRecord& frame : animation->frames) {
            if (!frame.sprite)
                continue;
            float hx = 0.0f;
            float hy = 0.0f;
            frame.sprite->GetHotSpot(&hx, &hy);
            frame.sprite->SetHotSpot(hx, hy + dy);
        }
    };
    if (animation)
        shiftHotSpots(-static_cast<float>(cut));
    CBaseGui::Render(state);
    if (animation)
        shiftHotSpots(static_cast<float>(cut));
}

void CStatusCheck::SetEnable(bool enable)
{
    CBaseGui::SetEnable(enable);
    if (CInterface* children = GetChildInterface()) {
        for (CBaseGui* control : children->m_vControls) {
            if (control)
                control->SetEnable(enable);
        }
    }
}

void CStatusCheck::CopyStatusCheckFields(const CStatusCheck& source)
{
    m_nType = source.m_nType;
    m_bReverse = source.m_bReverse;
    m_bTrackClicksBlocked = source.m_bTrackClicksBlocked;
    m_fPosition = source.m_fPosition;
    m_srPercentageText = source.m_srPercentageText;
    m_nHandleId = source.m_nHandleId;
    m_vDragStart = source.m_vDragStart;
    m_bDragging = source.m_bDragging;
    m_bHandleWasPressed = source.m_bHandleWasPressed;
    m_bMouseWasDown = source.m_bMouseWasDown;
    m_nWidthEdge = source.m_nWidthEdge;
    m_pBackSprite = source.m_pBackSprite;
    m_dragSound = source.m_dragSound;
}

CBaseGui* CStatusCheck::Clone()
{
    auto* copy = new CStatusCheck();
    copy->CopyFrom(*this);
    copy->CopyStatusCheckFields(*this);
    FinishClone(copy);
    return copy;
}

void CStatusCheck::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        element = Clone();
        if (element)
            element->SetName(name);
    }
    CBaseGui::CloneTree(name, element);
}
