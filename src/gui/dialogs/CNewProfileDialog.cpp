#include "gui/dialogs/CNewProfileDialog.h"

#include <vector>

#include "engine/core/StringUtils.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/dialogs/CProfileDialog.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CEditField.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiTypeNames.h"
#include "xml/GameParams.h"
#include "gui/core/GuiEvents.h"

namespace {


template <class T>
T* NameDialogOf(void* context)
{
    return static_cast<T*>(static_cast<CEventObject*>(context));
}

// The rule of both dialogs: something besides blanks was typed, and the
// name as it will be stored can be a folder name.
bool NameFieldAcceptable(const CEditField* edit)
{
    if (!edit)
        return false;
    const std::wstring name = edit->GetPlainText();
    if (name.find_last_not_of(L' ') == std::wstring::npos)
        return false;
    return IsValidProfileName(name);
}

void NameShowTakenDialog()
{
    if (CXDialog* taken = FindMainMenuDialog("profile_already_exist_dialog"))
        taken->Show();
}

// The field's set-up both dialogs share: a press beside the field must not
// end the typing.
CEditField* NameFindField(CBaseGui* dialog)
{
    auto* edit = dynamic_cast<CEditField*>(dialog->FindControl("edit_profile"));
    if (edit) {
        edit->SetEndOnOutsidePress(false);
        edit->SetExtraFlag(true);
    }
    return edit;
}

void NameOnTypedEvent(void*, void* context)
{
    NameDialogOf<CNewProfileDialog>(context)->OnSuggestionTyped();
}

void NameOnErasedEvent(void*, void* context)
{
    NameDialogOf<CNewProfileDialog>(context)->OnSuggestionErased();
}

void NameOnKeptEvent(void*, void* context)
{
    NameDialogOf<CNewProfileDialog>(context)->OnSuggestionKept();
}

}  // namespace

// ---------------------------------------------------------- profile type

CBaseGui* FindProfileTypeBox(CBaseGui* dialog)
{
    if (!dialog)
        return nullptr;
    const std::string& name = dialog->GetParamValue("profile_type_ctrl");
    if (name.empty())
        return nullptr;
    CBaseGui* box = dialog->FindControl(name.c_str());
    if (!box || box->GetKind() != EGT_CheckBox || !dynamic_cast<CButton*>(box))
        return nullptr;
    return box;
}

void ApplyProfileType(CBaseGui* dialog)
{
    if (!ProfileManager::GetCurrentProfile())
        return;
    auto* box = static_cast<CButton*>(FindProfileTypeBox(dialog));
    if (!box)
        return;
    const std::string& value = box->GetParamValue(box->IsDown() ? "set_param_checked" : "set_param_unchecked");
    std::vector<std::string> pair;
    SplitParamString(value, ":", pair, true);
    if (pair.size() >= 2)
        ProfileManager::SetProfileString(pair[0], pair[1]);
}

// ------------------------------------------------------ CNewProfileDialog

bool CNewProfileDialog::MustName()
{
    return ProfileManager::CountMainProfiles() == 0 || ProfileManager::defaultProfileAfterLoss ||
           ProfileManager::defaultProfileOnFirstRun;
}

bool CNewProfileDialog::Init()
{
    if (!CXDialog::Init())
        return false;
    m_pOk = FindControl("button_ok");
    m_pEdit = NameFindField(this);
    if (m_pEdit) {
        const CEventObject* self = this;
        CEventsManager::AddListener(
            0, GUI_EVENT_EDIT_ACCEPTED, m_pEdit, self,
            [](void*, void* context) {
                auto* dialog = NameDialogOf<CNewProfileDialog>(context);
                if (dialog->IsNameValid()) {
                    dialog->Close(1);
                    dialog->StopSuggestionListeners();
                } else {
                    dialog->m_pEdit->BeginEdit();
                }
            },
            false);
        CEventsManager::AddListener(
            0, GUI_EVENT_EDIT_CANCELLED, m_pEdit, self,
            [](void*, void* context) { NameDialogOf<CNewProfileDialog>(context)->m_pEdit->BeginEdit(); }, false);
    }
    return true;
}

bool CNewProfileDialog::IsNameValid() const
{
    return NameFieldAcceptable(m_pEdit);
}

void CNewProfileDialog::Update(float dt)
{
    if (m_pOk)
        m_pOk->SetEnable(IsNameValid());
    CXDialog::Update(dt);
}

