// The GPU device: a small Direct3D-11-shaped interface over OpenGL 3.3 core.
//
// The render system, its shader stages, textures and render targets talk to
// the GPU only through these free functions and opaque handles; nothing
// outside src/platform/ sees a GL name.
//
// Conventions
//   - Results are HRESULT-style int32_t codes (kOk and the failures below).
//     Functions that create a handle answer null on failure and leave the
//     code in GetLastError(); functions answering a code do not touch it.
//   - One device per process. The GL context belongs to the window (the
//     platform window code makes and destroys it); CreateDevice makes it
//     current and sets up what the device needs on it. DestroyDevice drops
//     the device's own objects (programs, swap chain) but not the context,
//     so buffers and textures made earlier stay usable after a new
//     CreateDevice on the same window (device-loss recovery relies on this).
//     When the window's context itself is destroyed, the device goes with
//     it (HasDevice() turns false); handles made on it remain valid memory
//     for their owners to Release, which then frees memory only.
//   - Pixels: RGBA8, 4 bytes a pixel, R first; rows top first. Every render
//     target, the back buffer included, stores row 0 = top of the picture,
//     like an uploaded texture, so a target samples like any other texture
//     (uv (0,0) = top-left). ReadPixels answers rows top first.
//   - Coordinates: viewports have a top-left origin. Pixel centres sit at
//     whole coordinates, as in Direct3D 9: with the half-pixel shift the
//     render system builds into its projection, a quad with corners
//     (10,10)-(20,20) covers exactly pixels 10..19 in x and y, and a texture
//     drawn one texel per pixel samples texel centres.
//   - Matrices in the constant buffer are row-vector matrices stored
//     transposed (one column per 16 bytes), as the render system keeps them:
//     clip = (x, y, z, 1) * model * view * projection. The optional fourth
//     matrix (mask transform) is stored as built; the mask coordinates are
//     s = dot(row0, (u, v, 0, 1)), t = dot(row1, (u, v, 0, 1)).
//   - Vertex layout: the 32-byte hgeVertex (position 3 floats at 0, colour
//     0xAARRGGBB at 12 read as BGRA normalised, uv at 16, mask uv at 24; the
//     plain layout reads the first 24 bytes).
//   - State set through the Set* functions is kept by the device and applied
//     at each Draw / DrawIndexed / Clear, to whichever context of the device's
//     share group is current (the loading screen may draw through a second,
//     shared context while it holds the render lock). Each context
//     remembers what it has bound and a draw binds only what differs, so
//     code that uses GL on a device context behind the device's back must
//     call ForgetBindings afterwards.
//   - Release(x) drops the caller's reference; null is ignored. Views hold a
//     reference to their texture, so a texture lives until its last view and
//     its own handle are released. The back-buffer view belongs to the swap
//     chain: it is never released by callers (Release ignores it) and stays
//     the same pointer across ResizeSwapChain.
//
// Threads: everything is called on the thread whose GL context (of the
// device's share group) is current, one thread at a time; the render lock
// serialises callers.
#pragma once

#include <cstdint>

struct PlatformWindow;

namespace platform::gpu {

// ------------------------------------------------------------- results --

constexpr int32_t kOk = 0;
constexpr int32_t kFail = static_cast<int32_t>(0x80004005);
constexpr int32_t kInvalidArg = static_cast<int32_t>(0x80070057);
constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000E);
constexpr int32_t kDeviceRemoved = static_cast<int32_t>(0x887A0005);
constexpr int32_t kDeviceReset = static_cast<int32_t>(0x887A0007);

inline bool Failed(int32_t code) { return code < 0; }

// The code of the last failed creation on this thread.
int32_t GetLastError();

// ------------------------------------------------------------- handles --

struct Buffer;
struct Texture2D;
struct ShaderResourceView;
struct RenderTargetView;
struct VertexShader;
struct PixelShader;
struct InputLayout;
struct SamplerState;
struct BlendState;
struct RasterizerState;

enum class Usage { Default, Immutable, Dynamic };
enum class Topology { LineList, TriangleList };
enum class ShaderId { DefaultVS, AlphamaskVS, TexturedPS, ColourPS, AlphamaskTexturedPS, AlphamaskColourPS };

// --------------------------------------------------------------- device --

// Makes the window's GL context (through the platform window code) and the
// device on it. A null window uses the context already current on the
// calling thread. Fails when no GL 3.3 core context can be had.
int32_t CreateDevice(PlatformWindow* window);
void DestroyDevice();
bool HasDevice();
// True on software rasterisers (llvmpipe, softpipe, swrast). Accepted here.
bool IsSoftwareAdapter();
// The renderer's name, for the log.
const char* GetAdapterName();

// ----------------------------------------------------------- swap chain --

// The back buffer: an RGBA8 target of width x height (0 counts as 1). When
// that is the window's drawable size it is the window's own framebuffer and
// Present only swaps; its contents are then undefined after Present. At any
// other size it is offscreen and Present stretches it to the drawable.
int32_t CreateSwapChain(PlatformWindow* window, int width, int height);
int32_t ResizeSwapChain(int width, int height);
void DestroySwapChain();
bool HasSwapChain();
// Null without a swap chain.
RenderTargetView* GetBackBufferView();
// syncInterval 1 waits for the vertical blank, 0 does not.
int32_t Present(int syncInterval);

// -------------------------------------------------------------- buffers --

