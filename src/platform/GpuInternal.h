// Internals of the GPU device over OpenGL 3.3 core, shared by its own files.
// Nothing outside src/platform/ includes this header.
//
// Threads: as Gpu.h (the thread whose context is current, one at a time).
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Gpu.h"

namespace platform::gpu {

struct Buffer {
    enum class Kind { Vertex, Index, Constant };
    int refs = 1;
    Kind kind = Kind::Vertex;
    GLuint name = 0;                // vertex and index buffers
    uint32_t bytes = 0;
    std::vector<uint8_t> shadow;    // CPU copy: mapped memory, indices, constants
    bool mapped = false;
    // Vertex buffers stream: the GL storage holds several maps' worth, each
    // map's vertices go after the previous ones, and the storage is orphaned
    // only when a map no longer fits behind them.
    uint32_t uploaded = 0;          // bytes of this map on the GPU so far
    uint32_t streamBytes = 0;       // size of the GL storage
    uint32_t streamBase = 0;        // where this map's vertices start there
    uint32_t streamEnd = 0;         // end of what the draws so far read
    uint64_t serial = 0;
    uint64_t version = 0;           // constants: bumped by every update
    uint64_t generation = 0;        // share group the GL name belongs to
};

struct Texture2D {
    int refs = 1;
    GLuint name = 0;
    int width = 0, height = 0;
    Usage usage = Usage::Default;
    bool renderTarget = false;
    uint64_t serial = 0;
    uint64_t generation = 0;
    std::vector<uint8_t> staging;   // MapDiscard memory
    bool mapped = false;
};

struct ShaderResourceView {
    int refs = 1;
    Texture2D* texture = nullptr;
};

struct RenderTargetView {
    int refs = 1;
    Texture2D* texture = nullptr;
    bool backBuffer = false;
};

struct VertexShader {
    int refs = 1;
    ShaderId id = ShaderId::DefaultVS;
};

struct PixelShader {
    int refs = 1;
    ShaderId id = ShaderId::TexturedPS;
};

struct InputLayout {
    int refs = 1;
    bool masked = false;
};

struct SamplerState {
    int refs = 1;
    GLuint name = 0;
    uint64_t generation = 0;
};

struct BlendState {
    int refs = 1;
    bool alphaBlend = true;
};

struct RasterizerState {
    int refs = 1;
};

namespace detail {

// The device's immediate state, applied at each draw.
struct State {
    Buffer* vertexBuffer = nullptr;
    uint32_t stride = 0;
    uint32_t offset = 0;
    Buffer* indexBuffer = nullptr;
    Buffer* constantBuffer = nullptr;
    InputLayout* layout = nullptr;
    VertexShader* vs = nullptr;
    PixelShader* ps = nullptr;
    SamplerState* samplers[2] = {};
    ShaderResourceView* views[2] = {};
    BlendState* blend = nullptr;
    RasterizerState* rasterizer = nullptr;
    RenderTargetView* target = nullptr;
    float viewport[6] = {0, 0, 1, 1, 0, 1};
    Topology topology = Topology::TriangleList;
};

// What one context has bound, as far as the device knows, so a draw binds
// only what changed. kUnknown (and -1) mean "bind before relying on it": a
// fresh context, or one that code outside the device has used directly.
struct BoundState {
    static constexpr GLuint kUnknown = 0xFFFFFFFFu;
    GLuint program = kUnknown;
    GLuint framebuffer = kUnknown;   // GL_FRAMEBUFFER, draw and read alike
    GLuint vertexArray = kUnknown;
    GLuint arrayBuffer = kUnknown;
    GLuint elementBuffer = kUnknown; // of the device's vertex array
    GLuint activeUnit = kUnknown;    // 0 or 1
    GLuint textures[2] = {kUnknown, kUnknown};
    GLuint samplers[2] = {kUnknown, kUnknown};
    int blend = -1;                  // 0 off, 1 alpha, 2 additive
    int scissor = -1;                // 0 off
    GLint viewport[4] = {-1, -1, -1, -1};
    float depthRange[2] = {-1.0f, -1.0f};
    // The device's vertex array reads this buffer at this stride and offset.
    GLuint attribBuffer = kUnknown;
    uint32_t attribStride = 0;
    uint32_t attribOffset = 0;
    int attribMasked = -1;
};

// What belongs to one GL context of the share group: vertex arrays and
// framebuffers are not shared between contexts, and neither are bindings.
struct ContextObjects {
    GLuint vao = 0;
    BoundState bound;
    std::unordered_map<uint64_t, GLuint> framebuffers;  // by texture serial
    std::vector<GLuint> deadFramebuffers;               // to delete when current
};

struct Program {
    GLuint name = 0;
    bool failed = false;
    GLint model = -1, view = -1, projection = -1, maskTransform = -1, pixelCentre = -1, yDirection = -1;
    uint64_t constantsSerial = 0;  // constant buffer and version last uploaded
    uint64_t constantsVersion = 0;
    float lastCentre[2] = {0, 0};
    float lastYDirection = 0;
};

struct Device {
    bool alive = false;
    bool software = false;
    std::string adapter;
    SDL_GLContext mainContext = nullptr;
    // Counts share groups: GL names of an older generation died with their
    // contexts and are never deleted (the numbers may mean something else
    // in the new group).
    uint64_t generation = 1;
    std::map<SDL_GLContext, ContextObjects> contexts;
    std::map<ShaderId, GLuint> shaders;                    // compiled stages
    std::map<std::pair<ShaderId, ShaderId>, Program> programs;
    GLuint nullTexture = 0;                                // 1x1 transparent black
    State state;
    // Swap chain.
    PlatformWindow* window = nullptr;
    Texture2D* backBuffer = nullptr;
    RenderTargetView* backBufferView = nullptr;
    // The back buffer is the window's own framebuffer (same size as the
    // drawable, so Present only swaps); otherwise it is an offscreen
    // texture that Present stretches to the window. backBuffer->name is 0
    // in the first case.
    bool backBufferOnWindow = false;
    int swapInterval = -1;
};

Device& Dev();
uint64_t NextSerial();
void SetLastError(int32_t code);
// True (with the last error set) when a simulated failure is pending.
bool TakeInjectedCreateFailure();
// Clears pending GL errors, so a check afterwards sees only ours.
void ClearGLErrors();
// The code for the GL errors since ClearGLErrors (kOk when none).
int32_t CheckGL();
// The context objects of the current context; null without a context.
ContextObjects* CurrentContext();
// The framebuffer of a render-target texture in the current context.
GLuint FramebufferFor(ContextObjects* ctx, Texture2D* texture);
// True when the view is the back buffer drawn straight into the window.
bool OnWindow(const RenderTargetView* view);
// Binds the framebuffer a view draws into (GL_FRAMEBUFFER); false when it
// has none.
bool BindTarget(ContextObjects* ctx, RenderTargetView* view);
// Forgets a texture's framebuffers in every context (deleted at once in the
// current one, later in the others).
void DropFramebuffers(Texture2D* texture);
// Unbinds a handle from the immediate state before it goes away.
void ForgetBound(const void* handle);
// The binding cache of the current context; null when the device has not
// drawn on it yet (it then starts with nothing known).
BoundState* CurrentBound();
// A GL name is being deleted: no context's cache may take a later object
// with the same number for it.
void ForgetName(GLuint name);
// Binding through the cache of the current context.
void BindFramebuffer(BoundState& bound, GLuint fbo);
void BindArrayBuffer(BoundState& bound, GLuint buffer);
void SetActiveUnit(BoundState& bound, GLuint unit);
// Resource code binds a texture on unit 0 to fill it and leaves unit 0
// empty and active afterwards.
void NoteTextureUnit0Emptied();
// True when a GL name of that generation may be deleted now.
bool OwnsNames(uint64_t generation);

// Called by the window code just before a GL context is deleted.
void GpuContextDestroyed(void* context);

// Shaders and programs (GpuShaders.cpp).
GLuint CompileStage(ShaderId id);
Program* ProgramFor(ShaderId vs, ShaderId ps);
void DeleteShaderObjects();

}  // namespace detail
}  // namespace platform::gpu
