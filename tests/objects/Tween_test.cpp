#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/Tween.h"
#include "objects/TweenerObject.h"
#include "objects/ref_counter.h"
#include "TweenTestKit.h"

using tweentest::EventLog;
using tweentest::Ms;
using tweentest::ProbeTween;
using tweentest::TestTweener;
using Log = std::vector<std::string>;

namespace {

intrusive_ptr<ProbeTween> MakeProbe(int duration, int repeat, bool pingPong, int delay, int ease = kEaseLinear)
{
    intrusive_ptr<ProbeTween> tween(new ProbeTween);
    tween->Init(duration, repeat, pingPong, delay, ease);
    return tween;
}

}  // namespace

TEST(Tween, DefaultsAndInit)
{
    intrusive_ptr<ProbeTween> t(new ProbeTween);
    EXPECT_EQ(t->GetState(), Tween::kIdle);
    EXPECT_EQ(t->GetRepeat(), 1);
    EXPECT_EQ(t->GetEaseKind(), kEaseLinear);
    EXPECT_EQ(t->GetDuration(), 0);
    t->Init(-50, 3, true, -7, kEaseOutBounce);
    EXPECT_EQ(t->GetDuration(), 0);  // never negative
    EXPECT_EQ(t->GetRepeat(), 3);
    EXPECT_TRUE(t->IsPingPong());
    EXPECT_EQ(t->GetDelay(), -7);
    EXPECT_EQ(t->GetEaseKind(), kEaseOutBounce);
}

TEST(Tween, BeginRunsAtAddWithoutDelayAndAtTheFirstStepPastTheDelay)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);

    auto now = MakeProbe(400, 1, false, 0);
    EXPECT_EQ(obj->AddTween(now), now);
    EXPECT_EQ(now->log, (Log{"begin"}));
    EXPECT_EQ(now->GetState(), Tween::kRunning);
    EXPECT_EQ(now->GetTarget(), obj.get());
    EXPECT_EQ(now->GetOwner(), static_cast<void*>(obj.get()));

    auto later = MakeProbe(400, 1, false, 1);
    obj->AddTween(later);
    EXPECT_TRUE(later->log.empty());
    EXPECT_EQ(later->GetState(), Tween::kDelayed);
    obj->UpdateTweens(0.0f);
    EXPECT_TRUE(later->log.empty());
    // The step that reaches the delay begins, and applies nothing.
    obj->UpdateTweens(Ms(1));
    EXPECT_EQ(later->log, (Log{"begin"}));
    obj->UpdateTweens(Ms(100));
    EXPECT_EQ(later->log, (Log{"begin", "apply"}));
    EXPECT_EQ(later->applied.back(), 0.25f);  // (101 - 1) / 400
}

TEST(Tween, NegativeDelayStartsIntoTheFirstCycle)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    auto t = MakeProbe(400, 1, false, -100);
    obj->AddTween(t);
    EXPECT_EQ(t->GetState(), Tween::kDelayed);
    obj->UpdateTweens(0.0f);
    EXPECT_EQ(t->log, (Log{"begin"}));
    obj->UpdateTweens(0.0f);
    EXPECT_EQ(t->applied, (std::vector<float>{0.25f}));
}

TEST(Tween, TimeIsCountedInWholeMilliseconds)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    auto t = MakeProbe(400, 1, false, 0);
    obj->AddTween(t);
    // Frames shorter than a millisecond never advance the clock.
    for (int i = 0; i < 10; ++i)
        obj->UpdateTweens(0.0009f);
    EXPECT_EQ(t->GetElapsed(), 0);
    obj->UpdateTweens(0.1f);
    obj->UpdateTweens(0.1f);
    obj->UpdateTweens(0.1f);
    EXPECT_EQ(t->GetElapsed(), 300);
    obj->UpdateTweens(0.0999f);  // 99.9 ms count as 99
    EXPECT_EQ(t->GetElapsed(), 399);
    EXPECT_EQ(t->applied.back(), 0.9975f);
    EXPECT_EQ(t->GetState(), Tween::kRunning);
}

