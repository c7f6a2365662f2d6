// One loaded interface: init, states, lookups, offsets and input.

#include "gui/core/CInterface.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiMouseParallax.h"

namespace {

// The first direct display child of that name, when it is an element; a
// child of that name that is some other display object hides any later one.
CBaseGui* InterfaceDisplayChild(const CBaseGui* control, const std::string& name)
{
    intrusive_ptr<BaseObject> child = control->FindChild(name);
    return dynamic_cast<CBaseGui*>(child.get());
}

// Runs Init and Update(0) over a control list; false at the first hole, so
// that the interface stays uninitialised and tries again next time.
bool InterfaceInitList(const std::vector<CBaseGui*>& controls, bool countProgress)
{
    for (CBaseGui* control : controls) {
        if (!control)
            return false;
        control->Init();
        control->Update(0.0f);
        if (countProgress)
            g_guiLoadingShare.fetch_add(1.0f);
    }
    return true;
}

}  // namespace

CInterface::~CInterface()
{
}

void CInterface::Init()
{
    if (m_bInitialised)
        return;
    if (!InterfaceInitList(m_vControls, true))
        return;
    auto state1 = m_mapStates.find(1);
    if (state1 != m_mapStates.end() && !InterfaceInitList(state1->second, false))
        return;
    m_bInitialised = true;
}

void CInterface::SetState(int id)
{
    if (m_mapStates.empty()) {
        for (CBaseGui* control : m_vControls) {
            if (!control)
                continue;
            if (CInterface* child = control->GetChildInterface())
                child->SetState(id);
        }
        return;
    }
    if (m_nCurrentState == -1) {
        auto state0 = m_mapStates.find(0);
        if (state0 != m_mapStates.end()) {
            m_vControls = state0->second;
            m_nCurrentState = 0;
        }
    }
    if (id == m_nCurrentState)
        return;
    auto next = m_mapStates.find(id);
    if (next == m_mapStates.end())
        return;
    auto current = m_mapStates.find(m_nCurrentState);
    if (current != m_mapStates.end()) {
        // A state list shorter than the shown list leaves the rest of the
        // shown controls as they are: a missing entry is no swap.
        const std::vector<CBaseGui*>& to = next->second;
        const std::vector<CBaseGui*>& from = current->second;
        for (size_t i = 0; i < m_vControls.size(); ++i) {
            CBaseGui* shown = m_vControls[i];
            if (!shown)
                continue;
            CBaseGui* incoming = i < to.size() ? to[i] : nullptr;
            CBaseGui* outgoing = i < from.size() ? from[i] : nullptr;
            // The outgoing control gets its own contents back first.
            if (outgoing && outgoing != incoming)
                shown->SwapWith(outgoing, m_nCurrentState);
            if (incoming)
                shown->SwapWith(incoming, id);
        }
    }
    m_nCurrentState = id;
}

CBaseGui* CInterface::FindControl(const std::string& name) const
{
    for (CBaseGui* control : m_vControls) {
        if (!control)
            continue;
        if (control->GetName() == name)
            return control;
        if (CBaseGui* child = InterfaceDisplayChild(control, name))
            return child;
    }
    return nullptr;
}

int CInterface::GetControlIdByName(const char* name) const
{
    if (!name)
        return -1;
    for (CBaseGui* control : m_vControls) {
        if (control && std::strcmp(control->GetName().c_str(), name) == 0)
            return control->GetControlId();
    }
    return -1;
}

int CInterface::IndexOfControl(const CBaseGui* control) const
{
    auto it = std::find(m_vControls.begin(), m_vControls.end(), control);
    return it == m_vControls.end() ? -1 : static_cast<int>(it - m_vControls.begin());
}

void CInterface::SwapControls(CBaseGui* a, CBaseGui* b)
{
    const int ia = IndexOfControl(a);
    const int ib = IndexOfControl(b);
    if (ia < 0 || ib < 0)
        return;
    std::swap(m_vControls[static_cast<size_t>(ia)], m_vControls[static_cast<size_t>(ib)]);
}

hgeVector CInterface::GetAbsolutePosition() const
{
    if (!m_pParent)
        return m_vOffset;
    return m_vOffset + m_pParent->GetAbsolutePosition();
}

void CInterface::SetSkin(int number, bool propagate)
{
    for (CBaseGui* control : m_vControls) {
        if (control)
            control->SetSkin(number, propagate);
    }
}

void CInterface::SetOpacity(uint8_t opacity)
{
    for (CBaseGui* control : m_vControls) {
        if (control)
            control->SetOpacity(opacity);
    }
}

void CInterface::SetScale(const hgeVector& scale)
{
    m_vScale = scale;
    for (CBaseGui* control : m_vControls) {
        if (control)
            control->SetScaleVector(scale);
    }
}

void CInterface::ReadParallax(const pugi::xml_node& gui)
{
    pugi::xml_node node = gui.child("mouse_move_parallax");
    if (!node)
        return;
    if (m_bOwnsParallax)
        delete m_pParallax;
    m_pParallax = new GuiMouseParallax(this);
    m_bOwnsParallax = true;
    m_pParallax->Read(node);
}

void CInterface::UpdateParallax(float dt)
{
    if (m_pParallax)
        m_pParallax->Update(dt);
}

void CInterface::UpdateWithOffset(float dt)
{
    UpdateParallax(dt);
    for (CBaseGui* control : m_vControls) {
        if (!control)
            continue;
        control->SetEnable(true);
        control->SetVisible(true);
        control->Move(m_vOffset);
        control->Animate(dt);
        control->Move(-m_vOffset);
    }
}

void CInterface::OnChar(int character)
{
    for (CBaseGui* control : m_vControls) {
        if (control && control->IsEnabled())
            control->OnChar(character);
    }
}

void CInterface::OnKey(int keyCode)
{
    for (CBaseGui* control : m_vControls) {
        if (control && control->IsEnabled())
            control->OnKey(keyCode);
    }
}

void ReleaseInterface(CInterface* interface, bool destroy)
{
    if (!interface)
        return;
    // A copied interface shares its source's parallax and leaves it alone.
    if (interface->m_bOwnsParallax)
        delete interface->m_pParallax;
    interface->m_pParallax = nullptr;

    for (CBaseGui*& control : interface->m_vControls) {
        if (!control)
            continue;
        if (!destroy) {
            control->OnInterfaceReleased();
            continue;
        }
        // The shown controls are also state 0's; taking them out of the
        // state lists first keeps them from being destroyed twice.
        for (auto& [stateId, list] : interface->m_mapStates)
            list.erase(std::remove(list.begin(), list.end(), control), list.end());
        control->RemoveFromParent();
        control->Release();
        DestroyElement(control);
        control = nullptr;
    }

    // States that inherit hold the controls of their base state too: each
    // control is destroyed once.
    std::set<CBaseGui*> destroyed;
    for (auto& [stateId, list] : interface->m_mapStates) {
        for (CBaseGui* control : list) {
            if (!control)
                continue;
            if (!destroy) {
                control->OnInterfaceReleased();
                continue;
            }
            if (!destroyed.insert(control).second)
                continue;
            control->Release();
            DestroyElement(control);
        }
    }
    if (!destroy)
        return;

    interface->m_vControls.clear();
    interface->m_mapStates.clear();
    for (auto& [nestedId, nested] : interface->m_mapNested) {
        ReleaseInterface(nested, true);
        delete nested;
    }
    interface->m_mapNested.clear();
    if (interface->m_pResources && !interface->m_bSharedResources && g_pHGE)
        g_pHGE->Resource_ReleaseScript(&interface->m_pResources);
}
