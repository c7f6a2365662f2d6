// The render system: device set-up, scenes, batching of lines and quads,
// blend modes, clipping, transforms, the alpha mask and texture binding.
// Texture records, render targets and screen grabs live in
// DX11RenderSystem_textures.cpp.

#include "engine/render/DX11RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/render/DX11Exception.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/RenderLock.h"
#include "engine/render/RenderMatrix.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderStageSetup.h"
#include "engine/render/TextureContainer.h"
#include "platform/Gpu.h"

namespace gpu = platform::gpu;

namespace {

// Every scene starts on light aquamarine, so undrawn areas are obvious.
constexpr float kSceneClearColour[4] = {127.0f / 255.0f, 1.0f, 212.0f / 255.0f, 1.0f};

// The constant buffer takes each matrix transposed (a column per 16 bytes).
void StoreTransposed(const Mat4& a, float* out)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[i * 4 + j] = a.m[j * 4 + i];
}

}  // namespace

RenderSystem* CreateRenderSystem(HGE_Impl* engine)
{
    return new (std::nothrow) DX11RenderSystem(engine);
}

DX11RenderSystem::DX11RenderSystem(HGE_Impl* engine) : m_engine(engine)
{
}

DX11RenderSystem::~DX11RenderSystem()
{
    // The records go with the render system; none may call back into it
    // while it is being taken apart.
    for (TextureContainer* tex : m_textures)
        static_cast<DX11TextureContainer*>(tex)->DetachOwner();
    for (auto& tex : m_forgotten)
        static_cast<DX11TextureContainer*>(tex.get())->DetachOwner();
    RenderLockGuard lock;
    if (m_inScene)
        gpu::Unmap(m_vertexBuffer);
    m_inScene = false;
    for (RenderTarget* target : m_targets)
        delete target;
    m_targets.clear();
    for (TextureContainer* tex : m_textures)
        delete tex;
    m_textures.clear();
    m_forgotten.clear();
    ReleaseDeviceObjects();
    ReleaseStages();
    m_deviceResources.reset();
}

uint32_t DX11RenderSystem::FrameNumber() const
{
    return m_engine ? m_engine->GetFrameNumber() : 0;
}

// ---------------------------------------------------------- start-up --

