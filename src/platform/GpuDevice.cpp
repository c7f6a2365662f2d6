// The GPU device over OpenGL 3.3 core: device and swap chain, the immediate
// state and drawing, read-back and the failure simulation for tests.
//
// Every render target is a framebuffer object on an RGBA8 texture that
// stores the top row of the picture first; the programs mirror y to draw
// that way round (GpuShaders.cpp). The back buffer is the window's own
// framebuffer when it has the drawable's size, so presenting is only the
// swap; the programs then draw unmirrored, viewports and read-back convert
// y. At any other size it is such a texture target, which Present copies to
// the window, mirrored back and stretched, before the swap.

#include <EGL/egl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GpuInternal.h"
#include "platform/PlatformInternal.h"

namespace platform::gpu {
namespace detail {
namespace {

thread_local int32_t t_lastError = kOk;
int32_t g_failNextCreate = kOk;
int32_t g_failNextPresent = kOk;
uint64_t g_drawCalls = 0;
uint64_t g_serial = 0;

void DeleteContextObjects(ContextObjects& ctx)
{
    for (auto& [serial, fbo] : ctx.framebuffers)
        glDeleteFramebuffers(1, &fbo);
    if (!ctx.deadFramebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(ctx.deadFramebuffers.size()), ctx.deadFramebuffers.data());
    if (ctx.vao)
        glDeleteVertexArrays(1, &ctx.vao);
    ctx = ContextObjects{};
}

bool IsSoftwareRenderer(const std::string& renderer)
{
    for (const char* word : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "lavapipe"})
        if (renderer.find(word) != std::string::npos)
            return true;
    return false;
}

// True when the window's drawable has exactly the size of the back buffer.
// Where the context draws on an EGL pbuffer (the offscreen video driver),
// the surface keeps the size it was made with while SDL reports the
// window's new size, so both must agree.
bool FitsWindow(PlatformWindow* window, int width, int height)
{
    if (!window || !window->sdl)
        return false;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window->sdl, &dw, &dh);
    if (dw != width || dh != height)
        return false;
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return true;
    EGLint ew = 0, eh = 0;
    if (!eglQuerySurface(display, surface, EGL_WIDTH, &ew) || !eglQuerySurface(display, surface, EGL_HEIGHT, &eh))
        return false;
    return ew == width && eh == height;
}

// The back buffer's storage for a size: the window's framebuffer when it
// fits (a texture handle without GL storage, kept for its size), else an
// offscreen target. Null with the last error set on failure.
Texture2D* MakeBackBuffer(PlatformWindow* window, int width, int height, bool* onWindow)
{
    *onWindow = FitsWindow(window, width, height);
    if (!*onWindow)
        return CreateTexture2D(width, height, Usage::Default, true, nullptr, 0);
    if (TakeInjectedCreateFailure())
        return nullptr;
    auto* texture = new Texture2D;
    texture->width = width;
    texture->height = height;
    texture->renderTarget = true;
    texture->serial = NextSerial();
    texture->generation = Dev().generation;
    return texture;
}

// Puts new storage under the back-buffer view (the view stays the same
// pointer).
void SwapBackBuffer(Texture2D* texture, bool onWindow)
{
    Device& dev = Dev();
    Texture2D* old = dev.backBuffer;
    dev.backBuffer = texture;
    dev.backBufferOnWindow = onWindow;
    dev.backBufferView->texture = texture;
    Release(old);
}

}  // namespace

Device& Dev()
{
    static Device device;
    return device;
}

uint64_t NextSerial()
{
    return ++g_serial;
}

void SetLastError(int32_t code)
{
    t_lastError = code;
}

bool TakeInjectedCreateFailure()
{
    if (g_failNextCreate == kOk)
        return false;
    SetLastError(g_failNextCreate);
    g_failNextCreate = kOk;
    return true;
}

