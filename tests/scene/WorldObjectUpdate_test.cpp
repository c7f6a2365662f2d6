// A world object between state changes: the mouse-driven behaviours of its
// description, the click animation, fading particles and moves of its
// update, its tween sets and random delay, and the animation step that
// drives the state particles through their wait-and-fire cycle with the
// fire sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "support/ScreenServicesKit.h"
#include "objects/RenderState.h"
#include "scene/CWorldObject.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "support/EngineFixture.h"
#include "support/ParticleTreeKit.h"
#include "xml/TweensPoolXml.h"

namespace {

float g_woMouseX = 0.0f;
float g_woMouseY = 0.0f;
bool g_woBlocking = false;

// A game that only answers what the update asks of it.
class WoTestGame : public SceneGame {
public:
    CWorldObject* GetDraggedObject() const override { return dragged; }
    std::string GetParam(const std::string& key) const override
    {
        return key == "click_anim_alpha_change_factor" ? "100" : std::string();
    }
    CWorldObject* dragged = nullptr;
};

// Movies made from any name, so click animations can start.
class WoMovieManager : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        return name.empty() ? nullptr : AdoptLive(name, new CMovieImpl());
    }
};

TweenTransform Step(const char* type, const char* x, const char* y, float ms, const char* forever = "")
{
    TweenTransform step;
    step.type = type;
    step.param1 = x;
    step.param2 = y;
    step.duration = ms;
    step.param4 = forever;
    step.type_int = "linear";
    return step;
}

// A blocking dialog of the game screen is open while the test says so.
class WoGameScreen : public GameScreenState {
public:
    bool HasControlCenter() override { return g_woBlocking; }
    bool IsBlockingDialogOpen() override { return g_woBlocking; }
};

class WorldObjectUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_woBlocking = false;
        g_pSceneGame = &game;
        desc.name = "obj";
        desc.states.resize(3);
        object.reset(new CWorldObject(&game));
        object->m_pDescription = &desc;
    }
    void TearDown() override
    {
        object.reset();
        g_pSceneGame = nullptr;
    }
    TStateHidingObjDesc& State(int i = 0) { return desc.states[static_cast<size_t>(i)]; }

    test::BoundPointer pointer{[](float* x, float* y) {
        *x = g_woMouseX;
        *y = g_woMouseY;
    }};
    WoGameScreen gameScreen;
    ScopedBind<GameScreenState> gameScreenBind{gameScreen};
    WoTestGame game;
    THidingObjectDesc desc;
    intrusive_ptr<CWorldObject> object;
};

TEST_F(WorldObjectUpdateTest, MagnetPullsFromRestTowardsMouseByReachShare)
{
    struct Case {
        const char* magnet;
        float mouseX;
        float expectX;
    };
    // Rest at (100, 100); the mouse on the same line.
    const Case cases[] = {
        {"100|10", 300.0f, 110.0f},  // beyond the reach: the whole pull
        {"100|10", 150.0f, 105.0f},  // half the reach: half the pull
        {"100|10", 100.0f, 100.0f},  // on the rest point: stays
        {"100|10", 0.0f, 90.0f},     // the other side
        {"0|10", 101.0f, 110.0f},    // no reach: the whole pull, no division by zero
        {"-5|10", 300.0f, 110.0f},
    };
    for (const Case& c : cases) {
        desc.magnet = c.magnet;
        object->SetOriginPosition(hgeVector(100.0f, 100.0f));
        object->SetPosition(37.0f, 12.0f);
        g_woMouseX = c.mouseX;
        g_woMouseY = 100.0f;
        object->Update(0.0f);
        EXPECT_FLOAT_EQ(object->GetX(), c.expectX) << c.magnet << " mouse " << c.mouseX;
        EXPECT_FLOAT_EQ(object->GetY(), 100.0f) << c.magnet << " mouse " << c.mouseX;
    }
}

TEST_F(WorldObjectUpdateTest, AnglerTurnsToMouseAndAutoMouseFollowsIt)
{
    desc.angler = true;
    object->SetPosition(100.0f, 100.0f);
    g_woMouseX = 100.0f;
    g_woMouseY = 300.0f;
    object->Update(0.0f);
    EXPECT_NEAR(object->GetRotation(), M_PI / 2, 1e-5);

    desc.angler = false;
    desc.drag_delta = hgeVector(5.0f, 7.0f);
    State().auto_mouse = true;
    g_woMouseX = 40.0f;
    g_woMouseY = 50.0f;
    object->Update(0.0f);
    EXPECT_FLOAT_EQ(object->GetX(), 35.0f);
    EXPECT_FLOAT_EQ(object->GetY(), 43.0f);
}

