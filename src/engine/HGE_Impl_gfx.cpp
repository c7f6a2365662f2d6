// Graphics, render-target and texture operations: forwarded one to one to
// the render system. Without one they do nothing and answer 0, false or
// null (a texture's width and height answer 1).

#include "engine/HGE_Impl.h"

#include "engine/RenderSystem.h"

void HGE_Impl::Gfx_GrabSurface(int value)
{
    if (m_renderSystem)
        m_renderSystem->GrabSurface(value);
}

bool HGE_Impl::Gfx_BeginScene(HTARGET target)
{
    return m_renderSystem ? m_renderSystem->BeginScene(target) : false;
}

void HGE_Impl::Gfx_EndScene()
{
    if (m_renderSystem)
        m_renderSystem->EndScene();
}

bool HGE_Impl::Gfx_IsReady(int value)
{
    return m_renderSystem ? m_renderSystem->IsReady(value) : false;
}

HTARGET HGE_Impl::Gfx_GetCurrentTarget()
{
    return m_renderSystem ? m_renderSystem->GetCurrentTarget() : nullptr;
}

void HGE_Impl::Gfx_ClearCurrentTarget()
{
    if (m_renderSystem)
        m_renderSystem->ClearCurrentTarget();
}

void HGE_Impl::Gfx_Clear(uint32_t color)
{
    if (m_renderSystem)
        m_renderSystem->Clear(color);
}

void HGE_Impl::Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float z)
{
    if (m_renderSystem)
        m_renderSystem->RenderLine(x1, y1, x2, y2, color, z);
}

void HGE_Impl::Gfx_RenderTriple(const hgeTriple* triple)
{
    if (m_renderSystem)
        m_renderSystem->RenderTriple(triple);
}

void HGE_Impl::Gfx_RenderQuad(hgeQuad* quad)
{
    if (m_renderSystem)
        m_renderSystem->RenderQuad(quad);
}

hgeVertex* HGE_Impl::Gfx_StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim)
{
    return m_renderSystem ? m_renderSystem->StartBatch(prim_type, tex, blend, max_prim) : nullptr;
}

void HGE_Impl::Gfx_FinishBatch(int nprim)
{
    if (m_renderSystem)
        m_renderSystem->FinishBatch(nprim);
}

void HGE_Impl::Gfx_SetClipping(int x, int y, int w, int h)
{
    if (m_renderSystem)
        m_renderSystem->SetClipping(x, y, w, h);
}

void HGE_Impl::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale)
{
    if (m_renderSystem)
        m_renderSystem->SetTransform(x, y, dx, dy, rot, hscale, vscale);
}

void HGE_Impl::Gfx_SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha)
{
    if (m_renderSystem)
        m_renderSystem->SetAlphaMask(mask, angle, outsideAlpha);
}

// ------------------------------------------------------------- targets --

HTARGET HGE_Impl::Target_Create(int width, int height, bool zbuffer, int unused)
{
    return m_renderSystem ? m_renderSystem->CreateTarget(width, height, zbuffer, unused) : nullptr;
}

void HGE_Impl::Target_Free(HTARGET target)
{
    if (m_renderSystem)
        m_renderSystem->FreeTarget(target);
}

void HGE_Impl::Target_Reserved(int a, int b)
{
    if (m_renderSystem)
        m_renderSystem->TargetReserved(a, b);
}

HTEXTURE HGE_Impl::Target_GetTexture(HTARGET target)
{
    return m_renderSystem ? m_renderSystem->GetTargetTexture(target) : nullptr;
}

// ------------------------------------------------------------ textures --

HTEXTURE HGE_Impl::Texture_Create(int width, int height, int usage, int unused)
{
    return m_renderSystem ? m_renderSystem->CreateTexture(width, height, usage, unused) : nullptr;
}

HTEXTURE HGE_Impl::Texture_Load(const char* filename, uint32_t size, bool bMipmap)
{
    return m_renderSystem ? m_renderSystem->LoadTexture(filename, size, bMipmap) : nullptr;
}

void HGE_Impl::Texture_Free(HTEXTURE tex)
{
    if (m_renderSystem)
        m_renderSystem->FreeTexture(tex);
}

int HGE_Impl::Texture_GetWidth(HTEXTURE tex, bool bOriginal)
{
    return m_renderSystem ? m_renderSystem->GetTextureWidth(tex, bOriginal) : 1;
}

int HGE_Impl::Texture_GetHeight(HTEXTURE tex, bool bOriginal)
{
    return m_renderSystem ? m_renderSystem->GetTextureHeight(tex, bOriginal) : 1;
}

uint32_t* HGE_Impl::Texture_Lock(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
{
    return m_renderSystem ? m_renderSystem->LockTexture(tex, bReadOnly, left, top, width, height) : nullptr;
}

void HGE_Impl::Texture_Unlock(HTEXTURE tex)
{
    if (m_renderSystem)
        m_renderSystem->UnlockTexture(tex);
}

void HGE_Impl::Texture_Restore(HTEXTURE tex)
{
    // Reloads the texture's GPU objects through its own load operation.
    // Texture records have no GPU side yet, so there is nothing to restore.
    if (!tex)
        return;
}

int HGE_Impl::Texture_Reserved(int a, int b)
{
    return m_renderSystem ? m_renderSystem->TextureReserved(a, b) : 0;
}

bool HGE_Impl::Texture_Update(int width, int height, const void* pixels, HTEXTURE* tex, int unused)
{
    return m_renderSystem ? m_renderSystem->UpdateTexture(width, height, pixels, tex, unused) : false;
}

bool HGE_Impl::Texture_LoadInto(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height)
{
    return m_renderSystem ? m_renderSystem->LoadIntoTexture(tex, x, y, data, size, width, height) : false;
}

bool HGE_Impl::Texture_SetPixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch)
{
    return m_renderSystem ? m_renderSystem->SetTexturePixels(tex, x, y, pixels, width, height, pitch) : false;
}

// ----------------------------------------------------------- hit tests --
// Masks are built from the loaded images, which textures do not keep yet:
// until then nothing is hit and nothing collides.

const uint8_t* HGE_Impl::Texture_GetMask(HTEXTURE tex, int* width, int* height)
{
    return nullptr;
}

bool HGE_Impl::Texture_GetMaskAlpha(HTEXTURE tex, int x, int y)
{
    return false;
}

bool HGE_Impl::Texture_IsOpaqueAt(HTEXTURE tex, int x, int y, bool boundsOnly, int unused)
{
    return false;
}

bool HGE_Impl::Texture_IsOpaqueAtClipped(HTEXTURE tex, int x, int y, bool boundsOnly, const hgeRect* rect)
{
    return false;
}

bool HGE_Impl::Texture_Collide(HTEXTURE a, int ax, int ay, HTEXTURE b, int bx, int by, bool boundsOnly)
{
    return false;
}

void HGE_Impl::TrimTextureCache(uint32_t frame)
{
    // Nothing is cached on the GPU beyond what the textures hold yet.
}