bool DX11RenderSystem::Init(HWND window)
{
    // A second start (after a shutdown) builds everything on the new
    // window; the old device resources must go before the new ones exist.
    m_inScene = false;
    m_vertices = nullptr;
    ReleaseStages();
    m_deviceResources.reset();
    m_deviceResources = std::make_unique<DX11DeviceResources>();
    m_deviceResources->CreateDevice(window);

    m_defaultVS = std::make_unique<DefaultVertexStageSetup>(this);
    m_defaultPS = std::make_unique<DefaultPixelStageSetup>(this);
    m_maskVS = std::make_unique<AlphamaskVertexStageSetup>(this);
    m_maskPS = std::make_unique<AlphamaskPixelStageSetup>(this);
    m_maskPS->SetOutsideAlpha(0);
    m_curVS = m_defaultVS.get();
    m_curPS = m_defaultPS.get();

    m_initialised = true;
    m_window = window;
    if (window) {
        m_width = std::max(1, m_engine->System_GetStateInt(HGE_SCREENWIDTH));
        m_height = std::max(1, m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
        SetViewport(m_width, m_height);
        m_outputRect = {0, 0, m_width, m_height};
        m_deviceResources->SetWindowInfo(window, m_outputRect, m_width, m_height);
        m_deviceResources->CreateSizeResources();
        const float viewport[6] = {0, 0, static_cast<float>(m_width), static_cast<float>(m_height), 0, 1};
        std::memcpy(m_viewport, viewport, sizeof m_viewport);
    }
    return true;
}

void DX11RenderSystem::ReleaseStages()
{
    m_curVS = nullptr;
    m_curPS = nullptr;
    m_defaultVS.reset();
    m_defaultPS.reset();
    m_maskVS.reset();
    m_maskPS.reset();
}

bool DX11RenderSystem::Reset()
{
    // Forgotten, not destroyed: a caller may still hold a handle.
    for (TextureContainer* tex : m_textures)
        m_forgotten.emplace_back(tex);
    m_textures.clear();
    if (!RestoreDeviceObjects())
        return false;
    Clear(0);
    return true;
}

void DX11RenderSystem::Shutdown()
{
}

void DX11RenderSystem::ReleaseDeviceObjects()
{
    RenderLockGuard lock;
    for (ShaderStageSetup* stage :
         {static_cast<ShaderStageSetup*>(m_defaultVS.get()), static_cast<ShaderStageSetup*>(m_defaultPS.get()),
          static_cast<ShaderStageSetup*>(m_maskVS.get()), static_cast<ShaderStageSetup*>(m_maskPS.get())})
        if (stage)
            stage->Release();
    gpu::Release(m_vertexBuffer);
    gpu::Release(m_indexBuffer);
    gpu::Release(m_rasterizer);
    gpu::Release(m_alphaBlend);
    gpu::Release(m_additiveBlend);
    m_vertexBuffer = nullptr;
    m_indexBuffer = nullptr;
    m_rasterizer = nullptr;
    m_alphaBlend = nullptr;
    m_additiveBlend = nullptr;
}

bool DX11RenderSystem::RecreateDeviceObjects()
{
    if (hgeCallback lost = m_engine->System_GetStateFunc(HGE_DEVICELOSTFUNC))
        lost();
    ReleaseDeviceObjects();
    if (!RestoreDeviceObjects())
        return false;
    if (hgeCallback restore = m_engine->System_GetStateFunc(HGE_GFXRESTOREFUNC))
        return restore();
    return true;
}

bool DX11RenderSystem::RestoreDeviceObjects()
{
    if (!m_defaultVS)
        return false;
    RenderLockGuard lock;
    m_defaultVS->Create();
    m_defaultPS->Create();
    m_maskVS->Create();
    m_maskPS->Create();

    gpu::Release(m_vertexBuffer);
    m_vertexBuffer = gpu::CreateVertexBuffer(kVertexBufferBytes);
    if (!m_vertexBuffer)
        throw DX::DX11Exception(gpu::GetLastError());
    gpu::SetVertexBuffer(m_vertexBuffer, sizeof(hgeVertex), 0);

    // Quad k uses vertices 4k..4k+3 as the triangles (0,1,2) and (2,3,0).
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (int k = 0; k < kMaxQuads; ++k) {
        const auto base = static_cast<uint16_t>(k * 4);
        uint16_t* q = &indices[static_cast<size_t>(k) * 6];
        q[0] = base;
        q[1] = static_cast<uint16_t>(base + 1);
        q[2] = static_cast<uint16_t>(base + 2);
        q[3] = static_cast<uint16_t>(base + 2);
        q[4] = static_cast<uint16_t>(base + 3);
        q[5] = base;
    }
    gpu::Release(m_indexBuffer);
    m_indexBuffer = gpu::CreateIndexBuffer(indices.data(), static_cast<uint32_t>(indices.size()));
    if (!m_indexBuffer)
        throw DX::DX11Exception(gpu::GetLastError());
    gpu::SetIndexBuffer(m_indexBuffer);

    gpu::Release(m_rasterizer);
    m_rasterizer = gpu::CreateRasterizerState();
    if (!m_rasterizer)
        throw DX::DX11Exception(gpu::GetLastError());
    gpu::SetRasterizerState(m_rasterizer);

    gpu::Release(m_alphaBlend);
    m_alphaBlend = gpu::CreateBlendState(true);
    if (!m_alphaBlend)
        throw DX::DX11Exception(gpu::GetLastError());
    gpu::SetBlendState(m_alphaBlend);
    gpu::Release(m_additiveBlend);
    m_additiveBlend = gpu::CreateBlendState(false);
    if (!m_additiveBlend)
        throw DX::DX11Exception(gpu::GetLastError());

    m_primCount = 0;
    m_primType = HGEPRIM_QUADS;
    m_curBlend = BLEND_DEFAULT;
    m_curTexture = nullptr;
    m_curTextureStale = false;
    // Nothing is known to be bound on the fresh objects.
    gpu::SetPSShaderResource(0, nullptr);
    gpu::SetPSShaderResource(1, nullptr);
    m_lastBound = nullptr;
    m_lastBoundValid = false;
    m_boundView = nullptr;
    StoreTransposed(Identity(), m_viewMatrix);
    SetViewport(m_engine->System_GetStateInt(HGE_SCREENWIDTH), m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
    return true;
}

// -------------------------------------------------------------- scenes --

gpu::RenderTargetView* DX11RenderSystem::CurrentView() const
{
    if (m_currentTarget)
        return static_cast<DX11RenderTarget*>(m_currentTarget)->GetView();
    return m_deviceResources ? m_deviceResources->GetBackBufferView() : nullptr;
}

void DX11RenderSystem::MapVertices()
{
    m_vertices = static_cast<hgeVertex*>(gpu::Map(m_vertexBuffer, true));
    if (!m_vertices)
        throw DX::DX11Exception(gpu::kFail);
    m_inScene = true;
}

bool DX11RenderSystem::BeginScene(HTARGET target)
{
    if (m_inScene || !m_deviceResources || !m_defaultVS)
        return false;
    {
        RenderLockGuard lock;
        gpu::RenderTargetView* view = target ? static_cast<DX11RenderTarget*>(target)->GetView()
                                             : m_deviceResources->GetBackBufferView();
        gpu::SetRenderTarget(view);
        gpu::ClearRenderTargetView(view, kSceneClearColour);
        if (target)
            SetViewport(target->width, target->height);
        else
            SetViewport(m_width, m_height);
        m_currentTarget = target;
        // The viewport of the last clipping change, whatever the target.
        gpu::SetViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3], m_viewport[4], m_viewport[5]);
        gpu::SetTopology(gpu::Topology::TriangleList);
        UseStages(m_defaultVS.get(), m_defaultPS.get());
        MapVertices();
    }
    return true;
}