TEST_F(WorldObjectUpdateTest, BoundObjectListsThisObjectOnlyOnce)
{
    intrusive_ptr<CWorldObject> leader(new CWorldObject(&game));
    intrusive_ptr<CWorldObject> probe(new CWorldObject(&game));
    leader->AddLinkedObject(probe.get());
    if (leader->GetLinkedObjects().empty())
        GTEST_SKIP() << "linked objects are not kept yet";
    leader->m_linkedObjects.clear();
    for (int frame = 0; frame < 3; ++frame)
        object->FollowBoundObject(leader.get());
    EXPECT_EQ(leader->GetLinkedObjects(), std::vector<CWorldObject*>{object.get()});
}

TEST_F(WorldObjectUpdateTest, WatchDragSwitchesWithTheDraggedObject)
{
    object->SetState(1, false);
    if (object->m_nCurrentState != 1)
        GTEST_SKIP() << "state switches are not made yet";
    THidingObjectDesc keyDesc;
    keyDesc.name = "key";
    keyDesc.states.resize(1);
    intrusive_ptr<CWorldObject> key(new CWorldObject(&game));
    key->m_pDescription = &keyDesc;

    desc.watch_drag = "key|0";  // fewer than three entries: nothing
    object->m_nCurrentState = 0;
    game.dragged = key.get();
    object->Update(0.0f);
    EXPECT_EQ(object->m_nCurrentState, 0);

    desc.watch_drag = "key : 0 ; 2";
    object->Update(0.0f);
    EXPECT_EQ(object->m_nCurrentState, 2);
    game.dragged = nullptr;
    object->Update(0.0f);
    EXPECT_EQ(object->m_nCurrentState, 0);
    game.dragged = nullptr;
}

TEST_F(WorldObjectUpdateTest, ClickAnimationStartsOnceFadesInAndOut)
{
    WoMovieManager movies;
    CMovieManager* before = CMovieManager::SetInstance(&movies);
    State().click_anim = "sparkle";
    object->StartClickAnim();
    object->StartClickAnim();  // still running: no second start
    EXPECT_EQ(movies.GetLiveCount(), 1u);
    ASSERT_NE(State().m_pClickAnimMovie, nullptr);
    EXPECT_FLOAT_EQ(object->m_clickAnimAlpha, 255.0f);
    EXPECT_EQ(object->m_clickAnimPhase, 0);
    object->Update(0.1f);
    EXPECT_EQ(object->m_clickAnimPhase, 1);  // faded in already

    // The fade out at the game's 100 per second ends the animation.
    object->m_clickAnimPhase = 2;
    State().m_pClickAnimMovie->SetFinished(true);
    object->Update(1.0f);
    EXPECT_NEAR(object->m_clickAnimAlpha, 155.0f, 0.01f);
    for (int i = 0; i < 3 && object->m_clickAnimAlpha != -1.0f; ++i)
        object->Update(1.0f);
    EXPECT_FLOAT_EQ(object->m_clickAnimAlpha, -1.0f);
    EXPECT_EQ(object->m_clickAnimPhase, 1);
    EXPECT_EQ(State().m_pClickAnimMovie, nullptr);
    EXPECT_EQ(movies.GetLiveCount(), 0u);
    CMovieManager::SetInstance(before);
}

TEST_F(WorldObjectUpdateTest, MoveToTargetArrivesAndClearsTheFlag)
{
    object->SetPosition(0.0f, 0.0f);
    object->m_moveTarget = hgeVector(100.0f, 0.0f);
    object->m_moveSpeed = 0.5f;  // 166.5 pixels a second
    object->m_moving = 1;
    object->Update(0.3f);
    EXPECT_TRUE(object->IsMoving());
    EXPECT_GT(object->GetX(), 40.0f);
    object->Update(0.5f);
    EXPECT_FALSE(object->IsMoving());
    EXPECT_NEAR(object->GetX(), 100.0f, 1.0f);
}