TEST(Tween, FinalValueOneUpdateBeforeTheCompletionEvent)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    auto t = MakeProbe(400, 1, false, 0, kEaseOutBack);
    EventLog events;
    EXPECT_EQ(t->OnComplete(events.Listener()), 1);
    obj->AddTween(t);

    obj->UpdateTweens(Ms(399));
    EXPECT_EQ(t->applied.back(), EaseValue(kEaseOutBack, 399.0f / 400.0f));
    obj->UpdateTweens(Ms(1));
    // The raw end point, not an eased value; no event yet.
    EXPECT_EQ(t->applied.back(), 1.0f);
    EXPECT_EQ(t->GetState(), Tween::kFinishing);
    EXPECT_TRUE(events.entries.empty());
    EXPECT_TRUE(t->IsLinked());

    obj->UpdateTweens(Ms(16));
    EXPECT_EQ(t->log, (Log{"begin", "apply", "repeat", "apply", "finish"}));
    ASSERT_EQ(events.Codes(), "C");
    EXPECT_EQ(events.entries[0].tween, t.get());
    EXPECT_EQ(events.entries[0].target, static_cast<EventDispatcher*>(obj.get()));
    EXPECT_EQ(t->GetState(), Tween::kDone);
    EXPECT_FALSE(t->IsLinked());
    // Left as it was when it finished.
    EXPECT_EQ(t->GetTarget(), obj.get());
    EXPECT_TRUE(obj->GetTweens().empty());
}

TEST(Tween, RepeatsAndPingPong)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);

    // Two cycles in one long step.
    auto twice = MakeProbe(400, 2, false, 0);
    obj->AddTween(twice);
    obj->UpdateTweens(Ms(1000));
    EXPECT_EQ(twice->log, (Log{"begin", "repeat", "repeat", "apply"}));
    EXPECT_EQ(twice->GetCycles(), 2);
    EXPECT_EQ(twice->applied.back(), 1.0f);
    EXPECT_EQ(twice->GetState(), Tween::kFinishing);

    // Three cycles: the third is half way.
    auto thrice = MakeProbe(400, 3, false, 0);
    TestTweener* raw = obj.get();
    raw->AddTween(thrice);
    raw->UpdateTweens(Ms(1000));
    EXPECT_EQ(thrice->applied.back(), 0.5f);
    EXPECT_EQ(thrice->GetState(), Tween::kRunning);

    // There and back in one cycle, ending where it started.
    auto pong = MakeProbe(400, 1, true, 0);
    obj->AddTween(pong);
    obj->UpdateTweens(Ms(200));
    obj->UpdateTweens(Ms(100));
    obj->UpdateTweens(Ms(100));
    EXPECT_EQ(pong->applied, (std::vector<float>{1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(pong->GetState(), Tween::kFinishing);
}

TEST(Tween, ZeroOrNegativeRepeatRunsForever)
{
    for (int repeat : {0, -1, -5}) {
        intrusive_ptr<TestTweener> obj(new TestTweener);
        auto t = MakeProbe(100, repeat, false, 0);
        obj->AddTween(t);
        for (int i = 0; i < 5; ++i)
            obj->UpdateTweens(Ms(1000));
        EXPECT_EQ(t->GetState(), Tween::kRunning) << repeat;
        EXPECT_EQ(t->GetCycles(), 50) << repeat;
        EXPECT_TRUE(t->IsLinked()) << repeat;

        // Sync re-applies the current progress, except for -1.
        const size_t applies = t->applied.size();
        t->Sync(0);
        EXPECT_EQ(t->applied.size(), repeat == -1 ? applies : applies + 1) << repeat;
        EXPECT_EQ(t->GetElapsed(), 5000);
    }
}

TEST(Tween, ZeroDurationFinishesOnItsFirstRunningStep)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto t = MakeProbe(0, 1, false, 0);
    t->OnComplete(events.Listener());
    obj->AddTween(t);
    obj->UpdateTweens(Ms(16));
    EXPECT_EQ(t->applied, (std::vector<float>{1.0f}));
    EXPECT_EQ(t->GetState(), Tween::kFinishing);
    obj->UpdateTweens(Ms(16));
    EXPECT_EQ(events.Codes(), "C");
    EXPECT_FALSE(t->IsLinked());
}

TEST(Tween, SyncBeginsADelayedTweenAndSkipsFinishedOnes)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    auto delayed = MakeProbe(400, 1, false, 500);
    obj->AddTween(delayed);
    obj->UpdateTweens(Ms(100));
    obj->StopAllTweens(true);
    EXPECT_EQ(delayed->log, (Log{"begin", "apply"}));
    EXPECT_EQ(delayed->GetState(), Tween::kRunning);
    EXPECT_EQ(delayed->GetElapsed(), 100);  // no time passed
    EXPECT_TRUE(delayed->IsLinked());

    auto finishing = MakeProbe(0, 1, false, 0);
    obj->AddTween(finishing);
    obj->UpdateTweens(Ms(1));
    ASSERT_EQ(finishing->GetState(), Tween::kFinishing);
    const size_t before = finishing->log.size();
    finishing->Sync(0);
    EXPECT_EQ(finishing->log.size(), before);
}
