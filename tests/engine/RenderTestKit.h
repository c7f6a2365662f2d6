// Helpers for the render system's tests on the shared engine: the render
// system itself, read-back of the back buffer or a target, a flush that
// changes nothing else, quads, PNG files in scratch folders and a disk
// loader for the engine's resource reads.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/render/DX11RenderSystem.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureContainer.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/DiskFile.h"

namespace rtest {

inline DX11RenderSystem* RS(HGE_Impl* hge)
{
    return static_cast<DX11RenderSystem*>(hge->GetRenderSystem());
}

// The shared engine with its offscreen window (a failure is recorded).
inline HGE_Impl* Engine()
{
    HGE_Impl* hge = test::SharedEngine();
    EXPECT_NE(hge, nullptr);
    return hge;
}

inline bool InTextureList(HGE_Impl* hge, HTEXTURE tex)
{
    for (TextureContainer* t : RS(hge)->GetTextureList())
        if (t == tex)
            return true;
    return false;
}

// RGBA pixels of a whole target, rows top first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> px;

    // 0xRRGGBB.
    uint32_t Rgb(int x, int y) const
    {
        const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    uint8_t Channel(int x, int y, int c) const { return px[(static_cast<size_t>(y) * width + x) * 4 + c]; }
    uint8_t Alpha(int x, int y) const { return Channel(x, y, 3); }
};

inline Picture ReadView(platform::gpu::RenderTargetView* view)
{
    Picture pic;
    platform::gpu::GetRenderTargetSize(view, &pic.width, &pic.height);
    pic.px.resize(static_cast<size_t>(pic.width) * pic.height * 4);
    EXPECT_TRUE(platform::gpu::ReadPixels(view, 0, 0, pic.width, pic.height, pic.px.data()));
    return pic;
}

inline Picture ReadBackBuffer(HGE_Impl* hge)
{
    return ReadView(RS(hge)->GetDeviceResources()->GetBackBufferView());
}

inline Picture ReadTarget(HTARGET target)
{
    return ReadView(static_cast<DX11RenderTarget*>(target)->GetView());
}

// Draws what is batched: a transform change flushes (and the identity view
// is what the tests draw with anyway).
inline void Flush(HGE_Impl* hge)
{
    hge->Gfx_SetTransform();
}

inline uint64_t Draws()
{
    return platform::gpu::GetDrawCallCount();
}

inline hgeQuad Quad(float x0, float y0, float x1, float y1, uint32_t argb, HTEXTURE tex = nullptr,
                    int blend = BLEND_DEFAULT, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1)
{
    hgeQuad q{};
    q.v[0] = {x0, y0, 0.5f, argb, u0, v0, 0, 0};
    q.v[1] = {x1, y0, 0.5f, argb, u1, v0, 0, 0};
    q.v[2] = {x1, y1, 0.5f, argb, u1, v1, 0, 0};
    q.v[3] = {x0, y1, 0.5f, argb, u0, v1, 0, 0};
    q.tex = tex;
    q.blend = blend;
    return q;
}

inline void Draw(HGE_Impl* hge, hgeQuad q)
{
    hge->Gfx_RenderQuad(&q);
}

// A scene on the back buffer with the full clipping rectangle and the
// identity view, cleared to a colour.
inline void BeginPlainScene(HGE_Impl* hge, uint32_t clear = 0xFF000000, HTARGET target = nullptr)
{
    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    hge->Gfx_SetClipping();
    hge->Gfx_SetTransform();
    hge->Gfx_Clear(clear);
}

// w x h pixels of one RGBA colour (0xRRGGBBAA).
inline std::vector<uint8_t> Solid(int w, int h, uint32_t rgba)
{
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(rgba >> 24);
        px[i + 1] = static_cast<uint8_t>(rgba >> 16);
        px[i + 2] = static_cast<uint8_t>(rgba >> 8);
        px[i + 3] = static_cast<uint8_t>(rgba);
    }
    return px;
}

inline std::string WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba)
{
    EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) << path;
    return path;
}

inline std::vector<uint8_t> PngBytes(int w, int h, const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Reads files from the disk for the engine's Resource_Load while it lives
// (the game installs the virtual file system's loader instead).
class DiskLoader {
public:
    explicit DiskLoader(HGE_Impl* hge) : m_hge(hge), m_previous(hge->System_GetStateFuncLoad(HGE_LOADFUNC))
    {
        hge->System_SetStateFuncLoad(HGE_LOADFUNC, Load);
    }
    ~DiskLoader() { m_hge->System_SetStateFuncLoad(HGE_LOADFUNC, m_previous); }
    DiskLoader(const DiskLoader&) = delete;
    DiskLoader& operator=(const DiskLoader&) = delete;

private:
    static void* Load(const char* path, uint32_t* size)
    {
        return test::ReadDiskFile(platform::ResolvePath(path).c_str(), size);
    }

    HGE_Impl* m_hge;
    hgeLoadCallback m_previous;
};

}  // namespace rtest
