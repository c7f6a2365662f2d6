// How fast the decoding kit turns a whole effect into PCM: a ten-second
// stereo 44.1 kHz piece in Ogg Vorbis and in MP3 (128 kbit/s), generated
// in-process. "x_real_time" is seconds of sound decoded per second of wall
// time; the back end decodes each effect once, on its worker, so this
// bounds how long a load keeps later sound work waiting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchEnvironment.h"
#include "platform/AudioDecoder.h"
#include "support/AudioTestKit.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kSeconds = 10.0;

const std::vector<int16_t>& Music()
{
    static const std::vector<int16_t> pcm =
        audiotest::MakeMusic(kChannels, kRate, static_cast<int>(kSeconds * kRate));
    return pcm;
}

const std::vector<uint8_t>& OggFile()
{
    static const std::vector<uint8_t> bytes = audiotest::EncodeOggVorbis(Music(), kChannels, kRate);
    return bytes;
}

const std::vector<uint8_t>& Mp3File()
{
    static const std::vector<uint8_t> bytes = audiotest::EncodeMp3(Music(), kChannels, kRate);
    return bytes;
}

void Decode(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) {
        state.SkipWithError("no encoder for this format");
        return;
    }
    AudioDecoder decoder;
    decoder.AddStandardDecoders();
    double decodedSeconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DecodedAudio out;
        decoder.Load(bytes.data(), bytes.size(), out);
        benchmark::DoNotOptimize(out.samples.data());
        decodedSeconds += out.lengthSeconds;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_real_time"] = benchmark::Counter(decodedSeconds, benchmark::Counter::kIsRate);
    char label[64];
    std::snprintf(label, sizeof label, "%.0fx real time", wall > 0.0 ? decodedSeconds / wall : 0.0);
    state.SetLabel(label);
    state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024.0;
}

void BM_DecodeOggVorbis10s(benchmark::State& state)
{
    Decode(state, OggFile());
}

void BM_DecodeMp310s(benchmark::State& state)
{
    Decode(state, Mp3File());
}

BENCHMARK(BM_DecodeOggVorbis10s)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeMp310s)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
