// How fast a video plays through the decoding path of the video objects:
// a generated 10 s, 1024 x 768, 25 frames a second MPEG-4 video in AVI,
// alone and with its "_alpha" companion. Every frame is decoded and
// converted to RGBA (with the companion's red merged in as alpha), as when
// every update shows a new frame; the texture upload is left out.
// "x_real_time" is seconds of video per second of wall time; the goal is at
// least 2 for both.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchEnvironment.h"
#include "platform/VideoDecoder.h"
#include "support/VideoTestKit.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRate = 25;
constexpr int kSeconds = 10;

// A soft diagonal gradient with a bright square sweeping across: enough
// detail and motion for the encoder to produce real inter frames.
void PaintScene(int index, int width, int height, uint8_t* rgba)
{
    const int boxX = (index * 12) % (width - 128);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
            const bool box = x >= boxX && x < boxX + 128 && y >= 300 && y < 428;
            p[0] = box ? 250 : static_cast<uint8_t>((x + index * 3) / 5);
            p[1] = box ? 240 : static_cast<uint8_t>((y + x / 3) / 5);
            p[2] = box ? 40 : static_cast<uint8_t>(160 + 60 * std::sin((x + y + index * 8) * 0.01));
            p[3] = 255;
        }
}

// A disc whose edge is soft, growing and shrinking: the alpha mask.
void PaintMask(int index, int width, int height, uint8_t* rgba)
{
    const double radius = 200.0 + 120.0 * std::sin(index * 0.1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
            const double d = std::hypot(x - width / 2.0, y - height / 2.0);
            const double a = std::clamp((radius - d) / 24.0, 0.0, 1.0);
            p[0] = p[1] = p[2] = static_cast<uint8_t>(a * 255.0);
            p[3] = 255;
        }
}

// The generated files, made once per run in a temporary folder.
const std::string& Folder()
{
    static const std::string folder = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("quorvane_video_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        videotest::Encoding e;
        e.codec = "mpeg4";
        e.container = "avi";
        e.width = kWidth;
        e.height = kHeight;
        e.rateNum = kRate;
        e.frames = kRate * kSeconds;
        e.keyInterval = 50;
        const std::string base = dir.string();
        if (!videotest::WriteVideo(base + "/plain.avi", e, PaintScene) ||
            !videotest::WriteVideo(base + "/masked.avi", e, PaintScene) ||
            !videotest::WriteVideo(base + "/masked_alpha.avi", e, PaintMask))
            return std::string();
        return base;
    }();
    return folder;
}

void Play(benchmark::State& state, const char* name, bool withAlpha)
{
    if (Folder().empty()) {
        state.SkipWithError("the test video could not be encoded");
        return;
    }
    const std::string path = Folder() + "/" + name;
    double videoSeconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        platform::VideoDecoder decoder;
        if (!decoder.Open(path) || decoder.HasAlpha() != withAlpha) {
            state.SkipWithError("the test video does not open as expected");
            return;
        }
        const float step = decoder.GetFrameDuration();
        int frames = 0;
        while (!decoder.IsFinished()) {
            if (!decoder.Advance(step, {}))
                continue;
            int w = 0, h = 0, pitch = 0;
            benchmark::DoNotOptimize(decoder.ConvertFrame(&w, &h, &pitch));
            ++frames;
        }
        videoSeconds += frames * static_cast<double>(step);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_real_time"] = benchmark::Counter(videoSeconds, benchmark::Counter::kIsRate);
    char label[64];
    std::snprintf(label, sizeof label, "%.1fx real time", wall > 0.0 ? videoSeconds / wall : 0.0);
    state.SetLabel(label);
}

void BM_Video1024x768_10s(benchmark::State& state)
{
    Play(state, "plain.avi", false);
}

void BM_Video1024x768_10s_WithAlpha(benchmark::State& state)
{
    Play(state, "masked.avi", true);
}

BENCHMARK(BM_Video1024x768_10s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Video1024x768_10s_WithAlpha)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!Folder().empty())
        std::filesystem::remove_all(Folder());
    return 0;
}
