// The GPU device over GL 3.3 core, checked by its pixels: clears, exact
// quad edges through the render system's projection, textures, both blend
// modes, the alpha-masked programs, render targets sampled as textures,
// and the device's own rules (immutable textures, mapping, failures).
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Gpu.h"
#include "platform/GpuInternal.h"
#include "platform/Platform.h"
#include "support/GpuTestKit.h"

namespace gpu = platform::gpu;
using gputest::Mat4;
using gputest::Rgba;
using gputest::Target;
using gputest::Vertex;

namespace {

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gputest::EnsureDevice());
        cb = gpu::CreateConstantBuffer(3 * 64);
        cbMasked = gpu::CreateConstantBuffer(4 * 64);
        vs = gpu::CreateVertexShader(gpu::ShaderId::DefaultVS);
        vsMasked = gpu::CreateVertexShader(gpu::ShaderId::AlphamaskVS);
        psTextured = gpu::CreatePixelShader(gpu::ShaderId::TexturedPS);
        psColour = gpu::CreatePixelShader(gpu::ShaderId::ColourPS);
        psMaskTextured = gpu::CreatePixelShader(gpu::ShaderId::AlphamaskTexturedPS);
        psMaskColour = gpu::CreatePixelShader(gpu::ShaderId::AlphamaskColourPS);
        layout = gpu::CreateInputLayout(false);
        layoutMasked = gpu::CreateInputLayout(true);
        linear = gpu::CreateSampler(false, false, nullptr);
        alphaBlend = gpu::CreateBlendState(true);
        additive = gpu::CreateBlendState(false);
        rasterizer = gpu::CreateRasterizerState();
        ASSERT_TRUE(cb && cbMasked && vs && vsMasked && psTextured && psColour && psMaskTextured && psMaskColour &&
                    layout && layoutMasked && linear && alphaBlend && additive && rasterizer);

        batch.Bind();
        gpu::SetRasterizerState(rasterizer);
        gpu::SetBlendState(nullptr);
        gpu::SetPSSampler(0, linear);
        gpu::SetPSShaderResource(0, nullptr);
        gpu::SetPSShaderResource(1, nullptr);
        UsePlain(psColour);
        SetMatrices(gputest::Identity(), 64, 64);
    }

    void TearDown() override
    {
        for (gpu::Buffer* b : {cb, cbMasked})
            gpu::Release(b);
        gpu::Release(vs);
        gpu::Release(vsMasked);
        for (gpu::PixelShader* p : {psTextured, psColour, psMaskTextured, psMaskColour})
            gpu::Release(p);
        gpu::Release(layout);
        gpu::Release(layoutMasked);
        gpu::Release(linear);
        gpu::Release(alphaBlend);
        gpu::Release(additive);
        gpu::Release(rasterizer);
    }

    void UsePlain(gpu::PixelShader* ps)
    {
        gpu::SetInputLayout(layout);
        gpu::SetVertexShader(vs);
        gpu::SetPixelShader(ps);
        gpu::SetVSConstantBuffer(0, cb);
    }

    void UseMasked(gpu::PixelShader* ps)
    {
        gpu::SetInputLayout(layoutMasked);
        gpu::SetVertexShader(vsMasked);
        gpu::SetPixelShader(ps);
        gpu::SetVSConstantBuffer(0, cbMasked);
    }

    // Uploads model = identity, the view and the full-target projection of
    // the given size, stored transposed as the render system keeps them;
    // the masked buffer also gets the mask transform as built.
    void SetMatrices(const Mat4& view, int width, int height, const Mat4& mask = gputest::Identity())
    {
        float constants[64];
        const Mat4 parts[4] = {gputest::Identity(), gputest::Transposed(view),
                               gputest::Transposed(gputest::FullTargetProjection(width, height)), mask};
        for (int i = 0; i < 4; ++i)
            std::memcpy(constants + 16 * i, parts[i].m, 64);
        gpu::UpdateConstantBuffer(cb, constants, 3 * 64);
        gpu::UpdateConstantBuffer(cbMasked, constants, 4 * 64);
    }

    // Draws into the target from now on, with the projection of its size.
    void Use(Target& t)
    {
        t.Bind();
        SetMatrices(gputest::Identity(), t.width, t.height);
    }

    void DrawQuad(float x0, float y0, float x1, float y1, uint32_t argb)
    {
        Vertex q[4];
        gputest::Quad(q, x0, y0, x1, y1, argb);
        batch.Draw(q, 1);
    }

    gpu::Buffer* cb = nullptr;
    gpu::Buffer* cbMasked = nullptr;
    gpu::VertexShader* vs = nullptr;
    gpu::VertexShader* vsMasked = nullptr;
    gpu::PixelShader* psTextured = nullptr;
    gpu::PixelShader* psColour = nullptr;
    gpu::PixelShader* psMaskTextured = nullptr;
    gpu::PixelShader* psMaskColour = nullptr;
    gpu::InputLayout* layout = nullptr;
    gpu::InputLayout* layoutMasked = nullptr;
    gpu::SamplerState* linear = nullptr;
    gpu::BlendState* alphaBlend = nullptr;
    gpu::BlendState* additive = nullptr;
    gpu::RasterizerState* rasterizer = nullptr;
    gputest::QuadBatch batch;
};

