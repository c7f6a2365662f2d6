#include "engine/render/DX11DeviceResources.h"

#include <iterator>
#include <stdexcept>

#include "engine/render/DX11Exception.h"
#include "engine/render/RenderLock.h"
#include "platform/Gpu.h"

namespace gpu = platform::gpu;

namespace {

// The levels a device may be asked for, best first.
constexpr int kFeatureLevels[] = {
    feature_level::k12_1, feature_level::k12_0, feature_level::k11_1, feature_level::k11_0,
    feature_level::k10_1, feature_level::k10_0, feature_level::k9_3,  feature_level::k9_2,
    feature_level::k9_1,
};

// What the GL 3.3 device offers in Direct3D terms: everything the renderer
// uses of shader model 5.0, nothing of the 11_1 and 12 extras.
constexpr int kDeviceFeatureLevel = feature_level::k11_0;

// The device does not support any level it was asked for.
constexpr int32_t kUnsupported = static_cast<int32_t>(0x887A0004);

}  // namespace

DX11DeviceResources::DX11DeviceResources() = default;

DX11DeviceResources::~DX11DeviceResources()
{
    RenderLockGuard lock;
    if (m_swapChain)
        gpu::DestroySwapChain();
    if (m_device)
        gpu::DestroyDevice();
}

void DX11DeviceResources::CreateDevice(HWND window)
{
    RenderLockGuard lock;
    // Tearing cannot be asked for on this platform.
    m_options &= ~kAllowTearing;

    int offered = 0;
    while (offered < static_cast<int>(std::size(kFeatureLevels)) && kFeatureLevels[offered] >= m_minFeatureLevel)
        ++offered;
    if (offered == 0)
        throw std::out_of_range("minFeatureLevel too high");

    // Software rasterisers are accepted: test machines have no GPU.
    m_deviceWindow = window;
    DX::ThrowIfFailed(gpu::CreateDevice(window));
    m_device = true;

    // Like device creation, the first level in the list the device can do.
    int obtained = 0;
    for (int i = 0; i < offered && !obtained; ++i)
        if (kFeatureLevels[i] <= kDeviceFeatureLevel)
            obtained = kFeatureLevels[i];
    if (!obtained) {
        gpu::DestroyDevice();
        m_device = false;
        throw DX::DX11Exception(kUnsupported);
    }
    m_featureLevel = obtained;
}

void DX11DeviceResources::SetWindowInfo(HWND window, const OutputRect& output, int width, int height)
{
    m_window = window;
    m_outputRect = output;
    m_targetWidth = width;
    m_targetHeight = height;
}

void DX11DeviceResources::ReleaseSizeResources()
{
    gpu::SetRenderTarget(nullptr);
    // The view belongs to the swap chain; only our pointer goes.
    m_backBufferView = nullptr;
}

void DX11DeviceResources::CreateSizeResources()
{
    if (!m_window)
        return;
    RenderLockGuard lock;
    ReleaseSizeResources();

    const int width = m_targetWidth ? m_targetWidth : 1;
    const int height = m_targetHeight ? m_targetHeight : 1;
    const int format = NoSrgbFormat(m_backBufferFormat);

    if (m_swapChain && gpu::HasSwapChain()) {
        const int32_t hr = gpu::ResizeSwapChain(width, height);
        if (hr == gpu::kDeviceRemoved || hr == gpu::kDeviceReset) {
            RecreateAfterLoss();
            return;
        }
        DX::ThrowIfFailed(hr);
    } else {
        DX::ThrowIfFailed(gpu::CreateSwapChain(m_window, width, height));
        m_swapChain = true;
    }
    m_swapChainFormat = format;

    SelectColorSpace();

    m_backBufferView = gpu::GetBackBufferView();
    if (!m_backBufferView)
        throw DX::DX11Exception(gpu::kFail);
    m_backBufferWidth = width;
    m_backBufferHeight = height;
    ++m_sizeBuilds;
    // No depth buffer: the renderer draws 2D in order and never asks for one.
}

bool DX11DeviceResources::ResizeOutput(int width, int height, int rotation)
{
    const OutputRect wanted{0, 0, width, height};
    if (m_outputRect == wanted && rotation == m_rotation) {
        SelectColorSpace();
        return false;
    }
    m_rotation = rotation;
    m_outputRect = wanted;
    m_targetWidth = width;
    m_targetHeight = height;
    CreateSizeResources();
    return true;
}

void DX11DeviceResources::RecreateAfterLoss()
{
    RenderLockGuard lock;
    ReleaseSizeResources();
    if (m_swapChain)
        gpu::DestroySwapChain();
    m_swapChain = false;
    if (m_device)
        gpu::DestroyDevice();
    m_device = false;
    CreateDevice(m_deviceWindow);
    CreateSizeResources();
}

void DX11DeviceResources::SelectColorSpace()
{
    // No output here reports HDR, so the colour space is always sRGB with
    // BT.709 primaries, whatever the HDR option says.
    m_colorSpace = 0;
}

int DX11DeviceResources::NoSrgbFormat(int format)
{
    switch (format) {
    case dxgi_format::kR8G8B8A8UnormSrgb: return dxgi_format::kR8G8B8A8Unorm;
    case dxgi_format::kB8G8R8A8UnormSrgb: return dxgi_format::kB8G8R8A8Unorm;
    case dxgi_format::kB8G8R8X8UnormSrgb: return dxgi_format::kB8G8R8X8Unorm;
    default: return format;
    }
}

void DX11DeviceResources::Present()
{
    const int32_t hr = (m_options & kAllowTearing) ? gpu::Present(0) : gpu::Present(1);
    {
        RenderLockGuard lock;
        gpu::DiscardView(m_backBufferView);
    }
    if (hr == gpu::kDeviceRemoved || hr == gpu::kDeviceReset) {
        RecreateAfterLoss();
        return;
    }
    DX::ThrowIfFailed(hr);
}
