// The carried items: adding, inserting, taking (with the hold count),
// replacing and moving to the end, and the announcement of an item that
// leaves the list.
#include <gtest/gtest.h>

#include <memory>

#include "app/RunServices.h"
#include "gamedata/InventoryItemList.h"
#include "objects/CEventsManager.h"
#include "scene/CWorldObjectRegistry.h"

namespace {

using Call = CWorldObjectRegistry::PendingCall;
using Args = std::vector<std::string>;

// What a listener of game event 35 saw: its arguments and the conditions
// already handed to the registry at that moment.
struct Announcement {
    Args args;
    std::vector<Call> callsSoFar;
};

void RecordRemoval(void*, void* context)
{
    static_cast<std::vector<Announcement>*>(context)->push_back(
        Announcement{CEventsManager::GetArguments(), CWorldObjectRegistry::GetPendingCalls()});
}

class InventoryTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        m_runServices = std::make_unique<RunServices>();
        CEventsManager::RemoveAll();
        CWorldObjectRegistry::Clear();
        CEventsManager::AddListener(1, 35, CEventsManager::AnySender, &m_seen, RecordRemoval, false);
    }
    void TearDown() override
    {
        CEventsManager::RemoveAll();
        CWorldObjectRegistry::Clear();
    }

    static std::vector<std::string> Names(const InventoryItemList& list)
    {
        std::vector<std::string> names;
        for (const InventoryItemRecord& item : list.items) {
            names.push_back(item.name);
        }
        return names;
    }
    static InventoryItemList Abc()
    {
        InventoryItemList list;
        for (const char* name : {"a", "b", "c"}) {
            list.Add(name, -1, -1, 0, -1, 1, name);
        }
        return list;
    }

    std::vector<Announcement> m_seen;
};

TEST_F(InventoryTest, AddingAgainGrowsTheOneRecord)
{
    InventoryItemList list;
    list.Add("key", -1, -1, 4, 5, 1, "first");
    ASSERT_EQ(list.size(), 1u);
    const InventoryItemRecord& key = list.items[0];
    EXPECT_EQ(key.count, 1);
    EXPECT_EQ(key.sourceText, "first");
    EXPECT_EQ(key.texts, Args{"first"});
    EXPECT_EQ(key.attributeA, 4);
    EXPECT_EQ(key.attributeB, 5);
    EXPECT_EQ(key.inFlightCount, 0);
    EXPECT_EQ(key.holdCount, 0);

    // Index, initial count and attributes are ignored for a known item.
    list.Add("key", 0, 9, 7, 8, 1, "second");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(key.count, 2);
    EXPECT_EQ(key.sourceText, "first");
    EXPECT_EQ(key.texts, (Args{"first", "second"}));
    EXPECT_EQ(key.attributeA, 4);

    // An initial count other than -1 wins over the added count.
    list.Add("coin", -1, 3, 0, -1, 1, "");
    EXPECT_EQ(list.Find("coin")->count, 3);
    EXPECT_EQ(list.Find("Coin"), nullptr);
}

struct InsertCase {
    int index;
    std::vector<std::string> order;
};

// Keeps the test names stable (the default print shows addresses).
void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << "index " << c.index;
}