void CNewProfileDialog::Show()
{
    CXDialog::Show();
    if (m_pEdit) {
        m_pEdit->SetText(std::wstring());
        m_pEdit->BeginEdit();
    }
    if (CBaseGui* cancel = FindControl("button_cancel")) {
        if (MustName()) {
            cancel->SetEnable(false);
            cancel->SetVisible(false);
            if (m_pOk) {
                // Alone, OK takes the place its second position names.
                const hgeVector& delta = m_pOk->GetSecondDelta();
                const bool hasDelta = delta.x != 0.0f || delta.y != 0.0f;
                m_pOk->BaseObject::SetPos(hasDelta ? delta : m_pOk->GetOriginPosition());
            }
        } else {
            cancel->SetEnable(true);
            cancel->SetVisible(true);
            if (m_pOk)
                m_pOk->BaseObject::SetPos(m_pOk->GetOriginPosition());
        }
    }
    ProposeDefaultName();
    SetSuggestionMode(true);
}

void CNewProfileDialog::ProposeDefaultName()
{
    if (!m_pEdit)
        return;
    m_pEdit->SetText(Utf8ToWide(g_gameParams.default_player_name));
    m_pEdit->BeginEdit();
}

void CNewProfileDialog::SetSuggestionMode(bool on)
{
    if (!m_pEdit)
        return;
    m_pEdit->SetUseMainFont(!on);
    if (!on)
        return;
    const CEventObject* self = this;
    CEventsManager::AddListener(0, GUI_EVENT_CHAR_INSERTED, m_pEdit, self, &NameOnTypedEvent, false);
    CEventsManager::AddListener(0, GUI_EVENT_CHAR_DELETED, m_pEdit, self, &NameOnErasedEvent, false);
    CEventsManager::AddListener(0, GUI_EVENT_CARET_MOVED, m_pEdit, self, &NameOnKeptEvent, false);
}

void CNewProfileDialog::StopSuggestionListeners()
{
    if (!m_pEdit)
        return;
    const CEventObject* self = this;
    const CEventObject* edit = m_pEdit;
    CEventsManager::RemoveListener({0, GUI_EVENT_CHAR_INSERTED, edit, self, &NameOnTypedEvent});
    CEventsManager::RemoveListener({0, GUI_EVENT_CHAR_DELETED, edit, self, &NameOnErasedEvent});
    CEventsManager::RemoveListener({0, GUI_EVENT_CARET_MOVED, edit, self, &NameOnKeptEvent});
}

void CNewProfileDialog::OnSuggestionTyped()
{
    // Only the first key after Show is a reply to the suggestion.
    StopSuggestionListeners();
    if (!m_pEdit || m_pEdit->GetUseMainFont())
        return;
    const std::wstring text = m_pEdit->GetPlainText();
    if (text.empty())
        return;
    // The key typed at the end of the proposal replaces it.
    m_pEdit->SetText(text.substr(text.size() - 1));
    m_pEdit->BeginEdit();
    m_pEdit->SetUseMainFont(true);
}

void CNewProfileDialog::OnSuggestionErased()
{
    StopSuggestionListeners();
    if (!m_pEdit || m_pEdit->GetUseMainFont())
        return;
    m_pEdit->SetText(std::wstring());
    m_pEdit->BeginEdit();
    m_pEdit->SetUseMainFont(true);
}

void CNewProfileDialog::OnSuggestionKept()
{
    StopSuggestionListeners();
    if (!m_pEdit || m_pEdit->GetUseMainFont())
        return;
    SetSuggestionMode(false);
}

void CNewProfileDialog::Close(int result)
{
    if (GetState() == kClosing)
        return;
    if (result == 0) {
        if (!MustName())
            CXDialog::Close(0);
        return;
    }
    if (!IsNameValid())
        return;
    // Taken as typed: the name keeps its trailing blanks, were the
    // manager ever to allow them.
    const std::wstring name = m_pEdit->GetPlainText();

    if (ProfileManager::defaultProfileAfterLoss) {
        // The typed name takes the place of the stand-in profile, and keeps
        // its screen mode.
        bool keepFullScreen = false;
        uint8_t fullScreen = 0;
        if (Profile* current = ProfileManager::GetCurrentProfile()) {
            keepFullScreen = true;
            fullScreen = current->settings.full_screen;
            const std::wstring standIn = current->name;
            ProfileManager::EraseProfile(standIn);
        }
        ProfileManager::CreateProfile(&name, "Recruit");
        ProfileManager::SelectProfile(name);
        if (keepFullScreen) {
            if (Profile* current = ProfileManager::GetCurrentProfile())
                current->settings.full_screen = fullScreen;
        }
        ProfileManager::defaultProfileAfterLoss = false;
        CXDialog::Close(1);
        return;
    }

    if (ProfileManager::FindProfile(name)) {
        if (ProfileManager::defaultProfileOnFirstRun) {
            // The proposed name accepted: the default profile, already
            // current, is the player's.
            ProfileManager::defaultProfileOnFirstRun = false;
            CXDialog::Close(1);
            return;
        }
        NameShowTakenDialog();
        m_pEdit->BeginEdit();
        return;
    }

    if (ProfileManager::defaultProfileOnFirstRun) {
        ProfileManager::EraseProfile(Utf8ToWide(g_gameParams.default_player_name));
        ProfileManager::defaultProfileOnFirstRun = false;
    }
    ProfileManager::CreateProfile(&name, "Recruit");
    ProfileManager::SelectProfile(name);
    CXDialog::Close(1);
}

