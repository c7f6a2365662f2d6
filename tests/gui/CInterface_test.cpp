// One interface: Init and its progress, state swaps (short state lists
// included), lookups, offsets, input to enabled controls, and what
// ReleaseInterface frees with and without destroying.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiMouseParallax.h"

namespace {

// What the controls were asked, in order, across all of them.
std::vector<std::string> g_ifaceJournal;
int g_ifaceLiveControls = 0;

// A control that writes down what the interface asks of it.
class IfaceTestControl : public CBaseGui {
public:
    explicit IfaceTestControl(const std::string& name)
    {
        SetName(name);
        ++g_ifaceLiveControls;
    }
    ~IfaceTestControl() override { --g_ifaceLiveControls; }

    bool Init() override
    {
        g_ifaceJournal.push_back("init " + GetName());
        return true;
    }
    void Update(float dt) override { g_ifaceJournal.push_back("update " + GetName() + " " + std::to_string(dt)); }
    void Animate(float) override
    {
        positionInAnimate = GetPosition();
        g_ifaceJournal.push_back("animate " + GetName());
    }
    bool SwapWith(CAnimObject* other, int state) override
    {
        g_ifaceJournal.push_back("swap " + GetName() + " " + other->GetName() + " " + std::to_string(state));
        return true;
    }
    void OnChar(int character) override { g_ifaceJournal.push_back(GetName() + " char " + std::to_string(character)); }
    void OnKey(int key) override { g_ifaceJournal.push_back(GetName() + " key " + std::to_string(key)); }
    void OnInterfaceReleased() override { g_ifaceJournal.push_back("released " + GetName()); }
    void Release() override { g_ifaceJournal.push_back("release " + GetName()); }
    bool SetSkin(int number, bool propagate) override
    {
        g_ifaceJournal.push_back("skin " + GetName() + " " + std::to_string(number) + (propagate ? " deep" : ""));
        return true;
    }

    hgeVector positionInAnimate;
};

int g_ifaceNestedDeleted = 0;

// A nested interface whose deletion the test can see.
class IfaceTestNested : public CInterface {
public:
    ~IfaceTestNested() override { ++g_ifaceNestedDeleted; }
};

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ifaceJournal.clear();
        g_ifaceNestedDeleted = 0;
        liveBefore = g_ifaceLiveControls;
        savedShare = g_guiLoadingShare.load();
        g_guiManager = std::make_unique<CGuiManager>();
    }

    void TearDown() override
    {
        for (CBaseGui* control : owned)
            DestroyElement(control);
        g_guiManager.reset();
        g_guiLoadingShare.store(savedShare);
        EXPECT_EQ(g_ifaceLiveControls, liveBefore);
    }

    // A control the test destroys at the end.
    IfaceTestControl* Owned(const std::string& name)
    {
        auto* control = new IfaceTestControl(name);
        owned.push_back(control);
        return control;
    }
    // A control the interface under test is expected to destroy.
    static IfaceTestControl* Loose(const std::string& name) { return new IfaceTestControl(name); }

    std::vector<CBaseGui*> owned;
    int liveBefore = 0;
    float savedShare = 0.0f;
};

// ------------------------------------------------------------------ Init --

TEST_F(InterfaceTest, InitRunsTopLevelThenStateOneOnceAndCountsOnlyTheTopLevel)
{
    CInterface iface;
    iface.m_vControls = {Owned("a"), Owned("b")};
    iface.m_mapStates[1] = {Owned("s1")};
    g_guiLoadingShare.store(10.0f);

    iface.Init();
    const std::vector<std::string> expected = {"init a", "update a 0.000000", "init b", "update b 0.000000",
                                               "init s1", "update s1 0.000000"};
    EXPECT_EQ(g_ifaceJournal, expected);
    EXPECT_TRUE(iface.m_bInitialised);
    EXPECT_FLOAT_EQ(g_guiLoadingShare.load(), 12.0f);

    g_ifaceJournal.clear();
    iface.Init();
    EXPECT_TRUE(g_ifaceJournal.empty());
}