// Counts the pixels of a target that equal a colour, and checks that they
// fill exactly the rectangle [x0, x1) x [y0, y1).
void ExpectExactRect(Target& t, uint32_t colour, int x0, int y0, int x1, int y1)
{
    const std::vector<uint8_t> pixels = t.ReadAll();
    int inside = 0, outside = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * t.width + x) * 4];
            const bool match = Rgba(p[0], p[1], p[2], p[3]) == colour;
            const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            inside += in && match;
            outside += !in && match;
        }
    EXPECT_EQ(inside, (x1 - x0) * (y1 - y0));
    EXPECT_EQ(outside, 0);
}

TEST_F(GpuTest, ClearFillsTheWholeTargetAndReadsBackTopRowFirst)
{
    Target t(16, 8);
    ASSERT_TRUE(t.rtv);
    t.Clear(1.0f, 0.0f, 128.0f / 255.0f, 1.0f);
    const std::vector<uint8_t> pixels = t.ReadAll();
    for (size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_EQ(Rgba(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]), Rgba(255, 0, 128, 255)) << i;

    // A clear ignores the viewport and any bound state.
    t.Bind();
    gpu::SetViewport(2, 2, 3, 3, 0, 1);
    t.Clear(0, 0, 0, 0);
    EXPECT_EQ(t.Pixel(15, 7), Rgba(0, 0, 0, 0));

    // Outside the target nothing is read.
    uint8_t p[4];
    EXPECT_FALSE(gpu::ReadPixels(t.rtv, 16, 0, 1, 1, p));
    EXPECT_FALSE(gpu::ReadPixels(t.rtv, 0, 0, 17, 1, p));
}

// The projection keeps the render system's half-pixel shift; the device puts
// pixel centres at whole coordinates, so quads land on exact pixels, the
// right way up, with the colour read as 0xAARRGGBB.
TEST_F(GpuTest, QuadThroughTheProjectionCoversExactPixelsTopDown)
{
    Target t(64, 64);
    t.Clear(0, 0, 0, 1);
    Use(t);
    DrawQuad(10, 4, 20, 12, 0xFF3366CC);
    ExpectExactRect(t, Rgba(0x33, 0x66, 0xCC, 0xFF), 10, 4, 20, 12);

    // A non-square target: the projection's height term must be honoured.
    Target wide(48, 20);
    wide.Clear(0, 0, 0, 1);
    Use(wide);
    DrawQuad(0, 0, 5, 3, 0xFFFFFFFF);
    DrawQuad(40, 17, 48, 20, 0xFFFFFFFF);
    const std::vector<uint8_t> pixels = wide.ReadAll();
    int white = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        white += pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255;
    EXPECT_EQ(white, 5 * 3 + 8 * 3);
    EXPECT_EQ(wide.Pixel(0, 0), Rgba(255, 255, 255, 255));
    EXPECT_EQ(wide.Pixel(47, 19), Rgba(255, 255, 255, 255));
    EXPECT_EQ(wide.Pixel(5, 0), Rgba(0, 0, 0, 255));
    EXPECT_EQ(wide.Pixel(39, 19), Rgba(0, 0, 0, 255));
}

// A view matrix with a translation only works when the stored (transposed)
// matrix is uploaded the right way round; rotations pin the sign convention.
TEST_F(GpuTest, ViewMatrixAppliesAsRowVectorTransform)
{
    Target t(64, 64);
    t.Clear(0, 0, 0, 1);
    t.Bind();
    SetMatrices(gputest::Translation(5, 7, 0), 64, 64);
    DrawQuad(10, 10, 20, 20, 0xFFFF0000);
    ExpectExactRect(t, Rgba(255, 0, 0, 255), 15, 17, 25, 27);

    // Rz with rows (cos, sin), (-sin, cos) maps (x, y) to (x cos - y sin,
    // x sin + y cos): a quarter turn sends (10..20, 2..6) to (-6..-2, 10..20),
    // then the translation moves it on screen.
    t.Clear(0, 0, 0, 1);
    SetMatrices(gputest::Mul(gputest::RotationZ(static_cast<float>(M_PI / 2)), gputest::Translation(30, 0, 0)),
                64, 64);
    DrawQuad(10, 2, 20, 6, 0xFF00FF00);
    ExpectExactRect(t, Rgba(0, 255, 0, 255), 24, 10, 28, 20);
}

TEST_F(GpuTest, ViewportPlacesDrawingFromTheTopLeft)
{
    Target t(64, 32);
    t.Clear(0, 0, 0, 1);
    t.Bind();
    // A 20 x 10 viewport at (30, 4) with the projection of a 20 x 10 target:
    // the whole viewport is the quad.
    gpu::SetViewport(30, 4, 20, 10, 0, 1);
    SetMatrices(gputest::Identity(), 20, 10);
    DrawQuad(0, 0, 20, 10, 0xFF0000FF);
    ExpectExactRect(t, Rgba(0, 0, 255, 255), 30, 4, 50, 14);
}

