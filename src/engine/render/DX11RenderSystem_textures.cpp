// The render system's texture records, render targets and screen grabs.
//
// Path textures are lazy: LoadTexture reads only the file's header; the
// pixels are decoded, sent to the GPU and turned into the opacity mask the
// first time the texture is bound (LoadTextureData).

#include "engine/render/DX11RenderSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "engine/render/DX11Exception.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/RenderLock.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureContainer.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"

namespace gpu = platform::gpu;

namespace {

// Decoded RGBA pixels, freed by stb_image.
struct StbPixels {
    stbi_uc* data = nullptr;
    int width = 0;
    int height = 0;

    StbPixels() = default;
    StbPixels(const StbPixels&) = delete;
    StbPixels& operator=(const StbPixels&) = delete;
    ~StbPixels() { stbi_image_free(data); }

    bool Decode(const void* bytes, uint32_t size)
    {
        if (!bytes || size == 0 || size > 0x7FFFFFFFu)
            return false;
        int channels = 0;
        data = stbi_load_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &width, &height,
                                     &channels, 4);
        return data != nullptr;
    }
};

// An RGBA8 texture with the pixels and its view; false (nothing made) when
// the device refuses either.
bool MakeTexture(int width, int height, const void* pixels, gpu::Texture2D** texture, gpu::ShaderResourceView** view)
{
    RenderLockGuard lock;
    *texture = gpu::CreateTexture2D(width, height, gpu::Usage::Default, false, pixels, width * 4);
    if (!*texture)
        return false;
    *view = gpu::CreateShaderResourceView(*texture);
    if (!*view) {
        gpu::Release(*texture);
        *texture = nullptr;
        return false;
    }
    return true;
}

// Screenshots are JPEG pictures at this quality.
constexpr int kJpegQuality = 90;

bool HasJpegExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "jpg" || extension == "jpeg";
}

}  // namespace

// ------------------------------------------------------------- records --

std::unique_ptr<TextureContainer> DX11RenderSystem::NewTextureContainer(int width, int height, int kind)
{
    return std::make_unique<DX11TextureContainer>(this, width, height, kind);
}

TextureContainer* DX11RenderSystem::RegisterTexture(std::unique_ptr<TextureContainer> tex, const char* path)
{
    tex->textureWidth = tex->imageWidth;
    tex->textureHeight = tex->imageHeight;
    if (path)
        tex->path = path;
    m_textures.push_back(tex.release());
    return m_textures.back();
}

int DX11RenderSystem::ReadImageInfo(const char* path, int* width, int* height, int* channels)
{
    if (!path || !*path)
        return 0;
    std::FILE* file = std::fopen(platform::ResolvePath(path).c_str(), "rb");
    if (!file)
        return 0;
    int w = 0, h = 0, c = 0;
    const int result = stbi_info_from_file(file, &w, &h, &c);
    std::fclose(file);
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (channels)
        *channels = c;
    return result;
}

HTEXTURE DX11RenderSystem::LoadTexture(const char* filename, uint32_t size, bool bMipmap)
{
    if (!filename)
        return nullptr;
    if (size != 0)
        return TextureFromImage(filename, size, bMipmap);
    if (!*filename)
        return nullptr;
    for (TextureContainer* tex : m_textures)
        if (tex->path == filename) {
            ++tex->refCount;
            return tex;
        }

    int width = 0, height = 0, channels = 0;
    if (ReadImageInfo(filename, &width, &height, &channels) != 1)
        return nullptr;
    if (width > kMaxTextureSize || height > kMaxTextureSize) {
        if (m_engine && m_engine->System_GetStateBool(HGE_REPORT_ERRORS)) {
            if (std::FILE* log = std::fopen("LogGame.txt", "a")) {
                std::fprintf(log, "Can't create texture in path (check width-height): %s\n", filename);
                std::fclose(log);
            }
        }
        return nullptr;
    }
    return RegisterTexture(NewTextureContainer(width, height, TextureContainer::kReloadable), filename);
}

