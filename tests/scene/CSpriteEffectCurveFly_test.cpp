// The found object's flight into the inventory: the arc it swings on, the
// straight run that speeds up and shrinks to the slot, the fade into the
// item's icon, and what it draws on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SceneDrawKit.h"
#include "engine/render/SceneZoom.h"
#include "scene/CSpriteEffectCurveFly.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/InventoryView.h"
#include "xml/GameParams.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// What the inventory and the control center answer in a test.
struct FlyWorld {
    bool inventory = false;
    InventorySlotInfo slot;
    hgeSprite* icon = nullptr;
    bool toolbarFlag = false;
    bool firstItemPending = false;
    std::string iconAskedFor;
};
FlyWorld g_fly;

class FlyInventory : public InventoryView {
public:
    bool Slot(int, InventorySlotInfo* info) override
    {
        if (g_fly.inventory)
            *info = g_fly.slot;
        return g_fly.inventory;
    }
    hgeSprite* ItemIcon(const std::string& name) override
    {
        g_fly.iconAskedFor = name;
        return g_fly.icon;
    }
    bool IsFirstItemPending() override { return g_fly.firstItemPending; }
};

class FlyControlCenter : public ControlCenterLink {
public:
    bool IsToolbarFlagSet() override { return g_fly.toolbarFlag; }
};

class CurveFly : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        savedZoom = g_sceneZoom;
        savedFirstKill = g_gameParams.first_inventory_kill;
        g_sceneZoom.scale = 1.0f;
        g_sceneZoom.offsetX = 0.0f;
        g_sceneZoom.offsetY = 0.0f;
        g_fly = FlyWorld();
    }
    void TearDown() override
    {
        g_sceneZoom = savedZoom;
        g_gameParams.first_inventory_kill = savedFirstKill;
        DrawBench::TearDown();
    }

    static intrusive_ptr<CSpriteEffectCurveFly> Fly(hgeSprite* sprite, hgeVector start, hgeVector target)
    {
        return intrusive_ptr<CSpriteEffectCurveFly>(
            new CSpriteEffectCurveFly(sprite, start, target, 100.0f, "no_such_particles"));
    }
    // Steps until the phase changes (or the frame limit); the frames taken.
    static int RunWhilePhase(CSpriteEffectCurveFly& fly, int phase, int limit = 1000)
    {
        int frames = 0;
        while (fly.GetPhase() == phase && frames < limit) {
            fly.Update(kDt);
            ++frames;
        }
        return frames;
    }

    FlyInventory inventory;
    FlyControlCenter controlCenter;
    ScopedBind<InventoryView> inventoryBind{inventory};
    ScopedBind<ControlCenterLink> controlCenterBind{controlCenter};
    SceneZoom savedZoom;
    bool savedFirstKill = false;
};

TEST_F(CurveFly, SwingsUpTowardsTheTargetsSideThenLandsOnIt)
{
    struct Case {
        hgeVector start, target;
        float firstDx;  // sign of the first horizontal move
    };
    hgeSprite* sprite = MakeSprite(20, 20);
    for (const Case c : {Case{{500.0f, 300.0f}, {100.0f, 600.0f}, -1.0f},
                         Case{{200.0f, 300.0f}, {700.0f, 650.0f}, 1.0f}}) {
        intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, c.start, c.target);
        EXPECT_EQ(fly->GetPhase(), 1);
        EXPECT_EQ(fly->GetParticleHandle(), -1);  // unknown particles are left out
        fly->Update(kDt);
        EXPECT_EQ(fly->GetEffectPosition(), c.start);  // starts on the arc where it stands
        fly->Update(kDt);
        const hgeVector step = fly->GetEffectPosition() - c.start;
        EXPECT_LT(step.y, 0.0f);  // rises first
        EXPECT_GT(step.x * c.firstDx, 0.0f);

        EXPECT_LT(RunWhilePhase(*fly, 1), 1000);
        ASSERT_EQ(fly->GetPhase(), 2);
        // Leaves the arc heading for the target.
        const hgeVector leave = fly->GetEffectPosition();
        fly->Update(kDt);
        const hgeVector heading = fly->GetEffectPosition() - leave;
        const hgeVector toTarget = c.target - leave;
        EXPECT_GT(heading.Dot(toTarget) / (heading.Length() * toTarget.Length()), 0.99f);

        RunWhilePhase(*fly, 2);
        EXPECT_TRUE(fly->IsFinished());  // no slot: no fade into an icon
        EXPECT_EQ(fly->GetEffectPosition(), c.target);
    }
}

