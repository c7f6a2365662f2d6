#include "engine/ShaderStageSetup.h"

#include <cstring>

#include "engine/DX11Exception.h"
#include "engine/RenderLock.h"
#include "engine/RenderSystemState.h"
#include "platform/Gpu.h"

namespace gpu = platform::gpu;

namespace {

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Answers the new object, or throws with the device's reason.
template <typename T>
T* Made(T* object)
{
    if (!object)
        throw DX::DX11Exception(gpu::GetLastError());
    return object;
}

template <typename T>
void Drop(T*& object)
{
    gpu::Release(object);
    object = nullptr;
}

// model = identity, then the render system's matrices (as it stores them).
void FillConstants(RenderStageHost* host, float* constants, int matrices)
{
    std::memcpy(constants, kIdentity, sizeof kIdentity);
    const float* sources[3] = {kIdentity, kIdentity, kIdentity};
    if (host) {
        sources[0] = host->GetViewMatrix();
        sources[1] = host->GetProjectionMatrix();
        sources[2] = host->GetMaskTransform();
    }
    for (int i = 1; i < matrices; ++i)
        std::memcpy(constants + 16 * i, sources[i - 1] ? sources[i - 1] : kIdentity, sizeof kIdentity);
}

// The diffuse sampler of both pixel stages: linear, clamped.
gpu::SamplerState* MakeDiffuseSampler()
{
    const float border[4] = {0, 0, 0, 0};
    return Made(gpu::CreateSampler(false, false, border));
}

}  // namespace

ShaderStageSetup::ShaderStageSetup(RenderStageHost* host) : m_host(host)
{
}

// ------------------------------------------------------- default vertex --

DefaultVertexStageSetup::~DefaultVertexStageSetup()
{
    DefaultVertexStageSetup::Release();
}

void DefaultVertexStageSetup::Create()
{
    Release();
    m_shader = Made(gpu::CreateVertexShader(gpu::ShaderId::DefaultVS));
    m_layout = Made(gpu::CreateInputLayout(false));
    m_constantBuffer = Made(gpu::CreateConstantBuffer(sizeof m_constants));
}

void DefaultVertexStageSetup::Release()
{
    Drop(m_shader);
    Drop(m_layout);
    Drop(m_constantBuffer);
}

void DefaultVertexStageSetup::Apply()
{
    UpdateConstants();
    RenderLockGuard lock;
    gpu::SetInputLayout(m_layout);
    gpu::SetVertexShader(m_shader);
    gpu::SetVSConstantBuffer(0, m_constantBuffer);
}

void DefaultVertexStageSetup::UpdateConstants()
{
    FillConstants(m_host, m_constants, 3);
    RenderLockGuard lock;
    gpu::UpdateConstantBuffer(m_constantBuffer, m_constants, sizeof m_constants);
}

// ------------------------------------------------------ masked vertex --

AlphamaskVertexStageSetup::~AlphamaskVertexStageSetup()
{
    AlphamaskVertexStageSetup::Release();
}

void AlphamaskVertexStageSetup::Create()
{
    Release();
    m_shader = Made(gpu::CreateVertexShader(gpu::ShaderId::AlphamaskVS));
    m_layout = Made(gpu::CreateInputLayout(true));
    m_constantBuffer = Made(gpu::CreateConstantBuffer(sizeof m_constants));
}

void AlphamaskVertexStageSetup::Release()
{
    Drop(m_shader);
    Drop(m_layout);
    Drop(m_constantBuffer);
}

void AlphamaskVertexStageSetup::Apply()
{
    UpdateConstants();
    RenderLockGuard lock;
    gpu::SetInputLayout(m_layout);
    gpu::SetVertexShader(m_shader);
    gpu::SetVSConstantBuffer(0, m_constantBuffer);
}

void AlphamaskVertexStageSetup::UpdateConstants()
{
    FillConstants(m_host, m_constants, 4);
    RenderLockGuard lock;
    gpu::UpdateConstantBuffer(m_constantBuffer, m_constants, sizeof m_constants);
}

// -------------------------------------------------------- default pixel --

DefaultPixelStageSetup::~DefaultPixelStageSetup()
{
    DefaultPixelStageSetup::Release();
}

void DefaultPixelStageSetup::Create()
{
    Release();
    m_texturedShader = Made(gpu::CreatePixelShader(gpu::ShaderId::TexturedPS));
    m_colourShader = Made(gpu::CreatePixelShader(gpu::ShaderId::ColourPS));
    m_sampler = MakeDiffuseSampler();
}

void DefaultPixelStageSetup::Release()
{
    Drop(m_texturedShader);
    Drop(m_colourShader);
    Drop(m_sampler);
}

void DefaultPixelStageSetup::Apply()
{
    RenderLockGuard lock;
    gpu::SetPixelShader(m_textured ? m_texturedShader : m_colourShader);
    gpu::SetPSSampler(0, m_sampler);
}

void DefaultPixelStageSetup::SetTextured(bool textured)
{
    if (textured == m_textured)
        return;
    m_textured = textured;
    Apply();
}

// --------------------------------------------------------- masked pixel --

AlphamaskPixelStageSetup::~AlphamaskPixelStageSetup()
{
    AlphamaskPixelStageSetup::Release();
}

void AlphamaskPixelStageSetup::Create()
{
    Release();
    m_texturedShader = Made(gpu::CreatePixelShader(gpu::ShaderId::AlphamaskTexturedPS));
    m_colourShader = Made(gpu::CreatePixelShader(gpu::ShaderId::AlphamaskColourPS));
    m_diffuseSampler = MakeDiffuseSampler();
    MaskSampler(m_outsideAlpha);
}

void AlphamaskPixelStageSetup::Release()
{
    Drop(m_texturedShader);
    Drop(m_colourShader);
    Drop(m_diffuseSampler);
    // The entries stay; they are filled again on their next use.
    for (auto& [alpha, sampler] : m_maskSamplers)
        Drop(sampler);
}

void AlphamaskPixelStageSetup::Apply()
{
    RenderLockGuard lock;
    gpu::SetPixelShader(m_textured ? m_texturedShader : m_colourShader);
    gpu::SetPSSampler(0, m_diffuseSampler);
    gpu::SetPSSampler(1, MaskSampler(m_outsideAlpha));
}

void AlphamaskPixelStageSetup::SetTextured(bool textured)
{
    if (textured == m_textured)
        return;
    m_textured = textured;
    Apply();
}

void AlphamaskPixelStageSetup::SetOutsideAlpha(uint8_t alpha)
{
    m_outsideAlpha = alpha;
}

size_t AlphamaskPixelStageSetup::LiveMaskSamplers() const
{
    size_t live = 0;
    for (const auto& [alpha, sampler] : m_maskSamplers)
        live += sampler != nullptr;
    return live;
}

gpu::SamplerState* AlphamaskPixelStageSetup::MaskSampler(uint8_t alpha)
{
    gpu::SamplerState*& entry = m_maskSamplers[alpha];
    if (!entry) {
        // Point sampling inside the mask image; outside it the border gives
        // the outside alpha.
        const float border[4] = {0, 0, 0, static_cast<float>(alpha) / 255.0f};
        entry = Made(gpu::CreateSampler(true, true, border));
    }
    return entry;
}
