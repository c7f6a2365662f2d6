// Tween templates: the step rules, step lists and presets started on a
// display object, the hover runner of GUI controls and RunTweenTemplate.
// Everything is watched on a real display object after stepping its tweens.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/TweenPresets.h"
#include "xml/TweensPoolXml.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/TweenQueue.h"
#include "objects/TweenT.h"
#include "objects/tween_templates.h"
#include "TweenTestKit.h"

using tweentest::Ms;

namespace {

TweenTransform Step(const std::string& type, const std::string& p1, const std::string& p2 = "",
                    const std::string& p3 = "", float duration = 100.0f, float delay = 0.0f)
{
    TweenTransform step;
    step.type = type;
    step.param1 = p1;
    step.param2 = p2;
    step.param3 = p3;
    step.duration = duration;
    step.delay = delay;
    step.type_int = "ease_linear";
    return step;
}

intrusive_ptr<BaseObject> MakeObject()
{
    intrusive_ptr<BaseObject> object(new BaseObject);
    object->SetPosition(100.0f, 50.0f);
    object->SetScale(2.0f, 3.0f);
    object->SetRotation(0.5f);
    object->SetOpacity(200);
    return object;
}

// Steps the object's tweens `frames` times by `ms` milliseconds.
void RunFrames(BaseObject& object, int frames, int ms = 10)
{
    for (int i = 0; i < frames; ++i)
        object.UpdateTweens(Ms(ms));
}

int CountNamed(const BaseObject& object, const std::string& name)
{
    int count = 0;
    for (Tween* tween = object.GetTweens().front(); tween; tween = tween->GetNext())
        count += tween->HasName(name) ? 1 : 0;
    return count;
}

struct DoneLog {
    std::vector<BaseObject*> calls;
    TweenDoneCallback Callback()
    {
        return [this](BaseObject* object) { calls.push_back(object); };
    }
};

// ---------------------------------------------------------------- step rules

struct StepCase {
    const char* label;
    TweenTransform step;
    // The values the object ends with once the step has run.
    hgeVector position;
    hgeVector scale;
    float rotation;
    int opacity;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.label;
}

class StepRules : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepRules, EndsAtTheTargetFromTheValuesAtBuildTime)
{
    const StepCase& c = GetParam();
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    ASSERT_NE(AddTweenStep(*queue, *object, c.step), nullptr);
    object->AddTween(queue);
    RunFrames(*object, 20);
    EXPECT_EQ(object->GetTweens().size(), 0u) << "the queue ran out";
    EXPECT_NEAR(object->GetX(), c.position.x, 0.01f);
    EXPECT_NEAR(object->GetY(), c.position.y, 0.01f);
    EXPECT_FLOAT_EQ(object->GetScaleX(), c.scale.x);
    EXPECT_FLOAT_EQ(object->GetScaleY(), c.scale.y);
    EXPECT_FLOAT_EQ(object->GetRotation(), c.rotation);
    EXPECT_EQ(object->GetAlpha(), c.opacity);
}

const hgeVector kPos(100.0f, 50.0f);
const hgeVector kScale(2.0f, 3.0f);

INSTANTIATE_TEST_SUITE_P(
    AllKinds, StepRules,
    ::testing::Values(
        StepCase{"scale", Step("scale", "1.5", "0.5"), kPos, {1.5f, 0.5f}, 0.5f, 200},
        StepCase{"scale_relative", Step("scale", "1.5", "-0.5", "1"), kPos, {3.5f, 2.5f}, 0.5f, 200},
        StepCase{"position", Step("position", "10", "-5"), {10.0f, -5.0f}, kScale, 0.5f, 200},
        StepCase{"position_relative", Step("position", "10", "-5", "1"), {110.0f, 45.0f}, kScale, 0.5f, 200},
        StepCase{"position_junk_numbers", Step("position", "abc", "7.5px", "x"), {0.0f, 7.5f}, kScale, 0.5f, 200},
        StepCase{"alpha_low_8_bits", Step("alpha", "300"), kPos, kScale, 0.5f, 44},
        StepCase{"alpha_never_relative", Step("alpha", "20.9", "", "1"), kPos, kScale, 0.5f, 20},
        StepCase{"rotation", Step("rotation", "-1.25"), kPos, kScale, -1.25f, 200},
        StepCase{"rotation_relative", Step("rotation", "1", "", "2"), kPos, kScale, 1.5f, 200},
        StepCase{"bezier", Step("bezier", "10x20|30x40|70x-10"), {70.0f, -10.0f}, kScale, 0.5f, 200},
        StepCase{"bezier_relative", Step("bezier", "10x20 | 30x40", "", "1"), {130.0f, 90.0f}, kScale, 0.5f, 200},
        StepCase{"curve", Step("curve", "0x0|100x0|100x100", "", "", 100.0f), {100.0f, 100.0f}, kScale, 0.5f, 200},
        StepCase{"curve_relative", Step("curve", "0x0|50x0|50x50", "", "-1"), {150.0f, 100.0f}, kScale, 0.5f, 200}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.label; });

