// The mouse particle force: forces left by fast mouse steps, their ageing
// and their cap, the push on the particles of registered systems, and the
// fresh start after the window becomes active again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "engine/particles/MagicParticles.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "scene/CMouseParticleForce.h"
#include "support/ParticleTreeKit.h"
#include "support/ScreenServicesKit.h"

namespace {

hgeVector g_forceMouse;

class MouseForceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_forceMouse = hgeVector(0.0f, 0.0f);
    }

    // One frame with the mouse at (x, y).
    void Frame(float x, float y, float dt = 0.0f)
    {
        g_forceMouse = hgeVector(x, y);
        force.Update(dt);
    }

    CMouseParticleForce force;
    test::BoundPointer pointer{[](float* x, float* y) {
        *x = g_forceMouse.x;
        *y = g_forceMouse.y;
    }};
};

TEST_F(MouseForceTest, OnlyStepsLongerThanThirtyLeaveAForceThatFadesAtAHundredASecond)
{
    force.AddHandle(77);  // no such system: the mouse is tracked all the same
    Frame(100, 100);
    Frame(130, 100);
    EXPECT_TRUE(force.GetForces().empty());  // exactly 30
    Frame(130, 140);
    ASSERT_EQ(force.GetForces().size(), 1u);
    const MouseForce& f = force.GetForces()[0];
    EXPECT_FLOAT_EQ(f.x, 130.0f);
    EXPECT_FLOAT_EQ(f.y, 120.0f);
    EXPECT_FLOAT_EQ(f.radiusSq, 3600.0f);
    EXPECT_FLOAT_EQ(f.strength, 60.0f);
    EXPECT_FLOAT_EQ(f.dirX, 0.0f);
    EXPECT_FLOAT_EQ(f.dirY, 1.0f);
    Frame(130, 140, 0.3f);
    EXPECT_FLOAT_EQ(force.GetForces()[0].strength, 30.0f);
    Frame(130, 140, 0.3f);
    EXPECT_TRUE(force.GetForces().empty());
}

TEST_F(MouseForceTest, TheTwentyFirstForceTakesTheWeakestOut)
{
    force.AddHandle(77);
    Frame(0, 0);
    for (int i = 0; i < 20; ++i)
        Frame(static_cast<float>((i + 1) * 100 + i), 0);  // steps of 100, 101, ...
    ASSERT_EQ(force.GetForces().size(), 20u);
    // A strong new one takes out the weakest, here the oldest.
    Frame(g_forceMouse.x + 150.0f, 0);
    ASSERT_EQ(force.GetForces().size(), 20u);
    EXPECT_FLOAT_EQ(force.GetForces().front().strength, 151.5f);  // the step of 100 went
    EXPECT_FLOAT_EQ(force.GetForces().back().strength, 225.0f);
    // A weak new one is itself the weakest, and goes at once.
    Frame(g_forceMouse.x + 40.0f, 0);
    ASSERT_EQ(force.GetForces().size(), 20u);
    for (const MouseForce& f : force.GetForces())
        EXPECT_GT(f.strength, 60.0f);
}

TEST_F(MouseForceTest, WithoutSystemsForcesAgeButTheMouseIsNotFollowed)
{
    force.AddHandle(77);
    Frame(0, 0);
    Frame(100, 0);
    ASSERT_EQ(force.GetForces().size(), 1u);
    force.RemoveHandle(77);
    Frame(500, 0, 0.5f);
    EXPECT_FLOAT_EQ(force.GetForces()[0].strength, 100.0f);
    force.AddHandle(77);
    Frame(500, 0);  // compared with the position seen at (100, 0)
    ASSERT_EQ(force.GetForces().size(), 2u);
    EXPECT_FLOAT_EQ(force.GetForces()[1].x, 300.0f);
}

TEST_F(MouseForceTest, ComingBackToTheWindowMakesNoJump)
{
    force.Init();
    force.AddHandle(77);
    Frame(0, 0);
    CEventsManager::SendEvent(1, 10, CEventsManager::AnySender);
    Frame(400, 0);
    EXPECT_TRUE(force.GetForces().empty());
    Frame(450, 0);
    EXPECT_EQ(force.GetForces().size(), 1u);
}

TEST_F(MouseForceTest, ParticlesInsideAForceDriftAlongTheStep)
{
    test::ParticleTree tree({{"001-snow", test::StillEffect("001-snow", ""), ""}});
    ASSERT_TRUE(tree.Ready());
    int near = ParticleSystems::Create("001-snow", false);
    int far = ParticleSystems::Create("001-snow", false);
    // The force that lives takes every snow system as it is made.
    EXPECT_EQ(force.GetHandles(), (std::vector<int>{near, far}));
    ParticleSystems::SetPosition(near, hgeVector(100.0f, 100.0f));
    ParticleSystems::SetPosition(far, hgeVector(400.0f, 100.0f));
    for (int h : {near, far}) {
        ParticleSystems::Start(h);
        ParticleSystems::Update(0.2f, h);
    }
    const auto xs = [](int h) {
        std::vector<float> out;
        Magic_LockParticlesType(h, 0);
        MagicParticle p;
        while (Magic_GetNextParticle(&p) == kMagicSuccess)
            out.push_back(p.x);
        Magic_UnlockParticlesType();
        return out;
    };
    ASSERT_GT(xs(near).size(), 5u);
    Frame(60, 100);
    Frame(140, 100, 0.1f);  // a step of 80: radius 120 around (100, 100), strength 120
    int moved = 0;
    for (float x : xs(near)) {
        // 120 x 0.1 to the right, or not this frame.
        EXPECT_TRUE(std::fabs(x - 100.0f) < 0.01f || std::fabs(x - 112.0f) < 0.01f) << x;
        moved += std::fabs(x - 112.0f) < 0.01f ? 1 : 0;
    }
    EXPECT_GT(moved, 0);
    for (float x : xs(far))
        EXPECT_FLOAT_EQ(x, 400.0f);
    // A stopped system is left alone.
    ParticleSystems::Stop(near, false);
    ParticleSystems::Update(5.0f, near);
    ASSERT_FALSE(ParticleSystems::IsAlive(near));
    ParticleSystems::Destroy(near);
    ParticleSystems::Destroy(far);
    EXPECT_TRUE(force.GetHandles().empty());
}

}  // namespace
