// A game in a mini window: the opening effect (a preset on the game's root
// and a flight from the point where it was opened), the closing effect that
// hands the game back to the control center, the blackout over the scene
// below, the window back object and the state frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "game/services/GameWindowHost.h"
#include "media/CSoundSystem.h"
#include "objects/BaseObject.h"
#include "objects/TweenPresets.h"
#include "objects/TweensPool.h"
#include "scene/BaseSprite.h"
#include "scene/ExpandingSprite.h"
#include "support/SoundDataKit.h"
#include "support/StageDouble.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"
#include "xml/TSubGameDesc.h"

namespace {

// The control center as the window sees it: one sub-game entry for every
// game, and a record of the windows it was asked to close.
class WindowHostDouble : public GameWindowHost {
public:
    const TSubGameDesc* FindSubGameEntry(int) override { return hasEntry ? &entry : nullptr; }
    BaseObject* MiniWindowCloseButton() override { return closeButton; }
    bool IsGameDone(const CBaseGame*) override { return done; }
    void CloseMiniWindow(CBaseGame* game, bool keepParent, bool force) override
    {
        closed.push_back(game);
        EXPECT_FALSE(keepParent);
        EXPECT_FALSE(force);
    }

    TSubGameDesc entry;
    bool hasEntry = true;
    bool done = false;
    BaseObject* closeButton = nullptr;
    std::vector<CBaseGame*> closed;
};

TweenTransform WindowStep(const char* type, const char* a, const char* b, float duration, float delay = 0.0f)
{
    TweenTransform step;
    step.type = type;
    step.param1 = a;
    step.param2 = b;
    step.duration = duration;
    step.delay = delay;
    step.type_int = "ease_linear";
    return step;
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening: a fade of 300 ms beside a scale of 100 ms delay + 800 ms,
        // so the preset lasts 900 ms. Closing: 900 ms in one list.
        TweensPool open;
        open.name = "win_open";
        open.queue_array = {{WindowStep("alpha", "255", "0", 300.0f)},
                            {WindowStep("scale", "1", "1", 800.0f, 100.0f)}};
        TweensPool close;
        close.name = "win_close";
        close.queue_array = {{WindowStep("scale", "0.5", "0.5", 400.0f), WindowStep("alpha", "0", "0", 500.0f)}};
        TweenPresets::SetGuiTweens({open, close});

        host.entry.game = 5;
        host.entry.sub_game_block.tween_open = "win_open";
        host.entry.sub_game_block.tween_close = "win_close";
        host.entry.sub_game_block.time_open_move = -1;

        description.n = 5;
        description.game_type = 3;
        game.SetGameDesc(&description);
        stage.root = sceneRoot.get();
        game.GetRootRef()->SetPos(hgeVector(100.0f, 50.0f));
    }

    void TearDown() override
    {
        game.ShowInScene(false);
        TweenPresets::Clear();
    }

    // Steps the root's tweens as the frames do, in steps of at most 100 ms,
    // then once more with no time: a tween tells of its end one step after
    // it wrote its last value.
    void Advance(int ms)
    {
        const intrusive_ptr<BaseGameRender> root = game.GetRootRef();
        while (ms > 0) {
            const int step = ms < 100 ? ms : 100;
            // Half a millisecond more: the tweens count whole milliseconds
            // and drop the fraction.
            root->UpdateTweens((static_cast<float>(step) + 0.5f) / 1000.0f);
            ms -= step;
        }
        root->UpdateTweens(0.0f);
    }

    hgeVector RootPosition() { return game.GetRootRef()->GetPosition(); }

    WindowHostDouble host;
    ScopedBind<GameWindowHost> hostBind{host};
    test::BoundStage stage;
    intrusive_ptr<BaseObject> sceneRoot{new BaseObject()};
    TGame description;
    CFindObject game;
};

