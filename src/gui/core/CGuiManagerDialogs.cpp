// The GUI manager's open dialogs: the map in layer order, the busy count
// that keeps scenes and games from taking clicks, the scene's blackout
// under the darkening dialogs, the keyboard delivery and the mouse-over
// tests.
#include <vector>

#include "engine/core/CommandLine.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "objects/BaseObject.h"
#include "engine/services/Service.h"
#include "gamedata/services/CurrentScene.h"
#include "scene/services/StageLink.h"

namespace {

// Two or more darkening dialogs keep the blackout at this opacity.
constexpr int kDlgStackedBlackout = 200;
// The blackout lies this many layers under the dialog it darkens for.
constexpr int kDlgBlackoutDepth = 100;

}  // namespace

bool CGuiManager::AddOpenDialog(CXDialog* dialog)
{
    if (!dialog)
        return false;
    for (const auto& [layer, open] : m_mapOpenDialogs) {
        if (open == dialog)
            return false;
    }
    if (m_mapOpenDialogs.count(dialog->GetLayer()))
        return false;
    m_mapOpenDialogs[dialog->GetLayer()] = dialog;

    BaseObject* blackout = Service<CurrentScene>::Get().DialogBlackout();
    if (blackout && dialog->GetBlackout() != 0) {
        blackout->SetLayer(dialog->GetLayer() - kDlgBlackoutDepth);
        BaseObject* root = Service<StageLink>::Get().SceneRoot();
        if (root && blackout->GetParent() != root)
            root->AddChild(blackout);
    }
    m_pFocus = dialog;
    dialog->SetVisible(true);
    dialog->RelayerChildren();
    dialog->SetEnable(true);
    return true;
}

void CGuiManager::RemoveDialog(CXDialog* dialog)
{
    if (!dialog)
        return;
    dialog->RemoveAllChildren();
    dialog->RemoveFromParent();
    dialog->SetVisible(false);
    dialog->SetEnable(false);
    for (auto it = m_mapOpenDialogs.begin(); it != m_mapOpenDialogs.end(); ++it) {
        if (it->second == dialog) {
            m_mapOpenDialogs.erase(it);
            break;
        }
    }
    if (!m_mapOpenDialogs.empty() && m_mapOpenDialogs.rbegin()->second)
        m_pFocus = m_mapOpenDialogs.rbegin()->second;
}

void CGuiManager::CloseDialogsExcept(CXDialog* keep)
{
    for (auto it = m_mapOpenDialogs.begin(); it != m_mapOpenDialogs.end();) {
        CXDialog* dialog = it->second;
        if (dialog == keep) {
            ++it;
            continue;
        }
        it = m_mapOpenDialogs.erase(it);
        // A dialog left open here would refuse every later Show.
        if (dialog)
            dialog->Dismiss();
    }
}

void CGuiManager::LowerBlackout(CXDialog* leaving)
{
    if (!m_mapOpenDialogs.empty()) {
        CXDialog* top = m_mapOpenDialogs.rbegin()->second;
        if (top && top != leaving && top->GetBlackout() > 0)
            return;
    }
    for (auto it = m_mapOpenDialogs.rbegin(); it != m_mapOpenDialogs.rend(); ++it) {
        CXDialog* dialog = it->second;
        if (dialog && dialog != leaving && dialog->GetBlackout() != 0) {
            if (BaseObject* blackout = Service<CurrentScene>::Get().DialogBlackout())
                blackout->SetLayer(dialog->GetLayer() - kDlgBlackoutDepth);
            return;
        }
    }
}

void CGuiManager::UpdateBlackout(BaseObject* blackout)
{
    CXDialog* lowest = nullptr;
    int darkening = 0;
    for (auto it = m_mapOpenDialogs.rbegin(); it != m_mapOpenDialogs.rend(); ++it) {
        if (it->second && it->second->GetBlackout() != 0) {
            lowest = it->second;
            ++darkening;
        }
    }
    if (!blackout || !blackout->GetParent())
        return;
    int alpha = darkening >= 2 ? kDlgStackedBlackout : 0;
    if (alpha == 0 && lowest) {
        // One darkening dialog: the blackout follows its open and close
        // tweens.
        const int dialogAlpha = static_cast<int>(lowest->GetOpacity()) % 256;
        alpha = static_cast<int>(dialogAlpha / 255.0 * lowest->GetScaleX() * lowest->GetBlackout());
    }
    blackout->SetOpacity(static_cast<uint8_t>(alpha % 256));
}

