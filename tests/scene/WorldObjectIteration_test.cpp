// Iterating a world object: where it goes, what the skip-actions flag
// leaves out, resources, the objects it queues, the hook and the logs.
//
// Several cases iterate an object into the state it stands in, so that the
// new state's effects show whatever the state switch itself does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "objects/TweenPresets.h"
#include "objects/names/GameEventNames.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "WorldObjectIterationKit.h"
#include "xml/THOScene.h"

namespace {

using iterkit::MakeDescription;
using iterkit::MakeObject;
using iterkit::QueuedIteration;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the test inside a fresh working folder and in auto-test mode.
class InScratchFolder {
public:
    InScratchFolder() : m_previous(std::filesystem::current_path())
    {
        test::ScratchDir(true);
        g_appFlags.autoTest = true;
    }
    ~InScratchFolder()
    {
        g_appFlags.autoTest = false;
        std::filesystem::current_path(m_previous);
    }

private:
    std::filesystem::path m_previous;
};

// Where an iteration goes: reverse-bound objects are queued to the target
// before the switch, whatever the switch itself does.
TEST(WorldObjectIteration, TargetFollowsJumpSkipFlagAndExplicitIndex)
{
    struct Case {
        const char* name;
        int current;
        int jump;
        int newIndex;
        bool skipActions;
        int target;
    };
    const Case cases[] = {
        {"next state", 1, -1, -1, false, 2},
        {"jump back to the first state", 1, 0, -1, false, 0},
        {"skip actions ignores the jump", 1, 0, -1, true, 2},
        {"explicit index beats the jump", 1, 0, 2, false, 2},
        {"the last state goes past the end", 2, -1, -1, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iterkit::Scope scope;
        THidingObjectDesc description = MakeDescription("chest", 3);
        description.reverse_soulbound = {"lid", "lock"};
        description.states[static_cast<size_t>(c.current)].jump_to_state = c.jump;
        auto chest = MakeObject(&description, c.current);
        chest->IterateState(c.newIndex, c.skipActions);
        const std::vector<QueuedIteration> expected = {{-1, "lid", c.target, 1, 0}, {-1, "lock", c.target, 1, 0}};
        EXPECT_EQ(scope.game.queued, expected);
        EXPECT_FALSE(chest->IsIterating());
        EXPECT_TRUE(g_objectIterated);
        EXPECT_EQ(g_lastIteratedType, "chest_type");
    }
}

// The old state's one-shots run without the skip-actions flag only; its
// looping sounds stop either way.
TEST(WorldObjectIteration, SkipActionsLeavesOutTheOneShots)
{
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip actions" : "with actions");
        iterkit::Scope scope;
        test::UseProfile();

        THidingObjectDesc description = MakeDescription("well", 2);
        TStateHidingObjDesc& state = description.states[1];
        state.sound_fx = "splash|echo";
        state.add_resource = "bucket";
        state.save_game = true;
        Msg message;
        message.target = "rope_panel";
        message.name = "GBM_VISIBLE";
        state.messages.push_back(message);
        auto well = MakeObject(&description, 1);
        well->m_loopChannels.resize(2);

        // A watcher waits for the well to iterate into state 1.
        auto watcher = MakeObject(nullptr, 0);
        CWorldObjectRegistry::GetEventWaits().Add("ITERATE_OBJECT", "well|1", false, watcher.get());

        well->IterateState(1, skip);
        EXPECT_TRUE(well->m_loopChannels.empty());
        EXPECT_EQ(well->m_stateChannels.size(), skip ? 0u : 2u);
        Profile* profile = ProfileManager::GetCurrentProfile();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->GetProgress().GetResourceCount("bucket", false), skip ? 0 : 1);
        EXPECT_EQ(scope.hooks.guiMessages.size(), skip ? 0u : 1u);
        EXPECT_EQ(iterkit::CountIterations(watcher.get()), skip ? 0 : 1);
        EXPECT_EQ(scope.controlCenter.saves, skip ? 0 : 1);
        test::ClearProfiles();
    }
}

