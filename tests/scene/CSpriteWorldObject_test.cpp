// The sprite world object through real objects and pixels: mask hits and
// their intersect actions, the over sprite and its game events, swaps and
// their cross-fade, the over flag, state changes and the found effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneDrawKit.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "objects/CEventsManager.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/services/GuiQueries.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "support/ScreenServicesKit.h"
#include "xml/GameParams.h"
#include "xml/THOScene.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Records the objects that the intersect actions ask to iterate.
class RecordingActionHooks : public CActionHooks {
public:
    void IterateObjects(const std::string& objectName) override { iterated.push_back(objectName); }
    std::vector<std::string> iterated;
};

// Counts the game events an object sends, with the first argument.
struct EventLog {
    int count = 0;
    std::string argument;
    static void OnEvent(void*, void* context)
    {
        auto* log = static_cast<EventLog*>(context);
        ++log->count;
        log->argument = CEventsManager::GetArgument(0).value_or("");
    }
};

class SpriteWorldObjects : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        desc.name = "cup";
        desc.type = "cups";
        desc.states.resize(2);
        object.reset(new CSpriteWorldObject(nullptr));
        object->m_pDescription = &desc;
        object->SetPos(100.0f, 100.0f);
        object->UpdateGlobalTransform();
    }
    void TearDown() override
    {
        CEventsManager::RemoveSender(object.get());
        object.reset();
        DrawBench::TearDown();
    }
    TStateHidingObjDesc& State(int i = 0) { return desc.states[static_cast<size_t>(i)]; }
    void Listen(int id, EventLog* log)
    {
        CEventsManager::AddListener(1, id, object.get(), log, &EventLog::OnEvent, false);
    }
    void RenderObject()
    {
        object->UpdateGlobalTransform();
        object->Render(DefaultState());
    }

    RecordingActionHooks actionHooks;
    ScopedBind<CActionHooks> actionHooksBind{actionHooks};
    // The pointer far off at the origin.
    test::BoundPointer pointer{[](float* x, float* y) { *x = 0.0f, *y = 0.0f; }};
    THidingObjectDesc desc;
    intrusive_ptr<CSpriteWorldObject> object;
};

// Left half of a 16 x 16 mask set, right half clear.
struct HalfMask {
    HalfMask()
    {
        for (int y = 0; y < 16; ++y)
            bits[static_cast<size_t>(y * 2)] = 0xFF;
        mask = std::make_shared<ClickMask>(ClickMask{bits.data(), static_cast<uint32_t>(bits.size()), 16.0f, 16.0f});
    }
    std::vector<uint8_t> bits = std::vector<uint8_t>(32, 0);
    std::shared_ptr<ClickMask> mask;
};

TEST_F(SpriteWorldObjects, TheMaskDecidesAndAHitRunsTheIntersectActions)
{
    HalfMask half;
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16);  // opaque everywhere
    state.m_pMask = half.mask;
    TAction action;
    action.event = "OnMouseIntersect";
    action.type = "IterateState";
    action.params.SetMemberString("name", "lamp");
    state.actions.push_back(action);
    TAction other = action;
    other.event = "Click";
    state.actions.push_back(other);

    // Opaque sprite, clear mask bit: a miss, and nothing runs.
    EXPECT_FALSE(object->HitTest(hgeVector(112.0f, 104.0f)));
    EXPECT_TRUE(actionHooks.iterated.empty());
    // A set bit: a hit that runs only the intersect action.
    EXPECT_TRUE(object->HitTest(hgeVector(103.0f, 104.0f)));
    EXPECT_EQ(actionHooks.iterated, std::vector<std::string>{"lamp"});

    // Showing the second sprite with only the state's mask: the mask answers
    // alone and the actions stay quiet.
    object->SetFirstSprite(false);
    EXPECT_TRUE(object->HitTest(hgeVector(103.0f, 104.0f)));
    EXPECT_FALSE(object->HitTest(hgeVector(112.0f, 104.0f)));
    EXPECT_EQ(actionHooks.iterated.size(), 1u);

    // Hidden, or locked in a tween: no hit at all.
    object->SetFirstSprite(true);
    object->SetLockState(false);
    EXPECT_FALSE(object->HitTest(hgeVector(103.0f, 104.0f)));
    object->SetLockState(true);
    object->SetVisible(false);
    EXPECT_FALSE(object->HitTest(hgeVector(103.0f, 104.0f)));
}