// Dynamic vertex buffer, written by the CPU through Map.
Buffer* CreateVertexBuffer(uint32_t bytes);
// Immutable 16-bit index buffer; data must hold count indices.
Buffer* CreateIndexBuffer(const uint16_t* data, uint32_t count);
// Constant buffer (a whole number of 4x4 float matrices: 192 or 256 bytes).
Buffer* CreateConstantBuffer(uint32_t bytes);
// Vertex buffers only. discard = the old contents are not needed. Answers
// null for other buffers or while already mapped.
void* Map(Buffer* buffer, bool discard);
void Unmap(Buffer* buffer);
// Replaces the start of a constant buffer (bytes clamped to its size).
void UpdateConstantBuffer(Buffer* buffer, const void* data, uint32_t bytes);
void SetVertexBuffer(Buffer* buffer, uint32_t stride, uint32_t offset);
void SetIndexBuffer(Buffer* buffer);
void SetVSConstantBuffer(int slot, Buffer* buffer);  // slot 0 only

// -------------------------------------------------------------- shaders --

VertexShader* CreateVertexShader(ShaderId id);
PixelShader* CreatePixelShader(ShaderId id);
// Plain (24 bytes read) or masked (all 32) layout of hgeVertex.
InputLayout* CreateInputLayout(bool masked);
void SetInputLayout(InputLayout* layout);
void SetVertexShader(VertexShader* shader);
void SetPixelShader(PixelShader* shader);

// ----------------------------------------------------- samplers, states --

// pointFilter false: linear min/mag; borderAddress false: clamp to edge.
// borderColour (RGBA 0..1) is used with borderAddress; may be null (0,0,0,0).
SamplerState* CreateSampler(bool pointFilter, bool borderAddress, const float borderColour[4]);
void SetPSSampler(int slot, SamplerState* sampler);  // slots 0 and 1
// alphaBlend: colour = src*srcA + dst*(1-srcA); else additive src*srcA + dst.
// Alpha in both: srcA*1 + dstA*0.
BlendState* CreateBlendState(bool alphaBlend);
void SetBlendState(BlendState* state);  // null: no blending
// Solid, no culling, no depth clip (depth clamp), no depth test, no scissor.
RasterizerState* CreateRasterizerState();
void SetRasterizerState(RasterizerState* state);

// ------------------------------------------------------------- textures --

// RGBA8, one mip level. initialData (rows top first, rowPitch bytes apart;
// 0 = width * 4) may be null except for Immutable textures, which then
// fail with kInvalidArg. Sizes must be 1..8192.
Texture2D* CreateTexture2D(int width, int height, Usage usage, bool renderTarget, const void* initialData,
                           int rowPitch);
void GetTextureSize(Texture2D* texture, int* width, int* height);
ShaderResourceView* CreateShaderResourceView(Texture2D* texture);
// Only for textures created with renderTarget = true.
RenderTargetView* CreateRenderTargetView(Texture2D* texture);
// Dynamic textures only (others answer null): memory for the whole texture,
// rows top first, *rowPitch bytes apart; written to the GPU by UnmapTexture.
void* MapDiscard(Texture2D* texture, int* rowPitch);
void UnmapTexture(Texture2D* texture);
// Overwrites a rectangle of a Default texture (also render-target
// textures). Rectangles outside the texture are ignored. rowPitch 0 =
// width * 4.
void UpdateSubresource(Texture2D* texture, int x, int y, int width, int height, const void* data, int rowPitch);
void SetPSShaderResource(int slot, ShaderResourceView* view);  // slots 0 and 1; null unbinds

// ------------------------------------------------- output and drawing --

void SetRenderTarget(RenderTargetView* view);  // null: none (draws do nothing)
void ClearRenderTargetView(RenderTargetView* view, const float rgba[4]);
// The contents need not be kept; nothing to do on GL.
void DiscardView(RenderTargetView* view);
// Top-left origin, in pixels of the bound target.
void SetViewport(float left, float top, float width, float height, float minDepth, float maxDepth);
void SetTopology(Topology topology);
void Draw(uint32_t vertexCount, uint32_t startVertex);
void DrawIndexed(uint32_t indexCount, uint32_t startIndex, int baseVertex);

// ------------------------------------------------------------- read back --

// Rows top first, 4 bytes a pixel RGBA. False outside the view or on error.
bool ReadPixels(RenderTargetView* view, int x, int y, int width, int height, uint8_t* rgbaOut);
void GetRenderTargetSize(RenderTargetView* view, int* width, int* height);

// ------------------------------------------------------------ counters --

// Draw and DrawIndexed calls that reached the GPU since the device started.
uint64_t GetDrawCallCount();

// Forgets what the current context has bound: the next draw binds all of
// its state again. For code that has used GL on the context directly.
void ForgetBindings();

// ----------------------------------------------- failure simulation --
// For tests of the callers' error paths: the next creation of any handle
// (buffers, shaders, layouts, samplers, states, textures, views) fails with
// the code; the next Present answers the code (device loss: kDeviceRemoved,
// kDeviceReset). kOk clears a pending failure.
void FailNextCreate(int32_t code);
void FailNextPresent(int32_t code);

// ------------------------------------------------------------- release --

void Release(Buffer* buffer);
void Release(Texture2D* texture);
void Release(ShaderResourceView* view);
void Release(RenderTargetView* view);
void Release(VertexShader* shader);
void Release(PixelShader* shader);
void Release(InputLayout* layout);
void Release(SamplerState* sampler);
void Release(BlendState* state);
void Release(RasterizerState* state);
// Takes one more reference to a texture (released again with Release).
void AddRef(Texture2D* texture);

}  // namespace platform::gpu
