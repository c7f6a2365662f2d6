// The hand-off of found objects to the inventory: the profile first, the
// flight to the strip, and what the strip and the scene hear on arrival.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "objects/BaseObject.h"
#include "objects/CEventsManager.h"
#include "objects/services/LogicalPointer.h"
#include "scene/CSpriteEffectCurveFly.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "scene/services/InventoryView.h"
#include "support/ProfileTestKit.h"
#include "support/StageDouble.h"

namespace {

// The strip as the hand-off sees it: slots in a row, three visible, and a
// record of what it was told.
class StripDouble : public InventoryView {
public:
    bool HasStrip() override { return present; }
    int ItemSlot(const std::string& name) override
    {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    int ReserveSlot(const std::string& name) override
    {
        slots.push_back(name);
        return static_cast<int>(slots.size()) - 1;
    }
    void VisibleSlots(int* f, int* c) override { *f = first, *c = 3; }
    void ScrollSlots(int step) override { first += step; }
    bool SlotPoint(int slot, hgeVector* point) override
    {
        *point = hgeVector(100.0f + 50.0f * static_cast<float>(slot), 700.0f);
        return present;
    }
    void AddElement(const std::string& name, int pending, int slot, int game, const std::string& source) override
    {
        added.push_back(name + "|" + std::to_string(pending) + "|" + std::to_string(slot) + "|" +
                        std::to_string(game) + "|" + source);
    }
    void MarkNew(const std::string& name) override { marked.push_back(name); }
    void RefreshState() override { ++refreshes; }

    bool present = true;
    int first = 0;
    std::vector<std::string> slots;
    std::vector<std::string> added;
    std::vector<std::string> marked;
    int refreshes = 0;
};

class PointerDouble : public LogicalPointer {
public:
    void GetPos(float* x, float* y) override { *x = 300.0f, *y = 400.0f; }
};

std::vector<std::string> g_handOffEnded;

void OnHandOffEnded(void*, void*)
{
    g_handOffEnded.push_back(CEventsManager::GetArgument(0).value_or("?"));
}

class HandOff : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile = &test::UseProfile();
        PlayState::currentPlayer = 0;
        AddDescription("vase", "vase_item", false);
        AddDescription("coin", "coin_item", false);
        AddDescription("amulet", "amulet_item", true);
        SetFactoryDescriptions(&table);
        stage.root = root.get();
        g_pSceneGame = &game;
        g_handOffEnded.clear();
        CEventsManager::AddListener(1, 4, CEventsManager::AnySender, &g_handOffEnded, &OnHandOffEnded, false);
    }
    void TearDown() override
    {
        CEventsManager::RemoveContext(&g_handOffEnded, -1);
        SetFactoryDescriptions(nullptr);
        g_pSceneGame = nullptr;
        test::ClearProfiles();
        PlayState::currentPlayer = 0;
    }

    void AddDescription(const std::string& name, const std::string& type, bool global)
    {
        THidingObjectDesc& description = descriptions[name];
        description.name = name;
        description.type = type;
        description.global_inventory_object = global;
        table[name] = &description;
    }
    InventoryItemList& Items(int player) { return profile->GetProgress().GetOrAddGameRecord(player).items; }
    const std::string& Log() { return profile->GetProgress().m_srProgressLog; }

    Profile* profile = nullptr;
    std::map<std::string, THidingObjectDesc> descriptions;
    std::map<std::string, THidingObjectDesc*> table;
    intrusive_ptr<BaseObject> root{new BaseObject()};
    test::BoundStage stage;
    StripDouble strip;
    ScopedBind<InventoryView> stripBind{strip};
    PointerDouble pointer;
    ScopedBind<LogicalPointer> pointerBind{pointer};
    hgeSprite picture{0, 0.0f, 0.0f, 40.0f, 20.0f};
    CFindObject game;
};

