// The progress bar: the shown value running after the set one, and the
// fill's drawn pixels clipped to the fraction, on the shared engine with a
// fill picture written by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GuiEngineKit.h"
#include "engine/RenderTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CProgressBar.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/ScreenServicesKit.h"

namespace {

constexpr uint32_t kBarRed = 0xFFFF0000;
constexpr uint32_t kBarBlack = 0xFF000000;

class ProgressBarFixture : public GuiEngineFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterEngine());
        m_previousManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();

        const std::string dir = test::ScratchDir();
        const std::string fill = rtest::WritePng(dir + "/fill.png", 40, 8, rtest::Solid(40, 8, 0xFF0000FFu));
        const std::string script = dir + "/bar.res";
        std::ofstream(script) << "Texture fill { filename = \"" << fill << "\" }\n"
                              << "Sprite bar_fill { texture = fill rect = 0, 0, 40, 8 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("bar_fill"), nullptr) << "the test script did not load";
    }

    void TearDown() override
    {
        for (CProgressBar* bar : m_bars)
            DestroyElement(bar);
        g_guiManager = std::move(m_previousManager);
        resources.reset();
        LeaveEngine();
    }

    CProgressBar* Make(const char* spriteName)
    {
        auto* bar = new CProgressBar();
        m_bars.push_back(bar);
        bar->SetName("hidden_progress_bar");
        bar->SetSpriteSource(resources.get());
        if (spriteName)
            bar->SetParamValue("spt_progress_indicator", spriteName);
        bar->Init();
        return bar;
    }

    std::unique_ptr<hgeResourceManager> resources;

private:
    std::unique_ptr<CGuiManager> m_previousManager;
    std::vector<CProgressBar*> m_bars;
};

TEST_F(ProgressBarFixture, TheShownValueRunsAfterTheSetOneAtHalfAUnitASecond)
{
    const struct {
        float from;
        float to;
        bool immediate;
        float seconds;  // to reach it
    } cases[] = {
        {0.0f, 0.8f, false, 1.6f},
        {0.0f, 0.3f, true, 0.0f},
        {1.0f, 0.5f, false, 1.0f},
        {0.0f, 1.5f, false, 3.0f},  // past the full width the value still runs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        CProgressBar* bar = Make("bar_fill");
        bar->SetProgress(c.from, true);
        bar->SetProgress(c.to, c.immediate);
        EXPECT_FLOAT_EQ(bar->GetTarget(), c.to);
        const int frames = static_cast<int>(c.seconds * 10.0f + 0.5f);
        for (int frame = 1; frame < frames; ++frame)
            bar->Animate(0.1f);
        if (frames > 0) {
            // One frame short it is still on its way, by one step.
            EXPECT_NEAR(bar->GetShown(), c.to - (c.to > c.from ? 0.05f : -0.05f), 1e-4f);
            bar->Animate(0.1f);
        }
        EXPECT_NEAR(bar->GetShown(), c.to, 1e-5f);
        bar->Animate(0.1f);
        EXPECT_FLOAT_EQ(bar->GetShown(), c.to) << "it stops at the value";
    }
}

TEST_F(ProgressBarFixture, TheFillIsClippedToTheFractionOfItsWidth)
{
    test::BoundScreenFill stretched;
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = 100.0f;
    state.m[5] = 100.0f;
    CProgressBar* bar = Make("bar_fill");

    const struct {
        float value;
        int lastRedColumn;  // -1: no fill
    } cases[] = {{0.5f, 19}, {0.25f, 9}, {1.0f, 39}, {1.5f, 39}, {0.0f, -1}, {-0.5f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetProgress(c.value, true);
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(kBarBlack);
        bar->Render(state);
        test::FlushBatch();
        if (c.lastRedColumn >= 0) {
            EXPECT_EQ(test::BackBufferPixel(100 + c.lastRedColumn, 104), kBarRed);
        }
        EXPECT_EQ(test::BackBufferPixel(100 + c.lastRedColumn + 1, 104), kBarBlack);
        EXPECT_EQ(test::BackBufferPixel(150, 104), kBarBlack);
        engine->Gfx_EndScene();
    }
}

TEST_F(ProgressBarFixture, WithoutItsFillSpriteTheBarDrawsNoFill)
{
    for (const char* name : {static_cast<const char*>(nullptr), "no_such_sprite"}) {
        CProgressBar* bar = Make(name);
        EXPECT_FALSE(bar->HasIndicator());
    }
    EXPECT_TRUE(Make("bar_fill")->HasIndicator());
}

TEST_F(ProgressBarFixture, TheCoreRegistersTheClassName)
{
    // Registration is process-wide: everything the core registers is put
    // back afterwards.
    const char* const classes[] = {"CBackGround", "CXDialog", "CProgressBar"};
    const int kinds[] = {0, 2};
    std::vector<GuiControlCreator> savedClasses;
    std::vector<GuiControlCreator> savedKinds;
    for (const char* name : classes)
        savedClasses.push_back(GetGuiClassCreator(name));
    for (int kind : kinds)
        savedKinds.push_back(GetGuiTypeCreator(kind));

    RegisterCoreGuiClasses();
    CBaseGui* made = g_guiManager->CreateControl("CProgressBar");
    EXPECT_NE(dynamic_cast<CProgressBar*>(made), nullptr);
    if (made)
        DestroyElement(made);

    for (size_t i = 0; i < savedClasses.size(); ++i)
        RegisterGuiClass(classes[i], savedClasses[i]);
    for (size_t i = 0; i < savedKinds.size(); ++i)
        RegisterGuiType(kinds[i], savedKinds[i]);
}

}  // namespace
