// The render system the engine runs on: a 2D immediate-mode batcher over
// the GPU device layer, behind the `RenderSystem` interface.
//
// One dynamic vertex buffer stays mapped while a scene is open; lines and
// quads are appended as 32-byte vertices, and any change of primitive kind,
// texture or blend mode, or a full buffer, flushes the pending primitives
// with one draw call. It owns the device resources, the four shader stages,
// the texture records (its texture list) and the render targets.
//
// Made only by CreateRenderSystem and owned by the engine object. Threads:
// the main thread draws; the loading screen draws from its own thread while
// the main thread keeps off. Every use of the device takes the render lock;
// the batch state itself is not locked, so two threads never draw at once.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/render/DX11DeviceResources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderSystemState.h"

class DefaultVertexStageSetup;
class DefaultPixelStageSetup;
class AlphamaskVertexStageSetup;
class AlphamaskPixelStageSetup;
class VertexStageSetup;
class PixelStageSetup;

namespace platform::gpu {
struct Buffer;
struct BlendState;
struct RasterizerState;
struct ShaderResourceView;
}  // namespace platform::gpu

class DX11RenderSystem final : public RenderSystem, public RenderStageHost {
public:
    // The vertex buffer holds 1000 quads or 2000 lines.
    static constexpr int kVertexBufferBytes = 128000;
    static constexpr int kMaxQuads = 1000;
    static constexpr int kMaxLines = 2000;
    // No texture of either side above this is made.
    static constexpr int kMaxTextureSize = 2048;

    explicit DX11RenderSystem(HGE_Impl* engine);
    ~DX11RenderSystem() override;
    DX11RenderSystem(const DX11RenderSystem&) = delete;
    DX11RenderSystem& operator=(const DX11RenderSystem&) = delete;

    bool Init(HWND window) override;
    void ReleaseStages() override;
    bool BeginScene(HTARGET target) override;
    void EndScene() override;
    bool IsReady(int value) override;
    HTARGET GetCurrentTarget() override;
    void ClearCurrentTarget() override;
    void Clear(uint32_t argb) override;
    void RenderLine(float x1, float y1, float x2, float y2, uint32_t argb, float z) override;
    void RenderTriple(const hgeTriple* triple) override;
    void RenderQuad(hgeQuad* quad) override;
    hgeVertex* StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim) override;
    void FinishBatch(int nprim) override;
    void SetClipping(int x, int y, int w, int h) override;
    void SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) override;
    void SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha) override;

    HTARGET CreateTarget(int width, int height, bool zbuffer, int unused) override;
    void FreeTarget(HTARGET target) override;
    void TargetReserved(int a, int b) override;
    HTEXTURE GetTargetTexture(HTARGET target) override;

    HTEXTURE CreateTexture(int width, int height, int usage, int unused) override;
    HTEXTURE LoadTexture(const char* filename, uint32_t size, bool bMipmap) override;
    void FreeTexture(HTEXTURE tex) override;
    int GetTextureWidth(HTEXTURE tex, bool bOriginal) override;
    int GetTextureHeight(HTEXTURE tex, bool bOriginal) override;
    uint32_t* LockTexture(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height) override;
    void UnlockTexture(HTEXTURE tex) override;
    int TextureReserved(int a, int b) override;
    bool UpdateTexture(int width, int height, const void* pixels, HTEXTURE* tex, int unused) override;
    bool LoadIntoTexture(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height) override;
    bool SetTexturePixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch) override;

    void SetTexture(HTEXTURE tex) override;
    int GetScreenBpp() override;
    void GrabSurface(const char* path) override;
    void Snapshot(const char* filename) override;
    void OnResize(int width, int height) override;
    bool Reset() override;
    void Shutdown() override;
    bool RecreateDeviceObjects() override;
    bool RestoreDeviceObjects() override;
    void SetViewport(int width, int height) override;
    bool SetWindowed(bool windowed) override;
    void SetBoolState2(bool value) override;
    bool GetBoolState2() override;
    void SetBoolState3(bool value) override;
    bool GetBoolState3() override;
    void SetFPS(int fps) override;
    int GetFPS() override;
    void SetScreenBpp(int bpp) override;

    std::unique_ptr<TextureContainer> NewTextureContainer(int width, int height, int kind) override;
    bool LoadTextureData(TextureContainer* tex) override;
    HTEXTURE TextureFromImage(const void* data, uint32_t size, bool unused) override;
    int ReadImageInfo(const char* path, int* width, int* height, int* channels) override;

    // Binds the alpha-mask texture (pixel slot 1).
    void BindMaskTexture(HTEXTURE tex);

    // RenderStageHost.
    DX11DeviceResources* GetDeviceResources() override { return m_deviceResources.get(); }
    const float* GetViewMatrix() const override { return m_viewMatrix; }
    const float* GetProjectionMatrix() const override { return m_projMatrix; }
    const float* GetMaskTransform() const override { return m_maskTransform; }

    // Every live texture, oldest first (the engine's cache trim walks it).
    // The list owns the records.
    const std::list<TextureContainer*>& GetTextureList() const { return m_textures; }
    // Registers a new record: texture size := image size, the path, at the
    // end of the list. Answers it.
    TextureContainer* RegisterTexture(std::unique_ptr<TextureContainer> tex, const char* path);
    // Called by a texture record before its GPU side goes (unload or
    // destruction): pending primitives that use it are drawn first, and the
    // next bind of it is not skipped as redundant.
    void OnTextureUnloading(TextureContainer* tex);

    // State for tests and tools.
    const float* GetCurrentViewport() const { return m_viewport; }
    int GetPendingPrimitives() const { return m_primCount; }
    int GetPrimitiveKind() const { return m_primType; }
    int GetCurrentBlend() const { return m_curBlend; }
    HTEXTURE GetCurrentTexture() const { return m_curTexture; }
    bool IsInScene() const { return m_inScene; }
    bool IsMaskActive() const { return m_maskActive; }
    const DefaultPixelStageSetup* GetDefaultPixelStage() const { return m_defaultPS.get(); }
    const AlphamaskPixelStageSetup* GetMaskPixelStage() const { return m_maskPS.get(); }
    const std::vector<RenderTarget*>& GetTargets() const { return m_targets; }

