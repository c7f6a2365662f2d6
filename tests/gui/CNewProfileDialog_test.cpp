// The new and edit profile dialogs over real profiles in a scratch user
// folder: the proposed name as a suggestion that the first key answers,
// the first start that cannot be cancelled, lost profiles, taken names,
// names the profile manager refuses, renames through the edit dialog, its
// "default_name" argument and the profile-type check box of the Ex
// variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileDialogTestKit.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/dialogs/CNewProfileDialog.h"
#include "gui/widgets/CButton.h"
#include "objects/names/GuiTypeNames.h"

namespace {

constexpr int kNameTestLeft = 0x25;

class NewProfileDialogTest : public ProfDlgFixture {
protected:
    template <class T = CNewProfileDialog>
    T* MakeNewDialog(const std::vector<std::pair<std::string, std::string>>& params = {},
                     std::vector<CBaseGui*> extra = {})
    {
        edit = MakeEdit("edit_profile");
        ok = new CButton();
        ok->SetName("button_ok");
        cancel = new CButton();
        cancel->SetName("button_cancel");
        std::vector<CBaseGui*> controls{edit, ok, cancel};
        controls.insert(controls.end(), extra.begin(), extra.end());
        T* dialog = MenuDialog<T>("new_profile_dialog", controls, params);
        // Where the interface put OK; Show may move it away and back.
        ok->SetOriginPosition(hgeVector(100.0f, 50.0f));
        ok->BaseObject::SetPos(hgeVector(7.0f, 7.0f));
        return dialog;
    }

    template <class T = CEditProfileDialog>
    T* MakeEditDialog(const std::vector<std::pair<std::string, std::string>>& params = {},
                      std::vector<CBaseGui*> extra = {})
    {
        edit = MakeEdit("edit_profile");
        ok = new CButton();
        ok->SetName("button_ok");
        std::vector<CBaseGui*> controls{edit, ok};
        controls.insert(controls.end(), extra.begin(), extra.end());
        return MenuDialog<T>("edit_profile_dialog", controls, params);
    }

    // A check box as the interface loader makes one: a push button of kind 3.
    static CButton* MakeBox(const char* name)
    {
        auto* box = new CButton();
        box->SetName(name);
        box->SetKind(EGT_CheckBox);
        box->SetParamValue("set_param_checked", "player_type : male");
        box->SetParamValue("set_param_unchecked", "player_type:female");
        return box;
    }

    static std::string ProfileValue(const std::wstring& profile, const std::string& key)
    {
        const auto& values = ProfileManager::FindProfile(profile)->GetProgress().m_mapProfileValues;
        auto it = values.find(key);
        return it == values.end() ? "<none>" : it->second;
    }

    // The state of a first start: the default profile made and current.
    void FirstStart()
    {
        AddProfiles({L"Player"});
        ProfileManager::SelectProfile(L"Player");
        ProfileManager::defaultProfileOnFirstRun = true;
    }

