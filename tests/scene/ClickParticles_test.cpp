// Click particles: a left click in a frame leaves the click effect where the
// mouse was, when the game names one and the profile wants it; entries run
// until their system ends and are drawn in the order of the clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "media/ParticleSystems.h"
#include "support/ScreenServicesKit.h"
#include "scene/ClickParticles.h"
#include "support/EngineFixture.h"
#include "support/ParticleTreeKit.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"

namespace {

// The pointer as the game reads it; the offscreen window's pointer does not
// follow injected input.
float g_clickMouseX = 0.0f;
float g_clickMouseY = 0.0f;

class ClickParticlesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<test::ParticleTree>(std::vector<test::ParticleTreeEffect>{
            {"spark", test::StillEffect("spark", "duration=\"100\" loop=\"0\"", "200 200"), "<loop>0</loop>"}});
        ASSERT_TRUE(tree->Ready());
        profile = &test::UseProfile(L"Clicker");
        profile->settings.click_effect = 1;
        g_gameParams.click_effect = "spark";
    }
    void TearDown() override
    {
        // A test that ran fewer frames than its clicks take leaves the rest
        // of its input queued: it arrives here, not in the next test.
        test::RunFrames(2);
        clicks.Clear();
        g_gameParams.click_effect.clear();
        test::ClearProfiles();
        tree.reset();
    }

    // Clicks at each point, one click a frame, updating the entries in
    // every frame; answers the entry count after each frame.
    std::vector<size_t> ClickAt(const std::vector<std::pair<int, int>>& points, int frames)
    {
        for (const auto& [x, y] : points) {
            test::InjectButton(1, true, false, x, y);
            test::InjectButton(1, false, false, x, y);
        }
        std::vector<size_t> counts;
        test::RunFrames(frames, [&](int frame) {
            // Down and up take a frame each.
            const size_t click = std::min(static_cast<size_t>(frame - 1) / 2, points.size() - 1);
            g_clickMouseX = static_cast<float>(points[click].first);
            g_clickMouseY = static_cast<float>(points[click].second);
            clicks.Update(0.02f);
            counts.push_back(clicks.GetEntries().size());
        });
        return counts;
    }

    std::unique_ptr<test::ParticleTree> tree;
    Profile* profile = nullptr;
    ClickParticles clicks;
    test::BoundPointer pointer{[](float* x, float* y) {
        *x = g_clickMouseX;
        *y = g_clickMouseY;
    }};
};

TEST_F(ClickParticlesTest, ClicksInTwoFramesGiveTwoEffectsDrawnInClickOrder)
{
    // The clicks land in frames 1 and 3.
    const std::vector<size_t> counts = ClickAt({{100, 80}, {300, 200}}, 4);
    ASSERT_EQ(counts, (std::vector<size_t>{1, 1, 2, 2}));
    const auto& entries = clicks.GetEntries();
    EXPECT_FLOAT_EQ(entries.front()->x, 100.0f);
    EXPECT_FLOAT_EQ(entries.back()->x, 300.0f);
    EXPECT_TRUE(ParticleSystems::IsAlive(entries.front()->handle));
    tree->Device().Drawn().clear();
    clicks.Render();
    const auto& drawn = tree->Device().Drawn();
    ASSERT_FALSE(drawn.empty());
    EXPECT_FLOAT_EQ(drawn.front().x, 100.0f);
    EXPECT_FLOAT_EQ(drawn.front().y, 80.0f);
    EXPECT_FLOAT_EQ(drawn.back().x, 300.0f);
    // They run out by themselves and are dropped.
    for (int i = 0; i < 30 && !clicks.GetEntries().empty(); ++i)
        clicks.Update(0.05f);
    EXPECT_TRUE(clicks.GetEntries().empty());
}

TEST_F(ClickParticlesTest, NoEffectWithoutANameOrTheProfilesOptionOrAKnownSystem)
{
    struct Case {
        const char* effect;
        int option;
        bool profile;
    };
    const Case cases[] = {{"", 1, true}, {"spark", 0, true}, {"spark", 1, false}, {"unknown", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("effect \"") + c.effect + "\" option " + std::to_string(c.option));
        g_gameParams.click_effect = c.effect;
        test::ClearProfiles();
        if (c.profile)
            test::UseProfile(L"Clicker").settings.click_effect = static_cast<uint8_t>(c.option);
        EXPECT_EQ(ClickAt({{50, 50}}, 2), (std::vector<size_t>{0, 0}));
    }
}

TEST_F(ClickParticlesTest, SwitchingTheOptionOffLetsRunningEffectsPlayOut)
{
    clicks.Add(10.0f, 20.0f);
    ASSERT_EQ(clicks.GetEntries().size(), 1u);
    profile->settings.click_effect = 0;
    // Two frames, so that the click's button-up is taken too and nothing of
    // it is left for the next test's frames.
    EXPECT_EQ(ClickAt({{50, 50}}, 2), (std::vector<size_t>{1, 1}));
    EXPECT_FLOAT_EQ(clicks.GetEntries().front()->x, 10.0f);
}

}  // namespace