bool DX11RenderSystem::LoadTextureData(TextureContainer* tex)
{
    if (!tex || !m_engine)
        return false;
    uint32_t size = 0;
    void* file = m_engine->Resource_Load(tex->path.c_str(), &size);
    if (!file)
        return false;
    StbPixels pixels;
    const bool decoded = pixels.Decode(file, size);
    m_engine->Resource_Free(file);
    if (!decoded)
        return false;
    if (pixels.width > kMaxTextureSize || pixels.height > kMaxTextureSize)
        return false;
    // The record's size (and any mask built earlier) came from the header;
    // a file that decodes to another size is not the image it describes.
    if (pixels.width != tex->imageWidth || pixels.height != tex->imageHeight)
        return false;

    gpu::Texture2D* texture = nullptr;
    gpu::ShaderResourceView* view = nullptr;
    if (!MakeTexture(pixels.width, pixels.height, pixels.data, &texture, &view))
        return false;
    // Path textures are never written to: the view alone keeps the pixels.
    gpu::Release(texture);
    static_cast<DX11TextureContainer*>(tex)->SetGpuObjects(view, nullptr);

    if (!tex->mask) {
        const size_t pixelCount = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
        const size_t maskSize = pixelCount / 8 + 1;
        tex->mask = std::make_unique<uint8_t[]>(maskSize);  // zeroed
        tex->maskSize = static_cast<int>(maskSize);
        uint8_t* mask = tex->mask.get();
        const stbi_uc* p = pixels.data;
        for (size_t i = 0; i < pixelCount; ++i)
            if (p[i * 4 + 3] != 0)
                mask[i >> 3] = static_cast<uint8_t>(mask[i >> 3] | (0x80u >> (i & 7)));
    }
    return true;
}

HTEXTURE DX11RenderSystem::TextureFromImage(const void* data, uint32_t size, bool unused)
{
    if (size == 0)
        return nullptr;
    StbPixels pixels;
    if (!pixels.Decode(data, size))
        return nullptr;
    if (pixels.width > kMaxTextureSize || pixels.height > kMaxTextureSize)
        return nullptr;
    gpu::Texture2D* texture = nullptr;
    gpu::ShaderResourceView* view = nullptr;
    if (!MakeTexture(pixels.width, pixels.height, pixels.data, &texture, &view))
        return nullptr;
    auto record = NewTextureContainer(pixels.width, pixels.height, 0);
    static_cast<DX11TextureContainer*>(record.get())->SetGpuObjects(view, texture);
    return RegisterTexture(std::move(record), nullptr);
}

HTEXTURE DX11RenderSystem::CreateTexture(int width, int height, int usage, int unused)
{
    if (width > kMaxTextureSize || height > kMaxTextureSize)
        return nullptr;
    gpu::Usage gpuUsage = gpu::Usage::Default;
    if (usage == 1 || usage == 3)
        gpuUsage = gpu::Usage::Dynamic;  // written through UpdateTexture
    else if (usage == 2)
        gpuUsage = gpu::Usage::Immutable;  // refused: no pixels to be born with
    gpu::ShaderResourceView* view = nullptr;
    gpu::Texture2D* texture = nullptr;
    {
        RenderLockGuard lock;
        texture = gpu::CreateTexture2D(width, height, gpuUsage, false, nullptr, 0);
        if (!texture)
            return nullptr;
        view = gpu::CreateShaderResourceView(texture);
        if (!view) {
            gpu::Release(texture);
            return nullptr;
        }
    }
    auto record = NewTextureContainer(width, height, 0);
    static_cast<DX11TextureContainer*>(record.get())->SetGpuObjects(view, texture);
    return RegisterTexture(std::move(record), nullptr);
}

void DX11RenderSystem::FreeTexture(HTEXTURE tex)
{
    if (!tex)
        return;
    auto found = std::find(m_textures.begin(), m_textures.end(), tex);
    if (found == m_textures.end())
        return;
    if (!tex->Release())
        return;
    m_textures.erase(found);
    delete tex;
}

int DX11RenderSystem::GetTextureWidth(HTEXTURE tex, bool bOriginal)
{
    if (!tex)
        return 1;
    return bOriginal ? tex->imageWidth : tex->textureWidth;
}

int DX11RenderSystem::GetTextureHeight(HTEXTURE tex, bool bOriginal)
{
    if (!tex)
        return 1;
    return bOriginal ? tex->imageHeight : tex->textureHeight;
}

