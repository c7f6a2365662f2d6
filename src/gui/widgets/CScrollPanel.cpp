// The scroll panel: placing the items, claiming a drag by the swipe's
// direction, the half-distance smoothing, coasting after release, and the
// limits that keep the content's ends at the view's edges.

#include "gui/widgets/CScrollPanel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "objects/names/GuiTypeNames.h"

namespace {

// A swipe must run this far before its direction counts.
constexpr float kPanelSwipeThreshold = 3.0f;
// Swipes between these angles from +x (degrees, inclusive) are vertical.
constexpr float kPanelVerticalFrom = 45.0f;
constexpr float kPanelVerticalTo = 120.0f;
constexpr float kPanelDegrees = 57.29578f;
// Coasting: the fastest release speed kept (pixels per update) and how
// fast it falls (per second).
constexpr float kPanelMaxSpeed = 20.0f;
constexpr float kPanelBrake = 5.0f;
constexpr float kPanelStopSpeed = 0.01f;

int PanelReadInt(const std::string& text)
{
    int value = 0;
    std::istringstream in(text);
    if (!(in >> value))
        return 0;
    return value;
}

}  // namespace

CScrollPanel* CScrollPanel::s_pDragOwner = nullptr;
int CScrollPanel::s_nSwipeAxis = CScrollPanel::kAxisUndecided;

CScrollPanel::CScrollPanel()
{
    m_nKind = EGT_ScrollPanel;
}

CScrollPanel::~CScrollPanel()
{
    if (s_pDragOwner == this)
        s_pDragOwner = nullptr;
    m_vItems.clear();
}

float CScrollPanel::ItemWidth(const CBaseGui* item)
{
    return static_cast<float>(item->GetFitRect().right);
}

float CScrollPanel::ItemHeight(const CBaseGui* item)
{
    return static_cast<float>(item->GetFitRect().bottom);
}

float CScrollPanel::AxisOf(const hgeVector& point) const
{
    return m_nOrientation == kHorizontal ? point.x : point.y;
}

bool CScrollPanel::Init()
{
    m_bInteractive = true;
    if (!CBaseGui::Init())
        return false;
    m_vPanelPos = GetPosition();
    m_bounds.x1 = m_vPanelPos.x;
    m_bounds.y1 = m_vPanelPos.y;
    m_vViewSize = hgeVector(static_cast<float>(GetFitRect().right), static_cast<float>(GetFitRect().bottom));

    m_nOrientation = GetParamValue("orientation") == "1" ? kVertical : kHorizontal;
    m_nHorizontalPadding = PanelReadInt(GetParamValue("horizontal_padding"));
    m_nVerticalSpacing = PanelReadInt(GetParamValue("vertical_spacing"));
    if (const std::string& name = GetParamValue("start_clip"); !name.empty())
        m_pStartClip = FindClip(name);
    if (const std::string& name = GetParamValue("end_clip"); !name.empty())
        m_pEndClip = FindClip(name);

    m_vItems.clear();
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        if (auto* element = dynamic_cast<CBaseGui*>(child.get()))
            AddItem(element);
    }
    return true;
}

CBaseGui* CScrollPanel::FindClip(const std::string& name) const
{
    // The panel's own interface first: the one its parent element holds.
    if (m_pParentElement) {
        if (CInterface* own = m_pParentElement->GetChildInterface()) {
            if (CBaseGui* found = own->FindControl(name))
                return found;
        }
    }
    if (g_guiManager && g_guiManager->GetCurrentInterface() >= 0)
        return g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), name.c_str());
    return nullptr;
}

void CScrollPanel::AddItem(CBaseGui* element)
{
    if (!element)
        return;
    if (m_vItems.empty()) {
        element->SetPosition(static_cast<float>(m_nHorizontalPadding), static_cast<float>(m_nVerticalSpacing));
    } else {
        const CBaseGui* last = m_vItems.back();
        const hgeVector& at = last->GetPosition();
        if (m_nOrientation == kHorizontal)
            element->SetPosition(at.x + ItemWidth(last) + static_cast<float>(m_nHorizontalPadding), at.y);
        else
            element->SetPosition(at.x, at.y + ItemHeight(last) + static_cast<float>(m_nVerticalSpacing));
    }
    m_vItems.push_back(element);
    m_bLayersDirty = true;
}

void CScrollPanel::AttachItem(CBaseGui* element)
{
    if (!element)
        return;
    AddChild(element);
    AddItem(element);
}