void ClearGLErrors()
{
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

int32_t CheckGL()
{
    int32_t code = kOk;
    for (int i = 0; i < 32; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        if (error == GL_OUT_OF_MEMORY)
            code = kOutOfMemory;
        else if (code == kOk)
            code = kFail;
    }
    return code;
}

ContextObjects* CurrentContext()
{
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (!current)
        return nullptr;
    ContextObjects& ctx = Dev().contexts[current];
    if (!ctx.deadFramebuffers.empty()) {
        glDeleteFramebuffers(static_cast<GLsizei>(ctx.deadFramebuffers.size()), ctx.deadFramebuffers.data());
        ctx.deadFramebuffers.clear();
        ctx.bound.framebuffer = BoundState::kUnknown;
    }
    if (!ctx.vao) {
        glGenVertexArrays(1, &ctx.vao);
        // The fixed part of the rasteriser: no culling, no depth test, no
        // depth clipping, no scissor.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DITHER);
        glEnable(GL_DEPTH_CLAMP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    return &ctx;
}

GLuint FramebufferFor(ContextObjects* ctx, Texture2D* texture)
{
    auto found = ctx->framebuffers.find(texture->serial);
    if (found != ctx->framebuffers.end())
        return found->second;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    BindFramebuffer(ctx->bound, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        BindFramebuffer(ctx->bound, 0);
        glDeleteFramebuffers(1, &fbo);
        return 0;
    }
    ctx->framebuffers[texture->serial] = fbo;
    return fbo;
}

void DropFramebuffers(Texture2D* texture)
{
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    for (auto& [context, ctx] : Dev().contexts) {
        auto found = ctx.framebuffers.find(texture->serial);
        if (found == ctx.framebuffers.end())
            continue;
        if (context == current) {
            if (ctx.bound.framebuffer == found->second)
                ctx.bound.framebuffer = BoundState::kUnknown;
            glDeleteFramebuffers(1, &found->second);
        } else
            ctx.deadFramebuffers.push_back(found->second);
        ctx.framebuffers.erase(found);
    }
}

bool OnWindow(const RenderTargetView* view)
{
    return view && view->backBuffer && Dev().backBufferOnWindow;
}

bool BindTarget(ContextObjects* ctx, RenderTargetView* view)
{
    if (OnWindow(view)) {
        BindFramebuffer(ctx->bound, 0);
        return true;
    }
    GLuint fbo = FramebufferFor(ctx, view->texture);
    if (!fbo)
        return false;
    BindFramebuffer(ctx->bound, fbo);
    return true;
}

BoundState* CurrentBound()
{
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (!current)
        return nullptr;
    auto found = Dev().contexts.find(current);
    return found != Dev().contexts.end() ? &found->second.bound : nullptr;
}

void ForgetName(GLuint name)
{
    // Names of the different kinds share numbers; forgetting a few
    // bindings too many costs only a bind.
    for (auto& [context, ctx] : Dev().contexts) {
        BoundState& b = ctx.bound;
        for (GLuint* slot : {&b.program, &b.arrayBuffer, &b.elementBuffer, &b.attribBuffer, &b.textures[0],
                             &b.textures[1], &b.samplers[0], &b.samplers[1]})
            if (*slot == name)
                *slot = BoundState::kUnknown;
    }
}

void BindFramebuffer(BoundState& bound, GLuint fbo)
{
    if (bound.framebuffer == fbo)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    bound.framebuffer = fbo;
}

void BindArrayBuffer(BoundState& bound, GLuint buffer)
{
    if (bound.arrayBuffer == buffer)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    bound.arrayBuffer = buffer;
}

void SetActiveUnit(BoundState& bound, GLuint unit)
{
    if (bound.activeUnit == unit)
        return;
    glActiveTexture(GL_TEXTURE0 + unit);
    bound.activeUnit = unit;
}

void NoteTextureUnit0Emptied()
{
    if (BoundState* b = CurrentBound()) {
        b->activeUnit = 0;
        b->textures[0] = 0;
    }
}

bool OwnsNames(uint64_t generation)
{
    return generation == Dev().generation && SDL_GL_GetCurrentContext() != nullptr;
}

void GpuContextDestroyed(void* context)
{
    Device& dev = Dev();
    auto found = dev.contexts.find(static_cast<SDL_GLContext>(context));
    if (found != dev.contexts.end())
        dev.contexts.erase(found);  // its objects go with it
    if (!context || context != dev.mainContext)
        return;
    // The share group is gone, and every GL name with it. Handles stay
    // valid memory for their owners to release; their names are never
    // deleted again.
    ++dev.generation;
    dev.programs.clear();
    dev.shaders.clear();
    dev.contexts.clear();
    dev.nullTexture = 0;
    dev.alive = false;
    dev.mainContext = nullptr;
    dev.swapInterval = -1;
}

void ForgetBound(const void* handle)
{
    State& s = Dev().state;
    auto forget = [handle](auto*& slot) {
        if (static_cast<const void*>(slot) == handle)
            slot = nullptr;
    };
    forget(s.vertexBuffer);
    forget(s.indexBuffer);
    forget(s.constantBuffer);
    forget(s.layout);
    forget(s.vs);
    forget(s.ps);
    forget(s.samplers[0]);
    forget(s.samplers[1]);
    forget(s.views[0]);
    forget(s.views[1]);
    forget(s.blend);
    forget(s.rasterizer);
    forget(s.target);
}

}  // namespace detail

using namespace detail;

int32_t GetLastError()
{
    return t_lastError;
}

void FailNextCreate(int32_t code)
{
    g_failNextCreate = code;
}

void FailNextPresent(int32_t code)
{
    g_failNextPresent = code;
}

uint64_t GetDrawCallCount()
{
    return g_drawCalls;
}

void ForgetBindings()
{
    if (BoundState* b = CurrentBound())
        *b = BoundState{};
}

// --------------------------------------------------------------- device --

int32_t CreateDevice(PlatformWindow* window)
{
    Device& dev = Dev();
    if (dev.alive)
        DestroyDevice();
    if (window && !CreateGLContext(window))
        return kFail;
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context)
        return kFail;
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3))
        return kFail;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    dev.adapter = renderer ? renderer : "";
    dev.software = IsSoftwareRenderer(dev.adapter);
    if (context != dev.mainContext && dev.mainContext) {
        // Another context than before: what was made on the old one does
        // not exist here.
        ++dev.generation;
        dev.contexts.clear();
    }
    dev.mainContext = context;
    ClearGLErrors();
    // Unbound texture slots read as transparent black, as in Direct3D.
    glGenTextures(1, &dev.nullTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, dev.nullTexture);
    const uint8_t nothing[4] = {0, 0, 0, 0};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nothing);
    glBindTexture(GL_TEXTURE_2D, 0);
    NoteTextureUnit0Emptied();
    if (int32_t code = CheckGL(); Failed(code)) {
        glDeleteTextures(1, &dev.nullTexture);
        dev.nullTexture = 0;
        return code;
    }
    dev.alive = true;
    CurrentContext();
    return kOk;
}

