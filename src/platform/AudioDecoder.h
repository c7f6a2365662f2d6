// The audio-decoding kit: a whole encoded sound in memory (Ogg Vorbis or
// MP3) to 16-bit PCM.
//
// The sound back end (AudioManager) owns one AudioDecoder with both formats
// registered and decodes on its worker thread; tests and tools may make
// their own. The decoder picks the format from the data itself: "OggS" at
// the start is Ogg Vorbis, anything else is tried as MP3. Failures throw
// AudioDecodeError; nothing is logged.
//
// Threads: an AudioDecoder keeps no state between loads, so one object may
// be used by one thread at a time and separate objects are independent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// One decoded sound: interleaved signed 16-bit little-endian PCM.
struct DecodedAudio {
    std::vector<uint8_t> samples;
    int channelCount = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint64_t frameCount = 0;     // samples per channel
    float lengthSeconds = 0.0f;  // frameCount / sampleRate
};

class AudioDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One encoded format.
class AudioFormatDecoder {
public:
    virtual ~AudioFormatDecoder() = default;
    virtual const char* Name() const = 0;
    // Whether this decoder takes the data, judged from its first bytes.
    virtual bool Recognises(const uint8_t* data, size_t size) const = 0;
    // Fills `out` completely or throws AudioDecodeError.
    virtual void Decode(const uint8_t* data, size_t size, DecodedAudio& out) const = 0;
};

// Ogg Vorbis through vorbisfile, read from memory.
class OggVorbisDecoder final : public AudioFormatDecoder {
public:
    const char* Name() const override { return "Ogg Vorbis"; }
    bool Recognises(const uint8_t* data, size_t size) const override;
    void Decode(const uint8_t* data, size_t size, DecodedAudio& out) const override;
};

// MPEG audio (MP3) through libmpg123, fed from memory. It takes whatever
// no decoder before it took, so it is registered last.
class Mp3Decoder final : public AudioFormatDecoder {
public:
    const char* Name() const override { return "MP3"; }
    bool Recognises(const uint8_t* data, size_t size) const override;
    void Decode(const uint8_t* data, size_t size, DecodedAudio& out) const override;
};

// The decoder table: the first registered decoder that recognises the data
// decodes it.
class AudioDecoder {
public:
    AudioDecoder();
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    void AddDecoder(std::unique_ptr<AudioFormatDecoder> decoder);
    // Ogg Vorbis, then MP3: the game's two formats in the order that lets
    // MP3 take the rest.
    void AddStandardDecoders();
    size_t DecoderCount() const { return m_decoders.size(); }
    const AudioFormatDecoder& Decoder(size_t index) const { return *m_decoders[index]; }

    // Decodes the whole sound into `out`; throws AudioDecodeError when no
    // decoder takes the data or the chosen one fails.
    void Load(const uint8_t* data, size_t size, DecodedAudio& out) const;

private:
    std::vector<std::unique_ptr<AudioFormatDecoder>> m_decoders;
};