TEST_F(HandOff, NewItemIsRecordedAtOnceFliesHighAndLandsInTheStrip)
{
    const hgeVector start(200.0f, 300.0f);
    CSpriteEffect* flight = CBaseGame::AddToInventory("vase", &game, &start, 0, false, &picture);
    ASSERT_NE(flight, nullptr);

    // The profile knows at once; the strip keeps the next slot for it.
    const InventoryItemRecord* item = Items(0).Find("vase_item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->count, 1);
    EXPECT_EQ(item->inFlightCount, 0);
    EXPECT_EQ(item->sourceText, "vase");
    EXPECT_EQ(strip.slots, std::vector<std::string>{"vase_item"});
    EXPECT_EQ(flight->GetLayer(), 7000);
    EXPECT_EQ(flight->GetParent(), root.get());
    EXPECT_EQ(game.m_vPendingFlights, std::vector<CSpriteEffect*>{flight});
    EXPECT_TRUE(strip.added.empty());

    // In the air nothing more happens.
    game.UpdateInterface(0.0f);
    EXPECT_TRUE(g_handOffEnded.empty());

    static_cast<CSpriteEffectCurveFly*>(flight)->SetPhase(0);
    game.UpdateInterface(0.0f);
    EXPECT_EQ(strip.added, std::vector<std::string>{"vase_item|0|-1|-1|vase"});
    EXPECT_EQ(strip.marked, std::vector<std::string>{"vase_item"});
    EXPECT_EQ(strip.refreshes, 1);
    EXPECT_EQ(g_handOffEnded, std::vector<std::string>{"vase"});
    EXPECT_TRUE(game.m_vPendingFlights.empty());
    EXPECT_FALSE(root->HasChildren());
    EXPECT_EQ(Items(0).Find("vase_item")->count, 1);

    const size_t added = Log().find("CBaseGame::AddToInventory obj_name:vase");
    const size_t finished = Log().find("CBaseGame::FinishProcessToInventory obj_name:vase");
    ASSERT_NE(added, std::string::npos);
    ASSERT_NE(finished, std::string::npos);
    EXPECT_LT(added, finished);
}

TEST_F(HandOff, ItemAlreadyHeldGrowsPendingWithAPictureAndItsCountWithout)
{
    Items(0).Add("coin_item", -1, 2, 0, -1, 2, "coin");
    strip.slots = {"key_item", "coin_item"};
    const hgeVector start(10.0f, 10.0f);

    // Without a picture there is nothing to fly: the count grows at once.
    EXPECT_EQ(CBaseGame::AddToInventory("coin", &game, &start, 0, false, nullptr), nullptr);
    EXPECT_EQ(Items(0).Find("coin_item")->count, 3);
    EXPECT_EQ(Items(0).Find("coin_item")->inFlightCount, 0);

    // With one the item waits in the air, into the slot it already has.
    auto* flight =
        static_cast<CSpriteEffectCurveFly*>(CBaseGame::AddToInventory("coin", &game, &start, 0, false, &picture));
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(Items(0).Find("coin_item")->count, 3);
    EXPECT_EQ(Items(0).Find("coin_item")->inFlightCount, 1);
    EXPECT_EQ(strip.slots.size(), 2u);

    flight->SetPhase(0);
    EXPECT_FALSE(game.FinishArrivedFlights());
    EXPECT_EQ(Items(0).Find("coin_item")->count, 4);
    EXPECT_EQ(Items(0).Find("coin_item")->inFlightCount, 0);
    EXPECT_TRUE(strip.added.empty());  // the element is there already
    EXPECT_EQ(strip.marked, std::vector<std::string>{"coin_item"});
    EXPECT_EQ(g_handOffEnded, std::vector<std::string>{"coin"});
}

TEST_F(HandOff, GlobalItemCountsForTheOtherPlayerToo)
{
    PlayState::currentPlayer = 1;
    Items(0).Add("amulet_item", -1, 1, 0, -1, 1, "amulet");
    const hgeVector start(10.0f, 10.0f);
    CBaseGame::AddToInventory("amulet", &game, &start, 0, false, nullptr);
    EXPECT_EQ(Items(1).Find("amulet_item")->count, 1);
    EXPECT_EQ(Items(0).Find("amulet_item")->count, 2);
}

TEST_F(HandOff, FlightStartsAtStartFlyPosOrElseAtThePointer)
{
    // One coordinate given is enough for the description's own start.
    descriptions["vase"].start_fly_pos = hgeVector(100.0f, 9999.0f);
    CSpriteEffect* fixed = CBaseGame::AddToInventory("vase", &game, nullptr, 0, false, &picture);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->m_position.x, 100.0f);
    EXPECT_EQ(fixed->m_position.y, 9999.0f);

    // Neither a start nor a description's one: from the pointer, logged.
    CSpriteEffect* fromPointer = CBaseGame::AddToInventory("coin", &game, nullptr, 0, false, &picture);
    ASSERT_NE(fromPointer, nullptr);
    EXPECT_EQ(fromPointer->m_position.x, 300.0f);
    EXPECT_EQ(fromPointer->m_position.y, 400.0f);
    EXPECT_NE(Log().find("no start position for coin"), std::string::npos);
}

TEST_F(HandOff, UnknownOrEmptyNamesStartNothing)
{
    const hgeVector start(10.0f, 10.0f);
    EXPECT_EQ(CBaseGame::AddToInventory("", &game, &start, 0, false, &picture), nullptr);
    EXPECT_EQ(CBaseGame::AddToInventory("ghost", &game, &start, 0, false, &picture), nullptr);
    EXPECT_TRUE(Items(0).empty());
    EXPECT_TRUE(game.m_vPendingFlights.empty());
}

