// The two small dialogs of the main menu in which the player types a
// profile name: "new_profile_dialog" (CNewProfileDialog) for a new profile,
// opening with the game's proposed name shown as a suggestion that the
// first key replaces, and "edit_profile_dialog" (CEditProfileDialog) for a
// new name of an existing profile. The Ex variants also write the state of
// a check box (named by their "profile_type_ctrl" parameter) into the
// profile as a key:value pair when they close with OK.
//
// A typed name becomes a folder name: OK stays disabled, Enter restarts the
// typing and Close(1) keeps the dialog open for any name the profile
// manager would refuse, as for an empty one.
//
// At the very first start, and after the profiles were lost, the new
// profile dialog cannot be cancelled until a name is accepted.
//
// The edit field, the buttons and the check box belong to the dialog's
// child interface and are only pointed at; the profiles are the profile
// manager's. Main thread only.
#pragma once

#include <string>

#include "gui/core/CXDialog.h"

class CEditField;
class Profile;

class CNewProfileDialog : public CXDialog {
public:
    CNewProfileDialog() = default;

    bool Init() override;
    void Update(float dt) override;
    void Show() override;
    void Close(int result) override;

    // The typed name without its trailing blanks is not empty, and the
    // name as typed is one the profile manager accepts.
    bool IsNameValid() const;
    // The game's proposed name typed into the field, editing on.
    void ProposeDefaultName();
    // On: the field's text is drawn as a suggestion and the next key of
    // three kinds (character, Backspace, caret move) is watched.
    void SetSuggestionMode(bool on);
    void OnSuggestionTyped();
    void OnSuggestionErased();
    void OnSuggestionKept();

    CEditField* GetEditField() const { return m_pEdit; }
    CBaseGui* GetOkControl() const { return m_pOk; }

private:
    void StopSuggestionListeners();
    // True while the dialog may not be cancelled (first start, lost
    // profiles, or no profile at all).
    static bool MustName();

    CEditField* m_pEdit = nullptr;
    CBaseGui* m_pOk = nullptr;
};

class CNewProfileDialogEx : public CNewProfileDialog {
public:
    void Close(int result) override;
};

class CEditProfileDialog : public CXDialog {
public:
    CEditProfileDialog() = default;

    bool Init() override;
    void Update(float dt) override;
    void Show() override;
    // "default_name:<name>" among the comma-separated pieces proposes that
    // name instead of the profile's own.
    bool ShowWithArg(const std::string& argument) override;
    void Close(int result) override;

    // The profile to rename at the next opening; without one the dialog
    // renames the current profile.
    void SetProfile(Profile* profile) { m_pProfile = profile; }
    Profile* GetProfile() const { return m_pProfile; }
    bool IsNameValid() const;

    CEditField* GetEditField() const { return m_pEdit; }
    CBaseGui* GetOkControl() const { return m_pOk; }

private:
    CEditField* m_pEdit = nullptr;
    CBaseGui* m_pOk = nullptr;
    Profile* m_pProfile = nullptr;
};

class CEditProfileDialogEx : public CEditProfileDialog {
public:
    void Close(int result) override;
};

// The check box named by the dialog's "profile_type_ctrl" parameter, or
// null when that control is missing or no check box.
CBaseGui* FindProfileTypeBox(CBaseGui* dialog);
// Writes the profile-type box's "set_param_checked" or
// "set_param_unchecked" pair ("key:value") into the current profile's
// active progress; nothing without a current profile, the box or a pair.
void ApplyProfileType(CBaseGui* dialog);
