// Device resources over the GL device: the exception text, device creation
// and its feature-level rules, the back buffer's size rules, resizing, and
// recovery from a lost device at present time.
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>

#include "engine/render/DX11DeviceResources.h"
#include "engine/render/DX11Exception.h"
#include "platform/Gpu.h"
#include "support/GpuTestKit.h"

namespace gpu = platform::gpu;

namespace {

struct MessageCase {
    int32_t code;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const MessageCase& c)
{
    return os << std::hex << static_cast<uint32_t>(c.code) << std::dec;
}

class DX11ExceptionMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DX11ExceptionMessage, ShowsTheCodeAsEightUpperCaseHexDigits)
{
    const DX::DX11Exception e(GetParam().code);
    EXPECT_STREQ(e.what(), GetParam().text);
    EXPECT_EQ(e.GetResult(), GetParam().code);
    // Copies carry the code.
    const DX::DX11Exception copy = e;
    EXPECT_STREQ(copy.what(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DX11ExceptionMessage,
    ::testing::Values(MessageCase{gpu::kDeviceRemoved, "DX11RenderSystem\nFailure with HRESULT of 887A0005"},
                      MessageCase{gpu::kOutOfMemory, "DX11RenderSystem\nFailure with HRESULT of 8007000E"},
                      MessageCase{0x1, "DX11RenderSystem\nFailure with HRESULT of 00000001"}));

TEST(DX11ExceptionTest, IsAStandardExceptionAndThrowIfFailedThrowsOnlyFailures)
{
    EXPECT_NO_THROW(DX::ThrowIfFailed(gpu::kOk));
    EXPECT_NO_THROW(DX::ThrowIfFailed(1));
    try {
        DX::ThrowIfFailed(gpu::kFail);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "DX11RenderSystem\nFailure with HRESULT of 80004005");
    }
}

class DX11DeviceResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(gputest::Window(), nullptr); }

    // A device with the window attached at the given size.
    void Build(DX11DeviceResources& res, int width, int height)
    {
        res.CreateDevice(gputest::Window());
        res.SetWindowInfo(gputest::Window(), OutputRect{0, 0, width, height}, width, height);
        res.CreateSizeResources();
    }

    static void BackBufferSize(DX11DeviceResources& res, int* w, int* h)
    {
        gpu::GetRenderTargetSize(res.GetBackBufferView(), w, h);
    }
};

TEST_F(DX11DeviceResourcesTest, StartsWithTheDocumentedDefaults)
{
    DX11DeviceResources res;
    EXPECT_FALSE(res.HasDevice());
    EXPECT_EQ(res.GetBackBufferView(), nullptr);
    EXPECT_EQ(res.GetBackBufferFormat(), dxgi_format::kR8G8B8A8Unorm);
    EXPECT_EQ(res.GetMinFeatureLevel(), feature_level::k9_3);
    EXPECT_EQ(res.GetFeatureLevel(), feature_level::k9_1);
    EXPECT_EQ(res.GetRotation(), kRotationIdentity);
    EXPECT_EQ(res.GetOutputRect(), (OutputRect{0, 0, 1, 1}));
    EXPECT_EQ(res.GetColorSpace(), 0);
    EXPECT_EQ(res.GetOptions(), 0u);
}

TEST_F(DX11DeviceResourcesTest, CreatesADeviceOnASoftwareRasteriserToo)
{
    DX11DeviceResources res;
    ASSERT_NO_THROW(res.CreateDevice(gputest::Window()));
    EXPECT_TRUE(res.HasDevice());
    EXPECT_TRUE(gpu::HasDevice());
    EXPECT_EQ(res.GetFeatureLevel(), feature_level::k11_0);
}

TEST_F(DX11DeviceResourcesTest, MinimumAboveEveryLevelFailsBeforeTouchingTheDevice)
{
    DX11DeviceResources res;
    res.SetMinFeatureLevel(feature_level::k12_1 + 0x100);
    try {
        res.CreateDevice(gputest::Window());
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "minFeatureLevel too high");
    }
    EXPECT_FALSE(res.HasDevice());
}

