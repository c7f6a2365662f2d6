// The slide button: its list of slid controls, the click that toggles them,
// the outside press that sends them out and the start positions a new
// scene gets.

#include "gui/widgets/CControlSlideButton.h"

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/widgets/CStatusCheck.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiTypeNames.h"
#include "gui/core/GuiEvents.h"

namespace {

constexpr int kSlideGameGroup = 1;
constexpr int kSlideGuiGroup = 0;
constexpr int kSlideMsgClick = 58;  // "CSB_CLICK"
constexpr int kSlideKeyLeft = 1;

CControlSlideButton* SlideFromContext(void* context)
{
    return dynamic_cast<CControlSlideButton*>(static_cast<CBaseGui*>(static_cast<CEventObject*>(context)));
}

CBaseGui* SlideFind(const std::string& name)
{
    return g_guiManager && !name.empty() ? g_guiManager->FindGuiElement(name.c_str()) : nullptr;
}

// The state of a control's action button, as a slider has one; any other
// control has no such button and reads as 0, so it is never held back.
int SlideActionButtonState(CBaseGui* control)
{
    auto* slider = dynamic_cast<CStatusCheck*>(control);
    return slider ? slider->GetHandleState() : 0;
}

// The sender of a control's arrival: only named GUI controls are listened to.
CBaseGui* SlideSender(void* sender)
{
    if (!sender || sender == CEventsManager::AnySender)
        return nullptr;
    return static_cast<CBaseGui*>(static_cast<CEventObject*>(sender));
}

}  // namespace

CControlSlideButton::CControlSlideButton()
{
    m_nKind = EGT_ControlSlideButton;
}

CControlSlideButton::~CControlSlideButton()
{
    CEventsManager::RemoveContext(CEventsManager::Context(this), -1);
}

void CControlSlideButton::Release()
{
    // No callback may reach a released slide button.
    CEventsManager::RemoveContext(CEventsManager::Context(this), -1);
    CBaseGui::Release();
}

bool CControlSlideButton::Init()
{
    const bool result = CButton::Init();
    // Not scene-scoped: the switch drops those before it announces the new
    // scene, and this listener must last until Release.
    CEventsManager::AddListener(kSlideGameGroup, kSceneCreatedEvent, CEventsManager::AnySender,
                                CEventsManager::Context(this), &CControlSlideButton::OnSceneCreated, false);
    return result;
}

CBaseGui* CControlSlideButton::Clone()
{
    auto* copy = new CControlSlideButton();
    copy->CButton::CopyFrom(this);
    copy->m_vSlideControls = m_vSlideControls;
    FinishClone(copy);
    return copy;
}

void CControlSlideButton::ReadXmlParam(const pugi::xml_node& node)
{
    // Replaces the push button's reading: a slide button takes no label
    // from its parameter nodes.
    if (std::string(node.name()) != "slide_controls")
        return;
    for (pugi::xml_node child : node.children()) {
        if (std::string(child.name()) != "control")
            continue;
        SlideControl entry;
        entry.name = child.child("name").text().as_string();
        const std::string enabled = child.child("enabled_on_first_pos_only").text().as_string();
        entry.enabledOnFirstPosOnly = !enabled.empty() && enabled != "0";
        entry.defaultPosition = std::string(child.child("default_pos").text().as_string()) == "second" ? 1 : 0;
        m_vSlideControls.push_back(entry);
    }
}

bool CControlSlideButton::ProcessMessage(const GuiMessage& message)
{
    const bool handled = CBaseGui::ProcessMessage(message);
    if (message.code == kSlideMsgClick) {
        OnPressed();
        return true;
    }
    return handled;
}

void CControlSlideButton::OnPressed()
{
    CButton::OnPressed();
    for (const SlideControl& entry : m_vSlideControls) {
        CBaseGui* control = SlideFind(entry.name);
        if (!control)
            continue;
        const int state = control->GetSecondPositionState();
        // A control on its way out, or resting out, goes home; one at home
        // or on its way home goes out.
        const bool back = state == 1 || (state == 0 && control->IsAtSecondPosition());
        control->SetSecondPosition(!back, false);
    }
}

void CControlSlideButton::Update(float dt)
{
    CButton::Update(dt);
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    if (!g_pHGE || !g_pHGE->Input_KeyDown(kSlideKeyLeft))
        return;
    const hgeVector mouse(mx, my);
    if (HitTest(mouse))
        return;
    for (const SlideControl& entry : m_vSlideControls) {
        CBaseGui* control = SlideFind(entry.name);
        if (!control || control->HitTest(mouse) || SlideActionButtonState(control) != 0)
            continue;
        control->SetSecondPosition(true, false);
    }
}

void CControlSlideButton::OnSceneCreated(void* sender, void* context)
{
    (void)sender;
    if (CControlSlideButton* button = SlideFromContext(context))
        button->PlaceControlsAtStart();
}

void CControlSlideButton::PlaceControlsAtStart()
{
    for (const SlideControl& entry : m_vSlideControls) {
        CBaseGui* control = SlideFind(entry.name);
        if (!control)
            continue;
        // The jump fires the control's arrival event before this step
        // listens to it.
        control->SetSecondPosition(entry.defaultPosition == 1, true);
        if (!entry.enabledOnFirstPosOnly)
            continue;
        CEventsManager::AddListener(kSlideGuiGroup, GUI_EVENT_AT_FIRST_POSITION, control, CEventsManager::Context(this),
                                    &CControlSlideButton::OnControlHome, false);
        CEventsManager::AddListener(kSlideGuiGroup, GUI_EVENT_AT_SECOND_POSITION, control, CEventsManager::Context(this),
                                    &CControlSlideButton::OnControlOut, false);
        control->SetEnable(!control->IsAtSecondPosition());
    }
}

void CControlSlideButton::OnControlHome(void* sender, void* context)
{
    if (CControlSlideButton* button = SlideFromContext(context))
        button->ControlMoved(SlideSender(sender), false);
}

void CControlSlideButton::OnControlOut(void* sender, void* context)
{
    if (CControlSlideButton* button = SlideFromContext(context))
        button->ControlMoved(SlideSender(sender), true);
}

void CControlSlideButton::ControlMoved(CBaseGui* control, bool atSecond)
{
    if (!control)
        return;
    for (const SlideControl& entry : m_vSlideControls) {
        if (entry.name != control->GetName())
            continue;
        // The arrival is announced before the control's position is written,
        // so the place comes from the event itself; with no offset, home is
        // the second position too.
        const hgeVector& delta = control->GetSecondDelta();
        const bool noOffset = delta.x == 0.0f && delta.y == 0.0f;
        if (entry.enabledOnFirstPosOnly)
            control->SetEnable(!(atSecond || noOffset));
        return;
    }
}
