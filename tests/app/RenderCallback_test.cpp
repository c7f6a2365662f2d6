// The render callback: letterbox bars around the logical screen, the
// wide-screen stretch, the cursor choice, the mode switch, and the
// screenshot and save-screen pictures written to disk.
#include <gtest/gtest.h>

#include <fstream>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "app/Application.h"
#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "app/LogicalScreen.h"
#include "app/RenderCallback.h"
#include "engine/render/RenderTargetList.h"
#include "app/Stage.h"
#include "app/services/AutoTestSteps.h"
#include "engine/services/Service.h"
#include "engine/render/CursorSprites.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/RenderSystem.h"
#include "features/GlobalMapData.h"
#include "xml/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "platform/Platform.h"
#include "scene/CBlackBlender.h"
#include "scene/CGammaCorrection.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "support/PixelReadback.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBarBlack = 0xFF000000;
constexpr uint32_t kCleared = 0x00000000;

// ------------------------------------------------------------ cursor table --

struct AngleCase {
    float angle;
    int type;
};

void PrintTo(const AngleCase& c, std::ostream* os)
{
    *os << c.angle;
}

class TransitionCursorTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(TransitionCursorTable, FirstMatchingTestWins)
{
    EXPECT_EQ(TransitionCursorType(GetParam().angle), GetParam().type) << GetParam().angle;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TransitionCursorTable,
    // The float 0.785 lies just above the double 0.785 the tests compare with.
    ::testing::Values(AngleCase{0.0f, 5}, AngleCase{-2.0f, 5}, AngleCase{0.78f, 5}, AngleCase{0.785f, 12},
                      AngleCase{1.0f, 12},
                      AngleCase{1.6f, 11}, AngleCase{3.0f, 10}, AngleCase{3.92f, 9}, AngleCase{4.0f, 8},
                      AngleCase{5.0f, 7}, AngleCase{5.6f, 6}, AngleCase{6.28f, 14}, AngleCase{6.3f, 14},
                      AngleCase{std::numeric_limits<float>::quiet_NaN(), 14}));

struct KindCase {
    int kind;
    int type;
    bool arrow;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "kind " << c.kind;
}

class HardwareCursorTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(HardwareCursorTable, KindToType)
{
    bool arrow = !GetParam().arrow;
    EXPECT_EQ(HardwareCursorForKind(GetParam().kind, 1.0f, &arrow), GetParam().type) << GetParam().kind;
    EXPECT_EQ(arrow, GetParam().arrow) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HardwareCursorTable,
                         ::testing::Values(KindCase{-1, -1, false}, KindCase{0, 0, true}, KindCase{4, 0, true},
                                           KindCase{5, 12, false}, KindCase{6, 1, false}, KindCase{7, 3, false},
                                           KindCase{8, 4, false}, KindCase{9, 3, false}, KindCase{10, 2, false},
                                           KindCase{11, 13, false}, KindCase{12, 14, false},
                                           KindCase{28, 30, false}, KindCase{29, 0, true},
                                           KindCase{-2, 0, true}));

// ------------------------------------------------------------------ frames --

// What the automatic test's render step (the last before the frame is presented) saw.
struct HookView {
    int calls = 0;
    std::vector<uint32_t> samples;
};
HookView g_hookView;
std::vector<std::pair<int, int>> g_samplePoints;
bool g_hookDrawsLogicalArea = false;
// What the hook draws as the logical area: the whole logical screen unless
// a test names other rectangles (left, top, right, bottom).
std::vector<LetterboxBar> g_hookAreas;
// A white block over the logical rectangle (0, 0)-(400, 300).
bool g_hookDrawsBlock = false;

bool SamplingHook()
{
    ++g_hookView.calls;
    g_hookView.samples.clear();
    for (const auto& [x, y] : g_samplePoints)
        g_hookView.samples.push_back(test::BackBufferPixel(x, y));
    if (g_hookDrawsBlock)
        DrawRect(0.0f, 0.0f, 400.0f, 300.0f, kWhite);
    if (g_hookDrawsLogicalArea) {
        // The logical screen, as a scene would fill it.
        if (g_hookAreas.empty())
            DrawRect(0.0f, 0.0f, 1024.0f, 768.0f, kWhite);
        for (const LetterboxBar& area : g_hookAreas)
            DrawRect(area.x1, area.y1, area.x2, area.y2, kWhite);
        for (size_t i = 0; i < g_samplePoints.size(); ++i) {
            const uint32_t over = test::BackBufferPixel(g_samplePoints[i].first, g_samplePoints[i].second);
            // Keep what the bars left where the logical area does not reach.
            if (over == kWhite)
                g_hookView.samples[i] = kWhite;
        }
    }
    return false;
}

