// The profile dialog over real profiles in a scratch user folder: the list
// in name order without companion profiles, the profile limit, typing a
// new name and a rename in the list itself (trailing blanks dropped, taken
// names and names that cannot be folders typed again), deletion with the
// companion, the edit dialog's hand-back, and OK making the selected
// profile current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProfileDialogTestKit.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/dialogs/CNewProfileDialog.h"
#include "gui/dialogs/CProfileDialog.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CText.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

namespace {

constexpr int kProfTestListId = 40;

class ProfileDialogTest : public ProfDlgFixture {
protected:
    // The dialog with its list (row template, edit field) and buttons,
    // placed in the main menu; side dialogs must be made before it.
    CProfileDialog* MakeDialog(const std::vector<std::pair<std::string, std::string>>& params = {})
    {
        auto* list = new CBaseListBox();
        list->SetName("list_profiles");
        list->SetControlId(kProfTestListId);
        list->SetParamValue("text_id", "1");
        list->SetParamValue("edit_id", "2");
        list->SetParamValue("height_step", "10");
        auto* row = new CText();
        row->SetControlId(1);
        edit = MakeEdit("list_edit", 2);
        GiveChildInterface(list, {row, edit});
        list->Init();
        std::vector<CBaseGui*> controls{list};
        for (const char* name : {"button_new", "button_rename", "button_delete", "button_ok"}) {
            auto* button = new CButton();
            button->SetName(name);
            controls.push_back(button);
        }
        CProfileDialog* dialog = MenuDialog<CProfileDialog>("profile_dialog", controls, params);
        this->list = dialog->GetList();
        return dialog;
    }

    std::vector<std::wstring> Rows() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItem(i)->text);
        return rows;
    }

    void Select(const std::wstring& name)
    {
        for (int i = 0; i < list->GetItemCount(); ++i) {
            if (list->GetItem(i)->text == name)
                list->SetSelectedIndex(i);
        }
    }

    static void Click(CProfileDialog* dialog, const char* button)
    {
        dialog->FindControl(button)->FireEvent(1);
    }

    // One frame of the list: a requested edit begins.
    void ListFrame() { list->Update(0.0f); }

    // The row text typed again from scratch, then Enter.
    void Retype(const std::wstring& text)
    {
        ListFrame();
        ASSERT_TRUE(edit->IsEditing());
        while (!edit->GetPlainText().empty())
            edit->OnChar(8);
        Type(edit, text);
        edit->OnChar(13);
    }

    static bool FolderExists(const std::wstring& name)
    {
        return std::filesystem::is_directory(GetProfileFolder(name));
    }

    CBaseListBox* list = nullptr;
    CEditField* edit = nullptr;
};

TEST_F(ProfileDialogTest, ListsMainProfilesInNameOrderWithTheCurrentSelected)
{
    AddProfiles({L"bob", L"Alice", L"alice.extra"});
    ProfileManager::SelectProfile(L"bob");
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Alice", L"bob"}));
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(list->GetItem(0)->userData, ProfileManager::FindProfile(L"Alice"));
}

TEST_F(ProfileDialogTest, NewIsRefusedAtTheProfileLimit)
{
    struct Case {
        int maxProfiles;
        int profiles;
        bool refused;
    };
    const Case cases[] = {{0, 5, true}, {0, 4, false}, {2, 2, true}, {6, 5, false}};
    for (const Case& c : cases) {
        test::ClearProfiles();
        DlgJournal().clear();
        g_gameParams.max_list_profiles = c.maxProfiles;
        for (int i = 0; i < c.profiles; ++i)
            AddProfiles({L"P" + std::to_wstring(i)});
        MenuDialog("max_profile_dialog");
        CProfileDialog* dialog = MakeDialog();
        dialog->Show();
        Click(dialog, "button_new");
        EXPECT_EQ(Journaled("max_profile_dialog:9"), c.refused) << c.maxProfiles << "/" << c.profiles;
        EXPECT_EQ(list->GetItemCount(), c.profiles + (c.refused ? 0 : 1)) << "a row to type in when allowed";
        g_guiManager->GetInterface(1)->m_vControls.clear();
    }
}