TEST(WorldObjectIteration, ResourcesCountEachEntryAndAreLogged)
{
    iterkit::Scope scope;
    InScratchFolder folder;
    test::UseProfile();

    THidingObjectDesc description = MakeDescription("vase", 2);
    description.states[0].add_resource = " a : 2 | b ";
    description.states[0].save_resource = true;
    auto vase = MakeObject(&description, 0);
    vase->IterateState(-1, false);

    ProfileProgress& progress = ProfileManager::GetCurrentProfile()->GetProgress();
    EXPECT_EQ(progress.GetResourceCount("a", false), 2);
    EXPECT_EQ(progress.GetResourceCount("b", false), 1);
    EXPECT_EQ(progress.m_setResourceObjects.count("vase"), 1u);
    EXPECT_EQ(scope.progress.obtained, (std::vector<std::string>{"ax2", "bx1?"}));
    EXPECT_EQ(ReadFile("Logs/resource.txt"), "Object - vase, resource -  a : 2 | b .\n");
    test::ClearProfiles();
}

TEST(WorldObjectIteration, TraceEntriesQueueTheirObjects)
{
    iterkit::Scope scope;
    THidingObjectDesc description = MakeDescription("clock", 2);
    description.states[1].trace_objs = "hand:3|bell|door:0";
    auto clock = MakeObject(&description, 1);
    clock->IterateState(1, true);
    const std::vector<QueuedIteration> expected = {{-1, "hand", 3, 1, 0}, {-1, "door", 0, 1, 0}};
    EXPECT_EQ(scope.game.queued, expected);
}

// The new state's wait: pairs not yet met are awaited as written.
TEST(WorldObjectIteration, NewStateWaitsForItsEvent)
{
    iterkit::Scope scope;
    THidingObjectDesc description = MakeDescription("door", 2);
    description.states[1].event = "ITERATE_OBJECT_IN_STATES";
    description.states[1].event_parameters = "key|2;latch|1";
    auto door = MakeObject(&description, 1);
    door->SetPendingEventParams("stale|0");
    door->IterateState(1, true);

    EXPECT_TRUE(scope.game.queued.empty());
    EXPECT_EQ(door->GetPendingEventParams(), "key|2;latch|1");
    const auto* groups = CWorldObjectRegistry::GetEventWaits().GetGroups(GE_ITERATE_OBJECT_IN_STATES);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 1u);
    EXPECT_EQ(groups->front().objects.front().object, door.get());
}

// Every object the new state waits for already stands in its state: the
// object queues itself at once. Needs objects the registry can find.
TEST(WorldObjectIteration, AWaitAlreadyMetQueuesTheObjectItself)
{
    iterkit::Scope scope;
    TWorldField field;
    field.index = 77;
    GameEntry* entry = CWorldObjectRegistry::AddGame(field, &scope.game);
    if (!entry) {
        GTEST_SKIP() << "the registry keeps no entries in this build";
    }
    THidingObjectDesc keyDescription = MakeDescription("key", 3);
    auto key = MakeObject(&keyDescription, 2, &scope.game);
    entry->objects.push_back(key.get());
    if (CWorldObjectRegistry::FindLastByName("key") != key.get()) {
        entry->objects.clear();
        CWorldObjectRegistry::RemoveGame(&scope.game);
        GTEST_SKIP() << "the registry finds no objects by name in this build";
    }

    THidingObjectDesc description = MakeDescription("door", 2);
    description.states[1].event = "ITERATE_OBJECT_IN_STATES";
    description.states[1].event_parameters = "key|2";
    auto door = MakeObject(&description, 1);
    door->IterateState(1, true);
    EXPECT_EQ(scope.game.queued, (std::vector<QueuedIteration>{{-1, "door", 0, 0, 1}}));
    EXPECT_EQ(door->GetPendingEventParams(), "");

    entry->objects.clear();
    CWorldObjectRegistry::RemoveGame(&scope.game);
}

TEST(WorldObjectIteration, HookProfileLineAndIterationLog)
{
    for (bool logOn : {true, false}) {
        SCOPED_TRACE(logOn ? "iteration log on" : "iteration log off");
        iterkit::Scope scope;
        InScratchFolder folder;
        Profile& profile = test::UseProfile();
        scope.autoTest.logOn = logOn;

        THidingObjectDesc description = MakeDescription("lamp", 3);
        auto lamp = MakeObject(&description, 1);
        lamp->IterateState(1, false);

        EXPECT_EQ(iterkit::Iterations(), (std::vector<std::pair<CWorldObject*, int>>{{lamp.get(), 1}}));
        const std::string& log = profile.GetProgress().m_srProgressLog;
        EXPECT_NE(log.find(" CWorldObject::IterateState object=lamp cs:1 ns:1 sa:0#"), std::string::npos) << log;
        const std::string expected = logOn ? "Object: lamp last state : 1\nObject: lamp new state : 1\n" : "";
        EXPECT_EQ(ReadFile("Logs/iterated_objs_log.txt"), expected);
        test::ClearProfiles();
    }
}

