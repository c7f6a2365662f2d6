// Per-object events: listener ids, dispatch order and type matching, the
// stop flag, changes made by listeners during a dispatch, and the counted
// references that events and listeners hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/EventDispatcher.h"

namespace {

constexpr uint32_t kTypeA = 0x11u;
constexpr uint32_t kTypeB = 0x22u;

std::vector<std::string> g_calls;
int g_deaths = 0;

struct Named {
    std::string name;
};

void Record(void* context, Event* event)
{
    g_calls.push_back(static_cast<Named*>(context)->name);
}

struct Stopper {
    std::string name;
};

void RecordAndStop(void* context, Event* event)
{
    g_calls.push_back(static_cast<Stopper*>(context)->name);
    event->stop = 1;
}

struct CountedDispatcher : EventDispatcher {
    ~CountedDispatcher() override { ++g_deaths; }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_deaths = 0;
    }
    EventListener L(Named& n) { return EventListener(&n, Record); }

    Named a{"a"}, b{"b"}, c{"c"};
};

using Strings = std::vector<std::string>;

TEST_F(EventDispatcherTest, IdsCountFromOneWhateverTheType)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    EXPECT_EQ(d->AddEventListener(kTypeA, L(a)), 1);
    EXPECT_EQ(d->AddEventListener(kTypeB, L(b)), 2);
    d->RemoveEventListener(2);
    EXPECT_EQ(d->AddEventListener(kTypeA, L(a)), 3) << "ids are never reused";
    EXPECT_EQ(d->GetListenerCount(), 2u);
}

TEST_F(EventDispatcherTest, CallsMatchingListenersInRegistrationOrder)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    d->AddEventListener(kTypeA, L(b));
    d->AddEventListener(kTypeB, L(c));
    d->AddEventListener(kTypeA, L(a));
    Event e(kTypeA);
    d->DispatchEvent(&e);
    EXPECT_EQ(g_calls, (Strings{"b", "a"}));
    EXPECT_EQ(e.target.get(), d.get());
    EXPECT_EQ(e.currentTarget.get(), d.get());
    EXPECT_EQ(e.phase, 2);
}

TEST_F(EventDispatcherTest, TargetRules)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    intrusive_ptr<EventDispatcher> first(new EventDispatcher);
    d->AddEventListener(kTypeA, L(a));

    Event unmatched(kTypeB);
    d->DispatchEvent(&unmatched);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(unmatched.target.get(), d.get()) << "set even when nobody is called";
    EXPECT_EQ(unmatched.currentTarget.get(), nullptr) << "only once a listener was called";

    Event forwarded(kTypeA);
    forwarded.target = first;
    d->DispatchEvent(&forwarded);
    EXPECT_EQ(forwarded.target.get(), first.get()) << "an event keeps the target it has";
    EXPECT_EQ(forwarded.currentTarget.get(), d.get());

    Event noListeners(kTypeA);
    first->DispatchEvent(&noListeners);
    EXPECT_EQ(noListeners.target.get(), first.get());
}

TEST_F(EventDispatcherTest, StopFlagEndsTheDispatchAfterItsListener)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    Stopper stopper{"stop"};
    d->AddEventListener(kTypeA, L(a));
    d->AddEventListener(kTypeA, EventListener(&stopper, RecordAndStop));
    d->AddEventListener(kTypeA, L(b));
    Event e(kTypeA);
    d->DispatchEvent(&e);
    EXPECT_EQ(g_calls, (Strings{"a", "stop"}));
}

// Removes the listener of `victim` (and adds one for `late`) during the
// dispatch.
struct Meddler {
    std::string name;
    EventDispatcher* dispatcher = nullptr;
    EventListener victim;
    EventListener late;
};

void Meddle(void* context, Event* event)
{
    auto* m = static_cast<Meddler*>(context);
    g_calls.push_back(m->name);
    m->dispatcher->RemoveEventListener(kTypeA, m->victim);
    m->dispatcher->AddEventListener(kTypeA, m->late);
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchTakeEffectAtTheNext)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    Meddler m{"m", d.get(), L(b), L(c)};
    d->AddEventListener(kTypeA, EventListener(&m, Meddle));
    d->AddEventListener(kTypeA, L(b));

    Event first(kTypeA);
    d->DispatchEvent(&first);
    EXPECT_EQ(g_calls, (Strings{"m", "b"})) << "b was removed after the snapshot; c added after it";

    g_calls.clear();
    m.victim = L(a);  // nothing to remove any more
    Event second(kTypeA);
    d->DispatchEvent(&second);
    EXPECT_EQ(g_calls, (Strings{"m", "c"}));
}

