#include "gui/dialogs/CProfileDialog.h"

#include <string>

#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/dialogs/CNewProfileDialog.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CListBoxBaseElement.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiTypeNames.h"
#include "xml/GameParams.h"
#include "gui/core/GuiEvents.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

namespace {

// The main menu's interface slot, where the side dialogs live.
constexpr int kProfMenuSlot = 1;
// Without a "max_list_profiles" the list holds five profiles.
constexpr int kProfDefaultMaxProfiles = 5;

CProfileDialog* ProfDialogOf(void* context)
{
    return static_cast<CProfileDialog*>(static_cast<CEventObject*>(context));
}

Profile* ProfRowProfile(const CListBoxBaseElement* row)
{
    return row ? static_cast<Profile*>(row->userData) : nullptr;
}

bool ProfDialogVisible(const char* name)
{
    CXDialog* dialog = FindMainMenuDialog(name);
    return dialog && dialog->IsVisible();
}

}  // namespace

CXDialog* FindMainMenuDialog(const char* name)
{
    if (!g_guiManager || !name || !*name)
        return nullptr;
    return dynamic_cast<CXDialog*>(g_guiManager->GetControl(kProfMenuSlot, name));
}

bool CProfileDialog::Init()
{
    if (!CXDialog::Init())
        return false;
    m_nListId = GetChildIdByName("list_profiles");
    RefreshList();
    m_pList = dynamic_cast<CBaseListBox*>(GetChildById(m_nListId));

    // The listeners go with the scene that loaded the menu.
    const CEventObject* self = this;
    auto listen = [self](int eventId, const CBaseGui* sender, CEventsManager::Callback callback) {
        if (sender)
            CEventsManager::AddListener(0, eventId, sender, self, callback, true);
    };
    listen(GUI_EVENT_EDIT_ACCEPTED, m_pList, [](void*, void* c) { ProfDialogOf(c)->OnEditAccepted(); });
    listen(GUI_EVENT_ROW_REMOVING, m_pList, [](void*, void* c) { ProfDialogOf(c)->OnRowRemoved(); });
    listen(GUI_EVENT_CLICKED, FindControl("button_rename"), [](void*, void* c) { ProfDialogOf(c)->OnRenameClicked(); });
    listen(GUI_EVENT_CLICKED, FindControl("button_new"), [](void*, void* c) { ProfDialogOf(c)->OnNewClicked(); });
    listen(GUI_EVENT_CLICKED, FindControl("button_delete"), [](void*, void* c) { ProfDialogOf(c)->OnDeleteClicked(); });
    listen(GUI_EVENT_DIALOG_CLOSED_OK, FindMainMenuDialog("delete_profile_confirm_dialog"),
           [](void*, void* c) { ProfDialogOf(c)->DeleteSelectedProfile(); });
    listen(GUI_EVENT_DIALOG_CLOSED_OK, FindMainMenuDialog("new_profile_dialog"),
           [](void*, void* c) { ProfDialogOf(c)->OnNewDialogClosed(); });
    return true;
}

void CProfileDialog::Show()
{
    CXDialog::Show();
    EnableButton("button_new", true);
    RefreshList();
}

void CProfileDialog::EnableButton(const char* name, bool enable)
{
    if (CBaseGui* button = FindControl(name))
        button->SetEnable(enable);
}

void CProfileDialog::EnableProfileButtons(bool enable)
{
    for (const char* name : {"button_new", "button_rename", "button_delete"})
        EnableButton(name, enable);
}

void CProfileDialog::RestartListEdit()
{
    m_pList->SetState(CBaseListBox::kBeginEdit);
}

void CProfileDialog::RefreshList()
{
    if (!m_pList)
        return;
    const Profile* current = ProfileManager::GetCurrentProfile();
    m_pList->Clear();
    // The map's order is the order of UTF-16 units, which is the order the
    // player sees.
    for (auto& [name, profile] : ProfileManager::profiles) {
        if (IsExtraProfileName(name))
            continue;
        CListBoxBaseElement* row = m_pList->AddItem(name, &profile, nullptr, nullptr);
        if (row && &profile == current) {
            m_pList->SetSelectedIndex(m_pList->GetItemCount() - 1);
            row->expanded = !row->expanded;
            if (CBaseListBox* linked = m_pList->GetLinkedList())
                row->FillList(linked);
        }
    }
}