TEST(StepRulesTest, OnlyTheSixKindsAddATween)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    for (const char* type : {"", "Scale", "size", "position ", "ALPHA", "colour"})
        EXPECT_EQ(AddTweenStep(*queue, *object, Step(type, "1", "1")), nullptr) << type;
    EXPECT_TRUE(queue->GetChildren().empty());
    for (const char* type : {"scale", "position", "alpha", "rotation", "bezier", "curve"})
        EXPECT_NE(AddTweenStep(*queue, *object, Step(type, "1x1|2x2", "1")), nullptr) << type;
    EXPECT_EQ(queue->GetChildren().size(), 6u);
}

TEST(StepRulesTest, TimingRepeatPingPongAndEasing)
{
    struct Case {
        float duration, delay;
        const char *p4, *p5, *ease;
        int wantDuration, wantDelay, wantRepeat;
        bool wantPingPong;
        int wantEase;
    };
    const Case cases[] = {
        {100.9f, 10.99f, "", "", "ease_inQuad", 100, 10, 1, false, kEaseInQuad},
        {0.5f, -0.9f, "1", "1", "ease_outInBounce", 0, 0, -1, true, kEaseOutInBounce},
        {-20.7f, -3.5f, "01", "1.9", "ease_outSin", 0, -3, -1, true, kEaseOutSin},
        {250.0f, 0.0f, "2", "2", "ease_linear", 250, 0, 1, false, kEaseLinear},
        {250.0f, 0.0f, "-1", "0", "bogus", 250, 0, 1, false, kEaseNone},
        {250.0f, 0.0f, " 1", "yes", "Ease_Linear", 250, 0, -1, false, kEaseNone},
    };
    intrusive_ptr<BaseObject> object = MakeObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.delay << " " << c.p4 << " " << c.ease);
        TweenTransform step = Step("scale", "1", "1", "", c.duration, c.delay);
        step.param4 = c.p4;
        step.param5 = c.p5;
        step.type_int = c.ease;
        intrusive_ptr<TweenQueue> queue(new TweenQueue);
        intrusive_ptr<Tween> tween = AddTweenStep(*queue, *object, step);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->GetDuration(), c.wantDuration);
        EXPECT_EQ(tween->GetDelay(), c.wantDelay);
        EXPECT_EQ(tween->GetRepeat(), c.wantRepeat);
        EXPECT_EQ(tween->IsPingPong(), c.wantPingPong);
        EXPECT_EQ(tween->GetEaseKind(), c.wantEase);

        // Played once, the same step neither repeats nor turns back.
        intrusive_ptr<Tween> once = AddTweenStep(*queue, *object, step, TweenStepMode::Once);
        EXPECT_EQ(once->GetRepeat(), 1);
        EXPECT_FALSE(once->IsPingPong());
        EXPECT_EQ(once->GetDuration(), c.wantDuration);
        EXPECT_EQ(once->GetDelay(), c.wantDelay);
        EXPECT_EQ(once->GetEaseKind(), c.wantEase);
    }
}

TEST(StepRulesTest, ACurveThatRepeatsForeverIsClosed)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    TweenTransform step = Step("curve", "0x0|100x0|100x100");

    step.param4 = "1";
    auto* looping = dynamic_cast<CurveTween*>(AddTweenStep(*queue, *object, step).get());
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->GetRepeat(), -1);
    EXPECT_TRUE(looping->GetPolicy().curve.IsClosed());
    EXPECT_EQ(looping->GetPolicy().curve.GetPoints().size(), 3u);

    step.param4 = "2";
    auto* once = dynamic_cast<CurveTween*>(AddTweenStep(*queue, *object, step).get());
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->GetRepeat(), 1);
    EXPECT_FALSE(once->GetPolicy().curve.IsClosed());
    EXPECT_EQ(once->GetPolicy().curve.GetPoints().size(), 5u) << "open curves get their ends doubled";

    // A template plays every curve once, open, whatever param4 says.
    step.param4 = "1";
    auto* forced = dynamic_cast<CurveTween*>(AddTweenStep(*queue, *object, step, TweenStepMode::Once).get());
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->GetRepeat(), 1);
    EXPECT_FALSE(forced->GetPolicy().curve.IsClosed());
}

