// The shader stages drive the device: applied pairs draw with the render
// system's matrices, the textured flag picks the program, the masked pair
// honours the outside alpha through its sampler cache, and creation
// failures throw with the device's code.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <functional>
#include <memory>

#include "engine/render/DX11Exception.h"
#include "engine/render/RenderSystemState.h"
#include "engine/render/ShaderStageSetup.h"
#include "platform/Gpu.h"
#include "support/GpuTestKit.h"

namespace gpu = platform::gpu;
using gputest::Mat4;
using gputest::Rgba;
using gputest::Target;
using gputest::Vertex;

namespace {

// Keeps matrices the way the render system does: view and projection
// transposed, the mask transform as built.
class FakeHost final : public RenderStageHost {
public:
    FakeHost() { SetView(gputest::Identity()); }
    DX11DeviceResources* GetDeviceResources() override { return nullptr; }
    const float* GetViewMatrix() const override { return m_view.m; }
    const float* GetProjectionMatrix() const override { return m_projection.m; }
    const float* GetMaskTransform() const override { return m_mask.m; }

    void SetView(const Mat4& view) { m_view = gputest::Transposed(view); }
    void SetTargetSize(int w, int h) { m_projection = gputest::Transposed(gputest::FullTargetProjection(w, h)); }
    void SetMask(const Mat4& mask) { m_mask = mask; }

private:
    Mat4 m_view = gputest::Identity();
    Mat4 m_projection = gputest::Identity();
    Mat4 m_mask = gputest::Identity();
};

class ShaderStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gputest::EnsureDevice());
        blend = gpu::CreateBlendState(true);
        gpu::SetBlendState(nullptr);
        gpu::SetPSShaderResource(0, nullptr);
        gpu::SetPSShaderResource(1, nullptr);
        batch.Bind();
        host.SetTargetSize(32, 32);
    }
    void TearDown() override
    {
        gpu::SetPSShaderResource(0, nullptr);
        gpu::SetPSShaderResource(1, nullptr);
        gpu::Release(blend);
    }

    void DrawQuad(float x0, float y0, float x1, float y1, uint32_t argb, float mask0 = 0, float mask1 = 0)
    {
        Vertex q[4];
        gputest::Quad(q, x0, y0, x1, y1, argb);
        gputest::SetMaskCoords(q, mask0, mask0, mask1, mask1);
        batch.Draw(q, 1);
    }

    FakeHost host;
    gputest::QuadBatch batch;
    gpu::BlendState* blend = nullptr;
};

// A texture of one colour with its view.
struct SolidTexture {
    gpu::Texture2D* texture = nullptr;
    gpu::ShaderResourceView* view = nullptr;
    SolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    {
        const uint8_t rgba[4] = {r, g, b, a};
        texture = gpu::CreateTexture2D(1, 1, gpu::Usage::Immutable, false, rgba, 0);
        view = gpu::CreateShaderResourceView(texture);
    }
    ~SolidTexture()
    {
        gpu::Release(view);
        gpu::Release(texture);
    }
};

TEST_F(ShaderStageTest, DefaultPairDrawsWithTheRenderSystemsMatrices)
{
    DefaultVertexStageSetup vs(&host);
    DefaultPixelStageSetup ps(&host);
    ASSERT_NO_THROW(vs.Create());
    ASSERT_NO_THROW(ps.Create());
    ps.SetTextured(false);
    vs.Apply();
    ps.Apply();

    Target t(32, 32);
    t.Clear(0, 0, 0, 1);
    t.Bind();
    DrawQuad(2, 3, 6, 8, 0xFF00FF00);
    EXPECT_EQ(t.Pixel(2, 3), Rgba(0, 255, 0, 255));
    EXPECT_EQ(t.Pixel(5, 7), Rgba(0, 255, 0, 255));
    EXPECT_EQ(t.Pixel(6, 8), Rgba(0, 0, 0, 255));

    // A new view reaches the GPU through UpdateConstants alone.
    host.SetView(gputest::Translation(10, 12, 0));
    vs.UpdateConstants();
    t.Clear(0, 0, 0, 1);
    DrawQuad(2, 3, 6, 8, 0xFF00FF00);
    EXPECT_EQ(t.Pixel(12, 15), Rgba(0, 255, 0, 255));
    EXPECT_EQ(t.Pixel(15, 19), Rgba(0, 255, 0, 255));
    EXPECT_EQ(t.Pixel(2, 3), Rgba(0, 0, 0, 255));
    // model = identity, then view and projection as the host stores them.
    EXPECT_EQ(std::memcmp(vs.GetConstants(), gputest::Identity().m, 64), 0);
    EXPECT_EQ(std::memcmp(vs.GetConstants() + 16, host.GetViewMatrix(), 64), 0);
    EXPECT_EQ(std::memcmp(vs.GetConstants() + 32, host.GetProjectionMatrix(), 64), 0);
}

