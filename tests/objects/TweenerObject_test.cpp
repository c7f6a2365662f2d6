#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/Tween.h"
#include "objects/TweenQueue.h"
#include "objects/TweenT.h"
#include "objects/TweenerObject.h"
#include "TweenTestKit.h"

using tweentest::EventLog;
using tweentest::Ms;
using tweentest::ProbeTween;
using tweentest::TestTweener;

namespace {

intrusive_ptr<ProbeTween> MakeTweenerProbe(const std::string& name, int duration = 400, int delay = 0)
{
    intrusive_ptr<ProbeTween> tween(new ProbeTween);
    tween->Init(duration, 1, false, delay, kEaseLinear);
    tween->SetName(name);
    return tween;
}

std::vector<std::string> TweenNames(const TweenerObject& obj)
{
    std::vector<std::string> names;
    for (Tween* t = obj.GetTweens().front(); t; t = t->GetNext())
        names.push_back(t->GetName());
    return names;
}

}  // namespace

TEST(TweenerObject, AddFindAndNullTweens)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EXPECT_EQ(obj->AddTween(nullptr), nullptr);
    obj->RemoveTween(nullptr);

    auto a = MakeTweenerProbe("a");
    auto b1 = MakeTweenerProbe("b");
    auto b2 = MakeTweenerProbe("b");
    obj->AddTween(a);
    obj->AddTween(b1);
    obj->AddTween(b2);
    EXPECT_EQ(TweenNames(*obj), (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(obj->FindTween("b"), b1);
    EXPECT_EQ(obj->FindTween("B"), nullptr);  // names match exactly
    EXPECT_EQ(obj->FindTween("c"), nullptr);
    // The list keeps a fresh tween alive.
    obj->AddTween(new ProbeTween);
    EXPECT_EQ(obj->GetTweens().size(), 4u);
    obj->GetTweens().back()->SetName("fresh");
    EXPECT_EQ(obj->FindTween("fresh")->GetRefCount(), 3);  // list, its neighbour, the result
}

TEST(TweenerObject, RemoveCompletesOnlyWhenAskedAndAlwaysClearsTheTarget)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    EventLog events;

    auto quiet = MakeTweenerProbe("quiet");
    quiet->OnComplete(events.Listener());
    obj->AddTween(quiet);
    obj->RemoveTween(quiet);
    EXPECT_FALSE(quiet->IsLinked());
    EXPECT_EQ(quiet->GetTarget(), nullptr);
    EXPECT_EQ(quiet->GetState(), Tween::kRunning);  // left as it was
    EXPECT_TRUE(events.entries.empty());

    auto told = MakeTweenerProbe("told");
    told->SetNotifyOnStop(true);
    told->OnComplete(events.Listener());
    obj->AddTween(told);
    obj->RemoveTween(told);
    ASSERT_EQ(events.Codes(), "C");
    EXPECT_EQ(events.entries[0].tween, told.get());
    EXPECT_EQ(told->log.back(), "finish");
    EXPECT_EQ(told->GetState(), Tween::kDone);
    EXPECT_EQ(told->GetTarget(), nullptr);

    // A tween of another object's list is left alone.
    intrusive_ptr<TestTweener> other(new TestTweener);
    auto foreign = MakeTweenerProbe("foreign");
    foreign->SetNotifyOnStop(true);
    other->AddTween(foreign);
    obj->RemoveTween(foreign);
    EXPECT_EQ(foreign->GetOwnerList(), &other->GetTweens());
    EXPECT_EQ(foreign->GetTarget(), other.get());
    EXPECT_EQ(foreign->GetState(), Tween::kRunning);
}

TEST(TweenerObject, StopAllAndStopNamed)
{
    intrusive_ptr<TestTweener> obj(new TestTweener);
    auto a = MakeTweenerProbe("a");
    auto b = MakeTweenerProbe("b");
    auto c = MakeTweenerProbe("a");
    obj->AddTween(a);
    obj->AddTween(b);
    obj->AddTween(c);
    obj->UpdateTweens(Ms(100));

    // Sync only: values re-applied, nothing unlinked, no time passes.
    obj->StopTweensNamed("a", true);
    EXPECT_EQ(a->applied, (std::vector<float>{0.25f, 0.25f}));
    EXPECT_EQ(b->applied.size(), 1u);
    EXPECT_EQ(TweenNames(*obj).size(), 3u);

    obj->StopTweensNamed("a", false);
    EXPECT_EQ(TweenNames(*obj), (std::vector<std::string>{"b"}));
    EXPECT_EQ(a->GetTarget(), nullptr);
    EXPECT_EQ(c->GetTarget(), nullptr);
    EXPECT_EQ(b->GetTarget(), obj.get());

    obj->StopAllTweens(false);
    EXPECT_TRUE(obj->GetTweens().empty());
    EXPECT_EQ(b->GetTarget(), nullptr);
}

