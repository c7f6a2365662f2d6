// The inventory strip: where its slots lie (scrolled, centred while not
// full), reservations for objects on their way in, rebuilding from the
// profile's list (only the scene's category and game), swapping layouts
// for a game, the arrow buttons, and the flights it answers while it lives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogTestKit.h"
#include "engine/services/Service.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/GuiEvents.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInventory.h"
#include "media/CSoundSystem.h"
#include "scene/services/InventoryView.h"
#include "support/ProfileTestKit.h"

namespace {

class InventorySceneCenter : public ControlCenterGui {
public:
    void InventoryScene(int* gameNumber, int* category) override
    {
        *gameNumber = game;
        *category = itemCategory;
    }
    int game = 5;
    int itemCategory = 0;
};

class InventoryTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        CSoundSystem::ResetState();
        m_previousPlayer = PlayState::currentPlayer;
        PlayState::currentPlayer = 0;
    }
    void TearDown() override
    {
        for (CBaseGui* element : m_made) {
            element->DestroyChildren();
            DestroyElement(element);
        }
        test::ClearProfiles();
        PlayState::currentPlayer = m_previousPlayer;
        CSoundSystem::ResetState();
        DlgFixture::TearDown();
    }

    // A strip at (100, 200): slots 50 wide, 10 apart, slot 0 at (5, 7),
    // three visible.
    CInventory* MakeInventory(const std::vector<std::pair<std::string, std::string>>& extra = {},
                              const std::vector<CBaseGui*>& children = {})
    {
        auto* inventory = new CInventory();
        inventory->SetName("inventory");
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"width_segment", "50"}, {"height_segment", "40"}, {"delta_with_segment", "10"},
                 {"hos_spot_x", "5"}, {"hos_spot_y", "7"}, {"max_visible", "3"}})
            inventory->SetParamValue(key.c_str(), value.c_str());
        for (const auto& [key, value] : extra)
            inventory->SetParamValue(key.c_str(), value.c_str());
        if (!children.empty())
            GiveChildInterface(inventory, children);
        inventory->SetPosition(100.0f, 200.0f);
        inventory->Init();
        m_made.push_back(inventory);
        return inventory;
    }


    static int LabelCount(const std::string& sound)
    {
        int count = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            count += label.text == sound ? 1 : 0;
        return count;
    }

    std::vector<CBaseGui*> m_made;

private:
    int m_previousPlayer = 0;
};

TEST_F(InventoryTest, SlotsFollowTheLayoutAndTheScroll)
{
    CInventory* inventory = MakeInventory();
    for (const char* name : {"a", "b", "c", "d"})
        inventory->AddElement(name, 1, -1, 0, true, -1, name);
    EXPECT_EQ(inventory->GetSlotPosition(0), hgeVector(105.0f, 207.0f));
    EXPECT_EQ(inventory->GetSlotPosition(2), hgeVector(225.0f, 207.0f));
    EXPECT_EQ(inventory->GetElementPosition("d"), hgeVector(285.0f, 207.0f));
    EXPECT_EQ(inventory->GetElementPosition("absent"), hgeVector(9999.0f, 9999.0f));

    inventory->Scroll(1);
    EXPECT_EQ(inventory->GetScrollIndex(), 1);
    EXPECT_EQ(inventory->GetElementPosition("b"), hgeVector(105.0f, 207.0f));
    EXPECT_EQ(inventory->GetLastElementName(), "b");
    // Past either end the scroll stays.
    inventory->Scroll(3);
    EXPECT_EQ(inventory->GetScrollIndex(), 1);
    inventory->Scroll(-2);
    EXPECT_EQ(inventory->GetScrollIndex(), 1);
}

TEST_F(InventoryTest, AStripThatIsNotFullCentresOnItsShift)
{
    CInventory* inventory = MakeInventory({{"center_shift", "300"}});
    // Empty, it centres as if it held one element: 300 - 60 * 0.5 * 1.
    EXPECT_EQ(inventory->GetSlotPosition(0).x, 100.0f + 5.0f + 270.0f);
    inventory->AddElement("a", 1, -1, 0, true, -1, "a");
    inventory->AddElement("b", 1, -1, 0, true, -1, "b");
    EXPECT_EQ(inventory->GetSlotPosition(0).x, 100.0f + 5.0f + 240.0f);
    inventory->AddElement("c", 1, -1, 0, true, -1, "c");
    EXPECT_EQ(inventory->GetSlotPosition(0).x, 105.0f) << "a full strip does not centre";

    CInventory* plain = MakeInventory();
    EXPECT_EQ(plain->GetSlotPosition(0).x, 105.0f) << "without a shift it never centres";
}