TEST_F(GpuTest, TexturedQuadSamplesTexelCentresAndFiltersLinearly)
{
    // 2 x 2: red, green / blue, white (top row first).
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    gpu::Texture2D* texture = gpu::CreateTexture2D(2, 2, gpu::Usage::Immutable, false, texels, 8);
    gpu::ShaderResourceView* view = gpu::CreateShaderResourceView(texture);
    ASSERT_TRUE(texture && view);
    gpu::Release(texture);  // the view keeps it alive
    gpu::SetPSShaderResource(0, view);
    UsePlain(psTextured);

    Target t(64, 64);
    t.Clear(0, 0, 0, 1);
    t.Bind();
    DrawQuad(10, 10, 12, 12, 0xFFFFFFFF);
    EXPECT_EQ(t.Pixel(10, 10), Rgba(255, 0, 0, 255));
    EXPECT_EQ(t.Pixel(11, 10), Rgba(0, 255, 0, 255));
    EXPECT_EQ(t.Pixel(10, 11), Rgba(0, 0, 255, 255));
    EXPECT_EQ(t.Pixel(11, 11), Rgba(255, 255, 255, 255));

    // The vertex colour multiplies the texel.
    DrawQuad(20, 20, 22, 22, 0xFF808080);
    EXPECT_EQ(t.Pixel(20, 20), Rgba(128, 0, 0, 255));
    EXPECT_EQ(t.Pixel(21, 21), Rgba(128, 128, 128, 255));

    // Stretched to 4 x 4: pixel centres fall at texel 0.25, 0.75, 1.25,
    // 1.75; the edges clamp, the inner pixels mix 3:1.
    DrawQuad(30, 30, 34, 34, 0xFFFFFFFF);
    EXPECT_EQ(t.Pixel(30, 30), Rgba(255, 0, 0, 255));
    const uint32_t mixed = t.Pixel(31, 30);  // 3/4 red + 1/4 green
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 191, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 64, 2);
    EXPECT_EQ(t.Pixel(33, 33), Rgba(255, 255, 255, 255));
    gpu::Release(view);
}

struct BlendCase {
    const char* name;
    bool alpha;
    uint32_t expected;  // 0xRRGGBBAA
};

std::ostream& operator<<(std::ostream& os, const BlendCase& c)
{
    return os << c.name;
}

class GpuBlendTest : public GpuTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(GpuBlendTest, BlendsOverAKnownBackground)
{
    const BlendCase& c = GetParam();
    Target t(16, 16);
    // Background (51, 102, 153, 204).
    t.Clear(0.2f, 0.4f, 0.6f, 0.8f);
    Use(t);
    gpu::SetBlendState(c.alpha ? alphaBlend : additive);
    DrawQuad(0, 0, 16, 16, 0x80FF0000);  // red at alpha 128
    const uint32_t got = t.Pixel(8, 8);
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((c.expected >> shift) & 0xFF), 1)
            << c.name << " channel at bit " << shift;
}

// alpha: src * 0.502 + dst * 0.498; additive: src * 0.502 + dst. Alpha is
// the source alpha in both.
INSTANTIATE_TEST_SUITE_P(Modes, GpuBlendTest,
                         ::testing::Values(BlendCase{"alpha", true, Rgba(153, 51, 76, 128)},
                                           BlendCase{"additive", false, Rgba(179, 102, 153, 128)}),
                         [](const auto& info) { return std::string(info.param.name); });

class GpuMaskTest : public GpuTest, public ::testing::WithParamInterface<gputest::MaskCase> {};

// The mask image covers the middle of the quad (mask coordinates run from
// -0.5 to 1.5); outside it the border colour gives the outside alpha.
TEST_P(GpuMaskTest, MaskAlphaInsideAndOutsideAlphaAround)
{
    const gputest::MaskCase& c = GetParam();
    // 2 x 2 mask: alpha 200, 100 / 50, 0; colours are ignored.
    const uint8_t mask[16] = {9, 9, 9, 200, 9, 9, 9, 100, 9, 9, 9, 50, 9, 9, 9, 0};
    gpu::Texture2D* maskTexture = gpu::CreateTexture2D(2, 2, gpu::Usage::Immutable, false, mask, 0);
    gpu::ShaderResourceView* maskView = gpu::CreateShaderResourceView(maskTexture);
    const uint8_t white[4] = {255, 255, 255, 255};
    gpu::Texture2D* diffuse = gpu::CreateTexture2D(1, 1, gpu::Usage::Immutable, false, white, 0);
    gpu::ShaderResourceView* diffuseView = gpu::CreateShaderResourceView(diffuse);
    const float border[4] = {0, 0, 0, static_cast<float>(c.outsideAlpha) / 255.0f};
    gpu::SamplerState* point = gpu::CreateSampler(true, true, border);
    ASSERT_TRUE(maskView && diffuseView && point);

    gpu::SetPSShaderResource(0, diffuseView);
    gpu::SetPSShaderResource(1, maskView);
    gpu::SetPSSampler(1, point);
    UseMasked(c.textured ? psMaskTextured : psMaskColour);

    Target t(32, 32);
    t.Clear(0, 0, 0, 0);
    Use(t);
    Vertex q[4];
    gputest::Quad(q, 0, 0, 16, 16, 0xFF20A040);
    gputest::SetMaskCoords(q, -0.5f, -0.5f, 1.5f, 1.5f);
    batch.Draw(q, 1);

    // Pixels 4..7 see mask texel (0,0), 8..11 texel (1,0) and so on.
    EXPECT_EQ(t.Pixel(5, 5), Rgba(0x20, 0xA0, 0x40, 200));
    EXPECT_EQ(t.Pixel(10, 5), Rgba(0x20, 0xA0, 0x40, 100));
    EXPECT_EQ(t.Pixel(5, 10), Rgba(0x20, 0xA0, 0x40, 50));
    EXPECT_EQ(t.Pixel(10, 10), Rgba(0x20, 0xA0, 0x40, 0));
    for (auto [x, y] : {std::pair{1, 1}, std::pair{14, 6}, std::pair{6, 14}, std::pair{15, 15}})
        EXPECT_EQ(t.Pixel(x, y), Rgba(0x20, 0xA0, 0x40, c.outsideAlpha)) << x << "," << y;
    EXPECT_EQ(t.Pixel(20, 20), Rgba(0, 0, 0, 0));

    gpu::Release(point);
    gpu::Release(diffuseView);
    gpu::Release(diffuse);
    gpu::Release(maskView);
    gpu::Release(maskTexture);
}

