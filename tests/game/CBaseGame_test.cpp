// The game base: parameters, set-up, display nodes, delayed calls, the
// double release, the interface controls it takes and gives back, the
// hover test of its window and the small lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gamedata/Profile.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CInventory.h"
#include "objects/services/LogicalPointer.h"
#include "gui/GuiTreeKit.h"
#include "support/ProfileTestKit.h"
#include "xml/TGame.h"

namespace {

// A concrete game that counts what its nodes draw and what it is told.
class BaseGameTestGame : public CBaseGame {
public:
    bool IsWinConditionMet() override { return false; }
    bool IsComplete() override { return complete; }
    bool HasResults() override { return false; }
    bool InitFromDescription() override { return true; }
    bool SaveState(GameSaveRecord&) override { return false; }
    bool LoadState(const GameSaveRecord&) override { return false; }
    void RenderBack() override { ++backDraws; }
    void Render() override { ++topDraws; }

    bool complete = false;
    int backDraws = 0;
    int topDraws = 0;
};

// A control that notes every GUI message it is sent.
class BaseGameTestControl : public CBaseGui {
public:
    bool ProcessMessage(const GuiMessage& message) override
    {
        codes.push_back(message.code);
        return true;
    }
    std::vector<int> codes;
};

class BaseGameTestDelegate : public CBaseGameDelegate {
public:
    void OnGameReleased() override { ++released; }
    int released = 0;
};

class BaseGameTestPointer : public LogicalPointer {
public:
    void GetPos(float* x, float* y) override
    {
        *x = at.x;
        *y = at.y;
    }
    hgeVector at;
};

// A GUI manager with interface slot 2 current, whose controls the test
// makes; everything goes back as it was.
class BaseGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGui = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(2);
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(2)->m_vControls.clear();
        m_controls.clear();
        g_guiManager = std::move(m_savedGui);
    }

    template <class Control = CBaseGui>
    Control* AddControl(const std::string& name)
    {
        intrusive_ptr<Control> control(new Control());
        control->SetName(name);
        g_guiManager->GetInterface(2)->m_vControls.push_back(control.get());
        m_controls.push_back(control);
        return control.get();
    }

    // A game given its description and parameters, as the control center
    // does before Init.
    std::unique_ptr<BaseGameTestGame> MakeGame(const std::vector<std::string>& params, int type = 0)
    {
        auto game = std::make_unique<BaseGameTestGame>();
        desc.game_type = type;
        game->SetGameDesc(&desc);
        desc.m_pGame = game.get();
        game->SetParamStrings(params);
        return game;
    }

    TGame desc;

private:
    std::unique_ptr<CGuiManager> m_savedGui;
    std::vector<intrusive_ptr<CBaseGui>> m_controls;
};

TEST_F(BaseGameTest, ParametersReadTheSecondPieceOfTheFirstMatchingString)
{
    struct Case {
        std::vector<std::string> strings;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {{"pos:10:20", "pos:30"}, "pos", "10"},
        {{"k:", "k:5"}, "k", "5"},  // a string ending at its colon matches nothing
        {{"k:"}, "k", ""},
        {{"Pos:1"}, "pos", ""},     // keys compare with their case
        {{"a::b"}, "a", "b"},       // empty pieces are dropped
        {{}, "pos", ""},
    };
    for (const Case& c : cases) {
        const auto game = MakeGame(c.strings);
        EXPECT_EQ(game->GetParam(c.key), c.value) << c.key;
        EXPECT_EQ(game->GetParamField(c.key), c.value) << c.key;
    }
}

TEST_F(BaseGameTest, SetParamReplacesOrAppendsInTheGameAndItsDescription)
{
    desc.game_params = {"speed:1"};
    const auto game = MakeGame({"a:1"});
    game->SetParam("speed", "2");
    EXPECT_EQ(game->GetParamStrings(), (std::vector<std::string>{"a:1", "speed:2"}));
    EXPECT_EQ(desc.game_params, (std::vector<std::string>{"speed:2"}));
    game->SetParam("a", "7");
    EXPECT_EQ(game->GetParamStrings(), (std::vector<std::string>{"a:7", "speed:2"}));
    EXPECT_EQ(desc.game_params, (std::vector<std::string>{"speed:2", "a:7"}));
    EXPECT_EQ(game->GetParam("a"), "7");
}