TEST_F(InventoryTest, AFlightKeepsItsSlotUntilItsItemArrives)
{
    CInventory* inventory = MakeInventory();
    inventory->AddElement("key", 1, -1, 0, true, -1, "key");
    EXPECT_EQ(inventory->ReserveSlot("vase"), 1);
    EXPECT_EQ(inventory->ReserveSlot("coin"), 2);
    EXPECT_EQ(inventory->ReserveSlot("vase"), 1) << "one reservation per item";
    EXPECT_EQ(inventory->IndexOf("coin"), 2);
    EXPECT_EQ(inventory->GetSlotPositionFor("coin"), inventory->GetSlotPosition(2));
    EXPECT_EQ(inventory->GetSlotPositionFor("lamp"), inventory->GetSlotPosition(3)) << "the next free slot";
    EXPECT_TRUE(inventory->HasItemFlight());

    inventory->AddElement("vase", 1, -1, 0, true, -1, "vase");
    EXPECT_EQ(inventory->IndexOf("vase"), 1);
    ASSERT_EQ(inventory->GetReservations().size(), 1u);
    EXPECT_EQ(inventory->GetReservations()[0].first, "coin");
}

TEST_F(InventoryTest, RefreshMatchesTheProfilesItemsOfTheScene)
{
    InventorySceneCenter scene;
    ScopedBind<ControlCenterGui> bind{scene};
    Profile& profile = test::UseProfile();
    InventoryItemList& items = profile.GetProgress().GetOrAddGameRecord(0).items;
    items.Add("vase_item", -1, 2, 0, -1, 1, "vase");   // every game
    items.Add("key", -1, 1, 0, 5, 1, "key");           // this game
    items.Add("map", -1, 1, 0, 6, 1, "map");           // another game
    items.Add("gem", -1, 1, 1, -1, 1, "gem");          // another category
    CInventory* inventory = MakeInventory();
    inventory->AddElement("stale", 1, -1, 0, true, -1, "stale");
    inventory->RefreshState();
    ASSERT_EQ(inventory->GetElementCount(), 2);
    EXPECT_EQ(inventory->GetElementName(0), "vase_item");
    EXPECT_EQ(inventory->GetElementAt(0)->count, 2);
    EXPECT_EQ(inventory->GetElementAt(0)->descName, "vase");
    EXPECT_EQ(inventory->GetElementName(1), "key");

    // Counts follow; an item on its way in waits for its own refresh.
    items.Find("vase_item")->count = 3;
    items.Add("coin", -1, 1, 0, -1, 1, "coin");
    inventory->ReserveSlot("coin");
    inventory->RefreshState();
    EXPECT_EQ(inventory->GetElementAt(0)->count, 3);
    EXPECT_EQ(inventory->IndexOf("coin"), 2);
    EXPECT_EQ(inventory->GetElementCount(), 2);
    inventory->RefreshState("coin");
    EXPECT_EQ(inventory->GetElementCount(), 3);
    EXPECT_FALSE(inventory->HasItemFlight());

    items.items.clear();
    inventory->RefreshState();
    EXPECT_EQ(inventory->GetElementCount(), 0) << "an empty list empties the strip";
    const std::string& log = profile.GetProgress().m_srProgressLog;
    EXPECT_NE(log.find("CInventory::RefreshState start"), std::string::npos);
    EXPECT_NE(log.find("Inv item: vase_item (vase) n: 3"), std::string::npos);
}