    CEditField* edit = nullptr;
    CButton* ok = nullptr;
    CButton* cancel = nullptr;
};

TEST_F(NewProfileDialogTest, TheFirstKeyAnswersTheSuggestion)
{
    struct Case {
        const char* what;
        bool key;
        int code;
        const wchar_t* text;
        const wchar_t* thenX;
    };
    const Case cases[] = {
        {"a character replaces it", false, 'K', L"K|", L"Kx"},
        {"Backspace empties the field", false, 8, L"|", L"x"},
        {"a caret move keeps it", true, kNameTestLeft, L"Playe|r", L"Playexr"},
    };
    AddProfiles({L"Alice"});
    CNewProfileDialog* dialog = MakeNewDialog();
    for (const Case& c : cases) {
        dialog->Show();
        EXPECT_EQ(edit->GetText(), L"Player|");
        EXPECT_FALSE(edit->GetUseMainFont()) << "drawn as a suggestion";
        if (c.key)
            edit->OnKey(c.code);
        else
            edit->OnChar(c.code);
        EXPECT_EQ(edit->GetText(), c.text) << c.what;
        EXPECT_TRUE(edit->GetUseMainFont()) << c.what;
        // Only the first key is an answer.
        edit->OnChar('x');
        EXPECT_EQ(edit->GetPlainText(), c.thenX) << c.what;
        dialog->Close(0);
    }
}

TEST_F(NewProfileDialogTest, FirstStartCannotBeCancelledAndTheTypedNameReplacesTheDefault)
{
    FirstStart();
    CNewProfileDialog* dialog = MakeNewDialog();
    ok->SetSecondDelta(hgeVector(140.0f, 60.0f));
    dialog->Show();
    EXPECT_FALSE(cancel->IsVisible());
    EXPECT_FALSE(cancel->IsEnabled());
    EXPECT_EQ(ok->GetPosition().x, 140.0f) << "OK stands alone at its second position";
    EXPECT_EQ(ok->GetPosition().y, 60.0f);

    dialog->Close(0);
    EXPECT_FALSE(Journaled("new_profile_dialog:11")) << "cancel does nothing";

    edit->OnChar('K');
    edit->OnChar(13);
    EXPECT_TRUE(Journaled("new_profile_dialog:10"));
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"K"});
    EXPECT_EQ(ProfileManager::currentName, L"K");
    EXPECT_FALSE(ProfileManager::defaultProfileOnFirstRun);
}

TEST_F(NewProfileDialogTest, FirstStartAcceptingTheProposalKeepsTheDefaultProfile)
{
    FirstStart();
    CNewProfileDialog* dialog = MakeNewDialog();
    dialog->Show();
    edit->OnChar(13);
    EXPECT_TRUE(Journaled("new_profile_dialog:10"));
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Player"});
    EXPECT_FALSE(ProfileManager::defaultProfileOnFirstRun);
}

TEST_F(NewProfileDialogTest, LaterOpeningsCanCancelAndRefuseTakenNames)
{
    AddProfiles({L"Alice"});
    MenuDialog("profile_already_exist_dialog");
    CNewProfileDialog* dialog = MakeNewDialog();
    ok->SetSecondDelta(hgeVector(140.0f, 60.0f));
    dialog->Show();
    EXPECT_TRUE(cancel->IsVisible());
    EXPECT_TRUE(cancel->IsEnabled());
    EXPECT_EQ(ok->GetPosition().x, 100.0f) << "OK back at its origin";

    Type(edit, L"A");
    Type(edit, L"LICE");
    edit->OnChar(13);
    EXPECT_TRUE(Journaled("profile_already_exist_dialog:9"));
    EXPECT_FALSE(Journaled("new_profile_dialog:10"));
    EXPECT_TRUE(edit->IsEditing()) << "typing goes on";
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"});

    dialog->Close(0);
    EXPECT_TRUE(Journaled("new_profile_dialog:11"));
}

TEST_F(NewProfileDialogTest, NamesTheProfileManagerRefusesKeepTheDialogOpen)
{
    AddProfiles({L"Alice"});
    CNewProfileDialog* dialog = MakeNewDialog();
    for (const wchar_t* bad : {L"Bob ", L"a/b", L"..", L"x:y", L"   "}) {
        dialog->Show();
        edit->OnChar(8);
        Type(edit, bad);
        dialog->Update(0.0f);
        EXPECT_FALSE(ok->IsEnabled()) << "\"" << bad << "\"";
        edit->OnChar(13);
        EXPECT_TRUE(edit->IsEditing()) << "Enter restarts typing for \"" << bad << "\"";
        dialog->Close(1);
        EXPECT_FALSE(Journaled("new_profile_dialog:10")) << bad;
        EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"}) << bad;
        dialog->Close(0);
    }
    dialog->Show();
    edit->OnChar(8);
    Type(edit, L"Bob");
    dialog->Update(0.0f);
    EXPECT_TRUE(ok->IsEnabled());
    dialog->Close(1);
    EXPECT_EQ(ProfileManager::currentName, L"Bob");
}

