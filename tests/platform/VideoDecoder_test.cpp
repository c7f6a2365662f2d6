// Video decoding: companion paths and frame rates, every frame of a stream
// out of decoders that hold frames back, wrapping, seeking to the frame of a
// time, pacing by the clock, the alpha companion, and the paths that must
// never reach FFmpeg.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/VideoDecoder.h"
#include "support/EngineFixture.h"
#include "support/VideoTestKit.h"

namespace {

using platform::VideoDecoder;
using platform::VideoStream;

// The frame a converted picture shows, read from its top-left pixel.
int ShownFrame(const uint8_t* rgba)
{
    return rgba ? videotest::FrameFromShade(rgba[0]) : -1;
}

std::string WriteShaded(const std::string& name, videotest::Encoding encoding)
{
    const std::string path = test::ScratchDir() + "/" + name;
    EXPECT_TRUE(videotest::WriteVideo(path, encoding, videotest::ShadePainter())) << path;
    return path;
}

// ------------------------------------------------------------- helpers --

TEST(VideoPaths, AlphaCompanionIsInsertedBeforeTheLastDot)
{
    struct Case {
        const char* path;
        const char* companion;
    };
    const Case cases[] = {
        {"Video/intro.ogv", "Video/intro_alpha.ogv"},
        {"data/movies/a.b.avi", "data/movies/a.b_alpha.avi"},
        {"noextension", ""},
        {"data.v1/clip", "data_alpha.v1/clip"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::AlphaCompanionPath(c.path), c.companion) << c.path;
}

TEST(VideoPaths, FrameRateFallsBackToTheGuessThenTo25AndDistrustsTimeBases)
{
    struct Case {
        int realNum, realDen, guessNum, guessDen;
        double rate;
    };
    const Case cases[] = {
        {30, 1, 25, 1, 30.0},
        {0, 0, 30000, 1001, 30000.0 / 1001.0},
        {0, 0, 0, 0, 25.0},
        {0, 1, 0, 1, 25.0},
        {-25, 1, 0, 0, 25.0},
        {25, 0, 24, 1, 24.0},
        // A time base passed off as a rate is no rate: the guess, else 25.
        {1000, 1, 24, 1, 24.0},
        {90000, 1, 90000, 1, 25.0},
        {1000, 1, 1000, 1, 25.0},
        {240, 1, 25, 1, 240.0},
        {241, 1, 0, 0, 25.0},
        {241000, 1000, 30000, 1001, 30000.0 / 1001.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::ChooseFrameRate(c.realNum, c.realDen, c.guessNum, c.guessDen), c.rate)
            << c.realNum << "/" << c.realDen << " " << c.guessNum << "/" << c.guessDen;
}

TEST(VideoPaths, AFileWithoutFrameRateStillHasAFrameDuration)
{
    videotest::Encoding encoding;
    encoding.declareRate = false;
    const std::string path = WriteShaded("norate.mkv", encoding);
    VideoStream stream;
    ASSERT_TRUE(stream.Open(path));
    EXPECT_GT(stream.GetFrameRate(), 0.0);
    // Matroska answers its millisecond time base as the rate: no 1000 fps.
    EXPECT_LE(stream.GetFrameRate(), 240.0);
    EXPECT_TRUE(std::isfinite(stream.GetFrameDuration()));
    EXPECT_GT(stream.GetFrameDuration(), 0.0f);
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(path));
    EXPECT_TRUE(decoder.Advance(0.0f, {}));
    EXPECT_TRUE(std::isfinite(decoder.GetClock()));
}

// ------------------------------------------------------------- decoding --

struct StreamCase {
    const char* name;
    const char* codec;
    const char* container;
    const char* file;
    int keyInterval;
    int bFrames;
};

std::ostream& operator<<(std::ostream& os, const StreamCase& c)
{
    return os << c.name;
}

// Lossless intra frames (held back only by frame threads); MPEG-4 with key
// frames 12 apart in AVI (timestamps counted in frames); and MPEG-4 with
// B-frames, whose decoder gives nothing for its first packets and keeps
// frames to give after the end of the file (in Matroska: AVI stores no
// presentation times for reordered frames).
const StreamCase kStreamCases[] = {
    {"ffv1_mkv", "ffv1", "matroska", "v.mkv", 1, 0},
    {"mpeg4_avi", "mpeg4", "avi", "v.avi", 12, 0},
    {"mpeg4_bframes_mkv", "mpeg4", "matroska", "v.mkv", 12, 3},
};

class VideoStreamDecoding : public ::testing::TestWithParam<StreamCase> {
protected:
    std::string Write(int frames, bool leadingText = false)
    {
        videotest::Encoding e;
        e.codec = GetParam().codec;
        e.container = GetParam().container;
        e.keyInterval = GetParam().keyInterval;
        e.bFrames = GetParam().bFrames;
        e.frames = frames;
        // Only Matroska of the two containers carries a text stream.
        e.leadingTextStream = leadingText && std::string(GetParam().container) == "matroska";
        return WriteShaded(GetParam().file, e);
    }
};

TEST_P(VideoStreamDecoding, EveryFrameComesOutOnceInOrderThenTheStreamEnds)
{
    constexpr int kFrames = 20;
    VideoStream stream;
    ASSERT_TRUE(stream.Open(Write(kFrames)));
    std::vector<int> shown;
    for (int i = 0; i < kFrames + 5; ++i) {
        const VideoStream::Result r = stream.DecodeNext();
        if (r != VideoStream::kFrame) {
            EXPECT_EQ(r, VideoStream::kEnded);
            break;
        }
        shown.push_back(ShownFrame(stream.ConvertFrame()));
    }
    std::vector<int> expected;
    for (int i = 0; i < kFrames; ++i)
        expected.push_back(i);
    EXPECT_EQ(shown, expected);
    // Asked again after the end, it stays ended.
    EXPECT_EQ(stream.DecodeNext(), VideoStream::kEnded);
    EXPECT_EQ(stream.DecodeNext(), VideoStream::kEnded);
}

TEST_P(VideoStreamDecoding, ALoopingStreamWrapsToItsFirstFrame)
{
    constexpr int kFrames = 6;
    VideoStream stream;
    ASSERT_TRUE(stream.Open(Write(kFrames)));
    stream.SetLoop(true);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(stream.DecodeNext(), VideoStream::kFrame) << i;
    EXPECT_EQ(stream.DecodeNext(), VideoStream::kWrapped);
    EXPECT_EQ(ShownFrame(stream.ConvertFrame()), 0);
    EXPECT_EQ(stream.DecodeNext(), VideoStream::kFrame);
    EXPECT_EQ(ShownFrame(stream.ConvertFrame()), 1);
}

TEST_P(VideoStreamDecoding, SeekingGivesTheFrameShownAtThatTime)
{
    // 25 frames a second, key frames 12 apart (for the MPEG-4 cases), and a
    // text stream before the video so that the video is not stream 0.
    VideoStream stream;
    ASSERT_TRUE(stream.Open(Write(30, true)));
    struct Case {
        float seconds;
        int frame;
    };
    const Case cases[] = {{0.5f, 12}, {0.44f, 11}, {0.9f, 22}, {0.1f, 2}, {0.0f, 0}, {1.1f, 27}, {0.63f, 15}};
    for (const Case& c : cases) {
        stream.SeekTo(c.seconds);
        ASSERT_EQ(stream.DecodeNext(), VideoStream::kFrame) << c.seconds;
        EXPECT_EQ(ShownFrame(stream.ConvertFrame()), c.frame) << c.seconds;
        // Decoding goes on from there.
        ASSERT_EQ(stream.DecodeNext(), VideoStream::kFrame) << c.seconds;
        EXPECT_EQ(ShownFrame(stream.ConvertFrame()), c.frame + 1) << c.seconds;
    }
}

TEST_P(VideoStreamDecoding, RewindAfterTheEndPlaysFromTheStartAgain)
{
    constexpr int kFrames = 5;
    VideoStream stream;
    ASSERT_TRUE(stream.Open(Write(kFrames)));
    while (stream.DecodeNext() == VideoStream::kFrame) {
    }
    ASSERT_TRUE(stream.Rewind());
    int count = 0;
    while (stream.DecodeNext() == VideoStream::kFrame) {
        if (count == 0) {
            EXPECT_EQ(ShownFrame(stream.ConvertFrame()), 0);
        }
        ++count;
    }
    EXPECT_EQ(count, kFrames);
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoStreamDecoding, ::testing::ValuesIn(kStreamCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pacing --

class VideoPacingTest : public ::testing::Test {
protected:
    void SetUp() override { Open(25); }
    // `rate` frames a second, one second long.
    void Open(int rate)
    {
        decoder.Close();
        videotest::Encoding e;
        e.frames = rate;
        e.rateNum = rate;
        path = WriteShaded("paced.mkv", e);
        ASSERT_TRUE(decoder.Open(path));
    }
    int Shown()
    {
        int w = 0, h = 0, pitch = 0;
        return ShownFrame(decoder.ConvertFrame(&w, &h, &pitch));
    }

    std::string path;
    VideoDecoder decoder;
};

TEST_F(VideoPacingTest, ALateUpdateDecodesEveryDueFrameAndShowsTheLast)
{
    // 25 frames a second updated every 0.1 s: the frames due at 0, 0.04 and
    // 0.08 s are decoded in the first update, and the one at 0.08 is shown.
    EXPECT_TRUE(decoder.Advance(0.1f, {}));
    EXPECT_EQ(decoder.GetColourStream().GetFramesDecoded(), 3);
    EXPECT_EQ(Shown(), 2);
    // Between frames nothing new is due.
    EXPECT_FALSE(decoder.Advance(0.01f, {}));
    EXPECT_EQ(decoder.GetColourStream().GetFramesDecoded(), 3);
}

TEST_F(VideoPacingTest, OneFramePerUpdateWhenAsked)
{
    platform::VideoPacing pacing;
    pacing.oneFramePerUpdate = true;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(decoder.Advance(0.5f, pacing));
        EXPECT_EQ(Shown(), i);
    }
}

TEST_F(VideoPacingTest, EndingAtOnceFinishesWithoutAFrame)
{
    platform::VideoPacing pacing;
    pacing.endAtOnce = true;
    EXPECT_FALSE(decoder.Advance(0.0f, pacing));
    EXPECT_TRUE(decoder.IsFinished());
    EXPECT_EQ(decoder.GetColourStream().GetFramesDecoded(), 0);
}

TEST_F(VideoPacingTest, ALoopWrapsTheClockByTheFrameThatWasDue)
{
    // 16 frames a second: every time below is exact in floats.
    Open(16);
    decoder.SetLoop(true);
    EXPECT_TRUE(decoder.Advance(0.5f, {}));
    EXPECT_TRUE(decoder.Advance(0.46875f, {}));
    EXPECT_EQ(Shown(), 15);
    EXPECT_FALSE(decoder.HasLooped());
    // At 1.03125 s the frame due at 1 s is the first one again; the clock
    // loses the 1 s of the pass that ended.
    EXPECT_TRUE(decoder.Advance(0.0625f, {}));
    EXPECT_TRUE(decoder.HasLooped());
    EXPECT_EQ(Shown(), 0);
    EXPECT_FLOAT_EQ(decoder.GetClock(), 0.03125f);
    EXPECT_FALSE(decoder.IsFinished());
    EXPECT_TRUE(decoder.Advance(0.0625f, {}));
    EXPECT_FALSE(decoder.HasLooped());
    EXPECT_EQ(Shown(), 1);
}

TEST_F(VideoPacingTest, WithoutLoopTheLastFrameStaysAndTheDecoderFinishes)
{
    EXPECT_TRUE(decoder.Advance(5.0f, {}));
    EXPECT_EQ(Shown(), 24);
    EXPECT_TRUE(decoder.IsFinished());
    EXPECT_FALSE(decoder.Advance(0.1f, {}));
    decoder.Restart();
    EXPECT_FALSE(decoder.IsFinished());
    EXPECT_TRUE(decoder.Advance(0.0f, {}));
    EXPECT_EQ(Shown(), 0);
}

// ------------------------------------------------------------------ alpha --

// Colour: red 200, green by column, blue 50. Companion: red by column
// (0, 64, 128, ...), green and blue unlike it, so only red can be taken.
void PaintColour(int, int width, int height, uint8_t* rgba)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + (y * width + x) * 4;
            p[0] = 200;
            p[1] = static_cast<uint8_t>(x * 8);
            p[2] = 50;
            p[3] = 255;
        }
}

void PaintCompanion(int, int width, int height, uint8_t* rgba)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + (y * width + x) * 4;
            p[0] = static_cast<uint8_t>((x % 5) * 63);
            p[1] = 17;
            p[2] = 255;
            p[3] = 255;
        }
}

