#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/hgeVector.h"
#include "engine/geometry/movement_helpers.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kMovePi = 3.14159265358979323846f;
constexpr float kTwoPi = 6.28318530717958647692f;

struct TurnStepCase {
    const char* name;
    float value;
    float target;
    float speed;
    float dt;
    float expected;
    bool moving;
};

// Sets the game step (timer 0) for one test and puts the old one back.
class GameStep {
public:
    explicit GameStep(float delta) : m_hge(test::SharedEngine())
    {
        if (m_hge) {
            m_previous = m_hge->Timer_GetDelta(0);
            m_hge->Timer_SetDelta(delta, 0);
        }
    }
    ~GameStep()
    {
        if (m_hge)
            m_hge->Timer_SetDelta(m_previous, 0);
    }
    bool Ready() const { return m_hge != nullptr; }

private:
    HGE_Impl* m_hge;
    float m_previous = 0.0f;
};

}  // namespace

TEST(MovementHelpers, ApproachValueStepsAndArrives)
{
    const TurnStepCase cases[] = {
        {"one step down", 10.0f, 0.0f, 5.0f, 1.0f, 5.0f, true},
        {"last step lands", 5.0f, 0.0f, 5.0f, 1.0f, 0.0f, false},
        {"one step up", 0.0f, 10.0f, 4.0f, 1.0f, 4.0f, true},
        {"overshoot from above snaps", 0.5f, 0.0f, 5.0f, 1.0f, 0.0f, false},
        {"overshoot from below snaps", -3.0f, 0.0f, 10.0f, 1.0f, 0.0f, false},
        {"within 1.0 after the step snaps", 1.1f, 0.0f, 0.2f, 1.0f, 0.0f, false},
        {"already within 0.01", 0.005f, 0.0f, 100.0f, 1.0f, 0.0f, false},
        {"speed times dt", 10.0f, 0.0f, 4.0f, 0.5f, 8.0f, true},
    };
    for (const TurnStepCase& c : cases) {
        float value = c.value;
        EXPECT_EQ(ApproachValue(value, c.target, c.speed, c.dt), c.moving) << c.name;
        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    }
}

