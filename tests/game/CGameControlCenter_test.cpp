// The control center on a small location list of its own: it reads the
// list, plays the default game of the default sub-location (a hidden-object
// scene whose objects come from its layout), answers the services of a
// control center only while it lives, opens added games and closes them,
// and never deletes a game under its own feet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "game/CGameControlCenter.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/services/ControlCenterGui.h"
#include "media/services/LocationMusic.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/SceneGame.h"
#include "scene/services/HiddenObjectView.h"
#include "support/EngineFixture.h"
#include "xml/TGame.h"

namespace {

constexpr const char* kCenterTestList =
    "<Location><TechName>yard</TechName>"
    "<MusicArray><m>rain</m><m>wind</m></MusicArray><PauseMusicArray><p>2</p></PauseMusicArray>"
    "<Players_Desc_Blocks><block><player_index>0</player_index><Default_SubLocation>4</Default_SubLocation>"
    "<Default_Game>1</Default_Game></block></Players_Desc_Blocks>"
    "<Location>"
    "<SubLocation><n>3</n><Games><Game><n>1</n><game_type>0</game_type></Game></Games></SubLocation>"
    "<SubLocation><n>4</n><Games>"
    "<Game><n>1</n><game_type>0</game_type><path>data/scenes/yard.xml</path>"
    "<game_params><a>finds:box#1</a><b>find_count:1</b></game_params>"
    "<subgames><subgame><clk_object>box</clk_object><game>2</game></subgame></subgames></Game>"
    "<Game><n>2</n><game_type>0</game_type></Game>"
    "<Game><n>5</n><game_type>7</game_type></Game>"
    "</Games></SubLocation>"
    "</Location></Location>";

constexpr const char* kCenterTestLayout =
    "<Scene><fields><field><index>0</index><objects>"
    "<object><name>box</name><position x=\"10\" y=\"20\"/></object>"
    "</objects></field></fields></Scene>";

constexpr const char* kCenterTestBox =
    "<object name=\"box\" type=\"box\"><name>box</name><type>box</type>"
    "<states size=\"1\"><states><mode>Click</mode></states></states></object>";

class CGameControlCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(true);
        Write(CGameControlCenter::kLocationListPath, kCenterTestList);
        Write("data/scenes/yard.xml", kCenterTestLayout);
        Write("data/scripts/objects/common/box.xml", kCenterTestBox);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
    }
    void TearDown() override
    {
        CWorldObjectRegistry::Clear();
        CWorldObjectRegistry::GetDescriptionCache().Clear();
        ObjectChecker::Destroy();
        g_pVfs.reset();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string m_dir;
    // The checker hands what it accepts to the registry's cache, as in the
    // game.
    RegistryDescriptionStore m_store;
    ScopedBind<DescriptionStore> m_storeBind{m_store};
};

// A game that closes its own mini window from its interface update, as a
// delayed call or the end of its closing effect does, and goes on touching
// itself afterwards.
class SelfClosingGame : public CFindObject {
public:
    SelfClosingGame(CGameControlCenter& center, bool& deleted)
        : m_center(center), m_deleted(deleted)
    {
    }
    ~SelfClosingGame() override { m_deleted = true; }
    void UpdateInterface(float dt) override
    {
        CFindObject::UpdateInterface(dt);
        m_center.CloseMiniWindow(this);
        ++m_updates;  // still alive here
    }

    CGameControlCenter& m_center;
    bool& m_deleted;
    int m_updates = 0;
};