TEST_F(CurveFly, StraightRunSpeedsUpFromBaseToTwoAndAHalfTimes)
{
    hgeSprite* sprite = MakeSprite(20, 20);
    intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {600.0f, 100.0f}, {600.0f, 100.0f});
    fly->SetTarget(hgeVector(0.0f, 100.0f));
    fly->SetPhase(2);  // 5 * 100 pixels per second at the start
    float first = 0.0f, fastest = 0.0f;
    hgeVector last = fly->GetEffectPosition();
    while (!fly->IsFinished()) {
        fly->Update(kDt);
        const float step = (fly->GetEffectPosition() - last).Length();
        last = fly->GetEffectPosition();
        if (first == 0.0f)
            first = step;
        if (!fly->IsFinished())
            fastest = std::max(fastest, step);
    }
    EXPECT_NEAR(first, 500.0f * kDt, 0.01f);
    EXPECT_GT(fastest, 2.4f * 500.0f * kDt);
    EXPECT_LE(fastest, 2.5f * 500.0f * kDt);
    EXPECT_EQ(last, hgeVector(0.0f, 100.0f));
}

TEST_F(CurveFly, StraightRunOfNoLengthArrivesAtOnce)
{
    hgeSprite* sprite = MakeSprite(20, 20);
    g_fly.icon = MakeSprite(10, 10);
    for (int slot : {-1, 3}) {
        intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {250.0f, 250.0f}, {250.0f, 250.0f});
        fly->SetSlot(slot, false);
        fly->SetPhase(2);
        fly->Update(kDt);
        EXPECT_EQ(fly->GetEffectPosition(), hgeVector(250.0f, 250.0f));
        EXPECT_FALSE(std::isnan(fly->GetFlightAlpha()));
        EXPECT_EQ(fly->GetPhase(), slot < 0 ? 0 : 3);
    }
}

TEST_F(CurveFly, FollowsTheSlotShrinksToItAndFadesIntoTheIcon)
{
    hgeSprite* sprite = MakeSprite(80, 40, 0xFFFF0000u);  // wider than high: fits the slot's width
    g_fly.icon = MakeSprite(40, 40, 0xFF00FF00u);
    g_fly.inventory = true;
    g_fly.slot.position = hgeVector(300.0f, 500.0f);
    g_fly.slot.width = 40.0f;
    g_fly.slot.height = 30.0f;

    intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {600.0f, 200.0f}, {50.0f, 50.0f});
    fly->m_srObjectName = "golden_key";
    fly->SetSlot(4, false);
    RunWhilePhase(*fly, 1);
    g_fly.slot.position = hgeVector(320.0f, 520.0f);  // the strip slid meanwhile
    RunWhilePhase(*fly, 2);
    ASSERT_EQ(fly->GetPhase(), 3);
    EXPECT_EQ(g_fly.iconAskedFor, "golden_key");
    // Centred on the slot (hot spot at the corner), at the slot's width.
    EXPECT_EQ(fly->GetEffectPosition(), hgeVector(280.0f, 500.0f));
    // The scale follows the distance left before each step, so it ends a
    // step short of the slot's.
    EXPECT_NEAR(fly->GetCurrentScale(), 0.5f, 0.03f);
    EXPECT_LT(fly->GetCurrentScale(), 0.52f);

    const int fadeFrames = RunWhilePhase(*fly, 3);
    EXPECT_TRUE(fly->IsFinished());
    EXPECT_NEAR(fadeFrames * kDt, 254.0f / 450.0f, 2.0f * kDt);
}