TEST(StepRulesTest, AStepThatRepeatsForeverKeepsRunning)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    TweenTransform step = Step("position", "0", "0", "", 100.0f);
    step.param4 = "1";
    step.param5 = "1";
    AddTweenStep(*queue, *object, step);
    object->AddTween(queue);
    RunFrames(*object, 50);  // half a second
    EXPECT_EQ(object->GetTweens().size(), 1u);
    // Back and forth: at a whole number of round trips the object is home.
    EXPECT_NEAR(object->GetX(), 100.0f, 0.01f);
    RunFrames(*object, 5);
    EXPECT_NEAR(object->GetX(), 0.0f, 0.01f);
}

TEST(StepRulesTest, RelativeTargetsAreFixedWhenBuilt)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    AddTweenStep(*queue, *object, Step("position", "10", "-5", "1", 50.0f));
    AddTweenStep(*queue, *object, Step("scale", "1", "1", "1", 50.0f));
    AddTweenStep(*queue, *object, Step("rotation", "1", "", "1", 50.0f));
    object->SetPosition(0.0f, 0.0f);
    object->SetScale(1.0f, 1.0f);
    object->SetRotation(0.0f);
    object->AddTween(queue);
    RunFrames(*object, 30);
    EXPECT_EQ(object->GetPosition(), hgeVector(110.0f, 45.0f));
    EXPECT_EQ(object->GetScale(), hgeVector(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(object->GetRotation(), 1.5f);
}

// ---------------------------------------------------------- BuildTweenQueue

TEST(BuildTweenQueueTest, RunsTheStepsInOrderUnderItsNameAndReportsOnce)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    DoneLog done;
    const std::vector<TweenTransform> steps = {Step("position", "10", "0", "1", 50.0f),
                                               Step("unknown", "5", "5"), Step("alpha", "0", "", "", 30.0f, 20.0f)};
    intrusive_ptr<TweenQueue> queue = BuildTweenQueue(object.get(), steps, "show", done.Callback());
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->GetChildren().size(), 2u);
    EXPECT_EQ(queue->GetName(), "show");
    EXPECT_EQ(object->FindTween("show"), queue);
    EXPECT_EQ(queue->GetState(), Tween::kRunning) << "adding started it";

    RunFrames(*object, 5);  // the first step reaches its end
    EXPECT_FLOAT_EQ(object->GetX(), 110.0f);
    EXPECT_EQ(object->GetAlpha(), 200) << "the alpha step waits for the position step";
    EXPECT_TRUE(done.calls.empty());
    RunFrames(*object, 20);
    EXPECT_EQ(object->GetAlpha(), 0);
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(done.calls[0], object.get());
    EXPECT_EQ(object->FindTween("show"), nullptr);
    RunFrames(*object, 10);
    EXPECT_EQ(done.calls.size(), 1u);
}

TEST(BuildTweenQueueTest, EmptyCallbackEmptyListAndNullObject)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    intrusive_ptr<TweenQueue> queue =
        BuildTweenQueue(object.get(), {Step("scale", "1", "1", "", 20.0f)}, "quiet", TweenDoneCallback());
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->GetListenerCount(), 1u) << "hooked even without a callback";
    RunFrames(*object, 5);
    EXPECT_FLOAT_EQ(object->GetScaleX(), 1.0f);
    EXPECT_EQ(object->FindTween("quiet"), nullptr);

    intrusive_ptr<TweenQueue> empty = BuildTweenQueue(object.get(), {}, "nothing", TweenDoneCallback());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->GetChildren().empty());
    EXPECT_EQ(object->FindTween("nothing"), empty);

    DoneLog done;
    EXPECT_EQ(BuildTweenQueue(nullptr, {Step("scale", "1", "1")}, "x", done.Callback()), nullptr);
    EXPECT_TRUE(done.calls.empty());
}