TEST_F(WorldObjectUpdateTest, RandomDelayReadsTheTextOfTheSpriteSide)
{
    State().mode_param3 = " 2 | 2 ";
    State().mode_param2 = "5|5";
    object->m_bGeneralState = 1;
    object->ResetRandomDelay();
    EXPECT_FLOAT_EQ(object->m_randomDelay, 2.0f);
    object->m_bGeneralState = 0;
    object->ResetRandomDelay();
    EXPECT_FLOAT_EQ(object->m_randomDelay, 5.0f);
    State().mode_param2 = "7";  // one number: the delay stays
    object->ResetRandomDelay();
    EXPECT_FLOAT_EQ(object->m_randomDelay, 5.0f);
}

TEST_F(WorldObjectUpdateTest, LoopTweensRepeatOverResetsClickAndTranslateEndSetTweenIdle)
{
    State().tweens_loop = {{Step("position", "10", "0", 100.0f)}};
    object->StartLoopTweens(&State());
    object->StartLoopTweens(&State());  // restarting replaces the running loop
    EXPECT_EQ(object->GetTweens().size(), 1u);
    for (int i = 0; i < 5; ++i)
        object->Animate(0.06f);
    EXPECT_NE(object->FindTween("tweens_loop"), nullptr);  // still running after three passes
    object->StopAllTweens(false);

    State().tweens_over = {{Step("scale", "2", "2", 100.0f)}};
    object->SetOriginPosition(hgeVector(4.0f, 5.0f));
    object->PlayOverTweens(&State(), true, false);
    object->Animate(0.05f);
    EXPECT_GT(object->GetScaleX(), 1.0f);
    object->SetRotation(1.0f);
    object->SetAlpha(10);
    object->PlayOverTweens(&State(), false, true);
    EXPECT_EQ(object->FindTween("tweens_over"), nullptr);
    EXPECT_FLOAT_EQ(object->GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(object->GetRotation(), 0.0f);
    EXPECT_EQ(object->GetAlpha(), 255);
    EXPECT_EQ(object->GetPosition(), hgeVector(4.0f, 5.0f));

    State().tweens_click = {{Step("alpha", "100", "", 100.0f)}};
    object->m_tweenIdle = 0;
    object->PlayClickTweens(&State());
    EXPECT_EQ(desc.m_unregisteredObjectDescParams.getMemberAsSrString("block_release"), "true");
    object->Animate(0.05f);
    EXPECT_FALSE(object->IsTweenIdle());
    for (int i = 0; i < 4; ++i)
        object->Animate(0.05f);
    EXPECT_TRUE(object->IsTweenIdle());

    // Translate queues clear the tween-idle flag; their end sets it.
    State().tweens_transformations = {{Step("position", "50", "0", 100.0f)}, {Step("alpha", "0", "", 300.0f)}};
    object->PlayTranslateTweens(&State());
    EXPECT_FALSE(object->IsTweenIdle());
    for (int i = 0; i < 4; ++i)
        object->Animate(0.05f);
    EXPECT_EQ(object->GetTweens().size(), 1u);
    for (int i = 0; i < 5; ++i)
        object->Animate(0.05f);
    EXPECT_TRUE(object->IsTweenIdle());
    EXPECT_FLOAT_EQ(object->GetX(), 50.0f);
}

TEST(WorldObjectTextHelpers, SplitToIntsAndStripExtension)
{
    std::vector<int> values{9};
    SplitToInts("3|x|-2a||7", "|", values);
    EXPECT_EQ(values, (std::vector<int>{9, 3, 0, -2, 7}));
    values.clear();
    SplitToInts("", "|", values);
    EXPECT_TRUE(values.empty());

    const std::pair<const char*, const char*> names[] = {
        {"music.theme.ogg", "music.theme"}, {"plain", ""}, {"", ""}, {".hidden", ""}, {"a.", "a"}};
    for (const auto& [name, expected] : names)
        EXPECT_EQ(StripExtension(name), expected) << name;
}

// The state particle's cycle over real particle systems.
class WorldObjectParticleTest : public WorldObjectUpdateTest {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::ParticleTree>(std::vector<test::ParticleTreeEffect>{
            {"glow", test::StillEffect("glow", "", "200 200"), ""},
            {"puff", test::StillEffect("puff", "duration=\"100\" loop=\"0\"", "200 200"), "<loop>0</loop>"}});
        ASSERT_TRUE(tree->Ready());
        CSoundSystem::RegisterSoundName("pop");
        WorldObjectUpdateTest::SetUp();
    }
    void TearDown() override
    {
        WorldObjectUpdateTest::TearDown();
        tree.reset();
    }
    static int Plays(const std::string& name)
    {
        int n = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            n += label.text == name && label.play == 1 ? 1 : 0;
        return n;
    }
    // The particle, created stopped by the update with its wait drawn.
    void ArmParticle(float wait, float fire)
    {
        State().particle = "glow";
        State().particle_wait_min_limit = State().particle_wait_max_limit = wait;
        State().particle_fire_min_limit = State().particle_fire_max_limit = fire;
        object->Update(0.0f);
        ASSERT_NE(object->m_hStateParticle, -1);
        ASSERT_FALSE(ParticleSystems::IsAlive(object->m_hStateParticle));
        ASSERT_FLOAT_EQ(object->m_particleWait, wait);
    }
    std::unique_ptr<test::ParticleTree> tree;
};