TEST_F(CurveFly, FlightsThatEndWithoutTheIcon)
{
    struct Case {
        int slot;
        bool fadeInFlight;
        bool firstItemHold;
        bool icon;
    };
    hgeSprite* sprite = MakeSprite(20, 20);
    g_gameParams.first_inventory_kill = true;
    for (const Case c : {Case{2, true, false, true}, Case{2, false, true, true}, Case{2, false, false, false}}) {
        g_fly.firstItemPending = c.firstItemHold;
        g_fly.icon = c.icon ? MakeSprite(10, 10) : nullptr;
        intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {400.0f, 100.0f}, {100.0f, 100.0f});
        fly->SetSlot(c.slot, c.fadeInFlight);
        fly->SetPhase(2);
        fly->Update(kDt);
        fly->Update(kDt);
        if (c.fadeInFlight) {
            EXPECT_LT(fly->GetFlightAlpha(), 255.0f);
            EXPECT_GT(fly->GetFlightAlpha(), 200.0f);
        }
        RunWhilePhase(*fly, 2);
        EXPECT_TRUE(fly->IsFinished());
        EXPECT_EQ(fly->GetEffectPosition(), hgeVector(100.0f, 100.0f));
    }
}

TEST_F(CurveFly, DrawsWhereItIsShrunkAboutItsCentre)
{
    hgeSprite* sprite = MakeSprite(20, 20);
    intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {100.0f, 100.0f}, {900.0f, 700.0f});
    fly->DrawAt(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f, false);  // its own place, not the arguments
    EXPECT_EQ(LitRun(110, 90, 130), std::make_pair(100, 119));
    EXPECT_EQ(Pixel(5, 5), 0u);

    engine->Gfx_Clear(scenekit::kBlack);
    fly->SetScale(0.5f);
    fly->RenderTree(DefaultState(), 1);  // the display tree draws it the same way
    EXPECT_EQ(LitRun(110, 90, 130), std::make_pair(105, 114));

    engine->Gfx_Clear(scenekit::kBlack);
    g_fly.toolbarFlag = true;
    fly->DrawAt(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f, false);
    EXPECT_EQ(Pixel(110, 110), 0u);
}

TEST_F(CurveFly, CrossFadesIntoTheIconOnTheSlot)
{
    hgeSprite* sprite = MakeSprite(20, 20, 0xFFFF0000u);
    g_fly.icon = MakeSprite(40, 40, 0xFF00FF00u);
    g_fly.inventory = true;
    g_fly.slot.position = hgeVector(300.0f, 500.0f);
    g_fly.slot.width = 20.0f;
    g_fly.slot.height = 20.0f;
    intrusive_ptr<CSpriteEffectCurveFly> fly = Fly(sprite, {600.0f, 200.0f}, {0.0f, 0.0f});
    fly->SetSlot(0, false);
    RunWhilePhase(*fly, 1);
    RunWhilePhase(*fly, 2);
    ASSERT_EQ(fly->GetPhase(), 3);

    fly->DrawAt(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f, false);  // the picture, the icon still clear
    EXPECT_EQ(Pixel(300, 500), 0xFF0000u);
    EXPECT_EQ(Pixel(330, 530), 0u);

    for (int k = 0; k < 25; ++k)
        fly->Update(kDt);
    ASSERT_EQ(fly->GetPhase(), 3);
    engine->Gfx_Clear(scenekit::kBlack);
    fly->DrawAt(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f, false);
    const uint32_t icon = Pixel(330, 530);
    EXPECT_GT((icon >> 8) & 0xFF, 150u);  // mostly the icon by now
    EXPECT_EQ(icon >> 16, 0u);
}

}  // namespace