TEST(BuildTweenQueueTest, TheCallbackMayDropTheObjectsTweens)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    int calls = 0;
    BuildTweenQueue(object.get(), {Step("position", "1", "1", "", 10.0f)}, "a", [&](BaseObject* o) {
        ++calls;
        o->StopAllTweens(false);
        BuildTweenQueue(o, {Step("position", "7", "7", "", 10.0f)}, "b", TweenDoneCallback());
    });
    RunFrames(*object, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(object->GetX(), 7.0f);
}

// --------------------------------------------------------- ApplyTweenPreset

TweensPool Preset(std::vector<std::vector<TweenTransform>> lists)
{
    TweensPool preset;
    preset.queue_array = std::move(lists);
    return preset;
}

TEST(ApplyTweenPresetTest, UnsetStartValuesChangeNothing)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    const uint16_t flags = object->GetFlags();
    DoneLog done;
    const TweensPool preset;
    ApplyTweenPreset(&preset, "fx", object.get(), done.Callback());
    EXPECT_EQ(object->GetScale(), kScale);
    EXPECT_EQ(object->GetOpacity(), 200.0f);
    EXPECT_EQ(object->GetAnchor(), hgeVector(0.0f, 0.0f));
    EXPECT_EQ(object->GetFlags(), flags);
    EXPECT_EQ(object->GetTweens().size(), 0u);
    RunFrames(*object, 5);
    EXPECT_TRUE(done.calls.empty()) << "no step list, no callback";

    // Null preset or object: nothing at all.
    TweensPool loud = Preset({{Step("scale", "5", "5")}});
    loud.start_alpha = 1.0f;
    ApplyTweenPreset(nullptr, "fx", object.get(), done.Callback());
    ApplyTweenPreset(&loud, "fx", nullptr, done.Callback());
    EXPECT_EQ(object->GetOpacity(), 200.0f);
    EXPECT_EQ(object->GetTweens().size(), 0u);
}

TEST(ApplyTweenPresetTest, StartValues)
{
    struct Case {
        float startScale, startAlpha;
        hgeVector wantScale;
        float wantOpacity;
    };
    const Case cases[] = {
        {-9999.0f, 255.9f, kScale, 255.0f},
        {-9999.0f, 256.0f, kScale, 0.0f},
        {-9999.0f, 300.0f, kScale, 44.0f},
        {-9999.0f, 0.0f, kScale, 0.0f},
        {-9999.0f, -0.5f, kScale, 200.0f},
        {0.5f, -9999.0f, {0.5f, 0.5f}, 200.0f},
        {-1.0f, 12.7f, {-1.0f, -1.0f}, 12.0f},
        {-9998.9f, -9999.0f, {-9998.9f, -9998.9f}, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startScale << " " << c.startAlpha);
        intrusive_ptr<BaseObject> object = MakeObject();
        TweensPool preset;
        preset.start_scale = c.startScale;
        preset.start_alpha = c.startAlpha;
        ApplyTweenPreset(&preset, "", object.get(), TweenDoneCallback());
        EXPECT_EQ(object->GetScale(), c.wantScale);
        EXPECT_EQ(object->GetOpacity(), c.wantOpacity);
    }
}

TEST(ApplyTweenPresetTest, AnAnchorIsAbsolute)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    object->SetSize(200.0f, 100.0f);
    TweensPool preset;
    preset.anchor = hgeVector(0.5f, 0.0f);
    ApplyTweenPreset(&preset, "", object.get(), TweenDoneCallback());
    EXPECT_EQ(object->GetAnchor(), hgeVector(0.5f, 0.0f));
    EXPECT_TRUE(object->HasFlag(BaseObject::kAbsoluteAnchor | BaseObject::kLocalOutOfDate |
                                BaseObject::kTransformChanged));
    // Half a unit, not half the width.
    EXPECT_EQ(object->GetAnchorOffset(), hgeVector(0.5f, 0.0f));
}

