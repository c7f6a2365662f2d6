#include "engine/render/ShaderStageSetup.h"

#include <cstring>

#include "engine/render/DX11Exception.h"
#include "engine/render/RenderLock.h"
#include "engine/render/RenderSystemState.h"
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


}  // namespace

ShaderStageSetup::ShaderStageSetup(RenderStageHost* host) : m_host(host)
{
}

// ------------------------------------------------------- vertex stages --

MatrixVertexStageSetup::MatrixVertexStageSetup(RenderStageHost* host, bool masked)
    : VertexStageSetup(host), m_masked(masked), m_matrices(masked ? 4 : 3)
{
}

MatrixVertexStageSetup::~MatrixVertexStageSetup()
{
    MatrixVertexStageSetup::Release();
}

void MatrixVertexStageSetup::Create()
{
    Release();
    m_shader = Made(gpu::CreateVertexShader(m_masked ? gpu::ShaderId::AlphamaskVS : gpu::ShaderId::DefaultVS));
    m_layout = Made(gpu::CreateInputLayout(m_masked));
    m_constantBuffer = Made(gpu::CreateConstantBuffer(static_cast<uint32_t>(m_matrices * 64)));
}

void MatrixVertexStageSetup::Release()
{
    Drop(m_shader);
    Drop(m_layout);
    Drop(m_constantBuffer);
}

void MatrixVertexStageSetup::Apply()
{
    UpdateConstants();
    RenderLockGuard lock;
    gpu::SetInputLayout(m_layout);
    gpu::SetVertexShader(m_shader);
    gpu::SetVSConstantBuffer(0, m_constantBuffer);
}

void MatrixVertexStageSetup::UpdateConstants()
{
    FillConstants(m_host, m_constants, m_matrices);
    RenderLockGuard lock;
    gpu::UpdateConstantBuffer(m_constantBuffer, m_constants, static_cast<uint32_t>(m_matrices * 64));
}

// -------------------------------------------------------- pixel stages --

TexturedPixelStageSetup::TexturedPixelStageSetup(RenderStageHost* host, bool masked)
    : PixelStageSetup(host), m_masked(masked)
{
}

TexturedPixelStageSetup::~TexturedPixelStageSetup()
{
    TexturedPixelStageSetup::Release();
}

void TexturedPixelStageSetup::Create()
{
    TexturedPixelStageSetup::Release();
    m_texturedShader =
        Made(gpu::CreatePixelShader(m_masked ? gpu::ShaderId::AlphamaskTexturedPS : gpu::ShaderId::TexturedPS));
    m_colourShader =
        Made(gpu::CreatePixelShader(m_masked ? gpu::ShaderId::AlphamaskColourPS : gpu::ShaderId::ColourPS));
    // Linear and clamped.
    const float border[4] = {0, 0, 0, 0};
    m_diffuseSampler = Made(gpu::CreateSampler(false, false, border));
}

void TexturedPixelStageSetup::Release()
{
    Drop(m_texturedShader);
    Drop(m_colourShader);
    Drop(m_diffuseSampler);
}

void TexturedPixelStageSetup::Apply()
{
    RenderLockGuard lock;
    gpu::SetPixelShader(m_textured ? m_texturedShader : m_colourShader);
    gpu::SetPSSampler(0, m_diffuseSampler);
}

void TexturedPixelStageSetup::SetTextured(bool textured)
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
    TexturedPixelStageSetup::Create();
    MaskSampler(m_outsideAlpha);
}

void AlphamaskPixelStageSetup::Release()
{
    TexturedPixelStageSetup::Release();
    // The entries stay; they are filled again on their next use.
    for (auto& [alpha, sampler] : m_maskSamplers)
        Drop(sampler);
}

void AlphamaskPixelStageSetup::Apply()
{
    RenderLockGuard lock;
    TexturedPixelStageSetup::Apply();
    gpu::SetPSSampler(1, MaskSampler(m_outsideAlpha));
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