TEST_F(InterfaceTest, AHoleAmongTheControlsLeavesInitUnfinishedSoItStartsOverLater)
{
    CInterface iface;
    IfaceTestControl* a = Owned("a");
    IfaceTestControl* b = Owned("b");
    iface.m_vControls = {a, nullptr, b};

    iface.Init();
    EXPECT_FALSE(iface.m_bInitialised);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"init a", "update a 0.000000"}));

    g_ifaceJournal.clear();
    iface.m_vControls[1] = b;
    iface.m_vControls.pop_back();
    iface.Init();
    EXPECT_TRUE(iface.m_bInitialised);
    EXPECT_EQ(g_ifaceJournal.front(), "init a");

    // A hole in state 1 stops it as well.
    CInterface states;
    states.m_mapStates[1] = {nullptr};
    states.Init();
    EXPECT_FALSE(states.m_bInitialised);
}

// ---------------------------------------------------------------- states --

class InterfaceStateTest : public InterfaceTest {
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        shown = {Owned("x"), Owned("y")};
        iface.m_mapStates[0] = shown;
        iface.m_mapStates[1] = {Owned("x1"), Owned("y1")};
        iface.m_mapStates[2] = {Owned("x2"), shown[1]};  // "y" inherited unchanged
    }

    CInterface iface;
    std::vector<CBaseGui*> shown;
};

TEST_F(InterfaceStateTest, SwitchingStatesGivesBackTheOldContentsThenTakesTheNew)
{
    iface.SetState(1);
    EXPECT_EQ(iface.m_vControls, shown);
    EXPECT_EQ(iface.m_nCurrentState, 1);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"swap x x 0", "swap x x1 1", "swap y y 0", "swap y y1 1"}));

    g_ifaceJournal.clear();
    iface.SetState(2);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"swap x x1 1", "swap x x2 2", "swap y y1 1", "swap y y 2"}));
    EXPECT_EQ(iface.m_nCurrentState, 2);
}

TEST_F(InterfaceStateTest, TheCurrentStateOrAMissingOneChangesNothing)
{
    iface.SetState(0);
    EXPECT_EQ(iface.m_nCurrentState, 0);
    EXPECT_EQ(iface.m_vControls, shown);
    EXPECT_TRUE(g_ifaceJournal.empty());

    iface.SetState(7);
    EXPECT_EQ(iface.m_nCurrentState, 0);
    EXPECT_TRUE(g_ifaceJournal.empty());
}

TEST_F(InterfaceStateTest, AShortStateListSwapsNothingPastItsEnd)
{
    iface.m_mapStates[3] = {Owned("x3")};
    iface.SetState(3);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"swap x x 0", "swap x x3 3", "swap y y 0"}));

    // Leaving it: the control it did not cover has nothing to give back.
    g_ifaceJournal.clear();
    iface.SetState(1);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"swap x x3 3", "swap x x1 1", "swap y y1 1"}));
}

TEST_F(InterfaceTest, WithoutStatesTheStateReachesTheChildInterfaces)
{
    auto* child = new IfaceTestNested();
    child->m_mapStates[0] = {Owned("c")};
    child->m_mapStates[1] = {Owned("c1")};
    const int id = g_guiManager->RegisterNested(child);
    // No current slot: the registry of slot 0 holds it for this test.
    g_guiManager->GetInterface(0)->m_mapNested[id] = child;

    IfaceTestControl* owner = Owned("panel");
    owner->SetChildInterfaceId(id);
    CInterface iface;
    iface.m_vControls = {nullptr, Owned("plain"), owner};

    iface.SetState(1);
    EXPECT_EQ(child->m_nCurrentState, 1);
    EXPECT_EQ(iface.m_nCurrentState, -1);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"swap c c 0", "swap c c1 1"}));
    g_guiManager->GetInterface(0)->m_mapNested.clear();
    delete child;
}

// --------------------------------------------------------------- lookups --