TEST_F(HandOff, WithoutAStripTheFlightWaits)
{
    strip.present = false;
    const hgeVector start(10.0f, 10.0f);
    auto* flight =
        static_cast<CSpriteEffectCurveFly*>(CBaseGame::AddToInventory("vase", &game, &start, 0, false, &picture));
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(Items(0).Find("vase_item")->count, 1);
    flight->SetPhase(0);
    EXPECT_TRUE(game.FinishArrivedFlights());
    EXPECT_EQ(game.m_vPendingFlights.size(), 1u);
    EXPECT_TRUE(g_handOffEnded.empty());
}

TEST_F(HandOff, TwoFlightsOfOneItemLandInTheSameFrame)
{
    const hgeVector start(10.0f, 10.0f);
    auto* first =
        static_cast<CSpriteEffectCurveFly*>(CBaseGame::AddToInventory("vase", &game, &start, 0, false, &picture));
    auto* second =
        static_cast<CSpriteEffectCurveFly*>(CBaseGame::AddToInventory("vase", &game, &start, 0, false, &picture));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Items(0).Find("vase_item")->count, 1);
    EXPECT_EQ(Items(0).Find("vase_item")->inFlightCount, 1);
    first->SetPhase(0);
    second->SetPhase(0);
    EXPECT_FALSE(game.FinishArrivedFlights());
    // The first lands as the new element while the other is still counted
    // in the air; the second brings the count up.
    EXPECT_EQ(strip.added, std::vector<std::string>{"vase_item|1|-1|-1|vase"});
    EXPECT_EQ(Items(0).Find("vase_item")->count, 2);
    EXPECT_EQ(Items(0).Find("vase_item")->inFlightCount, 0);
    EXPECT_EQ(g_handOffEnded.size(), 2u);
}

TEST_F(HandOff, SlotOutOfViewScrollsTheStrip)
{
    strip.slots = {"a", "b", "c", "d"};
    const hgeVector start(10.0f, 10.0f);
    CBaseGame::AddToInventory("vase", &game, &start, 0, false, &picture);
    // Slot 4 with three visible from 0: the strip moves on by two.
    EXPECT_EQ(strip.first, 2);
    Items(0).Add("coin_item", -1, 1, 0, -1, 1, "coin");
    strip.slots.insert(strip.slots.begin(), "coin_item");
    CBaseGame::AddToInventory("coin", &game, &start, 0, false, &picture);
    EXPECT_EQ(strip.first, 0);
}

TEST_F(HandOff, TakingAnItemBackLowersTheProfileCount)
{
    Items(0).Add("coin_item", -1, 2, 0, -1, 2, "coin");
    game.TakeFromInventory("coin_item");
    EXPECT_EQ(Items(0).Find("coin_item")->count, 1);
    EXPECT_TRUE(game.HasInventoryItem("coin_item"));
    game.TakeFromInventory("coin_item");
    EXPECT_FALSE(game.HasInventoryItem("coin_item"));
}

TEST_F(HandOff, IterateRequestsAndObjectSetsPerGame)
{
    struct Step {
        int state;
        int skip;
        int process;
        int pending;
        int target;
        int skipAfter;
        int processAfter;
    };
    // One object asked for again and again: plain steps add up, a target
    // state replaces the target, skip sticks, process follows the last ask.
    const Step steps[] = {
        {0, 0, 1, 1, 0, 0, 1},
        {-1, 1, 0, 2, 0, 1, 0},
        {5, 0, 1, 2, 5, 1, 1},
        {0, 0, 0, 3, 5, 1, 0},
    };
    for (const Step& step : steps) {
        game.AddToNeedIterate(12, "door", step.state, step.skip, step.process);
        const ObjectFlags& request = profile->GetProgress().m_mapGameObjectFlags[12]["door"];
        EXPECT_EQ(request.valueA, step.pending) << step.state;
        EXPECT_EQ(request.valueB, step.target) << step.state;
        EXPECT_EQ(request.flagA, step.skipAfter) << step.state;
        EXPECT_EQ(request.flagB, step.processAfter) << step.state;
    }
    game.AddToNeedIterate(3, "box", 4, 0, 0);
    EXPECT_EQ(profile->GetProgress().m_mapGameObjectFlags[3]["box"].valueA, 0);
    EXPECT_EQ(profile->GetProgress().m_mapGameObjectFlags[3]["box"].valueB, 4);
    EXPECT_NE(Log().find("CBaseGame::AddToNeedIterate nG=12, srParam=door, nSpec=5, isSkip=0 isProcessIterate = 1"),
              std::string::npos);

    CBaseGame::AddActivatedObject(7, "lamp");
    CBaseGame::AddAcceptedObject(7, "key");
    EXPECT_EQ(profile->GetProgress().m_mapGameNamesA[7].count("lamp"), 1u);
    EXPECT_EQ(profile->GetProgress().m_mapGameNamesB[7].count("key"), 1u);
    EXPECT_EQ(profile->GetProgress().m_mapGameNamesA[7].count("key"), 0u);
}

}  // namespace
