// The GUI element: construction, the tree of elements and interfaces,
// lookups, visibility, input eligibility and the frame steps.

#include "gui/core/CBaseGui.h"

#include <type_traits>

#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "objects/CEventsManager.h"

CBaseGui::CBaseGui()
{
    SetHolderKind(CActionHolder::HOLDER_GUI);
    // The element holds itself until it is destroyed (DestroyElement), so
    // leaving the display tree never frees it behind its interface's back.
    AddRef();
}

CBaseGui::~CBaseGui()
{
}

void CBaseGui::Release()
{
}

bool CBaseGui::Init()
{
    return false;
}

void CBaseGui::Update(float dt)
{
    (void)dt;
}

void CBaseGui::Animate(float dt)
{
    (void)dt;
}

void CBaseGui::Render(const RenderState& state)
{
    (void)state;
}

void CBaseGui::RelayerChildren()
{
}

bool CBaseGui::IsChildVisible(CBaseGui* child)
{
    (void)child;
    return false;
}

void CBaseGui::OnLinkedObjectChanged(BaseObject* child)
{
    (void)child;
}

void CBaseGui::ReleaseChildren()
{
}

void CBaseGui::DestroyChildren()
{
}

void CBaseGui::OnChar(int character)
{
    (void)character;
}

void CBaseGui::OnKey(int keyCode)
{
    (void)keyCode;
}

bool CBaseGui::IsMouseInside(bool testPixels)
{
    (void)testPixels;
    return false;
}

void CBaseGui::SetPickable(bool pickable, bool children)
{
    (void)pickable;
    (void)children;
}

void CBaseGui::SetVisible(bool visible)
{
    (void)visible;
}

void CBaseGui::OnDialogShown(int value)
{
    (void)value;
}

int CBaseGui::OnDialogHidden(int value)
{
    (void)value;
    return -1;
}

bool CBaseGui::CanReceiveInput()
{
    return false;
}

CInterface* CBaseGui::GetChildInterface()
{
    if (m_nChildInterfaceId == -1)
        return nullptr;
    if (!m_pChildInterface && g_guiManager)
        m_pChildInterface = g_guiManager->GetInterfaceById(m_nChildInterfaceId);
    return m_pChildInterface;
}

void CBaseGui::SetChildInterfaceId(int id)
{
    m_nChildInterfaceId = id;
    m_pChildInterface = nullptr;
}

int CBaseGui::GetChildState()
{
    return -1;
}

void CBaseGui::SetChildState(int state)
{
    (void)state;
}

CBaseGui* CBaseGui::GetChild(const std::string& name, bool deep)
{
    (void)name;
    (void)deep;
    return nullptr;
}

CBaseGui* CBaseGui::GetChildById(int id)
{
    (void)id;
    return nullptr;
}

int CBaseGui::GetChildIdByName(const char* name)
{
    (void)name;
    return -1;
}

CBaseGui* CBaseGui::FindControl(const char* name)
{
    (void)name;
    return nullptr;
}

CBaseGui* CBaseGui::FindControlRecursive(const std::string& name, bool deep)
{
    (void)name;
    (void)deep;
    return nullptr;
}

void CBaseGui::CollectControlsByKind(int kind, std::vector<CBaseGui*>& out)
{
    (void)kind;
    (void)out;
}

std::string CBaseGui::GetPath() const
{
    return {};
}

CBaseGui* CBaseGui::GetRootElement()
{
    return nullptr;
}

bool CBaseGui::IsVisible(bool upTheTree) const
{
    if (!upTheTree)
        return BaseObject::IsVisible();
    for (const CBaseGui* element = this; element; element = element->m_pParentElement) {
        if (!element->BaseObject::IsVisible())
            return false;
    }
    return true;
}

hgeVector CBaseGui::GetScreenPosition(bool withParents)
{
    (void)withParents;
    return {};
}

hgeVector CBaseGui::GetParentOffset()
{
    return {};
}

void CBaseGui::DetachInterfaceControls()
{
}

void CBaseGui::FireEvent(int eventId)
{
    CEventsManager::SendEvent(0, eventId, this);
}

void CBaseGui::SetFocus()
{
}

void CBaseGui::ClearFocus()
{
}

bool CBaseGui::HasFocus() const
{
    return false;
}

const std::string& CBaseGui::GetParamValue(const std::string& name) const
{
    static const std::string empty;
    if (name.empty())
        return empty;
    auto it = m_mapParams.find(name);
    return it == m_mapParams.end() ? empty : it->second;
}

void CBaseGui::SetParamValue(const char* name, const char* value)
{
    if (!name || !value)
        return;
    m_mapParams[name] = value;
}

bool CBaseGui::FitsContentArea(float x, float y, float width, float height) const
{
    (void)x;
    (void)y;
    (void)width;
    (void)height;
    return false;
}

bool CBaseGui::FitsElement(float x, float y, float width, float height) const
{
    (void)x;
    (void)y;
    (void)width;
    (void)height;
    return false;
}

void CBaseGui::AddContentArea(float x, float y, float width, float height)
{
    (void)x;
    (void)y;
    (void)width;
    (void)height;
}

void CBaseGui::AddContentAreaFromPadding(float left, float top, float right, float bottom)
{
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
}

void CBaseGui::DrawDebugFrame(const RenderState& state)
{
    (void)state;
}

void CBaseGui::DrawDebugName(const RenderState& state)
{
    (void)state;
}

void CBaseGui::DrawDebugContentAreas(const RenderState& state)
{
    (void)state;
}

void CBaseGui::AdvanceDebugColour(float dt)
{
    (void)dt;
}

uint32_t CBaseGui::GetDebugColour() const
{
    return {};
}

CBaseGui* g_pDebugSelectedElement = nullptr;

void DestroyElement(CBaseGui* element)
{
    if (element)
        element->ReleaseRef();
}
