// Graphics, render-target and texture operations: forwarded one to one to
// the render system. Without one they do nothing and answer 0, false or
// null (a texture's width and height answer 1).

#include "engine/core/HGE_Impl.h"

#include <algorithm>

#include "engine/render/DX11RenderSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureContainer.h"

void HGE_Impl::Gfx_GrabSurface(const char* path)
{
    if (m_renderSystem)
        m_renderSystem->GrabSurface(path);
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
// Pixel-exact tests read the 1-bit opacity mask that a texture builds when
// its pixels are first loaded, so a test is a bit lookup, never a read-back
// from the GPU.

namespace {

// A texture that is not drawn for longer than this many frames gives its
// GPU side back (path textures only; they reload on the next bind).
constexpr uint32_t kTrimAfterFrames = 180;

// Bit i of a mask, most significant bit first; false past the mask's end.
bool MaskBit(const TextureContainer* tex, int64_t i)
{
    const int64_t byte = i / 8;
    if (!tex->mask || byte >= tex->maskSize)
        return false;
    return (tex->mask[static_cast<size_t>(byte)] >> (7 - i % 8)) & 1;
}

bool InsideImage(const TextureContainer* tex, int x, int y)
{
    return x >= 0 && y >= 0 && x < tex->imageWidth && y < tex->imageHeight;
}

}  // namespace

const uint8_t* HGE_Impl::Texture_GetMask(HTEXTURE tex, int* width, int* height)
{
    if (!tex) {
        System_Log("[gx:texture] GetMask : bad argument, hTexture == NULL\n");
        return nullptr;
    }
    if (tex->NeedsLoad() && !tex->Load(this))
        return nullptr;
    return tex->GetMask(width, height);
}

bool HGE_Impl::Texture_GetMaskAlpha(HTEXTURE tex, int x, int y)
{
    if (!tex) {
        System_Log("[gx:texture] GetMaskAlpha : bad argument, hTexture == NULL\n");
        return false;
    }
    if (!InsideImage(tex, x, y))
        return false;
    // A texture whose pixels cannot be had counts as opaque.
    if (tex->NeedsLoad() && !tex->Load(this))
        return true;
    // Hit-testing counts as use: the trim must not drop the texture.
    tex->lastBoundFrame = m_frameNumber;
    // A loaded texture without a mask (made blank or from memory) has no
    // opaque pixel, as for the other tests.
    return MaskBit(tex, static_cast<int64_t>(y) * tex->imageWidth + x);
}

bool HGE_Impl::Texture_IsOpaqueAt(HTEXTURE tex, int x, int y, bool boundsOnly, int unused)
{
    (void)unused;
    return Texture_IsOpaqueAtClipped(tex, x, y, boundsOnly, nullptr);
}

bool HGE_Impl::Texture_IsOpaqueAtClipped(HTEXTURE tex, int x, int y, bool boundsOnly, const int32_t* rect)
{
    if (!tex || !InsideImage(tex, x, y))
        return false;
    if (rect) {
        const int64_t rx = rect[0], ry = rect[1], rw = rect[2], rh = rect[3];
        if (x < rx || x >= rx + rw || y < ry || y >= ry + rh)
            return false;
    }
    if (boundsOnly)
        return true;
    if (!tex->mask && tex->NeedsLoad())
        tex->Load(this);
    const int64_t i = static_cast<int64_t>(y) * tex->imageWidth + x;
    if (tex->mask)
        return MaskBit(tex, i);

    // No mask: ask the pixels themselves (which the render system does not
    // hand out, so this answers false in practice).
    const uint32_t* pixels = Texture_Lock(tex, true, 0, 0, tex->imageWidth, tex->imageHeight);
    if (!pixels)
        return false;
    const bool opaque = reinterpret_cast<const uint8_t*>(pixels)[i * 4 + 3] != 0;
    Texture_Unlock(tex);
    return opaque;
}

bool HGE_Impl::Texture_Collide(HTEXTURE a, int ax, int ay, HTEXTURE b, int bx, int by, bool boundsOnly)
{
    if (!a || !b)
        return false;
    // Right and bottom edges exclusive.
    const int64_t left = std::max<int64_t>(ax, bx);
    const int64_t top = std::max<int64_t>(ay, by);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(ax) + a->imageWidth,
                                            static_cast<int64_t>(bx) + b->imageWidth);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(ay) + a->imageHeight,
                                             static_cast<int64_t>(by) + b->imageHeight);
    if (left >= right || top >= bottom)
        return false;
    if (boundsOnly)
        return true;
    if (!a->mask)
        a->Load(this);
    if (!b->mask)
        b->Load(this);
    if (!a->mask || !b->mask)
        return false;
    for (int64_t y = top; y < bottom; ++y) {
        for (int64_t x = left; x < right; ++x) {
            const int64_t ia = (y - ay) * a->imageWidth + (x - ax);
            const int64_t ib = (y - by) * b->imageWidth + (x - bx);
            if (MaskBit(a, ia) && MaskBit(b, ib))
                return true;
        }
    }
    return false;
}

void HGE_Impl::TrimTextureCache(uint32_t frame)
{
    auto* renderSystem = dynamic_cast<DX11RenderSystem*>(m_renderSystem);
    if (!renderSystem)
        return;
    for (TextureContainer* tex : renderSystem->GetTextureList()) {
        // Unsigned difference: the frame counter may wrap.
        if (!tex->NeedsLoad() && tex->IsReloadable() && frame - tex->lastBoundFrame > kTrimAfterFrames)
            tex->Unload();
    }
}
