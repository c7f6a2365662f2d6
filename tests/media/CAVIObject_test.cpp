// Video objects on the shared engine: what the texture shows (read back by
// drawing it), the alpha companion, finishing, looping, restarting,
// seeking, output switched off, device loss, the automatic test's pacing,
// the open-video list and the log line of a file that does not open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/HGE_Impl.h"
#include "media/CAVIObject.h"
#include "platform/VideoDecoder.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/VideoTestKit.h"

namespace {

constexpr uint32_t kVideoBackdrop = 0xFF0000FF;  // opaque blue
constexpr int kVideoX = 100;
constexpr int kVideoY = 60;

// Colour: red 200, green by column, blue 50. Companion: red 255 on the
// left half and 0 on the right, green and blue opposite, so only its red
// can make the alpha.
void PaintGlow(int, int width, int height, uint8_t* rgba)
{
    for (int p = 0; p < width * height; ++p) {
        rgba[p * 4 + 0] = 200;
        rgba[p * 4 + 1] = static_cast<uint8_t>((p % width) * 8);
        rgba[p * 4 + 2] = 50;
        rgba[p * 4 + 3] = 255;
    }
}

void PaintGlowAlpha(int, int width, int height, uint8_t* rgba)
{
    for (int p = 0; p < width * height; ++p) {
        const bool left = p % width < width / 2;
        rgba[p * 4 + 0] = left ? 255 : 0;
        rgba[p * 4 + 1] = left ? 0 : 255;
        rgba[p * 4 + 2] = left ? 0 : 255;
        rgba[p * 4 + 3] = 255;
    }
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool InVideoList(const CAVIObject* video)
{
    const auto& list = GetVideoList();
    return std::find(list.begin(), list.end(), video) != list.end();
}

class VideoObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        dir = test::ScratchDir();
        videotest::Encoding e;
        e.frames = 10;  // 0.4 s at 25 frames a second
        ASSERT_TRUE(videotest::WriteVideo(dir + "/clip.mkv", e, videotest::ShadePainter()));
        ASSERT_TRUE(videotest::WriteVideo(dir + "/glow.mkv", e, PaintGlow));
        ASSERT_TRUE(videotest::WriteVideo(dir + "/glow_alpha.mkv", e, PaintGlowAlpha));
    }
    void TearDown() override { g_appFlags = saved; }

    // The colour drawn at (x, y) of the video, over the blue backdrop.
    uint32_t Drawn(CAVIObject& video, int x, int y)
    {
        if (!engine->Gfx_BeginScene())
            return 0;
        engine->Gfx_Clear(kVideoBackdrop);
        video.m_x = kVideoX;
        video.m_y = kVideoY;
        video.RenderAt(255);
        const uint32_t pixel = test::BackBufferPixel(kVideoX + x, kVideoY + y);
        engine->Gfx_EndScene();
        return pixel;
    }
    // The frame number the video shows (-1: none, or only the backdrop).
    int Shown(CAVIObject& video) { return videotest::FrameFromShade((Drawn(video, 5, 5) >> 16) & 0xFF); }

    std::unique_ptr<CAVIObject> Playing(const std::string& name)
    {
        auto video = std::make_unique<CAVIObject>();
        EXPECT_TRUE(video->Open(dir + "/" + name));
        video->Play();
        return video;
    }

    HGE_Impl* engine = nullptr;
    std::string dir;
    AppFlags saved = g_appFlags;
};

TEST_F(VideoObject, AFileThatDoesNotOpenIsLoggedAndLeavesTheObjectClosed)
{
    std::ofstream(dir + "/notes.txt") << "not a video";
    const std::string paths[] = {dir + "/missing.avi", dir + "/notes.txt", "http://127.0.0.1:9/clip.mkv"};
    for (const std::string& path : paths) {
        CAVIObject video;
        EXPECT_FALSE(video.Open(path)) << path;
        EXPECT_FALSE(video.IsOpened()) << path;
        EXPECT_FALSE(InVideoList(&video)) << path;
        video.Play();
        video.Update(0.1f);
        EXPECT_EQ(video.GetTexture(), nullptr) << path;
        EXPECT_NE(ReadText(test::EngineLogPath()).find("[video] Error: can't open file: " + path), std::string::npos)
            << path;
    }
}