void DestroyDevice()
{
    Device& dev = Dev();
    if (!dev.alive)
        return;
    DestroySwapChain();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    const bool ours = current && current == dev.mainContext;
    if (ours) {
        DeleteShaderObjects();
        auto here = dev.contexts.find(current);
        if (here != dev.contexts.end())
            DeleteContextObjects(here->second);
        if (dev.nullTexture)
            glDeleteTextures(1, &dev.nullTexture);
    }
    // Objects of other contexts cannot be reached from here; they go with
    // their contexts.
    dev.programs.clear();
    dev.shaders.clear();
    dev.contexts.clear();
    dev.nullTexture = 0;
    dev.alive = false;
    dev.swapInterval = -1;
    // The main context is remembered: a device made again on it finds the
    // buffers and textures made before still valid (device-loss recovery).
}

bool HasDevice()
{
    return Dev().alive;
}

bool IsSoftwareAdapter()
{
    return Dev().software;
}

const char* GetAdapterName()
{
    return Dev().adapter.c_str();
}

// ----------------------------------------------------------- swap chain --

int32_t CreateSwapChain(PlatformWindow* window, int width, int height)
{
    Device& dev = Dev();
    if (!dev.alive)
        return kFail;
    if (dev.backBuffer)
        DestroySwapChain();
    width = std::max(width, 1);
    height = std::max(height, 1);
    bool onWindow = false;
    Texture2D* texture = MakeBackBuffer(window, width, height, &onWindow);
    if (!texture)
        return GetLastError();
    auto* view = new RenderTargetView;
    view->texture = texture;
    view->backBuffer = true;
    dev.window = window;
    dev.backBuffer = texture;
    dev.backBufferOnWindow = onWindow;
    dev.backBufferView = view;
    return kOk;
}

