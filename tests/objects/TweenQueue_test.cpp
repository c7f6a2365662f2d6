#include <gtest/gtest.h>

#include "objects/TweenQueue.h"
#include "objects/TweenT.h"
#include "objects/TweenerObject.h"
#include "TweenTestKit.h"

using tweentest::EventLog;
using tweentest::Ms;
using tweentest::TestTweener;

namespace {

intrusive_ptr<TweenQueue> MakeQueue(EventLog& events, int repeat = 1)
{
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    queue->SetRepeat(repeat);
    queue->AddEventListener(kEventTweenQueueBegun, events.Listener());
    queue->AddEndListener(events.Listener());
    queue->OnComplete(events.Listener());
    return queue;
}

}  // namespace

TEST(TweenQueue, AddReturnsTheChild)
{
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    EXPECT_EQ(queue->GetRepeat(), 1);
    EXPECT_EQ(queue->GetCurrent(), nullptr);
    EXPECT_EQ(queue->Add(nullptr), nullptr);
    EXPECT_TRUE(queue->GetChildren().empty());

    intrusive_ptr<Tween> child(CreateAlphaTween(0, 100, 1, false, 0, kEaseLinear));
    EXPECT_EQ(queue->Add(child), child);
    intrusive_ptr<Tween> made = queue->AddRotationTween(1.0f, 100, 1, false, 0, kEaseLinear);
    EXPECT_EQ(made.get(), queue->GetChildren().back());
    EXPECT_EQ(child->GetNext(), made.get());

    EventLog events;
    EXPECT_FALSE(queue->HasEndListener(events.Listener()));
    queue->AddEndListener(events.Listener());
    EXPECT_TRUE(queue->HasEndListener(events.Listener()));
    EXPECT_FALSE(queue->HasEventListener(kEventTweenQueueBegun, events.Listener()));
    // A plain tween has no end listeners.
    child->AddEndListener(events.Listener());
    EXPECT_FALSE(child->HasEndListener(events.Listener()));
}

TEST(TweenQueue, ChildrenRunOneAfterAnother)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events);
    auto first = queue->AddPositionTween(hgeVector(100, 0), 100, 1, false, 0, kEaseLinear);
    auto second = queue->AddPositionTween(hgeVector(100, 100), 100, 1, false, 0, kEaseLinear);

    obj->AddTween(queue);
    EXPECT_EQ(events.Codes(), "B");
    EXPECT_EQ(queue->GetCurrent(), first.get());
    EXPECT_EQ(second->GetState(), Tween::kIdle);

    const hgeVector expected[] = {
        {50, 0},     // 50 ms
        {100, 0},    // 100: the first child's end value
        {100, 0},    // 150: the first child is done, the second begins here
        {100, 50},   // 200: the second child's first time step
        {100, 100},  // 250: its end value
        {100, 100},  // 300: both done, the pass ends and the queue completes
    };
    for (int step = 0; step < 6; ++step) {
        obj->UpdateTweens(Ms(50));
        EXPECT_EQ(obj->position, expected[step]) << "after " << (step + 1) * 50 << " ms";
        if (step == 2) {
            EXPECT_EQ(first->GetState(), Tween::kDone);
            EXPECT_EQ(queue->GetCurrent(), second.get());
            EXPECT_EQ(second->GetElapsed(), 0);
        }
        if (step == 4) {
            EXPECT_EQ(events.Codes(), "B");
        }
    }
    ASSERT_EQ(events.Codes(), "BEC");
    EXPECT_EQ(events.entries[2].tween, queue.get());
    EXPECT_EQ(queue->GetState(), Tween::kDone);
    EXPECT_EQ(queue->GetPasses(), 1);
    EXPECT_TRUE(obj->GetTweens().empty());
}

TEST(TweenQueue, EmptyQueueEndsAndCompletesOnItsFirstStep)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events);
    obj->AddTween(queue);
    EXPECT_EQ(events.Codes(), "");
    obj->UpdateTweens(Ms(16));
    EXPECT_EQ(events.Codes(), "EC");
    EXPECT_TRUE(obj->GetTweens().empty());
}

