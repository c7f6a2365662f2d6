// The gamma overlay: the level's clamping, the quad's colour, and what it
// does to the pixels of a frame drawn under it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SceneDrawKit.h"
#include "engine/render/CursorSprites.h"
#include "engine/services/Service.h"
#include "gamedata/Profile.h"
#include "gamedata/services/ScreenGamma.h"
#include "platform/Gpu.h"
#include "scene/CGammaCorrection.h"
#include "xml/GameParams.h"

namespace {

constexpr uint32_t kGrey = 0xFF808080u;

class GammaCorrection : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        savedLimit = g_gameParams.gamma_correction_limit;
        savedW = g_gameParams.logical_screen_width;
        savedH = g_gameParams.logical_screen_height;
        g_gameParams.logical_screen_width = 1024.0f;
        g_gameParams.logical_screen_height = 768.0f;
        if (CGammaCorrection* g = CGammaCorrection::FindInstance()) {
            hadInstance = true;
            savedLevel = g->GetLevel();
            g->DestroyInstance();
        }
        if (!HasFatalFailure())
            engine->Gfx_Clear(kGrey);
    }
    void TearDown() override
    {
        if (CGammaCorrection* g = CGammaCorrection::FindInstance())
            g->DestroyInstance();
        g_gameParams.gamma_correction_limit = savedLimit;
        g_gameParams.logical_screen_width = savedW;
        g_gameParams.logical_screen_height = savedH;
        if (hadInstance) {
            CGammaCorrection::InitInstance();
            CGammaCorrection::GetInstance()->SetLevel(savedLevel);
        }
        DrawBench::TearDown();
    }

    int savedLimit = -1;
    float savedW = 0.0f;
    float savedH = 0.0f;
    bool hadInstance = false;
    float savedLevel = 50.0f;
};

struct LevelCase {
    float level;
    float stored;
    uint32_t colour;  // of every corner
    uint32_t pixel;   // a grey pixel under the quad
};

TEST_F(GammaCorrection, LevelSetsTheColourAndThePictureFollows)
{
    // Default strength 25: the ends reach alpha 63, 75 gives 31.
    const LevelCase cases[] = {
        {50.0f, 50.0f, 0x00FFFFFFu, 0x808080u},     // neutral: nothing drawn
        {50.0005f, 50.0005f, 0x00FFFFFFu, 0x808080u},
        {100.0f, 100.0f, 0x3FFFFFFFu, 0x9F9F9Fu},
        {150.0f, 100.0f, 0x3FFFFFFFu, 0x9F9F9Fu},
        {75.0f, 75.0f, 0x1FFFFFFFu, 0x8F8F8Fu},
        {0.0f, 0.0f, 0x3F000000u, 0x606060u},
        {-3.0f, 0.0f, 0x3F000000u, 0x606060u},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0x3F000000u, 0x606060u},
    };
    CGammaCorrection::InitInstance();
    CGammaCorrection* gamma = CGammaCorrection::GetInstance();
    EXPECT_EQ(gamma->GetLevel(), 50.0f);
    EXPECT_EQ(gamma->GetStrength(), 25.0f);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        engine->Gfx_Clear(kGrey);
        gamma->SetLevel(c.level);
        EXPECT_EQ(gamma->GetLevel(), c.stored);
        if (c.colour != 0x00FFFFFFu) {
            for (const hgeVertex& v : gamma->GetQuad().v)
                EXPECT_EQ(v.col, c.colour);
        }
        gamma->Render();
        // The whole logical screen, corners included.
        for (auto [x, y] : {std::pair{512, 384}, {0, 0}, {1023, 767}}) {
            const uint32_t px = Pixel(x, y);
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(static_cast<int>((px >> shift) & 0xFF), static_cast<int>(c.pixel & 0xFF), 2)
                    << x << "," << y;
        }
    }
}