INSTANTIATE_TEST_SUITE_P(Programs, GpuMaskTest, ::testing::ValuesIn(gputest::MaskCases()),
                         gputest::MaskCaseName());

// The mask transform is stored as built: s = dot(row0, p), t = dot(row1, p).
// With the quarter-turn rows (0, -1) and (1, 0), mask coordinates (u, v) in
// (0..1, -1..0) land inside the mask; the transposed reading would put them
// all outside.
TEST_F(GpuTest, MaskTransformRowsRotateTheMaskCoordinates)
{
    const uint8_t opaque[16] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    gpu::Texture2D* maskTexture = gpu::CreateTexture2D(2, 2, gpu::Usage::Immutable, false, opaque, 0);
    gpu::ShaderResourceView* maskView = gpu::CreateShaderResourceView(maskTexture);
    gpu::SamplerState* point = gpu::CreateSampler(true, true, nullptr);
    gpu::SetPSShaderResource(1, maskView);
    gpu::SetPSSampler(1, point);
    UseMasked(psMaskColour);
    Mat4 rotation = gputest::Identity();
    rotation.m[0] = 0, rotation.m[1] = -1;  // row 0: (cos a, -sin a) for a = 90 degrees
    rotation.m[4] = 1, rotation.m[5] = 0;   // row 1: (sin a, cos a)
    SetMatrices(gputest::Identity(), 16, 16, rotation);

    Target t(16, 16);
    t.Clear(0, 0, 0, 0);
    t.Bind();
    Vertex q[4];
    gputest::Quad(q, 0, 0, 16, 16, 0xFFFFFFFF);
    gputest::SetMaskCoords(q, 0.0f, -1.0f, 1.0f, 0.0f);
    batch.Draw(q, 1);
    EXPECT_EQ(t.Pixel(4, 4) & 0xFF, 255u);
    EXPECT_EQ(t.Pixel(12, 12) & 0xFF, 255u);

    gpu::Release(point);
    gpu::Release(maskView);
    gpu::Release(maskTexture);
}

// What is drawn at the top of a render target comes out at the top when the
// target is drawn as a texture.
TEST_F(GpuTest, RenderTargetSamplesTheRightWayUp)
{
    Target source(8, 8);
    source.Clear(0, 0, 0, 1);
    Use(source);
    DrawQuad(0, 0, 8, 2, 0xFFFF0000);  // red band at the top
    DrawQuad(0, 6, 4, 8, 0xFF00FF00);  // green block bottom-left
    EXPECT_EQ(source.Pixel(3, 0), Rgba(255, 0, 0, 255));

    Target dest(32, 32);
    dest.Clear(0, 0, 1, 1);
    Use(dest);
    UsePlain(psTextured);
    gpu::SetPSShaderResource(0, source.srv);
    DrawQuad(10, 20, 18, 28, 0xFFFFFFFF);
    gpu::SetPSShaderResource(0, nullptr);
    EXPECT_EQ(dest.Pixel(10, 20), Rgba(255, 0, 0, 255));
    EXPECT_EQ(dest.Pixel(17, 21), Rgba(255, 0, 0, 255));
    EXPECT_EQ(dest.Pixel(10, 27), Rgba(0, 255, 0, 255));
    EXPECT_EQ(dest.Pixel(17, 27), Rgba(0, 0, 0, 255));
    EXPECT_EQ(dest.Pixel(9, 20), Rgba(0, 0, 255, 255));
}