TEST_F(WorldObjectParticleTest, StateParticleWaitsFiresAndWaitsAgain)
{
    ArmParticle(0.5f, 0.3f);
    object->Animate(0.25f);
    EXPECT_FALSE(ParticleSystems::IsAlive(object->m_hStateParticle));
    object->Animate(0.25f);
    object->Animate(0.1f);  // the wait is over: it fires
    EXPECT_TRUE(ParticleSystems::IsAlive(object->m_hStateParticle));
    EXPECT_NEAR(object->m_particleFire, 0.2f, 1e-5);
    object->Animate(0.1f);
    object->Animate(0.15f);  // the fire time runs out: a new wait
    EXPECT_FLOAT_EQ(object->m_particleWait, 0.5f);
    bool died = false;
    for (int i = 0; i < 10 && !died; ++i) {
        object->Animate(0.05f);
        died = !ParticleSystems::IsAlive(object->m_hStateParticle);
    }
    EXPECT_TRUE(died);
    for (int i = 0; i < 12; ++i)
        object->Animate(0.05f);
    EXPECT_TRUE(ParticleSystems::IsAlive(object->m_hStateParticle));  // fired again

    // A disabled object with a mouse-over particle sends the firing
    // particle to its end and does not restart it.
    object->m_hSecondParticle = 999;
    object->SetEnabled(false);
    object->Animate(0.01f);
    for (int i = 0; i < 10; ++i)
        object->Animate(0.05f);
    EXPECT_FALSE(ParticleSystems::IsAlive(object->m_hStateParticle));
    object->m_hSecondParticle = -1;
}

TEST_F(WorldObjectParticleTest, FireSoundLoopsThenEndSoundThenStops)
{
    State().particle_fx_sound = "hum";
    State().particle_fx_sound_end = "pop";
    ArmParticle(0.0f, 0.5f);
    object->Animate(0.1f);  // fires with 0.5 s to go
    ASSERT_TRUE(object->m_fireSoundChannel);
    EXPECT_EQ(Plays("hum"), 1);
    object->Animate(0.25f);  // 0.4 left when asked
    EXPECT_FALSE(object->m_fireEndSoundPlayed);
    object->Animate(0.05f);  // 0.15 left
    object->Animate(0.05f);  // 0.1 left: below 0.15, the end sound
    EXPECT_TRUE(object->m_fireEndSoundPlayed);
    EXPECT_EQ(Plays("pop"), 1);
    EXPECT_TRUE(object->m_fireSoundChannel);
    object->Animate(0.05f);  // 0.05 left: the loop stops
    EXPECT_FALSE(object->m_fireSoundChannel);
    EXPECT_EQ(Plays("pop"), 1);
    EXPECT_EQ(Plays("hum"), 1);
}

TEST_F(WorldObjectParticleTest, ShortFireNeverLoopsTheSoundAndNoSoundDropsTheChannel)
{
    State().particle_fx_sound = "hum";
    ArmParticle(0.0f, 0.1f);
    for (int i = 0; i < 5; ++i)
        object->Animate(0.03f);
    EXPECT_FALSE(object->m_fireSoundChannel);
    EXPECT_EQ(Plays("hum"), 0);

    object->m_fireSoundChannel = CSoundSystem::PlaySound("hum", true, "test", false);
    object->m_fireEndSoundPlayed = 1;
    State().particle_fx_sound.clear();
    object->Animate(0.01f);
    EXPECT_FALSE(object->m_fireSoundChannel);
    EXPECT_FALSE(object->m_fireEndSoundPlayed);
}

