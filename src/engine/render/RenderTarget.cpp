#include "engine/render/RenderTarget.h"

#include "engine/render/DX11Exception.h"
#include "engine/render/DX11RenderSystem.h"
#include "engine/render/RenderLock.h"
#include "engine/render/TextureContainer.h"
#include "platform/Gpu.h"

namespace gpu = platform::gpu;

DX11RenderTarget::DX11RenderTarget(DX11RenderSystem* renderSystem, DX11DeviceResources* deviceResources)
    : m_renderSystem(renderSystem), m_deviceResources(deviceResources)
{
}

DX11RenderTarget::~DX11RenderTarget()
{
    gpu::Release(m_view);
}

void DX11RenderTarget::Create(int w, int h)
{
    width = w;
    height = h;

    RenderLockGuard lock;
    gpu::Texture2D* tex = gpu::CreateTexture2D(w, h, gpu::Usage::Default, true, nullptr, 0);
    if (!tex)
        throw DX::DX11Exception(gpu::GetLastError());
    gpu::RenderTargetView* view = gpu::CreateRenderTargetView(tex);
    if (!view) {
        const int32_t code = gpu::GetLastError();
        gpu::Release(tex);
        throw DX::DX11Exception(code);
    }
    gpu::ShaderResourceView* srv = gpu::CreateShaderResourceView(tex);
    if (!srv) {
        const int32_t code = gpu::GetLastError();
        gpu::Release(view);
        gpu::Release(tex);
        throw DX::DX11Exception(code);
    }
    gpu::Release(m_view);
    m_view = view;

    auto record = m_renderSystem->NewTextureContainer(w, h, 0);
    static_cast<DX11TextureContainer*>(record.get())->SetGpuObjects(srv, tex);
    m_container = m_renderSystem->RegisterTexture(std::move(record), nullptr);
    texture = m_container;
}

void DX11RenderTarget::Release()
{
    if (m_container) {
        m_renderSystem->FreeTexture(m_container);
        m_container = nullptr;
        texture = nullptr;
    }
    gpu::Release(m_view);
    m_view = nullptr;
}
