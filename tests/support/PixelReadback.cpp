#include "support/PixelReadback.h"

#include "engine/render/DX11RenderSystem.h"
#include "engine/core/HGE_Impl.h"
#include "platform/Gpu.h"
#include "support/EngineFixture.h"

namespace test {

void FlushBatch()
{
    if (HGE_Impl* engine = SharedEngine())
        engine->Gfx_RenderLine(-1.0f, -1.0f, -1.0f, -1.0f, 0xFFFFFFFF, 0.5f);
}

std::vector<uint8_t> ReadBackBuffer(int x, int y, int width, int height)
{
    HGE_Impl* engine = SharedEngine();
    if (!engine)
        return {};
    auto* renderSystem = dynamic_cast<DX11RenderSystem*>(engine->GetRenderSystem());
    if (!renderSystem || !renderSystem->GetDeviceResources())
        return {};
    FlushBatch();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (!platform::gpu::ReadPixels(renderSystem->GetDeviceResources()->GetBackBufferView(), x, y, width, height,
                                   rgba.data()))
        return {};
    return rgba;
}

uint32_t BackBufferPixel(int x, int y)
{
    const std::vector<uint8_t> p = ReadBackBuffer(x, y, 1, 1);
    if (p.size() != 4)
        return 0;
    return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

}  // namespace test