void CProfileDialog::OnNewClicked()
{
    const int limit = g_gameParams.max_list_profiles != 0 ? g_gameParams.max_list_profiles : kProfDefaultMaxProfiles;
    if (ProfileManager::CountMainProfiles() >= limit) {
        if (CXDialog* full = FindMainMenuDialog("max_profile_dialog"))
            full->Show();
        return;
    }
    if (g_gameParams.delay_player_naming) {
        // The player names the profile later: it may be renamed only once
        // the game allows it.
        ProfileManager::CreateDefaultNamedProfile();
        RefreshList();
        if (Profile* current = ProfileManager::GetCurrentProfile()) {
            current->settings.SetValue("can_rename_profile", "0");
            current->Save();
        }
        return;
    }
    CXDialog* newDialog = FindMainMenuDialog("new_profile_dialog");
    if (newDialog && g_gameParams.authorize_menu_behavior) {
        if (m_pList)
            m_pList->SetSelectable(false);
        newDialog->Show();
        return;
    }
    if (m_pList)
        m_pList->InsertNewItemAndEdit();
}

void CProfileDialog::OnDeleteClicked()
{
    if (CXDialog* confirm = FindMainMenuDialog("delete_profile_confirm_dialog")) {
        if (m_pList)
            m_pList->SetSelectable(false);
        confirm->Show();
        return;
    }
    DeleteSelectedProfile();
}

void CProfileDialog::DeleteSelectedProfile()
{
    // Without the authorising menu the game always keeps one profile.
    if (ProfileManager::CountMainProfiles() <= 1 && !g_gameParams.authorize_menu_behavior)
        return;
    if (m_pList)
        m_pList->RemoveSelected();
    RefreshList();
    if (ProfileManager::CountMainProfiles() == 0)
        OnNewClicked();
    EnableButton("button_new", true);
}

void CProfileDialog::OnRowRemoved()
{
    if (!m_pList)
        return;
    Profile* profile = ProfRowProfile(m_pList->GetItem(m_pList->GetSelectedIndex()));
    if (!profile)
        return;
    // A deleted profile's pop-ups must not outlive it.
    Service<AchievementPopups>::Get().CloseAllPopups();
    // Copied: erasing frees the profile that holds the name.
    const std::wstring name = profile->name;
    ProfileManager::EraseProfile(name);
    if (Profile* extra = ProfileManager::GetExtraProfile(name)) {
        const std::wstring extraName = extra->name;
        ProfileManager::EraseProfile(extraName);
    }
}

void CProfileDialog::OnRenameClicked()
{
    if (!g_gameParams.delay_player_naming) {
        StartRename(false);
        return;
    }
    if (!m_pList)
        return;
    Profile* profile = ProfRowProfile(m_pList->GetItem(m_pList->GetSelectedIndex()));
    if (!profile)
        return;
    const std::string allowed = profile->settings.GetValue("can_rename_profile");
    const int32_t granted = profile->GetProgress().GetResourceCount("can_rename_profile", true);
    if (allowed == "0" && granted == 0) {
        const std::string& dialogName = GetParamValue("cant_rename_dialog");
        CBaseGui* control = g_guiManager ? g_guiManager->GetControl(kProfMenuSlot, dialogName) : nullptr;
        if (control && control->GetKind() == EGT_Dialog) {
            if (auto* refusal = dynamic_cast<CXDialog*>(control))
                refusal->Show();
        }
        return;
    }
    StartRename(false);
}