TEST_F(SpriteWorldObjects, RenderDrawsTheStateSpriteThenFadesTheOverSpriteInAndOut)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16, kRed);
    state.m_pOverSprite = MakeSprite(16, 16, kGreen);
    state.over_sprite = "cup_over";
    state.over_sprite_change_speed = 400.0f;
    EventLog started, ended;
    Listen(41, &started);
    Listen(42, &ended);
    scenekit::TimerDeltas deltas(engine, 0.25f);  // 100 alpha a frame

    RenderObject();
    EXPECT_EQ(Pixel(108, 108), 0xFF0000u);
    EXPECT_EQ(started.count, 0);

    object->SetOver(true, false);
    for (int frame = 0; frame < 4; ++frame) {
        engine->Gfx_Clear(scenekit::kBlack);
        RenderObject();
    }
    EXPECT_EQ(object->m_overAlpha, 255.0f);
    EXPECT_EQ(Pixel(108, 108), 0x00FF00u);  // the state sprite gave way entirely
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(ended.count, 0);

    object->SetOver(false, false);
    for (int frame = 0; frame < 4; ++frame) {
        engine->Gfx_Clear(scenekit::kBlack);
        RenderObject();
    }
    EXPECT_EQ(object->m_overAlpha, 0.0f);
    EXPECT_EQ(Pixel(108, 108), 0xFF0000u);
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(ended.count, 1);

    // A disabled object keeps its over sprite away.
    object->SetEnabled(false);
    object->SetOver(true, false);
    RenderObject();
    EXPECT_EQ(object->m_overAlpha, 0.0f);
}

TEST_F(SpriteWorldObjects, OverdrawKeepsTheStateSpriteOpaqueUnderTheOverSprite)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16, kRed);
    state.m_pOverSprite = MakeSprite(8, 16, kGreen);  // covers only the left half
    state.overdraw = true;
    object->m_forcedOver = 1;
    object->m_overAlpha = 255.0f;
    RenderObject();
    EXPECT_EQ(Pixel(104, 108), 0x00FF00u);
    EXPECT_EQ(Pixel(12 + 100, 108), 0xFF0000u);
}

// The GUI's busy count: the blocking dialogs the test opens.
class DialogCountGui : public GuiQueries {
public:
    int BlockingDialogCount() override { return open; }
    int open = 0;
};

// The pointer over an object of the current scene lights it up, unless a
// blocking dialog is open: then nothing under the dialog counts as
// hovered, and a lit object fades back.
TEST_F(SpriteWorldObjects, TheOverSpriteAnswersThePointerOnlyWhileNoBlockingDialogIsOpen)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16, kRed);
    state.m_pOverSprite = MakeSprite(16, 16, kGreen);
    state.over_sprite = "cup_over";
    state.over_sprite_change_speed = 400.0f;
    HalfMask half;
    state.m_pMask = half.mask;
    GameEntry* entry = CWorldObjectRegistry::AddGame(TWorldField{}, nullptr);
    entry->objects.push_back(object.get());
    test::BoundPointer onTheCup{[](float* x, float* y) { *x = 104.0f, *y = 108.0f; }};
    DialogCountGui gui;
    ScopedBind<GuiQueries> guiBind{gui};
    scenekit::TimerDeltas deltas(engine, 0.25f);  // 100 alpha a frame
    EventLog started;
    Listen(41, &started);

    auto renderFrames = [&]() {
        for (int frame = 0; frame < 4; ++frame) {
            engine->Gfx_Clear(scenekit::kBlack);
            RenderObject();
        }
    };
    struct Step {
        int openDialogs;
        uint32_t pixel;
        float overAlpha;
    };
    for (const Step& step : {Step{1, 0xFF0000u, 0.0f}, Step{0, 0x00FF00u, 255.0f}, Step{2, 0xFF0000u, 0.0f}}) {
        SCOPED_TRACE(step.openDialogs);
        gui.open = step.openDialogs;
        renderFrames();
        EXPECT_EQ(object->m_overAlpha, step.overAlpha);
        EXPECT_EQ(Pixel(104, 108), step.pixel);
    }
    EXPECT_EQ(started.count, 1) << "only the free pointer lit it";

    entry->objects.clear();
    CWorldObjectRegistry::ReleaseAllGames();
}

