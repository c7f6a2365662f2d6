// The audio-decoding kit: Ogg Vorbis and MP3 from memory to 16-bit PCM,
// the format picked from the data, failures thrown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/AudioDecoder.h"
#include "support/AudioTestKit.h"

namespace {

enum class Format { Ogg, Mp3 };

struct DecodeCase {
    Format format;
    int channels;
    int rate;
    int frames;
    std::vector<double> tones;  // per channel, Hz
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << (c.format == Format::Ogg ? "Ogg" : "MP3") << ' ' << c.channels << " ch " << c.rate << " Hz "
        << c.frames << " frames";
}

std::vector<uint8_t> Encode(const DecodeCase& c)
{
    const std::vector<int16_t> pcm = audiotest::MakeTone(c.channels, c.rate, c.frames, c.tones);
    return c.format == Format::Ogg ? audiotest::EncodeOggVorbis(pcm, c.channels, c.rate)
                                   : audiotest::EncodeMp3(pcm, c.channels, c.rate);
}

DecodedAudio Decode(const std::vector<uint8_t>& bytes)
{
    AudioDecoder decoder;
    decoder.AddStandardDecoders();
    DecodedAudio out;
    decoder.Load(bytes.data(), bytes.size(), out);
    return out;
}

class AudioDecoderFormats : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(AudioDecoderFormats, DecodesToTheSourceLayoutLengthAndTones)
{
    const DecodeCase c = GetParam();
    const std::vector<uint8_t> bytes = Encode(c);
    ASSERT_FALSE(bytes.empty()) << "the encoder is missing";

    const DecodedAudio out = Decode(bytes);
    EXPECT_EQ(out.channelCount, c.channels);
    EXPECT_EQ(out.sampleRate, c.rate);
    EXPECT_EQ(out.bitsPerSample, 16);
    ASSERT_EQ(out.samples.size(), out.frameCount * c.channels * 2);
    EXPECT_FLOAT_EQ(out.lengthSeconds, static_cast<float>(static_cast<double>(out.frameCount) / c.rate));
    if (c.format == Format::Ogg) {
        EXPECT_EQ(out.frameCount, static_cast<uint64_t>(c.frames)) << "Vorbis keeps the exact length";
    } else {
        // MP3 adds the encoder's delay and pads to whole frames (1152
        // samples, 576 below 32 kHz), with no gapless tag to trim it.
        EXPECT_GE(out.frameCount, static_cast<uint64_t>(c.frames));
        EXPECT_LE(out.frameCount, static_cast<uint64_t>(c.frames) + 3 * 1152);
    }

    // Every channel carries its own tone: the interleaving is right.
    const auto* pcm = reinterpret_cast<const int16_t*>(out.samples.data());
    const double seconds = static_cast<double>(c.frames) / c.rate;
    for (int ch = 0; ch < c.channels; ++ch) {
        const double expected = 2.0 * c.tones[ch] * seconds;
        const int crossings = audiotest::CountZeroCrossings(pcm, out.frameCount, c.channels, ch);
        EXPECT_NEAR(crossings, expected, expected * 0.03 + 2) << "channel " << ch;
        const double rms = audiotest::Rms(pcm, out.frameCount, c.channels, ch);
        EXPECT_GT(rms, 0.30) << "channel " << ch;  // a sine at half scale: 0.354
        EXPECT_LT(rms, 0.40) << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AudioDecoderFormats,
                         ::testing::Values(DecodeCase{Format::Ogg, 1, 44100, 44100, {440}},
                                           DecodeCase{Format::Ogg, 2, 22050, 11025, {440, 1000}},
                                           DecodeCase{Format::Mp3, 1, 22050, 22050, {440}},
                                           DecodeCase{Format::Mp3, 2, 44100, 22050, {440, 1000}}),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) {
                             const DecodeCase& c = info.param;
                             return std::string(c.format == Format::Ogg ? "Ogg" : "Mp3") +
                                    (c.channels == 1 ? "Mono" : "Stereo") + std::to_string(c.rate);
                         });

TEST(AudioDecoder, Mp3AfterAnId3TagDecodesAsWithout)
{
    const DecodeCase c{Format::Mp3, 1, 44100, 11025, {440}};
    const std::vector<uint8_t> plain = Encode(c);
    ASSERT_FALSE(plain.empty());
    // An ID3v2.3 header declaring 20 bytes of (padding) frames.
    std::vector<uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    tagged.resize(tagged.size() + 20, 0);
    tagged.insert(tagged.end(), plain.begin(), plain.end());
    EXPECT_EQ(Decode(tagged).samples, Decode(plain).samples);
}

TEST(AudioDecoder, RegistersOggVorbisThenMp3)
{
    AudioDecoder decoder;
    decoder.AddStandardDecoders();
    ASSERT_EQ(decoder.DecoderCount(), 2u);
    EXPECT_STREQ(decoder.Decoder(0).Name(), "Ogg Vorbis");
    EXPECT_STREQ(decoder.Decoder(1).Name(), "MP3");

    // Without decoders nothing is recognised.
    AudioDecoder empty;
    DecodedAudio out;
    const uint8_t data[4] = {'O', 'g', 'g', 'S'};
    EXPECT_THROW(empty.Load(data, sizeof data, out), AudioDecodeError);
}

// The bytes are made when the case runs, not when the table is built.
struct BadCase {
    const char* name;
    std::vector<uint8_t> (*make)();
};

std::vector<uint8_t> Words()
{
    const std::string text = "This is not a sound file at all, just some words. ";
    std::vector<uint8_t> words;
    for (int i = 0; i < 40; ++i)
        words.insert(words.end(), text.begin(), text.end());
    return words;
}

const BadCase kBadCases[] = {
    {"Empty", [] { return std::vector<uint8_t>(); }},
    {"SixteenZeroBytes", [] { return std::vector<uint8_t>(16, 0); }},
    {"Text", Words},
    // Claimed by the Ogg decoder by its magic, so it must not fall through
    // to MP3.
    {"OggMagicThenGarbage",
     [] {
         std::vector<uint8_t> bytes = {'O', 'g', 'g', 'S'};
         const std::vector<uint8_t> words = Words();
         bytes.insert(bytes.end(), words.begin(), words.end());
         return bytes;
     }},
    // The stream cut off inside its first page: no Vorbis headers.
    {"OggCutInItsHeaders",
     [] {
         std::vector<uint8_t> bytes = audiotest::EncodeOggVorbis(audiotest::MakeTone(1, 44100, 4410, {440}), 1, 44100);
         bytes.resize(std::min<size_t>(bytes.size(), 40));
         return bytes;
     }},
    {"Mp3ShorterThanAFrame",
     [] {
         std::vector<uint8_t> bytes = audiotest::EncodeMp3(audiotest::MakeTone(1, 44100, 4410, {440}), 1, 44100);
         bytes.resize(std::min<size_t>(bytes.size(), 100));
         return bytes;
     }},
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class AudioDecoderBadData : public ::testing::TestWithParam<BadCase> {};

TEST_P(AudioDecoderBadData, Throws)
{
    const std::vector<uint8_t> bytes = GetParam().make();
    AudioDecoder decoder;
    decoder.AddStandardDecoders();
    DecodedAudio out;
    EXPECT_THROW(decoder.Load(bytes.data(), bytes.size(), out), AudioDecodeError);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioDecoderBadData, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(AudioDecoder, NullDataThrows)
{
    AudioDecoder decoder;
    decoder.AddStandardDecoders();
    DecodedAudio out;
    EXPECT_THROW(decoder.Load(nullptr, 10, out), AudioDecodeError);
}

}  // namespace
