// The base game scene on the demo's data: it brings up the main interface
// and the default background, its menu button fades back to the main menu,
// its settings button opens the settings dialog, and a switch away takes
// its stage off the root. The initialisation scene keeps a background an
// earlier scene set. The scene lays out the world's fields, marks the game
// list, runs the screen-state step while the game does not darken the
// picture, and forgets the chosen game when it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CBaseGameScene.h"
#include "app/RunServices.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "app/StartScreen.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GameSelection.h"
#include "gui/fonts/FontLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/ScreenState.h"
#include "objects/names/GuiMessageNames.h"
#include "scene/BaseSprite.h"
#include "scene/BaseStage.h"
#include "scene/CWorldObjectRegistry.h"
#include "support/SoundDataKit.h"

namespace {

// The main interface with the two buttons the scene wires, and the
// settings dialog.
constexpr const char* kBaseGameInterface = R"(<?xml version="1.0" encoding="utf-8"?>
<gui name="base_game">
  <Resources>Data/Gui/gui.res</Resources>
  <ctrls>
    <ctrl><class_name>CButton</class_name><name>ButtonMenu</name><pos x="10" y="10"/></ctrl>
    <ctrl><class_name>CButton</class_name><name>ButtonSettings</name><pos x="100" y="10"/></ctrl>
    <ctrl><class_name>CXDialog</class_name><name>setting_dialog</name><pos x="200" y="200"/></ctrl>
    <ctrl><class_name>CButton</class_name><name>list_comp</name><pos x="300" y="10"/></ctrl>
  </ctrls>
</gui>
)";

std::vector<std::string> g_baseGameAnnounced;

void BaseGameRecordScene(void*, void*)
{
    g_baseGameAnnounced.push_back(CEventsManager::GetArgument(0).value_or("?"));
}

class CBaseGameSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->AddDemoData();
        tree->WriteText("Data/Gui/Base/MainIntarface.xml", kBaseGameInterface);
        m_runServices = std::make_unique<RunServices>();
        SetRootStage(Stage::Create());
        g_guiManager = std::make_unique<CGuiManager>();
        RegisterCoreGuiClasses();
        RegisterGuiMessageNames();
        FontLibrary::Instance();
        CEventsManager::RemoveAll();
        g_baseGameAnnounced.clear();
        CEventsManager::AddListener(1, 27, CEventsManager::AnySender, nullptr, BaseGameRecordScene, false);
    }
    void TearDown() override
    {
        SceneSwitcher::ReleaseCurrentScene();
        CEventsManager::RemoveAll();
        if (g_guiManager)
            g_guiManager->ReleaseCurrentInterface();
        g_guiManager.reset();
        FontLibrary::Destroy();
        SetRootStage(nullptr);
        ScreenBackground::SetSprite(nullptr, 0, 0);
        CWorldObjectRegistry::ReleaseAllGames();
        CWorldObjectRegistry::Clear();
        tree.reset();
    }

    std::unique_ptr<test::SoundDataTree> tree;
};

TEST_F(CBaseGameSceneTest, ComesUpWithTheMainInterfaceAndMenuButtonFadesBackToTheMenu)
{
    CBaseScene* scene = SceneSwitcher::SwitchTo(2, true);
    ASSERT_NE(dynamic_cast<CBaseGameScene*>(scene), nullptr);
    EXPECT_EQ(g_baseGameAnnounced, (std::vector<std::string>{"2"}));
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 0);
    EXPECT_NE(ScreenBackground::GetSprite(), nullptr) << "the script's default background";
    // The scene's subtree hangs under the root, with the dialog darkening.
    BaseObject* root = SceneSwitcher::GetSceneRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "stage");
    EXPECT_EQ(root->GetParent(), g_rootStage);
    ASSERT_NE(scene->GetDialogBackdrop(), nullptr);
    EXPECT_EQ(scene->GetDialogBackdrop()->GetName(), "Black_For_Dialog");
    EXPECT_EQ(scene->GetDialogBackdrop()->m_pSprite->GetColor(0), 0x00000000u);

    CBaseGui* menu = g_guiManager->GetControl(0, "ButtonMenu");
    ASSERT_NE(menu, nullptr);
    CEventsManager::SendEvent(0, 1, menu);
    EXPECT_EQ(SceneSwitcher::GetState(), 2) << "a fade, not a switch at once";
    EXPECT_EQ(SceneSwitcher::GetPendingKind(), 1);
    for (int i = 0; i < 7 && SceneSwitcher::GetCurrentKind() != 1; ++i)
        SceneSwitcher::Update(0.1f);
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    EXPECT_TRUE(StartScreen::IsShown());
    EXPECT_EQ(g_baseGameAnnounced, (std::vector<std::string>{"2", "1"}));
    // The old stage left the root with its scene.
    EXPECT_EQ(root->GetParent(), nullptr);
    root->ReleaseRef();
}

