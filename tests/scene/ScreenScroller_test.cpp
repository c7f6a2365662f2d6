// The screen offset clamp: the range the visible area leaves, and the
// states in which the offset is left alone.
#include <gtest/gtest.h>

#include "engine/render/SceneZoom.h"
#include <optional>

#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/ScreenScroller.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"

namespace {

bool g_scrollAllowed = true;

class ScrollControlCenter : public ControlCenterLink {
public:
    bool CanClampScreenOffset() override { return g_scrollAllowed; }
};

class ScreenScrollerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_zoom = g_sceneZoom;
        m_params = g_gameParams;
        m_screenW = GetScreenWidth();
        m_screenH = GetScreenHeight();
        g_scrollAllowed = true;
        m_controlCenterBind.emplace(m_controlCenter);
        g_gameParams.logical_screen_width = 1024.0f;
        g_gameParams.logical_screen_height = 768.0f;
    }
    void TearDown() override
    {
        test::ClearProfiles();
        m_controlCenterBind.reset();
        g_sceneZoom = m_zoom;
        g_gameParams = m_params;
        SetScreenSize(m_screenW, m_screenH);
    }
    static hgeVector Clamped(float x, float y)
    {
        g_sceneZoom.offsetX = x;
        g_sceneZoom.offsetY = y;
        ScreenScroller::Update();
        return hgeVector(g_sceneZoom.offsetX, g_sceneZoom.offsetY);
    }

    ScrollControlCenter m_controlCenter;
    std::optional<ScopedBind<ControlCenterLink>> m_controlCenterBind;

private:
    SceneZoom m_zoom;
    TGameParams m_params;
    int m_screenW = 0;
    int m_screenH = 0;
};

TEST_F(ScreenScrollerTest, ClampsIntoTheSpareRange)
{
    test::UseProfile();
    struct Case {
        int spareX, spareY;
        float x, y;
        hgeVector expected;
    };
    const Case cases[] = {
        {0, 0, -5.0f, 3.0f, {0.0f, 0.0f}},
        {200, 40, 300.0f, -50.0f, {200.0f, -40.0f}},
        {200, 40, 150.0f, -20.0f, {150.0f, -20.0f}},
        {200, 40, -1.0f, 1.0f, {0.0f, 0.0f}},
        {200, 40, 200.0f, -40.0f, {200.0f, -40.0f}},
    };
    for (const Case& c : cases) {
        SetScreenSize(1024 + c.spareX, 768 + c.spareY);
        const hgeVector got = Clamped(c.x, c.y);
        EXPECT_EQ(got, c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(ScreenScrollerTest, LeavesTheOffsetWithoutProfileOrWhileHeld)
{
    SetScreenSize(1024, 768);
    EXPECT_EQ(Clamped(300.0f, -50.0f), hgeVector(300.0f, -50.0f));  // no current profile

    test::UseProfile();
    g_scrollAllowed = false;
    EXPECT_EQ(Clamped(300.0f, -50.0f), hgeVector(300.0f, -50.0f));
    m_controlCenterBind.reset();  // no control center
    EXPECT_EQ(Clamped(300.0f, -50.0f), hgeVector(300.0f, -50.0f));
}

}  // namespace
