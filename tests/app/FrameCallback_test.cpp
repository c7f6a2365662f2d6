// The frame callback's part in the event bus: removals queued during a
// frame are applied once, by the next frame.
#include <gtest/gtest.h>

#include "support/SoundDataKit.h"

#include <vector>

#include "app/Application.h"
#include "app/FrameCallback.h"
#include "app/SceneSwitcher.h"
#include "engine/core/hge.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "engine/geometry/hgeVector.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "scene/CMouseParticleForce.h"
#include "support/ScreenServicesKit.h"
#include "support/ParticleTreeKit.h"
#include "engine/core/CommandLine.h"
#include "support/EngineFixture.h"
#include "xml/TVeskarMovie.h"

namespace {

int g_calls = 0;

void Count(void*, void*)
{
    ++g_calls;
}

TEST(FrameCallbackTest, FrameAppliesQueuedRemovals)
{
    CEventsManager::RemoveAll();
    struct Listener : CEventObject {
    } listener, keeper;
    CEventsManager::AddListener(1, 5, CEventsManager::AnySender, &listener, Count, true);
    CEventsManager::AddListener(1, 5, CEventsManager::AnySender, &keeper, Count, true);
    CEventsManager::QueueRemovalAll(1, 5, &listener);
    EXPECT_EQ(CEventsManager::CountEntries(1, 5, CEventsManager::AnySender), 2);

    g_pHGE = HGE::Create(HGE_VERSION);
    ASSERT_NE(g_pHGE, nullptr);
    EXPECT_FALSE(OnFrame());
    g_pHGE->Release();
    g_pHGE = nullptr;

    EXPECT_EQ(CEventsManager::QueuedRemovalCount(), 0u);
    EXPECT_EQ(CEventsManager::CountEntries(1, 5, CEventsManager::AnySender), 1);
    CEventsManager::SendEvent(1, 5, CEventsManager::AnySender);
    EXPECT_EQ(g_calls, 1);
    CEventsManager::RemoveAll();
}

}  // namespace

namespace {

hgeVector g_frameMouse;

// The frame runs the particle steps: released systems that have stopped are
// dropped, and the mouse force follows the pointer.
TEST(FrameCallbackTest, FrameRunsReleasedParticleSystemsAndTheMouseForce)
{
    test::ParticleTree tree({{"glow", test::StillEffect("glow", ""), ""}});
    ASSERT_TRUE(tree.Ready());
    test::BoundPointer pointer([](float* x, float* y) {
        *x = g_frameMouse.x;
        *y = g_frameMouse.y;
    });
    g_mouseParticleForce = std::make_unique<CMouseParticleForce>();
    g_mouseParticleForce->AddHandle(77);
    const int stopped = ParticleSystems::Create("glow", false);
    ParticleSystems::ReleaseToGroup(stopped, 1);

    g_frameMouse = hgeVector(0.0f, 0.0f);
    EXPECT_FALSE(OnFrame());
    g_frameMouse = hgeVector(200.0f, 0.0f);
    EXPECT_FALSE(OnFrame());
    EXPECT_TRUE(ParticleSystems::GetReleased(1).empty());
    EXPECT_EQ(g_mouseParticleForce->GetForces().size(), 1u);

    g_mouseParticleForce.reset();
}

}  // namespace

namespace {

// Files bare movies as live, as a loaded manager would.
class FrameMovieManager : public CMovieManager {
public:
    CMovieImpl* Adopt(const std::string& name) { return AdoptLive(name, new CMovieImpl()); }
};

// Movies queued for release during a frame are freed by the next one.
TEST(FrameCallbackTest, FrameFreesTheMoviesQueuedForRelease)
{
    FrameMovieManager movies;
    CMovieManager* previous = CMovieManager::SetInstance(&movies);
    CMovieImpl* queued = movies.Adopt("intro");
    CMovieImpl* kept = movies.Adopt("loop");
    movies.QueueRelease(queued);

    g_pHGE = HGE::Create(HGE_VERSION);
    ASSERT_NE(g_pHGE, nullptr);
    EXPECT_FALSE(OnFrame());
    g_pHGE->Release();
    g_pHGE = nullptr;

    EXPECT_FALSE(movies.IsLive(queued));
    EXPECT_TRUE(movies.IsLive(kept));
    EXPECT_EQ(movies.GetPendingCount(), 0u);
    CMovieManager::SetInstance(previous);
}

}  // namespace

namespace {

// While a game scene loads the frame leaves the switcher alone; the first
// frame after the loading thread reports done makes the scene ready and the
// waiting switch happens.
TEST(FrameCallbackTest, LoadingSceneHoldsTheSwitcherUntilTheLoadIsDone)
{
    g_pHGE = HGE::Create(HGE_VERSION);
    ASSERT_NE(g_pHGE, nullptr);
    // The menu needs its resource script: the demo's.
    test::SoundDataTree tree;
    tree.AddDemoData();
    SceneSwitcher::SwitchTo(1, false);
    SceneSwitcher::Update(SceneSwitcher::kFadeSeconds);
    ASSERT_EQ(SceneSwitcher::GetState(), 1) << "the switch waits for the next update";

    g_sceneReady = false;
    g_loadingDone = false;
    EXPECT_FALSE(OnFrame());
    EXPECT_FALSE(OnFrame());
    EXPECT_EQ(SceneSwitcher::GetState(), 1);
    EXPECT_EQ(SceneSwitcher::GetCurrentScene(), nullptr);

    g_loadingDone = true;
    EXPECT_FALSE(OnFrame());
    EXPECT_TRUE(g_sceneReady);
    EXPECT_EQ(SceneSwitcher::GetState(), 0);
    EXPECT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    EXPECT_NE(SceneSwitcher::GetCurrentScene(), nullptr);

    SceneSwitcher::ReleaseCurrentScene();
    g_pHGE->Release();
    g_pHGE = nullptr;
}

}  // namespace

namespace {

// Testers end the overlay movie with E (debug flag on): it plays on
// through frames without the key and is gone in the frame E is held.
TEST(FrameCallbackTest, EKeyEndsTheOverlayMovie)
{
    test::SoundDataTree tree;
    if (!tree.Engine())
        GTEST_SKIP() << "no engine";
    FrameMovieManager movies;
    CMovieManager* previous = CMovieManager::SetInstance(&movies);
    TVeskarMovie endless;
    endless.life_time = 1000.0f;
    CMovieImpl* movie = movies.Adopt("overlay");
    movie->SetTemplate(&endless);
    const AppFlags savedFlags = g_appFlags;
    const bool savedFocus = g_appHasFocus;
    g_appFlags.debug = true;
    g_appHasFocus = true;
    g_overlayMovie = movie;

    test::RunFrames(3, [](int) { OnFrame(); });
    EXPECT_EQ(g_overlayMovie, movie);
    test::InjectKey('E', true);
    test::RunFrames(2, [](int) { OnFrame(); });
    EXPECT_EQ(g_overlayMovie, nullptr);
    test::InjectKey('E', false);
    test::RunFrames(1, [](int) { OnFrame(); });

    g_overlayMovie = nullptr;
    g_appFlags = savedFlags;
    g_appHasFocus = savedFocus;
    CMovieManager::SetInstance(previous);
}

}  // namespace
