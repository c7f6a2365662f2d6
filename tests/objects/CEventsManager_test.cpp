// The event bus: delivery order, queued removals and their flush, scene
// clears, clean-up by destroyed objects, and callbacks that change the bus
// while an event is being delivered.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"

namespace {

using Bus = CEventsManager;
CEventObject* const kAny = CEventsManager::AnySender;

// A second base first, so that the bus part is not at the start of the
// object, as with display objects.
struct Padding {
    virtual ~Padding() = default;
    int pad[3] = {};
};

struct EventProbe : Padding, CEventObject {
    explicit EventProbe(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Every call of a logging callback: "<context name>" or, for senders,
// "<context name><-<sender name>".
std::vector<std::string> g_log;

std::string NameOf(void* p)
{
    if (p == nullptr)
        return "null";
    if (p == static_cast<void*>(kAny))
        return "any";
    EventProbe* probe = EventObjectCast<EventProbe>(p);
    return probe ? probe->name : "?";
}

void LogCall(void* sender, void* context)
{
    g_log.push_back(NameOf(context) + "<-" + NameOf(sender));
}

void LogOther(void* sender, void* context)
{
    g_log.push_back(NameOf(context) + "#2<-" + NameOf(sender));
}

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bus::RemoveAll();
        g_log.clear();
    }
    void TearDown() override
    {
        Bus::RemoveAll();
        g_log.clear();
    }

    EventProbe s{"S"};
    EventProbe t{"T"};
    EventProbe a{"A"};
    EventProbe b{"B"};
    EventProbe c{"C"};
};

using Log_t = std::vector<std::string>;

TEST_F(EventsManagerTest, ContextsAndSendersAreTheirBusPart)
{
    CEventObject* part = &a;
    ASSERT_NE(static_cast<void*>(part), static_cast<void*>(&a)) << "the fixture wants the part inside the object";
    Bus::AddListener(1, 5, &s, &a, LogCall, false);
    Bus::SendEvent(1, 5, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"}));
    EXPECT_FALSE(Bus::IsPendingRemoval(1, 5, &s, part, LogCall));
    Bus::QueueRemoval(1, 5, &s, part, LogCall);
    EXPECT_TRUE(Bus::IsPendingRemoval(1, 5, &s, &a, LogCall));
}

TEST_F(EventsManagerTest, SenderListenersRunBeforeEverySenderOnes)
{
    Bus::AddListener(1, 7, kAny, &a, LogCall, false);  // registered first
    Bus::AddListener(1, 7, &s, &b, LogCall, false);
    Bus::AddListener(1, 7, &s, &c, LogCall, false);
    Bus::AddListener(0, 7, &s, &c, LogOther, false);  // other group

    Bus::SendEvent(1, 7, &s);
    EXPECT_EQ(g_log, (Log_t{"B<-S", "C<-S", "A<-S"}));

    g_log.clear();
    Bus::SendEvent(1, 7, kAny);
    EXPECT_EQ(g_log, (Log_t{"A<-any"})) << "an event from no object reaches every-sender listeners once";

    g_log.clear();
    Bus::SendEvent(1, 7, &t);
    EXPECT_EQ(g_log, (Log_t{"A<-T"}));

    g_log.clear();
    Bus::SendEvent(1, 8, &s);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(EventsManagerTest, SecondRegistrationChangesNothing)
{
    Bus::AddListener(1, 3, &s, &a, LogCall, false);
    Bus::AddListener(1, 3, &s, &a, LogCall, true);  // same key, callback, context
    Bus::AddListener(1, 3, &s, &a, LogOther, true);
    EXPECT_EQ(Bus::CountEntries(1, 3, &s), 2);

    Bus::SendEvent(1, 3, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "A#2<-S"}));

    Bus::ClearSceneListeners();
    g_log.clear();
    Bus::SendEvent(1, 3, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"})) << "the first registration was permanent and stays so";
}

TEST_F(EventsManagerTest, NullSenderRegistersNothing)
{
    Bus::AddListener(1, 3, nullptr, &a, LogCall, false);
    EXPECT_EQ(Bus::GroupCount(), 0u);
    Bus::SendEvent(1, 3, nullptr);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(EventsManagerTest, HasListenerLooksAtTheExactKey)
{
    Bus::AddListener(1, 4, kAny, &a, LogCall, false);
    Bus::AddListener(1, 4, &s, &b, LogCall, false);
    EXPECT_TRUE(Bus::HasListener(1, 4, &s));
    EXPECT_TRUE(Bus::HasListener(1, 4, kAny));
    EXPECT_FALSE(Bus::HasListener(1, 4, &t)) << "no fallback to every sender";
    EXPECT_FALSE(Bus::HasListener(0, 4, &s));

    Bus::QueueRemoval(1, 4, &s, &b, LogCall);
    EXPECT_FALSE(Bus::HasListener(1, 4, &s)) << "a listener whose removal is queued does not count";

    Bus::AddListener(1, 6, &s, &b, nullptr, false);
    EXPECT_FALSE(Bus::HasListener(1, 6, &s)) << "a null callback does not count";
}

struct RemovalPlan {
    EventProbe* victim = nullptr;
    CEventObject* sender = nullptr;
};
RemovalPlan g_plan;

void QueueVictimRemoval(void* sender, void* context)
{
    LogCall(sender, context);
    Bus::QueueRemoval(1, 2, g_plan.sender, g_plan.victim, LogCall);
}

TEST_F(EventsManagerTest, QueuedRemovalSilencesAtOnceAndErasesAtFlush)
{
    g_plan = {&b, &s};
    Bus::AddListener(1, 2, &s, &a, QueueVictimRemoval, false);
    Bus::AddListener(1, 2, &s, &b, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"})) << "B is not called for the rest of the delivery";
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), 2) << "nothing is erased before the flush";

    g_log.clear();
    Bus::RemoveListener({1, 2, &s, &a, QueueVictimRemoval});  // stop queueing
    Bus::SendEvent(1, 2, &s);
    EXPECT_TRUE(g_log.empty()) << "nor by later deliveries before the flush";

    Bus::FlushRemovals();
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), -1) << "the emptied key goes";
    EXPECT_EQ(Bus::QueuedRemovalCount(), 0u);
    EXPECT_EQ(Bus::GroupCount(), 1u) << "an emptied group stays";