TEST_F(ProfileDialogTest, ANewNameTypedInTheListLosesItsTrailingBlanks)
{
    AddProfiles({L"Alice"});
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Click(dialog, "button_new");
    ListFrame();
    ASSERT_TRUE(edit->IsEditing());
    Type(edit, L"Tom  ");
    edit->OnChar(13);
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Alice", L"Tom"}));
    EXPECT_TRUE(FolderExists(L"Tom"));
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItem(0)->text, L"Tom");
    EXPECT_EQ(list->GetItem(0)->userData, ProfileManager::FindProfile(L"Tom"));
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);
    EXPECT_EQ(ProfileManager::currentName, L"Alice") << "a new row does not become current before OK";

    // A name already taken (any case) drops the new row and makes nothing.
    Click(dialog, "button_new");
    ListFrame();
    Type(edit, L"ALICE");
    edit->OnChar(13);
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Alice", L"Tom"}));
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Tom", L"Alice"}));
}

TEST_F(ProfileDialogTest, NamesThatCannotBeFoldersAreTypedAgain)
{
    AddProfiles({L"Alice"});
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    for (const wchar_t* bad : {L"", L"   ", L"a/b", L".", L"..", L"x:y", L"Thumbs.db", L"Tom."}) {
        Click(dialog, "button_new");
        ListFrame();
        Type(edit, bad);
        edit->OnChar(13);
        EXPECT_EQ(list->GetState(), CBaseListBox::kBeginEdit) << "typing restarts for \"" << bad << "\"";
        EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"}) << bad;
        ListFrame();
        EXPECT_TRUE(edit->IsEditing()) << bad;
        // Cancelled: the row nobody backs goes.
        edit->FireEvent(14);
        EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Alice"}) << bad;
    }
}

TEST_F(ProfileDialogTest, RenamingInTheListKeepsCaseChangesAndRefusesTakenNames)
{
    AddProfiles({L"Alice", L"bob"});
    ProfileManager::SelectProfile(L"Alice");
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"Alice");

    Click(dialog, "button_rename");
    EXPECT_TRUE(dialog->IsRenamingInPlace());
    Retype(L"BOB");
    EXPECT_EQ(list->GetState(), CBaseListBox::kBeginEdit) << "typing goes on";
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Alice", L"bob"}));
    EXPECT_EQ(list->GetItem(0)->text, L"BOB") << "the row keeps the typed text while typing goes on";

    Retype(L"ALICE");
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"ALICE", L"bob"}));
    EXPECT_EQ(list->GetItem(0)->text, L"ALICE");
    EXPECT_EQ(list->GetItem(0)->userData, ProfileManager::FindProfile(L"ALICE"));
    EXPECT_FALSE(dialog->IsRenamingInPlace());
}

TEST_F(ProfileDialogTest, TakenNameShowsTheSideDialog)
{
    AddProfiles({L"Alice", L"bob"});
    MenuDialog("profile_already_exist_dialog");
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"Alice");
    Click(dialog, "button_rename");
    Retype(L"BOB");
    EXPECT_TRUE(Journaled("profile_already_exist_dialog:9"));
    EXPECT_EQ(ProfileManager::FindProfile(L"Alice")->name, L"Alice");
}

TEST_F(ProfileDialogTest, OkButtonFollowsTheTextWhileRenamingInPlace)
{
    AddProfiles({L"Alice"});
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    CBaseGui* ok = dialog->FindControl("button_ok");
    Click(dialog, "button_rename");
    ListFrame();
    while (!edit->GetPlainText().empty())
        edit->OnChar(8);
    dialog->Update(0.0f);
    EXPECT_FALSE(ok->IsEnabled()) << "nothing typed";
    Type(edit, L"Z");
    dialog->Update(0.0f);
    EXPECT_TRUE(ok->IsEnabled());
}