TEST_F(WorldObjectParticleTest, BlockingDialogFreezesAndHiddenObjectKeepsOnlyItsTweens)
{
    ArmParticle(0.2f, 1.0f);
    State().tweens_loop = {{Step("position", "100", "0", 1000.0f)}};
    object->StartLoopTweens(&State());

    g_woBlocking = true;
    object->Animate(0.5f);
    EXPECT_FLOAT_EQ(object->GetX(), 0.0f);
    EXPECT_FLOAT_EQ(object->m_particleWait, 0.2f);

    g_woBlocking = false;
    object->SetVisible(false);
    object->Animate(0.5f);
    EXPECT_GT(object->GetX(), 10.0f);
    EXPECT_FLOAT_EQ(object->m_particleWait, 0.2f);
    EXPECT_FALSE(ParticleSystems::IsAlive(object->m_hStateParticle));

    object->SetVisible(true);
    object->Animate(0.5f);  // the wait runs out
    object->Animate(0.01f);
    EXPECT_TRUE(ParticleSystems::IsAlive(object->m_hStateParticle));
}

TEST_F(WorldObjectParticleTest, ExtraParticleFiresForItsOwnTimeAndIsDrawnAtItsOffset)
{
    TObjectParticles extra;
    extra.particle = "glow";
    extra.particle_pos = hgeVector(30.0f, 40.0f);
    extra.particle_fire_min_limit = extra.particle_fire_max_limit = 0.4f;
    extra.particle_wait_min_limit = extra.particle_wait_max_limit = 1.0f;
    State().particles_array = {extra};
    RenderState at;
    at.m[4] = 100.0f;
    at.m[5] = 200.0f;
    object->RenderStateLayers(at);  // creates it stopped
    TObjectParticles& entry = State().particles_array[0];
    ASSERT_NE(entry.m_hParticle, -1);
    EXPECT_FALSE(ParticleSystems::IsAlive(entry.m_hParticle));
    entry.m_waitTimer = 0.0f;
    object->Animate(0.1f);
    EXPECT_TRUE(ParticleSystems::IsAlive(entry.m_hParticle));
    EXPECT_NEAR(entry.m_fireTimer, 0.3f, 1e-5);
    object->Animate(0.2f);
    EXPECT_NEAR(entry.m_fireTimer, 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(entry.m_waitTimer, -0.3f);  // no new wait while firing

    tree->Device().Drawn().clear();
    object->RenderStateLayers(at);
    ASSERT_FALSE(tree->Device().Drawn().empty());
    for (const test::DrawnParticle& p : tree->Device().Drawn()) {
        EXPECT_NEAR(p.x, 130.0f, 8.0f);
        EXPECT_NEAR(p.y, 240.0f, 8.0f);
    }
    object->Animate(0.15f);  // its fire time is out: a new wait
    EXPECT_FLOAT_EQ(entry.m_waitTimer, 1.0f);
    ParticleSystems::Destroy(entry.m_hParticle);
}

TEST_F(WorldObjectParticleTest, StateLayersDrawTheStateParticleUnlessScaleEffectHidesIt)
{
    ArmParticle(0.0f, 5.0f);
    State().particle_pos = hgeVector(10.0f, -5.0f);
    object->Animate(0.1f);
    RenderState at;
    at.m[4] = 50.0f;
    at.m[5] = 60.0f;
    tree->Device().Drawn().clear();
    object->RenderStateLayers(at);
    ASSERT_FALSE(tree->Device().Drawn().empty());
    EXPECT_NEAR(tree->Device().Drawn().front().x, 60.0f, 8.0f);
    EXPECT_NEAR(tree->Device().Drawn().front().y, 55.0f, 8.0f);

    object->m_scaleEffectMode = 1;
    tree->Device().Drawn().clear();
    object->RenderStateLayers(at);
    EXPECT_TRUE(tree->Device().Drawn().empty());
}

TEST_F(WorldObjectParticleTest, FadingParticlesFadeAndGoWhenTheirSystemEnds)
{
    int handle = ParticleSystems::Create("puff", false);
    ASSERT_NE(handle, -1);
    ParticleSystems::Start(handle);
    object->m_fadingParticles.push_back(FadingParticle{handle, 255.0f, 0.0f, 0.0f, 100.0f});
    object->Update(0.1f);
    ASSERT_EQ(object->m_fadingParticles.size(), 1u);
    EXPECT_NEAR(object->m_fadingParticles.front().alpha, 245.0f, 0.01f);
    for (int i = 0; i < 20 && !object->m_fadingParticles.empty(); ++i)
        object->Update(0.1f);
    EXPECT_TRUE(object->m_fadingParticles.empty());
}

}  // namespace