TEST_F(GameWindow, OpensFromItsOpeningPointInTwoThirdsOfThePresetAndIsOpenWhenThePresetEnds)
{
    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.PlayOpenEffect();
    EXPECT_EQ(game.GetOpeningState(), 1);
    EXPECT_FLOAT_EQ(RootPosition().x, 500.0f) << "the window starts where it was opened";
    EXPECT_FLOAT_EQ(RootPosition().y, 400.0f);

    Advance(599);
    EXPECT_GT(RootPosition().x, 100.0f) << "still in flight";
    Advance(1);
    EXPECT_FLOAT_EQ(RootPosition().x, 100.0f) << "the flight lasts 600 ms";
    EXPECT_FLOAT_EQ(RootPosition().y, 50.0f);
    EXPECT_EQ(game.GetOpeningState(), 1);

    Advance(299);
    EXPECT_EQ(game.GetOpeningState(), 1);
    Advance(1);
    EXPECT_EQ(game.GetOpeningState(), 2) << "open when the 900 ms preset ends";
    EXPECT_TRUE(host.closed.empty());
}

TEST_F(GameWindow, ClosesAfterThePresetWithItsFlightBackAndHandsTheGameToTheControlCenter)
{
    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.PlayOpenEffect();
    Advance(900);
    ASSERT_EQ(game.GetOpeningState(), 2);

    game.PlayFrameEffect(false);
    EXPECT_EQ(game.GetOpeningState(), 3);
    Advance(899);
    EXPECT_TRUE(host.closed.empty());
    EXPECT_LT(RootPosition().x, 500.0f) << "the flight back lasts as long as the preset";
    Advance(1);
    EXPECT_FLOAT_EQ(RootPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(RootPosition().y, 400.0f);
    ASSERT_EQ(host.closed.size(), 1u) << "closed once, after 900 ms";
    EXPECT_EQ(host.closed[0], &game);
    Advance(1000);
    EXPECT_EQ(host.closed.size(), 1u);
}

TEST_F(GameWindow, ClosingPlaysTheGamesCloseSound)
{
    test::SoundDataTree tree;
    ASSERT_TRUE(tree.Engine());
    tree.WriteFile("shut.ogg", test::OggTone(2000));
    tree.WriteText("data/scripts/system/sounds.xml",
                   "<Settings><Item><Name>shut</Name><Value>shut.ogg</Value></Item></Settings>");
    CSoundSystem::ResetState();
    CSoundSystem::Init();
    game.SetParamStrings({"close_sound:shut"});
    if (game.GetParam("close_sound").empty()) {
        CSoundSystem::ResetState();
        GTEST_SKIP() << "the game's parameters are not read yet";
    }

    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.FinishOpenEffect();
    EXPECT_FALSE(CSoundSystem::IsPlaying("shut"));
    game.PlayFrameEffect(false);
    EXPECT_TRUE(CSoundSystem::IsPlaying("shut"));
    CSoundSystem::ResetState();
}

TEST_F(GameWindow, OpenedInPlaceTheWindowClosesWithThePresetAloneAndNoSound)
{
    game.ShowInScene(true);
    game.PlayOpenEffect();
    EXPECT_FLOAT_EQ(RootPosition().x, 100.0f) << "no flight: the window opens where it stands";
    Advance(900);
    ASSERT_EQ(game.GetOpeningState(), 2);

    game.PlayFrameEffect(false);
    Advance(899);
    EXPECT_TRUE(host.closed.empty());
    Advance(1);
    EXPECT_EQ(host.closed.size(), 1u);
    EXPECT_FLOAT_EQ(RootPosition().x, 100.0f);
}

TEST_F(GameWindow, AnImmediateCloseCutsTheEffectShortAndClosesOnce)
{
    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.PlayOpenEffect();
    Advance(900);
    game.PlayFrameEffect(true);
    Advance(1);
    EXPECT_EQ(host.closed.size(), 1u) << "a zero-length tween closes the window at once";
    Advance(1000);
    EXPECT_EQ(host.closed.size(), 1u) << "the cut preset does not close it again";
}

TEST_F(GameWindow, WithoutASubGameEntryTheWindowOpensAtOnceAndClosesWithoutAnEffect)
{
    host.hasEntry = false;
    game.ShowInScene(true);
    game.PlayOpenEffect();
    EXPECT_EQ(game.GetOpeningState(), 2);
    game.PlayFrameEffect(false);
    EXPECT_TRUE(host.closed.empty());
    Advance(1);
    EXPECT_EQ(host.closed.size(), 1u);
}

TEST_F(GameWindow, AMissingOpeningPresetOpensTheWindowAtOnceInsteadOfLeavingItOpening)
{
    host.entry.sub_game_block.tween_open = "no_such_preset";
    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.PlayOpenEffect();
    EXPECT_EQ(game.GetOpeningState(), 2);
    EXPECT_FLOAT_EQ(RootPosition().x, 100.0f) << "at its place, not at the opening point";
    EXPECT_EQ(game.GetRootRef()->GetOpacity(), 255.0f);
}

TEST_F(GameWindow, AReleasedGameIsNotHandedBackWhenItsClosingEffectEnds)
{
    game.m_vOpeningPoint = hgeVector(500.0f, 400.0f);
    game.ShowInScene(true);
    game.PlayFrameEffect(false);
    const intrusive_ptr<BaseGameRender> root = game.GetRootRef();
    root->m_pGame = nullptr;  // what the game's release does to its root
    Advance(1000);
    EXPECT_TRUE(host.closed.empty());
}

TEST_F(GameWindow, ThePresetCallbackFiresWithTheLongestListIncludingItsDelays)
{
    TweensPool preset;
    preset.queue_array = {{WindowStep("alpha", "10", "0", 300.0f, 200.0f)}, {WindowStep("alpha", "20", "0", 800.0f)}};
    std::vector<CBaseGame*> calls;
    CBaseGame::PlayFrameTweenPreset(&preset, game.GetRootRef().get(), "probe",
                                    [&calls](CBaseGame* g) { calls.push_back(g); });
    Advance(799);
    EXPECT_TRUE(calls.empty());
    Advance(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], &game);

    // A target that is no game's root gets no game.
    intrusive_ptr<BaseObject> other(new BaseObject());
    CBaseGame::PlayFrameTweenPreset(&preset, other.get(), "probe", [&calls](CBaseGame* g) { calls.push_back(g); });
    other->UpdateTweens(0.8005f);
    other->UpdateTweens(0.0f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], nullptr);
    const size_t running = other->GetTweens().size();
    CBaseGame::PlayFrameTweenPreset(nullptr, other.get(), "probe", [&calls](CBaseGame* g) { calls.push_back(g); });
    EXPECT_EQ(other->GetTweens().size(), running) << "no preset, nothing runs";
}

