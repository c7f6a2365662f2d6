// The pull-out panel: a click slides it out by "pullout_delta" in
// "pull_speed" ms and the next one back; dependents follow into the same
// state; with "retracted_any_click" a press elsewhere pulls it in while a
// click on it toggles once; with "retracted_disble_childs" its children
// take clicks only while it is out; event 28 pulls an out panel in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "gui/widgets/CPulloutBackGround.h"

namespace {

class PulloutTest : public BtnKitFixture {
protected:
    CPulloutBackGround* MakePanel(const std::string& name,
                                  const std::vector<std::pair<const char*, const char*>>& params)
    {
        CPulloutBackGround* panel = Track(new CPulloutBackGround(), name);
        for (const auto& [key, value] : params)
            panel->SetParamValue(key, value);
        g_guiManager->RegisterElement(panel);
        return panel;
    }
};

TEST_F(PulloutTest, AClickSlidesThePanelOutInItsTimeAndTheNextBack)
{
    CPulloutBackGround* panel = MakePanel("panel", {{"pullout_delta", "0x-200"}, {"pull_speed", "300"}});
    panel->Init();
    Click(150.0f, 120.0f, {panel});
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kOut);
    panel->Animate(0.15f);
    const float halfway = panel->GetPosition().y;
    EXPECT_LT(halfway, 100.0f);
    EXPECT_GT(halfway, -100.0f);
    panel->Animate(0.16f);
    EXPECT_FLOAT_EQ(panel->GetPosition().y, -100.0f);
    EXPECT_FLOAT_EQ(panel->GetPosition().x, 100.0f);

    panel->OnClick();
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kIn);
    panel->Animate(0.31f);
    EXPECT_FLOAT_EQ(panel->GetPosition().y, 100.0f);
}

TEST_F(PulloutTest, ReadsItsParametersWithDefaults)
{
    struct Case {
        const char* delta;
        const char* speed;
        const char* ease;
        hgeVector expectedDelta;
        int expectedDuration;
        int expectedEase;
    } cases[] = {
        {"", "", "", hgeVector(0, 0), 500, 20},
        {"15x-30", "250", "nonsense", hgeVector(15, -30), 250, 0},
        {"7", "", "ease_inOutSin", hgeVector(0, 0), 500, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        CPulloutBackGround* panel =
            MakePanel("p", {{"pullout_delta", c.delta}, {"pull_speed", c.speed}, {"tween_ease", c.ease}});
        panel->Init();
        EXPECT_EQ(panel->GetDelta().x, c.expectedDelta.x);
        EXPECT_EQ(panel->GetDelta().y, c.expectedDelta.y);
        EXPECT_EQ(panel->GetDuration(), c.expectedDuration);
        EXPECT_EQ(panel->GetEase(), c.expectedEase);
    }
}

TEST_F(PulloutTest, DependentPanelsTakeTheLeadersState)
{
    CPulloutBackGround* leader = MakePanel("leader", {{"dependent", " follower | plain |missing"}});
    CPulloutBackGround* follower = MakePanel("follower", {{"pullout_delta", "0x50"}});
    CButton* plain = Track(new CButton(), "plain");
    g_guiManager->RegisterElement(plain);
    leader->Init();
    follower->Init();
    plain->Init();

    follower->SetPulled(CPulloutBackGround::kOut);
    leader->OnClick();
    EXPECT_EQ(leader->GetPullState(), CPulloutBackGround::kOut);
    EXPECT_EQ(follower->GetPullState(), CPulloutBackGround::kOut) << "an out dependent stays out";
    leader->OnClick();
    EXPECT_EQ(follower->GetPullState(), CPulloutBackGround::kIn);
    follower->Animate(0.6f);
    EXPECT_FLOAT_EQ(follower->GetPosition().y, 100.0f);
}

TEST_F(PulloutTest, RetractOnAnyClickPullsInOnAPressElsewhere)
{
    struct Case {
        const char* flag;
        float mx, my;
        int stateAfter;
    } cases[] = {
        {"true", 500, 500, CPulloutBackGround::kIn},
        {"true", 150, 120, CPulloutBackGround::kIn},  // on the panel: one toggle, not two
        {"false", 500, 500, CPulloutBackGround::kOut},
        {"0", 500, 500, CPulloutBackGround::kOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " at " + std::to_string(c.mx));
        CPulloutBackGround* panel = MakePanel("panel", {{"retracted_any_click", c.flag}});
        panel->Init();
        panel->SetPulled(CPulloutBackGround::kOut);
        Click(c.mx, c.my, {panel});
        EXPECT_EQ(panel->GetPullState(), c.stateAfter);
        panel->SetEnable(false);
    }
}

TEST_F(PulloutTest, ChildrenTakeClicksOnlyWhileThePanelIsOut)
{
    for (const char* flag : {"1", "false"}) {
        SCOPED_TRACE(flag);
        const bool gated = std::string(flag) == "1";
        CPulloutBackGround* panel = MakePanel("panel", {{"retracted_disble_childs", flag}});
        CBaseGui* child = Track(new CBaseGui(), "child");
        CBaseGui* grandchild = Track(new CBaseGui(), "grandchild");
        panel->AddChild(child);
        child->AddChild(grandchild);
        panel->Init();
        EXPECT_EQ(child->IsPickable(), !gated);
        EXPECT_EQ(grandchild->IsPickable(), !gated);
        panel->OnClick();
        EXPECT_TRUE(child->IsPickable());
        EXPECT_TRUE(grandchild->IsPickable());
        panel->OnClick();
        EXPECT_EQ(child->IsPickable(), !gated);
    }
}

TEST_F(PulloutTest, EventTwentyEightPullsAnOutPanelIn)
{
    CPulloutBackGround* panel = MakePanel("panel", {});
    panel->Init();
    CEventsManager::SendEvent(0, 28, CEventsManager::AnySender);
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kIn) << "an in panel stays in";
    panel->OnClick();
    CEventsManager::SendEvent(0, 28, CEventsManager::AnySender);
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kIn);
}

}  // namespace