TEST_F(InterfaceTest, FindControlTakesTheTopLevelThenAnElementChildOfThatName)
{
    IfaceTestControl* panel = Owned("panel");
    IfaceTestControl* ok = Owned("ok");
    AddChild(panel, ok);
    intrusive_ptr<BaseObject> picture(new BaseObject());
    picture->SetName("picture");
    AddChild(panel, picture.get());
    IfaceTestControl* laterPicture = Owned("picture");

    CInterface iface;
    iface.m_vControls = {nullptr, panel, laterPicture};
    EXPECT_EQ(iface.FindControl("panel"), panel);
    EXPECT_EQ(iface.FindControl("ok"), ok);
    // A display child that is no element is passed over.
    EXPECT_EQ(iface.FindControl("picture"), laterPicture);
    EXPECT_EQ(iface.FindControl("none"), nullptr);
    ok->RemoveFromParent();
    picture->RemoveFromParent();
}

TEST_F(InterfaceTest, ControlIdsIndicesAndSwapsOfTheTopLevelList)
{
    IfaceTestControl* a = Owned("a");
    IfaceTestControl* b = Owned("b");
    IfaceTestControl* outside = Owned("outside");
    a->SetControlId(4);
    b->SetControlId(9);
    CInterface iface;
    iface.m_vControls = {nullptr, a, b};

    EXPECT_EQ(iface.GetControlIdByName("b"), 9);
    EXPECT_EQ(iface.GetControlIdByName("a"), 4);
    EXPECT_EQ(iface.GetControlIdByName("c"), -1);
    EXPECT_EQ(iface.GetControlIdByName(nullptr), -1);

    EXPECT_EQ(iface.IndexOfControl(b), 2);
    EXPECT_EQ(iface.IndexOfControl(outside), -1);

    iface.SwapControls(a, outside);
    EXPECT_EQ(iface.m_vControls, (std::vector<CBaseGui*>{nullptr, a, b}));
    iface.SwapControls(b, a);
    EXPECT_EQ(iface.m_vControls, (std::vector<CBaseGui*>{nullptr, b, a}));
}

TEST_F(InterfaceTest, AbsolutePositionAddsTheParentsOffsets)
{
    CInterface outer, middle, inner;
    outer.m_vOffset = {100.0f, 10.0f};
    middle.m_vOffset = {20.0f, 2.0f};
    inner.m_vOffset = {3.0f, 0.5f};
    middle.m_pParent = &outer;
    inner.m_pParent = &middle;
    EXPECT_EQ(inner.GetAbsolutePosition(), hgeVector(123.0f, 12.5f));
    EXPECT_EQ(outer.GetAbsolutePosition(), hgeVector(100.0f, 10.0f));
}

// ------------------------------------------- looks, updates and input --

TEST_F(InterfaceTest, SkinOpacityAndScaleReachEveryControl)
{
    IfaceTestControl* a = Owned("a");
    IfaceTestControl* b = Owned("b");
    CInterface iface;
    iface.m_vControls = {a, nullptr, b};

    iface.SetSkin(2, true);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"skin a 2 deep", "skin b 2 deep"}));
    const float untouched = Owned("fresh")->GetOpacity();
    iface.SetOpacity(77);
    EXPECT_FLOAT_EQ(a->GetOpacity(), b->GetOpacity());
    EXPECT_NE(a->GetOpacity(), untouched);
    iface.SetScale({2.0f, 0.5f});
    EXPECT_EQ(iface.m_vScale, hgeVector(2.0f, 0.5f));
    EXPECT_EQ(b->GetScale(), hgeVector(2.0f, 0.5f));
}

TEST_F(InterfaceTest, UpdateWithOffsetAnimatesEnabledControlsAtTheOffsetAndPutsThemBack)
{
    IfaceTestControl* a = Owned("a");
    a->SetPosition(5.0f, 6.0f);
    a->SetEnable(false);
    CInterface iface;
    iface.m_vControls = {nullptr, a};
    iface.m_vOffset = {100.0f, 200.0f};

    iface.UpdateWithOffset(0.1f);
    EXPECT_EQ(a->positionInAnimate, hgeVector(105.0f, 206.0f));
    EXPECT_EQ(a->GetPosition(), hgeVector(5.0f, 6.0f));
    EXPECT_TRUE(a->IsEnabled());
}