TEST_F(VideoObject, OpeningTwiceKeepsTheFirstVideoAndTheListFollowsOpenAndClose)
{
    auto video = std::make_unique<CAVIObject>();
    ASSERT_TRUE(video->Open(dir + "/clip.mkv"));
    EXPECT_TRUE(InVideoList(video.get()));
    EXPECT_TRUE(video->Open(dir + "/glow.mkv"));
    EXPECT_EQ(video->GetPlayer()->path, dir + "/clip.mkv");
    EXPECT_EQ(std::count(GetVideoList().begin(), GetVideoList().end(), video.get()), 1);
    video->Close();
    EXPECT_FALSE(InVideoList(video.get()));
    EXPECT_TRUE(video->IsFinished());
    ASSERT_TRUE(video->Open(dir + "/clip.mkv"));
    const CAVIObject* gone = video.get();
    video.reset();
    EXPECT_FALSE(InVideoList(gone));
}

TEST_F(VideoObject, NothingIsMadeOrShownBeforePlay)
{
    CAVIObject video;
    ASSERT_TRUE(video.Open(dir + "/clip.mkv"));
    video.Update(0.1f);
    EXPECT_EQ(video.GetTexture(), nullptr);
    EXPECT_EQ(video.GetSprite(), nullptr);
    video.Play();
    video.Update(0.0f);
    EXPECT_NE(video.GetTexture(), nullptr);
    EXPECT_EQ(Shown(video), 0);
}

TEST_F(VideoObject, TheCompanionsRedIsTheAlphaOfTheTexture)
{
    auto video = Playing("glow.mkv");
    video->Update(0.0f);
    // Left half opaque in the video's own colour, right half see-through
    // (colours only: the blend writes the source's alpha).
    EXPECT_EQ(Drawn(*video, 3, 8) & 0xFFFFFF, 0xC81832u);
    EXPECT_EQ(Drawn(*video, 12, 2) & 0xFFFFFF, 0xC86032u);
    EXPECT_EQ(Drawn(*video, 20, 8) & 0xFFFFFF, kVideoBackdrop & 0xFFFFFF);
    EXPECT_EQ(Drawn(*video, 30, 14) & 0xFFFFFF, kVideoBackdrop & 0xFFFFFF);

    // Through a render state, flipped as the owner asks: the see-through
    // half changes sides.
    video->m_flipX = true;
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(kVideoBackdrop);
    STDMaterial material;
    RenderState state;
    state.material = &material;
    state.m[4] = kVideoX;
    state.m[5] = kVideoY;
    video->Render(state);
    EXPECT_EQ(test::BackBufferPixel(kVideoX + 3, kVideoY + 8) & 0xFFFFFF, kVideoBackdrop & 0xFFFFFF);
    EXPECT_EQ(test::BackBufferPixel(kVideoX + 28, kVideoY + 8) & 0xFFFFFF, 0xC81832u);
    engine->Gfx_EndScene();
}

TEST_F(VideoObject, WithoutLoopItStopsOnItsLastFrameAndRestartPlaysItAgain)
{
    auto video = Playing("clip.mkv");
    video->Update(0.0f);
    EXPECT_EQ(Shown(*video), 0);
    video->Update(0.1f);
    EXPECT_EQ(Shown(*video), 2);
    for (int i = 0; i < 5 && !video->IsFinished(); ++i)
        video->Update(0.1f);
    EXPECT_TRUE(video->IsFinished());
    EXPECT_FALSE(video->HasLooped());
    EXPECT_EQ(Shown(*video), 9);
    video->Restart();
    EXPECT_FALSE(video->IsFinished());
    // The texture keeps the last frame until the next upload.
    EXPECT_EQ(Shown(*video), 9);
    video->Update(0.0f);
    EXPECT_EQ(Shown(*video), 0);
}

TEST_F(VideoObject, ALoopingVideoWrapsAndNeverFinishes)
{
    auto video = Playing("clip.mkv");
    video->SetLoop(true);
    video->Update(0.0f);
    int loops = 0;
    for (int i = 0; i < 39; ++i) {
        video->Update(0.05f);
        if (video->HasLooped()) {
            ++loops;
            EXPECT_LE(Shown(*video), 1) << i;
        }
    }
    // 1.95 s of a 0.4 s video.
    EXPECT_EQ(loops, 4);
    EXPECT_FALSE(video->IsFinished());
}

