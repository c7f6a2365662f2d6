// The render system's scene frame on the shared window: begin clears to the
// scene colour, clears fill the back buffer, scenes do not nest.
#include <gtest/gtest.h>

#include "engine/HGE_Impl.h"
#include "engine/RenderSystem.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

uint32_t PixelAt(int x, int y)
{
    uint32_t argb = 0;
    EXPECT_TRUE(platform::GLReadPixel(x, y, &argb)) << x << "," << y;
    return argb & 0x00FFFFFF;
}

TEST(DX11RenderSystem, SceneStartsLightAquamarineAndClearFillsTheBackBuffer)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);

    ASSERT_TRUE(hge->Gfx_BeginScene(nullptr));
    EXPECT_EQ(PixelAt(0, 0), 0x7FFFD4u);
    EXPECT_EQ(PixelAt(1023, 767), 0x7FFFD4u);

    hge->Gfx_Clear(0xFF102030);
    EXPECT_EQ(PixelAt(0, 0), 0x102030u);
    EXPECT_EQ(PixelAt(512, 700), 0x102030u);
    EXPECT_FALSE(hge->Gfx_BeginScene(nullptr)) << "scenes do not nest";
    hge->Gfx_EndScene();

    // A new scene starts from the scene colour again.
    ASSERT_TRUE(hge->Gfx_BeginScene(nullptr));
    EXPECT_EQ(PixelAt(10, 10), 0x7FFFD4u);
    hge->Gfx_EndScene();
}

TEST(DX11RenderSystem, KeepsTheSettingsTheEngineStoresInIt)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    EXPECT_TRUE(hge->Gfx_IsReady(0));
    EXPECT_EQ(hge->Gfx_GetCurrentTarget(), nullptr);
    const bool windowed = hge->System_GetStateBool(HGE_WINDOWED);
    RenderSystem* rs = hge->GetRenderSystem();
    ASSERT_NE(rs, nullptr);
    EXPECT_FALSE(rs->SetWindowed(windowed)) << "no change, no flip";
    EXPECT_TRUE(rs->SetWindowed(!windowed));
    EXPECT_EQ(hge->System_GetStateBool(HGE_WINDOWED), windowed) << "the engine keeps the flag";
}

}  // namespace
