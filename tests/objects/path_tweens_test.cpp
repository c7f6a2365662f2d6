// The move tweens on a real display object: where it stands after
// simulated time, when the completion listener runs, and the angle the
// flights steer by.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "objects/BaseObject.h"
#include "objects/path_tweens.h"

namespace {

constexpr float kPi = 3.14159265f;

struct DoneCount {
    int count = 0;
    static void Hit(void* context, Event*) { ++static_cast<DoneCount*>(context)->count; }
    EventListener Listener() { return EventListener(this, &DoneCount::Hit); }
};

intrusive_ptr<BaseObject> ObjectAt(float x, float y)
{
    intrusive_ptr<BaseObject> object(new BaseObject);
    object->SetPosition(x, y);
    return object;
}

void StepFrames(BaseObject& object, int frames, float dt)
{
    for (int k = 0; k < frames; ++k)
        object.UpdateTweens(dt);
}

void ExpectAt(const BaseObject& object, float x, float y)
{
    EXPECT_NEAR(object.GetPosition().x, x, 0.01f);
    EXPECT_NEAR(object.GetPosition().y, y, 0.01f);
}

TEST(PathTweens, MoveToReachesTheTargetOnTimeAndThenCallsBack)
{
    intrusive_ptr<BaseObject> object = ObjectAt(10.0f, 20.0f);
    DoneCount done;
    TweenMoveTo(object.get(), hgeVector(110.0f, 220.0f), 1000, 1, false, 0, kEaseLinear, done.Listener());
    StepFrames(*object, 5, 0.1f);
    ExpectAt(*object, 60.0f, 120.0f);
    EXPECT_EQ(done.count, 0);
    StepFrames(*object, 7, 0.1f);
    ExpectAt(*object, 110.0f, 220.0f);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(object->GetTweens().empty());
}

TEST(PathTweens, MoveToStartsFromWhereTheObjectIsWhenTheDelayEnds)
{
    intrusive_ptr<BaseObject> object = ObjectAt(0.0f, 0.0f);
    TweenMoveTo(object.get(), hgeVector(100.0f, 0.0f), 200, 1, false, 300, kEaseLinear);
    StepFrames(*object, 2, 0.1f);
    ExpectAt(*object, 0.0f, 0.0f);
    object->SetPosition(50.0f, 40.0f);  // moved by someone else meanwhile
    StepFrames(*object, 2, 0.1f);             // delay over, half way
    EXPECT_NEAR(object->GetPosition().x, 75.0f, 5.0f);
    EXPECT_GT(object->GetPosition().y, 0.0f);
    StepFrames(*object, 4, 0.1f);
    ExpectAt(*object, 100.0f, 0.0f);
}

TEST(PathTweens, MoveToEdges)
{
    DoneCount done;
    TweenMoveTo(nullptr, hgeVector(1.0f, 1.0f), 100, 1, false, 0, kEaseLinear, done.Listener());  // no crash
    EXPECT_EQ(done.count, 0);

    // A negative duration completes at the first step.
    intrusive_ptr<BaseObject> object = ObjectAt(5.0f, 5.0f);
    TweenMoveTo(object.get(), hgeVector(-30.0f, 70.0f), -50, 1, false, 0, kEaseInOutSin, done.Listener());
    StepFrames(*object, 1, 0.016f);
    ExpectAt(*object, -30.0f, 70.0f);
    StepFrames(*object, 2, 0.016f);
    EXPECT_EQ(done.count, 1);

    // Ping-pong over two cycles comes back to where it began.
    object = ObjectAt(0.0f, 0.0f);
    TweenMoveTo(object.get(), hgeVector(40.0f, 0.0f), 400, 1, true, 0, kEaseLinear);
    StepFrames(*object, 2, 0.1f);
    EXPECT_NEAR(object->GetPosition().x, 40.0f, 0.5f);
    StepFrames(*object, 6, 0.1f);
    ExpectAt(*object, 0.0f, 0.0f);
}

TEST(PathTweens, AlongBezierFollowsTheCurveByTime)
{
    // Quadratic curve: at t the point is (1-t)^2 a + 2t(1-t) b + t^2 c.
    const std::vector<hgeVector> points{{0.0f, 0.0f}, {100.0f, 200.0f}, {200.0f, 0.0f}};
    intrusive_ptr<BaseObject> object = ObjectAt(-500.0f, -500.0f);
    DoneCount done;
    TweenAlongBezier(object.get(), points, 1000, 1, false, 0, kEaseLinear, done.Listener());
    ExpectAt(*object, 0.0f, 0.0f);  // begins on the first point, not where it stood
    StepFrames(*object, 1, 0.25f);
    ExpectAt(*object, 50.0f, 75.0f);
    StepFrames(*object, 1, 0.25f);
    ExpectAt(*object, 100.0f, 100.0f);  // the apex lies half way to the control point
    StepFrames(*object, 3, 0.25f);
    ExpectAt(*object, 200.0f, 0.0f);
    EXPECT_EQ(done.count, 1);
}

TEST(PathTweens, AlongBezierWithTwoOneOrNoPoints)
{
    struct Case {
        std::vector<hgeVector> points;
        hgeVector halfWay;
        hgeVector end;
    };
    const Case cases[] = {
        {{{0.0f, 0.0f}, {100.0f, 50.0f}}, {50.0f, 25.0f}, {100.0f, 50.0f}},  // a straight move
        {{{30.0f, 40.0f}}, {30.0f, 40.0f}, {30.0f, 40.0f}},                   // stays on its point
        {{}, {7.0f, 8.0f}, {7.0f, 8.0f}},                                     // nothing to follow
    };
    for (const Case& c : cases) {
        intrusive_ptr<BaseObject> object = ObjectAt(7.0f, 8.0f);
        DoneCount done;
        TweenAlongBezier(object.get(), c.points, 400, 1, false, 0, kEaseLinear, done.Listener());
        StepFrames(*object, 2, 0.1f);
        ExpectAt(*object, c.halfWay.x, c.halfWay.y);
        StepFrames(*object, 4, 0.1f);
        ExpectAt(*object, c.end.x, c.end.y);
        EXPECT_EQ(done.count, 1);
    }
}

TEST(PathTweens, AngleBetweenIsInOneTurn)
{
    struct Case {
        hgeVector a, b;
        float angle;
    };
    const Case cases[] = {
        {{0.0f, -1.0f}, {1.0f, 0.0f}, 1.5f * kPi},
        {{1.0f, 0.0f}, {0.0f, -1.0f}, 0.5f * kPi},
        {{-1.0f, 0.0f}, {1.0f, 0.0f}, kPi},
        {{0.0f, -1.0f}, {0.0f, -3.0f}, 0.0f},
        {{0.0f, -1.0f}, {-1.0f, 1.0f}, 0.75f * kPi},
    };
    for (const Case& c : cases) {
        const float angle = AngleBetween(c.a, c.b);
        EXPECT_NEAR(angle, c.angle, 1e-5f) << c.b.x << "," << c.b.y;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 2.0f * kPi);
    }
}

}  // namespace
