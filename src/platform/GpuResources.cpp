// GPU resources: buffers, textures, views, samplers and fixed states.

#include <algorithm>
#include <cstring>

#include "platform/GpuInternal.h"

namespace platform::gpu {

using namespace detail;

namespace {

bool DeviceReady()
{
    if (!Dev().alive || !SDL_GL_GetCurrentContext()) {
        SetLastError(kFail);
        return false;
    }
    return true;
}

constexpr int kMaxTextureSize = 8192;
// A vertex buffer's GL storage holds this many full maps before it is
// orphaned, so batches stream one after another without re-allocation.
constexpr uint32_t kStreamMaps = 16;
constexpr uint32_t kMaxStreamBytes = 64u << 20;

// Uploads rows of RGBA8 pixels (rowPitch bytes apart) into a rectangle of
// the texture bound to GL_TEXTURE_2D.
void UploadRows(int x, int y, int width, int height, const void* data, int rowPitch)
{
    if (rowPitch <= 0)
        rowPitch = width * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    if (rowPitch % 4 == 0) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPitch / 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return;
    }
    // A pitch that is not a whole number of pixels: pack the rows first.
    std::vector<uint8_t> packed(static_cast<size_t>(width) * height * 4);
    const auto* src = static_cast<const uint8_t*>(data);
    for (int row = 0; row < height; ++row)
        std::memcpy(&packed[static_cast<size_t>(row) * width * 4], src + static_cast<size_t>(row) * rowPitch,
                    static_cast<size_t>(width) * 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
}

}  // namespace

// -------------------------------------------------------------- buffers --

Buffer* CreateVertexBuffer(uint32_t bytes)
{
    if (TakeInjectedCreateFailure() || !DeviceReady())
        return nullptr;
    if (bytes == 0) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    ClearGLErrors();
    const uint32_t streamBytes =
        std::max(bytes, static_cast<uint32_t>(std::min<uint64_t>(uint64_t{bytes} * kStreamMaps, kMaxStreamBytes)));
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    if (BoundState* bound = CurrentBound())
        bound->arrayBuffer = name;
    glBufferData(GL_ARRAY_BUFFER, streamBytes, nullptr, GL_STREAM_DRAW);
    if (int32_t code = CheckGL(); Failed(code) || !name) {
        ForgetName(name);
        glDeleteBuffers(1, &name);
        SetLastError(Failed(code) ? code : kFail);
        return nullptr;
    }
    auto* buffer = new Buffer;
    buffer->kind = Buffer::Kind::Vertex;
    buffer->name = name;
    buffer->bytes = bytes;
    buffer->streamBytes = streamBytes;
    buffer->shadow.assign(bytes, 0);
    buffer->serial = NextSerial();
    buffer->generation = Dev().generation;
    return buffer;
}

Buffer* CreateIndexBuffer(const uint16_t* data, uint32_t count)
{
    if (TakeInjectedCreateFailure() || !DeviceReady())
        return nullptr;
    if (!data || count == 0) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    const uint32_t bytes = count * 2;
    ClearGLErrors();
    GLuint name = 0;
    glGenBuffers(1, &name);
    // The element binding belongs to the vertex array; binding the buffer as
    // an array buffer fills it without touching any vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, name);
    if (BoundState* bound = CurrentBound())
        bound->arrayBuffer = name;
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STATIC_DRAW);
    if (int32_t code = CheckGL(); Failed(code) || !name) {
        ForgetName(name);
        glDeleteBuffers(1, &name);
        SetLastError(Failed(code) ? code : kFail);
        return nullptr;
    }
    auto* buffer = new Buffer;
    buffer->kind = Buffer::Kind::Index;
    buffer->name = name;
    buffer->bytes = bytes;
    buffer->shadow.assign(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + bytes);
    buffer->serial = NextSerial();
    buffer->generation = Dev().generation;
    return buffer;
}

Buffer* CreateConstantBuffer(uint32_t bytes)
{
    if (TakeInjectedCreateFailure() || !DeviceReady())
        return nullptr;
    if (bytes == 0 || bytes % 64 != 0 || bytes > 256) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    auto* buffer = new Buffer;
    buffer->kind = Buffer::Kind::Constant;
    buffer->bytes = bytes;
    buffer->shadow.assign(bytes, 0);
    buffer->serial = NextSerial();
    buffer->generation = Dev().generation;
    buffer->version = 1;
    return buffer;
}

void* Map(Buffer* buffer, bool discard)
{
    if (!buffer || buffer->kind != Buffer::Kind::Vertex || buffer->mapped)
        return nullptr;
    buffer->mapped = true;
    // Whatever is written now goes up again at the next draw, behind what
    // earlier draws read, so the driver never waits for them.
    buffer->uploaded = 0;
    (void)discard;
    return buffer->shadow.data();
}

