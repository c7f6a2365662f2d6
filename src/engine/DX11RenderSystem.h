// The render system the engine runs on: an OpenGL context on the main
// window, behind the `RenderSystem` interface.
//
// For now it is the least working body: it owns the context, clears and
// presents the back buffer and keeps the settings the engine stores in it;
// lines, quads, textures and targets are accepted and not drawn yet.
//
// Made only by CreateRenderSystem and owned by the engine object. Threads:
// the main thread, and the loading screen while it holds the render lock.
#pragma once

#include "engine/RenderSystem.h"

class DX11RenderSystem final : public RenderSystem {
public:
    explicit DX11RenderSystem(HGE_Impl* engine);
    ~DX11RenderSystem() override;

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
    void GrabSurface(int value) override;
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

    // Binds the alpha-mask texture.
    void BindMaskTexture(HTEXTURE tex);

private:
    HGE_Impl* m_engine;
    int m_fps = 0;
    int m_screenBpp = 32;
    bool m_boolState2 = false;
    bool m_boolState3 = true;
    HTARGET m_currentTarget = nullptr;

    bool m_initialised = false;
    bool m_hasContext = false;
    HWND m_window = nullptr;
    int m_width = 1;
    int m_height = 1;
    bool m_inScene = false;
};
