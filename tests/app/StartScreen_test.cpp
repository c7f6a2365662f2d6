// The demo's start screen on the demo's own data: entering scene 1 starts
// the menu music and the snow, which the mouse force takes and which draws
// particles; leaving ends the snow and frees the force's handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/CAuthorizeScene.h"
#include "app/RunServices.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "engine/files/vfs/CVfs.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "scene/CMouseParticleForce.h"
#include "scene/SceneEffects.h"
#include "support/ParticleLayerKit.h"
#include "support/SoundDataKit.h"
#include "app/CAuthorizeScene.h"

namespace fs = std::filesystem;

namespace {

class StartScreenTest : public ::testing::Test {
protected:
    // The run's services, as start-up binds them, for the test's scope.

    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->AddDemoData();
        runServices = std::make_unique<RunServices>();
        // A fresh run: the menu's first visit shows the branding splash.
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        g_mouseParticleForce = std::make_unique<CMouseParticleForce>();
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
        ParticleSystems::Init();
        device = std::make_unique<test::RecordingParticleDevice>();
    }
    void TearDown() override
    {
        SceneSwitcher::ReleaseCurrentScene();
        CMovieManager::ReleaseAll();
        g_sceneEffects.Shutdown();
        ParticleSystems::Shutdown();
        device.reset();
        g_mouseParticleForce.reset();
        CSoundSystem::ResetState();
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        tree.reset();
        runServices.reset();
    }

    static bool ForceHolds(int handle)
    {
        const std::vector<int>& handles = g_mouseParticleForce->GetHandles();
        return std::find(handles.begin(), handles.end(), handle) != handles.end();
    }

    std::unique_ptr<test::SoundDataTree> tree;
    std::unique_ptr<test::RecordingParticleDevice> device;
    // The whole run's services, as start-up binds them.
    std::unique_ptr<RunServices> runServices;
};

TEST_F(StartScreenTest, MusicAndStirredSnowWhileShownNothingLeftAfter)
{
    ASSERT_TRUE(SceneSwitcher::SwitchTo(1, true));
    ASSERT_TRUE(StartScreen::IsShown());
    EXPECT_EQ(CSoundSystem::GetCurrentMusicName(), StartScreen::kMusic);
    const int snow = StartScreen::GetSnowHandle();
    ASSERT_NE(snow, -1);
    EXPECT_TRUE(ParticleSystems::IsAlive(snow));
    EXPECT_TRUE(ForceHolds(snow)) << "the pointer must stir the snow";

    // Entering again keeps the one snow.
    SceneSwitcher::SwitchTo(1, true);
    EXPECT_EQ(StartScreen::GetSnowHandle(), snow);

    for (int i = 0; i < 10; ++i)
        SceneSwitcher::Update(0.05f);
    device->Drawn().clear();
    SceneSwitcher::RenderMiddle();
    EXPECT_GT(device->Drawn().size(), 0u) << "snow falls from the first frame";
    // Over the whole width of the screen, not around its left edge.
    const auto& flakes = device->Drawn();
    EXPECT_TRUE(std::any_of(flakes.begin(), flakes.end(), [](const auto& p) { return p.x < 300.0f; }));
    EXPECT_TRUE(std::any_of(flakes.begin(), flakes.end(), [](const auto& p) { return p.x > 724.0f; }));

    ASSERT_TRUE(SceneSwitcher::SwitchTo(2, true));
    EXPECT_FALSE(StartScreen::IsShown());
    EXPECT_EQ(StartScreen::GetSnowHandle(), -1);
    EXPECT_FALSE(ParticleSystems::IsAlive(snow));
    EXPECT_FALSE(ForceHolds(snow));
    device->Drawn().clear();
    SceneSwitcher::RenderMiddle();
    EXPECT_TRUE(device->Drawn().empty());
}

// The demo movie plays over the start screen at the run's first arrival only
// and is let go when it ends; the flashlight of the effects file switches on and off.
TEST_F(StartScreenTest, MovieOpensTheScreenAndTheFlashlightSwitches)
{
    // Straight to the menu, whose frames run the start screen: the
    // branding, shown once a run, has its own tests.
    BrandingShown = true;
    CMovieManager::Init();
    g_sceneEffects.Init();
    // The splash of the run's first visit is over: the start screen runs.
    BrandingShown = true;
    ASSERT_TRUE(SceneSwitcher::SwitchTo(1, true));
    SceneSwitcher::Update(0.1f);
    CMovieImpl* movie = StartScreen::GetMovie();
    ASSERT_NE(movie, nullptr) << "the demo's movie list names the start movie";
    EXPECT_EQ(movie->GetMovieName(), StartScreen::kMovie);
    SceneSwitcher::Update(0.1f);
    EXPECT_TRUE(movie->IsStarted());
    for (int i = 0; i < 130 && StartScreen::GetMovie(); ++i)
        SceneSwitcher::Update(0.1f);
    EXPECT_EQ(StartScreen::GetMovie(), nullptr) << "twelve seconds, then it is let go";
    CMovieManager::ReleaseQueued();
    EXPECT_EQ(CMovieManager::Instance().GetLiveCount(), 0u);

    // Back from a game the menu greets the player without the movie.
    ASSERT_TRUE(SceneSwitcher::SwitchTo(2, true));
    ASSERT_TRUE(SceneSwitcher::SwitchTo(1, true));
    for (int i = 0; i < 5; ++i)
        SceneSwitcher::Update(0.1f);
    EXPECT_EQ(StartScreen::GetMovie(), nullptr) << "the movie plays once a run";
    EXPECT_FALSE(StartScreen::IsMovieDue());

    ASSERT_TRUE(StartScreen::ToggleFlashlight());
    EXPECT_EQ(g_sceneEffects.GetActive().size(), 1u);
    ASSERT_TRUE(StartScreen::ToggleFlashlight());
    g_sceneEffects.Update(1.0f);
    EXPECT_TRUE(g_sceneEffects.GetActive().empty() ||
                g_sceneEffects.GetActive().front()->GetState() != CSceneEffect::kStateAttached);
}

}  // namespace
