#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/PolyCurve.h"
#include "objects/TweenT.h"
#include "objects/TweenerObject.h"
#include "TweenTestKit.h"

using tweentest::Ms;
using tweentest::TestTweener;

TEST(TweenT, CreateFunctionsHandOverAFreshInitialisedTween)
{
    Tween* raw = CreatePositionTween(hgeVector(1, 2), -10, 3, true, 40, kEaseInQuad);
    EXPECT_EQ(raw->GetRefCount(), 0);
    intrusive_ptr<Tween> tween(raw);
    EXPECT_EQ(tween->GetDuration(), 0);
    EXPECT_EQ(tween->GetRepeat(), 3);
    EXPECT_TRUE(tween->IsPingPong());
    EXPECT_EQ(tween->GetDelay(), 40);
    EXPECT_EQ(tween->GetEaseKind(), kEaseInQuad);
    EXPECT_EQ(static_cast<PositionTween*>(raw)->GetPolicy().end, hgeVector(1, 2));
    // The start is read when the tween begins, not when it is made.
    EXPECT_EQ(static_cast<PositionTween*>(raw)->GetPolicy().start, hgeVector());
}

TEST(TweenT, PositionStartsFromWhereTheObjectIsWhenItBegins)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    obj->AddTween(CreatePositionTween(hgeVector(100, 0), 1000, 1, false, 500, kEaseLinear));
    EXPECT_EQ(obj->writes, 0);
    obj->UpdateTweens(Ms(200));
    obj->SetPosition(50, 0);
    obj->UpdateTweens(Ms(300));  // begins: start read here
    EXPECT_EQ(obj->position, hgeVector(50, 0));
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->position, hgeVector(75, 0));
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->position, hgeVector(100, 0));
}

TEST(TweenT, ScaleRotationAndOtherFloatProperties)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    obj->AddTween(CreateScaleTween(hgeVector(3, 2), 1000, 1, false, 0, kEaseLinear));
    obj->AddTween(CreateRotationTween(2.0f, 1000, 1, false, 0, kEaseInQuad));
    obj->UpdateTweens(Ms(250));
    EXPECT_EQ(obj->scale, hgeVector(1.5f, 1.25f));
    EXPECT_EQ(obj->rotation, 0.125f);

    // The same template over another accessor.
    using ScaleXTween = TweenT<Property<float, ScaleXAccess>>;
    Property<float, ScaleXAccess> data;
    data.end = 0.0f;
    intrusive_ptr<ScaleXTween> sx(new ScaleXTween(data));
    sx->Init(100, 1, false, 0, kEaseLinear);
    obj->AddTween(sx);
    obj->UpdateTweens(Ms(50));
    // From 1.5 (the scale when it began) half way to 0.
    EXPECT_EQ(obj->scale.x, 0.75f);

    // Begin writes the value at Ease(0), which is not 0 for expo.
    intrusive_ptr<TestTweener> expo(new TestTweener);
    expo->AddTween(CreateRotationTween(1024.0f, 1000, 1, false, 0, kEaseInExpo));
    EXPECT_EQ(expo->rotation, 1.0f);
}

TEST(TweenT, AlphaTruncatesAndWrapsToItsLowEightBits)
{
    struct Row {
        int ms;
        uint8_t alpha;
    };
    // 200 -> 255 with outBack overshoots 255 and wraps (alpha = 200 + 55 p).
    const Row rows[] = {{0, 200}, {300, 249}, {400, 0}, {500, 3}, {600, 4}, {1000, 255}};
    for (const Row& row : rows) {
        intrusive_ptr<TestTweener> obj(new TestTweener);
        obj->alpha = 200;
        obj->AddTween(CreateAlphaTween(255, 1000, 1, false, 0, kEaseOutBack));
        if (row.ms)
            obj->UpdateTweens(Ms(row.ms));
        EXPECT_EQ(obj->alpha, row.alpha) << row.ms << " ms";
    }

    // Downward: 127.5 truncates to 127.
    intrusive_ptr<TestTweener> obj(new TestTweener);
    obj->AddTween(CreateAlphaTween(0, 1000, 1, false, 0, kEaseLinear));
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->alpha, 127);

    EXPECT_EQ(TweenLerp(uint8_t(0), uint8_t(255), 2.0f), 254);  // 510 & 0xFF
    EXPECT_EQ(TweenLerp(uint8_t(10), uint8_t(0), 2.0f), 246);   // -10 & 0xFF
}

TEST(TweenT, BezierCurve)
{
    const std::vector<hgeVector> three = {{0, 0}, {100, 0}, {100, 100}};
    PropertyCurveBezier bezier(three);
    EXPECT_EQ(bezier.GetPoint(0.0f), hgeVector(0, 0));
    EXPECT_EQ(bezier.GetPoint(1.0f), hgeVector(100, 100));
    // 0.25 p0 + 0.5 p1 + 0.25 p2
    EXPECT_EQ(bezier.GetPoint(0.5f), hgeVector(75, 25));
    EXPECT_EQ(PropertyCurveBezier({{7, 9}}).GetPoint(0.3f), hgeVector(7, 9));
    // Four points, at a quarter: (27 p0 + 27 p1 + 9 p2 + p3) / 64.
    const std::vector<hgeVector> four = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    EXPECT_EQ(PropertyCurveBezier(four).GetPoint(0.25f), hgeVector(27 + 9, 9 + 1));

    intrusive_ptr<TestTweener> obj(new TestTweener);
    obj->position = hgeVector(500, 500);
    obj->AddTween(CreateBezierTween(three, 1000, 1, false, 0, kEaseLinear));
    EXPECT_EQ(obj->position, hgeVector(0, 0));  // the curve alone decides
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->position, hgeVector(75, 25));
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->position, hgeVector(100, 100));

    // A point list that came out empty writes nothing.
    intrusive_ptr<TestTweener> still(new TestTweener);
    still->position = hgeVector(3, 4);
    still->AddTween(CreateBezierTween({}, 100, 1, false, 0, kEaseLinear));
    still->UpdateTweens(Ms(50));
    still->UpdateTweens(Ms(50));
    EXPECT_EQ(still->position, hgeVector(3, 4));
    EXPECT_EQ(still->writes, 0);
}

TEST(TweenT, CatmullRomCurve)
{
    const std::vector<hgeVector> points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const PolyCurve open(points, false, true);
    intrusive_ptr<TestTweener> obj(new TestTweener);
    intrusive_ptr<Tween> tween(CreateCurveTween(open, 1000, 1, false, 0, kEaseLinear));
    EXPECT_EQ(static_cast<CurveTween*>(tween.get())->GetPolicy().points.size(), 6u);
    obj->AddTween(tween);
    EXPECT_EQ(obj->position, hgeVector(0, 0));
    obj->UpdateTweens(Ms(500));
    EXPECT_EQ(obj->position, open.GetPoint(0.5f));
    // On a symmetric path the middle of the length is half way down.
    EXPECT_NEAR(obj->position.y, 50.0f, 0.5f);
    obj->UpdateTweens(Ms(500));
    EXPECT_NEAR(obj->position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(obj->position.y, 100.0f, 1e-3f);

    // Closed: the loop comes back to its first point.
    intrusive_ptr<TestTweener> loop(new TestTweener);
    loop->AddTween(CreateCurveTween(PolyCurve(points, true), 1000, 1, false, 0, kEaseLinear));
    loop->UpdateTweens(Ms(1000));
    EXPECT_NEAR(loop->position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(loop->position.y, 0.0f, 1e-3f);
}