void CProfileDialog::StartRename(bool clearText)
{
    if (!m_pList)
        return;
    Profile* profile = ProfRowProfile(m_pList->GetItem(m_pList->GetSelectedIndex()));
    if (!profile)
        return;
    if (CXDialog* editDialog = FindMainMenuDialog("edit_profile_dialog")) {
        m_pList->SetSelectable(false);
        if (auto* edit = dynamic_cast<CEditProfileDialog*>(editDialog))
            edit->SetProfile(profile);
        editDialog->Show();
        // The buttons wait for the edit dialog to close (UpdateSelectedRow).
        if (editDialog->IsEnabled())
            EnableProfileButtons(false);
        return;
    }
    if (clearText)
        m_pList->ClearSelectedText();
    m_pList->SetSelectable(false);
    RestartListEdit();
    m_bRenamingInPlace = true;
}

void CProfileDialog::OnEditAccepted()
{
    if (!m_pList)
        return;
    CListBoxBaseElement* row = m_pList->GetItem(m_pList->GetSelectedIndex());
    if (!row)
        return;
    std::wstring text = row->text;
    const size_t end = text.find_last_not_of(L' ');
    text.erase(end == std::wstring::npos ? 0 : end + 1);
    // A name becomes a folder name: what the profile manager refuses is
    // typed again, like an empty name.
    if (text.empty() || !IsValidProfileName(text)) {
        RestartListEdit();
        return;
    }

    bool rowGone = false;
    if (Profile* own = ProfRowProfile(row)) {
        Profile* other = ProfileManager::FindProfile(text);
        if (other && other != own) {
            RestartListEdit();
            if (CXDialog* taken = FindMainMenuDialog("profile_already_exist_dialog"))
                taken->Show();
            return;
        }
        const std::wstring oldName = own->name;
        if (text != oldName && !ProfileManager::RenameProfile(oldName, text)) {
            // The manager put the old profile back, at a new address.
            Profile* restored = ProfileManager::FindProfile(oldName);
            row->userData = restored;
            row->text = restored ? restored->name : oldName;
        }
    } else if (ProfileManager::FindProfile(text)) {
        m_pList->RemoveSelectedSilently();
        rowGone = true;
    } else {
        ProfileManager::CreateProfile(&text, "Recruit");
    }

    Profile* found = ProfileManager::FindProfile(text);
    if (!rowGone && found) {
        row->userData = found;
        row->text = found->name;
    }
    if (m_pList->GetItem(m_pList->GetSelectedIndex()))
        EnableProfileButtons(true);
    m_pList->SetSelectable(true);
    m_bRenamingInPlace = false;
}

void CProfileDialog::OnNewDialogClosed()
{
    RefreshList();
    EnableButton("button_new", true);
}

void CProfileDialog::UpdateSelectedRow(Profile* profile)
{
    if (!m_pList)
        return;
    CListBoxBaseElement* row = m_pList->GetItem(m_pList->GetSelectedIndex());
    if (!row)
        return;
    if (profile) {
        row->userData = ProfileManager::FindProfile(profile->name);
        row->text = profile->name;
    }
    EnableProfileButtons(true);
}

void CProfileDialog::Update(float dt)
{
    CXDialog::Update(dt);
    if (!m_pList)
        return;
    if (m_bRenamingInPlace)
        EnableButton("button_ok", !m_pList->GetEditText().empty());
    const bool sideDialogOpen = ProfDialogVisible("delete_profile_confirm_dialog") ||
                                ProfDialogVisible("new_profile_dialog") || ProfDialogVisible("edit_profile_dialog");
    m_pList->SetSelectable(!sideDialogOpen && IsFullyShown());
}

void CProfileDialog::Close(int result)
{
    if (m_pList && m_pList->GetState() == CBaseListBox::kEditing) {
        m_pList->SetState(CBaseListBox::kIdle);
        if (CEditField* edit = m_pList->GetEditControl())
            edit->EndEdit();
    }
    if (result != 0 && m_pList) {
        CListBoxBaseElement* row = m_pList->GetItem(m_pList->GetSelectedIndex());
        if (row && !row->text.empty())
            ProfileManager::SelectProfile(row->text);
        else
            ProfileManager::GetCurrentProfile();
    }
    if (result == 0)
        ProfileManager::ValidateCurrentName();
    m_bRenamingInPlace = false;
    EnableProfileButtons(true);
    CXDialog::Close(result);
}
