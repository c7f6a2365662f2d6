// Intrusive counting and the intrusive list: when objects die, and that
// they die exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/intrusive_list.h"
#include "objects/ref_counter.h"

// The optimiser cannot see that the counts read after a release are still
// positive, and warns of a use after the delete on the path where they are
// not; the tests themselves check that such paths are never taken.
#pragma GCC diagnostic ignored "-Wuse-after-free"

namespace {

int g_counterDeaths = 0;

struct Counted : ref_counter {
    ~Counted() override { ++g_counterDeaths; }
};

struct Item : ref_counter, intrusive_list_item<Item> {
    explicit Item(std::string n) : name(std::move(n)) {}
    ~Item() override { ++g_counterDeaths; }
    std::string name;
};

class CountingTest : public ::testing::Test {
protected:
    void SetUp() override { g_counterDeaths = 0; }
};

TEST_F(CountingTest, LastReleaseDeletesOnce)
{
    auto* raw = new Counted;
    EXPECT_EQ(raw->GetRefCount(), 0);
    {
        intrusive_ptr<Counted> p(raw);
        EXPECT_EQ(raw->GetRefCount(), 1);
        {
            intrusive_ptr<Counted> q = p;
            intrusive_ptr<Counted> r;
            r = q;
            EXPECT_EQ(raw->GetRefCount(), 3);
        }
        EXPECT_EQ(raw->GetRefCount(), 1);
        EXPECT_EQ(g_counterDeaths, 0);
    }
    EXPECT_EQ(g_counterDeaths, 1);
}

TEST_F(CountingTest, ReassignAndResetReleaseTheOldPointee)
{
    intrusive_ptr<Counted> p(new Counted);
    p = new Counted;
    EXPECT_EQ(g_counterDeaths, 1);
    p.reset();
    EXPECT_EQ(g_counterDeaths, 2);
    EXPECT_FALSE(p);
}

TEST_F(CountingTest, SelfAssignmentKeepsTheOnlyReference)
{
    intrusive_ptr<Counted> p(new Counted);
    Counted* raw = p.get();
    intrusive_ptr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(g_counterDeaths, 0);
    EXPECT_EQ(raw->GetRefCount(), 1);
    p = raw;
    EXPECT_EQ(g_counterDeaths, 0);
    EXPECT_EQ(raw->GetRefCount(), 1);
    p = std::move(alias);
    EXPECT_EQ(g_counterDeaths, 0);
    EXPECT_EQ(p.get(), raw);
}

TEST_F(CountingTest, MoveTransfersWithoutCounting)
{
    intrusive_ptr<Counted> p(new Counted);
    Counted* raw = p.get();
    intrusive_ptr<Counted> q(std::move(p));
    EXPECT_EQ(p.get(), nullptr);
    EXPECT_EQ(raw->GetRefCount(), 1);
    intrusive_ptr<Counted> r(new Counted);
    r = std::move(q);
    EXPECT_EQ(g_counterDeaths, 1) << "r's old object";
    EXPECT_EQ(raw->GetRefCount(), 1);
}

TEST_F(CountingTest, NotCountedObjectSurvivesPointers)
{
    auto* raw = new Counted;
    raw->MarkNotCounted();
    const int count = raw->GetRefCount();
    EXPECT_TRUE(raw->IsNotCounted());
    {
        std::vector<intrusive_ptr<Counted>> many(5, intrusive_ptr<Counted>(raw));
        many.clear();
        intrusive_ptr<Counted> p(raw);
        p.reset();
    }
    EXPECT_EQ(raw->GetRefCount(), count);
    EXPECT_EQ(g_counterDeaths, 0);
    delete raw;  // its owner deletes it
    EXPECT_EQ(g_counterDeaths, 1);
}

void TakeByValue(intrusive_ptr<Counted>) {}

TEST_F(CountingTest, FreshObjectHandedByValueDiesOnReturn)
{
    TakeByValue(new Counted);
    EXPECT_EQ(g_counterDeaths, 1);
    intrusive_ptr<Counted> keep(new Counted);
    TakeByValue(keep);
    EXPECT_EQ(g_counterDeaths, 1);
}

TEST_F(CountingTest, CopyOfACountedObjectStartsAtZero)
{
    intrusive_ptr<Counted> p(new Counted);
    Counted copy(*p);
    EXPECT_EQ(copy.GetRefCount(), 0);
    *p = copy;
    EXPECT_EQ(p->GetRefCount(), 1) << "assignment keeps the target's own count";
}

// ---------------------------------------------------------------- list --

std::vector<std::string> Names(const intrusive_list<Item>& list)
{
    std::vector<std::string> out;
    for (Item* p = list.front(); p; p = p->GetNext())
        out.push_back(p->name);
    return out;
}

std::vector<std::string> NamesBackwards(const intrusive_list<Item>& list)
{
    std::vector<std::string> out;
    for (Item* p = list.back(); p; p = p->GetPrev())
        out.push_back(p->name);
    return out;
}

using Strings = std::vector<std::string>;

TEST_F(CountingTest, ListInsertsKeepBothDirections)
{
    intrusive_list<Item> list;
    intrusive_ptr<Item> b(new Item("b"));
    list.push_back(b.get());
    list.push_front(new Item("a"));
    list.push_back(new Item("d"));
    list.insert_after(b.get(), new Item("c"));
    list.insert_before(list.front(), new Item("0"));
    EXPECT_EQ(Names(list), (Strings{"0", "a", "b", "c", "d"}));
    EXPECT_EQ(NamesBackwards(list), (Strings{"d", "c", "b", "a", "0"}));
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(list.contains(b.get()));
    EXPECT_EQ(b->GetOwnerList(), &list);
    // b is held by us, by a's next link and by c's previous link.
    EXPECT_EQ(b->GetRefCount(), 3);
    EXPECT_EQ(*b->Next(), b->GetNext());
    EXPECT_EQ(b->Prev()->get()->name, "a");
}

TEST_F(CountingTest, UnlinkClearsBothLinksAndTheOwner)
{
    intrusive_list<Item> list;
    intrusive_ptr<Item> a(new Item("a")), b(new Item("b")), c(new Item("c"));
    list.push_back(a.get());
    list.push_back(b.get());
    list.push_back(c.get());

    list.unlink(b.get());
    EXPECT_EQ(b->GetNext(), nullptr);
    EXPECT_EQ(b->GetPrev(), nullptr);
    EXPECT_EQ(b->GetOwnerList(), nullptr);
    EXPECT_EQ(b->GetRefCount(), 1) << "only our pointer is left";
    EXPECT_EQ(a->GetNext(), c.get());
    EXPECT_EQ(c->GetPrev(), a.get());
    EXPECT_EQ(Names(list), (Strings{"a", "c"}));

    list.unlink(a.get());
    list.unlink(c.get());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.front(), nullptr);
    EXPECT_EQ(list.back(), nullptr);
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(c->GetRefCount(), 1);
    EXPECT_EQ(g_counterDeaths, 0);