TEST(ApplyTweenPresetTest, QueuesRunSideBySideAndOnlyTheLastReports)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    DoneLog done;
    const TweensPool preset = Preset({{Step("position", "300", "50", "", 500.0f)},
                                      {Step("scale", "1", "1", "", 400.0f)},
                                      {Step("alpha", "0", "", "", 100.0f)}});
    ApplyTweenPreset(&preset, "fx", object.get(), done.Callback());
    EXPECT_EQ(CountNamed(*object, "fx"), 3);

    RunFrames(*object, 10);  // 100 ms: all three moved at once
    EXPECT_EQ(object->GetAlpha(), 0);
    EXPECT_GT(object->GetX(), 100.0f);
    EXPECT_LT(object->GetScaleX(), 2.0f);
    EXPECT_TRUE(done.calls.empty());
    RunFrames(*object, 2);
    ASSERT_EQ(done.calls.size(), 1u) << "the last list is the one that reports";
    EXPECT_EQ(done.calls[0], object.get());
    EXPECT_EQ(CountNamed(*object, "fx"), 2);

    RunFrames(*object, 50);
    EXPECT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(object->GetTweens().size(), 0u);
    EXPECT_FLOAT_EQ(object->GetX(), 300.0f);
    EXPECT_FLOAT_EQ(object->GetScaleX(), 1.0f);
}

TEST(ApplyTweenPresetTest, PresetsUnderOneNameStopTogether)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    const TweensPool a = Preset({{Step("position", "0", "0", "", 500.0f)}, {Step("scale", "1", "1", "", 500.0f)}});
    const TweensPool b = Preset({{Step("rotation", "3", "", "", 500.0f)}});
    ApplyTweenPreset(&a, "fx", object.get(), TweenDoneCallback());
    ApplyTweenPreset(&b, "fx", object.get(), TweenDoneCallback());
    BuildTweenQueue(object.get(), {Step("alpha", "0", "", "", 500.0f)}, "other", TweenDoneCallback());
    RunFrames(*object, 5);
    object->StopTweensNamed("fx", false);
    EXPECT_EQ(CountNamed(*object, "fx"), 0);
    EXPECT_EQ(CountNamed(*object, "other"), 1);
    const float x = object->GetX();
    RunFrames(*object, 10);
    EXPECT_EQ(object->GetX(), x);
}

TEST(ApplyTweenPresetTest, ARelativePresetAppliedTwiceMovesTwice)
{
    intrusive_ptr<BaseObject> object = MakeObject();
    const TweensPool preset = Preset({{Step("position", "10", "0", "1", 50.0f)}});
    ApplyTweenPreset(&preset, "", object.get(), TweenDoneCallback());
    RunFrames(*object, 10);
    ApplyTweenPreset(&preset, "", object.get(), TweenDoneCallback());
    RunFrames(*object, 10);
    EXPECT_FLOAT_EQ(object->GetX(), 120.0f);
}

// ------------------------------------------------------------ hover runner

// A GUI control as the runner sees it.
class FakeControl : public IHoverTweenControl {
public:
    FakeControl() : object(MakeObject()) {}

    TweenerObject& GetHoverTweener() override { return *object; }
    const TweensPool* GetIdleTweenPreset() const override { return hasIdle ? &idle : nullptr; }
    const TweensPool* GetOverTweenPreset() const override { return hasOver ? &over : nullptr; }
    bool IsPointerOver() override { return pointerOver; }

    intrusive_ptr<BaseObject> object;
    TweensPool idle = Preset({{Step("scale", "1", "1", "", 100.0f), Step("scale", "2", "2", "", 100.0f)},
                              {Step("rotation", "0.1", "", "1", 100.0f)}});
    TweensPool over = Preset({{Step("position", "0", "-10", "1", 50.0f)}});
    bool hasIdle = true;
    bool hasOver = true;
    bool pointerOver = false;
};

TweenQueue* FindQueue(BaseObject& object, const char* name)
{
    return dynamic_cast<TweenQueue*>(object.FindTween(name).get());
}

TEST(HoverTweenRunnerTest, FirstStepAwayStartsTheIdleLoop)
{
    FakeControl control;
    HoverTweenRunner runner;
    EXPECT_TRUE(runner.WasHovered());
    runner.Animate(control, Ms(10));
    EXPECT_FALSE(runner.WasHovered());
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kIdleTweenName), 2);
    TweenQueue* idle = FindQueue(*control.object, HoverTweenRunner::kIdleTweenName);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->GetRepeat(), -1);
    EXPECT_EQ(idle->GetChildren().size(), 2u);

    // It loops: after many passes it is still there.
    for (int i = 0; i < 100; ++i)
        runner.Animate(control, Ms(10));
    EXPECT_EQ(FindQueue(*control.object, HoverTweenRunner::kIdleTweenName), idle);
    EXPECT_GE(idle->GetPasses(), 3);
}

