// Texture records: every image the engine draws, handed out as the opaque
// HTEXTURE handle (a pointer to one of these).
//
// The render system creates, registers and destroys them (its texture list
// owns them); the engine's hit tests and texture-cache trim read their
// fields and call Load/Unload/NeedsLoad. Textures loaded from a path are
// lazy: the header is read at load, the pixels are decoded and sent to the
// GPU on first bind, and the cache trim may drop the GPU side again (the
// opacity mask stays).
//
// Threads: the texture list is not locked; records are made, freed and
// swept by one thread at a time. GPU work (Load/Unload) runs under the
// render lock taken by the render system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class HGE;
class DX11RenderSystem;

namespace platform::gpu {
struct Texture2D;
struct ShaderResourceView;
}  // namespace platform::gpu

class TextureContainer {
public:
    // Kind bit 0: loaded from a path and reloadable.
    static constexpr int kReloadable = 1;

    TextureContainer(int width, int height, int textureKind);
    virtual ~TextureContainer();
    TextureContainer(const TextureContainer&) = delete;
    TextureContainer& operator=(const TextureContainer&) = delete;

    // Creates the GPU objects; false when that is impossible.
    virtual bool Load(HGE* engine);
    // Drops the GPU objects; the mask stays.
    virtual void Unload();
    // True while the texture has no GPU side.
    virtual bool NeedsLoad() const;

    bool IsReloadable() const { return (kind & kReloadable) != 0; }
    // The opacity mask (null when none) with the image size written out.
    const uint8_t* GetMask(int* width, int* height) const;
    // Bytes the texture holds on the GPU (texture size x 4 while loaded).
    int UpdateMemorySize();
    // Drops one reference; at the last one unloads and frees the mask and
    // answers true (the caller then destroys the record).
    bool Release();

    int refCount = 1;
    void* platformHandle = nullptr;  // reserved; the GPU objects live in the subclass
    int imageWidth = 0;
    int imageHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int kind = 0;
    float factorX = 1.0f;
    float factorY = 1.0f;
    std::string path;
    // One bit a pixel, row-major, most significant bit first: pixel i is bit
    // 7 - (i % 8) of byte i / 8; set = alpha not 0.
    std::unique_ptr<uint8_t[]> mask;
    int maskSize = 0;
    bool flag = false;
    uint32_t lastBoundFrame = 0;  // engine frame number of the last bind
    int memorySize = 0;
};

// The GPU side: a shader-resource view and (for textures that can be
// written) the texture object itself.
class DX11TextureContainer final : public TextureContainer {
public:
    // owner: the render system that registers it (told before the GPU side
    // goes, so it never draws with a dropped view); may be null.
    DX11TextureContainer(DX11RenderSystem* owner, int width, int height, int textureKind);
    ~DX11TextureContainer() override;

    bool Load(HGE* engine) override;
    void Unload() override;
    bool NeedsLoad() const override;

    // Takes over one reference to each (either may be null).
    void SetGpuObjects(platform::gpu::ShaderResourceView* view, platform::gpu::Texture2D* texture);

    platform::gpu::ShaderResourceView* GetView() const { return m_view; }
    platform::gpu::Texture2D* GetTexture() const { return m_texture; }
    // The render system is going away: no more notices.
    void DetachOwner() { m_owner = nullptr; }

private:
    DX11RenderSystem* m_owner;
    platform::gpu::ShaderResourceView* m_view = nullptr;
    platform::gpu::Texture2D* m_texture = nullptr;
};
