// The audio-decoding kit: Ogg Vorbis through vorbisfile, MP3 through
// libmpg123, both straight from memory.
#include "platform/AudioDecoder.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

namespace {

constexpr size_t kChunkBytes = 64 * 1024;

void FinishPcm(DecodedAudio& out, int channels, long rate) {
    if (channels <= 0 || rate <= 0)
        throw AudioDecodeError("no audio format found");
    const size_t frameBytes = static_cast<size_t>(channels) * 2;
    if (out.samples.empty() || out.samples.size() % frameBytes != 0)
        throw AudioDecodeError("no complete sample frames decoded");
    out.channelCount = channels;
    out.sampleRate = static_cast<int>(rate);
    out.bitsPerSample = 16;
    out.frameCount = out.samples.size() / frameBytes;
    out.lengthSeconds = static_cast<float>(static_cast<double>(out.frameCount) / static_cast<double>(rate));
}

// ------------------------------------------------------------ Ogg Vorbis --

// vorbisfile reads through these callbacks as if from a file.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0)
        return 0;
    const size_t items = std::min(count, (reader->size - reader->pos) / size);
    std::memcpy(dst, reader->data + reader->pos, items * size);
    reader->pos += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<ogg_int64_t>(reader->pos); break;
    case SEEK_END: base = static_cast<ogg_int64_t>(reader->size); break;
    default: return -1;
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->size))
        return -1;
    reader->pos = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->pos);
}

// ------------------------------------------------------------------ MP3 --

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

void InitMpg123Once() {
    // Needed by older libmpg123 releases, harmless on newer ones.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

// --------------------------------------------------------- OggVorbisDecoder --

bool OggVorbisDecoder::Recognises(const uint8_t* data, size_t size) const {
    return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

void OggVorbisDecoder::Decode(const uint8_t* data, size_t size, DecodedAudio& out) const {
    MemoryReader reader{data, size, 0};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file{};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) < 0)
        throw AudioDecodeError("not an Ogg Vorbis stream");
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, -1);
    if (!info)
        throw AudioDecodeError("Ogg Vorbis stream without a header");
    const int channels = info->channels;
    const long rate = info->rate;

    out = DecodedAudio{};
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0 && channels > 0)
        out.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels) * 2);

    std::vector<char> chunk(kChunkBytes);
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, chunk.data(), static_cast<int>(chunk.size()), 0, 2, 1, &section);
        if (got == 0)
            break;
        if (got == OV_HOLE)
            continue;  // a gap in the data; the rest still plays
        if (got < 0)
            throw AudioDecodeError("Ogg Vorbis stream is damaged");
        // Chained streams that change layout cannot share one buffer.
        const vorbis_info* part = ov_info(&file, section);
        if (!part || part->channels != channels || part->rate != rate)
            throw AudioDecodeError("Ogg Vorbis stream changes its format");
        out.samples.insert(out.samples.end(), chunk.data(), chunk.data() + got);
    }
    FinishPcm(out, channels, rate);
}

// ------------------------------------------------------------- Mp3Decoder --

bool Mp3Decoder::Recognises(const uint8_t* data, size_t size) const {
    return size > 0;
}

void Mp3Decoder::Decode(const uint8_t* data, size_t size, DecodedAudio& out) const {
    InitMpg123Once();
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Deleter> handle(mpg123_new(nullptr, &err));
    if (!handle)
        throw AudioDecodeError("libmpg123 could not start");
    mpg123_handle* mh = handle.get();
    // Random data must fail quietly, not print resync warnings.
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);

    // Signed 16-bit at the stream's own rate and channel count.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open_feed(mh) != MPG123_OK)
        throw AudioDecodeError("libmpg123 could not open the data");
    // The whole sound is at hand, so it is fed at once; the end of the data
    // then shows as a request for more.
    if (mpg123_feed(mh, data, size) != MPG123_OK)
        throw AudioDecodeError("libmpg123 refused the data");

    out = DecodedAudio{};
    long rate = 0;
    int channels = 0;
    std::vector<unsigned char> chunk(kChunkBytes);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(mh, chunk.data(), chunk.size(), &done);
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0, encoding = 0;
            mpg123_getformat(mh, &newRate, &newChannels, &encoding);
            if (encoding != MPG123_ENC_SIGNED_16)
                throw AudioDecodeError("MP3 decoder gave an unexpected sample format");
            if (channels != 0 && (newRate != rate || newChannels != channels))
                throw AudioDecodeError("MP3 stream changes its format");
            rate = newRate;
            channels = newChannels;
        } else if (result != MPG123_OK && result != MPG123_NEED_MORE && result != MPG123_DONE) {
            throw AudioDecodeError(std::string("MP3 stream is damaged: ") + mpg123_plain_strerror(result));
        }
        if (done > 0) {
            if (channels == 0)
                throw AudioDecodeError("MP3 samples before any format");
            out.samples.insert(out.samples.end(), chunk.data(), chunk.data() + done);
        }
        if ((result == MPG123_NEED_MORE || result == MPG123_DONE) && done == 0)
            break;
    }
    FinishPcm(out, channels, rate);
}

// ---------------------------------------------------------- AudioDecoder --

AudioDecoder::AudioDecoder() = default;
AudioDecoder::~AudioDecoder() = default;

void AudioDecoder::AddDecoder(std::unique_ptr<AudioFormatDecoder> decoder) {
    if (decoder)
        m_decoders.push_back(std::move(decoder));
}

void AudioDecoder::AddStandardDecoders() {
    AddDecoder(std::make_unique<OggVorbisDecoder>());
    AddDecoder(std::make_unique<Mp3Decoder>());
}

void AudioDecoder::Load(const uint8_t* data, size_t size, DecodedAudio& out) const {
    if (!data || size == 0)
        throw AudioDecodeError("no data");
    for (const auto& decoder : m_decoders) {
        if (decoder->Recognises(data, size)) {
            decoder->Decode(data, size, out);
            return;
        }
    }
    throw AudioDecodeError("unknown audio format");
}
