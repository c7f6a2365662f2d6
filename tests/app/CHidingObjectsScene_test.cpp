// The hidden-object scene on the demo's own data, reached as a player
// reaches it: the main menu's Play, the difficulty, the buttons' start
// animations, then the scene of kind 3 with its control center, the game
// interface (slot 2) and the first location's room; its Menu button leads
// back to the menu and everything of the scene goes with it. In the room,
// the vase handed to the inventory flies to the strip, and the wall safe
// behind the painting opens in its mini window and closes again; a frame
// of each is saved as a picture under the build tree (test-frames/) for a
// person to look at.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CAuthorizeScene.h"
#include "app/Application.h"
#include "app/CHidingObjectsScene.h"
#include "app/SceneSwitcher.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/CFindObject.h"
#include "game/CGameControlCenter.h"
#include "gamedata/InventoryItemList.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CInventory.h"
#include "gui/widgets/CListBoxBaseElement.h"
#include "objects/ObjectChecker.h"
#include "objects/TweenPresets.h"
#include "scene/CSpriteEffect.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "scene/services/HiddenObjectView.h"
#include "support/PixelReadback.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"
#include "app/MenuDemoKit.h"

namespace {

// The design screen, which the test engine's back buffer matches.
constexpr int kFrameWidth = 1024;
constexpr int kFrameHeight = 768;

// Pixels of the rectangle [x0, x1) x [y0, y1) (clipped to the frame) whose
// colour differs clearly between two frames.
int ChangedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, kFrameWidth), y1 = std::min(y1, kFrameHeight);
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * kFrameWidth + x) * 4;
            const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
            if (d > 40)
                ++changed;
        }
    return changed;
}

// Keeps a frame as a PNG in test-frames/ beside the build's bin folder and
// says where. A folder that cannot be written is only reported: the
// pictures are for a person, the assertions are the test's.
void SaveFrame(const std::vector<uint8_t>& rgba, const char* name)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(QUORVANE_BIN_DIR).parent_path() / "test-frames";
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string path = (folder / name).string();
    if (!error && stbi_write_png(path.c_str(), kFrameWidth, kFrameHeight, 4, rgba.data(), kFrameWidth * 4))
        std::cout << "[  frame   ] " << path << std::endl;
    else
        std::cout << "[  frame   ] could not write " << path << std::endl;
}

// The colour of a frame's pixel is within `tolerance` of r, g, b.
::testing::AssertionResult PixelNear(const std::vector<uint8_t>& frame, int x, int y, int r, int g, int b,
                                     int tolerance = 16)
{
    const size_t i = (static_cast<size_t>(y) * kFrameWidth + x) * 4;
    if (std::abs(frame[i] - r) <= tolerance && std::abs(frame[i + 1] - g) <= tolerance &&
        std::abs(frame[i + 2] - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int{frame[i]} << ", "
                                         << int{frame[i + 1]} << ", " << int{frame[i + 2]} << "; wanted about " << r
                                         << ", " << g << ", " << b;
}

class HidingSceneDemoTest : public test::MenuDemoFixture {
protected:
    // The file system of this run only, with the object checker reading
    // the object files through it, as start-up sets them.
    struct VfsForTheTest {
        std::unique_ptr<CVfs> saved = std::move(g_pVfs);
        ~VfsForTheTest()
        {
            ObjectChecker::Destroy();
            g_pVfs = std::move(saved);
        }
    };

    void LeaveWorld() override
    {
        if (m_loadedMainScript && g_pHGE && g_mainResources)
            g_pHGE->Resource_ReleaseScript(&g_mainResources);
        if (m_loadedMainScript)
            g_mainResources = nullptr;
        m_loadedMainScript = false;
        m_vfs.reset();
        TweenPresets::Clear();
    }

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

    bool m_loadedMainScript = false;

    // From the main menu's Play into the demo room, as a player goes.
    void EnterDemoRoom()
    {
        ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
        m_vfs = std::make_unique<VfsForTheTest>();
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
        // The mini windows' effects, which start-up loads with the other
        // presets.
        ASSERT_TRUE(TweenPresets::LoadGuiTweens(TweenPresets::kGuiTweensPath));
        test::UseProfile(L"Ada");
        // The main resource script, where the scene objects' pictures sit,
        // as start-up loads it.
        if (!g_mainResources && g_pHGE) {
            g_mainResources = g_pHGE->Resource_LoadScript("Data/main.res");
            m_loadedMainScript = g_mainResources != nullptr;
        }

        auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 200 && menu->GetIntroPhase() != CAuthorizeScene::kPhaseMenu; ++i) {
            Step(10.0f, 10.0f);
            Step(10.0f, 10.0f, true, false);
            Step(10.0f, 10.0f, false, true);
        }
        ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseMenu);

        // Entering the room shows no message box: the game's data is sound
        // (a box prints itself on standard error in the tests' headless runs).
        testing::internal::CaptureStderr();
        Press(g_guiManager->GetControl(1, "Play"));
        if (CXDialog* offer = Dialog("offer_dialog"); offer && g_gameParams.hard_level_dialog) {
            Settle(offer);
            if (offer->IsOpen())
                Press(offer->FindControl("button_norm"));
        }
        for (int i = 0; i < 100 && SceneSwitcher::GetCurrentKind() != 3; ++i)
            Step(10.0f, 10.0f);
        const std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ(boxes.find("corrupted"), std::string::npos) << boxes;
        ASSERT_EQ(SceneSwitcher::GetCurrentKind(), 3);
        ASSERT_NE(dynamic_cast<CHidingObjectsScene*>(SceneSwitcher::GetCurrentScene()), nullptr);
        EXPECT_EQ(g_guiManager->GetCurrentInterface(), 2);
    }

    // Draws one frame of the stage, as the game draws it, and reads the
    // whole back buffer (RGBA, rows top first); empty when it cannot.
    std::vector<uint8_t> DrawFrame()
    {
        std::vector<uint8_t> rgba;
        if (!Engine()->Gfx_BeginScene())
            return rgba;
        g_rootStage->Render();
        rgba = test::ReadBackBuffer(0, 0, kFrameWidth, kFrameHeight);
        Engine()->Gfx_EndScene();
        return rgba;
    }

    std::unique_ptr<VfsForTheTest> m_vfs;
};