TEST_F(InterfaceTest, CharactersAndKeysGoToTheEnabledControlsInOrder)
{
    IfaceTestControl* a = Owned("a");
    IfaceTestControl* off = Owned("off");
    IfaceTestControl* b = Owned("b");
    off->SetEnable(false);
    CInterface iface;
    iface.m_vControls = {a, nullptr, off, b};

    iface.OnChar('q');
    iface.OnKey(27);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"a char 113", "b char 113", "a key 27", "b key 27"}));
}

// --------------------------------------------------------------- release --

TEST_F(InterfaceTest, ReleasingWithoutDestroyTellsTheControlsAndKeepsEverything)
{
    IfaceTestControl* a = Owned("a");
    IfaceTestControl* s = Owned("s");
    CInterface iface;
    iface.m_vControls = {a};
    iface.m_mapStates[1] = {s};
    auto* nested = new IfaceTestNested();
    iface.m_mapNested[8] = nested;

    ReleaseInterface(&iface, false);
    EXPECT_EQ(g_ifaceJournal, (std::vector<std::string>{"released a", "released s"}));
    EXPECT_EQ(iface.m_vControls, (std::vector<CBaseGui*>{a}));
    EXPECT_EQ(iface.m_mapStates[1].size(), 1u);
    EXPECT_EQ(g_ifaceNestedDeleted, 0);
    delete nested;
}

TEST_F(InterfaceTest, ReleasingWithDestroyFreesControlsStatesAndNestedInterfacesOnce)
{
    intrusive_ptr<BaseObject> root(new BaseObject());
    IfaceTestControl* shownA = Loose("a");
    IfaceTestControl* shownB = Loose("b");
    AddChild(root.get(), shownA);
    AddChild(root.get(), shownB);
    CInterface iface;
    iface.m_vControls = {shownA, nullptr, shownB};
    // State 0 is the shown list; state 1 inherits "a" and redeclares "b";
    // state 2 holds one control of its own twice.
    IfaceTestControl* only = Loose("only");
    iface.m_mapStates[0] = {shownA, shownB};
    iface.m_mapStates[1] = {shownA, Loose("b1")};
    iface.m_mapStates[2] = {only, only};

    auto* nested = new IfaceTestNested();
    nested->m_vControls = {Loose("inner")};
    iface.m_mapNested[9] = nested;

    ReleaseInterface(&iface, true);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(g_ifaceLiveControls, liveBefore);
    EXPECT_EQ(g_ifaceJournal,
              (std::vector<std::string>{"release a", "release b", "release b1", "release only", "release inner"}));
    EXPECT_TRUE(iface.m_vControls.empty());
    EXPECT_TRUE(iface.m_mapStates.empty());
    EXPECT_TRUE(iface.m_mapNested.empty());
    EXPECT_EQ(g_ifaceNestedDeleted, 1);
}

TEST_F(InterfaceTest, OnlyTheOwnerOfAParallaxDeletesIt)
{
    CInterface owner;
    owner.m_pParallax = new GuiMouseParallax(&owner);
    owner.m_pParallax->m_fLimitX = 42.0f;
    CInterface copy;
    copy.m_pParallax = owner.m_pParallax;
    copy.m_bOwnsParallax = false;

    ReleaseInterface(&copy, false);
    EXPECT_EQ(copy.m_pParallax, nullptr);
    ASSERT_NE(owner.m_pParallax, nullptr);
    EXPECT_EQ(owner.m_pParallax->m_fLimitX, 42.0f);
    ReleaseInterface(&owner, true);
    EXPECT_EQ(owner.m_pParallax, nullptr);
}

}  // namespace