TEST_F(GpuTest, LinesAndPartialVertexUploads)
{
    Target t(32, 32);
    t.Clear(0, 0, 0, 1);
    Use(t);
    // Two lines along the pixel centres of rows 5 and 9.
    Vertex* v = static_cast<Vertex*>(gpu::Map(batch.vb, true));
    ASSERT_TRUE(v);
    v[0] = {10, 5.5f, 0.5f, 0xFFFFFFFF, 0, 0, 0, 0};
    v[1] = {20, 5.5f, 0.5f, 0xFFFFFFFF, 0, 0, 0, 0};
    v[2] = {10, 9.5f, 0.5f, 0xFFFF0000, 0, 0, 0, 0};
    v[3] = {20, 9.5f, 0.5f, 0xFFFF0000, 0, 0, 0, 0};
    gpu::Unmap(batch.vb);
    gpu::SetTopology(gpu::Topology::LineList);
    // The first draw needs two vertices, the second all four: the rest of
    // the mapped memory must still reach the GPU.
    gpu::Draw(2, 0);
    gpu::Draw(2, 2);
    ExpectExactRect(t, Rgba(255, 255, 255, 255), 10, 5, 20, 6);
    ExpectExactRect(t, Rgba(255, 0, 0, 255), 10, 9, 20, 10);

    // A new map with discard replaces the contents.
    v = static_cast<Vertex*>(gpu::Map(batch.vb, true));
    ASSERT_TRUE(v);
    EXPECT_EQ(gpu::Map(batch.vb, true), nullptr);  // already mapped
    v[0] = {0, 20.5f, 0.5f, 0xFF00FF00, 0, 0, 0, 0};
    v[1] = {4, 20.5f, 0.5f, 0xFF00FF00, 0, 0, 0, 0};
    gpu::Unmap(batch.vb);
    gpu::Draw(2, 0);
    ExpectExactRect(t, Rgba(0, 255, 0, 255), 0, 20, 4, 21);
}

// Batch after batch goes behind the previous one in the vertex storage;
// when a map no longer fits, the storage starts afresh. Every batch must
// still draw its own vertices, across the wrap and when a map outgrows the
// room left after its first draw.
TEST_F(GpuTest, StreamedBatchesEachDrawTheirOwnVertices)
{
    constexpr int kQuads = 99;  // 99 x 128 bytes: not a divisor of the storage
    Target t(kQuads, 24);
    t.Clear(0, 0, 0, 1);
    Use(t);
    auto colourOf = [](int row) { return 0xFF000000u | static_cast<uint32_t>(row * 10 + 5) << 8; };
    auto drawRow = [&](int row, int firstDraw) {
        auto* v = static_cast<Vertex*>(gpu::Map(batch.vb, true));
        ASSERT_TRUE(v);
        for (int x = 0; x < kQuads; ++x)
            gputest::Quad(v + x * 4, static_cast<float>(x), static_cast<float>(row), static_cast<float>(x + 1),
                          static_cast<float>(row + 1), colourOf(row));
        gpu::Unmap(batch.vb);
        // A first draw of a few quads, then the whole row from the same map.
        if (firstDraw > 0)
            gpu::DrawIndexed(static_cast<uint32_t>(firstDraw) * 6, 0, 0);
        gpu::DrawIndexed(kQuads * 6, 0, 0);
    };
    int row = 0;
    bool outgrew = false;
    for (; row < 24; ++row) {
        const uint32_t left = batch.vb->streamBytes - batch.vb->streamEnd;
        // Once the room left holds one quad but not a row, the row's second
        // draw must move the whole map to fresh storage.
        const bool outgrows = left >= 128 && left < kQuads * 128;
        outgrew = outgrew || outgrows;
        drawRow(row, outgrows ? 1 : 0);
    }
    ASSERT_TRUE(outgrew) << "the rows never reached the end of the storage";
    const std::vector<uint8_t> pixels = t.ReadAll();
    int wrong = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < kQuads; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * kQuads + x) * 4];
            const uint32_t want = colourOf(y);
            wrong += Rgba(p[0], p[1], p[2], p[3]) != Rgba(0, (want >> 8) & 0xFF, 0, 255);
        }
    EXPECT_EQ(wrong, 0);
}

// The device binds only what changed since the last draw. Whatever else
// binds on the context must not leave it believing a stale binding: a quad
// drawn with texture A into target T after another path has bound another
// texture or framebuffer shows A, in T.
struct RebindCase {
    const char* name;
    void (*disturb)(gpu::Texture2D* other);
};

// Draws A (red, half opaque) into a fresh target, runs `disturb` with the
// other texture B, draws A again beside the first quad: both must show the
// same half of A's red over black.
class GpuRebindKit : public GpuTest {
protected:
    template <typename Disturb>
    void DrawAAroundADisturbance(Disturb disturb)
    {
        const uint8_t red[4] = {255, 0, 0, 255};
        const uint8_t blue[4] = {0, 0, 255, 255};
        gpu::Texture2D* a = gpu::CreateTexture2D(1, 1, gpu::Usage::Default, false, red, 0);
        gpu::Texture2D* b = gpu::CreateTexture2D(1, 1, gpu::Usage::Default, false, blue, 0);
        gpu::ShaderResourceView* viewA = gpu::CreateShaderResourceView(a);
        ASSERT_TRUE(a && b && viewA);
        Target t(16, 8);
        t.Clear(0, 0, 0, 1);
        Use(t);
        UsePlain(psTextured);
        gpu::SetBlendState(alphaBlend);
        gpu::SetPSShaderResource(0, viewA);
        DrawQuad(0, 0, 4, 4, 0x80FFFFFF);

        disturb(b, t);
        DrawQuad(8, 0, 12, 4, 0x80FFFFFF);
        EXPECT_EQ(t.Pixel(1, 1), t.Pixel(9, 1));
        EXPECT_EQ(t.Pixel(9, 1) >> 8, Rgba(128, 0, 0, 0) >> 8);
        gpu::SetPSShaderResource(0, nullptr);
        gpu::Release(viewA);
        gpu::Release(a);
        gpu::Release(b);
    }
};