TEST_F(GammaCorrection, StrengthIsTheGameParameterFixedAtConstruction)
{
    struct Case {
        int limit;
        float strength;
        uint32_t colourAt100;
    };
    const Case cases[] = {{-1, 25.0f, 0x3FFFFFFFu}, {0, 0.0f, 0x00FFFFFFu}, {100, 100.0f, 0xFFFFFFFFu},
                          {250, 100.0f, 0xFFFFFFFFu}, {-7, 0.0f, 0x00FFFFFFu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        g_gameParams.gamma_correction_limit = c.limit;
        CGammaCorrection::InitInstance();
        CGammaCorrection* gamma = CGammaCorrection::GetInstance();
        EXPECT_EQ(gamma->GetStrength(), c.strength);
        gamma->SetLevel(100.0f);
        EXPECT_EQ(gamma->GetQuad().v[2].col, c.colourAt100);
        // Changing the parameter later does not change a live instance.
        g_gameParams.gamma_correction_limit = 50;
        EXPECT_EQ(CGammaCorrection::GetInstance()->GetStrength(), c.strength);
        gamma->DestroyInstance();
        EXPECT_EQ(CGammaCorrection::FindInstance(), nullptr);
    }
}

TEST_F(GammaCorrection, ZeroStrengthDrawsAFullyTransparentQuad)
{
    g_gameParams.gamma_correction_limit = 0;
    CGammaCorrection::InitInstance();
    CGammaCorrection* gamma = CGammaCorrection::GetInstance();
    gamma->SetLevel(0.0f);
    test::FlushBatch();
    const uint64_t before = platform::gpu::GetDrawCallCount();
    gamma->Render();
    test::FlushBatch();
    EXPECT_GT(platform::gpu::GetDrawCallCount(), before);  // drawn...
    EXPECT_EQ(Pixel(512, 384), 0x808080u);                 // ...but changes nothing
}

TEST_F(GammaCorrection, AFreshInstanceAfterDestroyHasNoSizeUntilInit)
{
    CGammaCorrection::InitInstance();
    CGammaCorrection::GetInstance()->SetLevel(100.0f);
    CGammaCorrection::GetInstance()->DestroyInstance();

    CGammaCorrection* fresh = CGammaCorrection::GetInstance();
    EXPECT_EQ(fresh->GetLevel(), 50.0f);
    fresh->SetLevel(0.0f);
    fresh->Render();
    EXPECT_EQ(Pixel(512, 384), 0x808080u);
    fresh->Init();
    EXPECT_EQ(fresh->GetQuad().v[0].col, 0u);  // Init clears the colour
    fresh->SetLevel(0.0f);
    fresh->Render();
    EXPECT_NE(Pixel(512, 384), 0x808080u);
}

// The profile's brightness reaches the gamma only while one lives: the
// gamma binds itself for its life, so a destroyed one is never asked.
TEST_F(GammaCorrection, TheProfilesBrightnessReachesTheGammaWhileItLives)
{
    // Applying the settings also picks the cursor; it is put back after.
    const int cursor = CursorSprites::GetSelected();
    Profile profile;
    profile.settings.gamma_correction = 80;
    EXPECT_FALSE(Service<ScreenGamma>::IsBound());
    ApplyProfileSettings(&profile);  // nobody to tell: nothing happens

    CGammaCorrection::InitInstance();
    ApplyProfileSettings(&profile);
    EXPECT_EQ(CGammaCorrection::GetInstance()->GetLevel(), 80.0f);

    CGammaCorrection::GetInstance()->DestroyInstance();
    EXPECT_FALSE(Service<ScreenGamma>::IsBound());
    profile.settings.gamma_correction = 20;
    ApplyProfileSettings(&profile);
    EXPECT_EQ(CGammaCorrection::GetInstance()->GetLevel(), 50.0f) << "a fresh gamma starts neutral";
    CursorSprites::Select(cursor);
}

}  // namespace
