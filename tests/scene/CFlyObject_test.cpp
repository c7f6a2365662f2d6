// Flights of object pictures: their paths and timing, the scale on the way,
// following a moving GUI target, and what a landing announces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldObjectIterationKit.h"
#include "objects/BaseObject.h"
#include "objects/CEventsManager.h"
#include "objects/ref_counter.h"
#include "scene/CFlyObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/HiddenObjectView.h"
#include "xml/GameParams.h"

namespace {

struct FlyGuiElement {
    hgeVector centre;
};

std::vector<std::string> g_guiLandings;  // event 37's arguments
std::vector<BaseObject*> g_droppedAdded;

// The running game writes down the objects it is told to drop.
class FlyHiddenObjectView : public HiddenObjectView {
public:
    void RemoveAddedObject(BaseObject* object) override { g_droppedAdded.push_back(object); }
};

// The GUI knows one element, "inventory", once a test hands it over.
class FlyGui : public GuiQueries {
public:
    CBaseGui* FindElement(const char* name) override
    {
        return inventory && std::string(name) == "inventory" ? reinterpret_cast<CBaseGui*>(inventory) : nullptr;
    }
    bool ElementCentre(const CBaseGui* element, hgeVector* centre) override
    {
        if (!inventory)
            return false;
        *centre = reinterpret_cast<const FlyGuiElement*>(element)->centre;
        return true;
    }
    FlyGuiElement* inventory = nullptr;
};

void OnFlightToGuiEnded(void*, void*)
{
    g_guiLandings.push_back(CEventsManager::GetArgument(0).value_or("<none>"));
}

class FlyObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_params = g_gameParams;
        g_gameParams.logical_screen_width = 1024.0f;
        g_gameParams.logical_screen_height = 768.0f;
        g_guiLandings.clear();
        g_droppedAdded.clear();
        LastFlownObjectName.clear();
        CEventsManager::AddListener(1, 37, CEventsManager::AnySender, nullptr, &OnFlightToGuiEnded, true);
    }
    void TearDown() override
    {
        CEventsManager::ClearSceneListeners();
        g_gameParams = m_params;
        LastFlownObjectName.clear();
    }

    iterkit::Scope scope;  // puts the action hooks and the scene game back
    FlyHiddenObjectView hiddenObjectView;
    // Where the GUI's element stands; each test starts it afresh (a test
    // moves it), and it outlives the GUI that points at it.
    FlyGuiElement inventory{{600, 700}};
    FlyGui gui;
    ScopedBind<HiddenObjectView> hiddenObjectViewBind{hiddenObjectView};
    ScopedBind<GuiQueries> guiBind{gui};

private:
    TGameParams m_params;
};

// Runs frames of dt until the flight lands; answers the frames it took.
int FlyUntilLanded(CFlyObject& fly, float dt, int maxFrames = 1000)
{
    for (int frame = 1; frame <= maxFrames; ++frame) {
        fly.Update(dt);
        if (fly.IsFinished())
            return frame;
    }
    return -1;
}

TEST_F(FlyObjectTest, LineArrivesAtSixHundredSixtySixUnitsASecondWithTheEndScale)
{
    struct Case {
        hgeVector start, target;
        float endScale;
    };
    const Case cases[] = {
        {{100, 100}, {200, 100}, 2.0f},
        {{300, 300}, {240, 220}, 0.25f},
        {{10, 700}, {10, 600}, 1.0f},
    };
    for (const Case& c : cases) {
        CFlyObject fly;
        fly.SetMode(CFlyObject::kLine);
        fly.SetStart(c.start);
        fly.SetTarget(c.target);
        fly.SetEndScale(c.endScale);
        // Half-way the scale is half-way too.
        for (int i = 0; i < 8; ++i)
            fly.Update(0.01f);
        const float along = (fly.GetCurrentPoint() - c.start).Length() / 100.0f;
        EXPECT_NEAR(fly.GetCurrentScale(), 1.0f + (c.endScale - 1.0f) * along, 0.001f);
        const int frames = 8 + FlyUntilLanded(fly, 0.01f);
        EXPECT_GE(frames, 14);
        EXPECT_LE(frames, 16);
        EXPECT_EQ(fly.GetCurrentPoint(), c.target);
        EXPECT_EQ(fly.GetCurrentScale(), c.endScale);
    }
}

TEST_F(FlyObjectTest, CurveBendsOutBeyondTheTargetAwayFromTheMiddle)
{
    struct Case {
        float targetX;
        float side;  // +1: the path passes right of the target, -1 left
    };
    for (const Case c : {Case{800.0f, 1.0f}, Case{200.0f, -1.0f}}) {
        CFlyObject fly;
        fly.SetMode(CFlyObject::kCurve);
        fly.SetStart(hgeVector(512, 700));
        fly.SetTarget(hgeVector(c.targetX, 50));
        float furthest = 0.0f;
        int frames = 0;
        while (!fly.IsFinished() && frames < 1000) {
            fly.Update(0.05f);
            ++frames;
            furthest = std::max(furthest, (fly.GetCurrentPoint().x - c.targetX) * c.side);
        }
        EXPECT_GT(furthest, 30.0f) << c.targetX;
        EXPECT_LE(furthest, 100.0f) << c.targetX;
        // 0.4 of the curve a second at the default speed: 2.5 seconds.
        EXPECT_NEAR(frames * 0.05f, 2.5f, 0.1f) << c.targetX;
        EXPECT_EQ(fly.GetCurrentPoint(), hgeVector(c.targetX, 50));
    }
}