// ---------------------------------------------------------------- blackout

BaseObject* FindBlackout(BaseObject* root)
{
    return root->FindChild("blackout_frame").get();
}

TEST_F(GameWindow, TheBlackoutFollowsTheRootsAlphaBelowTheWindow)
{
    description.blackout = 200;
    game.SetWindowLayer(1000);
    game.ShowInScene(true);
    EXPECT_EQ(game.GetRootRef()->GetParent(), sceneRoot.get());
    BaseObject* blackout = FindBlackout(sceneRoot.get());
    ASSERT_NE(blackout, nullptr);
    EXPECT_EQ(blackout->GetLayer(), 970);
    EXPECT_EQ(blackout->GetOpacity(), 200.0f);

    game.SetAlpha(127.9f);
    game.UpdateBlackoutAlpha();
    EXPECT_EQ(blackout->GetOpacity(), 99.0f) << "127 / 255 x 200, truncated";

    description.blackout = -1;
    game.UpdateBlackoutAlpha();
    EXPECT_EQ(blackout->GetOpacity(), static_cast<float>(static_cast<int>(127.0f / 255.0f * g_gameParams.black_alpha_frames)));

    game.ShowInScene(false);
    EXPECT_EQ(game.GetRootRef()->GetParent(), nullptr);
    EXPECT_EQ(FindBlackout(sceneRoot.get()), nullptr);
    game.ShowInScene(true);
    EXPECT_EQ(FindBlackout(sceneRoot.get()), blackout) << "the same overlay comes back";
}

TEST_F(GameWindow, OnlyAddedGamesThatWantItGetABlackout)
{
    struct Case {
        int type;
        bool noBlackout;
        const char* param;
        bool wanted;
    };
    for (const Case& c : {Case{0, false, nullptr, false}, Case{3, false, nullptr, true}, Case{3, true, nullptr, false},
                          Case{2000, false, nullptr, false}, Case{2000, false, "simulate_blackout:1", true}}) {
        TGame desc;
        desc.game_type = c.type;
        desc.no_blackout = c.noBlackout;
        if (c.param)
            desc.game_params.push_back(c.param);
        CFindObject other;
        other.SetGameDesc(&desc);
        other.ShowInScene(true);
        EXPECT_EQ(FindBlackout(sceneRoot.get()) != nullptr, c.wanted) << "type " << c.type;
        other.ShowInScene(false);
    }
}