void Unmap(Buffer* buffer)
{
    if (buffer)
        buffer->mapped = false;
}

void UpdateConstantBuffer(Buffer* buffer, const void* data, uint32_t bytes)
{
    if (!buffer || buffer->kind != Buffer::Kind::Constant || !data)
        return;
    std::memcpy(buffer->shadow.data(), data, std::min(bytes, buffer->bytes));
    ++buffer->version;
}

void SetVertexBuffer(Buffer* buffer, uint32_t stride, uint32_t offset)
{
    State& s = Dev().state;
    s.vertexBuffer = buffer && buffer->kind == Buffer::Kind::Vertex ? buffer : nullptr;
    s.stride = stride;
    s.offset = offset;
}

void SetIndexBuffer(Buffer* buffer)
{
    Dev().state.indexBuffer = buffer && buffer->kind == Buffer::Kind::Index ? buffer : nullptr;
}

void SetVSConstantBuffer(int slot, Buffer* buffer)
{
    if (slot != 0)
        return;
    Dev().state.constantBuffer = buffer && buffer->kind == Buffer::Kind::Constant ? buffer : nullptr;
}

// ----------------------------------------------------- samplers, states --

SamplerState* CreateSampler(bool pointFilter, bool borderAddress, const float borderColour[4])
{
    if (TakeInjectedCreateFailure() || !DeviceReady())
        return nullptr;
    ClearGLErrors();
    GLuint name = 0;
    glGenSamplers(1, &name);
    const GLint filter = pointFilter ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = borderAddress ? GL_CLAMP_TO_BORDER : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_R, wrap);
    const float none[4] = {0, 0, 0, 0};
    glSamplerParameterfv(name, GL_TEXTURE_BORDER_COLOR, borderColour ? borderColour : none);
    glSamplerParameterf(name, GL_TEXTURE_LOD_BIAS, 0.0f);
    glSamplerParameteri(name, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    if (int32_t code = CheckGL(); Failed(code) || !name) {
        ForgetName(name);
        glDeleteSamplers(1, &name);
        SetLastError(Failed(code) ? code : kFail);
        return nullptr;
    }
    auto* sampler = new SamplerState;
    sampler->name = name;
    sampler->generation = Dev().generation;
    return sampler;
}

void SetPSSampler(int slot, SamplerState* sampler)
{
    if (slot == 0 || slot == 1)
        Dev().state.samplers[slot] = sampler;
}

BlendState* CreateBlendState(bool alphaBlend)
{
    if (TakeInjectedCreateFailure())
        return nullptr;
    auto* state = new BlendState;
    state->alphaBlend = alphaBlend;
    return state;
}

void SetBlendState(BlendState* state)
{
    Dev().state.blend = state;
}

RasterizerState* CreateRasterizerState()
{
    if (TakeInjectedCreateFailure())
        return nullptr;
    return new RasterizerState;
}

void SetRasterizerState(RasterizerState* state)
{
    Dev().state.rasterizer = state;
}

// ------------------------------------------------------------- textures --