uint32_t* DX11RenderSystem::LockTexture(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
{
    // Texture memory is not offered to the CPU.
    return nullptr;
}

void DX11RenderSystem::UnlockTexture(HTEXTURE tex)
{
}

int DX11RenderSystem::TextureReserved(int a, int b)
{
    return 0;
}

// --------------------------------------------------------------- writes --

bool DX11RenderSystem::UpdateTexture(int width, int height, const void* pixels, HTEXTURE* tex, int unused)
{
    if (!pixels || !tex || !*tex)
        return false;
    auto* record = static_cast<DX11TextureContainer*>(*tex);
    if (!record->GetView() || !record->GetTexture())
        return false;
    int textureWidth = 0, textureHeight = 0;
    gpu::GetTextureSize(record->GetTexture(), &textureWidth, &textureHeight);
    // The rows go into the texture's own memory: more than it holds would
    // write past it.
    if (width <= 0 || height <= 0 || width > textureWidth || height > textureHeight)
        return false;
    RenderLockGuard lock;
    int rowPitch = 0;
    auto* mapped = static_cast<uint8_t*>(gpu::MapDiscard(record->GetTexture(), &rowPitch));
    if (!mapped)
        return false;
    const auto* src = static_cast<const uint8_t*>(pixels);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(mapped + static_cast<size_t>(row) * rowPitch, src + row * rowBytes, rowBytes);
    gpu::UnmapTexture(record->GetTexture());
    return true;
}

bool DX11RenderSystem::WriteTextureRect(TextureContainer* tex, int x, int y, const void* pixels, int width,
                                        int height, int pitch)
{
    auto* record = static_cast<DX11TextureContainer*>(tex);
    // A negative origin would pass the far-edge test and land outside.
    if (x < 0 || y < 0 || width <= 0 || height <= 0)
        return false;
    if (static_cast<int64_t>(x) + width > tex->imageWidth || static_cast<int64_t>(y) + height > tex->imageHeight)
        return false;
    if (!pixels || !record->GetTexture() || (pitch != 0 && pitch < width * 4))
        return false;
    RenderLockGuard lock;
    gpu::UpdateSubresource(record->GetTexture(), x, y, width, height, pixels, pitch);
    return true;
}

bool DX11RenderSystem::LoadIntoTexture(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width,
                                       int height)
{
    if (!tex || width <= 0 || height <= 0)
        return false;
    StbPixels image;
    if (!image.Decode(data, size))
        return false;
    const stbi_uc* pixels = image.data;
    std::vector<stbi_uc> resized;
    if (image.width != width || image.height != height) {
        resized.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (!stbir_resize_uint8(image.data, image.width, image.height, 0, resized.data(), width, height, 0, 4))
            return false;
        pixels = resized.data();
    }
    return WriteTextureRect(tex, x, y, pixels, width, height, width * 4);
}

bool DX11RenderSystem::SetTexturePixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height,
                                        int pitch)
{
    if (!tex)
        return false;
    return WriteTextureRect(tex, x, y, pixels, width, height, pitch);
}

// ------------------------------------------------------------- targets --

HTARGET DX11RenderSystem::CreateTarget(int width, int height, bool zbuffer, int unused)
{
    auto target = std::make_unique<DX11RenderTarget>(this, m_deviceResources.get());
    target->Create(width, height);
    m_targets.push_back(target.release());
    return m_targets.back();
}

void DX11RenderSystem::FreeTarget(HTARGET target)
{
    auto found = std::find(m_targets.begin(), m_targets.end(), target);
    if (found == m_targets.end())
        return;
    // Drawing into it must end before it goes.
    if (target == m_currentTarget) {
        Flush(true);
        m_currentTarget = nullptr;
    }
    m_targets.erase(found);
    target->Release();
    delete target;
}

void DX11RenderSystem::TargetReserved(int a, int b)
{
}

HTEXTURE DX11RenderSystem::GetTargetTexture(HTARGET target)
{
    if (std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end())
        return nullptr;
    return target->texture;
}

// ---------------------------------------------------------- screen grab --

void DX11RenderSystem::GrabSurface(const char* path)
{
    if (!path || !*path || !m_deviceResources)
        return;
    // What was batched belongs to the picture.
    Flush(false);
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    {
        RenderLockGuard lock;
        gpu::RenderTargetView* view = CurrentView();
        if (!view)
            return;
        gpu::GetRenderTargetSize(view, &width, &height);
        if (width <= 0 || height <= 0)
            return;
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (!gpu::ReadPixels(view, 0, 0, width, height, pixels.data()))
            return;
    }
    // The screen has no transparency; what blending left in the back
    // buffer's alpha is not part of the picture. A target keeps its alpha.
    if (!m_currentTarget)
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;

    const std::string resolved = platform::ResolvePath(path);
    const size_t slash = resolved.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        platform::CreateFolders(resolved.substr(0, slash));
    // A ".jpg" name (screenshots) gets JPEG data; everything else, the save
    // picture "screen" among them, PNG.
    bool written = false;
    if (HasJpegExtension(resolved))
        written = stbi_write_jpg(resolved.c_str(), width, height, 4, pixels.data(), kJpegQuality) != 0;
    else
        written = stbi_write_png(resolved.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
    if (!written && m_engine)
        m_engine->System_Log("Can't write the picture %s", resolved.c_str());
}