TEST_F(CBaseGameSceneTest, SettingsButtonOpensTheSettingsDialog)
{
    ASSERT_NE(SceneSwitcher::SwitchTo(2, true), nullptr);
    auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(0, "setting_dialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->Close(0);
    for (int i = 0; i < 100 && dialog->GetState() != CXDialog::kClosed; ++i)
        g_rootStage->Update(0.05f);
    ASSERT_EQ(dialog->GetState(), CXDialog::kClosed);
    CEventsManager::SendEvent(0, 1, g_guiManager->GetControl(0, "ButtonSettings"));
    EXPECT_NE(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(SceneSwitcher::GetState(), 0) << "settings do not leave the scene";
}

TEST_F(CBaseGameSceneTest, InitializatorSceneKeepsAnEarlierBackground)
{
    hgeSprite earlier(0, 0.0f, 0.0f, 16.0f, 16.0f);
    ScreenBackground::SetSprite(&earlier, 0, 0);
    CBaseGameInitializatorScene scene;
    ASSERT_TRUE(scene.Create("Data/Scripts/Scenes/BaseGameScene.res"));
    EXPECT_EQ(ScreenBackground::GetSprite(), &earlier);
    scene.Release();

    ScreenBackground::SetSprite(nullptr, 0, 0);
    CBaseInitializatorScene fresh;
    EXPECT_FALSE(fresh.Create("Data/Scripts/Scenes/NoSuchScene.res"));
    ASSERT_TRUE(fresh.Create("Data/Scripts/Scenes/BaseGameScene.res"));
    EXPECT_NE(ScreenBackground::GetSprite(), nullptr);
    fresh.Release();
}

// Two fields of the world layout; their records name nothing the scene
// knows, so only the fields themselves are laid out.
constexpr const char* kBaseGameWorldLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<Scene><fields>
  <field><index>4</index><rect><left>10</left><top>20</top><right>30</right><bottom>40</bottom></rect>
    <objects><object><name>no_such_object</name></object></objects></field>
  <field><index>7</index><rect><left>1</left><top>2</top><right>3</right><bottom>4</bottom></rect></field>
</fields></Scene>
)";

TEST_F(CBaseGameSceneTest, LaysOutTheWorldFieldsAndMarksTheGameList)
{
    tree->WriteText("Data/Maps/World.xml", kBaseGameWorldLayout);
    ASSERT_NE(SceneSwitcher::SwitchTo(2, true), nullptr);
    std::vector<int> numbers;
    for (const auto& [key, entry] : CWorldObjectRegistry::GetEntries()) {
        EXPECT_EQ(entry.game, nullptr) << "the base scene's fields belong to no game";
        EXPECT_TRUE(entry.objects.empty());
        numbers.push_back(entry.number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{4, 7}));
    EXPECT_EQ(CWorldObjectRegistry::GetEntries().begin()->second.rect[2], 30.0f);

    CBaseGui* games = g_guiManager->GetControl(0, "list_comp");
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->GetDebugFlag(), 1);
    EXPECT_EQ(g_guiManager->GetControl(0, "ButtonMenu")->GetDebugFlag(), 0) << "only the list is marked";
}

TEST_F(CBaseGameSceneTest, WithoutAWorldLayoutTheSceneStillComesUp)
{
    std::filesystem::remove(std::filesystem::path(tree->Root()) / "Data/Maps/World.xml");
    ASSERT_NE(SceneSwitcher::SwitchTo(2, true), nullptr);
    EXPECT_TRUE(CWorldObjectRegistry::GetEntries().empty());
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 2);
}

TEST_F(CBaseGameSceneTest, ScreenStateStepsOnlyWhileThePictureIsNotDarkened)
{
    ScreenState& state = ScreenState::Instance();
    state.enabled = true;
    auto* scene = dynamic_cast<CBaseGameScene*>(SceneSwitcher::SwitchTo(2, true));
    ASSERT_NE(scene, nullptr);

    struct Case {
        int mode;
        bool enabled;
        bool stepped;
    };
    const Case cases[] = {{1, true, false}, {0, true, true}, {2, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        state.enabled = c.enabled;
        state.records.assign(2, ScreenStateRecord{"shown", 1.0f, 2.0f});
        state.dirty = true;
        scene->SetBehaviorMode(c.mode);
        scene->RenderBack();
        EXPECT_EQ(state.records.empty(), c.stepped) << "mode " << c.mode;
        EXPECT_EQ(state.dirty, !c.stepped) << "mode " << c.mode;
    }
    state.enabled = false;
    state.records.clear();
    state.dirty = false;
}

TEST_F(CBaseGameSceneTest, LeavingForgetsTheChosenGame)
{
    ASSERT_NE(SceneSwitcher::SwitchTo(2, true), nullptr);
    int marker = 0;
    g_nSelectedGame = 3;
    g_pSelectedGame = reinterpret_cast<SceneGame*>(&marker);
    SceneSwitcher::ReleaseCurrentScene();
    EXPECT_EQ(g_nSelectedGame, -1);
    EXPECT_EQ(g_pSelectedGame, nullptr);
}

}  // namespace
