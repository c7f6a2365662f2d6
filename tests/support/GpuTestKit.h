// Helpers for tests that draw through the GPU device (platform/Gpu.h)
// without the engine: a hidden window with the device on it, the matrices
// the render system builds, hgeVertex-shaped vertices and a small quad
// batch.
//
// The GPU device is process-wide, so the kit and the shared engine
// (EngineFixture.h) take turns: Window() and EnsureDevice() shut the shared
// engine down first, and the engine's next start releases the kit's window
// with whatever device lives on it. The test main also releases the kit's
// window after every test suite, so each suite starts on a fresh window and
// GL context. A kit test therefore makes and destroys only its own window,
// device and swap chain, also when a whole test program runs in one process.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/render/RenderMatrix.h"
#include "platform/Gpu.h"

struct PlatformWindow;

namespace gputest {

// The kit's hidden 64 x 64 window (with its GL context), made on first use
// after the shared engine is shut down.
PlatformWindow* Window();
// Makes sure a device exists on the kit's window; false when none can be had.
bool EnsureDevice();
// Destroys the kit's window and the device on it (the shared engine calls
// this before it starts again); nothing when there is none.
void ReleaseWindow();

// The render system's matrices, shared with the engine.
using ::Mat4;
using ::Identity;
using ::Mul;
using ::Transposed;
using ::Translation;
using ::Scaling;
using ::RotationZ;
using ::OrthoOffCenterLH;
// The render system's projection for a full target of width x height, with
// its half-pixel shift (not transposed).
Mat4 FullTargetProjection(int width, int height);

// The 32-byte hgeVertex.
struct Vertex {
    float x, y, z;
    uint32_t col;
    float tx, ty, tx2, ty2;
};
static_assert(sizeof(Vertex) == 32);

// Corners top-left, top-right, bottom-right, bottom-left of an axis-aligned
// quad, with texture coordinates (u0, v0)-(u1, v1) and mask coordinates
// (m0, n0)-(m1, n1).
void Quad(Vertex out[4], float x0, float y0, float x1, float y1, uint32_t argb, float u0 = 0, float v0 = 0,
          float u1 = 1, float v1 = 1);
void SetMaskCoords(Vertex quad[4], float m0, float n0, float m1, float n1);

// Indices 4k, 4k+1, 4k+2, 4k+2, 4k+3, 4k for quads k = 0..count-1.
std::vector<uint16_t> QuadIndices(int count);

// A render target of its own size, with both views.
struct Target {
    platform::gpu::Texture2D* texture = nullptr;
    platform::gpu::RenderTargetView* rtv = nullptr;
    platform::gpu::ShaderResourceView* srv = nullptr;
    int width = 0, height = 0;

    Target(int w, int h);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    void Clear(float r, float g, float b, float a);
    // Binds it as the render target with a full viewport.
    void Bind();
    // RGBA of one pixel, as 0xRRGGBBAA.
    uint32_t Pixel(int x, int y);
    std::vector<uint8_t> ReadAll();
};

// Vertex and index buffer for up to 100 quads, bound by Bind; Draw uploads
// the quads through a discarding map and draws them with indices.
struct QuadBatch {
    platform::gpu::Buffer* vb = nullptr;
    platform::gpu::Buffer* ib = nullptr;

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    void Bind();
    void Draw(const Vertex* vertices, int quads);
};

// A case of the masked programs: textured or colour-only, and the alpha the
// mask gives outside its image.
struct MaskCase {
    const char* name;
    bool textured;
    uint8_t outsideAlpha;
};
std::ostream& operator<<(std::ostream& os, const MaskCase& c);
// Colour-only and textured, each with outside alpha 0 and 255.
std::vector<MaskCase> MaskCases();
// Test-name generator for parameterised tests over MaskCases.
struct MaskCaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

// Packs 0xRRGGBBAA for comparisons.
inline uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return (r << 24) | (g << 16) | (b << 8) | a;
}

}  // namespace gputest