TEST(TweenQueue, RepeatedPassesResetChildrenWhichReadTheirStartAgain)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events, 3);
    auto child = queue->AddPositionTween(hgeVector(10, 0), 100, 1, false, 0, kEaseLinear);
    obj->AddTween(queue);

    obj->UpdateTweens(Ms(50));
    EXPECT_EQ(obj->position, hgeVector(5, 0));
    obj->UpdateTweens(Ms(50));
    obj->UpdateTweens(Ms(50));  // the pass ends and the next begins
    EXPECT_EQ(events.Codes(), "BEB");
    EXPECT_EQ(child->GetState(), Tween::kRunning);
    EXPECT_EQ(child->GetElapsed(), 0);
    EXPECT_EQ(child->GetCycles(), 0);
    // The second pass starts where the first ended.
    obj->UpdateTweens(Ms(50));
    EXPECT_EQ(obj->position, hgeVector(10, 0));

    for (int i = 0; i < 5; ++i)
        obj->UpdateTweens(Ms(50));
    EXPECT_EQ(events.Codes(), "BEBEBEC");
    EXPECT_EQ(queue->GetPasses(), 3);
    EXPECT_TRUE(obj->GetTweens().empty());
}

TEST(TweenQueue, LoopsForeverWithoutRepeat)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events, -1);
    queue->AddAlphaTween(0, 100, 1, false, 0, kEaseLinear);
    obj->AddTween(queue);
    for (int i = 0; i < 30; ++i)
        obj->UpdateTweens(Ms(50));
    EXPECT_EQ(queue->GetPasses(), 10);
    EXPECT_EQ(queue->GetState(), Tween::kRunning);
    EXPECT_TRUE(queue->IsLinked());
    EXPECT_EQ(events.Codes().find('C'), std::string::npos);
}

TEST(TweenQueue, ChildAddedWhileRunningJoinsThePass)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events);
    queue->AddPositionTween(hgeVector(10, 0), 100, 1, false, 0, kEaseLinear);
    obj->AddTween(queue);
    obj->UpdateTweens(Ms(50));
    auto late = queue->AddPositionTween(hgeVector(10, 10), 100, 1, false, 0, kEaseLinear);
    for (int i = 0; i < 3; ++i)
        obj->UpdateTweens(Ms(50));
    EXPECT_EQ(queue->GetCurrent(), late.get());
    EXPECT_EQ(obj->position, hgeVector(10, 5));
    EXPECT_EQ(events.Codes(), "B");
}

TEST(TweenQueue, SyncBeginsADelayedCurrentChild)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    obj->alpha = 200;
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    auto first = queue->AddAlphaTween(100, 100, 1, false, 500, kEaseLinear);
    auto second = queue->AddAlphaTween(0, 100, 1, false, 0, kEaseLinear);
    obj->AddTween(queue);
    EXPECT_EQ(first->GetState(), Tween::kDelayed);
    obj->StopAllTweens(true);
    EXPECT_EQ(first->GetState(), Tween::kRunning);
    EXPECT_EQ(second->GetState(), Tween::kIdle);
    EXPECT_EQ(queue->GetState(), Tween::kRunning);
    EXPECT_TRUE(queue->IsLinked());
}

TEST(TweenQueue, RemovalLeavesTheChildrenAsTheyAre)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;
    auto queue = MakeQueue(events);
    auto child = queue->AddScaleTween(hgeVector(2, 2), 100, 1, false, 0, kEaseLinear);
    obj->AddTween(queue);
    obj->UpdateTweens(Ms(50));
    obj->RemoveTween(queue);
    EXPECT_EQ(queue->GetTarget(), nullptr);
    EXPECT_EQ(child->GetTarget(), nullptr);
    EXPECT_EQ(child->GetState(), Tween::kRunning);
    EXPECT_EQ(child->GetElapsed(), 50);
    obj->UpdateTweens(Ms(50));
    EXPECT_EQ(obj->scale, hgeVector(1.5f, 1.5f));
    EXPECT_EQ(events.Codes(), "B");
}
