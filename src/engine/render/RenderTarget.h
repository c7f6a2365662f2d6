// Render targets: textures the renderer can draw into, handed out as the
// opaque HTARGET handle (a pointer to one of these).
//
// The render system creates and destroys them (its target list owns them);
// the target's picture is an ordinary texture record, registered in the
// render system's texture list, so it can be drawn like any other texture.
//
// Threads: as the render system (the drawing thread; device work under the
// render lock).
#pragma once

class TextureContainer;
class DX11RenderSystem;
class DX11DeviceResources;

namespace platform::gpu {
struct RenderTargetView;
}

class RenderTarget {
public:
    RenderTarget() = default;
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Gives back what the target holds of the render system (its texture).
    virtual void Release() {}

    int width = 0;
    int height = 0;
    TextureContainer* texture = nullptr;
};

class DX11RenderTarget final : public RenderTarget {
public:
    DX11RenderTarget(DX11RenderSystem* renderSystem, DX11DeviceResources* deviceResources);
    ~DX11RenderTarget() override;

    // Frees the texture through the render system and drops the view.
    void Release() override;
    // Makes the GPU texture with its views and registers its texture
    // record; throws DX::DX11Exception when the device refuses.
    virtual void Create(int w, int h);

    platform::gpu::RenderTargetView* GetView() const { return m_view; }

private:
    DX11RenderSystem* m_renderSystem;
    DX11DeviceResources* m_deviceResources;
    TextureContainer* m_container = nullptr;  // the same record as `texture`
    platform::gpu::RenderTargetView* m_view = nullptr;
};