void DX11RenderSystem::EndScene()
{
    Flush(true);
    if (!m_currentTarget && m_deviceResources)
        m_deviceResources->Present();
}

bool DX11RenderSystem::IsReady(int value)
{
    return true;
}

HTARGET DX11RenderSystem::GetCurrentTarget()
{
    return m_currentTarget;
}

void DX11RenderSystem::ClearCurrentTarget()
{
    m_currentTarget = nullptr;
}

void DX11RenderSystem::Clear(uint32_t argb)
{
    const float rgba[4] = {static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
                           static_cast<float>((argb >> 8) & 0xFF) / 255.0f, static_cast<float>(argb & 0xFF) / 255.0f,
                           static_cast<float>(argb >> 24) / 255.0f};
    RenderLockGuard lock;
    gpu::ClearRenderTargetView(CurrentView(), rgba);
}

// ------------------------------------------------------------ batching --

void DX11RenderSystem::Flush(bool end)
{
    if (!m_inScene)
        return;
    RenderLockGuard lock;
    gpu::Unmap(m_vertexBuffer);
    m_inScene = false;
    m_vertices = nullptr;
    if (m_primCount > 0) {
        // A texture drawn this frame is in use, whether or not it had to be
        // bound again.
        if (m_curTexture && !m_curTextureStale)
            m_curTexture->lastBoundFrame = FrameNumber();
        if (m_primType == HGEPRIM_LINES) {
            gpu::SetTopology(gpu::Topology::LineList);
            gpu::Draw(static_cast<uint32_t>(m_primCount) * 2, 0);
        } else {
            gpu::SetTopology(gpu::Topology::TriangleList);
            gpu::DrawIndexed(static_cast<uint32_t>(m_primCount) * 6, 0, 0);
        }
        m_primCount = 0;
    }
    if (!end)
        MapVertices();
}

