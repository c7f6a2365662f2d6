#include "support/AudioTestKit.h"

#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

extern char** environ;

namespace audiotest {

namespace {

constexpr double kPi = 3.14159265358979323846;

int16_t ToSample(double v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

uint32_t ReadLe(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

std::vector<int16_t> MakeTone(int channels, int rate, int frames, const std::vector<double>& frequencies,
                              double amplitude) {
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double f = c < static_cast<int>(frequencies.size()) ? frequencies[c] : 0.0;
            pcm[static_cast<size_t>(i) * channels + c] = ToSample(amplitude * std::sin(2.0 * kPi * f * i / rate));
        }
    }
    return pcm;
}

std::vector<int16_t> MakeMusic(int channels, int rate, int frames) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const double chord[] = {220.0, 277.18, 329.63, 440.0, 554.37};
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double swell = 0.6 + 0.4 * std::sin(2.0 * kPi * 0.25 * t);
        for (int c = 0; c < channels; ++c) {
            double v = 0.0;
            for (size_t k = 0; k < std::size(chord); ++k)
                v += std::sin(2.0 * kPi * chord[k] * (1.0 + 0.002 * c) * t + static_cast<double>(k)) / (k + 2.0);
            pcm[static_cast<size_t>(i) * channels + c] = ToSample(0.35 * swell * v + 0.03 * noise(random));
        }
    }
    return pcm;
}

std::vector<uint8_t> EncodeOggVorbis(const std::vector<int16_t>& pcm, int channels, int rate, float quality) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x51c0);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
    };
    const size_t frames = pcm.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 1024;
    for (size_t start = 0; start < frames; start += kChunk) {
        const size_t n = std::min(kChunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = pcm[(start + i) * channels + c] / 32768.0f;
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> EncodeMp3(const std::vector<int16_t>& pcm, int channels, int rate, int bitRate) {
    std::vector<uint8_t> out;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
    if (!codec)
        return out;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    auto cleanup = [&] {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    };
    if (!ctx || !frame || !packet) {
        cleanup();
        return out;
    }
    ctx->bit_rate = bitRate;
    ctx->sample_rate = rate;
    ctx->sample_fmt = AV_SAMPLE_FMT_S16P;
    av_channel_layout_default(&ctx->ch_layout, channels);
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        cleanup();
        return out;
    }
    auto receive = [&] {
        while (avcodec_receive_packet(ctx, packet) == 0) {
            out.insert(out.end(), packet->data, packet->data + packet->size);
            av_packet_unref(packet);
        }
    };
    const int frameSize = ctx->frame_size > 0 ? ctx->frame_size : 1152;
    const size_t frames = pcm.size() / static_cast<size_t>(channels);
    for (size_t start = 0; start < frames; start += static_cast<size_t>(frameSize)) {
        const int n = static_cast<int>(std::min(static_cast<size_t>(frameSize), frames - start));
        av_frame_unref(frame);
        frame->nb_samples = n;
        frame->format = ctx->sample_fmt;
        frame->sample_rate = rate;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        if (av_frame_get_buffer(frame, 0) < 0)
            break;
        for (int c = 0; c < channels; ++c) {
            auto* plane = reinterpret_cast<int16_t*>(frame->data[c]);
            for (int i = 0; i < n; ++i)
                plane[i] = pcm[(start + static_cast<size_t>(i)) * channels + c];
        }
        if (avcodec_send_frame(ctx, frame) < 0)
            break;
        receive();
    }
    avcodec_send_frame(ctx, nullptr);
    receive();
    cleanup();
    return out;
}

int CountZeroCrossings(const int16_t* pcm, size_t frames, int channels, int channel) {
    int crossings = 0;
    bool positive = frames > 0 && pcm[channel] >= 0;
    for (size_t i = 1; i < frames; ++i) {
        const int16_t v = pcm[i * channels + channel];
        // A little hysteresis keeps coding noise around zero from counting.
        if (positive && v < -64) {
            positive = false;
            ++crossings;
        } else if (!positive && v > 64) {
            positive = true;
            ++crossings;
        }
    }
    return crossings;
}

double Rms(const int16_t* pcm, size_t frames, int channels, int channel) {
    if (frames == 0)
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double v = pcm[i * channels + channel] / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(frames));
}

bool ReadWav(const std::string& path, WavData* out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return false;
    int format = 0;
    WavData wav;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t pos = 12; pos + 8 <= file.size();) {
        const uint8_t* chunk = file.data() + pos;
        size_t size = ReadLe(chunk + 4, 4);
        size = std::min(size, file.size() - pos - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = static_cast<int>(ReadLe(chunk + 8, 2));
            wav.channels = static_cast<int>(ReadLe(chunk + 10, 2));
            wav.rate = static_cast<int>(ReadLe(chunk + 12, 4));
            wav.bits = static_cast<int>(ReadLe(chunk + 22, 2));
            if (format == 0xFFFE && size >= 40)
                format = static_cast<int>(ReadLe(chunk + 32, 2));  // the sub-format GUID starts with the tag
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        pos += 8 + size + (size & 1);
    }
    if (!data || wav.channels <= 0)
        return false;
    if (format == 1 && wav.bits == 16) {
        for (size_t i = 0; i + 2 <= dataSize; i += 2)
            wav.samples.push_back(static_cast<int16_t>(ReadLe(data + i, 2)) / 32768.0f);
    } else if (format == 3 && wav.bits == 32) {
        for (size_t i = 0; i + 4 <= dataSize; i += 4) {
            const uint32_t bits = ReadLe(data + i, 4);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            wav.samples.push_back(v);
        }
    } else {
        return false;
    }
    *out = std::move(wav);
    return true;
}

int RunSelfInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& setEnv,
                   const std::vector<std::string>& unsetEnv) {
    // Everything the child needs is built before the fork.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = std::find(unsetEnv.begin(), unsetEnv.end(), name) != unsetEnv.end();
        for (const auto& [key, value] : setEnv)
            drop = drop || key == name;
        if (!drop)
            env.push_back(entry);
    }
    for (const auto& [key, value] : setEnv)
        env.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string self = "/proc/self/exe";
    std::string filterArg = "--gtest_filter=" + filter;
    char* argv[] = {self.data(), filterArg.data(), nullptr};

    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace audiotest
