// The parts of the iteration step taken one at a time: what the reached
// state asks of the control center, what its action type arms, and the old
// state that is only let go of when the stored index lies in the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/ProfileManager.h"
#include "scene/CWorldObject.h"
#include "support/ProfileTestKit.h"
#include "WorldObjectIterationKit.h"

namespace {

using iterkit::MakeDescription;

// A world object whose iteration parts the tests call directly.
class StepObject : public CWorldObject {
public:
    using CWorldObject::CWorldObject;
    using CWorldObject::ApplyNewStateAction;
    using CWorldObject::LeaveOldState;
    using CWorldObject::StartControlCenterFollowUps;
};

intrusive_ptr<StepObject> MakeStepObject(THidingObjectDesc* description, int state, SceneGame* game = nullptr)
{
    intrusive_ptr<StepObject> object(new StepObject(game));
    object->m_pDescription = description;
    object->m_nCurrentState = state;
    return object;
}

// The control center writes down the next-location starts and the player
// changes it was asked for.
class FollowUpControlCenter : public ControlCenterLink {
public:
    void AutoPlayNextLocation(bool withoutParam) override { nextLocations.push_back(withoutParam); }
    void ChangePlayerMode(int mode) override { playerModes.push_back(mode); }
    std::vector<bool> nextLocations;
    std::vector<int> playerModes;
};

TEST(WorldObjectIterationSteps, TheReachedStateStartsTheNextLocationOrChangesThePlayer)
{
    struct Case {
        const char* name;
        int actionType;
        bool autoPlay;
        std::string modeParam;
        int changePlayer;
        bool withProfile;
        bool skipActions;
        std::vector<bool> nextLocations;
        std::vector<int> playerModes;
    };
    const Case cases[] = {
        {"next location without a parameter", ActionTypes::NextLocationStart, true, "", -1, true, false, {true}, {}},
        {"next location with a parameter", ActionTypes::NextLocationStart, true, "loc2", -1, true, false, {false}, {}},
        {"not started by itself", ActionTypes::NextLocationStart, false, "", -1, true, false, {}, {}},
        {"another action type", ActionTypes::Click, true, "", -1, true, false, {}, {}},
        {"skip actions leaves the location", ActionTypes::NextLocationStart, true, "", -1, true, true, {}, {}},
        {"the player changes even when skipping", ActionTypes::Click, false, "", 1, true, true, {}, {1}},
        {"no player change without a profile", ActionTypes::Click, false, "", 1, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowUpControlCenter controlCenter;
        ScopedBind<ControlCenterLink> bind{controlCenter};
        if (c.withProfile)
            test::UseProfile();
        THidingObjectDesc description = MakeDescription("gate", 1);
        TStateHidingObjDesc& reached = description.states[0];
        reached.m_actionType = c.actionType;
        reached.auto_play = c.autoPlay;
        reached.mode_param = c.modeParam;
        reached.auto_change_player = c.changePlayer;
        auto gate = MakeStepObject(&description, 0);
        gate->StartControlCenterFollowUps(&reached, c.skipActions);
        gate->StartControlCenterFollowUps(nullptr, c.skipActions);  // no state reached: nothing
        EXPECT_EQ(controlCenter.nextLocations, c.nextLocations);
        EXPECT_EQ(controlCenter.playerModes, c.playerModes);
        test::ClearProfiles();
    }
}

// A game that keeps the object it is told the player drags.
class DragGame : public iterkit::RecordingGame {
public:
    CWorldObject* GetDraggedObject() const override { return dragged; }
    void SetDraggedObject(CWorldObject* object) override { dragged = object; }
    CWorldObject* dragged = nullptr;
};

TEST(WorldObjectIterationSteps, TheReachedActionArmsScalingAndTheAutomaticDrag)
{
    THidingObjectDesc description = MakeDescription("balloon", 1);
    TStateHidingObjDesc& reached = description.states[0];
    auto balloon = MakeStepObject(&description, 0);

    reached.m_actionType = ActionTypes::Scaling;
    reached.mode_param = "2.5";
    balloon->m_scalingSpeed = 7.0f;
    balloon->ApplyNewStateAction(reached, false);
    EXPECT_FLOAT_EQ(balloon->m_scalingTarget, 2.5f);
    EXPECT_FLOAT_EQ(balloon->m_scalingSpeed, 1.0f) << "no second parameter: the plain speed";
    reached.mode_param2 = "0.25";
    balloon->ApplyNewStateAction(reached, true);
    EXPECT_FLOAT_EQ(balloon->m_scalingSpeed, 0.25f);

    // The drag starts by itself only with actions, and only in the game
    // on screen.
    DragGame current;
    DragGame other;
    reached.m_actionType = ActionTypes::ActiveDrag;
    reached.active_drag_auto_use = true;
    g_pSceneGame = &current;
    auto onScreen = MakeStepObject(&description, 0, &current);
    auto elsewhere = MakeStepObject(&description, 0, &other);
    onScreen->ApplyNewStateAction(reached, true);
    elsewhere->ApplyNewStateAction(reached, false);
    EXPECT_EQ(current.dragged, nullptr);
    EXPECT_EQ(other.dragged, nullptr);
    onScreen->ApplyNewStateAction(reached, false);
    EXPECT_EQ(current.dragged, onScreen.get());
    g_pSceneGame = nullptr;
}

TEST(WorldObjectIterationSteps, OnlyAStoredIndexInsideTheListLetsTheOldStateGo)
{
    iterkit::Scope scope;
    THidingObjectDesc description = MakeDescription("clock", 2);
    for (int stored : {-1, 2, 5, 1}) {
        SCOPED_TRACE(stored);
        auto clock = MakeStepObject(&description, stored, &scope.game);
        clock->m_loopChannels.resize(2);
        clock->LeaveOldState(true);
        EXPECT_EQ(clock->m_loopChannels.size(), stored == 1 ? 0u : 2u);
    }
    auto bare = MakeStepObject(nullptr, 0);
    bare->m_loopChannels.resize(1);
    bare->LeaveOldState(false);
    EXPECT_EQ(bare->m_loopChannels.size(), 1u) << "no description, no state to leave";
}

}  // namespace