// An iteration nested in another of the same object (as an earthquake
// state or a message to itself makes) leaves the outer one marked.
TEST(WorldObjectIteration, NestedIterationKeepsTheOuterMark)
{
    iterkit::Scope scope;
    static std::vector<bool> s_marks;
    s_marks.clear();
    scope.autoTest.onIterated = [](CWorldObject* object, int index) {
        iterkit::RecordIteration(object, index);
        if (iterkit::Iterations().size() == 1) {
            object->IterateState(index, true);
            s_marks.push_back(object->IsIterating());
        }
    };
    THidingObjectDesc description = MakeDescription("bell", 2);
    auto bell = MakeObject(&description, 0);
    bell->IterateState(0, true);
    EXPECT_EQ(iterkit::CountIterations(bell.get()), 2);
    EXPECT_EQ(s_marks, std::vector<bool>{true});
    EXPECT_FALSE(bell->IsIterating());
}

TEST(WorldObjectIteration, MessagesWithoutSceneObjectGoToGuiElements)
{
    iterkit::Scope scope;
    THidingObjectDesc description = MakeDescription("switch", 1);
    for (const char* target : {"panel_a", "panel_b"}) {
        Msg message;
        message.target = target;
        message.name = "GBM_VISIBLE";
        description.states[0].messages.push_back(message);
    }
    auto object = MakeObject(&description, 0);
    DispatchWorldObjectMessages(object.get());
    const std::vector<std::pair<std::string, std::string>> expected = {{"panel_a", "GBM_VISIBLE"},
                                                                       {"panel_b", "GBM_VISIBLE"}};
    EXPECT_EQ(scope.hooks.guiMessages, expected);
}

TEST(WorldObjectIteration, CollectibleResourcesFromAStateOn)
{
    iterkit::Scope scope;
    scope.progress.collectible = {"coin"};
    std::vector<TStateHidingObjDesc> states(4);
    states[1].add_resource = "gem:1 | coin : 3";
    states[2].m_actionType = ActionTypes::ExtraContentOpenObjectsElement;
    states[3].add_resource = "gem";
    struct Case {
        unsigned from;
        bool expected;
    };
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{9, false}}) {
        EXPECT_EQ(CWorldObject::HasCollectibleResource(states, c.from), c.expected) << c.from;
    }
}

TEST(WorldObjectIteration, LoadTransformationsBindsPresetsAndArmsTheWait)
{
    iterkit::Scope scope;
    TweensPool wobble;
    wobble.name = "wobble";
    wobble.queue_array = {{TweenTransform{}}, {TweenTransform{}}};
    TweenPresets::SetObjectTweens({wobble});

    THidingObjectDesc description = MakeDescription("flag", 3);
    description.decorate = true;
    description.states[1].tweens_defined = {{"wobble", "LOOP"}, {"wobble", "Click"}, {"missing", "over"},
                                            {"wobble", "bounce"}};
    description.states[1].event = "CLOSE_DIALOG";
    description.states[1].event_parameters = "map|";
    auto flag = MakeObject(&description, 1);
    flag->SetPendingEventParams("book|");
    EXPECT_TRUE(flag->LoadTransformations());
    TweenPresets::Clear();

    EXPECT_FALSE(description.states[0].no_hint) << "states before the current one are left alone";
    EXPECT_TRUE(description.states[1].no_hint);
    EXPECT_TRUE(description.states[2].no_hint);
    EXPECT_EQ(description.states[1].tweens_loop.size(), 2u);
    EXPECT_EQ(description.states[1].tweens_click.size(), 2u);
    EXPECT_TRUE(description.states[1].tweens_over.empty());
    EXPECT_TRUE(description.states[1].tweens_transformations.empty());
    EXPECT_EQ(flag->GetPrevStateIndex(), -1);
    // The wait keeps what was still pending from a saved scene.
    EXPECT_EQ(flag->GetPendingEventParams(), "book|");
    CWorldObjectRegistry::FireEvent("CLOSE_DIALOG", "book", "");
    EXPECT_EQ(iterkit::CountIterations(flag.get()), 1);
}

}  // namespace
