// The hidden-object scene on the demo's own data, reached as a player
// reaches it: the main menu's Play, the difficulty, the buttons' start
// animations, then the scene of kind 3 with its control center, the game
// interface (slot 2) and the first location's room; its Menu button leads
// back to the menu and everything of the scene goes with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/CAuthorizeScene.h"
#include "app/CHidingObjectsScene.h"
#include "app/SceneSwitcher.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "game/CGameControlCenter.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CListBoxBaseElement.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "scene/services/HiddenObjectView.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"
#include "app/MenuDemoKit.h"

namespace {

class HidingSceneDemoTest : public test::MenuDemoFixture {
protected:
    void Step(float x, float y, bool down = false, bool up = false)
    {
        Frame(x, y, down, down, up, 0.05f);
        SceneSwitcher::Update(0.05f);
    }
    void Press(CBaseGui* control)
    {
        ASSERT_NE(control, nullptr);
        const hgeVector at = Middle(control);
        Step(at.x, at.y);
        Step(at.x, at.y, true, false);
        Step(at.x, at.y, false, true);
        Step(at.x, at.y);
    }
    static CBaseGui* Game(const char* name) { return g_guiManager->FindControlDeep(2, name); }
};

TEST_F(HidingSceneDemoTest, PlayLeadsIntoTheDemoRoomWithItsFindListAndMenuLeadsBack)
{
    ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
    // The file system of this run only, with the object checker reading
    // the object files through it, as start-up sets them.
    struct VfsForTheTest {
        std::unique_ptr<CVfs> saved = std::move(g_pVfs);
        ~VfsForTheTest()
        {
            ObjectChecker::Destroy();
            g_pVfs = std::move(saved);
        }
    } vfsScope;
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
    test::UseProfile(L"Ada");

    auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 200 && menu->GetIntroPhase() != CAuthorizeScene::kPhaseMenu; ++i) {
        Step(10.0f, 10.0f);
        Step(10.0f, 10.0f, true, false);
        Step(10.0f, 10.0f, false, true);
    }
    ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseMenu);

    // Entering the room shows no message box: the game's data is sound (a
    // box prints itself on standard error in the tests' headless runs).
    testing::internal::CaptureStderr();
    Press(g_guiManager->GetControl(1, "Play"));
    if (CXDialog* offer = Dialog("offer_dialog"); offer && g_gameParams.hard_level_dialog) {
        Settle(offer);
        ASSERT_TRUE(offer->IsOpen());
        Press(offer->FindControl("button_norm"));
    }
    for (int i = 0; i < 100 && SceneSwitcher::GetCurrentKind() != 3; ++i)
        Step(10.0f, 10.0f);
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.find("corrupted"), std::string::npos) << boxes;
    ASSERT_EQ(SceneSwitcher::GetCurrentKind(), 3);
    ASSERT_NE(dynamic_cast<CHidingObjectsScene*>(SceneSwitcher::GetCurrentScene()), nullptr);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 2);

    // The game interface: the find list in the bottom band with its progress
    // bar, the right menu with its Menu button, the tool bar at the top.
    for (const char* name : {"desc_panel", "list_game", "hidden_progress_bar", "right_menu", "ButtonMenu",
                             "ButtonHint", "toolbar_panel", "promt_dialog"})
        EXPECT_NE(Game(name), nullptr) << name;
    auto* list = dynamic_cast<CBaseListBox*>(Game("list_game"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsVisible(true));

    // The control center plays the first location's room.
    CGameControlCenter* center = SceneSwitcher::GetControlCenter();
    ASSERT_NE(center, nullptr);
    auto* game = dynamic_cast<CFindObject*>(center->GetMainGame());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->GetGameDesc(), nullptr);
    EXPECT_EQ(game->GetGameDesc()->path, "Data/Scripts/Locations/demo_room.xml");
    EXPECT_EQ(game->GetParam("finds"), "vase#1|coin#3|key#1");
    EXPECT_EQ(g_pSceneGame, game);
    for (const char* name : {"vase", "key", "door", "01_lamp", "painting", "rug"})
        EXPECT_NE(CWorldObjectRegistry::FindByName(name, game), nullptr) << name;
    std::vector<CWorldObject*> coins;
    EXPECT_TRUE(CWorldObjectRegistry::CollectByName("coin", coins, game));
    EXPECT_EQ(coins.size(), 3u);

    // The find list shows the room's "finds" by their localised names, the
    // coins with their count (the list's order is the game's to choose).
    std::vector<std::wstring> lines;
    for (int i = 0; i < list->GetItemCount(); ++i)
        lines.push_back(list->GetItem(i)->text);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Blue vase", L"Brass key", L"Gold coin $3"}));
    int type = -1;
    EXPECT_TRUE(Service<ControlCenterGui>::Get().RunningGameType(&type));
    hgeVector target;
    EXPECT_TRUE(Service<HiddenObjectView>::Get().FindListTarget("vase", &target));

    // The start room's lamp came along, switched off.
    CWorldObject* lamp = CWorldObjectRegistry::FindByName("01_lamp", game);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetStateIndex(), 0);

    // The Menu button leads back, and the scene's interface, game and
    // services go with it.
    Press(Game("ButtonMenu"));
    for (int i = 0; i < 40 && SceneSwitcher::GetCurrentKind() != 1; ++i)
        Step(10.0f, 10.0f);
    ASSERT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_EQ(g_guiManager->GetControl(2, "list_game"), nullptr);
    EXPECT_EQ(SceneSwitcher::GetControlCenter(), nullptr);
    EXPECT_EQ(g_pSceneGame, nullptr);
    EXPECT_EQ(CWorldObjectRegistry::FindByName("vase"), nullptr);
    EXPECT_FALSE(Service<ControlCenterGui>::Get().RunningGameType(&type));
}

}  // namespace