TEST(VideoAlpha, TheCompanionsRedBecomesTheAlphaOfEveryPixel)
{
    const std::string dir = test::ScratchDir();
    videotest::Encoding e;
    e.frames = 2;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/intro.mkv", e, PaintColour));
    ASSERT_TRUE(videotest::WriteVideo(dir + "/intro_alpha.mkv", e, PaintCompanion));
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(dir + "/intro.mkv"));
    EXPECT_TRUE(decoder.HasAlpha());
    ASSERT_TRUE(decoder.Advance(0.0f, {}));
    int w = 0, h = 0, pitch = 0;
    const uint8_t* rgba = decoder.ConvertFrame(&w, &h, &pitch);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(w, e.width);
    ASSERT_EQ(h, e.height);
    ASSERT_EQ(pitch, w * 4);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = rgba + y * pitch + x * 4;
            const bool right = p[0] == 200 && p[1] == x * 8 && p[2] == 50 && p[3] == (x % 5) * 63;
            wrong += right ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(VideoAlpha, ACompanionOfAnotherSizeOrNoneLeavesTheVideoOpaque)
{
    const std::string dir = test::ScratchDir();
    videotest::Encoding e;
    e.frames = 2;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/sized.mkv", e, PaintColour));
    ASSERT_TRUE(videotest::WriteVideo(dir + "/alone.mkv", e, PaintColour));
    videotest::Encoding other = e;
    other.width = 16;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/sized_alpha.mkv", other, PaintCompanion));
    for (const char* name : {"/sized.mkv", "/alone.mkv"}) {
        VideoDecoder decoder;
        ASSERT_TRUE(decoder.Open(dir + name)) << name;
        EXPECT_FALSE(decoder.HasAlpha()) << name;
        ASSERT_TRUE(decoder.Advance(0.0f, {})) << name;
        int w = 0, h = 0, pitch = 0;
        const uint8_t* rgba = decoder.ConvertFrame(&w, &h, &pitch);
        ASSERT_NE(rgba, nullptr) << name;
        EXPECT_EQ(rgba[3], 255) << name;
        EXPECT_EQ(rgba[(w * h - 1) * 4 + 3], 255) << name;
    }
}