int32_t ResizeSwapChain(int width, int height)
{
    Device& dev = Dev();
    if (!dev.alive || !dev.backBuffer)
        return kFail;
    width = std::max(width, 1);
    height = std::max(height, 1);
    bool onWindow = false;
    Texture2D* texture = MakeBackBuffer(dev.window, width, height, &onWindow);
    if (!texture)
        return GetLastError();
    SwapBackBuffer(texture, onWindow);
    return kOk;
}

void DestroySwapChain()
{
    Device& dev = Dev();
    if (!dev.backBufferView)
        return;
    ForgetBound(dev.backBufferView);
    delete dev.backBufferView;
    dev.backBufferView = nullptr;
    Release(dev.backBuffer);
    dev.backBuffer = nullptr;
    dev.backBufferOnWindow = false;
    dev.window = nullptr;
}

bool HasSwapChain()
{
    return Dev().backBufferView != nullptr;
}

RenderTargetView* GetBackBufferView()
{
    return Dev().backBufferView;
}

int32_t Present(int syncInterval)
{
    Device& dev = Dev();
    if (g_failNextPresent != kOk) {
        int32_t code = g_failNextPresent;
        g_failNextPresent = kOk;
        return code;
    }
    if (!dev.alive || !dev.backBuffer)
        return kFail;
    ContextObjects* ctx = CurrentContext();
    if (!ctx)
        return kFail;
    PlatformWindow* window = dev.window;
    if (!window || !window->sdl)
        return kOk;  // nothing to show it on
    GLuint fbo = 0;
    if (!dev.backBufferOnWindow) {
        fbo = FramebufferFor(ctx, dev.backBuffer);
        if (!fbo)
            return kFail;
    }
    if (syncInterval != dev.swapInterval) {
        SetSwapInterval(syncInterval);
        dev.swapInterval = syncInterval;
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window->sdl, &dw, &dh);
    const int w = dev.backBuffer->width, h = dev.backBuffer->height;
    if (fbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        ctx->bound.framebuffer = BoundState::kUnknown;  // read and draw differ now
        glDrawBuffer(GL_BACK);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        // Row 0 of the back buffer is the top of the picture; the window's
        // is the bottom.
        glBlitFramebuffer(0, 0, w, h, 0, dh, dw, 0, GL_COLOR_BUFFER_BIT,
                          (w == dw && h == dh) ? GL_NEAREST : GL_LINEAR);
        BindFramebuffer(ctx->bound, 0);
    }
    SwapWindow(window);
    // The drawable may have changed size under the back buffer (or come to
    // match it): the next frame draws into the storage that fits.
    if (FitsWindow(window, w, h) != dev.backBufferOnWindow) {
        bool onWindow = false;
        if (Texture2D* texture = MakeBackBuffer(window, w, h, &onWindow))
            SwapBackBuffer(texture, onWindow);
    }
    return kOk;
}

// -------------------------------------------------------------- shaders --

void SetInputLayout(InputLayout* layout)
{
    Dev().state.layout = layout;
}

void SetVertexShader(VertexShader* shader)
{
    Dev().state.vs = shader;
}