TEST_F(FlyObjectTest, ArcPassesStartAndTargetWithItsTopAboveTheMiddle)
{
    struct Case {
        hgeVector start, target;
        float apex;
    };
    const Case cases[] = {
        {{100, 200}, {700, 300}, 10.0f},   // a start in the upper half tops out near the edge
        {{100, 600}, {700, 500}, 216.0f},  // else half a screen above the start
    };
    for (const Case& c : cases) {
        CFlyObject fly;
        fly.SetMode(CFlyObject::kArc);
        fly.SetStart(c.start);
        fly.SetTarget(c.target);
        EXPECT_NEAR(fly.ArcY(c.start.x), c.start.y, 0.05f);
        EXPECT_NEAR(fly.ArcY(c.target.x + 0.01f), c.target.y, 0.05f);
        EXPECT_NEAR(fly.ArcY((c.start.x + c.target.x + 0.01f) / 2.0f), c.apex, 0.05f);
        EXPECT_GT(FlyUntilLanded(fly, 0.01f), 0);
        EXPECT_EQ(fly.GetCurrentPoint(), c.target);
    }
}

TEST_F(FlyObjectTest, FlightToAMovingGuiElementLandsOnItAndAnnouncesItself)
{
    gui.inventory = &inventory;
    THidingObjectDesc waiterDesc = iterkit::MakeDescription("waiter", 2);
    auto waiter = iterkit::MakeObject(&waiterDesc, 0);
    CWorldObjectRegistry::GetEventWaits().Add("OBJECT_FLY_END", "key", false, waiter.get());

    intrusive_ptr<BaseObject> scene(new BaseObject());
    intrusive_ptr<CFlyObject> fly(new CFlyObject(5, "key", "inventory", CFlyObject::kLine, nullptr));
    scene->AddChild(fly.get());
    fly->SetEndScale(0.5f);
    EXPECT_EQ(fly->GetTargetPoint(), hgeVector(600, 700));
    for (int i = 0; i < 20; ++i)
        fly->Update(0.01f);
    inventory.centre = hgeVector(650, 720);  // the strip scrolled
    EXPECT_GT(FlyUntilLanded(*fly, 0.01f), 0);
    EXPECT_EQ(fly->GetCurrentPoint(), hgeVector(650, 720));
    EXPECT_EQ(fly->GetCurrentScale(), 0.5f);

    // Nothing is announced before the tree animates the landed flight.
    EXPECT_TRUE(g_guiLandings.empty());
    fly->Animate(0.01f);
    EXPECT_EQ(scene->GetChildCount(), 0u);
    EXPECT_EQ(g_droppedAdded, std::vector<BaseObject*>{fly.get()});
    EXPECT_EQ(g_guiLandings, std::vector<std::string>{"key"});
    EXPECT_EQ(iterkit::CountIterations(waiter.get()), 1);
    EXPECT_EQ(LastFlownObjectName, "key");

    // Later calls announce nothing more.
    fly->Animate(0.01f);
    fly->Release();
    EXPECT_EQ(g_guiLandings.size(), 1u);
    EXPECT_EQ(iterkit::CountIterations(waiter.get()), 1);
}

TEST_F(FlyObjectTest, ItemMissingFromTheInventoryLandsAtOnceAtItsPoint)
{
    struct Case {
        const char* target;
        hgeVector point;
    };
    const Case cases[] = {{"512|384", {512, 384}}, {"7.5|-3", {7.5f, -3}}, {"left", {0, 0}}};
    for (const Case& c : cases) {
        intrusive_ptr<CFlyObject> fly(new CFlyObject(4, "coin", c.target, CFlyObject::kLine, nullptr));
        EXPECT_TRUE(fly->IsFinished()) << c.target;
        EXPECT_EQ(fly->GetTargetPoint(), c.point) << c.target;
        fly->Animate(0.01f);
        EXPECT_EQ(fly->GetCurrentPoint(), c.point) << c.target;
        EXPECT_EQ(LastFlownObjectName, "coin");
        LastFlownObjectName.clear();
    }
    EXPECT_TRUE(g_guiLandings.empty());  // no GUI target, no event 37
}

TEST_F(FlyObjectTest, FinishLandsQuietly)
{
    intrusive_ptr<CFlyObject> fly(new CFlyObject(8, "vase", "300|200", CFlyObject::kCurve, nullptr));
    fly->SetEndScale(3.0f);
    fly->Update(0.1f);
    fly->Finish();
    EXPECT_TRUE(fly->IsFinished());
    EXPECT_EQ(fly->GetCurrentPoint(), hgeVector(300, 200));
    EXPECT_EQ(fly->GetCurrentScale(), 3.0f);
    EXPECT_EQ(LastFlownObjectName, "");
}

}  // namespace
