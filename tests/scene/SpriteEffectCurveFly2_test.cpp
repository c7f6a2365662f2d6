// The add-to-inventory flight shaped by the inventory's parameter sets:
// the hide animation on the object's place, the Bezier flight with its
// curve points, the end animations timed to the flight, and the straight
// fallback without settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "SceneDrawKit.h"
#include "objects/CEventsManager.h"
#include "scene/BaseSprite.h"
#include "scene/CBezier.h"
#include "engine/services/Service.h"
#include "scene/services/InventoryView.h"
#include "scene/services/StageLink.h"
#include "scene/SpriteEffectCurveFly2.h"
#include "xml/TParam.h"
#include "xml/TweensPoolXml.h"

namespace {

constexpr float kStep = 0.05f;

// The settings and scene the hooks hand out.
struct Fly2World {
    std::map<std::string, TParam> sets;
    std::map<int, TweensPool> pools;
    BaseObject* root = nullptr;
};
Fly2World g_fly2;

TParam Set(const std::string& name, std::map<std::string, std::string> values)
{
    TParam set;
    set.m_Name = name;
    for (const auto& [key, text] : values)
        set.m_unregisteredTParams.SetMemberString(key, text);
    return set;
}

// A pool of one alpha step to `alpha` over `ms`.
TweensPool FadePool(int type, int ms, int alpha)
{
    TweenTransform step;
    step.type = "alpha";
    step.param1 = std::to_string(alpha);
    step.duration = static_cast<float>(ms);
    step.type_int = "ease_linear";
    TweensPool pool;
    pool.type = type;
    pool.queue_array = {{step}};
    return pool;
}

// The scene root and the inventory's sets and pools of the test.
class Fly2Stage : public StageLink {
public:
    BaseObject* SceneRoot() override { return g_fly2.root; }
};

class Fly2Inventory : public InventoryView {
public:
    const TParam* FindParam(const std::string& name) override
    {
        auto it = g_fly2.sets.find(name);
        return it == g_fly2.sets.end() ? nullptr : &it->second;
    }
    const TweensPool* FindTweenPoolByType(int type) override
    {
        auto it = g_fly2.pools.find(type);
        return it == g_fly2.pools.end() ? nullptr : &it->second;
    }
};

class CurveFly2 : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        g_fly2 = Fly2World();
        root = new BaseObject;
        g_fly2.root = root.get();
        hide = MakeSprite(40, 40);
        fly = MakeSprite(20, 20);
    }
    void TearDown() override
    {
        g_fly2 = Fly2World();
        g_bezierManager.Reset();
        root->RemoveAllChildren();
        root = nullptr;
        DrawBench::TearDown();
    }

    // The effect as the inventory makes it: under the scene root, flying
    // from the object's corner (100, 100) to (400, 300).
    intrusive_ptr<SpriteEffectCurveFly2> Make(hgeSprite* hideSprite, hgeSprite* flySprite)
    {
        intrusive_ptr<SpriteEffectCurveFly2> effect(
            new SpriteEffectCurveFly2(hideSprite, flySprite, {100.0f, 100.0f}, {400.0f, 300.0f}, 100));
        AddChild(root.get(), effect.get());
        return effect;
    }
    // The scene's frames: the root steps the effect and the hide sprite.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep)
            root->Update(kStep);
    }

    Fly2Stage stage;
    Fly2Inventory inventory;
    ScopedBind<StageLink> stageBind{stage};
    ScopedBind<InventoryView> inventoryBind{inventory};
    intrusive_ptr<BaseObject> root;
    hgeSprite* hide = nullptr;
    hgeSprite* fly = nullptr;
};

void ExpectAt(const BaseObject* object, float x, float y)
{
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(object->GetPosition().x, x, 0.05f);
    EXPECT_NEAR(object->GetPosition().y, y, 0.05f);
}

