// The rename dialog over a real profile: the listed object put into the
// inventory (game event 3) makes it pending, exactly and by the last one
// put in; its arrival (game event 4) opens the dialog; the first character
// typed replaces the placeholder; OK stays disabled while the field is
// empty; closing with OK stores the name and moves the configured world
// object on, cancel stores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProfileDialogTestKit.h"
#include "engine/services/Service.h"
#include "gamedata/PlayState.h"
#include "gamedata/ProfileProgress.h"
#include "gui/dialogs/CRenameInventoryObjectDialog.h"
#include "gui/widgets/CButton.h"
#include "objects/CEventsManager.h"
#include "objects/services/GameScreenState.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/SceneGame.h"

namespace {

// The running hidden-object game: it notes what it is asked to move on.
class RenameRecordingGame : public SceneGame {
public:
    void AddToNeedIterate(int gameIndex, const std::string& objectName, int state, int flagA, int flagB) override
    {
        calls.push_back(std::to_string(gameIndex) + ":" + objectName + ":" + std::to_string(state) + ":" +
                        std::to_string(flagA) + ":" + std::to_string(flagB));
    }
    std::vector<std::string> calls;
};

// The hidden-object game screen is current.
class RenameGameScreen : public GameScreenState {
public:
    bool HasControlCenter() override { return true; }
};

class RenameDialogTest : public ProfDlgFixture {
protected:
    void SetUp() override
    {
        ProfDlgFixture::SetUp();
        m_savedGame = g_pSceneGame;
        m_previousDir = std::filesystem::current_path();
        test::ScratchDir(true);
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(0)->m_vControls.clear();
        g_pSceneGame = m_savedGame;
        std::filesystem::current_path(m_previousDir);
        ProfDlgFixture::TearDown();
    }

    CRenameInventoryObjectDialog* MakeDialog(const std::string& dataFile)
    {
        edit = MakeEdit("edit_ctrl");
        edit->SetKind(EGT_Edit);
        ok = new CButton();
        ok->SetName("button_ok");
        ok->SetKind(EGT_Button);
        auto* dialog = Make<CRenameInventoryObjectDialog>(CRenameInventoryObjectDialog::kDialogName,
                                                          {{"data_file", dataFile}}, {edit, ok});
        dialog->SetKind(EGT_Dialog);
        g_guiManager->GetInterface(0)->m_vControls.push_back(dialog);
        return dialog;
    }

    static void GameEvent(int id, const char* argument)
    {
        if (argument)
            CEventsManager::PushArgument(argument);
        CEventsManager::SendEvent(1, id, nullptr);
    }

    static ProfileProgress& ProgressOf() { return ProfileManager::GetCurrentProfile()->GetProgress(); }