TEST(MovementHelpers, ApproachValueSequenceSnapsInsideOneUnit)
{
    float value = 1.5f;
    EXPECT_TRUE(ApproachValue(value, 0.0f, 0.2f, 1.0f));
    EXPECT_FLOAT_EQ(value, 1.3f);
    EXPECT_TRUE(ApproachValue(value, 0.0f, 0.2f, 1.0f));
    EXPECT_FLOAT_EQ(value, 1.1f);
    // The stepped value 0.9 lies within 1.0 of the target.
    EXPECT_FALSE(ApproachValue(value, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(value, 0.0f);
}

TEST(MovementHelpers, ApproachAngleFollowsRawDifference)
{
    const TurnStepCase cases[] = {
        // Beyond pi - 1 no arrival test is made.
        {"far: steps only", 6.0f, 0.0f, 1.0f, 1.0f, 5.0f, true},
        {"far: steps past the target", 2.5f, 0.0f, 3.0f, 1.0f, -0.5f, true},
        // A whole turn or more: brought back by one turn.
        {"turn: below 2 pi gets a turn added", 7.0f, 0.0f, 1.0f, 1.0f, 6.0f + kTwoPi, true},
        {"turn: above 2 pi loses a turn", 8.0f, 0.0f, 1.0f, 1.0f, 7.0f - kTwoPi, true},
        {"turn: upwards", 0.0f, 7.0f, 1.0f, 1.0f, 1.0f + kTwoPi, true},
        // Near: arrival within 0.01 only, unlike ApproachValue's 1.0.
        {"near: keeps moving inside one unit", 0.5f, 0.0f, 0.45f, 1.0f, 0.05f, true},
        {"near: overshoot snaps", 2.0f, 0.0f, 3.0f, 1.0f, 0.0f, false},
        {"near: lands", 0.5f, 0.0f, 0.5f, 1.0f, 0.0f, false},
    };
    for (const TurnStepCase& c : cases) {
        float angle = c.value;
        EXPECT_EQ(ApproachAngle(angle, c.target, c.speed, c.dt), c.moving) << c.name;
        EXPECT_NEAR(angle, c.expected, 1e-5f) << c.name;
    }
}

TEST(MovementHelpers, MoveTowardsValueAndPoint)
{
    const TurnStepCase cases[] = {
        {"step", 0.0f, 10.0f, 2.0f, 1.0f, 2.0f, true},
        {"step down", 10.0f, 0.0f, 2.0f, 0.5f, 9.0f, true},
        {"overshoot snaps", 0.0f, 10.0f, 20.0f, 1.0f, 10.0f, false},
        {"within one unit snaps", 9.5f, 10.0f, 0.0f, 1.0f, 10.0f, false},
    };
    for (const TurnStepCase& c : cases) {
        float value = c.value;
        EXPECT_EQ(MoveTowardsValueDt(value, c.target, c.speed, c.dt), c.moving) << c.name;
        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    }

    // Point speeds count 333 units per second.
    hgeVector p(0.0f, 0.0f);
    EXPECT_TRUE(MoveTowardsPoint(p, hgeVector(100.0f, 0.0f), 1.0f, 0.01f));
    EXPECT_FLOAT_EQ(p.x, 3.33f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);

    p = hgeVector(0.0f, 0.0f);
    EXPECT_TRUE(MoveTowardsPoint(p, hgeVector(30.0f, 40.0f), 1.0f, 0.01f));
    EXPECT_NEAR(p.Length(), 3.33f, 1e-5f);
    EXPECT_NEAR(p.x / p.y, 0.75f, 1e-5f);

    p = hgeVector(5.0f, 5.0f);
    EXPECT_FALSE(MoveTowardsPoint(p, hgeVector(5.6f, 5.6f), 0.0f, 1.0f));
    EXPECT_EQ(p, hgeVector(5.6f, 5.6f));

    p = hgeVector(0.0f, 0.0f);
    EXPECT_FALSE(MoveTowardsPoint(p, hgeVector(10.0f, 0.0f), 1.0f, 1.0f));
    EXPECT_EQ(p, hgeVector(10.0f, 0.0f));
}

TEST(MovementHelpers, WrapAngle)
{
    const struct {
        float angle;
        float expected;
    } cases[] = {
        {-1.0f, kTwoPi - 1.0f}, {4.0f, 4.0f},           {-4.0f, kTwoPi - 4.0f},
        {7.0f, 7.0f - kTwoPi},  {-7.0f, -7.0f + 2 * kTwoPi}, {kTwoPi, kTwoPi},
        {0.0f, 0.0f},           {20.0f, 20.0f - 3 * kTwoPi},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(WrapAngle(c.angle), c.expected, 1e-5f) << c.angle;

    // Angles that one turn at a time would never bring back.
    EXPECT_EQ(WrapAngle(std::numeric_limits<float>::infinity()), 0.0f);
    for (float huge : {1.0e9f, -3.0e12f, 1.0e30f}) {
        const float wrapped = WrapAngle(huge);
        EXPECT_GE(wrapped, 0.0f) << huge;
        EXPECT_LE(wrapped, kTwoPi) << huge;
    }
}

TEST(MovementHelpers, DefaultStepComesFromTimerZero)
{
    GameStep step(0.5f);
    ASSERT_TRUE(step.Ready());

    float value = 10.0f;
    EXPECT_TRUE(ApproachValue(value, 0.0f, 4.0f));
    EXPECT_FLOAT_EQ(value, 8.0f);

    float angle = 1.0f;
    EXPECT_TRUE(ApproachAngle(angle, 0.0f, 0.2f));
    EXPECT_FLOAT_EQ(angle, 0.9f);

    value = 0.0f;
    EXPECT_TRUE(MoveTowardsValue(value, 10.0f, 2.0f));
    EXPECT_FLOAT_EQ(value, 1.0f);

    hgeVector p(0.0f, 0.0f);
    EXPECT_TRUE(MoveTowardsPoint(p, hgeVector(0.0f, 1000.0f), 1.0f));
    EXPECT_FLOAT_EQ(p.y, 166.5f);
}

TEST(MovementHelpers, ApproachAngleUpperHalf)
{
    GameStep step(1.0f);
    ASSERT_TRUE(step.Ready());
    const TurnStepCase cases[] = {
        {"up towards the target", 4.0f, 5.0f, 0.5f, 1.0f, 4.5f, true},
        {"down towards the target", 5.5f, 5.0f, 0.2f, 1.0f, 5.3f, true},
        {"clamped at pi, past the target", 5.0f, 4.0f, 2.0f, 1.0f, 4.0f, false},
        {"0 stands for 2 pi", 0.0f, 5.0f, 0.5f, 1.0f, kTwoPi - 0.5f, true},
        {"reaching 2 pi wraps to a target of 0", 6.0f, 0.0f, 0.5f, 1.0f, 0.0f, false},
        {"below pi does not move but is clamped", 2.0f, 5.0f, 1.0f, 1.0f, kMovePi, true},
        {"already there", 4.005f, 4.0f, 1.0f, 1.0f, 4.0f, false},
    };
    for (const TurnStepCase& c : cases) {
        float angle = c.value;
        EXPECT_EQ(ApproachAngleUpperHalf(angle, c.target, c.speed), c.moving) << c.name;
        EXPECT_NEAR(angle, c.expected, 1e-5f) << c.name;
    }
}