class GpuRebindTest : public GpuRebindKit, public ::testing::WithParamInterface<RebindCase> {};

TEST_P(GpuRebindTest, DrawAfterAnotherPathBoundShowsTheRightTexture)
{
    DrawAAroundADisturbance([this](gpu::Texture2D* other, Target& t) {
        GetParam().disturb(other);
        gpu::SetRenderTarget(t.rtv);
    });
}

const RebindCase kRebindCases[] = {
    {"SubresourceUpdate",
     [](gpu::Texture2D* other) {
         const uint8_t green[4] = {0, 255, 0, 255};
         gpu::UpdateSubresource(other, 0, 0, 1, 1, green, 0);
     }},
    {"TextureCreation",
     [](gpu::Texture2D*) { gpu::Release(gpu::CreateTexture2D(2, 2, gpu::Usage::Default, false, nullptr, 0)); }},
    {"DynamicTextureUpload",
     [](gpu::Texture2D*) {
         gpu::Texture2D* dynamic = gpu::CreateTexture2D(1, 1, gpu::Usage::Dynamic, false, nullptr, 0);
         int pitch = 0;
         std::memset(gpu::MapDiscard(dynamic, &pitch), 0x7F, 4);
         gpu::UnmapTexture(dynamic);
         gpu::Release(dynamic);
     }},
    {"OtherTargetClearedAndRead",
     [](gpu::Texture2D*) {
         Target other(4, 4);
         other.Clear(0, 1, 0, 1);
         other.Pixel(0, 0);
     }},
    {"OffscreenBackBufferPresented",
     [](gpu::Texture2D*) {
         // Not the window's size: presenting blits it to the window.
         gpu::CreateSwapChain(gputest::Window(), 40, 30);
         const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
         gpu::ClearRenderTargetView(gpu::GetBackBufferView(), grey);
         gpu::Present(0);
         gpu::DestroySwapChain();
     }},
    {"DirectGLThenForget",
     [](gpu::Texture2D* other) {
         glActiveTexture(GL_TEXTURE0);
         glBindTexture(GL_TEXTURE_2D, other->name);
         glActiveTexture(GL_TEXTURE1);
         glUseProgram(0);
         glDisable(GL_BLEND);
         glBindVertexArray(0);
         glBindBuffer(GL_ARRAY_BUFFER, 0);
         glBindFramebuffer(GL_FRAMEBUFFER, 0);
         glViewport(0, 0, 1, 1);
         gpu::ForgetBindings();
     }},
};

INSTANTIATE_TEST_SUITE_P(Paths, GpuRebindTest, ::testing::ValuesIn(kRebindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A device made again on the same context starts knowing nothing: its
// first draw binds everything, whatever was bound meanwhile.
TEST_F(GpuRebindKit, FirstDrawAfterDeviceRecreationBindsEverything)
{
    DrawAAroundADisturbance([](gpu::Texture2D* other, Target&) {
        gpu::DestroyDevice();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, other->name);
        glDisable(GL_BLEND);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 1, 1);
        // The buffers, textures and sampler outlive the device; the
        // target's framebuffer and the vertex array are made anew.
        ASSERT_EQ(gpu::CreateDevice(gputest::Window()), gpu::kOk);
    });
}

TEST_F(GpuTest, DrawCallsAreCountedOnlyWhenTheyReachTheGpu)
{
    Target t(8, 8);
    Use(t);
    const uint64_t before = gpu::GetDrawCallCount();
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(gpu::GetDrawCallCount(), before + 1);
    gpu::SetRenderTarget(nullptr);
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(gpu::GetDrawCallCount(), before + 1);
}

TEST_F(GpuTest, TextureUsagesFollowDirect3DRules)
{
    // Immutable needs its pixels at birth.
    EXPECT_EQ(gpu::CreateTexture2D(4, 4, gpu::Usage::Immutable, false, nullptr, 0), nullptr);
    EXPECT_EQ(gpu::GetLastError(), gpu::kInvalidArg);
    EXPECT_EQ(gpu::CreateTexture2D(0, 4, gpu::Usage::Default, false, nullptr, 0), nullptr);

    // Only dynamic textures map; a render-target view needs a target texture.
    gpu::Texture2D* plain = gpu::CreateTexture2D(4, 4, gpu::Usage::Default, false, nullptr, 0);
    ASSERT_TRUE(plain);
    int pitch = 0;
    EXPECT_EQ(gpu::MapDiscard(plain, &pitch), nullptr);
    EXPECT_EQ(gpu::CreateRenderTargetView(plain), nullptr);
    gpu::Release(plain);

    // A dynamic texture maps, and what is written is what gets drawn.
    gpu::Texture2D* dynamic = gpu::CreateTexture2D(2, 1, gpu::Usage::Dynamic, false, nullptr, 0);
    ASSERT_TRUE(dynamic);
    auto* memory = static_cast<uint8_t*>(gpu::MapDiscard(dynamic, &pitch));
    ASSERT_TRUE(memory);
    EXPECT_EQ(pitch, 8);
    const uint8_t pixels[8] = {10, 20, 30, 255, 40, 50, 60, 255};
    std::memcpy(memory, pixels, 8);
    gpu::UnmapTexture(dynamic);
    gpu::ShaderResourceView* view = gpu::CreateShaderResourceView(dynamic);
    gpu::SetPSShaderResource(0, view);
    UsePlain(psTextured);
    Target t(8, 8);
    Use(t);
    DrawQuad(0, 0, 2, 1, 0xFFFFFFFF);
    EXPECT_EQ(t.Pixel(0, 0), Rgba(10, 20, 30, 255));
    EXPECT_EQ(t.Pixel(1, 0), Rgba(40, 50, 60, 255));
    gpu::SetPSShaderResource(0, nullptr);
    gpu::Release(view);
    gpu::Release(dynamic);
}

