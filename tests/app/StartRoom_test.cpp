// The start room on the demo's own data: the layout becomes world objects
// through the registry under the root stage; a click switches the lamp on
// and off with its sound and glow, and a found key flies off and leaves
// the scene.
#include <gtest/gtest.h>

#include <memory>

#include "app/Application.h"
#include "app/RunServices.h"
#include "app/Stage.h"
#include "app/StartRoom.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "game/CFindObject.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/ObjectChecker.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/TStateHidingObjDesc.h"
#include "support/ParticleLayerKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace fs = std::filesystem;

namespace {

class StartRoomTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        tree = std::make_unique<test::SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        // The object checker finds the object files through the file system.
        tree->AddDemoData();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
        m_runServices = std::make_unique<RunServices>();
        g_mainResources = tree->Engine()->Resource_LoadScript("Data/main.res");
        CSoundSystem::ResetState();
        ASSERT_TRUE(CSoundSystem::Init());
        ParticleSystems::Init();
        device = std::make_unique<test::RecordingParticleDevice>();
        savedFly = g_gameParams.hidden_object_fly;
        g_gameParams.hidden_object_fly = true;
        SetRootStage(Stage::Create());
    }
    void TearDown() override
    {
        StartRoom::Close();
        SetRootStage(nullptr);
        ObjectChecker::Destroy();
        tree->Engine()->Resource_ReleaseScript(&g_mainResources);
        g_mainResources = nullptr;
        g_gameParams.hidden_object_fly = savedFly;
        ParticleSystems::Shutdown();
        device.reset();
        CSoundSystem::ResetState();
        tree.reset();
    }

    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            g_rootStage->Update(0.05f);
            StartRoom::Update(0.05f);
        }
    }

    std::unique_ptr<test::SoundDataTree> tree;
    std::unique_ptr<test::RecordingParticleDevice> device;
    bool savedFly = false;
};

TEST_F(StartRoomTest, LampSwitchesAndFoundKeyFliesAway)
{
    ASSERT_TRUE(StartRoom::Open());
    CFindObject* game = StartRoom::GetGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetRootObject()->GetParent(), g_rootStage);

    CWorldObject* lamp = CWorldObjectRegistry::FindByName("01_lamp", game);
    CWorldObject* key = CWorldObjectRegistry::FindByName("01_key", game);
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(CWorldObjectRegistry::FindByName("coin", game), nullptr) << "the common folder is read";
    EXPECT_EQ(lamp->GetPosition(), hgeVector(300.0f, 420.0f));
    ASSERT_NE(CWorldObjectRegistry::GetDescriptionCache().GetResourceScript(), nullptr);
    EXPECT_NE(CWorldObjectRegistry::GetSprite("room"), nullptr);
    ASSERT_NE(lamp->GetCurrentState(), nullptr);
    ASSERT_NE(lamp->GetCurrentState()->m_pSprite, nullptr) << "sprites come from the main resource script";
    Frames(2);

    // The lamp's mask: its shade takes the click, the air beside it not.
    EXPECT_FALSE(StartRoom::Click(hgeVector(302.0f, 422.0f)));
    EXPECT_EQ(lamp->GetStateIndex(), 0);
    ASSERT_TRUE(StartRoom::Click(hgeVector(332.0f, 440.0f)));
    EXPECT_EQ(lamp->GetStateIndex(), 1);
    EXPECT_TRUE(CSoundSystem::IsPlaying("click"));
    // The lit picture fades in over the dark one (300 alpha a second), then
    // the lamp sparkles.
    Frames(25);
    EXPECT_FALSE(lamp->IsMaskSwapping());
    EXPECT_NE(lamp->m_hStateParticle, -1) << "the lit lamp sparkles";
    // Lit, a click switches it off again.
    ASSERT_TRUE(StartRoom::Click(hgeVector(332.0f, 440.0f)));
    EXPECT_EQ(lamp->GetStateIndex(), 0);

    // The key is found: its picture flies, then it leaves the scene.
    ASSERT_TRUE(StartRoom::Click(hgeVector(660.0f, 616.0f)));
    EXPECT_TRUE(game->HasFlyingEffects());
    EXPECT_EQ(CWorldObjectRegistry::FindByName("01_key", game), nullptr) << "found, it is out of play";
    EXPECT_EQ(CWorldObjectRegistry::GetFoundList().size(), 1u) << "but still shows its found effect";
    for (int i = 0; i < 200 && game->HasFlyingEffects(); ++i)
        Frames(1);
    EXPECT_FALSE(game->HasFlyingEffects()) << "the flight ends";
    Frames(2);
    EXPECT_TRUE(CWorldObjectRegistry::GetFoundList().empty()) << "then the key leaves the scene";
    EXPECT_NE(CWorldObjectRegistry::FindByName("01_lamp", game), nullptr);

    StartRoom::Close();
    EXPECT_TRUE(CWorldObjectRegistry::GetEntries().empty());
    EXPECT_FALSE(g_rootStage->HasChildren());
}

}  // namespace