TEST_F(HidingSceneDemoTest, PlayLeadsIntoTheDemoRoomWithItsFindListAndMenuLeadsBack)
{
    EnterDemoRoom();
    if (HasFatalFailure())
        return;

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

TEST_F(HidingSceneDemoTest, TheVaseHandedToTheInventoryFliesToTheStripAndIsSavedMidFlight)
{
    EnterDemoRoom();
    if (HasFatalFailure())
        return;
    CGameControlCenter* center = SceneSwitcher::GetControlCenter();
    ASSERT_NE(center, nullptr);
    CBaseGame* game = center->GetMainGame();
    ASSERT_NE(game, nullptr);
    CWorldObject* vase = CWorldObjectRegistry::FindByName("vase", game);
    ASSERT_NE(vase, nullptr);
    auto* strip = dynamic_cast<CInventory*>(Game("inventory"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->FindElement("vase"), nullptr);
    Profile* profile = ProfileManager::GetCurrentProfile();
    ASSERT_NE(profile, nullptr);
    const InventoryItemList& items = profile->GetProgress().GetOrAddGameRecord(PlayState::currentPlayer).items;
    EXPECT_EQ(items.Find("vase"), nullptr);

    const std::vector<uint8_t> before = DrawFrame();
    ASSERT_EQ(before.size(), static_cast<size_t>(kFrameWidth) * kFrameHeight * 4);

    // The hand-off a click on the vase makes: from the middle of its
    // 64 x 96 picture. The profile has the item at once.
    const hgeVector start = vase->GetPosition() + hgeVector(32.0f, 48.0f);
    const intrusive_ptr<CSpriteEffect> flight(game->AddToInventory("vase", game, &start, 0, false, nullptr));
    ASSERT_NE(flight, nullptr);
    const InventoryItemRecord* item = items.Find("vase");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->count, 1);
    EXPECT_EQ(flight->GetLayer(), 7000) << "over everything of the scene";
    EXPECT_EQ(strip->FindElement("vase"), nullptr) << "the strip waits for the icon";

    // A fifth of a second into the flight the icon is in the air, drawn
    // where the flight is: the room there looks different from before.
    for (int i = 0; i < 4; ++i)
        Step(10.0f, 10.0f);
    ASSERT_FALSE(flight->IsFinished());
    const hgeVector at = flight->GetEffectPosition();
    EXPECT_GT(std::abs(at.x - start.x) + std::abs(at.y - start.y), 4.0f) << "the icon has left the vase";
    const std::vector<uint8_t> midFlight = DrawFrame();
    ASSERT_EQ(midFlight.size(), before.size());
    SaveFrame(midFlight, "hidden-object-flight.png");
    const int ax = static_cast<int>(at.x);
    const int ay = static_cast<int>(at.y);
    EXPECT_GT(ChangedPixels(before, midFlight, ax - 32, ay - 32, ax + 32, ay + 32), 150)
        << "no icon drawn at " << at.x << ", " << at.y;
    EXPECT_EQ(strip->FindElement("vase"), nullptr);

    // It lands: the strip holds the vase, marked new, and the flight is over.
    for (int i = 0; i < 200 && !strip->FindElement("vase"); ++i)
        Step(10.0f, 10.0f);
    const InvElement* element = strip->FindElement("vase");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->isNew);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_TRUE(game->m_vPendingFlights.empty());
    EXPECT_EQ(flight->GetParent(), nullptr) << "the landed flight has left the scene";
    ASSERT_NE(items.Find("vase"), nullptr);
    EXPECT_EQ(items.Find("vase")->count, 1);
}