void DX11RenderSystem::SetBlendMode(int blend)
{
    if ((blend & BLEND_ALPHABLEND) != (m_curBlend & BLEND_ALPHABLEND)) {
        RenderLockGuard lock;
        gpu::SetBlendState((blend & BLEND_ALPHABLEND) ? m_alphaBlend : m_additiveBlend);
    }
    m_curBlend = blend;
}

void DX11RenderSystem::RenderLine(float x1, float y1, float x2, float y2, uint32_t argb, float z)
{
    if (!m_inScene)
        return;
    if (m_primType != HGEPRIM_LINES || m_primCount >= kMaxLines || m_curTexture || m_curBlend != BLEND_DEFAULT) {
        Flush(false);
        m_primType = HGEPRIM_LINES;
        if (m_curBlend != BLEND_DEFAULT)
            SetBlendMode(BLEND_DEFAULT);
        SetTexture(nullptr);
        m_curTexture = nullptr;
        m_curTextureStale = false;
    }
    hgeVertex* v = m_vertices + static_cast<size_t>(m_primCount) * 2;
    v[0] = {x1, y1, z, argb, 0.0f, 0.0f, 0.0f, 0.0f};
    v[1] = {x2, y2, z, argb, 0.0f, 0.0f, 0.0f, 0.0f};
    ++m_primCount;
}

void DX11RenderSystem::RenderTriple(const hgeTriple* triple)
{
    // Triangles are accepted and not drawn.
}

void DX11RenderSystem::RenderQuad(hgeQuad* quad)
{
    if (!m_inScene || !quad)
        return;
    if (m_primType != HGEPRIM_QUADS || m_primCount >= kMaxQuads || m_curTexture != quad->tex ||
        m_curBlend != quad->blend || m_curTextureStale) {
        Flush(false);
        m_primType = HGEPRIM_QUADS;
        if (m_curBlend != quad->blend)
            SetBlendMode(quad->blend);
        if (m_curTexture != quad->tex || m_curTextureStale) {
            SetTexture(quad->tex);
            m_curTexture = quad->tex;
            m_curTextureStale = false;
        }
    }
    if (m_maskActive) {
        // The mask image spans the mask quad; the drawn quad gets the mask
        // coordinates of its axis-aligned corners 0 and 2.
        const hgeVertex& m0 = m_maskQuad.v[0];
        const hgeVertex& m1 = m_maskQuad.v[1];
        const hgeVertex& m3 = m_maskQuad.v[3];
        const float w = std::sqrt((m1.x - m0.x) * (m1.x - m0.x) + (m1.y - m0.y) * (m1.y - m0.y));
        const float h = std::sqrt((m3.x - m0.x) * (m3.x - m0.x) + (m3.y - m0.y) * (m3.y - m0.y));
        const float a = (quad->v[0].x - m0.x) / w;
        const float c = (quad->v[0].y - m0.y) / h;
        const float b = (quad->v[2].x - m0.x) / w;
        const float d = (quad->v[2].y - m0.y) / h;
        quad->v[0].tx2 = a;
        quad->v[0].ty2 = c;
        quad->v[1].tx2 = b;
        quad->v[1].ty2 = c;
        quad->v[2].tx2 = b;
        quad->v[2].ty2 = d;
        quad->v[3].tx2 = a;
        quad->v[3].ty2 = d;
    }
    std::memcpy(m_vertices + static_cast<size_t>(m_primCount) * 4, quad->v, sizeof quad->v);
    ++m_primCount;
}

hgeVertex* DX11RenderSystem::StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim)
{
    // Direct access to the vertex buffer is not offered.
    return nullptr;
}

void DX11RenderSystem::FinishBatch(int nprim)
{
    // The count indexes the vertex buffer: keep it inside.
    const int most = m_primType == HGEPRIM_LINES ? kMaxLines : kMaxQuads;
    m_primCount = std::clamp(nprim, 0, most);
}

// --------------------------------------------------- clipping, matrices --

void DX11RenderSystem::SetViewport(int width, int height)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const Mat4 projection = Mul(Mul(Scaling(1.0f, -1.0f, 1.0f), Translation(-0.5f, h + 0.5f, 0.0f)),
                                OrthoOffCenterLH(0.0f, w, 0.0f, h, 0.0f, 1.0f));
    StoreTransposed(projection, m_projMatrix);
}

