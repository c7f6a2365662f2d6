// The render system's least working body: the GL context, clearing and
// presenting. The batcher, shaders, textures and targets replace the
// accepting-and-ignoring operations below.

#include "engine/DX11RenderSystem.h"

#include <algorithm>
#include <new>

#include "engine/HGE_Impl.h"

namespace {

// What every scene starts with, so that undrawn areas are obvious.
constexpr uint32_t kSceneClearColor = 0xFF7FFFD4;  // light aquamarine

}  // namespace

RenderSystem* CreateRenderSystem(HGE_Impl* engine)
{
    return new (std::nothrow) DX11RenderSystem(engine);
}

DX11RenderSystem::DX11RenderSystem(HGE_Impl* engine) : m_engine(engine)
{
}

DX11RenderSystem::~DX11RenderSystem() = default;

bool DX11RenderSystem::Init(HWND window)
{
    m_initialised = true;
    m_window = window;
    if (!window)
        return true;
    m_hasContext = platform::CreateGLContext(window);
    if (!m_hasContext) {
        m_engine->System_Log("Can't create the OpenGL context");
        return false;
    }
    int w = 0, h = 0;
    platform::GetClientSize(window, &w, &h);
    m_width = w > 0 ? w : 1;
    m_height = h > 0 ? h : 1;
    return true;
}

void DX11RenderSystem::ReleaseStages()
{
}

bool DX11RenderSystem::Reset()
{
    if (!RestoreDeviceObjects())
        return false;
    Clear(0);
    return true;
}

void DX11RenderSystem::Shutdown()
{
    // The context goes with the window, which the engine destroys next.
    m_inScene = false;
    m_hasContext = false;
    m_window = nullptr;
}

bool DX11RenderSystem::RecreateDeviceObjects()
{
    return RestoreDeviceObjects();
}

bool DX11RenderSystem::RestoreDeviceObjects()
{
    return true;
}

// -------------------------------------------------------------- scenes --

bool DX11RenderSystem::BeginScene(HTARGET target)
{
    if (m_inScene)
        return false;
    // Render targets come with the texture work.
    if (target || !m_hasContext)
        return false;
    if (!platform::MakeGLContextCurrent(m_window))
        return false;
    m_currentTarget = nullptr;
    platform::GLClear(kSceneClearColor);
    m_inScene = true;
    return true;
}

void DX11RenderSystem::EndScene()
{
    if (!m_inScene)
        return;
    m_inScene = false;
    if (!m_currentTarget && m_window)
        platform::SwapWindow(m_window);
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
    if (m_hasContext)
        platform::GLClear(argb);
}

// ------------------------------------------- drawing (not drawn yet) --

void DX11RenderSystem::RenderLine(float x1, float y1, float x2, float y2, uint32_t argb, float z) {}
void DX11RenderSystem::RenderTriple(const hgeTriple* triple) {}
void DX11RenderSystem::RenderQuad(hgeQuad* quad) {}

hgeVertex* DX11RenderSystem::StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim)
{
    return nullptr;
}

void DX11RenderSystem::FinishBatch(int nprim) {}
void DX11RenderSystem::SetClipping(int x, int y, int w, int h) {}
void DX11RenderSystem::SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {}
void DX11RenderSystem::SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha) {}
void DX11RenderSystem::SetViewport(int width, int height) {}
void DX11RenderSystem::SetTexture(HTEXTURE tex) {}
void DX11RenderSystem::BindMaskTexture(HTEXTURE tex) {}

void DX11RenderSystem::OnResize(int width, int height)
{
    if (!m_initialised)
        return;
    m_width = std::max(1, m_engine->System_GetStateInt(HGE_SCREENWIDTH));
    m_height = std::max(1, m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
}

void DX11RenderSystem::GrabSurface(int value) {}
void DX11RenderSystem::Snapshot(const char* filename) {}

// ------------------------------------------------ targets and textures --

HTARGET DX11RenderSystem::CreateTarget(int width, int height, bool zbuffer, int unused) { return nullptr; }
void DX11RenderSystem::FreeTarget(HTARGET target) {}
void DX11RenderSystem::TargetReserved(int a, int b) {}
HTEXTURE DX11RenderSystem::GetTargetTexture(HTARGET target) { return nullptr; }

HTEXTURE DX11RenderSystem::CreateTexture(int width, int height, int usage, int unused) { return nullptr; }
HTEXTURE DX11RenderSystem::LoadTexture(const char* filename, uint32_t size, bool bMipmap) { return nullptr; }
void DX11RenderSystem::FreeTexture(HTEXTURE tex) {}
int DX11RenderSystem::GetTextureWidth(HTEXTURE tex, bool bOriginal) { return 0; }
int DX11RenderSystem::GetTextureHeight(HTEXTURE tex, bool bOriginal) { return 0; }

uint32_t* DX11RenderSystem::LockTexture(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
{
    return nullptr;
}

void DX11RenderSystem::UnlockTexture(HTEXTURE tex) {}
int DX11RenderSystem::TextureReserved(int a, int b) { return 0; }

bool DX11RenderSystem::UpdateTexture(int width, int height, const void* pixels, HTEXTURE* tex, int unused)
{
    return false;
}

bool DX11RenderSystem::LoadIntoTexture(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height)
{
    return false;
}

bool DX11RenderSystem::SetTexturePixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch)
{
    return false;
}

// ------------------------------------------------------------ settings --

bool DX11RenderSystem::SetWindowed(bool windowed)
{
    // The flag itself is the engine's: it takes the new value when this
    // answers true, then places the window for the mode.
    if (m_engine->System_GetStateBool(HGE_WINDOWED) == windowed)
        return false;
    SetViewport(m_engine->System_GetStateInt(HGE_SCREENWIDTH), m_engine->System_GetStateInt(HGE_SCREENHEIGHT));
    return true;
}

int DX11RenderSystem::GetScreenBpp() { return m_screenBpp; }
void DX11RenderSystem::SetScreenBpp(int bpp) { m_screenBpp = bpp; }
void DX11RenderSystem::SetBoolState2(bool value) { m_boolState2 = value; }
bool DX11RenderSystem::GetBoolState2() { return m_boolState2; }
void DX11RenderSystem::SetBoolState3(bool value) {}
bool DX11RenderSystem::GetBoolState3() { return m_boolState3; }
void DX11RenderSystem::SetFPS(int fps) { m_fps = fps; }
int DX11RenderSystem::GetFPS() { return m_fps; }
