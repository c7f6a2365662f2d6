// The check box: its own mouse state machine (no hover claim, no links, no
// tweens) and the radio group's unchecking.

#include "gui/widgets/CCheckBox.h"

#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "gui/widgets/PopupDialogs.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/CWorldObjectRegistry.h"
#include "gui/core/GuiEvents.h"
#include "engine/services/Service.h"
#include "gui/services/TutorialHints.h"

namespace {

constexpr int kChkWorldEventButton = 15;
constexpr int kChkKeyLeft = 1;

}  // namespace

CCheckBox::CCheckBox()
{
    m_nKind = EGT_CheckBox;
}

CCheckBox::~CCheckBox() = default;

bool CCheckBox::Init()
{
    CButton::Init();
    m_nShape = 0;
    m_nStickyPress = 1;
    m_nRadioGroup = GuiParamInt(GetParamValue("mutex"));
    // A box that starts checked must leave its radio partners unchecked.
    if (m_nState == kPressed || m_nState == kPressedChecked)
        SetChecked(true);
    if (GuiParamInt(GetParamValue("disable_check_off")) == 1)
        m_bDisableCheckOff = true;
    return true;
}

CBaseGui* CCheckBox::Clone()
{
    auto* copy = new CCheckBox();
    copy->CButton::CopyFrom(this);
    copy->m_nRadioGroup = m_nRadioGroup;
    copy->m_bChecked = m_bChecked;
    copy->m_bDisableCheckOff = m_bDisableCheckOff;
    FinishClone(copy);
    return copy;
}

bool CCheckBox::CanReceiveInput()
{
    // Hover decorations show on checked boxes only.
    return CBaseGui::CanReceiveInput() && (m_nState == kPressed || m_nState == kPressedChecked);
}

void CCheckBox::SetChecked(bool checked)
{
    SetState(checked ? kPressed : kNormal);
    m_bChecked = checked;
    if (checked && m_nRadioGroup != 0)
        UncheckOthers(true);
}

void CCheckBox::UncheckOthers(bool checking)
{
    if (m_nRadioGroup == 0 || !checking)
        return;
    CInterface* container = nullptr;
    if (CBaseGui* parent = GetParentElement())
        container = parent->GetChildInterface();
    else if (g_guiManager)
        container = g_guiManager->GetInterface(g_guiManager->GetCurrentInterface());
    if (!container)
        return;
    // The group number is only a flag: every radio box of the container is
    // one group. A disabled partner keeps its state.
    for (CBaseGui* control : container->m_vControls) {
        if (!control || control == this || control->GetRadioGroup() == 0 || !control->IsEnabled())
            continue;
        if (auto* button = dynamic_cast<CButton*>(control))
            button->SetState(kNormal);
        if (auto* box = dynamic_cast<CCheckBox*>(control))
            box->m_bChecked = false;
    }
}

void CCheckBox::ClickChecked(bool checked)
{
    SetChecked(checked);
    if (!m_srPressSnd.empty())
        CSoundSystem::PlaySound(m_srPressSnd, false, GetName());
    CWorldObjectRegistry::FireEvent(kChkWorldEventButton, GetName(), "");
    Service<TutorialHints>::Get().NotePressed(GetUniqueName());
    FireEvent(GUI_EVENT_CLICKED);
}

void CCheckBox::Update(float dt)
{
    if (!IsEnabled())
        return;
    CBaseGui::Update(dt);
    CheckTextOverflow(dt);

    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    bool inside = HitTest(hgeVector(mx, my));
    const bool down = g_pHGE && g_pHGE->Input_KeyDown(kChkKeyLeft);
    bool up = g_pHGE && g_pHGE->Input_KeyUp(kChkKeyLeft);

    if (m_bClickRequest) {
        // A request acts as a release over the box: it completes a click
        // only when the box is armed.
        m_bClickRequest = false;
        m_nState = m_bChecked ? kPressedChecked : kHover;
        inside = true;
        up = true;
    }
    if (!Service<TutorialHints>::Get().AllowsInput(this)) {
        inside = false;
        up = false;
    }

    bool tooltip = false;
    auto enter = [&](int hoverState) {
        FireEvent(GUI_EVENT_ENTERED);
        SetState(hoverState);
        // Played and let go: leaving the box does not cut it short.
        if (!m_srOverSnd.empty())
            CSoundSystem::PlaySound(m_srOverSnd, false, GetName());
        tooltip = true;
    };
    switch (m_nState) {
    case kNormal:
        if (inside)
            enter(kHover);
        break;
    case kHover:
        if (!inside) {
            SetState(kNormal);
            break;
        }
        if (down)
            m_bArmed = true;
        if (up && m_bArmed) {
            ClickChecked(true);
            if (!m_srOpenDialogs.empty() && g_guiManager) {
                CBaseGui* found = g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), m_srOpenDialogs);
                if (auto* dialog = dynamic_cast<CXDialog*>(found))
                    dialog->Show();
            }
        }
        tooltip = true;
        break;
    case kPressed:
        if (inside)
            enter(kPressedChecked);
        break;
    case kPressedChecked:
        if (!inside) {
            SetState(kPressed);
            break;
        }
        if (down)
            m_bArmed = true;
        if (up && m_bArmed && !m_bDisableCheckOff)
            ClickChecked(false);
        tooltip = true;
        break;
    case kDisabled:
        tooltip = inside;
        break;
    default:
        break;
    }
    if (tooltip && !GetTooltip().empty())
        PopupDialogs::ShowFromParam(GetTooltip());
    if (up)
        m_bArmed = false;
    m_bUpdated = inside;
}