// ------------------------------------------------------ back and frames

TEST_F(GameWindow, TheBackObjectSitsAtTheWindowOriginAndTurnsToTheDoneSprite)
{
    hgeSprite back(0, 0.0f, 0.0f, 10.0f, 10.0f);
    hgeSprite done(0, 0.0f, 0.0f, 10.0f, 10.0f);
    game.m_vWindowOrigin = hgeVector(40.0f, 30.0f);
    game.m_fWindowScale = 0.5f;
    game.SetWindowLayer(1000);
    game.SetBackSprite(&back);
    auto* object = dynamic_cast<BaseSprite*>(game.m_pWindowBackObject.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_pSprite, &back);
    EXPECT_EQ(object->GetParent(), game.GetRootRef().get());
    EXPECT_EQ(object->GetLayer(), 1000);
    EXPECT_FLOAT_EQ(object->GetPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(object->GetScale().x, 0.5f);

    game.SetAlpha(300.0f);
    EXPECT_EQ(object->GetOpacity(), 44.0f) << "300 modulo 256";

    game.m_pWindowBackDoneSprite = &done;
    host.done = true;
    game.SetBackSprite(&back);
    EXPECT_EQ(object->m_pSprite, &done);
}

TEST_F(GameWindow, TheFrameOfThePlayStateIsShownAndTheOthersLeave)
{
    hgeSprite picture(0, 0.0f, 0.0f, 16.0f, 16.0f);
    intrusive_ptr<ExpandingSprite> frames[3];
    for (int i = 0; i < 3; ++i) {
        frames[i] = new ExpandingSprite(&picture);
        frames[i]->SetWidth(200.0f);
        frames[i]->SetHeight(100.0f);
        game.m_pStateFrames[i] = frames[i];
    }
    game.m_vWindowOrigin = hgeVector(40.0f, 30.0f);
    game.m_vFrameOffset = hgeVector(-5.0f, -6.0f);
    BaseObject* root = game.GetRootRef().get();

    game.m_nFrameState = 0;
    game.SetFrameShown(true);
    EXPECT_EQ(frames[0]->GetParent(), root) << "before play: the before frame";
    EXPECT_EQ(frames[1]->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(frames[0]->GetPosition().x, 35.0f);
    EXPECT_FLOAT_EQ(frames[0]->GetPosition().y, 24.0f);
    EXPECT_EQ(game.SelectStateObject(), frames[0].get());

    game.m_nFrameState = 1;
    game.UpdateStateFrame();
    EXPECT_EQ(frames[1]->GetParent(), root) << "in play: the main frame";
    EXPECT_EQ(frames[0]->GetParent(), nullptr);

    game.m_nFrameState = 2;
    game.UpdateStateFrame();
    EXPECT_EQ(frames[2]->GetParent(), root) << "after play: the after frame";
    EXPECT_EQ(frames[1]->GetParent(), nullptr);

    game.SetFrameShown(false);
    EXPECT_EQ(frames[2]->GetParent(), nullptr);

    // A frame on an overlay layer, and a window at the origin, never show.
    game.SetFrameShown(true);
    frames[2]->SetLayerTag(9000);
    game.UpdateStateFrame();
    EXPECT_EQ(frames[2]->GetParent(), nullptr);
    frames[2]->SetLayerTag(0);
    game.m_vWindowOrigin = hgeVector();
    game.UpdateStateFrame();
    EXPECT_EQ(frames[2]->GetParent(), nullptr);

    // Without its own frame a state shows the main one.
    game.m_pStateFrames[0] = nullptr;
    game.m_nFrameState = 0;
    EXPECT_EQ(game.SelectStateObject(), frames[1].get());
}

TEST_F(GameWindow, TheWindowCoversTheLogicalScreenFromItsOrigin)
{
    game.m_vWindowOrigin = hgeVector(100.0f, 50.0f);
    EXPECT_TRUE(game.IsPointInWindow(hgeVector(100.0f, 50.0f)));
    EXPECT_TRUE(game.IsPointInWindow(hgeVector(1123.0f, 817.0f)));
    EXPECT_FALSE(game.IsPointInWindow(hgeVector(1124.0f, 60.0f)));
    EXPECT_FALSE(game.IsPointInWindow(hgeVector(99.0f, 60.0f)));
}

}  // namespace
