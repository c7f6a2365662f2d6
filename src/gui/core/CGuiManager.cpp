// The GUI manager: slots, switching, release, lookups and the registries.

#include "gui/core/CGuiManager.h"

#include <type_traits>

#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"

namespace {

// Element ids and nested-interface ids are handed out once per run.
int g_nextUniqueElementId = 0;
int g_nextNestedInterfaceId = CGuiManager::kFirstNestedId;

}  // namespace

CGuiManager::CGuiManager()
{
    for (CInterface*& slot : m_pInterfaces)
        slot = new CInterface();
}

CGuiManager::~CGuiManager()
{
    for (CInterface*& slot : m_pInterfaces) {
        delete slot;
        slot = nullptr;
    }
}

CInterface* CGuiManager::GetInterface(int slot) const
{
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
    return m_pInterfaces[slot];
}

void CGuiManager::SwitchInterface(int slot)
{
    (void)slot;
}

bool CGuiManager::LoadInterfaceSlot(int slot, const char* path)
{
    (void)slot;
    (void)path;
    return false;
}

void CGuiManager::InitInterface(int slot)
{
    (void)slot;
}

void CGuiManager::ReleaseCurrentInterface()
{
}

void CGuiManager::StopInterfaceSounds()
{
}

CBaseGui* CGuiManager::GetControl(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::FindControlDeep(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::FindControlRecursive(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::GetChildDeep(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

void CGuiManager::CollectControlsByType(int slot, int kind, std::vector<CBaseGui*>& out) const
{
    (void)slot;
    (void)kind;
    (void)out;
}

CInterface* CGuiManager::GetInterfaceById(int id) const
{
    for (CInterface* slot : m_pInterfaces) {
        if (!slot)
            continue;
        auto it = slot->m_mapNested.find(id);
        if (it != slot->m_mapNested.end())
            return it->second;
    }
    return nullptr;
}

CBaseGui* CGuiManager::FindElement(const std::string& uniqueName) const
{
    (void)uniqueName;
    return nullptr;
}

void CGuiManager::SetVisibleByUniqueName(const std::string& uniqueName, bool visible)
{
    (void)uniqueName;
    (void)visible;
}

void CGuiManager::RegisterElement(CBaseGui* element)
{
    if (!element)
        return;
    const int id = NextUniqueId();
    element->SetUniqueId(id);
    m_mapElements[id] = element;
}

void CGuiManager::UnregisterElement(int uniqueId, const CBaseGui* element)
{
    auto it = m_mapElements.find(uniqueId);
    if (it == m_mapElements.end())
        return;
    // After a swap or a clone another element may own this id's entry.
    if (element && it->second != element)
        return;
    m_mapElements.erase(it);
}

CBaseGui* CGuiManager::GetParentElement(const CBaseGui* element) const
{
    (void)element;
    return nullptr;
}

CBaseGui* CGuiManager::FindGuiElement(const char* name) const
{
    (void)name;
    return nullptr;
}

int CGuiManager::GetBlockingDialogCount() const
{
    return -1;
}

CXDialog* CGuiManager::GetTopDialog(bool blockingOnly) const
{
    (void)blockingOnly;
    return nullptr;
}

void CGuiManager::OnChar(int character)
{
    (void)character;
}

void CGuiManager::OnKey(int keyCode)
{
    (void)keyCode;
}

void CGuiManager::ForgetElement(const CBaseGui* element)
{
    (void)element;
}

int CGuiManager::NextUniqueId()
{
    return g_nextUniqueElementId++;
}

int CGuiManager::PeekNestedId()
{
    return g_nextNestedInterfaceId;
}

int CGuiManager::TakeNestedId()
{
    return g_nextNestedInterfaceId++;
}

int CGuiManager::RegisterNested(CInterface* nested)
{
    const int id = TakeNestedId();
    if (CInterface* current = GetInterface(m_nCurrentInterface))
        current->m_mapNested[id] = nested;
    return id;
}

std::unique_ptr<CGuiManager> g_guiManager;
std::atomic<float> g_guiLoadingShare{0.0f};
float (*g_pOtherLoadingShares)() = nullptr;