    Bus::AddListener(1, 2, &s, &b, LogCall, false);
    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"B<-S"}));
}

TEST_F(EventsManagerTest, ReRegisteringCancelsOnlyTheExactQueuedRemoval)
{
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    Bus::QueueRemoval(1, 2, &s, &a, LogCall);
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    EXPECT_EQ(Bus::QueuedRemovalCount(), 0u);
    Bus::FlushRemovals();
    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"}));

    // A record with a null callback is not the same record: it stays and
    // still removes the listener at the flush.
    g_log.clear();
    Bus::QueueRemoval(1, 2, &s, &a, nullptr);
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    EXPECT_EQ(Bus::QueuedRemovalCount(), 1u);
    Bus::SendEvent(1, 2, &s);
    EXPECT_TRUE(g_log.empty()) << "suppressed until the flush";
    Bus::FlushRemovals();
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), -1);
}

TEST_F(EventsManagerTest, RemovalForEverySenderActsOnlyAtTheFlush)
{
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    Bus::AddListener(1, 2, kAny, &a, LogOther, false);
    Bus::AddListener(1, 2, &t, &b, LogCall, false);
    Bus::AddListener(1, 3, &s, &a, LogCall, false);  // other id: untouched
    Bus::QueueRemovalAll(1, 2, &a);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "A#2<-S"})) << "sender 0 in the queue suppresses nothing";

    Bus::FlushRemovals();
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), -1);
    EXPECT_EQ(Bus::CountEntries(1, 2, kAny), -1);
    EXPECT_EQ(Bus::CountEntries(1, 2, &t), 1);
    EXPECT_EQ(Bus::CountEntries(1, 3, &s), 1);
}