struct Dropper {
    intrusive_ptr<CountedDispatcher>* holder = nullptr;
};

void DropTheDispatcher(void* context, Event* event)
{
    static_cast<Dropper*>(context)->holder->reset();
    g_calls.push_back("drop");
}

TEST_F(EventDispatcherTest, EventKeepsADispatcherReleasedByItsListenerAlive)
{
    intrusive_ptr<CountedDispatcher> d(new CountedDispatcher);
    Dropper dropper{&d};
    d->AddEventListener(kTypeA, EventListener(&dropper, DropTheDispatcher));
    d->AddEventListener(kTypeA, L(a));
    {
        Event e(kTypeA);
        d->DispatchEvent(&e);
        EXPECT_EQ(g_calls, (Strings{"drop", "a"}));
        EXPECT_EQ(g_deaths, 0) << "the event still counts it";
    }
    EXPECT_EQ(g_deaths, 1);
}

TEST_F(EventDispatcherTest, RemovalForms)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    d->AddEventListener(kTypeA, L(a));
    const int32_t idB = d->AddEventListener(kTypeA, L(b));
    d->AddEventListener(kTypeB, L(a));
    d->AddEventListener(kTypeA, L(c));

    EXPECT_TRUE(d->HasEventListener(kTypeB, L(a)));
    EXPECT_FALSE(d->HasEventListener(kTypeB, L(b)));
    d->RemoveEventListener(kTypeB, L(a));
    EXPECT_FALSE(d->HasEventListener(kTypeB, L(a)));
    EXPECT_TRUE(d->HasEventListener(kTypeA, L(a)));

    d->RemoveEventListener(idB);
    EXPECT_TRUE(d->HasListenerFor(&a));
    d->RemoveListenersFor(&a);
    EXPECT_FALSE(d->HasListenerFor(&a));

    Event e(kTypeA);
    d->DispatchEvent(&e);
    EXPECT_EQ(g_calls, (Strings{"c"}));

    d->RemoveAllEventListeners();
    EXPECT_EQ(d->GetListenerCount(), 0u);
    Event again(kTypeA);
    d->DispatchEvent(&again);
    EXPECT_EQ(g_calls, (Strings{"c"}));
}

TEST_F(EventDispatcherTest, ContextOwnerLivesWhileRegistered)
{
    auto owned = std::make_shared<Named>(Named{"owned"});
    std::weak_ptr<Named> watch = owned;
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    const EventListener listener(owned.get(), Record, owned);
    d->AddEventListener(kTypeA, listener);
    EXPECT_FALSE(d->HasEventListener(kTypeA, EventListener(owned.get(), Record)))
        << "a different owner is a different listener";
    EXPECT_EQ(owned.use_count(), 3);  // ours, the listener we built, the entry

    owned.reset();
    {
        Event e(kTypeA);
        d->DispatchEvent(&e);
    }
    EXPECT_EQ(g_calls, (Strings{"owned"}));
    d->RemoveEventListener(kTypeA, listener);
    EXPECT_EQ(watch.use_count(), 1) << "only the local listener holds it now";

    d->AddEventListener(kTypeA, listener);
    d.reset();  // the dispatcher's death releases its entries
    EXPECT_EQ(watch.use_count(), 1);
}

TEST_F(EventDispatcherTest, NameComparisonIsExact)
{
    intrusive_ptr<EventDispatcher> d(new EventDispatcher);
    d->SetName("Door_Open");
    EXPECT_TRUE(d->HasName("Door_Open"));
    EXPECT_FALSE(d->HasName("door_open"));
    EXPECT_FALSE(d->HasName("Door_Ope"));
    EXPECT_FALSE(d->HasName(std::string("Door_Open\0", 10)));
    EXPECT_EQ(d->GetOwner(), nullptr);

    EventDispatcher copy(*d);
    EXPECT_TRUE(copy.HasName("Door_Open"));
    d->AddEventListener(kTypeA, L(a));
    EventDispatcher second(*d);
    EXPECT_EQ(second.GetListenerCount(), 0u) << "a copy has none of the listeners";
}

}  // namespace