void DX11RenderSystem::SetClipping(int x, int y, int w, int h)
{
    int targetWidth = 0;
    int targetHeight = 0;
    if (m_currentTarget) {
        targetWidth = GetTextureWidth(m_currentTarget->texture, false);
        targetHeight = GetTextureHeight(m_currentTarget->texture, false);
    } else {
        targetWidth = m_engine->System_GetStateInt(HGE_SCREENWIDTH);
        targetHeight = m_engine->System_GetStateInt(HGE_SCREENHEIGHT);
    }
    if (x >= targetWidth || y >= targetHeight)
        return;

    int left = 0, top = 0, width = targetWidth, height = targetHeight;
    if (w != 0) {
        left = std::max(x, 0);
        const int wx = x >= 0 ? w : w + x;
        width = left + wx <= targetWidth ? wx : targetWidth - left;
        top = std::max(y, 0);
        const int hy = y >= 0 ? h : h + y;
        height = top + hy <= targetHeight ? hy : targetHeight - top;
    }
    if (static_cast<float>(left) == m_viewport[0] && static_cast<float>(top) == m_viewport[1] &&
        static_cast<float>(width) == m_viewport[2] && static_cast<float>(height) == m_viewport[3])
        return;
    // An empty (or wholly cut away) rectangle still needs a 1-pixel
    // viewport; a negative size would mirror the projection.
    if (width <= 0)
        width = 1;
    if (height <= 0)
        height = 1;

    Flush(false);
    RenderLockGuard lock;
    m_viewport[0] = static_cast<float>(left);
    m_viewport[1] = static_cast<float>(top);
    m_viewport[2] = static_cast<float>(width);
    m_viewport[3] = static_cast<float>(height);
    m_viewport[4] = 0.0f;
    m_viewport[5] = 1.0f;
    gpu::SetViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3], 0.0f, 1.0f);

    const auto fx = static_cast<float>(left);
    const auto fy = static_cast<float>(top);
    const auto fw = static_cast<float>(width);
    const auto fh = static_cast<float>(height);
    const Mat4 projection = Mul(Mul(Scaling(1.0f, -1.0f, 1.0f), Translation(-0.5f, 0.5f, 0.0f)),
                                OrthoOffCenterLH(fx, fx + fw, -(fy + fh), -fy, 0.0f, 1.0f));
    StoreTransposed(projection, m_projMatrix);
    if (m_curVS)
        m_curVS->UpdateConstants();
}

void DX11RenderSystem::SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale)
{
    Flush(false);
    Mat4 view = Identity();
    if (vscale != 0.0f)
        view = Mul(Mul(Mul(Translation(-x, -y, 0.0f), Scaling(hscale, vscale, 1.0f)), RotationZ(-rot)),
                   Translation(x + dx, y + dy, 0.0f));
    StoreTransposed(view, m_viewMatrix);
    if (m_curVS)
        m_curVS->UpdateConstants();
}

// ---------------------------------------------------- stages and masks --

void DX11RenderSystem::UseStages(VertexStageSetup* vs, PixelStageSetup* ps)
{
    vs->Apply();
    // Each pixel stage keeps its own textured flag; the one taking over
    // must match what is bound now, or a textured quad would be drawn
    // colour-only (and an untextured one sampled from nothing).
    ps->SetTextured(m_boundView != nullptr);
    ps->Apply();
    m_curVS = vs;
    m_curPS = ps;
}

void DX11RenderSystem::SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha)
{
    if (!m_maskVS)
        return;
    Flush(false);
    if (mask) {
        const Mat4 rotation = RotationZ(-(angle ? *angle : 0.0f));
        std::memcpy(m_maskTransform, rotation.m, sizeof m_maskTransform);  // as built
        m_maskPS->SetOutsideAlpha(static_cast<uint8_t>(outsideAlpha & 0xFF));
        UseStages(m_maskVS.get(), m_maskPS.get());
        m_maskActive = true;
        m_maskQuad = *mask;
        BindMaskTexture(mask->tex);
    } else {
        BindMaskTexture(nullptr);
        UseStages(m_defaultVS.get(), m_defaultPS.get());
        m_maskActive = false;
    }
}

