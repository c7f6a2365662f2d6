// Objects waiting for game events: the parameter texts, when a wait
// completes, what it writes back, and the objects it must leave alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "media/CSoundSystem.h"
#include "media/SoundSystemState.h"
#include "objects/names/GameEventNames.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "WorldObjectIterationKit.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using iterkit::CountIterations;
using iterkit::MakeObject;

ObjectEventWaits& Waits()
{
    return CWorldObjectRegistry::GetEventWaits();
}

TEST(WaitCondition, ParsesPairsWithoutSpacesAndEmptyPieces)
{
    struct Case {
        const char* text;
        Pairs pairs;
        const char* formatted;
    };
    const Case cases[] = {
        {"a|1;b|2", {{"a", "1"}, {"b", "2"}}, "a|1;b|2"},
        {" a | 1 ; b|2 ", {{"a", "1"}, {"b", "2"}}, "a|1;b|2"},
        {"door", {{"door", ""}}, "door|"},
        {"a||1;;b|2;", {{"a", "1"}, {"b", "2"}}, "a|1;b|2"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        const WaitCondition condition = WaitCondition::Parse(c.text, true);
        EXPECT_EQ(condition.pairs, c.pairs) << c.text;
        EXPECT_EQ(condition.text, c.text);
        EXPECT_TRUE(condition.any);
        EXPECT_EQ(condition.Format(), c.formatted) << c.text;
        EXPECT_EQ(WaitCondition::Parse(condition.Format(), false).pairs, c.pairs) << c.text;
    }
}

// One waiting object, a list of fires: after each, how often the object has
// moved on and which pairs it still waits for.
TEST(ObjectEventWaits, FiresCompleteWaitsAsTheirPairsArrive)
{
    struct Step {
        const char* a;
        const char* b;
        int iterations;
        const char* pending;
    };
    struct Case {
        const char* name;
        const char* text;
        bool any;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"all pairs, one by one", "a|1;b|2", false,
         {{"a", "1", 0, "b|2"}, {"a", "1", 0, "b|2"}, {"b", "2", 1, ""}}},
        {"any pair", "a|1;b|2", true, {{"b", "2", 1, ""}}},
        {"a foreign pair leaves the wait alone", "a|1", false, {{"a", "2", 0, "a|1"}, {"a", "1", 1, ""}}},
        {"a pair without value waits for an empty second argument", "a", false,
         {{"a", "x", 0, "a"}, {"a", "", 1, ""}}},
        {"a completed wait is gone", "a|1", false, {{"a", "1", 1, ""}, {"a", "1", 1, ""}}},
    };
    const int event = GE_CLICK_BUTTON;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iterkit::Scope scope;
        auto object = MakeObject(nullptr, 0);
        Waits().Add("CLICK_BUTTON", c.text, c.any, object.get());
        EXPECT_EQ(object->GetPendingEventParams(), c.text);
        for (const Step& step : c.steps) {
            CWorldObjectRegistry::FireEvent(event, step.a, step.b);
            EXPECT_EQ(CountIterations(object.get()), step.iterations) << step.a << "," << step.b;
            // Rewritten only when a pair matched.
            EXPECT_EQ(object->GetPendingEventParams(), step.pending) << step.a << "," << step.b;
        }
        EXPECT_EQ(Waits().GetGroups(event), nullptr);
    }
}

TEST(ObjectEventWaits, AddGroupsByTextAndFlagAndIgnoresWhatCannotWait)
{
    iterkit::Scope scope;
    auto first = MakeObject(nullptr, 0);
    auto second = MakeObject(nullptr, 0);
    auto third = MakeObject(nullptr, 0);

    Waits().Add("", "a|1", false, first.get());
    Waits().Add("NO_SUCH_EVENT", "a|1", false, first.get());
    Waits().Add("OPEN_DIALOG", "a|1", false, nullptr);
    EXPECT_TRUE(Waits().IsEmpty());
    EXPECT_EQ(first->GetPendingEventParams(), "");

    Waits().Add("OPEN_DIALOG", "a|1", false, first.get());
    Waits().Add("OPEN_DIALOG", "a|1", false, second.get());
    Waits().Add("OPEN_DIALOG", "a|1", true, third.get());
    Waits().Add("OPEN_DIALOG", "a|1", false, first.get());
    const auto* groups = Waits().GetGroups(GE_OPEN_DIALOG);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ(groups->front().objects.size(), 2u);
    EXPECT_EQ(groups->back().objects.size(), 1u);

    // An object marked removed that joins the same wait again is back.
    Waits().MarkObjectRemoved(first.get());
    Waits().Add("OPEN_DIALOG", "a|1", false, first.get());
    EXPECT_EQ(groups->front().objects.size(), 2u);
    CWorldObjectRegistry::FireEvent("OPEN_DIALOG", "a", "1");
    EXPECT_EQ(CountIterations(first.get()), 1);
    EXPECT_EQ(CountIterations(second.get()), 1);
    EXPECT_EQ(CountIterations(third.get()), 1);
    EXPECT_EQ(Waits().GetGroups(GE_OPEN_DIALOG), nullptr);
}