TEST_F(DX11DeviceResourcesTest, MinimumAboveWhatTheDeviceOffersFailsWithACode)
{
    DX11DeviceResources res;
    res.SetMinFeatureLevel(feature_level::k12_0);
    try {
        res.CreateDevice(gputest::Window());
        FAIL() << "no exception";
    } catch (const DX::DX11Exception& e) {
        EXPECT_EQ(e.GetResult(), static_cast<int32_t>(0x887A0004));
    }
    EXPECT_FALSE(res.HasDevice());
}

TEST_F(DX11DeviceResourcesTest, SizeResourcesMakeABackBufferOfTheTargetSize)
{
    DX11DeviceResources res;
    Build(res, 40, 30);
    ASSERT_NE(res.GetBackBufferView(), nullptr);
    int w = 0, h = 0;
    BackBufferSize(res, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(res.GetSizeResourceBuilds(), 1);

    // The back buffer is a working target.
    const float green[4] = {0, 1, 0, 1};
    gpu::ClearRenderTargetView(res.GetBackBufferView(), green);
    uint8_t p[4];
    ASSERT_TRUE(gpu::ReadPixels(res.GetBackBufferView(), 39, 29, 1, 1, p));
    EXPECT_EQ(gputest::Rgba(p[0], p[1], p[2], p[3]), gputest::Rgba(0, 255, 0, 255));
    EXPECT_NO_THROW(res.Present());
}

TEST_F(DX11DeviceResourcesTest, WithoutAWindowNothingIsBuilt)
{
    DX11DeviceResources res;
    res.CreateDevice(gputest::Window());
    res.CreateSizeResources();
    EXPECT_FALSE(res.HasSwapChain());
    EXPECT_EQ(res.GetBackBufferView(), nullptr);
    EXPECT_EQ(res.GetSizeResourceBuilds(), 0);
}

struct ZeroSizeCase {
    int width, height, expectW, expectH;
};

std::ostream& operator<<(std::ostream& os, const ZeroSizeCase& c)
{
    return os << c.width << "x" << c.height;
}

class DX11DeviceResourcesZeroSize : public DX11DeviceResourcesTest,
                                    public ::testing::WithParamInterface<ZeroSizeCase> {};

TEST_P(DX11DeviceResourcesZeroSize, ZeroBecomesOne)
{
    const ZeroSizeCase& c = GetParam();
    DX11DeviceResources res;
    Build(res, 16, 16);
    EXPECT_TRUE(res.ResizeOutput(c.width, c.height, kRotationIdentity));
    int w = 0, h = 0;
    BackBufferSize(res, &w, &h);
    EXPECT_EQ(w, c.expectW);
    EXPECT_EQ(h, c.expectH);
    // The stored target size stays as given.
    EXPECT_EQ(res.GetTargetWidth(), c.width);
    EXPECT_EQ(res.GetTargetHeight(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DX11DeviceResourcesZeroSize,
                         ::testing::Values(ZeroSizeCase{0, 5, 1, 5}, ZeroSizeCase{7, 0, 7, 1},
                                           ZeroSizeCase{0, 0, 1, 1}));

TEST_F(DX11DeviceResourcesTest, ResizeToTheSameSizeTwiceRebuildsOnce)
{
    DX11DeviceResources res;
    Build(res, 32, 24);
    gpu::RenderTargetView* view = res.GetBackBufferView();
    EXPECT_FALSE(res.ResizeOutput(32, 24, kRotationIdentity));  // as built
    EXPECT_TRUE(res.ResizeOutput(50, 20, kRotationIdentity));
    EXPECT_FALSE(res.ResizeOutput(50, 20, kRotationIdentity));
    EXPECT_EQ(res.GetSizeResourceBuilds(), 2);
    EXPECT_EQ(res.GetOutputRect(), (OutputRect{0, 0, 50, 20}));
    int w = 0, h = 0;
    BackBufferSize(res, &w, &h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(res.GetBackBufferView(), view);  // the swap chain resized in place

    // A rotation change alone rebuilds too.
    EXPECT_TRUE(res.ResizeOutput(50, 20, 2));
    EXPECT_EQ(res.GetSizeResourceBuilds(), 3);
}

TEST_F(DX11DeviceResourcesTest, SrgbFormatIsStrippedForTheSwapChainOnly)
{
    DX11DeviceResources res;
    res.SetBackBufferFormat(dxgi_format::kR8G8B8A8UnormSrgb);
    Build(res, 8, 8);
    EXPECT_EQ(res.GetSwapChainFormat(), dxgi_format::kR8G8B8A8Unorm);
    EXPECT_EQ(res.GetBackBufferFormat(), dxgi_format::kR8G8B8A8UnormSrgb);
}

TEST(DX11DeviceResourcesFormats, NoSrgbFormatMapsTheThreeSrgbFormats)
{
    const std::pair<int, int> cases[] = {
        {dxgi_format::kR8G8B8A8UnormSrgb, dxgi_format::kR8G8B8A8Unorm},
        {dxgi_format::kB8G8R8A8UnormSrgb, dxgi_format::kB8G8R8A8Unorm},
        {dxgi_format::kB8G8R8X8UnormSrgb, dxgi_format::kB8G8R8X8Unorm},
        {dxgi_format::kR8G8B8A8Unorm, dxgi_format::kR8G8B8A8Unorm},
        {dxgi_format::kB8G8R8X8Unorm, dxgi_format::kB8G8R8X8Unorm},
        {10, 10},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(DX11DeviceResources::NoSrgbFormat(in), out) << in;
}

// A lost device at present time is not an error: the resources are built
// again and drawing goes on; any other failure throws with its code.
TEST_F(DX11DeviceResourcesTest, PresentRecoversFromDeviceLossAndThrowsOnOtherFailures)
{
    DX11DeviceResources res;
    Build(res, 20, 10);
    // Made before the loss; the render system keeps such objects.
    gputest::Target kept(4, 4);
    for (int32_t code : {gpu::kDeviceRemoved, gpu::kDeviceReset}) {
        const int builds = res.GetSizeResourceBuilds();
        gpu::FailNextPresent(code);
        EXPECT_NO_THROW(res.Present());
        EXPECT_EQ(res.GetSizeResourceBuilds(), builds + 1);
        EXPECT_TRUE(res.HasDevice());
        ASSERT_NE(res.GetBackBufferView(), nullptr);
        int w = 0, h = 0;
        BackBufferSize(res, &w, &h);
        EXPECT_EQ(w, 20);
        EXPECT_EQ(h, 10);
        kept.Clear(1, 0, 0, 1);
        EXPECT_EQ(kept.Pixel(3, 3), gputest::Rgba(255, 0, 0, 255));
        kept.Clear(0, 0, 0, 0);
    }
    gpu::FailNextPresent(gpu::kFail);
    try {
        res.Present();
        FAIL() << "no exception";
    } catch (const DX::DX11Exception& e) {
        EXPECT_EQ(e.GetResult(), gpu::kFail);
    }
}

TEST_F(DX11DeviceResourcesTest, FailedSwapChainThrowsWithTheDeviceCode)
{
    DX11DeviceResources res;
    res.CreateDevice(gputest::Window());
    res.SetWindowInfo(gputest::Window(), OutputRect{0, 0, 8, 8}, 8, 8);
    gpu::FailNextCreate(gpu::kOutOfMemory);
    try {
        res.CreateSizeResources();
        FAIL() << "no exception";
    } catch (const DX::DX11Exception& e) {
        EXPECT_EQ(e.GetResult(), gpu::kOutOfMemory);
    }
    EXPECT_EQ(res.GetBackBufferView(), nullptr);
}

}  // namespace