namespace {

struct RemoveOnComplete {
    TweenerObject* obj;
    intrusive_ptr<Tween> victim;
    static void Call(void* context, Event*)
    {
        auto* self = static_cast<RemoveOnComplete*>(context);
        self->obj->RemoveTween(self->victim);
    }
};

}  // namespace

TEST(TweenerObject, ListenerRemovingTweensDuringTheStep)
{
    // Tweens a (duration 0), b and c; a's completion listener removes b or
    // c in the second frame.
    struct Case {
        int victim;  // 1 = b, 2 = c
        const char* left;
        size_t bApplies, cApplies;
        int cElapsedAfterThirdFrame;
    };
    const Case cases[] = {
        // Further down: the walk goes on, the removed one is not stepped.
        {2, "b", 2, 1, 10},
        // Its own successor: the walk ends there for this frame, so c goes
        // on in the next one, a frame short.
        {1, "c", 1, 1, 20},
    };
    for (const Case& k : cases) {
        intrusive_ptr<TestTweener> obj(new TestTweener);
        intrusive_ptr<ProbeTween> t[3] = {MakeTweenerProbe("a", 0), MakeTweenerProbe("b"), MakeTweenerProbe("c")};
        RemoveOnComplete remover{obj.get(), t[k.victim]};
        t[0]->OnComplete(EventListener(&remover, &RemoveOnComplete::Call));
        for (auto& tween : t)
            obj->AddTween(tween);
        obj->UpdateTweens(Ms(10));  // a finishes
        obj->UpdateTweens(Ms(10));  // a completes and removes its victim
        EXPECT_EQ(TweenNames(*obj), (std::vector<std::string>{k.left})) << k.victim;
        EXPECT_EQ(t[1]->applied.size(), k.bApplies) << k.victim;
        EXPECT_EQ(t[2]->applied.size(), k.cApplies) << k.victim;
        obj->UpdateTweens(Ms(10));
        EXPECT_EQ(t[2]->GetElapsed(), k.cElapsedAfterThirdFrame) << k.victim;
    }
}

TEST(TweenerObject, DestructionDetachesKeptTweens)
{
    int live = 0;
    intrusive_ptr<TestTweener> obj(new TestTweener(&live));
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    intrusive_ptr<Tween> first = queue->AddPositionTween(hgeVector(100, 0), 1000, 1, false, 0, kEaseLinear);
    intrusive_ptr<Tween> second = queue->AddPositionTween(hgeVector(100, 100), 1000, 1, false, 0, kEaseLinear);
    auto plain = MakeTweenerProbe("plain");
    EventLog events;
    plain->OnComplete(events.Listener());
    plain->SetNotifyOnStop(true);
    obj->AddTween(queue);
    obj->AddTween(plain);
    obj->UpdateTweens(Ms(100));
    ASSERT_EQ(obj->position, hgeVector(10, 0));

    obj.reset();
    ASSERT_EQ(live, 0);
    // Nothing kept refers to the object any more, and nothing runs on.
    for (Tween* t : {static_cast<Tween*>(queue.get()), first.get(), second.get(), static_cast<Tween*>(plain.get())}) {
        EXPECT_EQ(t->GetTarget(), nullptr);
        EXPECT_EQ(t->GetOwner(), nullptr);
        EXPECT_EQ(t->GetState(), Tween::kDone);
    }
    EXPECT_FALSE(queue->IsLinked());
    EXPECT_FALSE(plain->IsLinked());
    EXPECT_TRUE(events.entries.empty());  // destruction sends nothing
    const size_t applies = plain->applied.size();
    queue->Sync(0);
    queue->Update(nullptr, Ms(100));
    plain->Sync(0);
    EXPECT_EQ(plain->applied.size(), applies);

    // The kept queue still works on a new object.
    intrusive_ptr<TestTweener> next(new TestTweener(&live));
    next->position = hgeVector(50, 0);
    next->AddTween(queue);
    EXPECT_EQ(first->GetTarget(), next.get());
    // The child's clock goes on from 100 ms; it starts from the new place.
    next->UpdateTweens(Ms(100));
    EXPECT_EQ(next->position, hgeVector(60, 0));
}
