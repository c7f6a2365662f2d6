#include "engine/render/TextureContainer.h"

#include "engine/render/DX11RenderSystem.h"
#include "engine/core/HGE_Impl.h"
#include "platform/Gpu.h"

namespace gpu = platform::gpu;

// ----------------------------------------------------------- the record --

TextureContainer::TextureContainer(int width, int height, int textureKind)
    : imageWidth(width), imageHeight(height), textureWidth(width), textureHeight(height), kind(textureKind)
{
}

TextureContainer::~TextureContainer() = default;

bool TextureContainer::Load(HGE* engine)
{
    return false;
}

void TextureContainer::Unload()
{
}

bool TextureContainer::NeedsLoad() const
{
    return platformHandle == nullptr;
}

const uint8_t* TextureContainer::GetMask(int* width, int* height) const
{
    if (width)
        *width = imageWidth;
    if (height)
        *height = imageHeight;
    return mask.get();
}

int TextureContainer::UpdateMemorySize()
{
    memorySize = NeedsLoad() ? 0 : textureWidth * textureHeight * 4;
    return memorySize;
}

bool TextureContainer::Release()
{
    if (--refCount > 0)
        return false;
    Unload();
    mask.reset();
    maskSize = 0;
    return true;
}

// --------------------------------------------------------- the GPU side --

DX11TextureContainer::DX11TextureContainer(DX11RenderSystem* owner, int width, int height, int textureKind)
    : TextureContainer(width, height, textureKind), m_owner(owner)
{
}

DX11TextureContainer::~DX11TextureContainer()
{
    // The render system may still remember this record as bound.
    if (m_owner)
        m_owner->OnTextureUnloading(this);
    gpu::Release(m_view);
    gpu::Release(m_texture);
}

bool DX11TextureContainer::Load(HGE* engine)
{
    if (!engine)
        return false;
    RenderSystem* renderSystem = static_cast<HGE_Impl*>(engine)->GetRenderSystem();
    if (!renderSystem)
        return false;
    return renderSystem->LoadTextureData(this);
}

void DX11TextureContainer::Unload()
{
    if (!m_view && !m_texture)
        return;
    if (m_owner)
        m_owner->OnTextureUnloading(this);
    gpu::Release(m_view);
    gpu::Release(m_texture);
    m_view = nullptr;
    m_texture = nullptr;
}

bool DX11TextureContainer::NeedsLoad() const
{
    return m_view == nullptr;
}

void DX11TextureContainer::SetGpuObjects(gpu::ShaderResourceView* view, gpu::Texture2D* texture)
{
    gpu::Release(m_view);
    gpu::Release(m_texture);
    m_view = view;
    m_texture = texture;
}
