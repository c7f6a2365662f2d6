// The mouse parallax: reading its node, easing the followed point towards
// an injected pointer and placing the controls that have a factor, and
// standing still when held back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/HGE_Impl.h"
#include "engine/render/SceneZoom.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiMouseParallax.h"
#include "support/EngineFixture.h"
#include "engine/services/Service.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/services/MainMenu.h"

namespace {

constexpr float kParallaxTestDt = 1.0f / 60.0f;

class ParallaxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        HGE_Impl* engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        drifting = AddControl(0.5f, hgeVector(200.0f, 100.0f));
        fixed = AddControl(0.0f, hgeVector(300.0f, 300.0f));
        fixed->SetPosition(310.0f, 320.0f);
        float width = 0.0f;
        float height = 0.0f;
        GetDesignSize(&width, &height);
        centre = hgeVector(width / 2.0f, height / 2.0f);
    }
    void TearDown() override
    {
        g_pHGE = m_previousEngine;
        for (CBaseGui* control : owner.m_vControls)
            DestroyElement(control);
        owner.m_vControls.clear();
    }

    CBaseGui* AddControl(float factor, const hgeVector& origin)
    {
        auto* control = new CBaseGui();
        control->SetParallaxFactor(factor);
        control->SetOriginPosition(origin);
        control->SetPosition(origin);
        owner.m_vControls.push_back(control);
        return control;
    }
    // Puts the engine's pointer at a client point.
    static void PointerAt(int x, int y)
    {
        test::InjectMouseMove(x, y);
        test::RunFrames(1);
    }

    CInterface owner;
    CBaseGui* drifting = nullptr;
    CBaseGui* fixed = nullptr;
    hgeVector centre;

private:
    HGE* m_previousEngine = nullptr;
};

TEST_F(ParallaxFixture, ReadTakesTheNodesValuesAndKeepsDefaultsForTheRest)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<mouse_move_parallax><limit_x>20</limit_x><limit_y>-7.5</limit_y>"
                                "<velocity_max>4</velocity_max><debug_bezier>true</debug_bezier>"
                                "</mouse_move_parallax>"));
    GuiMouseParallax parallax(&owner);
    parallax.Read(doc.first_child());
    EXPECT_FLOAT_EQ(parallax.m_fLimitX, 20.0f);
    EXPECT_FLOAT_EQ(parallax.m_fLimitY, -7.5f);
    EXPECT_FLOAT_EQ(parallax.m_fVelocityMax, 4.0f);
    EXPECT_TRUE(parallax.m_bDebug);
    EXPECT_FLOAT_EQ(parallax.m_fDeadRadius, 30.0f);
    EXPECT_FLOAT_EQ(parallax.m_fVelocityInc, 0.05f);
    EXPECT_FLOAT_EQ(parallax.m_fVelocityDec, 0.5f);
    EXPECT_FLOAT_EQ(parallax.m_fSpeedFactor, 0.01f);
    EXPECT_EQ(parallax.m_vPoint.x, 9999.0f);
    EXPECT_FLOAT_EQ(parallax.m_vCentre.x, centre.x);
    EXPECT_FLOAT_EQ(parallax.m_vCentre.y, centre.y);
}

TEST_F(ParallaxFixture, ControlsDriftByTheirFactorAsThePointEasesToThePointer)
{
    const hgeVector mouse(centre.x + 300.0f, centre.y + 200.0f);
    PointerAt(static_cast<int>(mouse.x), static_cast<int>(mouse.y));
    GuiMouseParallax parallax(&owner);
    parallax.m_fLimitX = 20.0f;
    parallax.m_fLimitY = 10.0f;

    const int updates = 10;
    for (int i = 0; i < updates; ++i)
        parallax.Update(kParallaxTestDt);

    // Each update covers 0.01 x 333 x dt of the remaining way (the speed
    // is proportional to the distance), starting from the screen centre.
    const float share = 1.0f - std::pow(1.0f - 0.01f * 333.0f * kParallaxTestDt, static_cast<float>(updates));
    const hgeVector point = centre + (mouse - centre) * share;
    EXPECT_NEAR(parallax.m_vPoint.x, point.x, 0.01f);
    EXPECT_NEAR(parallax.m_vPoint.y, point.y, 0.01f);
    // Offset: the point's distance from the centre in percent of the half
    // screen, times the limit.
    const hgeVector offset((point.x - centre.x) / centre.x * 20.0f, (point.y - centre.y) / centre.y * 10.0f);
    EXPECT_NEAR(drifting->GetPosition().x, 200.0f + 0.5f * offset.x, 0.01f);
    EXPECT_NEAR(drifting->GetPosition().y, 100.0f + 0.5f * offset.y, 0.01f);
    EXPECT_EQ(fixed->GetPosition(), hgeVector(310.0f, 320.0f)) << "factor 0 is left where it is";
}

TEST_F(ParallaxFixture, StandsStillWhenHeldBackOrWithoutLimits)
{
    PointerAt(static_cast<int>(centre.x) + 200, static_cast<int>(centre.y));
    // The main menu holds it back, the switcher is between scenes.
    struct HoldingMenu : MainMenu {
        bool HoldsParallax() override { return hold; }
        bool hold = false;
    } menu;
    struct SwitchingScene : CurrentScene {
        bool IsSwitching() override { return busy; }
        bool busy = false;
    } scene;
    ScopedBind<MainMenu> menuBind{menu};
    ScopedBind<CurrentScene> sceneBind{scene};
    const struct {
        const char* why;
        bool hold, busy;
        float limitX, limitY;
        bool owned;
    } cases[] = {
        {"the scene holds it", true, false, 20.0f, 0.0f, true},
        {"the switcher is busy", false, true, 20.0f, 0.0f, true},
        {"no limits", false, false, 0.0f, 0.0f, true},
        {"no owner", false, false, 20.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        menu.hold = c.hold;
        scene.busy = c.busy;
        GuiMouseParallax parallax(c.owned ? &owner : nullptr);
        parallax.m_fLimitX = c.limitX;
        parallax.m_fLimitY = c.limitY;
        parallax.Update(kParallaxTestDt);
        EXPECT_EQ(parallax.m_vPoint, hgeVector(9999.0f, 9999.0f));
        EXPECT_EQ(drifting->GetPosition(), hgeVector(200.0f, 100.0f));
    }
    // One limit is enough to move.
    menu.hold = false;
    scene.busy = false;
    GuiMouseParallax parallax(&owner);
    parallax.m_fLimitX = 20.0f;
    parallax.Update(kParallaxTestDt);
    EXPECT_GT(drifting->GetPosition().x, 200.0f);
    EXPECT_EQ(drifting->GetPosition().y, 100.0f);
}

}  // namespace