TEST_F(BaseGameTest, InitReadsTheFindCountAndTheRenderBackFlag)
{
    struct Case {
        std::vector<std::string> params;
        int findCount;
        bool renderBack;
    };
    const Case cases[] = {
        {{}, 0, true},  // the constructor's 100 does not survive Init
        {{"find_count:7", "block_render_back:0"}, 7, true},
        {{"block_render_back:2"}, 0, false},
        {{"block_render_back:x", "find_count:x"}, 0, true},
    };
    for (const Case& c : cases) {
        const auto game = MakeGame(c.params);
        EXPECT_EQ(game->m_nFindCount, 100);
        EXPECT_TRUE(game->Init());
        EXPECT_EQ(game->m_nFindCount, c.findCount);
        EXPECT_EQ(game->m_bRenderBack != 0, c.renderBack);
    }
}

TEST_F(BaseGameTest, TheTopNodeSits700LayersAboveTheRootAndTheRootIsNamedByType)
{
    for (const auto& [type, name] : {std::pair{0, "Game"}, std::pair{3, "Frame"}, std::pair{2000, "Game"}}) {
        const auto game = MakeGame({}, type);
        game->GetRootRef()->SetLayer(1000);
        game->Init();
        BaseGameRenderUp* top = game->GetTopNode();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetName(), "render_up");
        EXPECT_EQ(top->GetParent(), game->GetRootObject());
        EXPECT_EQ(top->GetLayer(), 1700);
        EXPECT_EQ(game->GetRootObject()->GetName(), name) << type;
        // A second Init keeps the node it made.
        game->Init();
        EXPECT_EQ(game->GetTopNode(), top);
        game->SetWindowLayer(40);
        EXPECT_EQ(game->GetRootLayer(), 40);
        EXPECT_EQ(top->GetLayer(), 740);
    }
}

TEST_F(BaseGameTest, TheNodesDrawTheGameUntilItIsReleased)
{
    const auto game = MakeGame({});
    game->Init();
    const intrusive_ptr<BaseGameRender> root = game->GetRootRef();
    const intrusive_ptr<BaseGameRenderUp> top(game->GetTopNode());
    RenderState state;
    root->Render(state);
    top->Render(state);
    top->Render(state);
    EXPECT_EQ(game->backDraws, 1);
    EXPECT_EQ(game->topDraws, 2);
    game->Release();
    root->Render(state);
    top->Render(state);
    EXPECT_EQ(game->backDraws, 1);
    EXPECT_EQ(game->topDraws, 2);
    EXPECT_EQ(game->GetRootObject(), nullptr);
    EXPECT_EQ(desc.m_pGame, nullptr);
}