CXDialog* CGuiManager::FindOpenDialog(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& [layer, dialog] : m_mapOpenDialogs) {
        if (dialog && dialog->GetName() == name)
            return dialog;
    }
    return nullptr;
}

int CGuiManager::GetBlockingDialogCount() const
{
    if (m_bGuiSuspended)
        return 0;
    int count = 0;
    for (const auto& [layer, dialog] : m_mapOpenDialogs) {
        if (dialog && !dialog->IsNonModal())
            ++count;
    }
    if (count > 0)
        return count;
    // The task panel keeps the scene from taking clicks while it is up.
    const CBaseGui* task = FindGuiElement("task_dialog");
    return task && task->IsVisible() && task->IsEnabled() ? 1 : 0;
}

CXDialog* CGuiManager::GetTopDialog(bool blocking) const
{
    // Blocking: the topmost dialog that is not non-modal; otherwise the
    // topmost non-modal one.
    for (auto it = m_mapOpenDialogs.rbegin(); it != m_mapOpenDialogs.rend(); ++it) {
        CXDialog* dialog = it->second;
        if (dialog && dialog->IsNonModal() != blocking)
            return dialog;
    }
    return nullptr;
}

void CGuiManager::OnChar(int character)
{
    CInterface* current = GetInterface(m_nCurrentInterface);
    if (!current)
        return;
    // The top dialog takes the keyboard whatever its modality: a name
    // field in a non-modal panel must get its letters.
    if (!m_mapOpenDialogs.empty()) {
        if (CXDialog* top = m_mapOpenDialogs.rbegin()->second)
            top->OnChar(character);
        return;
    }
    current->OnChar(character);
}

void CGuiManager::OnKey(int keyCode)
{
    CInterface* current = GetInterface(m_nCurrentInterface);
    if (!current)
        return;
    if (!m_mapOpenDialogs.empty()) {
        if (CXDialog* top = m_mapOpenDialogs.rbegin()->second)
            top->OnKey(keyCode);
        return;
    }
    current->OnKey(keyCode);
}

// The point given to the mouse-over tests is not read: every control asks
// the engine's mouse itself.
bool CGuiManager::IsMouseOverInterface(const hgeVector& point, int slot, int excludedKind, CBaseGui** out)
{
    (void)point;
    if (g_appFlags.autoTest)
        return false;
    if (out)
        *out = nullptr;
    CInterface* interface = GetInterface(slot);
    if (!interface)
        return false;
    for (CBaseGui* control : interface->m_vControls) {
        if (control && control->IsVisible() && control->GetKind() != excludedKind && control->IsMouseInside(false)) {
            if (out)
                *out = control;
            return true;
        }
    }
    return false;
}

bool CGuiManager::HitTestInterface(const hgeVector& point, int slot, CBaseGui** out, CInterface* interface,
                                   bool includeDialogs, bool testPixels)
{
    if (g_appFlags.autoTest)
        return false;
    if (out)
        *out = nullptr;
    if (!interface)
        interface = GetInterface(slot);
    if (!interface)
        return false;
    const std::vector<CBaseGui*> controls = interface->m_vControls;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        CBaseGui* control = *it;
        if (!control || !control->IsVisible() || (control->GetKind() == 2 && !includeDialogs))
            continue;
        if (CInterface* childInterface = control->GetChildInterface()) {
            if (HitTestInterface(point, slot, out, childInterface, includeDialogs, testPixels))
                return true;
        }
        if (control->IsMouseInside(testPixels)) {
            if (out)
                *out = control;
            return true;
        }
    }
    return false;
}

bool CGuiManager::HitTestGui(const hgeVector& point, int slot, CBaseGui** out, bool testPixels)
{
    if (g_appFlags.autoTest || m_nCurrentInterface == -1)
        return false;
    std::vector<CXDialog*> dialogs;
    for (const auto& [layer, dialog] : m_mapOpenDialogs)
        dialogs.push_back(dialog);
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        CInterface* childInterface = *it ? (*it)->GetChildInterface() : nullptr;
        if (childInterface && HitTestInterface(point, slot, out, childInterface, true, true))
            return true;
    }
    return HitTestInterface(point, slot, out, nullptr, false, testPixels);
}