TEST(HoverTweenRunnerTest, FirstStepOverDoesNothing)
{
    FakeControl control;
    control.pointerOver = true;
    HoverTweenRunner runner;
    runner.Animate(control, Ms(10));
    EXPECT_EQ(control.object->GetTweens().size(), 0u);
}

TEST(HoverTweenRunnerTest, HoverAndLeaveSwapTheAnimations)
{
    FakeControl control;
    HoverTweenRunner runner;
    runner.Animate(control, Ms(10));
    runner.Animate(control, Ms(10));

    control.pointerOver = true;
    runner.Animate(control, Ms(10));
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kIdleTweenName), 0);
    TweenQueue* over = FindQueue(*control.object, HoverTweenRunner::kOverTweenName);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetRepeat(), 1);
    // The over animation plays once and is gone; the object stays where it ended.
    const float y = control.object->GetY();
    for (int i = 0; i < 10; ++i)
        runner.Animate(control, Ms(10));
    EXPECT_EQ(control.object->GetTweens().size(), 0u);
    EXPECT_FLOAT_EQ(control.object->GetY(), y - 10.0f);

    // Leaving restarts the idle animation from its first step, starting from
    // the object's current values.
    control.object->SetRotation(2.0f);
    const hgeVector scale = control.object->GetScale();
    control.pointerOver = false;
    runner.Animate(control, Ms(10));
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kIdleTweenName), 2);
    TweenQueue* idle = FindQueue(*control.object, HoverTweenRunner::kIdleTweenName);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->GetCurrent(), idle->GetChildren().front());
    EXPECT_EQ(control.object->GetScale(), scale) << "the first scale step starts from the current scale";
    for (int i = 0; i < 12; ++i)
        runner.Animate(control, Ms(10));
    EXPECT_NEAR(control.object->GetRotation(), 2.1f, 1e-5f) << "relative to the rotation when it restarted";

    // Hovering in the middle of the idle loop cuts it off.
    control.pointerOver = true;
    runner.Animate(control, Ms(10));
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kIdleTweenName), 0);
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kOverTweenName), 1);
}

TEST(HoverTweenRunnerTest, AMissingPresetLeavesTheOtherKindRunning)
{
    FakeControl control;
    control.hasOver = false;
    HoverTweenRunner runner;
    runner.Animate(control, Ms(10));
    TweenQueue* idle = FindQueue(*control.object, HoverTweenRunner::kIdleTweenName);
    ASSERT_NE(idle, nullptr);
    control.pointerOver = true;
    runner.Animate(control, Ms(10));
    EXPECT_TRUE(runner.WasHovered());
    EXPECT_EQ(FindQueue(*control.object, HoverTweenRunner::kIdleTweenName), idle);
    EXPECT_EQ(CountNamed(*control.object, HoverTweenRunner::kIdleTweenName), 2);

    // Without either preset nothing ever runs.
    FakeControl bare;
    bare.hasIdle = false;
    bare.hasOver = false;
    HoverTweenRunner other;
    other.Animate(bare, Ms(10));
    bare.pointerOver = true;
    other.Animate(bare, Ms(10));
    EXPECT_EQ(bare.object->GetTweens().size(), 0u);
}

TEST(HoverTweenRunnerTest, OtherTweensOfTheControlAreLeftAlone)
{
    FakeControl control;
    HoverTweenRunner runner;
    BuildTweenQueue(control.object.get(), {Step("alpha", "0", "", "", 1000.0f)}, "fade", TweenDoneCallback());
    runner.Animate(control, Ms(10));
    control.pointerOver = true;
    runner.Animate(control, Ms(10));
    EXPECT_EQ(CountNamed(*control.object, "fade"), 1);
}

// ----------------------------------------------------------- RunTweenTemplate

class RunTweenTemplateTest : public ::testing::Test {
protected:
    void TearDown() override { TweenPresets::Clear(); }
};

