// Device resources: everything that ties the renderer to the GPU and the
// window: the device, the swap chain of the engine window and its back-buffer
// view. The render system makes one in its Init, lets it create the device,
// hands it the window, and calls it on window size changes and to present.
// After a device loss it rebuilds itself.
//
// Failures throw DX::DX11Exception with the result code (and two standard
// exceptions from CreateDevice). Every operation that touches the device
// takes the render lock. Threads: the drawing thread.
#pragma once

#include <cstdint>

#include "engine/core/hge.h"

namespace platform::gpu {
struct RenderTargetView;
}

// Formats, by their DXGI numbers (only the RGBA8 family matters here).
namespace dxgi_format {
constexpr int kUnknown = 0;
constexpr int kR8G8B8A8Unorm = 28;
constexpr int kR8G8B8A8UnormSrgb = 29;
constexpr int kB8G8R8A8Unorm = 87;
constexpr int kB8G8R8X8Unorm = 88;
constexpr int kB8G8R8A8UnormSrgb = 91;
constexpr int kB8G8R8X8UnormSrgb = 93;
}  // namespace dxgi_format

// Feature levels, by their Direct3D numbers.
namespace feature_level {
constexpr int k9_1 = 0x9100;
constexpr int k9_2 = 0x9200;
constexpr int k9_3 = 0x9300;
constexpr int k10_0 = 0xa000;
constexpr int k10_1 = 0xa100;
constexpr int k11_0 = 0xb000;
constexpr int k11_1 = 0xb100;
constexpr int k12_0 = 0xc000;
constexpr int k12_1 = 0xc100;
}  // namespace feature_level

// Display rotations, by their DXGI numbers.
constexpr int kRotationIdentity = 1;

// The output rectangle of the window, in pixels.
struct OutputRect {
    int32_t left, top, right, bottom;
    bool operator==(const OutputRect&) const = default;
};

class DX11DeviceResources {
public:
    // Option bits (both stay off in this game).
    static constexpr uint32_t kAllowTearing = 0x1;
    static constexpr uint32_t kEnableHdr = 0x2;

    DX11DeviceResources();
    ~DX11DeviceResources();
    DX11DeviceResources(const DX11DeviceResources&) = delete;
    DX11DeviceResources& operator=(const DX11DeviceResources&) = delete;

    // Creates the device on the window's GL context (null: the context
    // current on this thread). Throws std::out_of_range("minFeatureLevel too
    // high") when no offered level reaches the minimum, DX11Exception on a
    // failed device call. Software rasterisers are accepted (CI has no GPU).
    void CreateDevice(HWND window);
    // Stores the window, output rectangle and target size (no GPU work).
    void SetWindowInfo(HWND window, const OutputRect& output, int width, int height);
    // Swap chain (or its resize) and back-buffer view, for the stored
    // window and size (0 counts as 1). Nothing without a window.
    void CreateSizeResources();
    // True when the size resources were rebuilt (size or rotation changed).
    bool ResizeOutput(int width, int height, int rotation);
    // Releases everything and builds it again.
    void RecreateAfterLoss();
    // Chooses the colour space; always 0 (sRGB, BT.709) here.
    void SelectColorSpace();
    static int NoSrgbFormat(int format);

    // Presents the back buffer (vertical-blank wait unless tearing is
    // allowed), then discards the back-buffer view under the render lock.
    // Device removed or reset rebuilds the resources; other failures throw.
    void Present();

    // Settings, before CreateDevice / CreateSizeResources.
    void SetMinFeatureLevel(int level) { m_minFeatureLevel = level; }
    void SetBackBufferFormat(int format) { m_backBufferFormat = format; }

    platform::gpu::RenderTargetView* GetBackBufferView() const { return m_backBufferView; }
    bool HasDevice() const { return m_device; }
    bool HasSwapChain() const { return m_swapChain; }
    int GetFeatureLevel() const { return m_featureLevel; }
    int GetMinFeatureLevel() const { return m_minFeatureLevel; }
    int GetBackBufferFormat() const { return m_backBufferFormat; }
    // The format the swap chain's buffers were made with.
    int GetSwapChainFormat() const { return m_swapChainFormat; }
    int GetColorSpace() const { return m_colorSpace; }
    uint32_t GetOptions() const { return m_options; }
    int GetRotation() const { return m_rotation; }
    HWND GetWindow() const { return m_window; }
    const OutputRect& GetOutputRect() const { return m_outputRect; }
    int GetTargetWidth() const { return m_targetWidth; }
    int GetTargetHeight() const { return m_targetHeight; }
    // Size of the back buffer as built.
    int GetBackBufferWidth() const { return m_backBufferWidth; }
    int GetBackBufferHeight() const { return m_backBufferHeight; }
    // How often the size resources were built (tests).
    int GetSizeResourceBuilds() const { return m_sizeBuilds; }

private:
    void ReleaseSizeResources();

    // The device and swap chain are process-wide in the GPU layer; these
    // flags say whether this object made them.
    bool m_device = false;
    bool m_swapChain = false;
    platform::gpu::RenderTargetView* m_backBufferView = nullptr;  // owned by the swap chain
    HWND m_deviceWindow = nullptr;
    int m_backBufferFormat = dxgi_format::kR8G8B8A8Unorm;
    int m_swapChainFormat = dxgi_format::kUnknown;
    int m_depthFormat = dxgi_format::kUnknown;
    uint32_t m_backBufferCount = 2;
    int m_minFeatureLevel = feature_level::k9_3;
    HWND m_window = nullptr;
    int m_featureLevel = feature_level::k9_1;
    int m_rotation = kRotationIdentity;
    uint32_t m_factoryFlags = 0;
    OutputRect m_outputRect{0, 0, 1, 1};
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    alignas(16) float m_orientation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int m_colorSpace = 0;
    uint32_t m_options = 0;
    int m_backBufferWidth = 0;
    int m_backBufferHeight = 0;
    int m_sizeBuilds = 0;
};