// ----------------------------------------------------------------- paths --

TEST(VideoPaths, OnlyLocalFilesReachFFmpeg)
{
    const std::string dir = test::ScratchDir();
    videotest::Encoding e;
    e.frames = 1;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/good.mkv", e, videotest::ShadePainter()));
    // A playlist that names a network stream: even as a local file it may
    // not lead FFmpeg off the disk.
    std::ofstream(dir + "/list.m3u8") << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:9/x.ts\n"
                                         "#EXT-X-ENDLIST\n";
    const std::string refused[] = {
        "",
        "http://127.0.0.1:9/good.mkv",
        "file:" + dir + "/good.mkv",
        "concat:" + dir + "/good.mkv|" + dir + "/good.mkv",
        "subfile,,start,0,end,0,,:" + dir + "/good.mkv",
        "pipe:0",
        dir,
        dir + "/missing.mkv",
        dir + "/list.m3u8",
    };
    for (const std::string& path : refused) {
        VideoStream stream;
        EXPECT_FALSE(stream.Open(path)) << path;
        EXPECT_FALSE(stream.IsOpened()) << path;
    }
}

TEST(VideoPaths, DataPathsWithBackslashesAndAnyCaseOpen)
{
    const std::string dir = test::ScratchDir();
    ASSERT_TRUE(platform::CreateFolders(dir + "/Data/Movies"));
    videotest::Encoding e;
    e.frames = 1;
    ASSERT_TRUE(videotest::WriteVideo(dir + "/Data/Movies/Clip.mkv", e, videotest::ShadePainter()));
    for (const std::string& path : {dir + "/data\\movies\\clip.mkv", dir + "/DATA/Movies/clip.MKV"}) {
        VideoStream stream;
        EXPECT_TRUE(stream.Open(path)) << path;
    }
}

}  // namespace