TEST(ObjectEventWaits, RemovedAndBusyObjectsAreNotAdvanced)
{
    iterkit::Scope scope;
    iterkit::RecordingGame unready;
    unready.ready = false;
    auto removed = MakeObject(nullptr, 0);
    auto iterating = MakeObject(nullptr, 0);
    auto notReady = MakeObject(nullptr, 0, &unready);
    auto plain = MakeObject(nullptr, 0);
    for (CWorldObject* object : {removed.get(), iterating.get(), notReady.get(), plain.get()}) {
        Waits().Add("KILL_OBJECT", "gone", false, object);
    }
    Waits().MarkObjectRemoved(removed.get());
    iterating->m_iterating = 1;

    CWorldObjectRegistry::FireEvent(GE_KILL_OBJECT, "gone", "");
    EXPECT_EQ(CountIterations(removed.get()), 0);
    EXPECT_EQ(CountIterations(iterating.get()), 0);
    EXPECT_EQ(CountIterations(notReady.get()), 0);
    EXPECT_EQ(CountIterations(plain.get()), 1);
    // Only the object that moves on is handed to the game first.
    EXPECT_EQ(scope.game.actions, std::vector<CWorldObject*>{plain.get()});
    EXPECT_EQ(Waits().GetGroups(GE_KILL_OBJECT), nullptr) << "the completed group goes all the same";
}

TEST(ObjectEventWaits, PurgeAndRemoveDropObjectsGroupsAndEvents)
{
    iterkit::Scope scope;
    auto a = MakeObject(nullptr, 0);
    auto b = MakeObject(nullptr, 0);
    Waits().Add("OPEN_FRAME", "x", false, a.get());
    Waits().Add("OPEN_FRAME", "y", false, b.get());
    Waits().Add("CLOSE_FRAME", "x", false, a.get());

    Waits().MarkObjectRemoved(a.get());
    ASSERT_EQ(Waits().GetGroups(GE_OPEN_FRAME)->size(), 2u);
    Waits().PurgeRemoved();
    EXPECT_EQ(Waits().GetGroups(GE_OPEN_FRAME)->size(), 1u);
    EXPECT_EQ(Waits().GetGroups(GE_CLOSE_FRAME), nullptr);

    Waits().RemoveObject(b.get());
    EXPECT_TRUE(Waits().IsEmpty());
}

// Two objects share a wait; while the first moves on, the second leaves
// the scene. The second is neither advanced nor touched afterwards.
TEST(ObjectEventWaits, AnObjectLeavingWhileItsGroupMovesOnIsSkipped)
{
    iterkit::Scope scope;
    auto first = MakeObject(nullptr, 0);
    auto second = MakeObject(nullptr, 0);
    Waits().Add("OBJECT_FLY_END", "bird", false, first.get());
    Waits().Add("OBJECT_FLY_END", "bird", false, second.get());

    static CWorldObject* s_leaving = nullptr;
    s_leaving = second.get();
    scope.autoTest.onIterated = [](CWorldObject* object, int index) {
        iterkit::RecordIteration(object, index);
        CWorldObjectRegistry::GetEventWaits().RemoveObject(s_leaving);
    };
    CWorldObjectRegistry::FireEvent("OBJECT_FLY_END", "bird", "");
    EXPECT_EQ(CountIterations(first.get()), 1);
    EXPECT_EQ(CountIterations(second.get()), 0);
}

// Every fired event, awaited or not, lets the back music choose its next
// track again once the music lock has run out.
TEST(ObjectEventWaits, FiringUnblocksTheAutomaticMusicOnlyAfterItsLock)
{
    iterkit::Scope scope;
    const float savedLock = SoundState().musicLock;
    const bool savedBlocked = SoundState().autoMusicBlocked;
    for (float lock : {-1.0f, 2.0f}) {
        CSoundSystem::SetMusicLock(lock);
        CSoundSystem::BlockAutoMusic();
        CWorldObjectRegistry::FireEvent(GE_OPEN_DIALOG, "nobody", "waits");
        EXPECT_EQ(SoundState().autoMusicBlocked, lock >= 0.0f) << lock;
    }
    CWorldObjectRegistry::FireEvent("NOT_AN_EVENT", "", "");
    EXPECT_TRUE(SoundState().autoMusicBlocked) << "a name outside the table fires nothing";
    SoundState().musicLock = savedLock;
    SoundState().autoMusicBlocked = savedBlocked;
}

// Objects that enter other states re-arm pairs already met.
TEST(ObjectEventWaits, AMetPairIsAwaitedAgainWhenItsObjectMovesOn)
{
    iterkit::Scope scope;
    THidingObjectDesc description = iterkit::MakeDescription("gate", 2);
    description.states[0].event = "ITERATE_OBJECT_IN_STATES";
    description.states[0].event_parameters = "lever|2;wheel|3";
    auto gate = MakeObject(&description, 0);
    Waits().Add("ITERATE_OBJECT_IN_STATES", "lever|2;wheel|3", false, gate.get());

    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, "lever", 2);
    EXPECT_EQ(gate->GetPendingEventParams(), "wheel|3");
    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, "lever", 4);
    EXPECT_EQ(gate->GetPendingEventParams(), "wheel|3;lever|2");
    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, "wheel", 3);
    EXPECT_EQ(CountIterations(gate.get()), 0);
    CWorldObjectRegistry::FireEventInt(GE_ITERATE_OBJECT_IN_STATES, "lever", 2);
    EXPECT_EQ(CountIterations(gate.get()), 1);
}

}  // namespace