Texture2D* CreateTexture2D(int width, int height, Usage usage, bool renderTarget, const void* initialData, int rowPitch)
{
    if (TakeInjectedCreateFailure() || !DeviceReady())
        return nullptr;
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize || rowPitch < 0 ||
        (rowPitch > 0 && rowPitch < width * 4)) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    // Like Direct3D: an immutable texture must be born with its pixels, and
    // a CPU-written texture cannot be a render target.
    if ((usage == Usage::Immutable && !initialData) || (usage == Usage::Dynamic && renderTarget)) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    ClearGLErrors();
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (initialData)
        UploadRows(0, 0, width, height, initialData, rowPitch);
    else {
        // Fresh memory is zero, as Direct3D gives it.
        std::vector<uint8_t> zero(static_cast<size_t>(width) * height * 4, 0);
        UploadRows(0, 0, width, height, zero.data(), 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    NoteTextureUnit0Emptied();
    if (int32_t code = CheckGL(); Failed(code) || !name) {
        ForgetName(name);
        glDeleteTextures(1, &name);
        SetLastError(Failed(code) ? code : kFail);
        return nullptr;
    }
    auto* texture = new Texture2D;
    texture->name = name;
    texture->width = width;
    texture->height = height;
    texture->usage = usage;
    texture->renderTarget = renderTarget;
    texture->serial = NextSerial();
    texture->generation = Dev().generation;
    return texture;
}

void GetTextureSize(Texture2D* texture, int* width, int* height)
{
    if (width)
        *width = texture ? texture->width : 0;
    if (height)
        *height = texture ? texture->height : 0;
}

ShaderResourceView* CreateShaderResourceView(Texture2D* texture)
{
    if (TakeInjectedCreateFailure())
        return nullptr;
    if (!texture) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    auto* view = new ShaderResourceView;
    view->texture = texture;
    ++texture->refs;
    return view;
}

RenderTargetView* CreateRenderTargetView(Texture2D* texture)
{
    if (TakeInjectedCreateFailure())
        return nullptr;
    if (!texture || !texture->renderTarget) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    auto* view = new RenderTargetView;
    view->texture = texture;
    ++texture->refs;
    return view;
}

void* MapDiscard(Texture2D* texture, int* rowPitch)
{
    if (!texture || texture->usage != Usage::Dynamic || texture->mapped)
        return nullptr;
    texture->staging.assign(static_cast<size_t>(texture->width) * texture->height * 4, 0);
    texture->mapped = true;
    if (rowPitch)
        *rowPitch = texture->width * 4;
    return texture->staging.data();
}

void UnmapTexture(Texture2D* texture)
{
    if (!texture || !texture->mapped)
        return;
    texture->mapped = false;
    if (!SDL_GL_GetCurrentContext())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    UploadRows(0, 0, texture->width, texture->height, texture->staging.data(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    NoteTextureUnit0Emptied();
    texture->staging.clear();
    texture->staging.shrink_to_fit();
}

void UpdateSubresource(Texture2D* texture, int x, int y, int width, int height, const void* data, int rowPitch)
{
    if (!texture || !data || texture->usage != Usage::Default || !SDL_GL_GetCurrentContext())
        return;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > texture->width - x || height > texture->height - y)
        return;
    if (rowPitch != 0 && rowPitch < width * 4)
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    UploadRows(x, y, width, height, data, rowPitch);
    glBindTexture(GL_TEXTURE_2D, 0);
    NoteTextureUnit0Emptied();
}

void SetPSShaderResource(int slot, ShaderResourceView* view)
{
    if (slot == 0 || slot == 1)
        Dev().state.views[slot] = view;
}

void GetRenderTargetSize(RenderTargetView* view, int* width, int* height)
{
    GetTextureSize(view ? view->texture : nullptr, width, height);
}

// ------------------------------------------------------------- release --

namespace {

// Drops one reference; true when it was the last (the handle is then
// unbound and the caller frees it).
template <typename Handle>
bool LastReference(Handle* handle)
{
    if (!handle || --handle->refs > 0)
        return false;
    ForgetBound(handle);
    return true;
}

// Handles without GL names of their own.
template <typename Handle>
void ReleasePlain(Handle* handle)
{
    if (LastReference(handle))
        delete handle;
}

// Views: the view, then its reference to the texture.
template <typename View>
void ReleaseView(View* view)
{
    if (!LastReference(view))
        return;
    Texture2D* texture = view->texture;
    delete view;
    Release(texture);
}

}  // namespace

void Release(Buffer* buffer)
{
    if (!LastReference(buffer))
        return;
    if (buffer->name && OwnsNames(buffer->generation)) {
        ForgetName(buffer->name);
        glDeleteBuffers(1, &buffer->name);
    }
    delete buffer;
}

void Release(Texture2D* texture)
{
    if (!texture || --texture->refs > 0)
        return;
    if (OwnsNames(texture->generation)) {
        DropFramebuffers(texture);
        if (texture->name) {
            ForgetName(texture->name);
            glDeleteTextures(1, &texture->name);
        }
    }
    delete texture;
}

void AddRef(Texture2D* texture)
{
    if (texture)
        ++texture->refs;
}

void Release(ShaderResourceView* view)
{
    ReleaseView(view);
}

void Release(RenderTargetView* view)
{
    // The back-buffer view belongs to the swap chain.
    if (view && !view->backBuffer)
        ReleaseView(view);
}

void Release(SamplerState* sampler)
{
    if (!LastReference(sampler))
        return;
    if (sampler->name && OwnsNames(sampler->generation)) {
        ForgetName(sampler->name);
        glDeleteSamplers(1, &sampler->name);
    }
    delete sampler;
}

void Release(VertexShader* shader) { ReleasePlain(shader); }
void Release(PixelShader* shader) { ReleasePlain(shader); }
void Release(InputLayout* layout) { ReleasePlain(layout); }
void Release(BlendState* state) { ReleasePlain(state); }
void Release(RasterizerState* state) { ReleasePlain(state); }

}  // namespace platform::gpu