TEST_F(GpuTest, UpdateSubresourceWritesInsideAndIgnoresOutside)
{
    Target t(8, 8);
    t.Clear(0, 0, 0, 0);
    // A 2 x 2 block with a padded row pitch (3 pixels a row).
    const uint8_t block[24] = {1, 2, 3, 4, 5, 6, 7, 8, 99, 99, 99, 99, 9, 10, 11, 12, 13, 14, 15, 16, 99, 99, 99, 99};
    gpu::UpdateSubresource(t.texture, 6, 6, 2, 2, block, 12);
    EXPECT_EQ(t.Pixel(6, 6), Rgba(1, 2, 3, 4));
    EXPECT_EQ(t.Pixel(7, 6), Rgba(5, 6, 7, 8));
    EXPECT_EQ(t.Pixel(6, 7), Rgba(9, 10, 11, 12));
    EXPECT_EQ(t.Pixel(7, 7), Rgba(13, 14, 15, 16));
    // One pixel past the edge: nothing is written at all.
    gpu::UpdateSubresource(t.texture, 7, 0, 2, 2, block, 12);
    EXPECT_EQ(t.Pixel(7, 0), Rgba(0, 0, 0, 0));
}

TEST_F(GpuTest, SimulatedFailuresHitOnlyTheNextCall)
{
    gpu::FailNextCreate(gpu::kOutOfMemory);
    EXPECT_EQ(gpu::CreateVertexBuffer(64), nullptr);
    EXPECT_EQ(gpu::GetLastError(), gpu::kOutOfMemory);
    gpu::Buffer* b = gpu::CreateVertexBuffer(64);
    EXPECT_NE(b, nullptr);
    gpu::Release(b);

    gpu::FailNextPresent(gpu::kDeviceRemoved);
    EXPECT_EQ(gpu::Present(1), gpu::kDeviceRemoved);
}

TEST_F(GpuTest, SwapChainBackBufferKeepsItsViewAcrossResizes)
{
    ASSERT_EQ(gpu::CreateSwapChain(gputest::Window(), 40, 30), gpu::kOk);
    gpu::RenderTargetView* view = gpu::GetBackBufferView();
    ASSERT_TRUE(view);
    int w = 0, h = 0;
    gpu::GetRenderTargetSize(view, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);

    // Draw into the back buffer like any target, then present it.
    const float clear[4] = {0, 0, 0, 1};
    gpu::ClearRenderTargetView(view, clear);
    gpu::SetRenderTarget(view);
    gpu::SetViewport(0, 0, 40, 30, 0, 1);
    SetMatrices(gputest::Identity(), 40, 30);
    DrawQuad(0, 0, 10, 5, 0xFFFFFFFF);
    uint8_t p[4];
    ASSERT_TRUE(gpu::ReadPixels(view, 9, 4, 1, 1, p));
    EXPECT_EQ(Rgba(p[0], p[1], p[2], p[3]), Rgba(255, 255, 255, 255));
    EXPECT_EQ(gpu::Present(0), gpu::kOk);

    ASSERT_EQ(gpu::ResizeSwapChain(0, 7), gpu::kOk);
    EXPECT_EQ(gpu::GetBackBufferView(), view);
    gpu::GetRenderTargetSize(view, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 7);
    gpu::Release(view);  // ignored: the swap chain owns it
    EXPECT_EQ(gpu::GetBackBufferView(), view);
    gpu::DestroySwapChain();
    EXPECT_EQ(gpu::GetBackBufferView(), nullptr);
}