class InventoryInsertTest : public InventoryTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InventoryInsertTest, NewItemsGoBeforeAValidIndexElseLast)
{
    InventoryItemList list = Abc();
    list.Add("n", GetParam().index, -1, 0, -1, 1, "");
    EXPECT_EQ(Names(list), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Indexes, InventoryInsertTest,
                         ::testing::Values(InsertCase{0, {"n", "a", "b", "c"}}, InsertCase{1, {"a", "n", "b", "c"}},
                                           InsertCase{2, {"a", "b", "n", "c"}}, InsertCase{3, {"a", "b", "c", "n"}},
                                           InsertCase{-1, {"a", "b", "c", "n"}}, InsertCase{9, {"a", "b", "c", "n"}},
                                           InsertCase{-4, {"a", "b", "c", "n"}}),
                         [](const ::testing::TestParamInfo<InsertCase>& info) {
                             const int index = info.param.index;
                             return (index < 0 ? "Minus" : "At") + std::to_string(index < 0 ? -index : index);
                         });

TEST_F(InventoryTest, TakingTheLastOneRemovesAndAnnouncesIt)
{
    InventoryItemList list = Abc();
    list.Add("b", -1, -1, 0, -1, 1, "");  // b: 2

    list.TakeCount("b", false);
    EXPECT_EQ(list.Find("b")->count, 1);
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(CWorldObjectRegistry::GetPendingCalls().empty());

    list.TakeCount("b", false);
    EXPECT_EQ(Names(list), (Args{"a", "c"}));
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].args, (Args{"b", "b"}));
    // The waiting conditions hear of it before the event goes out.
    EXPECT_EQ(m_seen[0].callsSoFar, (std::vector<Call>{{20, "b", ""}}));

    list.TakeCount("missing", false);
    EXPECT_EQ(Names(list), (Args{"a", "c"}));
    EXPECT_EQ(m_seen.size(), 1u);
}

TEST_F(InventoryTest, TakeRemovesTheWholeRecord)
{
    InventoryItemList list;
    list.Add("coin", -1, 5, 0, -1, 1, "");
    list.Take(list.items[0].name);  // the record's own name, gone with it
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].args, (Args{"coin", "coin"}));
}

TEST_F(InventoryTest, TheHoldCountIsTakenFirst)
{
    InventoryItemList list;
    list.Add("rope", -1, 1, 0, -1, 0, "");
    list.items[0].holdCount = 2;
    list.Take("rope");
    list.Take("rope");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.items[0].holdCount, 0);
    EXPECT_EQ(list.items[0].count, 1);
    EXPECT_TRUE(m_seen.empty());
    list.TakeCount("rope", false);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(m_seen.size(), 1u);
}

TEST_F(InventoryTest, ReplaceItemMakesAFreshRecordInPlace)
{
    InventoryItemList list = Abc();
    list.items[1].holdCount = 3;
    list.items[1].inFlightCount = 2;
    list.items[1].extraText = "x";

    EXPECT_TRUE(list.ReplaceItem("b", "key", -1, 6, 7));
    EXPECT_EQ(Names(list), (Args{"a", "key", "c"}));
    const InventoryItemRecord& key = list.items[1];
    EXPECT_EQ(key.count, 1);
    EXPECT_TRUE(key.texts.empty());
    EXPECT_EQ(key.sourceText, "");
    EXPECT_EQ(key.extraText, "");
    EXPECT_EQ(key.holdCount, 0);
    EXPECT_EQ(key.inFlightCount, 0);
    EXPECT_EQ(key.attributeA, 6);
    EXPECT_EQ(key.attributeB, 7);
    // Announced by the event alone, with the old name once.
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].args, Args{"b"});
    EXPECT_TRUE(CWorldObjectRegistry::GetPendingCalls().empty());

    EXPECT_TRUE(list.ReplaceItem("key", "key2", 4, 0, 0));
    EXPECT_EQ(list.items[1].count, 4);
    EXPECT_FALSE(list.ReplaceItem("missing", "x", 1, 0, 0));
    EXPECT_EQ(m_seen.size(), 2u);
}

TEST_F(InventoryTest, MoveToEndKeepsTheOthersInOrder)
{
    InventoryItemList list = Abc();
    list.Add("d", -1, -1, 0, -1, 1, "");
    list.MoveToEnd("a", 0);
    EXPECT_EQ(Names(list), (Args{"b", "c", "d", "a"}));
    list.MoveToEnd("b", 4);  // index not below the count: nothing
    EXPECT_EQ(Names(list), (Args{"b", "c", "d", "a"}));
    list.MoveToEnd("c", -1);
    EXPECT_EQ(Names(list), (Args{"b", "d", "a", "c"}));
    list.MoveToEnd("missing", 0);
    EXPECT_EQ(Names(list), (Args{"b", "d", "a", "c"}));
}

}  // namespace