TEST_F(CurveFly2, WithoutSettingsTheCopyMovesStraightInAQuarterOfASecond)
{
    intrusive_ptr<SpriteEffectCurveFly2> effect = Make(hide, fly);
    EXPECT_EQ(effect->GetHideSprite(), nullptr);  // no hide settings
    BaseSprite* copy = effect->GetFlySprite();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "fly_spt");
    EXPECT_EQ(copy->GetParent(), effect.get());
    EXPECT_EQ(copy->GetLayer(), 111);
    ExpectAt(copy, 120.0f, 120.0f);  // the object's centre

    Run(0.15f);
    EXPECT_NEAR(copy->GetPosition().x, 260.0f, 5.0f);  // half way, eased in and out
    EXPECT_FALSE(effect->IsFinished());
    Run(0.2f);
    ExpectAt(copy, 400.0f, 300.0f);
    EXPECT_TRUE(effect->IsFinished());

    // The copy is drawn by the display tree about its centre.
    root->RenderTree(DefaultState(), 1);
    EXPECT_EQ(LitRun(300, 370, 430), std::make_pair(390, 409));
}

TEST_F(CurveFly2, FliesTheCurveThroughItsPointsAfterTheDelay)
{
    TParam start = Set(SpriteEffectCurveFly2::kFlyStartSetName,
                       {{"fly_time", "1000"}, {"fly_start_delay", "200"}, {"fly_tween_type", "ease_linear"}});
    TParam curve = Set("CurvePoints", {});
    TParam point = Set("p", {{"radius_max", "0"}});
    point.m_VecValue1 = hgeVector(0.0f, -200.0f);
    curve.m_Params.push_back(point);
    start.m_Params.push_back(Set("Other", {}));
    start.m_Params.push_back(curve);
    g_fly2.sets[start.m_Name] = start;

    intrusive_ptr<SpriteEffectCurveFly2> effect = Make(hide, fly);
    BaseSprite* copy = effect->GetFlySprite();
    ASSERT_EQ(g_bezierManager.GetCurves().size(), 1u);  // kept for the curve editor
    const std::vector<hgeVector> expected{{120.0f, 120.0f}, {120.0f, -80.0f}, {400.0f, 300.0f}};
    EXPECT_EQ(g_bezierManager.GetCurves()[0]->points, expected);

    Run(0.15f);
    ExpectAt(copy, 120.0f, 120.0f);  // still waiting
    Run(0.55f);
    // Half way: a quarter of each end point and half the middle one.
    ExpectAt(copy, 190.0f, 65.0f);
    EXPECT_FALSE(effect->IsFinished());
    Run(0.55f);
    ExpectAt(copy, 400.0f, 300.0f);
    EXPECT_TRUE(effect->IsFinished());
}

TEST_F(CurveFly2, CurvePointsWanderWithinTheirRadius)
{
    TParam start = Set(SpriteEffectCurveFly2::kFlyStartSetName, {{"fly_time", "500"}});
    TParam curve = Set("CurvePoints", {});
    TParam point = Set("p", {{"radius_max", "30"}});
    point.m_VecValue1 = hgeVector(50.0f, 0.0f);
    curve.m_Params.push_back(point);
    start.m_Params.push_back(curve);
    g_fly2.sets[start.m_Name] = start;

    for (int k = 0; k < 10; ++k)
        Make(hide, fly);
    ASSERT_EQ(g_bezierManager.GetCurves().size(), 10u);
    bool moved = false;
    for (const auto& c : g_bezierManager.GetCurves()) {
        ASSERT_EQ(c->points.size(), 3u);
        const hgeVector off = c->points[1] - hgeVector(170.0f, 120.0f);
        EXPECT_LE(std::max(std::fabs(off.x), std::fabs(off.y)), 30.0f);
        moved = moved || off.Length() > 0.01f;
    }
    EXPECT_TRUE(moved);
}