void CNewProfileDialogEx::Close(int result)
{
    CNewProfileDialog::Close(result);
    if (result == 0)
        return;
    ApplyProfileType(this);
    if (Profile* current = ProfileManager::GetCurrentProfile())
        current->SaveOrLoadGameState(false);
}

// ----------------------------------------------------- CEditProfileDialog

bool CEditProfileDialog::Init()
{
    if (!CXDialog::Init())
        return false;
    m_pOk = FindControl("button_ok");
    m_pEdit = NameFindField(this);
    if (m_pEdit) {
        CEventsManager::AddListener(
            0, GUI_EVENT_EDIT_ACCEPTED, m_pEdit, static_cast<const CEventObject*>(this),
            [](void*, void* context) {
                auto* dialog = NameDialogOf<CEditProfileDialog>(context);
                if (dialog->IsNameValid())
                    dialog->Close(1);
                else
                    dialog->m_pEdit->BeginEdit();
            },
            false);
    }
    return true;
}

bool CEditProfileDialog::IsNameValid() const
{
    return NameFieldAcceptable(m_pEdit);
}

void CEditProfileDialog::Update(float dt)
{
    if (m_pOk)
        m_pOk->SetEnable(IsNameValid());
    CXDialog::Update(dt);
}

void CEditProfileDialog::Show()
{
    CXDialog::Show();
    if (!m_pProfile)
        m_pProfile = ProfileManager::GetCurrentProfile();
    if (m_pEdit) {
        if (m_pProfile)
            m_pEdit->SetText(m_pProfile->name);
        m_pEdit->BeginEdit();
    }
    if (auto* box = static_cast<CButton*>(FindProfileTypeBox(this))) {
        if (m_pProfile) {
            const auto& values = m_pProfile->GetProgress().m_mapProfileValues;
            auto it = values.find("player_type");
            if (it != values.end())
                box->SetState(it->second != "female" ? CButton::kPressed : CButton::kNormal);
        } else {
            box->SetState(CButton::kPressed);
        }
    }
}

bool CEditProfileDialog::ShowWithArg(const std::string& argument)
{
    Show();
    m_srArgument = argument;
    std::vector<std::string> pieces;
    SplitString(pieces, argument, ",");
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        SplitString(parts, piece, ":");
        if (parts.size() >= 2 && parts[0] == "default_name" && m_pEdit) {
            m_pEdit->SetText(Utf8ToWide(parts[1]));
            m_pEdit->BeginEdit();
        }
    }
    return true;
}

void CEditProfileDialog::Close(int result)
{
    if (GetState() == kClosing)
        return;
    std::wstring name;
    if (result != 0) {
        if (!IsNameValid())
            return;
        name = m_pEdit->GetPlainText();
        Profile* other = ProfileManager::FindProfile(name);
        if (other && other != m_pProfile) {
            m_pEdit->BeginEdit();
            NameShowTakenDialog();
            return;
        }
        if (m_pProfile) {
            const std::wstring oldName = m_pProfile->name;
            // A failed rename keeps the old profile, which stays selected.
            if (name != oldName && !ProfileManager::RenameProfile(oldName, name))
                name = oldName;
        }
        ProfileManager::SelectProfile(name);
    }
    if (auto* profiles = dynamic_cast<CProfileDialog*>(FindMainMenuDialog("profile_dialog")))
        profiles->UpdateSelectedRow(name.empty() ? nullptr : ProfileManager::FindProfile(name));
    CXDialog::Close(result);
    m_pProfile = nullptr;
}

void CEditProfileDialogEx::Close(int result)
{
    CEditProfileDialog::Close(result);
    if (result == 0 || !FindProfileTypeBox(this))
        return;
    ApplyProfileType(this);
    if (Profile* current = ProfileManager::GetCurrentProfile())
        current->SaveOrLoadGameState(false);
}