TEST_F(ShaderStageTest, SetTexturedChoosesTheProgramAndReappliesOnChange)
{
    DefaultVertexStageSetup vs(&host);
    DefaultPixelStageSetup ps(&host);
    vs.Create();
    ps.Create();
    EXPECT_TRUE(ps.IsTextured());
    vs.Apply();
    ps.Apply();
    SolidTexture red(255, 0, 0, 255);
    gpu::SetPSShaderResource(0, red.view);

    Target t(32, 32);
    t.Clear(0, 0, 0, 1);
    t.Bind();
    DrawQuad(0, 0, 4, 4, 0xFF808080);
    EXPECT_EQ(t.Pixel(1, 1), Rgba(128, 0, 0, 255));  // texel times colour

    ps.SetTextured(false);  // applies at once
    DrawQuad(0, 0, 4, 4, 0xFF808080);
    EXPECT_EQ(t.Pixel(1, 1), Rgba(128, 128, 128, 255));  // colour alone

    // An unchanged flag binds nothing: another stage's program stays.
    AlphamaskVertexStageSetup maskedVs(&host);
    AlphamaskPixelStageSetup masked(&host);
    maskedVs.Create();
    masked.Create();
    masked.SetTextured(false);
    maskedVs.Apply();
    masked.Apply();
    ps.SetTextured(false);
    gpu::SetPSShaderResource(1, nullptr);
    DrawQuad(0, 0, 4, 4, 0xFF808080, 5, 6);  // outside the (empty) mask: alpha 0
    EXPECT_EQ(t.Pixel(1, 1), Rgba(128, 128, 128, 0));
}

class MaskedStageTest : public ShaderStageTest,
                        public ::testing::WithParamInterface<gputest::MaskCase> {};

// Pixels outside the mask image keep their alpha with outside alpha 255 and
// vanish with 0; inside, the mask's alpha multiplies the colour's.
TEST_P(MaskedStageTest, OutsideAlphaDecidesPixelsBeyondTheMask)
{
    const gputest::MaskCase& c = GetParam();
    AlphamaskVertexStageSetup vs(&host);
    AlphamaskPixelStageSetup ps(&host);
    vs.Create();
    ps.Create();
    ps.SetTextured(c.textured);
    ps.SetOutsideAlpha(c.outsideAlpha);
    vs.Apply();
    ps.Apply();
    SolidTexture white(255, 255, 255, 255);
    SolidTexture mask(0, 0, 0, 128);
    gpu::SetPSShaderResource(0, white.view);
    gpu::SetPSShaderResource(1, mask.view);
    gpu::SetBlendState(blend);

    Target t(32, 32);
    t.Clear(0, 0, 1, 1);  // blue background
    t.Bind();
    // Mask coordinates -1..2 over 0..24: the mask image covers 8..16.
    DrawQuad(0, 0, 24, 24, 0xFFFF0000, -1, 2);
    const uint32_t inside = t.Pixel(12, 12);
    EXPECT_NEAR(static_cast<int>(inside >> 24), 128, 1);         // red at alpha 128/255
    EXPECT_NEAR(static_cast<int>((inside >> 8) & 0xFF), 127, 1);  // over blue
    const uint32_t outside = t.Pixel(2, 20);
    if (c.outsideAlpha == 255)
        EXPECT_EQ(outside >> 8, 0xFF0000u);  // kept: red
    else
        EXPECT_EQ(outside >> 8, 0x0000FFu);  // vanished: the background
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskedStageTest, ::testing::ValuesIn(gputest::MaskCases()),
                         gputest::MaskCaseName());