    CEditField* edit = nullptr;
    CButton* ok = nullptr;

private:
    SceneGame* m_savedGame = nullptr;
    std::filesystem::path m_previousDir;
};

TEST_F(RenameDialogTest, TheListReadsItsMembersInAnyCase)
{
    CRenameInventoryObjectDialog* missing = MakeDialog("missing.xml");
    EXPECT_TRUE(missing->GetItems().empty());
    g_guiManager->GetInterface(0)->m_vControls.clear();
    std::ofstream("rename.xml")
        << "<Params><ITEMS><item><Name>Lamp</Name><Iterate_Obj>door</Iterate_Obj><N_OBJ>7</N_OBJ></item>"
           "<thing><name>Key</name></thing></ITEMS></Params>";
    CRenameInventoryObjectDialog* listed = MakeDialog("rename.xml");
    ASSERT_EQ(listed->GetItems().size(), 2u);
    EXPECT_EQ(listed->GetItems()[0].name, "Lamp");
    EXPECT_EQ(listed->GetItems()[0].iterate_obj, "door");
    EXPECT_EQ(listed->GetItems()[0].n_obj, 7);
    EXPECT_EQ(listed->GetItems()[1].name, "Key");
    EXPECT_EQ(listed->GetItems()[1].n_obj, 0);
}

TEST_F(RenameDialogTest, AListedObjectOpensTheDialogWhenItArrives)
{
    std::ofstream("rename.xml") << "<P><items><i><name>Lamp</name></i><i><name>Key</name></i></items></P>";
    CRenameInventoryObjectDialog* dialog = MakeDialog("rename.xml");

    struct Case {
        const char* put;
        const char* pending;  // null: none
    };
    const Case cases[] = {{"lamp", nullptr}, {"Lamp ", nullptr}, {"Lamp", "Lamp"}};
    for (const Case& c : cases) {
        GameEvent(3, c.put);
        EXPECT_EQ(dialog->IsBusy(), c.pending != nullptr) << c.put;
        GameEvent(4, nullptr);
        EXPECT_EQ(dialog->IsVisible(), c.pending != nullptr) << c.put;
    }
    dialog->Close(0);
    EXPECT_FALSE(dialog->IsBusy()) << "any close clears the pending object";

    // Two listed objects before the first arrives: the second is renamed.
    GameEvent(3, "Lamp");
    GameEvent(3, "Key");
    GameEvent(3, "Stone");
    ASSERT_NE(dialog->GetPending(), nullptr);
    EXPECT_EQ(dialog->GetPending()->name, "Key");
}

TEST_F(RenameDialogTest, TypingReplacesThePlaceholderAndOkWaitsForAName)
{
    CRenameInventoryObjectDialog* dialog = MakeDialog("");
    edit->SetText(L"Box");
    dialog->Show();
    EXPECT_EQ(edit->GetText(), L"Box|");
    Type(edit, L"A");
    EXPECT_EQ(edit->GetText(), L"A|");
    Type(edit, L"B");
    EXPECT_EQ(edit->GetPlainText(), L"AB") << "only the first character replaces";
    dialog->Update(0.0f);
    EXPECT_TRUE(ok->IsEnabled());

    edit->OnChar(8);
    edit->OnChar(8);
    dialog->Update(0.0f);
    EXPECT_EQ(edit->GetPlainText(), L"");
    EXPECT_FALSE(ok->IsEnabled());
    // Enter on an empty field keeps the dialog up and the field editing.
    edit->OnChar(13);
    EXPECT_NE(dialog->GetState(), CXDialog::kClosed);
    EXPECT_TRUE(edit->IsEditing());
    Type(edit, L"C");
    dialog->Update(0.0f);
    EXPECT_TRUE(ok->IsEnabled());
}

TEST_F(RenameDialogTest, OkStoresTheNameAndMovesTheWorldObjectOnCancelStoresNothing)
{
    std::ofstream("rename.xml")
        << "<P><items><i><name>Lamp</name><iterate_obj>door</iterate_obj><n_obj>7</n_obj></i></items></P>";
    AddProfiles({L"Anna"});
    ProfileManager::SelectProfile(L"Anna");
    ProgressOf().GetOrAddGameRecord(PlayState::currentPlayer).items.Add("Lamp", -1, 1, 0, -1, 1, "");
    RenameRecordingGame game;
    g_pSceneGame = &game;
    RenameGameScreen gameScreen;
    ScopedBind<GameScreenState> gameScreenBind(gameScreen);
    CRenameInventoryObjectDialog* dialog = MakeDialog("rename.xml");

    for (int result : {0, 1}) {
        GameEvent(3, "Lamp");
        GameEvent(4, nullptr);
        ASSERT_TRUE(dialog->IsVisible());
        Type(edit, L"Glow");
        dialog->Close(result);
        EXPECT_FALSE(dialog->IsBusy());
    }
    const InventoryItemRecord* item = ProgressOf().GetOrAddGameRecord(PlayState::currentPlayer).items.Find("Lamp");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->extraText, "Glow");
    EXPECT_EQ(ProgressOf().m_mapInventoryNames["Lamp"], "Glow");
    EXPECT_EQ(game.calls, std::vector<std::string>{"7:door:0:0:1"}) << "only the OK close moves it on";
}

}  // namespace