TEST_F(NewProfileDialogTest, LostProfilesHandTheirScreenModeToTheTypedName)
{
    AddProfiles({L"Player"});
    ProfileManager::SelectProfile(L"Player");
    ProfileManager::FindProfile(L"Player")->settings.full_screen = 1;
    ProfileManager::defaultProfileAfterLoss = true;
    CNewProfileDialog* dialog = MakeNewDialog();
    dialog->Show();
    EXPECT_FALSE(cancel->IsVisible());
    Type(edit, L"Z");
    edit->OnChar(13);
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Z"});
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.full_screen, 1);
    EXPECT_FALSE(ProfileManager::defaultProfileAfterLoss);
}

TEST_F(NewProfileDialogTest, ExVariantWritesTheProfileType)
{
    AddProfiles({L"Alice"});
    CButton* box = MakeBox("type_box");
    CNewProfileDialog* dialog = MakeNewDialog<CNewProfileDialogEx>({{"profile_type_ctrl", "type_box"}}, {box});
    dialog->Show();
    box->SetState(CButton::kNormal);
    edit->OnChar('Q');
    edit->OnChar(13);
    EXPECT_EQ(ProfileManager::currentName, L"Q");
    EXPECT_EQ(ProfileValue(L"Q", "player_type"), "female");
}

// ---------------------------------------------------------- edit dialog --

TEST_F(NewProfileDialogTest, EditDialogRenamesUnlessTheNameIsAnotherProfiles)
{
    struct Case {
        const wchar_t* typed;
        std::vector<std::wstring> profiles;
        bool closed;
    };
    const Case cases[] = {
        {L"ALICE", {L"ALICE", L"bob"}, true},
        {L"BOB", {L"Alice", L"bob"}, false},
        {L"Alice ", {L"Alice", L"bob"}, false},
        {L"Ann", {L"Ann", L"bob"}, true},
    };
    MenuDialog("profile_already_exist_dialog");
    CEditProfileDialog* dialog = MakeEditDialog();
    for (const Case& c : cases) {
        test::ClearProfiles();
        DlgJournal().clear();
        AddProfiles({L"Alice", L"bob"});
        dialog->SetProfile(ProfileManager::FindProfile(L"Alice"));
        dialog->Show();
        EXPECT_EQ(edit->GetText(), L"Alice|");
        while (!edit->GetPlainText().empty())
            edit->OnChar(8);
        Type(edit, c.typed);
        edit->OnChar(13);
        EXPECT_EQ(Journaled("edit_profile_dialog:10"), c.closed) << "\"" << c.typed << "\"";
        EXPECT_EQ(ProfileNames(), c.profiles) << "\"" << c.typed << "\"";
        if (c.closed)
            EXPECT_EQ(ProfileManager::currentName, c.profiles[0]);
        else
            EXPECT_TRUE(edit->IsEditing());
        dialog->Close(0);
    }
}

TEST_F(NewProfileDialogTest, EditDialogArgumentProposesAName)
{
    AddProfiles({L"Alice"});
    ProfileManager::SelectProfile(L"Alice");
    CEditProfileDialog* dialog = MakeEditDialog();
    dialog->ShowWithArg("x:1,default_name:Kim,other");
    EXPECT_EQ(edit->GetText(), L"Kim|");
    EXPECT_EQ(dialog->GetProfile(), ProfileManager::FindProfile(L"Alice")) << "the current profile is renamed";
    dialog->Close(0);
    EXPECT_EQ(dialog->GetProfile(), nullptr) << "the profile is given for one opening";
}

TEST_F(NewProfileDialogTest, EditDialogExShowsAndWritesTheProfileType)
{
    AddProfiles({L"Alice"});
    ProfileManager::SelectProfile(L"Alice");
    CButton* box = MakeBox("type_box");
    CEditProfileDialog* dialog = MakeEditDialog<CEditProfileDialogEx>({{"profile_type_ctrl", "type_box"}}, {box});

    ProfileManager::SetProfileString("player_type", "female");
    box->SetState(CButton::kPressed);
    dialog->Show();
    EXPECT_FALSE(box->IsDown()) << "a stored female unchecks the box";

    box->SetState(CButton::kPressed);
    edit->OnChar(13);
    EXPECT_EQ(ProfileValue(L"Alice", "player_type"), "male") << "white space of the pair dropped";
}

}  // namespace