private:
    void Flush(bool end);
    void SetBlendMode(int blend);
    // Makes a stage pair current and binds it; the pixel stage's textured
    // flag follows the texture bound at that moment.
    void UseStages(VertexStageSetup* vs, PixelStageSetup* ps);
    void ReleaseDeviceObjects();
    void MapVertices();
    platform::gpu::RenderTargetView* CurrentView() const;
    uint32_t FrameNumber() const;
    bool WriteTextureRect(TextureContainer* tex, int x, int y, const void* pixels, int width, int height,
                          int pitch);

    HGE_Impl* m_engine;
    int m_fps = 0;
    int m_screenBpp = 32;
    bool m_boolState2 = false;
    bool m_boolState3 = true;
    std::vector<RenderTarget*> m_targets;  // owned
    HTARGET m_currentTarget = nullptr;
    int m_primCount = 0;
    int m_primType = HGEPRIM_QUADS;
    int m_curBlend = BLEND_DEFAULT;
    HTEXTURE m_curTexture = nullptr;
    std::list<TextureContainer*> m_textures;  // owned
    // Records a restart forgot (callers may still hold them); freed with
    // the render system.
    std::vector<std::unique_ptr<TextureContainer>> m_forgotten;

    bool m_initialised = false;
    std::unique_ptr<DX11DeviceResources> m_deviceResources;
    float m_viewport[6] = {0, 0, 0, 0, 0, 1};
    HWND m_window = nullptr;
    OutputRect m_outputRect{0, 0, 1, 1};
    int m_width = 1;
    int m_height = 1;
    alignas(16) float m_viewMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    alignas(16) float m_projMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    alignas(16) float m_maskTransform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    platform::gpu::Buffer* m_vertexBuffer = nullptr;
    platform::gpu::Buffer* m_indexBuffer = nullptr;
    std::unique_ptr<DefaultVertexStageSetup> m_defaultVS;
    std::unique_ptr<DefaultPixelStageSetup> m_defaultPS;
    std::unique_ptr<AlphamaskVertexStageSetup> m_maskVS;
    std::unique_ptr<AlphamaskPixelStageSetup> m_maskPS;
    VertexStageSetup* m_curVS = nullptr;
    PixelStageSetup* m_curPS = nullptr;
    platform::gpu::RasterizerState* m_rasterizer = nullptr;
    platform::gpu::BlendState* m_alphaBlend = nullptr;
    platform::gpu::BlendState* m_additiveBlend = nullptr;
    hgeVertex* m_vertices = nullptr;  // mapped vertex memory while in scene
    bool m_inScene = false;
    bool m_maskActive = false;
    hgeQuad m_maskQuad{};

    // The texture bound to pixel slot 0, so redundant binds are skipped.
    // m_lastBoundValid is false when nothing is known to be bound (at start,
    // after a restore, after the bound texture dropped its GPU side).
    HTEXTURE m_lastBound = nullptr;
    bool m_lastBoundValid = false;
    platform::gpu::ShaderResourceView* m_boundView = nullptr;
    // The batch's texture dropped its GPU side: the next quad with it binds
    // it again instead of counting it as unchanged.
    bool m_curTextureStale = false;
};
