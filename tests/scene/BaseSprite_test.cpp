// The sprite display objects drawn through the default material: colour
// override, object alpha, stretched and cropped draw sizes, blinking,
// sprite stacks, the front stage and the clip markers.
#include <gtest/gtest.h>

#include "SceneDrawKit.h"
#include "engine/render/debug_draw.h"
#include "objects/DrawList.h"
#include "scene/BaseHawkSprite.h"
#include "scene/BaseParticle.h"
#include "scene/BaseSprite.h"
#include "scene/BaseStage.h"
#include "scene/ClippingObj.h"
#include "support/ScreenServicesKit.h"

namespace {

using scenekit::kWhite;

class SpriteObjects : public scenekit::DrawBench {
protected:
    // Draws the object at once with the default state.
    static void Draw(BaseObject& object) { object.RenderTree(DefaultState(), 1); }
};

TEST_F(SpriteObjects, BaseSpriteColourOverrideStaysOnTheSprite)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    sprite->SetColor(0xFFFF0000u);
    intrusive_ptr<BaseSprite> object(new BaseSprite);
    object->m_pSprite = sprite;
    object->SetPos(100.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(Pixel(104, 104), 0xFF0000u);  // -1: the sprite's own colour
    EXPECT_EQ(sprite->GetColor(), 0xFFFF0000u);

    object->m_color = 0xFF00FF00u;
    object->SetPos(200.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(Pixel(204, 104), 0x00FF00u);
    EXPECT_EQ(sprite->GetColor(3), 0xFF00FF00u);  // kept for other users

    // Hidden, or without a sprite: nothing.
    object->SetPos(300.0f, 100.0f);
    object->SetVisible(false);
    Draw(*object);
    EXPECT_EQ(Pixel(304, 104), 0u);
}

TEST_F(SpriteObjects, BaseSpriteTakesTheObjectsAlphaOnlyWhenAsked)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<BaseSprite> object(new BaseSprite);
    object->m_pSprite = sprite;
    object->SetOpacity(128);
    RenderState half = DefaultState();
    half.alpha = 64;

    struct Case {
        bool apply;
        int x;
        int expected;
    };
    for (Case c : {Case{false, 100, 64}, Case{true, 200, 128}}) {
        object->m_bApplyObjectAlpha = c.apply;
        object->SetPos(static_cast<float>(c.x), 100.0f);
        object->UpdateGlobalTransform();
        object->Render(half);
        EXPECT_NEAR(static_cast<int>(Pixel(c.x + 4, 104) & 0xFF), c.expected, 2) << c.apply;
    }
}

TEST_F(SpriteObjects, HawkSpriteStretchesAndLeavesTheSpriteAsItWas)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<BaseHawkSprite> object(new BaseHawkSprite(sprite));
    EXPECT_EQ(object->GetDrawWidth(), 8.0f);
    object->SetDrawHeight(BaseHawkSprite::kUnset);
    object->SetDrawWidth(32.0f);  // only the width: its own height
    object->SetPos(100.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(LitRun(104, 90, 150), std::make_pair(100, 131));
    EXPECT_EQ(Pixel(104, 107), 0xFFFFFFu);
    EXPECT_EQ(Pixel(104, 108), 0u);
    EXPECT_EQ(sprite->GetWidth(), 8.0f);

    // A hot spot stays where it is: the picture grows away from it.
    sprite->SetHotSpot(4.0f, 4.0f);
    object->SetPos(300.0f, 300.0f);
    Draw(*object);
    EXPECT_EQ(LitRun(300, 280, 350), std::make_pair(296, 327));

    object->m_bDrawEnabled = false;
    object->SetPos(500.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(LitRun(104, 490, 560), std::make_pair(-1, -1));
}

TEST_F(SpriteObjects, HawkSpriteCropsFromTheTexturesCorner)
{
    // Left half red, right half blue; the sprite shows the blue half.
    hgeSprite* sprite = MakeSprite(16, 8, [](int x, int) { return x < 8 ? 0xFFFF0000u : 0xFF0000FFu; });
    sprite->SetTextureRect(8.0f, 0.0f, 8.0f, 8.0f);
    intrusive_ptr<BaseHawkSprite> object(new BaseHawkSprite(sprite));
    object->m_bStretch = false;

    // Height unset: drawn as it is, but the rectangle ends up at (0, 0).
    object->SetDrawHeight(BaseHawkSprite::kUnset);
    object->SetPos(100.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(Pixel(103, 103), 0x0000FFu);
    float x, y, w, h;
    sprite->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(w, 8.0f);

    // Both set: a 4 x 4 cut of the texture's corner, then 8 x 8 again.
    object->SetDrawWidth(4.0f);
    object->SetDrawHeight(4.0f);
    object->SetPos(200.0f, 100.0f);
    Draw(*object);
    EXPECT_EQ(LitRun(101, 190, 220), std::make_pair(200, 203));
    EXPECT_EQ(Pixel(201, 101), 0xFF0000u);
    EXPECT_EQ(Pixel(201, 105), 0u);
    sprite->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(w, 8.0f);
    EXPECT_EQ(h, 8.0f);
}

TEST_F(SpriteObjects, AnimatedSpriteSwapsAfterMoreThanItsPeriod)
{
    hgeSprite* a = MakeSprite(4, 4);
    hgeSprite* b = MakeSprite(4, 4);
    intrusive_ptr<AnimatedSprite> object(new AnimatedSprite(a));
    EXPECT_EQ(object->m_pSecondSprite, a);
    object->m_pSecondSprite = b;
    const hgeSprite* shown[] = {a, a, b, b, b, a};  // after each 0.1 s step
    for (const hgeSprite* expected : shown) {
        object->Animate(0.1f);
        EXPECT_EQ(object->m_pHawkSprite, expected);
    }
    EXPECT_FLOAT_EQ(object->m_fElapsed, 0.0f);  // the excess is dropped
}

TEST_F(SpriteObjects, SpriteStackDrawsTheListUnderItsOwnSprite)
{
    intrusive_ptr<BaseSprites> empty(new BaseSprites);
    empty->SetPos(50.0f, 50.0f);
    Draw(*empty);
    EXPECT_EQ(LitRun(52, 40, 70), std::make_pair(-1, -1));

    intrusive_ptr<BaseSprites> stack(new BaseSprites);
    hgeSprite* wide = MakeSprite(16, 4, 0xFFFF0000u);
    hgeSprite* top = MakeSprite(8, 4, 0xFF0000FFu);
    stack->m_sprites = {wide};
    stack->m_pSprite = top;
    stack->m_color = 0xFF00FF00u;  // not applied here
    stack->SetPos(100.0f, 100.0f);
    Draw(*stack);
    EXPECT_EQ(Pixel(102, 102), 0x0000FFu);
    EXPECT_EQ(Pixel(112, 102), 0xFF0000u);
}

TEST_F(SpriteObjects, FrontStageFilesItsChildrenWithTheDefaultState)
{
    DrawList list;
    DrawList* saved = BaseObject::GetRootDrawList();
    BaseObject::SetRootDrawList(&list);
    intrusive_ptr<BaseStage> stage(new BaseStage);
    intrusive_ptr<BaseSprite> child(new BaseSprite);
    child->SetOpacity(200);
    AddChild(stage.get(), child.get());
    RenderWithDefaultState(stage.get());
    BaseObject::SetRootDrawList(saved);

    int filed = 0;
    list.ForEach([&](int, BaseObject* o) {
        ++filed;
        EXPECT_EQ(o->GetRenderState().material, g_defaultMaterial.get());
        return true;
    });
    EXPECT_EQ(filed, 2);  // the stage and its child
    EXPECT_EQ(child->GetRenderState().alpha, 200);
    EXPECT_EQ(stage->GetRenderState().alpha, 255);
}

// --------------------------------------------------------- clip markers --

TEST_F(SpriteObjects, ClipMarkersClipWhatLiesBetweenThem)
{
    intrusive_ptr<ClippingObj> start(new ClippingObj(true));
    intrusive_ptr<ClippingObj> end(new ClippingObj(false));
    start->SetClipRect(hgeVector(110.0f, 100.0f), hgeVector(20.5f, 10.0f));
    intrusive_ptr<BaseSprite> wide(new BaseSprite);
    wide->m_pSprite = MakeSprite(64, 32);
    wide->SetPos(100.0f, 90.0f);
    const size_t depth = ClipStack::Size();
    // Clip rectangles only apply once the screen's fill is known.
    test::BoundScreenFill stretched;

    Draw(*start);
    EXPECT_EQ(ClipStack::Size(), depth + 1);
    Draw(*wide);
    Draw(*end);
    EXPECT_EQ(ClipStack::Size(), depth);
    EXPECT_EQ(LitRun(105, 90, 180), std::make_pair(110, 129));  // width truncated to 20
    EXPECT_EQ(Pixel(115, 98), 0u);
    EXPECT_EQ(Pixel(115, 111), 0u);

    // Drawn after the end marker: unclipped again.
    wide->SetPos(300.0f, 90.0f);
    Draw(*wide);
    EXPECT_EQ(LitRun(105, 290, 380), std::make_pair(300, 363));
}

TEST_F(SpriteObjects, ClipMarkerContainsPointsStrictlyInside)
{
    intrusive_ptr<ClippingObj> start(new ClippingObj(true));
    start->SetClipRect(hgeVector(10.0f, 20.0f), hgeVector(0.3f, 0.0f));  // raised to 1 x 1
    start->UpdateGlobalTransform();
    struct Case {
        float x, y;
        bool inside;
    };
    const Case tiny[] = {{10.5f, 20.5f, true}, {10.0f, 20.5f, false}, {11.0f, 20.5f, false}, {10.5f, 21.0f, false}};
    for (const Case& c : tiny)
        EXPECT_EQ(start->ContainsPoint(hgeVector(c.x, c.y)), c.inside) << c.x << "," << c.y;

    start->SetClipRect(hgeVector(10.0f, 20.0f), hgeVector(30.0f, 40.0f));
    start->UpdateGlobalTransform();
    EXPECT_TRUE(start->ContainsPoint(hgeVector(39.9f, 59.9f)));
    EXPECT_FALSE(start->ContainsPoint(hgeVector(40.0f, 30.0f)));  // on the edge: outside
    intrusive_ptr<ClippingObj> end(new ClippingObj(false));
    end->SetClipRect(hgeVector(10.0f, 20.0f), hgeVector(30.0f, 40.0f));
    end->UpdateGlobalTransform();
    EXPECT_FALSE(end->ContainsPoint(hgeVector(20.0f, 30.0f)));
    EXPECT_EQ(start->GetClipKind(), 8);
    EXPECT_EQ(end->GetClipKind(), 9);
}

// ------------------------------------------------------------ particles --

TEST_F(SpriteObjects, ParticleObjectWithoutASystem)
{
    intrusive_ptr<BaseStage> parent(new BaseStage);
    intrusive_ptr<BaseParticle> particle(new BaseParticle("no such effect"));
    particle->position = hgeVector(5.0f, 6.0f);
    AddChild(parent.get(), particle.get());
    EXPECT_FALSE(particle->Start(true));
    EXPECT_EQ(particle->GetHandle(), -1);
    EXPECT_FALSE(particle->IsAlive());
    EXPECT_EQ(particle->GetPosition(), hgeVector(0.0f, 0.0f));  // not placed

    parent->Update(0.1f);
    EXPECT_EQ(particle->GetParent(), parent.get());  // stays without auto remove
    particle->SetAutoRemove(true);
    parent->Update(0.1f);
    EXPECT_EQ(particle->GetParent(), nullptr);
    EXPECT_FALSE(parent->HasChildren());
}

}  // namespace