// The automatic test's render step, the last before the frame is shown,
// samples and draws for the tests.
class SamplingSteps : public AutoTestSteps {
public:
    void RenderStep() override { SamplingHook(); }
};

class RenderCallback : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_pHGE = engine;
        workDir = test::ScratchDir(true);
        // The screen grab lands in the current profile's folder under the
        // user data folder: keep that inside the scratch folder.
        setenv("XDG_DATA_HOME", workDir.c_str(), 1);
        ResetGamePathCache();
        g_hookView = {};
        g_samplePoints.clear();
        g_hookDrawsLogicalArea = false;
        g_hookDrawsBlock = false;
        g_sceneReady = true;
        g_saveScreenRequest = false;
        g_screenshotRequest = false;
        g_snapshotMarkerRequest = false;
        test::ClearProfiles();
        savedWindowW = g_gameParams.default_window_width;
        savedWindowH = g_gameParams.default_window_height;
    }
    void TearDown() override
    {
        test::ClearProfiles();
        SetRootStage(nullptr);
        g_hookAreas.clear();
        platform::OverrideDesktopSize(0, 0);
        // A window fit changes the logical window size.
        g_gameParams.default_window_width = savedWindowW;
        g_gameParams.default_window_height = savedWindowH;
        if (engine && resized) {
            engine->System_SetStateBool(HGE_WINDOWED, true);
            ResizeClient(1024, 768);
        }
        // Each frame leaves the letterbox's view transform on the shared
        // engine; later tests draw in plain back-buffer pixels.
        if (engine)
            engine->Gfx_SetTransform();
        g_pHGE = nullptr;
    }

    // Gives the window and the back buffer a new client size.
    void ResizeClient(int w, int h)
    {
        engine->System_SetStateInt(HGE_SCREENWIDTH, w);
        engine->System_SetStateInt(HGE_SCREENHEIGHT, h);
        platform::SetWindowPlacement(engine->System_GetStateHwnd(HGE_HWND), platform::WindowStyle::Windowed,
                                     platform::Rect{0, 0, w, h}, false);
        engine->GetRenderSystem()->OnResize(w, h);
        int cw = 0, ch = 0;
        platform::GetClientSize(engine->System_GetStateHwnd(HGE_HWND), &cw, &ch);
        ASSERT_EQ(cw, w);
        ASSERT_EQ(ch, h);
        resized = true;
    }

    SamplingSteps sampling;
    ScopedBind<AutoTestSteps> samplingBind{sampling};
    HGE_Impl* engine = nullptr;
    std::string workDir;
    bool resized = false;
    int savedWindowW = 0;
    int savedWindowH = 0;
};

struct LetterboxCase {
    const char* name;
    int clientW, clientH;
    bool wide;
    // Sample points and what they show once the logical area is drawn.
    std::vector<std::pair<int, int>> points;
    std::vector<uint32_t> expected;
};

void PrintTo(const LetterboxCase& c, std::ostream* os)
{
    *os << c.name;
}

class LetterboxTable : public RenderCallback, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(LetterboxTable, BarsAreBlackAndTheLogicalAreaIsDrawn)
{
    const LetterboxCase& c = GetParam();
    ResizeClient(c.clientW, c.clientH);
    Profile& profile = test::UseProfile();
    profile.settings.wide_screen = c.wide ? 1 : 0;
    g_samplePoints = c.points;
    g_hookDrawsLogicalArea = true;

    EXPECT_FALSE(OnRender());
    ASSERT_EQ(g_hookView.calls, 1);
    EXPECT_EQ(g_hookView.samples, c.expected) << c.name;
}

// 1280 x 720: the logical screen is 960 pixels wide, 160 from each side.
// 1024 x 1000: it is 768 pixels high, 116 from the top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LetterboxTable,
    ::testing::Values(
        LetterboxCase{"pillar",
                      1280,
                      720,
                      false,
                      {{0, 360}, {159, 10}, {160, 10}, {640, 360}, {1119, 700}, {1120, 700}, {1279, 0}},
                      {kBarBlack, kBarBlack, kWhite, kWhite, kWhite, kBarBlack, kBarBlack}},
        LetterboxCase{"pillar_wide",
                      1280,
                      720,
                      true,
                      {{0, 360}, {159, 10}, {640, 360}, {1279, 719}},
                      {kWhite, kWhite, kWhite, kWhite}},
        LetterboxCase{"letterbox",
                      1024,
                      1000,
                      false,
                      {{512, 0}, {512, 115}, {512, 116}, {512, 883}, {512, 884}, {512, 999}},
                      {kBarBlack, kBarBlack, kWhite, kWhite, kBarBlack, kBarBlack}},
        LetterboxCase{"letterbox_wide",
                      1024,
                      1000,
                      true,
                      {{512, 0}, {512, 500}, {512, 999}},
                      {kWhite, kWhite, kWhite}}),
    [](const ::testing::TestParamInfo<LetterboxCase>& info) { return std::string(info.param.name); });

