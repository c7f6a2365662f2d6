// The profile dialog of the main menu ("profile_dialog"): the list of
// player profiles, in which the player picks the profile to play with and
// creates, renames and deletes profiles. It owns no profile data: it shows
// the names the profile manager holds, asks the manager to change them, and
// opens the side dialogs of the main-menu interface (slot 1) that do the
// typing and the asking: "new_profile_dialog", "edit_profile_dialog",
// "delete_profile_confirm_dialog", "max_profile_dialog",
// "profile_already_exist_dialog" and the one its "cant_rename_dialog"
// parameter names. Without the new or edit dialog the player types in the
// list itself, with the list's own edit field.
//
// A typed name becomes a folder name: a name the profile manager would
// refuse restarts the typing, as an empty one does.
//
// Rows: the text is the profile's name, the user data the manager's
// `Profile` (not owned; null for a row no profile backs yet). The controls
// belong to the dialog's child interface and are only pointed at. Main
// thread only.
#pragma once

#include <cstdint>

#include "gui/core/CXDialog.h"

class CBaseListBox;
class Profile;

class CProfileDialog : public CXDialog {
public:
    CProfileDialog() = default;

    bool Init() override;
    void Show() override;
    void Update(float dt) override;
    void Close(int result) override;

    // Rebuilds the rows from the profile manager (name order, companion
    // profiles left out), the current profile selected.
    void RefreshList();
    void OnNewClicked();
    void OnDeleteClicked();
    // The deletion after the confirmation (or without one).
    void DeleteSelectedProfile();
    void OnRenameClicked();
    // Opens the edit dialog for the selected row, or starts renaming the
    // row in place.
    void StartRename(bool clearText);
    // The list's event 13: the typed text of a row was accepted.
    void OnEditAccepted();
    // The list's event 18: the selected row is about to be removed.
    void OnRowRemoved();
    // "new_profile_dialog" closed with a non-zero result.
    void OnNewDialogClosed();
    // The edit dialog closed: the selected row shows the profile again
    // (when given) and the buttons come back.
    void UpdateSelectedRow(Profile* profile);

    CBaseListBox* GetList() const { return m_pList; }
    bool IsRenamingInPlace() const { return m_bRenamingInPlace; }

private:
    void EnableProfileButtons(bool enable);
    void EnableButton(const char* name, bool enable);
    // The list's state 2: its edit field starts again on its next update.
    void RestartListEdit();

    int32_t m_nListId = -1;
    CBaseListBox* m_pList = nullptr;
    bool m_bRenamingInPlace = false;
};

// A dialog of the main-menu interface by name; null when there is none or
// the control of that name is no dialog.
CXDialog* FindMainMenuDialog(const char* name);