TEST_F(ProfileDialogTest, DeleteErasesTheProfileWithItsCompanionButNeverTheLast)
{
    AddProfiles({L"Alice", L"bob", L"bob.extra"});
    // The pop-up manager counts the times it is asked to close them all.
    struct CountingPopups : AchievementPopups {
        void CloseAllPopups() override { ++closed; }
        int closed = 0;
    } popups;
    ScopedBind<AchievementPopups> popupsBind{popups};

    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"bob");
    Click(dialog, "button_delete");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"});
    EXPECT_FALSE(FolderExists(L"bob"));
    EXPECT_FALSE(FolderExists(L"bob.extra"));
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Alice"});
    EXPECT_EQ(popups.closed, 1);

    Select(L"Alice");
    Click(dialog, "button_delete");
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"}) << "the last profile stays";
}

TEST_F(ProfileDialogTest, DeleteWaitsForTheConfirmation)
{
    AddProfiles({L"Alice", L"bob"});
    CXDialog* confirm = MenuDialog("delete_profile_confirm_dialog");
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"bob");
    Click(dialog, "button_delete");
    EXPECT_TRUE(Journaled("delete_profile_confirm_dialog:9"));
    EXPECT_EQ(ProfileNames().size(), 2u);
    confirm->Close(0);
    EXPECT_EQ(ProfileNames().size(), 2u) << "a cancel deletes nothing";

    Select(L"bob");
    Click(dialog, "button_delete");
    confirm->Close(1);
    EXPECT_EQ(ProfileNames(), std::vector<std::wstring>{L"Alice"});
}

TEST_F(ProfileDialogTest, RenameThroughTheEditDialogUpdatesTheRow)
{
    AddProfiles({L"Alice", L"bob"});
    auto* editField = MakeEdit("edit_profile");
    CEditProfileDialog* editDialog = MenuDialog<CEditProfileDialog>("edit_profile_dialog", {editField});
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"bob");
    Click(dialog, "button_rename");
    EXPECT_EQ(editDialog->GetProfile(), ProfileManager::FindProfile(L"bob"));
    EXPECT_EQ(editField->GetText(), L"bob|");
    EXPECT_FALSE(dialog->FindControl("button_new")->IsEnabled()) << "buttons wait for the edit dialog";

    Type(editField, L"by");
    editField->OnChar(13);
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Alice", L"bobby"}));
    EXPECT_EQ(list->GetItem(1)->text, L"bobby");
    EXPECT_EQ(list->GetItem(1)->userData, ProfileManager::FindProfile(L"bobby"));
    EXPECT_TRUE(dialog->FindControl("button_new")->IsEnabled());
    EXPECT_EQ(ProfileManager::currentName, L"bobby");
}

TEST_F(ProfileDialogTest, DelayedNamingMakesADefaultProfileThatCannotBeRenamedYet)
{
    g_gameParams.delay_player_naming = true;
    AddProfiles({L"Player"});
    MenuDialog("cant_rename");
    CProfileDialog* dialog = MakeDialog({{"cant_rename_dialog", "cant_rename"}});
    dialog->Show();
    Click(dialog, "button_new");
    EXPECT_EQ(ProfileNames(), (std::vector<std::wstring>{L"Player", L"Player2"}));
    EXPECT_EQ(ProfileManager::currentName, L"Player2");
    Select(L"Player2");
    Click(dialog, "button_rename");
    EXPECT_TRUE(Journaled("cant_rename:9"));
    EXPECT_FALSE(dialog->IsRenamingInPlace());

    // A granted renaming lets it through.
    ProfileManager::FindProfile(L"Player2")->GetProgress().SetResource("can_rename_profile", 1, 0);
    Click(dialog, "button_rename");
    EXPECT_TRUE(dialog->IsRenamingInPlace());
}

TEST_F(ProfileDialogTest, CloseWithOkMakesTheSelectedProfileCurrent)
{
    AddProfiles({L"Alice", L"bob"});
    ProfileManager::SelectProfile(L"Alice");
    CProfileDialog* dialog = MakeDialog();
    dialog->Show();
    Select(L"bob");
    dialog->Close(0);
    EXPECT_EQ(ProfileManager::currentName, L"Alice") << "cancel keeps the current profile";
    dialog->Show();
    Select(L"bob");
    dialog->Close(1);
    EXPECT_EQ(ProfileManager::currentName, L"bob");
}

}  // namespace