void CScrollPanel::MoveItems(float d)
{
    for (CBaseGui* item : m_vItems) {
        const hgeVector& at = item->GetPosition();
        if (m_nOrientation == kHorizontal)
            item->SetPosition(at.x + d, at.y);
        else
            item->SetPosition(at.x, at.y + d);
    }
    if (m_nOrientation == kHorizontal) {
        m_bounds.x1 += d;
        m_bounds.x2 += d;
    } else {
        m_bounds.y1 += d;
        m_bounds.y2 += d;
    }
}

float CScrollPanel::ClampScroll(float d) const
{
    const float minX = m_bounds.x1, minY = m_bounds.y1, maxX = m_bounds.x2, maxY = m_bounds.y2;
    if (m_nOrientation == kHorizontal) {
        if (m_vViewSize.x > maxX + d)
            return m_vViewSize.x - maxX;
        if (minX + d > 0.0f)
            return -minX;
        return d;
    }
    if (maxY - minY > m_vViewSize.y) {
        if (minY + d > 0.0f)
            return -minY;
        if (m_vViewSize.y > maxY + d)
            return m_vViewSize.y - maxY;
        return d;
    }
    // A column shorter than the view stays inside it.
    if (minY + d < 0.0f)
        return -minY;
    if (maxY + d > m_vViewSize.y)
        return m_vViewSize.y - maxY;
    return d;
}

void CScrollPanel::SmoothMove(float a)
{
    m_nAccumulator = static_cast<int>(static_cast<float>(m_nAccumulator) + a);
    const int step = m_nAccumulator / m_nDivisor;
    // The carried remainder still pulls after the content met its end: the
    // step is held to the ends as well, so they never come inside the view.
    const float allowed = ClampScroll(static_cast<float>(step));
    if (allowed != 0.0f)
        MoveItems(allowed);
    m_nAccumulator -= step;
}

void CScrollPanel::ScrollBy(float d)
{
    const float a = ClampScroll(d);
    if (m_bInertia) {
        if (a != 0.0f)
            MoveItems(a);
        return;
    }
    SmoothMove(a);
}

void CScrollPanel::Relayout(bool force)
{
    if (m_vItems.empty())
        return;
    // One more pass after the last hidden item shows again, so that it gets
    // its room back.
    const bool anyHidden =
        !std::all_of(m_vItems.begin(), m_vItems.end(), [](CBaseGui* item) { return item->IsVisible(); });
    const bool hadHidden = m_bHadHidden;
    m_bHadHidden = anyHidden;
    if (!force && !anyHidden && !hadHidden)
        return;
    float c = AxisOf(m_vItems.front()->GetPosition());
    for (CBaseGui* item : m_vItems) {
        const hgeVector& at = item->GetPosition();
        if (m_nOrientation == kHorizontal) {
            item->SetPosition(c, at.y);
            if (item->IsVisible())
                c += ItemWidth(item) + static_cast<float>(m_nHorizontalPadding);
        } else {
            item->SetPosition(at.x, c);
            if (item->IsVisible())
                c += ItemHeight(item) + static_cast<float>(m_nVerticalSpacing);
        }
    }
}

void CScrollPanel::SetItemsEnabled(bool enabled)
{
    if (enabled == m_bItemsEnabled)
        return;
    m_bItemsEnabled = enabled;
    for (CBaseGui* item : m_vItems) {
        if (m_bPropagateEnabling) {
            for (const intrusive_ptr<BaseObject>& object : item->GetChildren(true)) {
                auto* element = dynamic_cast<CBaseGui*>(object.get());
                if (element && element->GetParamValue("not_change") != "1")
                    element->SetEnable(enabled);
            }
        }
        item->SetEnable(enabled);
    }
}

void CScrollPanel::ResetScroll()
{
    m_bTracking = false;
    s_nSwipeAxis = kAxisUndecided;
    m_bInertia = false;
    m_fSpeed = 0.0f;
    m_nAccumulator = 0;
}

bool CScrollPanel::ContentOverflows() const
{
    float w = 0.0f;
    float h = 0.0f;
    for (const CBaseGui* item : m_vItems) {
        if (!item->IsVisible())
            continue;
        w += ItemWidth(item) + static_cast<float>(m_nHorizontalPadding);
        h += ItemHeight(item);
    }
    return m_vViewSize.x <= w && m_vViewSize.y <= h + 2.0f * static_cast<float>(m_nVerticalSpacing);
}