TEST_F(CGameControlCenterTest, PlaysTheDefaultGameWithItsDescriptionParametersAndObjects)
{
    CGameControlCenter center;
    ASSERT_TRUE(center.Init());
    EXPECT_EQ(CGameControlCenter::m_nCurrentSubLocation, 4) << "the first player's default sub-location";
    ASSERT_TRUE(center.Start());

    CBaseGame* game = center.GetMainGame();
    ASSERT_NE(dynamic_cast<CFindObject*>(game), nullptr);
    TGame* entry = center.FindGame(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(game->GetGameDesc(), entry);
    EXPECT_EQ(entry->m_pGame, game);
    EXPECT_EQ(game->GetParamStrings(), (std::vector<std::string>{"finds:box#1", "find_count:1"}));
    EXPECT_EQ(center.GetCurrentGame(), game);
    EXPECT_EQ(g_pSceneGame, game);
    EXPECT_EQ(g_pSubGame, nullptr);
    EXPECT_NE(CWorldObjectRegistry::FindByName("box", game), nullptr) << "the layout's object";
    ASSERT_NE(game->GetRootObject(), nullptr);
    EXPECT_NE(game->GetRootObject()->GetParent(), nullptr) << "shown in the scene";

    // Lookups of game and sub-game entries.
    EXPECT_EQ(center.FindGame(9), nullptr);
    ASSERT_NE(center.FindSubGame(1, 2), nullptr);
    EXPECT_EQ(center.FindSubGame(1, 2)->clk_object, "box");
    EXPECT_EQ(center.FindSubGame(1, 5), nullptr);
    EXPECT_EQ(center.FindSubGameList(9), nullptr);
    EXPECT_EQ(center.GetGameState(1), 0);
    center.SetGameState(1, 2);
    EXPECT_EQ(center.GetGameState(1), 2);

    // A type without its class yet makes no game and keeps the one running.
    EXPECT_EQ(CGameControlCenter::CreateMinigame(7), nullptr);
    EXPECT_FALSE(center.Play(5));
    EXPECT_EQ(center.GetMainGame(), game);

    center.Release();
    EXPECT_EQ(center.GetMainGame(), nullptr);
    EXPECT_EQ(g_pSceneGame, nullptr);
    EXPECT_EQ(CWorldObjectRegistry::FindByName("box"), nullptr);
    center.Release();  // twice is harmless
}

TEST_F(CGameControlCenterTest, GameListsPickTheAskedOrTheDefaultSubLocation)
{
    TLocation list;
    ASSERT_TRUE(LocationList(CGameControlCenter::kLocationListPath, list));
    struct Case {
        const char* location;
        bool found;
        size_t games;
    } cases[] = {{"-1", true, 3}, {"3", true, 1}, {"4", true, 3}, {"8", false, 0}};
    for (const Case& c : cases) {
        std::vector<TGame*> games;
        EXPECT_EQ(LoadGameList(list, c.location, games), c.found) << c.location;
        EXPECT_EQ(games.size(), c.games) << c.location;
    }
    // Without a player's default the first sub-location is the default.
    list.Players_Desc_Blocks.clear();
    std::vector<TGame*> games;
    ASSERT_TRUE(LoadGameList(list, "-1", games));
    EXPECT_EQ(games.size(), 1u);

    TLocation missing;
    EXPECT_FALSE(LocationList("data/nothing.xml", missing));
    CGameControlCenter center;
    EXPECT_FALSE(center.Init("data/nothing.xml"));
    EXPECT_FALSE(center.Start());
}

TEST_F(CGameControlCenterTest, AnswersTheControlCenterServicesOnlyWhileItLives)
{
    int type = -1;
    EXPECT_FALSE(Service<ControlCenterGui>::Get().RunningGameType(&type));
    {
        CGameControlCenter center;
        ASSERT_TRUE(center.Init());
        ASSERT_TRUE(center.Start());
        ASSERT_TRUE(Service<ControlCenterGui>::Get().RunningGameType(&type));
        EXPECT_EQ(type, 0);
        ClipButtonGame clip;
        ASSERT_TRUE(Service<ControlCenterGui>::Get().ClipGame(&clip));
        EXPECT_EQ(clip.type, 0);

        // The location's music in turn, each with its pause (the second
        // has none of its own: the game's pause).
        std::string name;
        float pause = 0.0f;
        ASSERT_TRUE(Service<LocationMusic>::Get().NextBackMusic(&name, &pause));
        EXPECT_EQ(name, "rain");
        EXPECT_FLOAT_EQ(pause, 2.0f);
        ASSERT_TRUE(Service<LocationMusic>::Get().NextBackMusic(&name, &pause));
        EXPECT_EQ(name, "wind");
        ASSERT_TRUE(Service<LocationMusic>::Get().NextBackMusic(&name, &pause));
        EXPECT_EQ(name, "rain");

        center.Release();
        EXPECT_FALSE(Service<ControlCenterGui>::Get().RunningGameType(&type)) << "released: unbound";
    }
    std::string name;
    EXPECT_FALSE(Service<LocationMusic>::Get().NextBackMusic(&name, nullptr));
}

TEST_F(CGameControlCenterTest, AnAddedGameOpensOverTheMainOneAndGoesWhenItsWindowCloses)
{
    CGameControlCenter center;
    ASSERT_TRUE(center.Init());
    ASSERT_TRUE(center.Start());
    ASSERT_TRUE(center.PlayAddlyGame(2));
    EXPECT_FALSE(center.PlayAddlyGame(2)) << "already open";
    ASSERT_EQ(center.GetAddedGames().size(), 1u);
    CBaseGame* added = center.GetAddedGames().back();
    EXPECT_EQ(center.GetCurrentGame(), added);
    EXPECT_EQ(g_pSubGame, added);
    EXPECT_EQ(added->GetRootLayer(), CGameControlCenter::kAddedGameLayerStep + center.GetMainGame()->GetRootLayer());

    EXPECT_TRUE(center.CloseMiniWindow(added));
    EXPECT_FALSE(center.CloseMiniWindow(added)) << "closed once";
    EXPECT_TRUE(center.GetAddedGames().empty());
    EXPECT_EQ(center.FindGame(2)->m_pGame, nullptr);
    EXPECT_EQ(g_pSubGame, nullptr);
    EXPECT_EQ(center.GetCurrentGame(), center.GetMainGame());
}

// A game that closes itself inside its own update is not deleted there: it
// finishes its update and goes at the end of the frame.
TEST_F(CGameControlCenterTest, AGameThatClosesItselfInItsUpdateIsDeletedAtTheEndOfTheFrame)
{
    CGameControlCenter center;
    ASSERT_TRUE(center.Init());
    ASSERT_TRUE(center.Start());
    bool deleted = false;
    auto* game = new SelfClosingGame(center, deleted);
    center.AdoptAddedGame(game, center.FindGame(2));
    ASSERT_EQ(center.GetCurrentGame(), game);

    center.Update(0.1f);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(center.GetAddedGames().empty());
    EXPECT_EQ(center.GetPendingDeleteCount(), 0u);
    EXPECT_EQ(center.FindGame(2)->m_pGame, nullptr);
    center.Update(0.1f);  // nothing left of it to touch
}

// Each of the game screen's blocking dialogs holds the game back while it
// is open; another dialog does not.
TEST_F(CGameControlCenterTest, BlockingDialogsAreTheGameScreensSeven)
{
    EXPECT_FALSE(IsBlockingDialogOpen()) << "no GUI";
    g_guiManager = std::make_unique<CGuiManager>();
    struct Case {
        const char* name;
        bool blocks;
    } cases[] = {{"exit_dialog", true},   {"menu_dialog", true},    {"setting_dialog", true},
                 {"MinigameHexagonLoseDialog", true}, {"CustomDifficlutyDialog", true},
                 {"credits_dialog", true}, {"task_dialog", true}, {"promt_dialog", false}, {"help_dialog", false}};
    for (const Case& c : cases) {
        auto* dialog = new CXDialog();
        dialog->SetName(c.name);
        g_guiManager->GetOpenDialogs()[30000] = dialog;
        EXPECT_EQ(IsBlockingDialogOpen(), c.blocks) << c.name;
        g_guiManager->GetOpenDialogs().clear();
        DestroyElement(dialog);
    }
    EXPECT_FALSE(IsBlockingDialogOpen());
    g_guiManager.reset();
}

}  // namespace
