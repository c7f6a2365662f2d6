// The scroll panel driven by simulated mouse frames: a parent at (50, 50)
// holds a panel at its origin whose items are 30 x 30 with a padding of 10.
// Claiming a drag by the swipe's direction, one owner at a time, the
// half-distance smoothing, coasting after release, the ends that hold, the
// gaps of hidden items, the parameters, the re-layering, and a window
// scaled away from the logical screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "gui/widgets/CScrollPanel.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/ScreenServicesKit.h"

namespace {

hgeVector g_panelTestMouse;

void PanelTestMousePos(float* x, float* y)
{
    *x = g_panelTestMouse.x;
    *y = g_panelTestMouse.y;
}

class CScrollPanelTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        engine->Input_GetMousePos(&m_engineMouse.x, &m_engineMouse.y);
    }

    void TearDown() override
    {
        engine->Input_InjectKeyState(HGEK_LBUTTON, false);
        engine->Input_SetMousePos(m_engineMouse.x, m_engineMouse.y, true);
        // The shared axis goes back to undecided for the next test.
        if (!m_panels.empty())
            m_panels.front()->ResetScroll();
        for (CBaseGui* parent : m_parents)
            DestroyElement(parent);
        EXPECT_EQ(CScrollPanel::GetDragOwner(), nullptr) << "a dead panel must not own the drag";
        g_pHGE = m_previousEngine;
        ElemFixture::TearDown();
    }

    // A panel of the given view size inside a parent at (50, 50), holding
    // count items 30 x 30, initialised with the parameters.
    CScrollPanel* Make(int count, float viewWidth, float viewHeight,
                       const std::vector<std::pair<const char*, const char*>>& params = {{"horizontal_padding", "10"}})
    {
        ElemCopyable* parent = MakeElement("panel_parent");
        parent->SetPosition(50.0f, 50.0f);
        m_parents.push_back(parent);
        auto* panel = new CScrollPanel();
        m_panels.push_back(panel);
        panel->SetFitRect({0, 0, static_cast<int>(viewWidth), static_cast<int>(viewHeight)});
        for (const auto& [key, value] : params)
            panel->SetParamValue(key, value);
        parent->AddChild(panel);
        panel->DropSelfReference();
        for (int i = 0; i < count; ++i) {
            ElemCopyable* item = MakeElement("item_" + std::to_string(i));
            item->SetFitRect({0, 0, 30, 30});
            panel->AddChild(item);
            item->DropSelfReference();
        }
        panel->Init();
        return panel;
    }

    // One frame with the pointer (logical screen) and the left button.
    void Frame(std::vector<CScrollPanel*> panels, float mx, float my, bool held, float dt = 0.02f)
    {
        g_panelTestMouse = hgeVector(mx, my);
        engine->Input_InjectKeyState(HGEK_LBUTTON, held);
        for (CScrollPanel* panel : panels)
            panel->Update(dt);
    }

    // Presses at (x, y) and moves by (dx, dy) per frame for the frames
    // given, holding the button; answers the first item's x or y after
    // each moving frame.
    std::vector<float> Drag(CScrollPanel* panel, float x, float y, float dx, float dy, int frames)
    {
        std::vector<float> at;
        Frame({panel}, x, y, true);
        for (int i = 1; i <= frames; ++i) {
            Frame({panel}, x + dx * static_cast<float>(i), y + dy * static_cast<float>(i), true);
            const hgeVector& p = panel->GetItem(0)->GetPosition();
            at.push_back(panel->GetOrientation() == CScrollPanel::kHorizontal ? p.x : p.y);
        }
        return at;
    }

    static std::vector<float> Steps(const std::vector<float>& at, float start)
    {
        std::vector<float> steps;
        for (float value : at) {
            steps.push_back(value - start);
            start = value;
        }
        return steps;
    }

    HGE_Impl* engine = nullptr;

private:
    HGE* m_previousEngine = nullptr;
    hgeVector m_engineMouse;
    test::BoundPointer m_pointer{PanelTestMousePos};
    std::vector<CBaseGui*> m_parents;
    std::vector<CScrollPanel*> m_panels;
};