TEST_F(EventsManagerTest, EverySenderRemovalSuppressesOnlyEventsFromNoObject)
{
    Bus::AddListener(1, 2, kAny, &a, LogCall, false);
    Bus::QueueRemoval(1, 2, kAny, &a, LogCall);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"}));
    g_log.clear();
    Bus::SendEvent(1, 2, kAny);
    EXPECT_TRUE(g_log.empty());

    Bus::FlushRemovals();
    EXPECT_EQ(Bus::CountEntries(1, 2, kAny), -1);
}

TEST_F(EventsManagerTest, SceneClearDropsSceneListenersAndForgetsQueuedRemovals)
{
    Bus::AddListener(0, 1, &s, &a, LogCall, true);
    Bus::AddListener(1, 1, kAny, &b, LogCall, true);
    Bus::AddListener(1, 1, kAny, &c, LogCall, false);
    Bus::AddListener(2, 1, kAny, &b, LogCall, true);  // a group of scene listeners only
    Bus::QueueRemoval(1, 1, kAny, &c, LogCall);

    Bus::ClearSceneListeners();
    EXPECT_EQ(Bus::QueuedRemovalCount(), 0u);
    EXPECT_EQ(Bus::CountEntries(0, 1, &s), -1);
    EXPECT_EQ(Bus::GroupCount(), 1u) << "groups left empty go";

    Bus::FlushRemovals();
    Bus::SendEvent(0, 1, &s);
    Bus::SendEvent(1, 1, kAny);
    Bus::SendEvent(2, 1, kAny);
    EXPECT_EQ(g_log, (Log_t{"C<-any"})) << "the permanent listener stays, its forgotten removal is not applied";
}

TEST_F(EventsManagerTest, DestroyedObjectLeavesTheBusAtOnce)
{
    auto doomed = std::make_unique<EventProbe>("D");
    Bus::AddListener(1, 2, &s, doomed.get(), LogCall, false);
    Bus::AddListener(0, 9, kAny, doomed.get(), LogCall, false);
    Bus::AddListener(1, 2, doomed.get(), &a, LogCall, false);  // listens to it
    Bus::AddListener(1, 2, &s, &b, LogCall, false);
    CEventObject* part = doomed.get();

    doomed.reset();
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), 1);
    EXPECT_EQ(Bus::CountEntries(0, 9, kAny), 0) << "keys emptied by the context's removal stay";
    EXPECT_EQ(Bus::CountEntries(1, 2, part), -1) << "the sender's keys go";

    Bus::SendEvent(1, 2, &s);
    Bus::SendEvent(0, 9, kAny);
    EXPECT_EQ(g_log, (Log_t{"B<-S"}));
}

TEST_F(EventsManagerTest, RemoveContextByIdKeepsOtherIds)
{
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    Bus::AddListener(1, 3, &s, &a, LogCall, false);
    Bus::AddListener(0, 2, kAny, &a, LogCall, false);
    Bus::AddListener(1, 2, &s, &b, LogCall, false);
    Bus::RemoveContext(&a, 2);
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), 1);
    EXPECT_EQ(Bus::CountEntries(1, 3, &s), 1);
    EXPECT_EQ(Bus::CountEntries(0, 2, kAny), 0);
}

TEST_F(EventsManagerTest, RemoveListenerTellsWhetherAnythingWent)
{
    Bus::AddListener(1, 2, &s, &a, LogCall, false);
    Bus::AddListener(1, 2, &s, &a, LogOther, false);
    EXPECT_FALSE(Bus::RemoveListener({1, 2, &t, &a, nullptr}));
    EXPECT_FALSE(Bus::RemoveListener({0, 2, &s, &a, nullptr}));
    EXPECT_TRUE(Bus::RemoveListener({1, 2, &s, &a, LogCall}));
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), 1);
    EXPECT_TRUE(Bus::RemoveListener({1, 2, nullptr, &a, nullptr}));
    EXPECT_EQ(Bus::CountEntries(1, 2, &s), -1);
}