void CScrollPanel::RefreshBounds()
{
    if (m_vItems.empty())
        return;
    const CBaseGui* first = m_vItems.front();
    const CBaseGui* last = m_vItems.back();
    m_bounds.x1 = first->GetPosition().x - static_cast<float>(m_nHorizontalPadding);
    m_bounds.y1 = first->GetPosition().y - static_cast<float>(m_nVerticalSpacing);
    m_bounds.x2 = last->GetPosition().x + ItemWidth(last) + static_cast<float>(m_nHorizontalPadding);
    m_bounds.y2 = last->GetPosition().y + ItemHeight(last) + static_cast<float>(m_nVerticalSpacing);
}

bool CScrollPanel::IsMouseOver(const hgeVector& point) const
{
    const BaseObject* parent = GetParent();
    if (!parent)
        return false;
    const hgeVector origin = parent->GetPosition() + m_vPanelPos;
    return point.x >= origin.x && point.x < origin.x + m_vViewSize.x && point.y >= origin.y &&
           point.y < origin.y + m_vViewSize.y;
}

hgeRect CScrollPanel::GetViewRect() const
{
    return hgeRect(0.0f, 0.0f, m_vViewSize.x, m_vViewSize.y);
}

hgeRect CScrollPanel::GetPanelRect() const
{
    return hgeRect(m_vPanelPos.x, m_vPanelPos.y, m_vPanelPos.x + m_vViewSize.x, m_vPanelPos.y + m_vViewSize.y);
}

hgeRect CScrollPanel::GetStartClipRect() const
{
    if (!m_pStartClip)
        return hgeRect(0.0f, 0.0f, 0.0f, 0.0f);
    const hgeVector& at = m_pStartClip->GetPosition();
    return hgeRect(at.x, at.y, at.x + ItemWidth(m_pStartClip), at.y + ItemHeight(m_pStartClip));
}

void CScrollPanel::Update(float dt)
{
    CBaseGui::Update(dt);
    if (m_bLocked)
        return;

    // The pointer in logical screen units: the rectangles it is tested
    // against are logical too, whatever size the window has.
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    Relayout(false);
    const bool overflows = ContentOverflows();
    m_vPanelPos = GetPosition();
    RefreshBounds();
    if (!m_bInteractive)
        return;
    const bool mayClaim = overflows && m_bScrollEnabled && IsMouseOver(mouse);

    const bool held = g_pHGE && g_pHGE->Input_GetKeyState(HGEK_LBUTTON);
    if (held) {
        if (m_bInertia)
            ResetScroll();
        if (!s_pDragOwner && mayClaim && m_bTracking) {
            const hgeVector swipe = m_vLastMouse - m_vTrackStart;
            const float length = std::sqrt(swipe.x * swipe.x + swipe.y * swipe.y);
            if (length > kPanelSwipeThreshold) {
                const float angle = std::acos(swipe.x / std::max(0.000001f, length)) * kPanelDegrees;
                s_nSwipeAxis = angle >= kPanelVerticalFrom && angle <= kPanelVerticalTo ? kVertical : kHorizontal;
                if (s_nSwipeAxis == m_nOrientation) {
                    s_pDragOwner = this;
                    if (onScrollStart)
                        onScrollStart(this);
                }
            }
        }
        if (!m_bTracking) {
            m_bTracking = true;
            m_vTrackStart = mouse;
        }
        if (s_pDragOwner == this) {
            const float d = AxisOf(mouse) - AxisOf(m_vLastMouse);
            ScrollBy(d);
            m_fSpeed = d;
        }
        m_vLastMouse = mouse;
        return;
    }

    m_bTracking = false;
    if (s_pDragOwner == this) {
        s_pDragOwner = nullptr;
        if (onScrollEnd)
            onScrollEnd();
    }
    m_fSpeed = std::clamp(m_fSpeed, -kPanelMaxSpeed, kPanelMaxSpeed);
    const float brake = kPanelBrake * dt;
    if (std::fabs(m_fSpeed) > brake) {
        m_fSpeed += m_fSpeed > 0.0f ? -brake : brake;
        const float a = ClampScroll(m_fSpeed);
        if (!m_bInertia)
            SmoothMove(a);
        else if (a != 0.0f)
            MoveItems(a);
        m_bInertia = true;
    } else {
        m_fSpeed = 0.0f;
    }
    if (std::fabs(m_fSpeed) < kPanelStopSpeed)
        ResetScroll();
}

void CScrollPanel::Render(const RenderState& state)
{
    if (m_bLayersDirty) {
        m_bLayersDirty = false;
        int layer = GetLayer();
        for (const intrusive_ptr<BaseObject>& object : GetChildren(true))
            object->SetLayer(++layer);
        if (m_pEndClip)
            m_pEndClip->SetLayer(++layer);
    }
    CBaseGui::Render(state);
}