TEST_F(RenderCallback, OutsideTheBarsTheFrameStartsCleared)
{
    ResizeClient(1280, 720);
    g_samplePoints = {{640, 360}, {80, 360}};
    OnRender();
    ASSERT_EQ(g_hookView.calls, 1);
    EXPECT_EQ(g_hookView.samples, (std::vector<uint32_t>{kCleared, kBarBlack}));
}

TEST_F(RenderCallback, GammaOverlayCoversTheLogicalScreenAndTheFadeRecordRestarts)
{
    ResizeClient(1280, 720);
    const float savedW = g_gameParams.logical_screen_width;
    const float savedH = g_gameParams.logical_screen_height;
    g_gameParams.logical_screen_width = 1024.0f;
    g_gameParams.logical_screen_height = 768.0f;
    CGammaCorrection* gamma = CGammaCorrection::GetInstance();
    const float savedLevel = gamma->GetLevel();
    gamma->Init();
    gamma->SetLevel(100.0f);  // white at alpha 63
    FrameMaxFadeAlpha = 99;
    g_samplePoints = {{640, 360}, {161, 1}, {80, 360}};
    OnRender();
    gamma->SetLevel(savedLevel);
    g_gameParams.logical_screen_width = savedW;
    g_gameParams.logical_screen_height = savedH;

    ASSERT_EQ(g_hookView.calls, 1);
    ASSERT_EQ(g_hookView.samples.size(), 3u);
    for (int k : {0, 1})
        EXPECT_NEAR(static_cast<int>(g_hookView.samples[k] & 0xFF), 63, 1) << k;
    EXPECT_EQ(g_hookView.samples[2], kBarBlack);  // the bars stay black
    EXPECT_EQ(FrameMaxFadeAlpha, 0);
}

TEST_F(RenderCallback, WhileLoadingOnlyTheLoadingScreenIsDrawn)
{
    g_sceneReady = false;
    GlobalMapDrawFlag = true;
    EXPECT_FALSE(OnRender());
    EXPECT_EQ(g_hookView.calls, 0);
    EXPECT_FALSE(GlobalMapDrawFlag);
    g_sceneReady = true;
}

TEST_F(RenderCallback, FrameCursorChoosesTheHardwareCursor)
{
    // Only cursor types whose files were loaded can be shown.
    test::SoundDataTree cursorTree;
    for (const char* file : {"pointer.xml", "loupe.xml", "walking/walk_left_down.xml"})
        cursorTree.WriteText(std::string("data/hardware_cursors/") + file, "<cursor/>");
    HardwareCursors::LoadAll();
    engine->Input_SetMousePos(100, 100, false);
    test::RunFrames(1);

    engine->System_SetStateInt(HGE_CURSOR, 1);
    g_frameCursor = 7;  // magnifier
    OnRender();
    EXPECT_EQ(HardwareCursors::GetSelected(), 3);
    EXPECT_EQ(engine->System_GetStateInt(HGE_CURSOR), 1);

    g_frameCursor = 5;  // walking, in the transition direction
    CursorSprites::SetTransitionAngle(4.0f);
    OnRender();
    EXPECT_EQ(HardwareCursors::GetSelected(), 8);

    g_frameCursor = 3;  // a plain pointer: the engine's cursor becomes the arrow
    OnRender();
    EXPECT_EQ(HardwareCursors::GetSelected(), 0);
    EXPECT_EQ(engine->System_GetStateInt(HGE_CURSOR), 32512);
    g_frameCursor = 0;
    HardwareCursors::Destroy();
}

TEST_F(RenderCallback, ProfileModeIsAppliedAtTheNextFrame)
{
    Profile& profile = test::UseProfile();
        ASSERT_TRUE(engine->System_GetStateBool(HGE_WINDOWED));
    profile.settings.full_screen = 1;
    OnRender();
    EXPECT_FALSE(engine->System_GetStateBool(HGE_WINDOWED));
    profile.settings.full_screen = 0;
    OnRender();
    EXPECT_TRUE(engine->System_GetStateBool(HGE_WINDOWED));
    resized = true;  // the fit may have changed the screen size
}

