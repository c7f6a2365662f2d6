#include "support/GpuTestKit.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace gpu = platform::gpu;

namespace gputest {

namespace {

// The kit's window while a kit test has it; gone again once the shared
// engine comes back.
PlatformWindow* g_window = nullptr;

}  // namespace

PlatformWindow* Window()
{
    // One GPU device a process: the shared engine lets go of its window,
    // device and swap chain before the kit makes its own, so that nothing a
    // kit test does can reach what the engine still points at.
    test::SuspendSharedEngine();
    if (!g_window && platform::InitVideo()) {
        platform::WindowDesc desc;
        desc.title = "GPU test";
        desc.width = 64;
        desc.height = 64;
        g_window = platform::CreateMainWindow(desc);
    }
    return g_window;
}

bool EnsureDevice()
{
    PlatformWindow* window = Window();
    if (gpu::HasDevice())
        return true;
    return window && gpu::CreateDevice(window) == gpu::kOk;
}

void ReleaseWindow()
{
    // The device on the window's context goes with the context.
    platform::DestroyMainWindow(g_window);
    g_window = nullptr;
}

Mat4 FullTargetProjection(int width, int height)
{
    const auto h = static_cast<float>(height);
    return Mul(Mul(Scaling(1, -1, 1), Translation(-0.5f, h + 0.5f, 0)),
               OrthoOffCenterLH(0, static_cast<float>(width), 0, h, 0, 1));
}

void Quad(Vertex out[4], float x0, float y0, float x1, float y1, uint32_t argb, float u0, float v0, float u1, float v1)
{
    out[0] = {x0, y0, 0.5f, argb, u0, v0, 0, 0};
    out[1] = {x1, y0, 0.5f, argb, u1, v0, 0, 0};
    out[2] = {x1, y1, 0.5f, argb, u1, v1, 0, 0};
    out[3] = {x0, y1, 0.5f, argb, u0, v1, 0, 0};
}

void SetMaskCoords(Vertex quad[4], float m0, float n0, float m1, float n1)
{
    quad[0].tx2 = m0, quad[0].ty2 = n0;
    quad[1].tx2 = m1, quad[1].ty2 = n0;
    quad[2].tx2 = m1, quad[2].ty2 = n1;
    quad[3].tx2 = m0, quad[3].ty2 = n1;
}

std::vector<uint16_t> QuadIndices(int count)
{
    std::vector<uint16_t> indices;
    for (int k = 0; k < count; ++k)
        for (int i : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<uint16_t>(4 * k + i));
    return indices;
}

Target::Target(int w, int h) : width(w), height(h)
{
    EnsureDevice();
    texture = gpu::CreateTexture2D(w, h, gpu::Usage::Default, true, nullptr, 0);
    rtv = gpu::CreateRenderTargetView(texture);
    srv = gpu::CreateShaderResourceView(texture);
}

Target::~Target()
{
    gpu::Release(srv);
    gpu::Release(rtv);
    gpu::Release(texture);
}

void Target::Clear(float r, float g, float b, float a)
{
    const float rgba[4] = {r, g, b, a};
    gpu::ClearRenderTargetView(rtv, rgba);
}

void Target::Bind()
{
    gpu::SetRenderTarget(rtv);
    gpu::SetViewport(0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1);
}

uint32_t Target::Pixel(int x, int y)
{
    uint8_t p[4] = {};
    if (!gpu::ReadPixels(rtv, x, y, 1, 1, p))
        return 0xDEADBEEF;
    return Rgba(p[0], p[1], p[2], p[3]);
}

std::vector<uint8_t> Target::ReadAll()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    gpu::ReadPixels(rtv, 0, 0, width, height, pixels.data());
    return pixels;
}

QuadBatch::QuadBatch()
{
    EnsureDevice();
    vb = gpu::CreateVertexBuffer(100 * 4 * sizeof(Vertex));
    const std::vector<uint16_t> indices = QuadIndices(100);
    ib = gpu::CreateIndexBuffer(indices.data(), static_cast<uint32_t>(indices.size()));
}

QuadBatch::~QuadBatch()
{
    gpu::Release(vb);
    gpu::Release(ib);
}

void QuadBatch::Bind()
{
    gpu::SetVertexBuffer(vb, sizeof(Vertex), 0);
    gpu::SetIndexBuffer(ib);
    gpu::SetTopology(gpu::Topology::TriangleList);
}

void QuadBatch::Draw(const Vertex* vertices, int quads)
{
    void* memory = gpu::Map(vb, true);
    if (!memory)
        return;
    std::memcpy(memory, vertices, static_cast<size_t>(quads) * 4 * sizeof(Vertex));
    gpu::Unmap(vb);
    gpu::DrawIndexed(static_cast<uint32_t>(quads) * 6, 0, 0);
}

std::ostream& operator<<(std::ostream& os, const MaskCase& c)
{
    return os << c.name;
}

std::vector<MaskCase> MaskCases()
{
    return {{"Colour0", false, 0}, {"Colour255", false, 255}, {"Textured0", true, 0}, {"Textured255", true, 255}};
}

}  // namespace gputest
