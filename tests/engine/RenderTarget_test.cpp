// Render targets on the shared engine: creation registers their texture,
// scenes on a target clear and draw into it (not the back buffer), and the
// picture drawn as a texture comes out the right way up.
#include "RenderTestKit.h"
#include "engine/render/DX11Exception.h"

namespace {

using rtest::Draw;
using rtest::Engine;
using rtest::InTextureList;
using rtest::Quad;

TEST(RenderTarget, CreationRegistersItsTextureAndFreeingRemovesIt)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTARGET target = hge->Target_Create(64, 32, true, 0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width, 64);
    EXPECT_EQ(target->height, 32);
    HTEXTURE tex = hge->Target_GetTexture(target);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex, target->texture);
    EXPECT_TRUE(InTextureList(hge, tex));
    EXPECT_EQ(hge->Texture_GetWidth(tex), 64);
    EXPECT_EQ(hge->Texture_GetHeight(tex, true), 32);
    EXPECT_EQ(tex->kind, 0);
    EXPECT_FALSE(tex->NeedsLoad());

    hge->Target_Free(target);
    EXPECT_FALSE(InTextureList(hge, tex));
    EXPECT_TRUE(rtest::RS(hge)->GetTargets().empty());
    // Unknown (or already freed) targets are ignored.
    EXPECT_EQ(hge->Target_GetTexture(target), nullptr);
    hge->Target_Free(target);
    EXPECT_EQ(hge->Target_GetTexture(nullptr), nullptr);
}

TEST(RenderTarget, ScenesDrawIntoTheTargetWhichSamplesTheRightWayUp)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTARGET target = hge->Target_Create(64, 64, false, 0);
    ASSERT_NE(target, nullptr);

    // The back buffer gets a known colour first.
    rtest::BeginPlainScene(hge, 0xFF000000);
    hge->Gfx_EndScene();

    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    EXPECT_EQ(hge->Gfx_GetCurrentTarget(), target);
    EXPECT_EQ(rtest::ReadTarget(target).Rgb(63, 63), 0x7FFFD4u) << "a scene starts light aquamarine";
    // The clipping rectangle of a target is the target's size.
    hge->Gfx_SetClipping();
    const float* vp = rtest::RS(hge)->GetCurrentViewport();
    EXPECT_EQ(vp[2], 64.0f);
    EXPECT_EQ(vp[3], 64.0f);
    hge->Gfx_Clear(0xFF0000FF);
    // Red in the top-left corner, green along the bottom.
    Draw(hge, Quad(0, 0, 16, 8, 0xFFFF0000));
    Draw(hge, Quad(0, 56, 64, 64, 0xFF00FF00));
    const uint64_t before = rtest::Draws();
    hge->Gfx_EndScene();
    EXPECT_EQ(rtest::Draws(), before + 1);
    EXPECT_EQ(hge->Gfx_GetCurrentTarget(), target) << "the target stays current after its scene";

    const rtest::Picture inTarget = rtest::ReadTarget(target);
    EXPECT_EQ(inTarget.Rgb(0, 0), 0xFF0000u);
    EXPECT_EQ(inTarget.Rgb(15, 7), 0xFF0000u);
    EXPECT_EQ(inTarget.Rgb(16, 7), 0x0000FFu);
    EXPECT_EQ(inTarget.Rgb(10, 60), 0x00FF00u);
    EXPECT_EQ(rtest::ReadBackBuffer(hge).Rgb(5, 5), 0u) << "the back buffer is untouched";

    // Drawn as a texture at (300, 200), one texel per pixel.
    rtest::BeginPlainScene(hge, 0xFF000000);
    EXPECT_EQ(hge->Gfx_GetCurrentTarget(), nullptr);
    Draw(hge, Quad(300, 200, 364, 264, 0xFFFFFFFF, hge->Target_GetTexture(target)));
    rtest::Flush(hge);
    const rtest::Picture screen = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();
    EXPECT_EQ(screen.Rgb(300, 200), 0xFF0000u);
    EXPECT_EQ(screen.Rgb(315, 207), 0xFF0000u);
    EXPECT_EQ(screen.Rgb(316, 207), 0x0000FFu);
    EXPECT_EQ(screen.Rgb(310, 260), 0x00FF00u);
    EXPECT_EQ(screen.Rgb(310, 210), 0x0000FFu);

    hge->Target_Free(target);
}

TEST(RenderTarget, EndingASceneOnATargetPresentsNothing)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTARGET target = hge->Target_Create(8, 8, false, 0);
    ASSERT_NE(target, nullptr);
    // A present now would fail and throw.
    platform::gpu::FailNextPresent(platform::gpu::kFail);
    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    EXPECT_NO_THROW(hge->Gfx_EndScene());
    ASSERT_TRUE(hge->Gfx_BeginScene(nullptr));
    EXPECT_THROW(hge->Gfx_EndScene(), DX::DX11Exception) << "the back buffer's scene presents";
    platform::gpu::FailNextPresent(platform::gpu::kOk);
    hge->Target_Free(target);
}

TEST(RenderTarget, GrabSurfaceOfATargetKeepsItsAlpha)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTARGET target = hge->Target_Create(16, 8, false, 0);
    ASSERT_NE(target, nullptr);
    const std::string path = test::ScratchDir() + "/target.png";
    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    hge->Gfx_SetClipping();
    hge->Gfx_Clear(0x00000000);
    Draw(hge, Quad(0, 0, 4, 4, 0x80FFFFFF));
    hge->Gfx_EndScene();
    hge->Gfx_GrabSurface(path.c_str());

    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    EXPECT_NEAR(px[3], 128, 1) << "the drawn corner";
    EXPECT_EQ(px[(7 * 16 + 15) * 4 + 3], 0) << "cleared to transparent";
    stbi_image_free(px);
    hge->Gfx_ClearCurrentTarget();
    hge->Target_Free(target);
}

}  // namespace