TEST_F(ShaderStageTest, OutsideAlphaTakesEffectAtTheNextApply)
{
    AlphamaskVertexStageSetup vs(&host);
    AlphamaskPixelStageSetup ps(&host);
    vs.Create();
    ps.Create();
    ps.SetTextured(false);
    vs.Apply();
    ps.Apply();
    Target t(32, 32);
    t.Clear(0, 0, 0, 0);
    t.Bind();
    ps.SetOutsideAlpha(255);
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF, 5, 6);
    EXPECT_EQ(t.Pixel(1, 1) & 0xFF, 0u);
    ps.Apply();
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF, 5, 6);
    EXPECT_EQ(t.Pixel(1, 1) & 0xFF, 255u);
}

TEST_F(ShaderStageTest, MaskSamplersAreCachedPerOutsideAlphaAndRefilledAfterRelease)
{
    AlphamaskPixelStageSetup ps(&host);
    ps.Create();
    EXPECT_EQ(ps.MaskSamplerEntries(), 1u);  // for the current alpha, 0
    EXPECT_EQ(ps.LiveMaskSamplers(), 1u);
    ps.SetOutsideAlpha(255);
    ps.Apply();
    ps.Apply();
    ps.SetOutsideAlpha(0);
    ps.Apply();
    EXPECT_EQ(ps.MaskSamplerEntries(), 2u);
    EXPECT_EQ(ps.LiveMaskSamplers(), 2u);

    ps.Release();
    EXPECT_EQ(ps.MaskSamplerEntries(), 2u);  // emptied, not removed
    EXPECT_EQ(ps.LiveMaskSamplers(), 0u);
    ps.SetOutsideAlpha(255);
    ps.Create();
    EXPECT_EQ(ps.LiveMaskSamplers(), 1u);
    ps.Apply();
    EXPECT_EQ(ps.MaskSamplerEntries(), 2u);
}

TEST_F(ShaderStageTest, FlagsSurviveReleaseAndRecreationAndStayPerStage)
{
    DefaultPixelStageSetup plain(&host);
    AlphamaskPixelStageSetup masked(&host);
    plain.Create();
    masked.Create();
    plain.SetTextured(false);
    masked.SetOutsideAlpha(7);
    EXPECT_TRUE(masked.IsTextured());  // not carried over from the plain stage
    plain.Release();
    masked.Release();
    plain.Create();
    masked.Create();
    EXPECT_FALSE(plain.IsTextured());
    EXPECT_EQ(masked.GetOutsideAlpha(), 7);
}

struct FailCase {
    const char* name;
    std::function<std::unique_ptr<ShaderStageSetup>(RenderStageHost*)> make;
};

std::ostream& operator<<(std::ostream& os, const FailCase& c)
{
    return os << c.name;
}

class StageCreateFailure : public ShaderStageTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(StageCreateFailure, ThrowsWithTheDeviceCode)
{
    std::unique_ptr<ShaderStageSetup> stage = GetParam().make(&host);
    gpu::FailNextCreate(gpu::kOutOfMemory);
    try {
        stage->Create();
        FAIL() << "no exception";
    } catch (const DX::DX11Exception& e) {
        EXPECT_EQ(e.GetResult(), gpu::kOutOfMemory);
    }
    // The device is fine afterwards: the next attempt succeeds.
    EXPECT_NO_THROW(stage->Create());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageCreateFailure,
    ::testing::Values(
        FailCase{"DefaultVertex", [](RenderStageHost* h) { return std::make_unique<DefaultVertexStageSetup>(h); }},
        FailCase{"AlphamaskVertex",
                 [](RenderStageHost* h) { return std::make_unique<AlphamaskVertexStageSetup>(h); }},
        FailCase{"DefaultPixel", [](RenderStageHost* h) { return std::make_unique<DefaultPixelStageSetup>(h); }},
        FailCase{"AlphamaskPixel",
                 [](RenderStageHost* h) { return std::make_unique<AlphamaskPixelStageSetup>(h); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