// ---------------------------------------------------------- arguments --

std::vector<std::string> g_args;

void ReadArguments(void* sender, void* context)
{
    for (size_t k = 0; k < 3; ++k)
        g_args.push_back(Bus::GetArgument(k).value_or("<none>"));
}

void NestedSend(void* sender, void* context)
{
    g_args.push_back(Bus::GetArgument(0).value_or("<none>"));
    Bus::PushArgument("inner");
    Bus::SendEvent(1, 21, kAny);
    g_args.push_back(Bus::GetArgument(0).value_or("<none>"));
    g_args.push_back(std::to_string(Bus::GetArguments().size()));
}

TEST_F(EventsManagerTest, ArgumentsTravelWithTheNextEvent)
{
    g_args.clear();
    Bus::PushArgument("kept");
    Bus::SendEvent(1, 20, kAny);  // nobody has registered yet: kept pending
    EXPECT_EQ(Bus::GetArguments(), (Log_t{"kept"}));

    Bus::AddListener(1, 20, kAny, &a, ReadArguments, false);
    Bus::PushArgument("second");
    Bus::SendEvent(1, 20, kAny);
    EXPECT_EQ(g_args, (Log_t{"kept", "second", "<none>"}));
    EXPECT_FALSE(Bus::GetArgument(0).has_value()) << "outside a delivery";
    EXPECT_TRUE(Bus::GetArguments().empty()) << "the event took them";

    g_args.clear();
    Bus::AddListener(1, 21, kAny, &b, ReadArguments, false);
    Bus::AddListener(1, 22, kAny, &a, NestedSend, false);
    Bus::PushArgument("outer");
    Bus::SendEvent(1, 22, kAny);
    EXPECT_EQ(g_args, (Log_t{"outer", "inner", "<none>", "<none>", "outer", "1"}));
}

// ------------------------------------- callbacks that change the bus --

struct Mutation {
    std::unique_ptr<EventProbe> owned;  // destroyed by the first callback
    EventProbe* removeAtOnce = nullptr;
    bool clearScene = false;
    bool reRegister = false;
};
Mutation g_mutation;

void Mutate(void* sender, void* context)
{
    LogCall(sender, context);
    g_mutation.owned.reset();
    if (g_mutation.removeAtOnce) {
        Bus::RemoveContext(g_mutation.removeAtOnce, -1);
        if (g_mutation.reRegister)
            Bus::AddListener(1, 2, kAny, g_mutation.removeAtOnce, LogCall, false);
    }
    if (g_mutation.clearScene)
        Bus::ClearSceneListeners();
}

class MidDeliveryTest : public EventsManagerTest {
protected:
    void TearDown() override
    {
        g_mutation = Mutation{};
        EventsManagerTest::TearDown();
    }
};

TEST_F(MidDeliveryTest, ListenerDestroyedByAnEarlierCallbackIsNotCalled)
{
    g_mutation.owned = std::make_unique<EventProbe>("D");
    EventProbe* doomed = g_mutation.owned.get();
    Bus::AddListener(1, 2, &s, &a, Mutate, false);
    Bus::AddListener(1, 2, &s, doomed, LogCall, false);  // same pass
    Bus::AddListener(1, 2, kAny, doomed, LogCall, false);  // every-sender pass
    Bus::AddListener(1, 2, kAny, &b, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "B<-S"}));
}

TEST_F(MidDeliveryTest, ListenerRemovedAtOnceIsNotCalledFromTheCopy)
{
    g_mutation.removeAtOnce = &b;
    Bus::AddListener(1, 2, kAny, &a, Mutate, false);
    Bus::AddListener(1, 2, kAny, &b, LogCall, false);
    Bus::AddListener(1, 2, kAny, &c, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "C<-S"}));
}

