// The pull-out panel: toggling, dependents, the slide tween, the children's
// clicks and the retract on any click.

#include "gui/widgets/CPulloutBackGround.h"

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "objects/CEventsManager.h"
#include "objects/EaseKind.h"
#include "objects/path_tweens.h"
#include "gui/core/GuiEvents.h"

namespace {

constexpr int kPullGuiGroup = 0;
constexpr int kPullEventRetract = 28;
constexpr int kPullKeyLeft = 1;

// Set unless empty, "0" or "false".
bool PullFlag(const std::string& value)
{
    return !value.empty() && value != "0" && value != "false";
}

CPulloutBackGround* PullFromContext(void* context)
{
    return dynamic_cast<CPulloutBackGround*>(static_cast<CBaseGui*>(static_cast<CEventObject*>(context)));
}

}  // namespace

CPulloutBackGround::CPulloutBackGround() = default;

CPulloutBackGround::~CPulloutBackGround() = default;

void CPulloutBackGround::Release()
{
    CButton::Release();
}

bool CPulloutBackGround::Init()
{
    CButton::Init();
    m_vDelta = ParsePointString(GetParamValue("pullout_delta"), "x", 0.0f, 0.0f);
    if (const std::string& v = GetParamValue("pull_speed"); !v.empty())
        m_nDuration = GuiParamInt(v);
    m_vDependents.clear();
    m_vDependents = SplitNonEmpty(GetParamValue("dependent"), "|");
    m_bRetractOnAnyClick = PullFlag(GetParamValue("retracted_any_click"));
    m_bDisableChildrenWhenIn = PullFlag(GetParamValue("retracted_disble_childs"));
    if (const std::string& v = GetParamValue("tween_ease"); !v.empty())
        m_nEase = EaseTypeFromName(v.c_str());

    CEventsManager::AddListener(kPullGuiGroup, GUI_EVENT_CLICKED, this, CEventsManager::Context(this),
                                &CPulloutBackGround::OnOwnClick, false);
    CEventsManager::AddListener(kPullGuiGroup, kPullEventRetract, CEventsManager::AnySender,
                                CEventsManager::Context(this), &CPulloutBackGround::OnRetractEvent, false);
    ApplyChildrenPickable();
    return true;
}

void CPulloutBackGround::OnOwnClick(void* sender, void* context)
{
    (void)sender;
    if (CPulloutBackGround* panel = PullFromContext(context))
        panel->OnClick();
}

void CPulloutBackGround::OnRetractEvent(void* sender, void* context)
{
    (void)sender;
    CPulloutBackGround* panel = PullFromContext(context);
    if (panel && panel->m_nPullState == kOut)
        panel->OnClick();
}

void CPulloutBackGround::OnClick()
{
    const int next = m_nPullState == kIn ? kOut : kIn;
    SetPulled(next);
    if (g_guiManager) {
        // A dependent takes the leader's new state, whatever it had.
        for (const std::string& name : m_vDependents) {
            auto* other = dynamic_cast<CPulloutBackGround*>(g_guiManager->FindElement(name));
            if (other && other != this)
                other->SetPulled(next);
        }
    }
    ApplyChildrenPickable();
}

void CPulloutBackGround::SetPulled(int state)
{
    m_nPullState = state;
    hgeVector target = GetFirstPosition();
    if (state == kOut)
        target = target + m_vDelta;
    // A toggle during a slide starts the new one from where the panel is.
    StopAllTweens(false);
    TweenMoveTo(this, target, m_nDuration, 1, false, 0, m_nEase);
}

void CPulloutBackGround::ApplyChildrenPickable()
{
    if (!m_bDisableChildrenWhenIn)
        return;
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        if (auto* element = dynamic_cast<CBaseGui*>(child.get()))
            element->SetPickable(m_nPullState == kOut, true);
    }
}

void CPulloutBackGround::Update(float dt)
{
    const int buttonStateBefore = m_nState;
    const int pullStateBefore = m_nPullState;
    CButton::Update(dt);
    if (!m_bRetractOnAnyClick || m_nPullState != kOut)
        return;
    if (!g_pHGE || !g_pHGE->Input_KeyDown(kPullKeyLeft))
        return;
    // A press the button itself took (it went down on the panel, or the
    // click toggled it) is the panel's own click, not a click elsewhere.
    if (m_nState != buttonStateBefore || m_nPullState != pullStateBefore)
        return;
    OnClick();
}

void CPulloutBackGround::Animate(float dt)
{
    CButton::Animate(dt);
}