TEST_F(HidingSceneDemoTest, TheSafeOpensInItsMiniWindowOverTheRoomAndClosesWithItsEffect)
{
    EnterDemoRoom();
    if (HasFatalFailure())
        return;
    CGameControlCenter* center = SceneSwitcher::GetControlCenter();
    ASSERT_NE(center, nullptr);
    CBaseGame* room = center->GetMainGame();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(center->FindSubGame(1, 2), nullptr) << "the painting opens the safe";
    const std::vector<uint8_t> before = DrawFrame();
    ASSERT_EQ(before.size(), static_cast<size_t>(kFrameWidth) * kFrameHeight * 4);

    // The safe (game 2) opens over the room: its window plays the opening
    // preset (600 ms) and is open when it ends.
    ASSERT_TRUE(center->PlayAddlyGame(2));
    CBaseGame* safe = center->GetCurrentGame();
    ASSERT_NE(safe, room);
    ASSERT_EQ(center->GetAddedGames(), std::vector<CBaseGame*>{safe});
    EXPECT_EQ(g_pSubGame, safe);
    EXPECT_EQ(g_pSceneGame, room);
    EXPECT_FALSE(center->PlayAddlyGame(2)) << "already open";
    EXPECT_EQ(safe->GetOpeningState(), 1);
    int frames = 0;
    for (; frames < 60 && safe->GetOpeningState() != 2; ++frames)
        Step(10.0f, 10.0f);
    ASSERT_EQ(safe->GetOpeningState(), 2);
    EXPECT_GE(frames, 10) << "the window opened before its 600 ms effect ended";

    // The frame shows the safe in its window: the gold rim at the corners,
    // the steel face and the dial; the room stays as it was around the
    // window.
    const std::vector<uint8_t> open = DrawFrame();
    ASSERT_EQ(open.size(), before.size());
    SaveFrame(open, "hidden-object-mini-window.png");
    EXPECT_TRUE(PixelNear(open, 272 + 4, 180 + 4, 200, 170, 90));
    EXPECT_TRUE(PixelNear(open, 752 - 5, 500 - 5, 200, 170, 90));
    EXPECT_TRUE(PixelNear(open, 272 + 100, 180 + 100, 72, 78, 90));
    EXPECT_TRUE(PixelNear(open, 512 + 40, 340, 150, 150, 160));
    // Over the room's own objects: the painting behind the safe is hidden.
    EXPECT_TRUE(PixelNear(open, 430 + 100, 180 + 40, 72, 78, 90));
    const int window = 480 * 320;
    EXPECT_LT(ChangedPixels(before, open, 0, 80, 260, 640), 260 * 560 / 50) << "the room left of the window";

    // Closed with its effect (300 ms), the window goes and its game with
    // it; the room is the running game again and shows where the safe was.
    safe->PlayFrameEffect(false);
    EXPECT_EQ(safe->GetOpeningState(), 3);
    Step(10.0f, 10.0f);
    EXPECT_EQ(center->GetAddedGames().size(), 1u) << "closed before its effect played";
    frames = 1;
    for (; frames < 60 && !center->GetAddedGames().empty(); ++frames)
        Step(10.0f, 10.0f);
    EXPECT_TRUE(center->GetAddedGames().empty());
    EXPECT_GE(frames, 5);
    EXPECT_EQ(center->GetCurrentGame(), room);
    EXPECT_EQ(g_pSubGame, nullptr);
    EXPECT_EQ(center->GetPendingDeleteCount(), 0u);
    ASSERT_NE(center->FindGame(2), nullptr);
    EXPECT_EQ(center->FindGame(2)->m_pGame, nullptr);
    const std::vector<uint8_t> after = DrawFrame();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_LT(ChangedPixels(before, after, 272, 180, 752, 500), window / 20);
    // And it opens again.
    EXPECT_TRUE(center->PlayAddlyGame(2));
}

}  // namespace