TEST_F(SpriteWorldObjects, SetOverNeedsAnOverSpriteUnlessForced)
{
    struct Case {
        const char* overSprite;
        bool force;
        uint8_t expected;
    };
    for (Case c : {Case{"", false, 0}, Case{"", true, 1}, Case{"cup_over", false, 1}, Case{"cup_over", true, 1}}) {
        State().over_sprite = c.overSprite;
        object->m_forcedOver = 0;
        object->SetOver(true, c.force);
        EXPECT_EQ(object->m_forcedOver, c.expected) << c.overSprite << " " << c.force;
    }
    object->SetOver(false, false);
    EXPECT_EQ(object->m_forcedOver, 0);
}

TEST_F(SpriteWorldObjects, ASwapCrossFadesOnceAndReportsItsEnd)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16, kRed);
    state.m_pSecondSprite = MakeSprite(16, 16, kBlue);
    state.m_actionType = ActionTypes::SwapSpriteStates;
    state.speed_iterate = 300;
    EventLog done;
    Listen(43, &done);

    object->StartMaskSwap(false);
    EXPECT_FALSE(object->IsFirstSprite());
    EXPECT_EQ(object->m_pSwapFrom, state.m_pSprite);
    EXPECT_EQ(object->m_pSwapTo, state.m_pSecondSprite);
    EXPECT_EQ(object->m_swapFade, 255.0f);

    // A second swap while the first fades does nothing.
    object->StartMaskSwap(false);
    EXPECT_FALSE(object->IsFirstSprite());
    EXPECT_EQ(object->m_pSwapFrom, state.m_pSprite);

    // Half way the two pictures mix.
    object->Update(0.5f);
    EXPECT_TRUE(object->IsMaskSwapping());
    RenderObject();
    const uint32_t mid = Pixel(108, 108);
    EXPECT_GT(mid & 0xFF0000u, 0u);
    EXPECT_GT(mid & 0x0000FFu, 0u);

    object->Update(0.5f);
    EXPECT_FALSE(object->IsMaskSwapping());
    EXPECT_EQ(object->m_maskSwap, 0);
    EXPECT_EQ(done.count, 1);

    engine->Gfx_Clear(scenekit::kBlack);
    RenderObject();
    EXPECT_EQ(Pixel(108, 108), 0x0000FFu);

    // Back again: now a swap may start.
    object->StartMaskSwap(false);
    EXPECT_TRUE(object->IsFirstSprite());
    EXPECT_EQ(object->m_pSwapFrom, state.m_pSecondSprite);
    EXPECT_EQ(object->m_pSwapTo, state.m_pSprite);
}

TEST_F(SpriteWorldObjects, ASwapNeedsBothSpritesAndAFastSwapEndsAtOnce)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(16, 16, kRed);
    object->StartMaskSwap(false);
    EXPECT_TRUE(object->IsFirstSprite());
    EXPECT_FALSE(object->IsMaskSwapping());

    state.m_pSecondSprite = MakeSprite(16, 16, kBlue);
    state.swap_fast_iterate = true;
    state.translate_time = 0.0f;
    object->StartMaskSwap(false);
    object->Update(0.01f);
    EXPECT_FALSE(object->IsMaskSwapping());
}