TEST_F(MidDeliveryTest, ListenerRemovedAndAddedAgainWaitsForTheNextEvent)
{
    g_mutation.removeAtOnce = &b;
    g_mutation.reRegister = true;
    Bus::AddListener(1, 2, kAny, &a, Mutate, false);
    Bus::AddListener(1, 2, kAny, &b, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"}));
    g_mutation = Mutation{};
    g_log.clear();
    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "B<-S"}));
}

TEST_F(MidDeliveryTest, SceneClearInTheSenderPassErasesTheGroup)
{
    // Every listener of group 1 is scene-scoped, so the clear erases the
    // group that the every-sender pass would otherwise look in.
    g_mutation.clearScene = true;
    Bus::AddListener(1, 2, &s, &a, Mutate, true);
    Bus::AddListener(1, 2, &s, &b, LogCall, true);
    Bus::AddListener(1, 2, kAny, &c, LogCall, true);
    Bus::AddListener(0, 2, kAny, &c, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"}));
    EXPECT_EQ(Bus::GroupCount(), 1u);
}

TEST_F(MidDeliveryTest, SceneClearKeepsPermanentEverySenderListeners)
{
    g_mutation.clearScene = true;
    Bus::AddListener(1, 2, &s, &a, Mutate, true);
    Bus::AddListener(1, 2, kAny, &b, LogCall, true);
    Bus::AddListener(1, 2, kAny, &c, LogCall, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S", "C<-S"}));
}

TEST_F(MidDeliveryTest, ListenersAddedDuringADeliveryWaitForTheNext)
{
    g_mutation.removeAtOnce = &c;  // c has nothing to remove
    g_mutation.reRegister = true;  // adds C for every sender
    Bus::AddListener(1, 2, &s, &a, Mutate, false);

    Bus::SendEvent(1, 2, &s);
    EXPECT_EQ(g_log, (Log_t{"A<-S"})) << "the every-sender key did not exist when the event was sent";
    EXPECT_EQ(Bus::CountEntries(1, 2, kAny), 1);
}

// ------------------------------------------------ object lifetime edges --

TEST_F(EventsManagerTest, QueuedRemovalsOfADeadObjectSpareItsSuccessor)
{
    // A new object built at the address of a destroyed one must not lose
    // its listeners to removals the old one had queued.
    alignas(EventProbe) unsigned char storage[sizeof(EventProbe)];
    EventProbe* first = new (storage) EventProbe("Old");
    Bus::AddListener(1, 2, &s, first, LogCall, false);
    Bus::QueueRemovalAll(1, 2, first);
    Bus::QueueRemoval(1, 3, first, &a, nullptr);
    first->~EventProbe();

    EventProbe* second = new (storage) EventProbe("New");
    Bus::AddListener(1, 2, &s, second, LogCall, false);
    Bus::AddListener(1, 3, second, &a, LogCall, false);
    Bus::FlushRemovals();
    Bus::SendEvent(1, 2, &s);
    Bus::SendEvent(1, 3, second);
    EXPECT_EQ(g_log, (Log_t{"New<-S", "A<-New"}));
    second->~EventProbe();
}

// Built before the bus (this file's statics are initialised before the
// libraries' ones), so destroyed after it at exit.
struct LateProbe : CEventObject {
    ~LateProbe() override
    {
        if (armed)
            std::fprintf(stderr, "late probe: bus %s\n", CEventsManager::IsAlive() ? "alive" : "gone");
    }
    bool armed = false;
};
LateProbe g_lateProbe;

TEST(EventsManagerExitTest, ObjectOutlivingTheBusUnregistersNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CEventsManager::AddListener(1, 2, &g_lateProbe, nullptr, LogCall, false);
            CEventsManager::AddListener(1, 2, kAny, &g_lateProbe, LogCall, false);
            CEventsManager::QueueRemoval(1, 3, kAny, &g_lateProbe, LogCall);
            g_lateProbe.armed = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "late probe: bus gone");
}

}  // namespace