TEST_F(InventoryTest, AGameMayLendItsOwnLayoutUntilItEnds)
{
    CInventory* inventory = MakeInventory();
    auto* wide = new CBaseGui();
    wide->SetName("wide_inventory");
    wide->SetParamValue("width_segment", "80");
    wide->SetParamValue("max_visible", "5");
    g_guiManager->RegisterElement(wide);
    m_made.push_back(wide);

    inventory->ApplyLayout("no_such_element");
    EXPECT_EQ(inventory->GetSlotWidth(), 50.0f);
    inventory->ApplyLayout("wide_inventory");
    EXPECT_EQ(inventory->GetSlotWidth(), 80.0f);
    EXPECT_EQ(inventory->GetVisibleCount(), 5);
    EXPECT_EQ(inventory->GetSlotSpacing(), 10.0f) << "what the element leaves out stays";
    inventory->ApplyLayout("default");
    EXPECT_EQ(inventory->GetSlotWidth(), 50.0f);
    EXPECT_EQ(inventory->GetVisibleCount(), 3);
}

TEST_F(InventoryTest, TheArrowButtonsScrollAndSound)
{
    auto* back = new CButton();
    back->SetName("back");
    back->SetControlId(1);
    auto* forward = new CButton();
    forward->SetName("forward");
    forward->SetControlId(2);
    auto* panel = new CBaseGui();
    panel->SetName("back_inv");
    CInventory* inventory = MakeInventory({{"scroll_sound", "inv_scroll"}}, {back, forward, panel});
    EXPECT_EQ(inventory->GetBackControl(), panel);
    for (const char* name : {"a", "b", "c", "d", "e"})
        inventory->AddElement(name, 1, -1, 0, true, -1, name);
    inventory->Update(0.0f);
    EXPECT_FALSE(back->IsEnabled());
    EXPECT_TRUE(forward->IsEnabled());

    forward->FireEvent(GUI_EVENT_CLICKED);
    forward->FireEvent(GUI_EVENT_CLICKED);
    forward->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(inventory->GetScrollIndex(), 3);
    inventory->Update(0.0f);
    EXPECT_EQ(inventory->GetScrollIndex(), 2) << "no empty slots at the end";
    EXPECT_TRUE(back->IsEnabled());
    EXPECT_FALSE(forward->IsEnabled());
    back->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(inventory->GetScrollIndex(), 1);
    EXPECT_EQ(LabelCount("inv_scroll"), 4) << "every click sounds, the one past the end too";
}

TEST_F(InventoryTest, WhileItLivesItAnswersTheFlights)
{
    InventorySlotInfo slot;
    EXPECT_FALSE(Service<InventoryView>::Get().Slot(0, &slot));
    {
        CInventory* inventory = MakeInventory({{"max_visible", "1"}});
        inventory->AddElement("key", 2, -1, 0, true, -1, "key");
        inventory->AddElement("vase", 1, -1, 0, true, -1, "vase");
        ASSERT_TRUE(Service<InventoryView>::Get().Slot(1, &slot));
        EXPECT_EQ(slot.position, hgeVector(165.0f, 207.0f));
        EXPECT_EQ(slot.width, 50.0f);
        EXPECT_EQ(slot.height, 40.0f);

        // Taking the item scrolls to it and takes one; the last one goes.
        hgeVector start;
        hgeSprite* picture = reinterpret_cast<hgeSprite*>(1);
        ASSERT_TRUE(Service<InventoryView>::Get().TakeItem("vase", &start, &picture));
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(start, hgeVector(105.0f, 207.0f)) << "scrolled to its slot";
        EXPECT_EQ(inventory->IndexOf("vase"), -1);
        ASSERT_TRUE(Service<InventoryView>::Get().TakeItem("key", &start, &picture));
        EXPECT_EQ(inventory->FindElement("key")->count, 1);
        EXPECT_TRUE(Service<InventoryView>::Get().TakeItem("absent", &start, &picture)) << "the strip is there";

        inventory->SetVisible(false);
        EXPECT_FALSE(Service<InventoryView>::Get().Slot(0, &slot)) << "no strip on screen";
        inventory->SetShownFlag(true);
        EXPECT_TRUE(inventory->IsDragLocked());
        m_made.pop_back();
        inventory->DestroyChildren();
        DestroyElement(inventory);
    }
    EXPECT_FALSE(Service<InventoryView>::Get().Slot(0, &slot)) << "gone with the inventory";
}

}  // namespace