// A desktop no larger than the design: the window is made smaller, and
// the whole design is drawn into it, scaled, down to its corners (the
// menu's Exit button stands at (60, 656)-(260, 704)).
TEST_F(RenderCallback, OnASmallDesktopTheWholeDesignFitsTheWindow)
{
    struct Case {
        int desktopW, desktopH;
        int windowW, windowH;  // what the fit opens
        // Window pixels: inside the Exit button, inside the design's
        // bottom-right corner, and the window's centre (nothing drawn).
        std::pair<int, int> exit, corner, centre;
    };
    const Case cases[] = {
        {800, 600, 640, 480, {100, 425}, {633, 473}, {320, 240}},
        {1024, 768, 906, 680, {141, 601}, {897, 670}, {453, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktopW << " x " << c.desktopH);
        platform::OverrideDesktopSize(c.desktopW, c.desktopH);
        Profile& profile = test::UseProfile();
        profile.settings.full_screen = 0;
        profile.settings.wide_screen = 0;
        // What start-up does before the window opens at the engine's size.
        FitWindowSize(true);
        ASSERT_EQ(engine->System_GetStateInt(HGE_SCREENWIDTH), c.windowW);
        ASSERT_EQ(engine->System_GetStateInt(HGE_SCREENHEIGHT), c.windowH);
        ResizeClient(c.windowW, c.windowH);

        g_hookDrawsLogicalArea = true;
        g_hookAreas = {{60.0f, 656.0f, 260.0f, 704.0f}, {1004.0f, 748.0f, 1024.0f, 768.0f}};
        g_samplePoints = {c.exit, c.corner, c.centre};
        OnRender();
        ASSERT_EQ(g_hookView.samples.size(), 3u);
        EXPECT_EQ(g_hookView.samples[0], kWhite) << "the Exit button is off the window";
        EXPECT_EQ(g_hookView.samples[1], kWhite) << "the design's corner is off the window";
        EXPECT_NE(g_hookView.samples[2], kWhite);
        const ScreenLayout& layout = GetScreenLayout();
        EXPECT_NEAR(layout.scaleX, c.windowW / 1024.0f, 0.002f);
        EXPECT_NEAR(layout.scaleY, c.windowH / 768.0f, 0.002f);
        g_hookView = {};
    }
}

// Full screen (Alt+Enter) lays the picture out at the desktop's size, with
// bars, also while the window has not (yet) taken that size: a desktop
// without a window manager leaves it as it was.
TEST_F(RenderCallback, FullScreenShowsTheWholeDesignAtTheDesktopSize)
{
    ResizeClient(1024, 768);
    platform::OverrideDesktopSize(1280, 1024);
    Profile& profile = test::UseProfile();
    profile.settings.wide_screen = 0;
    profile.settings.full_screen = 1;
    g_hookDrawsLogicalArea = true;
    g_hookAreas = {{60.0f, 656.0f, 260.0f, 704.0f}, {1004.0f, 748.0f, 1024.0f, 768.0f}};
    // 1,280 x 1,024: the design is 1,280 x 960 between bars of 32 above
    // and below. Back-buffer pixels: inside the Exit button, inside the
    // design's bottom-right corner, the top bar, the middle.
    g_samplePoints = {{200, 882}, {1267, 979}, {640, 10}, {640, 512}};
    OnRender();
    EXPECT_FALSE(engine->System_GetStateBool(HGE_WINDOWED));
    ASSERT_EQ(engine->System_GetStateInt(HGE_SCREENWIDTH), 1280);
    ASSERT_EQ(g_hookView.samples.size(), 4u);
    EXPECT_EQ(g_hookView.samples[0], kWhite) << "the Exit button is off the screen";
    EXPECT_EQ(g_hookView.samples[1], kWhite) << "the design's corner is off the screen";
    EXPECT_EQ(g_hookView.samples[2], kBarBlack);
    EXPECT_NE(g_hookView.samples[3], kWhite);
    EXPECT_NEAR(GetScreenLayout().scaleX, 1.25f, 0.001f);
    EXPECT_NEAR(GetScreenLayout().offsetY, 32.0f, 0.001f);
}

// A PNG file read back as 0xAARRGGBB pixels.// A PNG file read back as 0xAARRGGBB pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture ReadPicture(const std::string& path)
{
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data)
        return picture;
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const unsigned char* p = data + i * 4;
        picture.pixels[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    stbi_image_free(data);
    return picture;
}

// The first bytes of a file: JPEG starts FF D8 FF, PNG with its signature.
std::string FileStart(const std::string& path, size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Colours equal within `tolerance` on each of R, G and B (JPEG is lossy).
::testing::AssertionResult RgbNear(uint32_t actual, uint32_t expected, int tolerance)
{
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(RenderCallback, SnapshotMarkerLeadsToAScreenshotInTheNextFrame)
{
    ResizeClient(1280, 720);
    // The mouse over the window at logical (512, 384).
    engine->Input_SetMousePos(640, 360, false);
    test::RunFrames(1);
    ASSERT_TRUE(engine->Input_IsMouseOver());
    engine->Input_SetMousePos(640, 360, true);  // the engine's own record, at once

    g_snapshotMarkerRequest = true;
    g_hookDrawsBlock = true;
    OnRender();
    g_hookDrawsBlock = false;
    EXPECT_FALSE(g_snapshotMarkerRequest);
    EXPECT_TRUE(g_screenshotRequest);
    EXPECT_TRUE(FilesIn(fs::path(workDir) / "ScreenShots").empty());

    OnRender();
    EXPECT_FALSE(g_screenshotRequest);
    const std::vector<std::string> files = FilesIn(fs::path(workDir) / "ScreenShots");
    ASSERT_EQ(files.size(), 1u);
    const std::string& name = files[0];
    EXPECT_EQ(name.substr(name.size() - 4), ".jpg");
    EXPECT_EQ(name.find_first_not_of("-0123456789"), name.size() - 4) << name;

    // The picture is the marker frame (the screen has no transparency): the
    // white block that frame drew and the red arrow with its tip at the
    // mouse, not the frame that wrote it. It is JPEG data, as its name says,
    // so colours are compared with room for the compression.
    const std::string shotPath = (fs::path(workDir) / "ScreenShots" / name).string();
    EXPECT_EQ(FileStart(shotPath, 3), std::string("\xFF\xD8\xFF"));
    const Picture shot = ReadPicture(shotPath);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_TRUE(RgbNear(shot.At(80, 360), kBarBlack, 6));
    EXPECT_TRUE(RgbNear(shot.At(253, 93), kWhite, 6)) << "the block, logical (100, 100)";
    EXPECT_TRUE(RgbNear(shot.At(600, 300), kBarBlack, 6)) << "cleared";
    EXPECT_TRUE(RgbNear(shot.At(640, 358), kBarBlack, 12)) << "just above the red arrow";
    EXPECT_TRUE(RgbNear(shot.At(678, 398), 0xFFFF0000u, 24)) << "inside the red arrow, logical (553, 425)";
}

TEST_F(RenderCallback, SaveScreenCaptureWritesTheFrameWithBarsCovered)
{
    ResizeClient(1280, 720);
    SetRootStage(Stage::Create());
    g_saveScreenRequest = true;

    OnRender();
    EXPECT_FALSE(g_saveScreenRequest);
    EXPECT_EQ(RenderTargetList::Find("screen_save_rt"), nullptr) << "the capture target is released";
    // Without a profile the picture goes to the working folder, as PNG.
    EXPECT_EQ(FileStart((fs::path(workDir) / "screen").string(), 8), std::string("\x89PNG\r\n\x1A\n"));
    const Picture picture = ReadPicture((fs::path(workDir) / "screen").string());
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_EQ(picture.At(0, 360), kBarBlack);
    EXPECT_EQ(picture.At(159, 0), kBarBlack);
    EXPECT_EQ(picture.At(640, 360), kCleared);
    EXPECT_EQ(picture.At(1120, 719), kBarBlack);
    // The outer frame still ran to its end.
    EXPECT_EQ(g_hookView.calls, 1);
}

TEST_F(RenderCallback, SaveScreenCaptureWithWideScreenDrawsNoBars)
{
    ResizeClient(1280, 720);
    Profile& profile = test::UseProfile();
    profile.settings.wide_screen = 1;
    SetRootStage(Stage::Create());
    g_saveScreenRequest = true;
    platform::CreateFolders(GetProfileFolder());

    OnRender();
    const Picture picture = ReadPicture(GetProfileFolder() + "screen");
    ASSERT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.At(0, 360), kCleared);
    EXPECT_EQ(picture.At(1279, 360), kCleared);
}

}  // namespace
