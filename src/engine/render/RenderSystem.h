// The render system: the engine's only path to the GPU.
//
// The engine object owns one instance, made by CreateRenderSystem when the
// engine is constructed; its Gfx_*, Target_* and Texture_* operations
// forward here one to one. Everything above draws lines and textured quads
// in screen pixels through it.
//
// Threads: the main thread draws; the loading screen may draw from its own
// thread while it holds the render lock.
#pragma once

#include <memory>

#include "engine/core/hge.h"

class HGE_Impl;

class RenderSystem {
public:
    virtual ~RenderSystem() = default;

    virtual bool Init(HWND window) = 0;
    virtual void ReleaseStages() = 0;
    virtual bool BeginScene(HTARGET target) = 0;
    virtual void EndScene() = 0;
    virtual bool IsReady(int value) = 0;
    virtual HTARGET GetCurrentTarget() = 0;
    virtual void ClearCurrentTarget() = 0;
    virtual void Clear(uint32_t argb) = 0;
    virtual void RenderLine(float x1, float y1, float x2, float y2, uint32_t argb, float z) = 0;
    virtual void RenderTriple(const hgeTriple* triple) = 0;
    virtual void RenderQuad(hgeQuad* quad) = 0;
    virtual hgeVertex* StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim) = 0;
    virtual void FinishBatch(int nprim) = 0;
    virtual void SetClipping(int x, int y, int w, int h) = 0;
    virtual void SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) = 0;
    virtual void SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha) = 0;

    virtual HTARGET CreateTarget(int width, int height, bool zbuffer, int unused) = 0;
    virtual void FreeTarget(HTARGET target) = 0;
    virtual void TargetReserved(int a, int b) = 0;
    virtual HTEXTURE GetTargetTexture(HTARGET target) = 0;

    virtual HTEXTURE CreateTexture(int width, int height, int usage, int unused) = 0;
    virtual HTEXTURE LoadTexture(const char* filename, uint32_t size, bool bMipmap) = 0;
    virtual void FreeTexture(HTEXTURE tex) = 0;
    virtual int GetTextureWidth(HTEXTURE tex, bool bOriginal) = 0;
    virtual int GetTextureHeight(HTEXTURE tex, bool bOriginal) = 0;
    virtual uint32_t* LockTexture(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height) = 0;
    virtual void UnlockTexture(HTEXTURE tex) = 0;
    virtual int TextureReserved(int a, int b) = 0;
    virtual bool UpdateTexture(int width, int height, const void* pixels, HTEXTURE* tex, int unused) = 0;
    virtual bool LoadIntoTexture(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height) = 0;
    virtual bool SetTexturePixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch) = 0;

    virtual void SetTexture(HTEXTURE tex) = 0;
    virtual int GetScreenBpp() = 0;
    // Writes the current target (or the back buffer) to a PNG file at the
    // UTF-8 path; null or empty: nothing.
    virtual void GrabSurface(const char* path) = 0;
    virtual void Snapshot(const char* filename) = 0;
    virtual void OnResize(int width, int height) = 0;
    virtual bool Reset() = 0;
    virtual void Shutdown() = 0;
    virtual bool RecreateDeviceObjects() = 0;
    virtual bool RestoreDeviceObjects() = 0;
    virtual void SetViewport(int width, int height) = 0;
    // Flips the windowed flag when it differs; answers whether it did.
    virtual bool SetWindowed(bool windowed) = 0;
    virtual void SetBoolState2(bool value) = 0;
    virtual bool GetBoolState2() = 0;
    virtual void SetBoolState3(bool value) = 0;
    virtual bool GetBoolState3() = 0;
    virtual void SetFPS(int fps) = 0;
    virtual int GetFPS() = 0;
    virtual void SetScreenBpp(int bpp) = 0;

    // Texture records (the caller owns the new container; it is not
    // registered), the lazy pixel load of a path texture, a texture from an
    // image file in memory, and an image file's header (1 = understood).
    virtual std::unique_ptr<TextureContainer> NewTextureContainer(int width, int height, int kind) = 0;
    virtual bool LoadTextureData(TextureContainer* tex) = 0;
    virtual HTEXTURE TextureFromImage(const void* data, uint32_t size, bool unused) = 0;
    virtual int ReadImageInfo(const char* path, int* width, int* height, int* channels) = 0;
};

// Makes the one render system of the engine; no device work happens here.
RenderSystem* CreateRenderSystem(HGE_Impl* engine);