TEST_F(CScrollPanelTest, ItemsAreLinedUpAlongTheAxisFromTheParameters)
{
    const struct {
        const char* orientation;  // null: none
        bool vertical;
    } cases[] = {{nullptr, false}, {"0", false}, {"", false}, {"yes", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation ? c.orientation : "none");
        std::vector<std::pair<const char*, const char*>> params = {{"horizontal_padding", "10"},
                                                                   {"vertical_spacing", "4px"}};
        if (c.orientation)
            params.push_back({"orientation", c.orientation});
        CScrollPanel* panel = Make(3, 100.0f, 40.0f, params);
        ASSERT_EQ(panel->GetItemCount(), 3);
        EXPECT_EQ(panel->GetOrientation(), c.vertical ? CScrollPanel::kVertical : CScrollPanel::kHorizontal);
        const hgeVector& last = panel->GetItem(2)->GetPosition();
        if (c.vertical) {
            EXPECT_FLOAT_EQ(last.x, 10.0f);
            EXPECT_FLOAT_EQ(last.y, 4.0f + 2.0f * 34.0f);
        } else {
            EXPECT_FLOAT_EQ(last.x, 10.0f + 2.0f * 40.0f);
            EXPECT_FLOAT_EQ(last.y, 4.0f);
        }
    }
    // A padding that does not read as a number stays 0.
    CScrollPanel* panel = Make(2, 100.0f, 40.0f, {{"horizontal_padding", "wide"}});
    EXPECT_FLOAT_EQ(panel->GetItem(1)->GetPosition().x, 30.0f);
}

TEST_F(CScrollPanelTest, ADragMovesTheContentHalfTheRemainingWayInWholePixels)
{
    CScrollPanel* panel = Make(8, 100.0f, 40.0f);
    std::vector<CScrollPanel*> started;
    int ended = 0;
    panel->onScrollStart = [&](CScrollPanel* p) { started.push_back(p); };
    panel->onScrollEnd = [&] { ++ended; };

    // The first move only measures the swipe; the second claims the drag.
    const std::vector<float> at = Drag(panel, 140.0f, 70.0f, -10.0f, 0.0f, 7);
    EXPECT_EQ(Steps(at, 10.0f), (std::vector<float>{0, -5, -7, -9, -9, -10, -10}));
    EXPECT_EQ(CScrollPanel::GetDragOwner(), panel);
    EXPECT_EQ(started, std::vector<CScrollPanel*>{panel});
    EXPECT_FLOAT_EQ(panel->GetItem(1)->GetPosition().x - panel->GetItem(0)->GetPosition().x, 40.0f);

    Frame({panel}, 70.0f, 70.0f, false);
    EXPECT_EQ(CScrollPanel::GetDragOwner(), nullptr);
    EXPECT_EQ(ended, 1);
}

