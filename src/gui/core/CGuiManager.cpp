// The GUI manager: slots, switching, release, lookups and the registries.

#include "gui/core/CGuiManager.h"

#include <string>

#include "engine/core/hge.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "objects/names/GuiInterfacePaths.h"
#include "engine/services/Service.h"
#include "gui/services/LoadingScreenShares.h"

namespace {

// Element ids and nested-interface ids are handed out once per run.
int g_nextUniqueElementId = 0;
int g_nextNestedInterfaceId = CGuiManager::kFirstNestedId;

// The first direct display child of that name, when it is an element.
CBaseGui* ManagerDisplayChild(const CBaseGui* control, const char* name)
{
    intrusive_ptr<BaseObject> child = control->FindChild(name);
    return dynamic_cast<CBaseGui*>(child.get());
}

void ManagerSetInput(bool enabled)
{
    if (g_pHGE)
        g_pHGE->Input_SetEnabled(enabled);
}

}  // namespace

CGuiManager::CGuiManager()
{
    m_sceneQueriesBind.emplace(m_sceneQueries);
    for (CInterface*& slot : m_pInterfaces)
        slot = new CInterface();
}

CGuiManager::~CGuiManager()
{
    m_sceneQueriesBind.reset();
    // The nested interfaces a replaced interface registered were carried
    // over into its successor's registry, which frees them; the replaced
    // one lets go of its copies first so that none is freed twice.
    for (CInterface* replaced : m_vReplaced) {
        if (!replaced)
            continue;
        replaced->m_mapNested.clear();
        ReleaseInterface(replaced, true);
        delete replaced;
    }
    m_vReplaced.clear();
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
    // No click may land on a half-built interface.
    ManagerSetInput(false);
    m_nCurrentInterface = slot;
    if (slot != -1) {
        // A file that does not load leaves the slot's interface as it was.
        const std::string path(GuiInterfacePaths::GetPath(slot));
        LoadInterfaceSlot(slot, path.c_str());
    }
    ManagerSetInput(true);
}

bool CGuiManager::LoadInterfaceSlot(int slot, const char* path)
{
    if (slot < 0 || slot >= kSlotCount || !path)
        return false;
    CInterface* fresh = LoadInterfaceFile(slot, path);
    if (!fresh)
        return false;

    // Sounds that controls start from here on wait until the interface is
    // in place.
    m_bDeferSounds = true;
    CInterface* previous = m_pInterfaces[slot];
    // The nested interfaces read with the file were registered in the
    // interface the current slot held; the new one carries them on.
    if (previous) {
        fresh->m_mapNested = previous->m_mapNested;
        m_vReplaced.push_back(previous);
    }
    m_pInterfaces[slot] = fresh;
    fresh->Init();
    m_bDeferSounds = false;

    // Whatever the controls counted, the bar ends full.
    const float others = Service<LoadingScreenShares>::Get().OtherShares();
    g_guiLoadingShare.store(100.0f - others);
    return true;
}

void CGuiManager::InitInterface(int slot)
{
    if (CInterface* interface = GetInterface(slot))
        interface->Init();
}

void CGuiManager::ReleaseCurrentInterface()
{
    CInterface* current = GetInterface(m_nCurrentInterface);
    if (!current)
        return;
    m_bReleasing = true;
    ReleaseInterface(current, true);
    // The dialogs went with the interface; they are not told.
    m_mapOpenDialogs.clear();
    m_pFocus = nullptr;
    m_bReleasing = false;
}

void CGuiManager::StopInterfaceSounds()
{
    CInterface* current = GetInterface(m_nCurrentInterface);
    if (!current)
        return;
    for (CBaseGui* control : current->m_vControls) {
        if (!control)
            continue;
        for (TSoundDesc& sound : control->GetSoundEntries().entries) {
            sound.Stop(0);
            sound.m_srSoundName.clear();
        }
    }
}

namespace {

// The lookups of a slot share their walk: each top-level control in order
// answers when its name is the name, else `inner` may find the name below
// it (its display children, its child interface ...).
template <class Inner>
CBaseGui* ManagerFindInSlot(CInterface* interface, const char* name, Inner inner)
{
    if (!interface || !name)
        return nullptr;
    for (CBaseGui* control : interface->m_vControls) {
        if (!control)
            continue;
        if (control->GetName() == name)
            return control;
        if (CBaseGui* found = inner(control))
            return found;
    }
    return nullptr;
}

}  // namespace

CBaseGui* CGuiManager::GetControl(int slot, const char* name) const
{
    if (!name || !*name)
        return nullptr;
    return ManagerFindInSlot(GetInterface(slot), name,
                             [name](CBaseGui* control) { return ManagerDisplayChild(control, name); });
}

CBaseGui* CGuiManager::FindControlDeep(int slot, const char* name) const
{
    return ManagerFindInSlot(GetInterface(slot), name, [name](CBaseGui* control) {
        if (CBaseGui* inner = control->FindControl(name))
            return inner;
        return ManagerDisplayChild(control, name);
    });
}

CBaseGui* CGuiManager::FindControlRecursive(int slot, const char* name) const
{
    return ManagerFindInSlot(GetInterface(slot), name,
                             [name](CBaseGui* control) { return control->FindControlRecursive(name, true); });
}

CBaseGui* CGuiManager::GetChildDeep(int slot, const char* name) const
{
    return ManagerFindInSlot(GetInterface(slot), name,
                             [name](CBaseGui* control) { return control->GetChild(name, true); });
}

void CGuiManager::CollectControlsByType(int slot, int kind, std::vector<CBaseGui*>& out) const
{
    CInterface* interface = GetInterface(slot);
    if (!interface)
        return;
    for (CBaseGui* control : interface->m_vControls) {
        if (!control)
            continue;
        if (control->GetKind() == kind)
            out.push_back(control);
        control->CollectControlsByKind(kind, out);
    }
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
    if (uniqueName.empty())
        return nullptr;
    for (const auto& [id, element] : m_mapElements) {
        if (element && element->GetUniqueName() == uniqueName)
            return element;
    }
    return nullptr;
}

void CGuiManager::SetVisibleByUniqueName(const std::string& uniqueName, bool visible)
{
    if (uniqueName.empty())
        return;
    for (const auto& [id, element] : m_mapElements) {
        if (element && element->GetUniqueName() == uniqueName)
            element->SetVisible(visible);
    }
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
    return element ? element->GetParentElement() : nullptr;
}

CBaseGui* CGuiManager::FindGuiElement(const char* name) const
{
    if (!name || !*name)
        return nullptr;
    const int current = m_nCurrentInterface;
    if (CBaseGui* element = GetControl(current, name))
        return element;
    if (CBaseGui* element = FindControlDeep(current, name))
        return element;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot == current)
            continue;
        if (CBaseGui* element = FindControlDeep(slot, name))
            return element;
    }
    for (const auto& [id, element] : m_mapElements) {
        if (element && element->GetName() == name)
            return element;
    }
    return nullptr;
}

void CGuiManager::ForgetElement(const CBaseGui* element)
{
    if (!element)
        return;
    if (m_pFocus == element)
        m_pFocus = nullptr;
    UnregisterElement(element->GetUniqueId(), element);
    // A dialog that dies open must not stay counted or on top.
    for (auto it = m_mapOpenDialogs.begin(); it != m_mapOpenDialogs.end();) {
        if (static_cast<const CBaseGui*>(it->second) == element)
            it = m_mapOpenDialogs.erase(it);
        else
            ++it;
    }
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