void SetPixelShader(PixelShader* shader)
{
    Dev().state.ps = shader;
}

// ------------------------------------------------- output and drawing --

void SetRenderTarget(RenderTargetView* view)
{
    Dev().state.target = view;
}

void ClearRenderTargetView(RenderTargetView* view, const float rgba[4])
{
    if (!view || !view->texture || !rgba || !Dev().alive)
        return;
    ContextObjects* ctx = CurrentContext();
    if (!ctx)
        return;
    if (!BindTarget(ctx, view))
        return;
    if (ctx->bound.scissor != 0) {
        glDisable(GL_SCISSOR_TEST);
        ctx->bound.scissor = 0;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DiscardView(RenderTargetView*)
{
    // GL 3.3 has no way to say so; keeping the contents costs nothing here
    // (the window's framebuffer is undefined after each swap anyway).
}

void SetViewport(float left, float top, float width, float height, float minDepth, float maxDepth)
{
    float* v = Dev().state.viewport;
    v[0] = left;
    v[1] = top;
    v[2] = width;
    v[3] = height;
    v[4] = minDepth;
    v[5] = maxDepth;
}

void SetTopology(Topology topology)
{
    Dev().state.topology = topology;
}

namespace {

// Orphans the stream storage: draws already made keep the old storage,
// new vertices start at the front of fresh storage without waiting.
void OrphanStream(Buffer* vb)
{
    glBufferData(GL_ARRAY_BUFFER, vb->streamBytes, nullptr, GL_STREAM_DRAW);
    vb->streamBase = 0;
    vb->streamEnd = 0;
}

// Uploads what a draw reads of the mapped vertex memory that is not on the
// GPU yet. Each map's vertices go after what earlier draws read, starting
// on a whole vertex; only a map that no longer fits behind them orphans
// the storage.
void UploadVertices(BoundState& bound, Buffer* vb, uint32_t needed, uint32_t stride)
{
    needed = std::min(needed, vb->bytes);
    if (vb->uploaded > 0 && vb->streamBase % stride != 0)
        vb->uploaded = 0;  // read at another stride: place it again
    if (needed <= vb->uploaded)
        return;
    BindArrayBuffer(bound, vb->name);
    if (vb->uploaded == 0) {
        vb->streamBase = (vb->streamEnd + stride - 1) / stride * stride;
        if (vb->streamBase + needed > vb->streamBytes)
            OrphanStream(vb);
    } else if (vb->streamBase + needed > vb->streamBytes) {
        // The map grew past the end: all of it goes to fresh storage.
        OrphanStream(vb);
        vb->uploaded = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, vb->streamBase + vb->uploaded, needed - vb->uploaded,
                    vb->shadow.data() + vb->uploaded);
    vb->uploaded = needed;
    vb->streamEnd = std::max(vb->streamEnd, vb->streamBase + needed);
}

void BindAttributes(BoundState& bound, const State& s)
{
    const bool masked = s.layout->masked;
    if (bound.attribBuffer == s.vertexBuffer->name && bound.attribStride == s.stride &&
        bound.attribOffset == s.offset && bound.attribMasked == static_cast<int>(masked))
        return;
    const auto stride = static_cast<GLsizei>(s.stride);
    auto at = [&s](uint32_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(s.offset + bytes)); };
    BindArrayBuffer(bound, s.vertexBuffer->name);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(16));
    if (masked) {
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(24));
    } else {
        glDisableVertexAttribArray(3);
        glVertexAttrib4f(3, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    bound.attribBuffer = s.vertexBuffer->name;
    bound.attribStride = s.stride;
    bound.attribOffset = s.offset;
    bound.attribMasked = masked ? 1 : 0;
}

void BindTextureUnit(BoundState& bound, GLuint unit, GLuint texture, GLuint sampler)
{
    if (bound.textures[unit] != texture) {
        SetActiveUnit(bound, unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        bound.textures[unit] = texture;
    }
    if (bound.samplers[unit] != sampler) {
        glBindSampler(unit, sampler);
        bound.samplers[unit] = sampler;
    }
}

void ApplyBlend(BoundState& bound, const BlendState* blend)
{
    const int wanted = !blend ? 0 : blend->alphaBlend ? 1 : 2;
    if (bound.blend == wanted)
        return;
    if (wanted == 0) {
        glDisable(GL_BLEND);
    } else {
        if (bound.blend <= 0) {
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
        }
        if (wanted == 1)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ZERO);
    }
    bound.blend = wanted;
}

// Applies the immediate state to the current context, binding only what
// differs from what the context has bound; false when the draw cannot
// happen (nothing bound, no context, a program that does not link). The
// vertices the draw reads start at *baseVertex in the GL storage. Answers
// the context's bindings, null when the draw cannot happen.
BoundState* PrepareDraw(uint32_t verticesNeeded, GLint* baseVertex)
{
    Device& dev = Dev();
    State& s = dev.state;
    if (!dev.alive || !s.target || !s.target->texture || !s.vs || !s.ps || !s.layout || !s.vertexBuffer ||
        s.stride == 0)
        return nullptr;
    ContextObjects* ctx = CurrentContext();
    if (!ctx)
        return nullptr;
    Program* program = ProgramFor(s.vs->id, s.ps->id);
    if (!program || !BindTarget(ctx, s.target))
        return nullptr;
    BoundState& bound = ctx->bound;

    // Texture targets store rows top first, so the top-left viewport origin
    // is GL's own origin there; the window's framebuffer counts from the
    // bottom.
    const bool onWindow = OnWindow(s.target);
    const int vx = static_cast<int>(std::lround(s.viewport[0]));
    int vy = static_cast<int>(std::lround(s.viewport[1]));
    const int vw = std::max(1, static_cast<int>(std::lround(s.viewport[2])));
    const int vh = std::max(1, static_cast<int>(std::lround(s.viewport[3])));
    if (onWindow)
        vy = s.target->texture->height - vy - vh;
    if (bound.viewport[0] != vx || bound.viewport[1] != vy || bound.viewport[2] != vw || bound.viewport[3] != vh) {
        glViewport(vx, vy, vw, vh);
        bound.viewport[0] = vx;
        bound.viewport[1] = vy;
        bound.viewport[2] = vw;
        bound.viewport[3] = vh;
    }
    if (bound.depthRange[0] != s.viewport[4] || bound.depthRange[1] != s.viewport[5]) {
        glDepthRange(s.viewport[4], s.viewport[5]);
        bound.depthRange[0] = s.viewport[4];
        bound.depthRange[1] = s.viewport[5];
    }

    if (bound.program != program->name) {
        glUseProgram(program->name);
        bound.program = program->name;
    }
    Buffer* cb = s.constantBuffer;
    if (cb && (program->constantsSerial != cb->serial || program->constantsVersion != cb->version)) {
        const auto* m = reinterpret_cast<const float*>(cb->shadow.data());
        const uint32_t matrices = cb->bytes / 64;
        // Stored transposed (a column per 16 bytes), which is GL's own order.
        if (program->model >= 0 && matrices > 0)
            glUniformMatrix4fv(program->model, 1, GL_FALSE, m);
        if (program->view >= 0 && matrices > 1)
            glUniformMatrix4fv(program->view, 1, GL_FALSE, m + 16);
        if (program->projection >= 0 && matrices > 2)
            glUniformMatrix4fv(program->projection, 1, GL_FALSE, m + 32);
        if (program->maskTransform >= 0 && matrices > 3)
            glUniformMatrix4fv(program->maskTransform, 1, GL_FALSE, m + 48);
        program->constantsSerial = cb->serial;
        program->constantsVersion = cb->version;
    }
    const float centre[2] = {1.0f / static_cast<float>(vw), 1.0f / static_cast<float>(vh)};
    if (program->pixelCentre >= 0 &&
        (centre[0] != program->lastCentre[0] || centre[1] != program->lastCentre[1])) {
        glUniform2fv(program->pixelCentre, 1, centre);
        program->lastCentre[0] = centre[0];
        program->lastCentre[1] = centre[1];
    }
    const float yDirection = onWindow ? -1.0f : 1.0f;
    if (program->yDirection >= 0 && yDirection != program->lastYDirection) {
        glUniform1f(program->yDirection, yDirection);
        program->lastYDirection = yDirection;
    }

    for (GLuint slot = 0; slot < 2; ++slot) {
        const ShaderResourceView* view = s.views[slot];
        BindTextureUnit(bound, slot, view && view->texture ? view->texture->name : dev.nullTexture,
                        s.samplers[slot] ? s.samplers[slot]->name : 0);
    }
    ApplyBlend(bound, s.blend);

    if (bound.vertexArray != ctx->vao) {
        glBindVertexArray(ctx->vao);
        bound.vertexArray = ctx->vao;
    }
    UploadVertices(bound, s.vertexBuffer, s.offset + verticesNeeded * s.stride, s.stride);
    BindAttributes(bound, s);
    *baseVertex = static_cast<GLint>(s.vertexBuffer->streamBase / s.stride);
    return &bound;
}

}  // namespace

void Draw(uint32_t vertexCount, uint32_t startVertex)
{
    GLint base = 0;
    if (vertexCount == 0 || !PrepareDraw(startVertex + vertexCount, &base))
        return;
    const GLenum mode = Dev().state.topology == Topology::LineList ? GL_LINES : GL_TRIANGLES;
    glDrawArrays(mode, base + static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount));
    ++g_drawCalls;
}