TEST_F(SpriteWorldObjects, StateChangesCrossFadeAsTheStateAsks)
{
    hgeSprite* sprite = MakeSprite(16, 16, kRed);
    struct Case {
        bool fast;
        bool slow;
        bool fading;
    };
    for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, true, false}}) {
        object->m_nCurrentState = 0;  // each case leaves the first state
        State().m_pSprite = sprite;
        State().fast_iterate = c.fast;
        State().slow_iterate = c.slow;
        object->StopMaskSwap();
        object->m_swapFade = 0.0f;
        object->m_overAlpha = 200.0f;
        object->m_swapOffset = hgeVector(5.0f, 5.0f);
        object->IterateState(-1, false);
        EXPECT_EQ(object->m_pSwapFrom != nullptr, c.fading) << c.fast << c.slow;
        EXPECT_EQ(object->m_swapFade, c.fading ? 255.0f : 0.0f) << c.fast << c.slow;
        EXPECT_EQ(object->m_overAlpha, 0.0f);
        EXPECT_EQ(object->m_swapOffset, hgeVector());
    }
}

TEST_F(SpriteWorldObjects, FoundEffectsByMode)
{
    State().m_pSprite = MakeSprite(16, 16, kRed);
    const bool savedFly = g_gameParams.hidden_object_fly;

    // Flying without a scene game: it waits in the flying mode.
    g_gameParams.hidden_object_fly = true;
    object->OnFound();
    EXPECT_EQ(object->m_scaleEffectMode, 3);
    EXPECT_EQ(object->m_pAcceptEffect, nullptr);
    object->Update(0.1f);
    EXPECT_EQ(object->m_scaleEffectMode, 3);
    g_gameParams.hidden_object_fly = savedFly;

    // The scale-and-fade: mode 1 until the object leaves the scene.
    object->OnFound();
    EXPECT_EQ(object->m_scaleEffectMode, 1);
    ASSERT_NE(object->m_pAcceptEffect, nullptr);
    object->Update(0.05f);
    EXPECT_EQ(object->m_scaleEffectMode, 1);

    // The scale effect returns to the normal mode once it has run.
    desc.m_pSprite = State().m_pSprite;
    object->PlayScaleEffect();
    EXPECT_EQ(object->m_scaleEffectMode, 2);
    for (int i = 0; i < 200 && object->m_scaleEffectMode == 2; ++i)
        object->Update(0.05f);
    EXPECT_EQ(object->m_scaleEffectMode, 0);

    delete object->m_pAcceptEffect;
    object->m_pAcceptEffect = nullptr;
}

TEST_F(SpriteWorldObjects, SpriteQueriesFollowTheShownSprite)
{
    TStateHidingObjDesc& state = State();
    state.m_pSprite = MakeSprite(4, 4);
    state.m_pSecondSprite = MakeSprite(4, 4);
    state.m_pOverSprite = MakeSprite(4, 4);
    state.m_pOverSecondSprite = MakeSprite(4, 4);
    state.m_pMaskSecondSprite = MakeSprite(4, 4);
    state.over_sprite_second_state = "cup_over2";
    state.m_actionType = ActionTypes::SwapSpriteStates;

    EXPECT_EQ(object->GetOverSprite(), state.m_pOverSprite);
    EXPECT_EQ(object->GetHitSprite(), state.m_pSprite);
    object->SetFirstSprite(false);
    EXPECT_EQ(object->GetOverSprite(), state.m_pOverSecondSprite);
    EXPECT_EQ(object->GetHitSprite(), state.m_pMaskSecondSprite);

    state.intersect_through = true;
    EXPECT_FALSE(object->IsPickable());
    object->m_pDescription = nullptr;
    EXPECT_EQ(object->GetCurrentSprite(), nullptr);
    EXPECT_EQ(object->GetHitSprite(), nullptr);
    EXPECT_TRUE(object->IsPickable());
}

}  // namespace