// At the window's size the back buffer is the window's own framebuffer,
// which counts rows from the bottom; at any other size it is offscreen.
// Either way, and across resizes between the two, it draws, clears and
// reads back like every other target: top-left viewport origin, exact
// pixel edges, rows top first.
TEST_F(GpuTest, BackBufferOnTheWindowOrOffscreenKeepsTheTargetConventions)
{
    struct Step {
        int width, height;
        bool onWindow;
    };
    // The test window is 64 x 64.
    const Step steps[] = {{64, 64, true}, {40, 30, false}, {64, 64, true}};
    gpu::RenderTargetView* view = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.width << "x" << step.height);
        if (!view) {
            ASSERT_EQ(gpu::CreateSwapChain(gputest::Window(), step.width, step.height), gpu::kOk);
            view = gpu::GetBackBufferView();
        } else {
            ASSERT_EQ(gpu::ResizeSwapChain(step.width, step.height), gpu::kOk);
            ASSERT_EQ(gpu::GetBackBufferView(), view);
        }
        ASSERT_TRUE(view);
        EXPECT_EQ(gpu::detail::Dev().backBufferOnWindow, step.onWindow);

        const float black[4] = {0, 0, 0, 1};
        gpu::ClearRenderTargetView(view, black);
        gpu::SetRenderTarget(view);
        gpu::SetViewport(0, 0, static_cast<float>(step.width), static_cast<float>(step.height), 0, 1);
        SetMatrices(gputest::Identity(), step.width, step.height);
        DrawQuad(10, 4, 20, 12, 0xFFFF0000);
        // A viewport away from the origin, with the projection of its size.
        gpu::SetViewport(30, 20, 16, 10, 0, 1);
        SetMatrices(gputest::Identity(), 16, 10);
        DrawQuad(0, 0, 4, 2, 0xFF00FF00);

        std::vector<uint8_t> pixels(static_cast<size_t>(step.width) * step.height * 4);
        ASSERT_TRUE(gpu::ReadPixels(view, 0, 0, step.width, step.height, pixels.data()));
        int red = 0, green = 0, strayRed = 0, strayGreen = 0;
        for (int y = 0; y < step.height; ++y)
            for (int x = 0; x < step.width; ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * step.width + x) * 4];
                const uint32_t c = Rgba(p[0], p[1], p[2], p[3]);
                const bool inRed = x >= 10 && x < 20 && y >= 4 && y < 12;
                const bool inGreen = x >= 30 && x < 34 && y >= 20 && y < 22;
                (inRed ? red : strayRed) += c == Rgba(255, 0, 0, 255);
                (inGreen ? green : strayGreen) += c == Rgba(0, 255, 0, 255);
            }
        EXPECT_EQ(red, 10 * 8);
        EXPECT_EQ(strayRed, 0);
        EXPECT_EQ(green, 4 * 2);
        EXPECT_EQ(strayGreen, 0);

        // A part of the picture, read top row first.
        uint8_t column[4 * 4];
        ASSERT_TRUE(gpu::ReadPixels(view, 31, 19, 1, 4, column));
        EXPECT_EQ(Rgba(column[0], column[1], column[2], column[3]), Rgba(0, 0, 0, 255));
        EXPECT_EQ(Rgba(column[4], column[5], column[6], column[7]), Rgba(0, 255, 0, 255));
        EXPECT_EQ(Rgba(column[8], column[9], column[10], column[11]), Rgba(0, 255, 0, 255));
        EXPECT_EQ(Rgba(column[12], column[13], column[14], column[15]), Rgba(0, 0, 0, 255));
        EXPECT_EQ(gpu::Present(0), gpu::kOk);
    }
    gpu::DestroySwapChain();
}

TEST_F(GpuTest, SoftwareRasteriserIsReportedAndAccepted)
{
    // CI runs llvmpipe; the device reports it and works anyway.
    EXPECT_TRUE(gpu::HasDevice());
    if (std::string(gpu::GetAdapterName()).find("llvmpipe") != std::string::npos) {
        EXPECT_TRUE(gpu::IsSoftwareAdapter());
    }
}

}  // namespace

// A texture made on a context that has since been destroyed must never
// delete a texture of the new context that happens to carry the same GL
// number.
TEST(GpuContextTest, HandlesOutliveTheirContextWithoutHarmingTheNextOne)
{
    ASSERT_TRUE(gputest::EnsureDevice());
    platform::WindowDesc desc;
    desc.title = "GPU test, second window";
    desc.width = 16;
    desc.height = 16;
    PlatformWindow* other = platform::CreateMainWindow(desc);
    ASSERT_TRUE(other);
    ASSERT_EQ(gpu::CreateDevice(other), gpu::kOk);
    // A few first, so that the stale number lies ahead of what the other
    // context has used already.
    std::vector<gpu::Texture2D*> before;
    for (int i = 0; i < 8; ++i)
        before.push_back(gpu::CreateTexture2D(1, 1, gpu::Usage::Default, false, nullptr, 0));
    gpu::Texture2D* stale = gpu::CreateTexture2D(4, 4, gpu::Usage::Default, true, nullptr, 0);
    ASSERT_TRUE(stale);
    const unsigned staleName = stale->name;
    platform::DestroyMainWindow(other);  // the context and every name on it go
    EXPECT_FALSE(gpu::HasDevice());

    ASSERT_EQ(gpu::CreateDevice(gputest::Window()), gpu::kOk);
    std::vector<std::unique_ptr<Target>> live;
    Target* twin = nullptr;
    for (int i = 0; i < 64 && !twin; ++i) {
        live.push_back(std::make_unique<Target>(4, 4));
        if (live.back()->texture->name == staleName)
            twin = live.back().get();
    }
    ASSERT_TRUE(twin) << "no texture with the same GL number";
    gpu::Release(stale);
    for (gpu::Texture2D* t : before)
        gpu::Release(t);
    twin->Clear(0, 1, 0, 1);
    EXPECT_EQ(twin->Pixel(2, 2), Rgba(0, 255, 0, 255));
}