TEST_F(RunTweenTemplateTest, UnknownPresetChangesNothing)
{
    TweensPool open = Preset({{Step("scale", "1", "1")}});
    open.name = "open";
    open.start_alpha = 0.0f;
    TweenPresets::SetGuiTweens({open});
    TweenPresets::SetObjectTweens({});
    intrusive_ptr<BaseObject> object = MakeObject();
    DoneLog done;
    EXPECT_FALSE(object->RunTweenTemplate("Open", "dlg", done.Callback()));
    EXPECT_FALSE(object->RunTweenTemplate("", "dlg", done.Callback()));
    EXPECT_EQ(object->GetOpacity(), 200.0f);
    EXPECT_EQ(object->GetTweens().size(), 0u);

    // Object presets are not templates.
    TweenPresets::SetGuiTweens({});
    TweenPresets::SetObjectTweens({open});
    EXPECT_FALSE(object->RunTweenTemplate("open", "dlg", done.Callback()));
    EXPECT_EQ(object->GetOpacity(), 200.0f);
    RunFrames(*object, 5);
    EXPECT_TRUE(done.calls.empty());
}

TEST_F(RunTweenTemplateTest, QueuesRunTogetherAndTheTimerEndsWithTheLongestList)
{
    TweensPool show = Preset({{Step("position", "10", "20", "", 300.0f), Step("scale", "1", "1", "", 0.0f, 100.0f)},
                              {Step("rotation", "1", "", "1", 500.0f)}});
    show.name = "show";
    show.start_scale = 5.0f;  // not read by templates
    TweenPresets::SetGuiTweens({show});

    intrusive_ptr<BaseObject> object = MakeObject();
    DoneLog done;
    ASSERT_TRUE(object->RunTweenTemplate("show", "dlg", done.Callback()));
    EXPECT_EQ(object->GetScale(), kScale);
    EXPECT_EQ(object->GetOpacity(), 200.0f);
    ASSERT_EQ(CountNamed(*object, "dlg"), 3);
    const Tween* timer = object->GetTweens().back();
    EXPECT_EQ(dynamic_cast<const TweenQueue*>(timer), nullptr);
    EXPECT_EQ(timer->GetDuration(), 500);
    EXPECT_EQ(timer->GetDelay(), 0);
    EXPECT_EQ(timer->GetRepeat(), 1);

    RunFrames(*object, 10);  // 100 ms: both lists are moving
    EXPECT_GT(object->GetX(), 10.0f);
    EXPECT_LT(object->GetX(), 100.0f);
    EXPECT_GT(object->GetRotation(), 0.5f);

    RunFrames(*object, 40);  // 500 ms: the timer has written its end
    EXPECT_TRUE(done.calls.empty());
    RunFrames(*object, 1);
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(done.calls[0], object.get());
    EXPECT_FLOAT_EQ(object->GetX(), 10.0f);
    EXPECT_FLOAT_EQ(object->GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(object->GetRotation(), 1.5f);

    RunFrames(*object, 10);
    EXPECT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(object->GetTweens().size(), 0u);
}

TEST_F(RunTweenTemplateTest, StartAlphaAndStepsPlayedOnce)
{
    TweenTransform looping = Step("position", "0", "0", "", 100.0f);
    looping.param4 = "1";
    looping.param5 = "1";
    TweensPool hide = Preset({{looping}});
    hide.name = "hide";
    hide.start_alpha = 0.0f;
    TweensPool keep = Preset({});
    keep.name = "keep";
    TweenPresets::SetGuiTweens({hide, keep});

    intrusive_ptr<BaseObject> object = MakeObject();
    ASSERT_TRUE(object->RunTweenTemplate("hide", "dlg", TweenDoneCallback()));
    EXPECT_EQ(object->GetOpacity(), 0.0f) << "transparent before the queues start";
    RunFrames(*object, 30);
    EXPECT_EQ(object->GetTweens().size(), 0u) << "repeat and ping-pong are not read";
    EXPECT_FLOAT_EQ(object->GetX(), 0.0f);

    // -9999 keeps the opacity; no list gives a zero-length timer.
    intrusive_ptr<BaseObject> other = MakeObject();
    DoneLog done;
    ASSERT_TRUE(other->RunTweenTemplate("keep", "dlg", done.Callback()));
    EXPECT_EQ(other->GetOpacity(), 200.0f);
    ASSERT_EQ(other->GetTweens().size(), 1u);
    EXPECT_EQ(other->GetTweens().front()->GetDuration(), 0);
    RunFrames(*other, 3);
    EXPECT_EQ(done.calls.size(), 1u);
}

}  // namespace