void DX11RenderSystem::SetTexture(HTEXTURE tex)
{
    if (m_lastBoundValid && tex == m_lastBound) {
        if (tex)
            tex->lastBoundFrame = FrameNumber();
        return;
    }
    RenderLockGuard lock;
    gpu::ShaderResourceView* view = nullptr;
    if (tex) {
        if (tex->NeedsLoad())
            tex->Load(m_engine);
        tex->lastBoundFrame = FrameNumber();
        view = static_cast<DX11TextureContainer*>(tex)->GetView();
    }
    gpu::SetPSShaderResource(0, view);
    m_boundView = view;
    if (m_curPS)
        m_curPS->SetTextured(view != nullptr);
    m_lastBound = tex;
    m_lastBoundValid = true;
}

void DX11RenderSystem::BindMaskTexture(HTEXTURE tex)
{
    RenderLockGuard lock;
    gpu::ShaderResourceView* view = nullptr;
    if (tex) {
        if (tex->NeedsLoad())
            tex->Load(m_engine);
        tex->lastBoundFrame = FrameNumber();
        view = static_cast<DX11TextureContainer*>(tex)->GetView();
    }
    gpu::SetPSShaderResource(1, view);
}

void DX11RenderSystem::OnTextureUnloading(TextureContainer* tex)
{
    if (!tex)
        return;
    const bool inBatch = tex == m_curTexture || (m_maskActive && tex == m_maskQuad.tex);
    // Pending primitives still need its view.
    if (inBatch && m_inScene && m_primCount > 0)
        Flush(false);
    if (tex == m_curTexture)
        m_curTextureStale = true;
    if (m_lastBoundValid && tex == m_lastBound) {
        m_lastBoundValid = false;
        m_boundView = nullptr;
    }
}

// ------------------------------------------------------ window changes --

void DX11RenderSystem::OnResize(int width, int height)
{
    if (!m_initialised)
        return;
    m_width = std::max(1, m_engine->System_GetStateInt(HGE_SCREENWIDTH));
    m_height = std::max(1, m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
    SetViewport(m_width, m_height);
    if (m_deviceResources && m_deviceResources->ResizeOutput(m_width, m_height, kRotationIdentity)) {
        RenderLockGuard lock;
        const float viewport[6] = {0, 0, static_cast<float>(m_width), static_cast<float>(m_height), 0, 1};
        std::memcpy(m_viewport, viewport, sizeof m_viewport);
        gpu::SetViewport(viewport[0], viewport[1], viewport[2], viewport[3], viewport[4], viewport[5]);
    }
}

bool DX11RenderSystem::SetWindowed(bool windowed)
{
    // The flag itself is the engine's: it takes the new value when this
    // answers true, then places the window for the mode.
    if (m_engine->System_GetStateBool(HGE_WINDOWED) == windowed)
        return false;
    SetViewport(m_engine->System_GetStateInt(HGE_SCREENWIDTH), m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
    return true;
}

void DX11RenderSystem::Snapshot(const char* filename)
{
    // Screenshots are written through GrabSurface.
}

// ------------------------------------------------------------ settings --

int DX11RenderSystem::GetScreenBpp() { return m_screenBpp; }
void DX11RenderSystem::SetScreenBpp(int bpp) { m_screenBpp = bpp; }
void DX11RenderSystem::SetBoolState2(bool value) { m_boolState2 = value; }
bool DX11RenderSystem::GetBoolState2() { return m_boolState2; }
void DX11RenderSystem::SetBoolState3(bool value) {}
bool DX11RenderSystem::GetBoolState3() { return m_boolState3; }
void DX11RenderSystem::SetFPS(int fps) { m_fps = fps; }
int DX11RenderSystem::GetFPS() { return m_fps; }