TEST_F(BaseGameTest, ScheduledCallsRunOnceAtTheNextInterfaceUpdate)
{
    int calls = 0;
    EXPECT_FALSE(ScheduleGameCallback([&calls] { ++calls; }, 0));  // no control center

    CGameControlCenter center;
    EXPECT_FALSE(ScheduleGameCallback([&calls] { ++calls; }, 0));  // no game running
    const auto main = MakeGame({});
    const auto added = MakeGame({});
    CGameControlCenter::m_pMainGame = main.get();
    ASSERT_TRUE(ScheduleGameCallback([&calls] { ++calls; }, 0));
    EXPECT_EQ(calls, 0);
    main->UpdateInterface(0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main->GetDelayedCalls().Size(), 1u);  // leaves at the next advance
    main->UpdateInterface(0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(main->GetDelayedCalls().Empty());

    // An added game takes the calls while it is open; 50 ms wait for 50 ms.
    CGameControlCenter::m_pCurrentAddlyGame = added.get();
    ASSERT_TRUE(ScheduleGameCallback([&calls] { ++calls; }, 50));
    EXPECT_TRUE(main->GetDelayedCalls().Empty());
    added->UpdateInterface(0.03f);
    EXPECT_EQ(calls, 1);
    added->UpdateInterface(0.03f);
    EXPECT_EQ(calls, 2);
}

TEST_F(BaseGameTest, DelayedCallsSurviveCallsThatScheduleOrReleaseTheirGame)
{
    CGameControlCenter center;
    auto game = MakeGame({});
    CGameControlCenter::m_pMainGame = game.get();
    std::vector<std::string> ran;

    // A call added by a call waits for the next frame.
    ScheduleGameCallback(
        [&ran] {
            ran.push_back("first");
            ScheduleGameCallback([&ran] { ran.push_back("second"); }, 0);
        },
        0);
    game->UpdateInterface(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    game->UpdateInterface(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    // Release clears without running anything.
    ran.clear();
    ScheduleGameCallback([&ran] { ran.push_back("never"); }, 0);
    game->Release();
    game->UpdateInterface(0.0f);
    EXPECT_TRUE(ran.empty());

    // A call that releases and closes its own game: the walk ends there, and
    // the game dies at the end of the frame, not inside its update.
    game = MakeGame({});
    CGameControlCenter::m_pMainGame = game.get();
    BaseGameTestGame* raw = game.get();
    ScheduleGameCallback(
        [&ran, raw] {
            ran.push_back("closer");
            raw->Release();
            DeferGameDelete(raw);
        },
        0);
    ScheduleGameCallback([&ran] { ran.push_back("after"); }, 0);
    game.release();
    raw->UpdateInterface(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"closer"}));
    EXPECT_EQ(DeferredGameDeleteCount(), 1u);
    CGameControlCenter::m_pMainGame = nullptr;
    FlushDeferredGameDeletes();
    EXPECT_EQ(DeferredGameDeleteCount(), 0u);
}

TEST_F(BaseGameTest, ControlsTakenByTheGameComeBackAfterEachRelease)
{
    CBaseGui* shown = AddControl("shown");
    CBaseGui* hiddenAlready = AddControl("hidden_already");
    hiddenAlready->SetVisible(false);
    CBaseGui* button = AddControl("button");
    auto* toolbar = AddControl<BaseGameTestControl>("toolbar_panel");
    BaseGameTestDelegate delegate;

    auto game = MakeGame({"set_invisible_ctrls:shown|hidden_already|missing", "set_disable_ctrls:button|shown",
                          "inventory:on"});
    game->AddDelegate(&delegate);
    game->Init();
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(shown->IsEnabled());
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(toolbar->codes, (std::vector<int>{13}));

    // The interface switched away meanwhile (only the tool bar stays): the
    // game still holds what it must give back.
    g_guiManager->GetInterface(2)->m_vControls.clear();
    g_guiManager->GetInterface(2)->m_vControls.push_back(toolbar);
    game->Release();
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_TRUE(shown->IsEnabled());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(hiddenAlready->IsVisible());
    EXPECT_EQ(toolbar->codes, (std::vector<int>{13, 14}));

    // The destructor releases again: the opposite message a second time,
    // the states given back again, and nothing else twice.
    shown->SetVisible(false);
    game.reset();
    EXPECT_EQ(toolbar->codes, (std::vector<int>{13, 14, 14}));
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(delegate.released, 1);
}

TEST_F(BaseGameTest, AGameLocksTheStripsDragAndSetsItsLayoutUntilItsRelease)
{
    auto* toolbar = AddControl("toolbar_panel");
    intrusive_ptr<CInventory> strip(new CInventory());
    strip->SetName("inventory");
    strip->SetParamValue("max_visible", "6");
    strip->Init();
    GiveChildInterface(toolbar, {strip.get()});
    auto* wide = AddControl("wide_strip");
    wide->SetParamValue("max_visible", "9");

    auto game = MakeGame({"block_drag:on", "inv_params:wide_strip"});
    game->Init();
    EXPECT_TRUE(strip->IsDragLocked());
    EXPECT_EQ(strip->GetVisibleCount(), 9);

    game->Release();
    EXPECT_FALSE(strip->IsDragLocked());
    EXPECT_EQ(strip->GetVisibleCount(), 6) << "back to the strip's own layout";
    game.reset();
    EXPECT_FALSE(strip->IsDragLocked());
    // The strip answers the flights while it lives: it goes with the test.
    toolbar->GetChildInterface()->m_vControls.clear();
    DestroyElement(strip.get());
    strip.reset();
}

TEST_F(BaseGameTest, ReleaseTwiceSendsTheInventoryMessageTwice)
{
    auto* toolbar = AddControl<BaseGameTestControl>("toolbar_panel");
    auto game = MakeGame({"inventory:off"});
    game->Init();
    game->Release();
    game.reset();
    EXPECT_EQ(toolbar->codes, (std::vector<int>{14, 13, 13}));
}

TEST_F(BaseGameTest, MouseOverTheWindowCountsTheBackFromItsCornerAndTheFrameStrictlyInside)
{
    BaseGameTestPointer pointer;
    ScopedBind<LogicalPointer> bind(pointer);
    hgeSprite back(nullptr, 0.0f, 0.0f, 100.0f, 50.0f);
    hgeSprite frame(nullptr, 0.0f, 0.0f, 200.0f, 80.0f);
    const auto game = MakeGame({});
    game->m_vWindowOrigin = hgeVector(10.0f, 20.0f);
    game->m_pWindowBackSprite = &back;

    struct Case {
        hgeVector at;
        bool withFrame;
        bool over;
    };
    const Case cases[] = {
        {{10.0f, 20.0f}, false, true},    // left and top edges of the back count
        {{109.9f, 69.9f}, false, true},
        {{110.0f, 30.0f}, false, false},  // right edge does not
        {{30.0f, 70.0f}, false, false},   // nor the bottom edge
        {{150.0f, 60.0f}, false, false},  // outside, and no frame
        {{150.0f, 60.0f}, true, true},    // inside the frame
        {{210.0f, 60.0f}, true, false},   // frame's right edge
        {{150.0f, 100.0f}, true, false},  // frame's bottom edge
        {{9.0f, 60.0f}, true, false},
    };
    for (const Case& c : cases) {
        game->m_pWindowFrameSprite = c.withFrame ? &frame : nullptr;
        pointer.at = c.at;
        EXPECT_EQ(game->IsMouseOverGame(), c.over) << c.at.x << "," << c.at.y;
    }
    pointer.at = hgeVector(-50.0f, -50.0f);
    game->SetHoverCapture(nullptr, true);
    EXPECT_TRUE(game->IsMouseOverGame());
    game->Release();
    EXPECT_FALSE(game->IsMouseOverGame());
}

TEST_F(BaseGameTest, ThePersistentGameHasNoHintParticles)
{
    const auto game = MakeGame({});
    ASSERT_NE(game->m_pSceneHint, nullptr);
    ASSERT_NE(game->m_pInventoryHint, nullptr);
    EXPECT_EQ(game->m_pSceneHint->m_srParticleName, "Get_Hint");
    const intrusive_ptr<CParticleHint> hint = game->m_pSceneHint;
    game->Release();
    EXPECT_EQ(game->m_pSceneHint, nullptr);
    EXPECT_EQ(hint->m_vCalls, (std::vector<std::string>{"Init", "ClearHintSteps", "Release"}));

    CGameControlCenter::m_bCreatingPersistentGame = true;
    const auto persistent = MakeGame({});
    EXPECT_EQ(persistent->m_pSceneHint, nullptr);
    EXPECT_EQ(persistent->m_pInventoryHint, nullptr);
    EXPECT_EQ(persistent->m_nHintParticle1, -1);
}

TEST_F(BaseGameTest, ClassificationQueries)
{
    struct Case {
        int type;
        bool location;
        bool subGame;
        bool findType;
        int category;
    };
    const Case cases[] = {
        {0, false, false, true, 0},    {4, false, false, true, 0},  {157, false, false, true, 2},
        {43, false, false, true, 2},   {14, false, false, false, 1}, {5, false, true, true, 0},
        {0, true, false, false, 0},    {5, false, false, false, 0},
    };
    for (const Case& c : cases) {
        desc.Location = c.location;
        desc.sub_game = c.subGame;
        const auto game = MakeGame({}, c.type);
        EXPECT_EQ(IsFindTypeGame(game.get()), c.findType) << c.type;
        EXPECT_EQ(IsFindTypeDesc(&desc), c.findType) << c.type;
        EXPECT_EQ(game->GetGameCategory(), c.category) << c.type;
    }
    desc.Location = false;
    desc.sub_game = false;
    // Any game counts as a collection game while the main game is one.
    TGame mainDesc;
    mainDesc.game_type = 157;
    BaseGameTestGame mainGame;
    mainGame.SetGameDesc(&mainDesc);
    CGameControlCenter::m_pMainGame = &mainGame;
    EXPECT_EQ(MakeGame({}, 0)->GetGameCategory(), 2);
    CGameControlCenter::m_pMainGame = nullptr;

    EXPECT_TRUE(MakeGame({"parent_minigame:3"})->IsChildGame());
    EXPECT_FALSE(MakeGame({})->IsChildGame());
    EXPECT_TRUE(MakeGame({"morph_object:1"})->IsMorphGame());
    EXPECT_TRUE(MakeGame({}, 1000)->IsMorphGame());
    EXPECT_FALSE(MakeGame({"morph_object:2"})->IsMorphGame());
}

TEST_F(BaseGameTest, LookupsOverSubGamesPromptsAndTheProfileRecord)
{
    const auto game = MakeGame({});
    desc.n = 4;
    TSubGameDesc entry;
    entry.game = 12;
    entry.clk_object = "door";
    entry.inventory_link = true;
    entry.states = {1, 2};
    game->m_vSubGames.push_back(entry);
    EXPECT_EQ(game->FindSubGameDesc(13), nullptr);
    ASSERT_NE(game->FindSubGameDesc(12), nullptr);
    EXPECT_EQ(game->FindInventorySubGame("door", nullptr, nullptr, 2), 12);
    EXPECT_EQ(game->FindInventorySubGame("door", nullptr, nullptr, 0), -1);
    game->m_vSubGames[0].inventory_link = false;
    EXPECT_EQ(game->FindInventorySubGame("door", nullptr, nullptr, 2), -1);

    // A prompt trigger fires once.
    game->m_mapPromptTriggers[1]["key"] = "note_key#key";
    game->m_mapPromptTriggers[2]["5"] = "note_half#5";
    game->FirePromptsByName("key");
    game->FirePromptsByName("key");
    game->FirePromptsByName(nullptr);
    game->FirePromptsByCount(5);
    game->FirePromptsByCount(5);
    EXPECT_EQ(game->m_vPromptQueue, (std::vector<std::string>{"note_key#key", "note_half#5"}));

    // The profile's record of the game: asked, never made; made once.
    EXPECT_EQ(game->GetProfileGameState(true), nullptr);  // no profile
    test::UseProfile(L"Tester");
    EXPECT_EQ(game->GetProfileGameState(false), nullptr);
    std::map<std::string, std::string>* record = game->GetProfileGameState(true);
    ASSERT_NE(record, nullptr);
    (*record)["slider"] = "3";
    EXPECT_EQ(game->GetProfileGameState(false), record);
    test::ClearProfiles();
}

TEST(BaseGameText, SplitStringIntoDropsEmptyPieces)
{
    std::vector<std::string> pieces{"old"};
    SplitStringInto("a;;b|c;", ";|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
    SplitStringInto("", ";", pieces);
    EXPECT_TRUE(pieces.empty());
}

}  // namespace