TEST_F(VideoObject, SetTimeShowsTheFrameOfThatTime)
{
    auto video = Playing("clip.mkv");
    video->SetTime(0.2f);
    EXPECT_NE(video->GetTexture(), nullptr);
    video->Update(0.0f);
    EXPECT_EQ(Shown(*video), 5);
    // Back in time after the end, and playing on from there.
    video->Update(1.0f);
    video->Update(0.1f);
    EXPECT_TRUE(video->IsFinished());
    video->SetTime(0.04f);
    EXPECT_FALSE(video->IsFinished());
    video->Update(0.0f);
    EXPECT_EQ(Shown(*video), 1);
    video->Update(0.04f);
    EXPECT_EQ(Shown(*video), 2);
}

TEST_F(VideoObject, OutputSwitchedOffKeepsThePictureWhileTheClockRuns)
{
    auto video = Playing("clip.mkv");
    video->Update(0.0f);
    video->SetOutputEnabled(false);
    video->Update(0.1f);
    EXPECT_EQ(Shown(*video), 0);
    video->SetOutputEnabled(true);
    EXPECT_EQ(Shown(*video), 2);
}

TEST_F(VideoObject, AfterDeviceLossTheFrameDueIsShownWithoutReopening)
{
    auto video = Playing("clip.mkv");
    video->Update(0.1f);
    EXPECT_EQ(Shown(*video), 2);
    for (CAVIObject* listed : GetVideoList())
        listed->OnDeviceLost();
    EXPECT_EQ(video->GetTexture(), nullptr);
    EXPECT_EQ(Shown(*video), -1);
    for (CAVIObject* listed : GetVideoList())
        listed->OnDeviceRestored();
    EXPECT_NE(video->GetTexture(), nullptr);
    EXPECT_EQ(Shown(*video), 3);
    EXPECT_EQ(video->GetPlayer()->path, dir + "/clip.mkv");
}

TEST_F(VideoObject, TheAutomaticTestStepsOneFrameAndEndsVideosWhilePlayingByItself)
{
    g_appFlags.autoTest = true;
    auto video = Playing("clip.mkv");
    video->Update(1.0f);
    video->Update(1.0f);
    EXPECT_EQ(Shown(*video), 1);
    EXPECT_FALSE(video->IsFinished());
    g_appFlags.autoPlay = true;
    video->Update(0.0f);
    EXPECT_TRUE(video->IsFinished());
}

TEST_F(VideoObject, ScaleForSizeAndTooLargeVideos)
{
    CAVIObject video;
    EXPECT_EQ(video.GetScaleForSize(hgeVector(64.0f, 8.0f)), hgeVector(1.0f, 1.0f));
    ASSERT_TRUE(video.Open(dir + "/clip.mkv"));
    EXPECT_EQ(video.GetScaleForSize(hgeVector(64.0f, 8.0f)), hgeVector(2.0f, 0.5f));

    videotest::Encoding wide;
    wide.width = 2050;
    wide.height = 2;
    wide.frames = 1;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/wide.mkv", wide, videotest::ShadePainter()));
    auto tooWide = Playing("wide.mkv");
    tooWide->Update(0.1f);
    tooWide->Update(0.1f);
    EXPECT_EQ(tooWide->GetTexture(), nullptr);
    EXPECT_FALSE(tooWide->IsFinished());
}

TEST_F(VideoObject, TheDemoVideoPlaysWithItsCompanionThroughAGameStylePath)
{
    CAVIObject video;
    ASSERT_TRUE(video.Open(std::string(QUORVANE_SOURCE_DIR) + "/demo/data\\movies\\glow_orb.avi"));
    ASSERT_NE(video.GetPlayer()->decoder, nullptr);
    EXPECT_TRUE(video.GetPlayer()->decoder->HasAlpha());
    video.Play();
    video.Update(0.0f);
    // The corner lies outside the orb: see-through.
    EXPECT_EQ(Drawn(video, 2, 2) & 0xFFFFFF, kVideoBackdrop & 0xFFFFFF);
    int updates = 0;
    while (!video.IsFinished() && updates < 100) {
        video.Update(0.04f);
        ++updates;
    }
    EXPECT_TRUE(video.IsFinished());
    EXPECT_EQ(video.GetPlayer()->decoder->GetColourStream().GetFramesDecoded(), 50);
}

}  // namespace