TEST_F(CurveFly2, HideCopyPlaysOnTheObjectsPlaceAndLeaves)
{
    g_fly2.sets[SpriteEffectCurveFly2::kHideSetName] =
        Set(SpriteEffectCurveFly2::kHideSetName, {{"tween_id", "7"}, {"particle", "no_such_particles"}});
    g_fly2.pools[7] = FadePool(7, 200, 0);

    intrusive_ptr<SpriteEffectCurveFly2> effect = Make(hide, fly);
    BaseSprite* copy = effect->GetHideSprite();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(effect->GetHideParticle(), nullptr);  // unknown particles are left out
    EXPECT_EQ(copy->GetName(), "hide_spt");
    EXPECT_EQ(copy->GetParent(), root.get());
    EXPECT_EQ(copy->GetLayer(), 111);
    ExpectAt(copy, 120.0f, 120.0f);
    root->RenderTree(DefaultState(), 1);
    EXPECT_EQ(LitRun(120, 90, 150), std::make_pair(100, 139));  // over the object's own place

    Run(0.1f);
    EXPECT_EQ(copy->GetParent(), root.get());
    Run(0.2f);
    EXPECT_EQ(copy->GetParent(), nullptr);
}

TEST_F(CurveFly2, EndAnimationsFinishWithTheFlight)
{
    g_fly2.sets[SpriteEffectCurveFly2::kFlyStartSetName] =
        Set(SpriteEffectCurveFly2::kFlyStartSetName, {{"fly_time", "600"}});
    g_fly2.sets[SpriteEffectCurveFly2::kFlyEndSetName] =
        Set(SpriteEffectCurveFly2::kFlyEndSetName, {{"tween_id", "8"}});
    g_fly2.pools[8] = FadePool(8, 200, 0);

    intrusive_ptr<SpriteEffectCurveFly2> effect = Make(hide, fly);
    BaseSprite* copy = effect->GetFlySprite();
    Run(0.35f);
    EXPECT_EQ(copy->GetAlpha(), 255);  // waits 400 ms of the 600
    Run(0.15f);
    EXPECT_LT(copy->GetAlpha(), 255);
    EXPECT_GT(copy->GetAlpha(), 0);
    Run(0.15f);
    EXPECT_EQ(copy->GetAlpha(), 0);
    EXPECT_TRUE(effect->IsFinished());
}

TEST_F(CurveFly2, NothingToFlyIsDoneAtOnce)
{
    g_fly2.sets[SpriteEffectCurveFly2::kHideSetName] =
        Set(SpriteEffectCurveFly2::kHideSetName, {{"tween_id", "7"}});
    g_fly2.pools[7] = FadePool(7, 200, 0);
    intrusive_ptr<SpriteEffectCurveFly2> noSprite = Make(hide, nullptr);
    EXPECT_NE(noSprite->GetHideSprite(), nullptr);
    EXPECT_TRUE(noSprite->IsFinished());

    g_fly2.root = nullptr;  // no scene
    intrusive_ptr<SpriteEffectCurveFly2> noScene = Make(hide, fly);
    EXPECT_EQ(noScene->GetHideSprite(), nullptr);
    EXPECT_EQ(noScene->GetFlySprite(), nullptr);
    EXPECT_TRUE(noScene->IsFinished());
}

TEST_F(CurveFly2, OpeningPanelRaisesTheFlightAndTheListenerGoesWithTheEffect)
{
    constexpr int kGroup = 3;
    constexpr int kShown = 12;
    intrusive_ptr<BaseObject> panel(new BaseObject);
    g_fly2.sets[SpriteEffectCurveFly2::kHideSetName] =
        Set(SpriteEffectCurveFly2::kHideSetName, {{"tween_id", "7"}});
    g_fly2.pools[7] = FadePool(7, 200, 0);
    intrusive_ptr<SpriteEffectCurveFly2> effect = Make(hide, fly);
    CEventsManager::AddListener(kGroup, kShown, panel.get(), effect.get(), &SpriteEffectCurveFly2::RaiseLayers,
                                false);
    CEventsManager::SendEvent(kGroup, kShown, panel.get());
    EXPECT_EQ(effect->GetFlySprite()->GetLayer(), 5511);
    EXPECT_EQ(effect->GetHideSprite()->GetLayer(), 5511);

    effect->RemoveFromParent();
    effect = nullptr;
    EXPECT_FALSE(CEventsManager::HasListener(kGroup, kShown, panel.get()));
}

}  // namespace