void DrawIndexed(uint32_t indexCount, uint32_t startIndex, int baseVertex)
{
    State& s = Dev().state;
    Buffer* ib = s.indexBuffer;
    if (indexCount == 0 || !ib)
        return;
    const uint32_t available = ib->bytes / 2;
    if (startIndex >= available)
        return;
    indexCount = std::min(indexCount, available - startIndex);
    // Only the vertices the indices reach need to go up.
    const auto* indices = reinterpret_cast<const uint16_t*>(ib->shadow.data()) + startIndex;
    const uint16_t highest = *std::max_element(indices, indices + indexCount);
    const int64_t lastVertex = static_cast<int64_t>(highest) + baseVertex;
    GLint base = 0;
    BoundState* bound = lastVertex < 0 ? nullptr : PrepareDraw(static_cast<uint32_t>(lastVertex + 1), &base);
    if (!bound)
        return;
    if (bound->elementBuffer != ib->name) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ib->name);
        bound->elementBuffer = ib->name;
    }
    const GLenum mode = s.topology == Topology::LineList ? GL_LINES : GL_TRIANGLES;
    glDrawRangeElementsBaseVertex(mode, 0, highest, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(startIndex) * 2),
                                  base + baseVertex);
    ++g_drawCalls;
}

// ------------------------------------------------------------- read back --

bool ReadPixels(RenderTargetView* view, int x, int y, int width, int height, uint8_t* rgbaOut)
{
    if (!view || !view->texture || !rgbaOut || !Dev().alive)
        return false;
    const Texture2D* t = view->texture;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > t->width - x || height > t->height - y)
        return false;
    ContextObjects* ctx = CurrentContext();
    if (!ctx)
        return false;
    ClearGLErrors();
    if (!BindTarget(ctx, view))
        return false;
    const bool onWindow = OnWindow(view);
    glReadBuffer(onWindow ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(x, onWindow ? t->height - y - height : y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgbaOut);
    if (Failed(CheckGL()))
        return false;
    if (onWindow) {
        // The window's rows come bottom first.
        const size_t row = static_cast<size_t>(width) * 4;
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(rgbaOut + row * top, rgbaOut + row * (top + 1), rgbaOut + row * bottom);
    }
    return true;
}

}  // namespace platform::gpu
