// Sound material for tests and benchmarks, made in-process: PCM tones and
// music-like signals, their Ogg Vorbis (libvorbisenc) and MP3 (FFmpeg's
// MP3 encoder) encodings, a WAV reader for captured mixes, signal measures
// and a way to rerun one test in a child process with its own environment
// (OpenAL reads its driver settings once per process).
//
// Free of GoogleTest, so that benchmarks can use it too.
//
// Threads: any; nothing is shared.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace audiotest {

// Interleaved 16-bit PCM: channel c plays a sine of frequencies[c] Hz
// (0 = silence) at `amplitude` (0..1 of full scale).
std::vector<int16_t> MakeTone(int channels, int rate, int frames, const std::vector<double>& frequencies,
                              double amplitude = 0.5);
// A chord with a slow swell and a little noise: closer to game music than a
// pure tone, for speed measurements.
std::vector<int16_t> MakeMusic(int channels, int rate, int frames);

// Whole encoded files in memory.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<int16_t>& pcm, int channels, int rate,
                                     float quality = 0.4f);
// Empty when FFmpeg has no MP3 encoder.
std::vector<uint8_t> EncodeMp3(const std::vector<int16_t>& pcm, int channels, int rate, int bitRate = 128000);

// Sign changes of one channel of interleaved PCM (about 2 x frequency x
// seconds for a tone).
int CountZeroCrossings(const int16_t* pcm, size_t frames, int channels, int channel);
// Root mean square of one channel, in full-scale units (0..1).
double Rms(const int16_t* pcm, size_t frames, int channels, int channel);

// A WAV file read back as floats in -1..1, interleaved.
struct WavData {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<float> samples;
    size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};
// 16-bit integer and 32-bit float PCM, plain or extensible; false when the
// file cannot be read as such.
bool ReadWav(const std::string& path, WavData* out);

// Runs this program again with --gtest_filter=`filter`, the variables of
// `setEnv` set and those of `unsetEnv` removed, and waits for it: its exit
// status, or -1 when it could not run or died by a signal.
int RunSelfInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& setEnv,
                   const std::vector<std::string>& unsetEnv);

}  // namespace audiotest