    intrusive_list<Item> other;
    other.push_back(a.get());
    list.unlink(a.get());  // not this list's item: nothing happens
    EXPECT_EQ(a->GetOwnerList(), &other);
}

TEST_F(CountingTest, ListHoldingTheLastReferencesFreesEachItemOnce)
{
    {
        intrusive_list<Item> list;
        for (const char* n : {"a", "b", "c", "d"})
            list.push_back(new Item(n));
        list.unlink(list.front()->GetNext());  // b: the list held it alone
        EXPECT_EQ(g_counterDeaths, 1);
        list.unlink_all();
        EXPECT_EQ(g_counterDeaths, 4);
        EXPECT_TRUE(list.empty());
        list.push_back(new Item("e"));
    }
    EXPECT_EQ(g_counterDeaths, 5) << "the list's destructor frees what it still holds";
}

TEST_F(CountingTest, UnlinkAllLeavesOutsideHoldersWithCleanItems)
{
    intrusive_ptr<Item> a(new Item("a")), b(new Item("b"));
    intrusive_list<Item> list;
    list.push_back(a.get());
    list.push_back(b.get());
    list.unlink_all();
    for (Item* p : {a.get(), b.get()}) {
        EXPECT_EQ(p->GetRefCount(), 1);
        EXPECT_EQ(p->GetNext(), nullptr);
        EXPECT_EQ(p->GetPrev(), nullptr);
        EXPECT_FALSE(p->IsLinked());
    }
    EXPECT_EQ(g_counterDeaths, 0);
}

TEST_F(CountingTest, PushingAnItemOfAnotherListMovesIt)
{
    intrusive_list<Item> first, second;
    intrusive_ptr<Item> a(new Item("a"));
    first.push_back(new Item("x"));
    first.push_back(a.get());
    first.push_back(new Item("y"));
    second.push_front(a.get());
    EXPECT_EQ(Names(first), (Strings{"x", "y"}));
    EXPECT_EQ(Names(second), (Strings{"a"}));
    EXPECT_EQ(a->GetOwnerList(), &second);

    // Moving the only item of a list to its own front changes nothing.
    second.push_front(a.get());
    EXPECT_EQ(Names(second), (Strings{"a"}));
    EXPECT_EQ(a->GetRefCount(), 3);
}

}  // namespace