TEST_F(CScrollPanelTest, TheSwipeDirectionDecidesWhichPanelClaimsTheDrag)
{
    const struct {
        const char* name;
        bool vertical;
        float dx, dy;  // per frame
        int frames;
        bool claimed;
        int axis;
    } cases[] = {
        {"30 degrees, horizontal panel", false, 8.66f, 5.0f, 3, true, 1},
        {"150 degrees is horizontal too", false, -8.66f, 5.0f, 3, true, 1},
        {"100 degrees, vertical panel", true, -1.736f, 9.848f, 3, true, 0},
        {"100 degrees, horizontal panel", false, -1.736f, 9.848f, 3, false, 0},
        {"45 degrees is vertical", true, 7.071f, 7.071f, 3, true, 0},
        {"3 pixels decide nothing", false, -1.0f, 0.0f, 4, false, 2},  // measured one frame late
        {"4 pixels do", false, -1.0f, 0.0f, 5, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CScrollPanel* panel = c.vertical ? Make(8, 40.0f, 100.0f, {{"orientation", "1"}, {"vertical_spacing", "10"}})
                                         : Make(8, 100.0f, 40.0f);
        panel->ResetScroll();  // the last case's panel may still be coasting
        Drag(panel, 70.0f, 60.0f, c.dx, c.dy, c.frames);
        EXPECT_EQ(CScrollPanel::GetDragOwner() == panel, c.claimed);
        EXPECT_EQ(CScrollPanel::GetSwipeAxis(), c.axis);
        Frame({panel}, 0.0f, 0.0f, false);
    }
}

TEST_F(CScrollPanelTest, PanelsThatCannotScrollOrAreBeatenToTheDragStayPut)
{
    // Items that fit inside the panel never overflow.
    CScrollPanel* roomy = Make(2, 100.0f, 40.0f);
    Drag(roomy, 140.0f, 70.0f, -10.0f, 0.0f, 6);
    EXPECT_EQ(CScrollPanel::GetDragOwner(), nullptr);
    EXPECT_FLOAT_EQ(roomy->GetItem(0)->GetPosition().x, 10.0f);
    Frame({roomy}, 0.0f, 0.0f, false);

    // Two panels under the pointer: the one that claims first owns it.
    CScrollPanel* first = Make(8, 100.0f, 40.0f);
    CScrollPanel* second = Make(8, 100.0f, 40.0f);
    for (int i = 0; i <= 6; ++i)
        Frame({first, second}, 140.0f - 10.0f * static_cast<float>(i), 70.0f, true);
    EXPECT_EQ(CScrollPanel::GetDragOwner(), first);
    EXPECT_LT(first->GetItem(0)->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(second->GetItem(0)->GetPosition().x, 10.0f);
    Frame({first, second}, 0.0f, 0.0f, false);

    // A locked panel and one with scrolling off do not move either.
    CScrollPanel* locked = Make(8, 100.0f, 40.0f);
    locked->SetLocked(true);
    CScrollPanel* off = Make(8, 100.0f, 40.0f);
    off->SetScrollEnabled(false);
    for (int i = 0; i <= 6; ++i)
        Frame({locked, off}, 140.0f - 10.0f * static_cast<float>(i), 70.0f, true);
    EXPECT_EQ(CScrollPanel::GetDragOwner(), nullptr);
    EXPECT_FLOAT_EQ(locked->GetItem(0)->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(off->GetItem(0)->GetPosition().x, 10.0f);
}

TEST_F(CScrollPanelTest, TheContentsEndsNeverComeInsideTheView)
{
    CScrollPanel* panel = Make(8, 100.0f, 40.0f);  // content 0..330
    // To the right first: the left end may not leave the view's left edge.
    for (float x : Drag(panel, 60.0f, 70.0f, 10.0f, 0.0f, 6))
        EXPECT_FLOAT_EQ(x, 10.0f);
    Frame({panel}, 0.0f, 0.0f, false);

    // Far to the left: the right end stops at the view's right edge, also
    // when the carried remainder still pulls.
    const std::vector<float> at = Drag(panel, 140.0f, 70.0f, -10.0f, 0.0f, 40);
    for (float x : at)
        EXPECT_GE(x, -220.0f) << "the last item's right end came inside the view";
    EXPECT_FLOAT_EQ(at.back(), -220.0f);
    EXPECT_FLOAT_EQ(panel->GetContentBounds().x2, 100.0f);

    // A column shorter than its view stays inside it both ways.
    CScrollPanel* column = Make(2, 40.0f, 200.0f, {{"orientation", "1"}, {"vertical_spacing", "10"}});
    Frame({column}, 0.0f, 0.0f, false);
    column->ScrollBy(-50.0f);
    column->ScrollBy(-50.0f);
    EXPECT_FLOAT_EQ(column->GetItem(0)->GetPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(column->ClampScroll(500.0f), 200.0f - 90.0f);
    EXPECT_FLOAT_EQ(column->ClampScroll(-5.0f), 0.0f);
}

TEST_F(CScrollPanelTest, AfterReleaseTheContentCoastsWithACappedFallingSpeed)
{
    CScrollPanel* panel = Make(40, 100.0f, 40.0f);
    Drag(panel, 140.0f, 70.0f, -30.0f, 0.0f, 4);
    ASSERT_EQ(CScrollPanel::GetDragOwner(), panel);
    EXPECT_FLOAT_EQ(panel->GetSpeed(), -30.0f);

    // dt 0.1: the speed starts from 20 and falls by 0.5 per update.
    std::vector<float> speeds;
    std::vector<float> moves;
    float x = panel->GetItem(0)->GetPosition().x;
    for (int i = 0; i < 45; ++i) {
        Frame({panel}, 0.0f, 0.0f, false, 0.1f);
        speeds.push_back(panel->GetSpeed());
        moves.push_back(panel->GetItem(0)->GetPosition().x - x);
        x = panel->GetItem(0)->GetPosition().x;
    }
    EXPECT_FLOAT_EQ(speeds[0], -19.5f);
    EXPECT_FLOAT_EQ(speeds[1], -19.0f);
    EXPECT_FLOAT_EQ(moves[1], -19.0f) << "coasting moves by the speed itself";
    EXPECT_FLOAT_EQ(speeds[38], -0.5f);
    EXPECT_FLOAT_EQ(speeds[39], 0.0f) << "at or below 5 dt the speed stops";
    EXPECT_FALSE(panel->IsCoasting());
    EXPECT_FLOAT_EQ(moves[41], 0.0f);

    // A new press stops the coasting at once.
    Drag(panel, 140.0f, 70.0f, -30.0f, 0.0f, 3);
    for (int i = 0; i < 3; ++i)
        Frame({panel}, 0.0f, 0.0f, false, 0.1f);
    ASSERT_TRUE(panel->IsCoasting());
    const float before = panel->GetItem(0)->GetPosition().x;
    Frame({panel}, 200.0f, 200.0f, true);
    EXPECT_FALSE(panel->IsCoasting());
    EXPECT_FLOAT_EQ(panel->GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(panel->GetItem(0)->GetPosition().x, before);
}

TEST_F(CScrollPanelTest, AHiddenItemGivesUpItsRoomUntilItShowsAgain)
{
    CScrollPanel* panel = Make(4, 100.0f, 40.0f);
    const std::vector<float> start = {10.0f, 50.0f, 90.0f, 130.0f};
    panel->GetItem(1)->BaseObject::SetVisible(false);
    Frame({panel}, 0.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(panel->GetItem(2)->GetPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(panel->GetItem(3)->GetPosition().x, 90.0f);

    panel->GetItem(1)->BaseObject::SetVisible(true);
    Frame({panel}, 0.0f, 0.0f, false);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(panel->GetItem(i)->GetPosition().x, start[static_cast<size_t>(i)]) << i;
}

TEST_F(CScrollPanelTest, TheFirstRenderAfterNewItemsLayersThemAboveThePanel)
{
    ElemCopyable* clip = MakeElement("panel_end_clip");
    CScrollPanel* panel = Make(0, 100.0f, 40.0f, {{"end_clip", "panel_end_clip"}});
    auto* parent = static_cast<CBaseGui*>(panel->GetParent());
    panel->SetParentElement(parent);
    GiveChildren(parent, {clip});
    panel->Init();
    ASSERT_EQ(panel->GetEndClip(), clip);
    panel->SetLayer(100);
    for (int i = 0; i < 3; ++i) {
        ElemCopyable* item = MakeElement("late_" + std::to_string(i));
        item->SetFitRect({0, 0, 30, 30});
        panel->AttachItem(item);
        item->DropSelfReference();
    }
    ASSERT_EQ(panel->GetItemCount(), 3);
    panel->Render(RenderState());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel->GetItem(i)->GetLayer(), 101 + i) << i;
    EXPECT_EQ(clip->GetLayer(), 104);
    parent->DestroyChildren();
}

TEST_F(CScrollPanelTest, ThePointerIsTakenInLogicalUnitsWhenTheWindowIsScaled)
{
    // The window shows the logical screen at twice its size: the engine's
    // pointer is in window pixels, twice the logical position, and outside
    // the panel for a press inside it.
    CScrollPanel* panel = Make(8, 100.0f, 40.0f);
    std::vector<float> at;
    for (int i = 0; i <= 7; ++i) {
        const float x = 140.0f - 10.0f * static_cast<float>(i);
        engine->Input_SetMousePos(2.0f * x, 140.0f, true);
        Frame({panel}, x, 70.0f, true);
        if (i > 0)
            at.push_back(panel->GetItem(0)->GetPosition().x);
    }
    EXPECT_EQ(CScrollPanel::GetDragOwner(), panel);
    EXPECT_EQ(Steps(at, 10.0f), (std::vector<float>{0, -5, -7, -9, -9, -10, -10}));
}

}  // namespace
