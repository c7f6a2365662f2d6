// The sprite clipper: the clip it starts with over its object, moving the
// clip position band by band, no clip at all, and the object's later moves.
#include <gtest/gtest.h>

#include "SceneEffectsKit.h"
#include "scene/SpriteClipper.h"

namespace {

class SpriteClipperTest : public effectkit::EffectBench {
protected:
    void SetUp() override
    {
        EffectBench::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(UseScript(), nullptr);
        object = new BaseObject;
        object->SetLayer(7);
        root->AddChild(object.get());
        object->SetPos(hgeVector(100.0f, 50.0f));
        object->UpdateGlobalTransform();
    }
    void TearDown() override
    {
        if (root)
            root->RemoveAllChildren();
        EffectBench::TearDown();
    }
    void Draw()
    {
        test::FlushBatch();
        engine->Gfx_Clear(scenekit::kBlack);
        root->RenderTree(DefaultState(), 1);
    }

    intrusive_ptr<BaseObject> object;
};

TEST_F(SpriteClipperTest, StartsClippedToTheSpriteOverItsObject)
{
    intrusive_ptr<SpriteClipper> clipper(new SpriteClipper("band", object.get()));
    EXPECT_EQ(clipper->GetParent(), root.get());
    EXPECT_EQ(clipper->GetLayer(), 7);
    EXPECT_EQ(root->GetLastChild(), clipper.get()) << "drawn over the object";
    EXPECT_EQ(clipper->GetClipPos(), hgeVector(100.0f, 50.0f));
    EXPECT_EQ(clipper->GetClipExtent(), hgeVector(140.0f, 70.0f));
    EXPECT_TRUE(clipper->HasClip());
    Draw();
    EXPECT_EQ(LitRun(60, 90, 160), std::make_pair(100, 139));
    EXPECT_EQ(Pixel(120, 51), 0xFFFFFFu);
    EXPECT_EQ(Pixel(120, 69), 0xFFFFFFu);
    EXPECT_EQ(Pixel(120, 71), 0u);
}

TEST_F(SpriteClipperTest, MovingTheClipPositionHidesOneBand)
{
    intrusive_ptr<SpriteClipper> clipper(new SpriteClipper("band", object.get()));
    clipper->SetClipPos(hgeVector(100.0f, 60.0f));
    Draw();
    for (int y : {50, 55, 58})
        EXPECT_EQ(LitRun(y, 90, 160), std::make_pair(-1, -1)) << y;
    for (int y : {62, 65, 69})
        EXPECT_EQ(LitRun(y, 90, 160), std::make_pair(100, 139)) << y;

    clipper->SetClipPos(hgeVector(120.0f, 50.0f));
    Draw();
    EXPECT_EQ(LitRun(60, 90, 160), std::make_pair(120, 139));

    // Unset: drawn whole.
    clipper->SetClipPos(hgeVector(SpriteClipper::kUnset, SpriteClipper::kUnset));
    EXPECT_FALSE(clipper->HasClip());
    Draw();
    EXPECT_EQ(LitRun(51, 90, 160), std::make_pair(100, 139));
}

TEST_F(SpriteClipperTest, KeepsThePlaceTheObjectHadWhenMade)
{
    object->SetScale(2.0f, 1.0f);
    object->UpdateGlobalTransform();
    intrusive_ptr<SpriteClipper> clipper(new SpriteClipper("band", object.get()));
    clipper->SetClipPos(hgeVector(SpriteClipper::kUnset, SpriteClipper::kUnset));
    object->SetPos(hgeVector(400.0f, 300.0f));
    object->SetScale(1.0f, 1.0f);
    Draw();
    EXPECT_EQ(LitRun(60, 90, 220), std::make_pair(100, 179)) << "twice as wide, where the object was";
    EXPECT_EQ(LitRun(310, 390, 500), std::make_pair(-1, -1));
}

TEST_F(SpriteClipperTest, UnknownSpriteDrawsNothing)
{
    intrusive_ptr<SpriteClipper> clipper(new SpriteClipper("ghost", object.get()));
    EXPECT_EQ(clipper->GetSprite(), nullptr);
    EXPECT_EQ(clipper->GetClipExtent(), hgeVector(100.0f, 50.0f));
    Draw();
    EXPECT_EQ(LitRun(60, 0, 400), std::make_pair(-1, -1));
}

}  // namespace
