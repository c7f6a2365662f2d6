#include "support/VideoTestKit.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace videotest {

namespace {

constexpr int kShadeStep = 8;
constexpr int kShadeBase = 12;
constexpr int kShadeFrames = 30;

// Packed RGB first, so that lossless codecs keep every pixel exact.
AVPixelFormat PickPixelFormat(const AVCodec* codec)
{
    static const AVPixelFormat kWanted[] = {AV_PIX_FMT_RGB32, AV_PIX_FMT_0RGB32, AV_PIX_FMT_BGR0,
                                            AV_PIX_FMT_RGBA,  AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUV420P};
    if (!codec->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    for (AVPixelFormat wanted : kWanted)
        for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f)
            if (*f == wanted)
                return wanted;
    return codec->pix_fmts[0];
}

bool Fail(const char* what)
{
    std::fprintf(stderr, "video kit: %s\n", what);
    return false;
}

struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    AVStream* video = nullptr;

    ~Writer()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    bool Drain()
    {
        for (;;) {
            const int result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0)
                return false;
            av_packet_rescale_ts(packet, codec->time_base, video->time_base);
            packet->stream_index = video->index;
            if (av_interleaved_write_frame(format, packet) < 0)
                return false;
        }
    }
};

}  // namespace

bool WriteVideo(const std::string& path, const Encoding& e, const Painter& paint)
{
    Writer w;
    const AVCodec* codec = avcodec_find_encoder_by_name(e.codec.c_str());
    if (!codec)
        return Fail("no such encoder");
    if (avformat_alloc_output_context2(&w.format, nullptr, e.container.c_str(), path.c_str()) < 0)
        return Fail("no such muxer");

    if (e.leadingTextStream) {
        AVStream* text = avformat_new_stream(w.format, nullptr);
        if (!text)
            return Fail("no text stream");
        text->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
        text->codecpar->codec_id = AV_CODEC_ID_SUBRIP;
        text->time_base = AVRational{1, 1000};
    }
    w.video = avformat_new_stream(w.format, nullptr);
    w.codec = avcodec_alloc_context3(codec);
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    if (!w.video || !w.codec || !w.frame || !w.packet)
        return Fail("out of memory");

    const int frames = e.declareRate ? e.frames : 1;
    w.codec->width = e.width;
    w.codec->height = e.height;
    w.codec->pix_fmt = PickPixelFormat(codec);
    w.codec->time_base = e.declareRate ? AVRational{e.rateDen, e.rateNum} : AVRational{1, 1000};
    if (e.declareRate)
        w.codec->framerate = AVRational{e.rateNum, e.rateDen};
    w.codec->gop_size = e.keyInterval;
    w.codec->max_b_frames = e.bFrames;
    w.codec->thread_count = e.threads;
    // Near-lossless for the lossy codecs, so that frame marks survive.
    w.codec->flags |= AV_CODEC_FLAG_QSCALE;
    w.codec->global_quality = FF_QP2LAMBDA * e.quantizer;
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER)
        w.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(w.codec, codec, nullptr) < 0)
        return Fail("encoder does not open");
    if (avcodec_parameters_from_context(w.video->codecpar, w.codec) < 0)
        return Fail("no stream parameters");
    w.video->time_base = w.codec->time_base;
    if (e.declareRate)
        w.video->avg_frame_rate = w.codec->framerate;

    if (!(w.format->oformat->flags & AVFMT_NOFILE) && avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail("file does not open for writing");
    if (avformat_write_header(w.format, nullptr) < 0)
        return Fail("header not written");

    if (e.leadingTextStream) {
        // One cue at the start, so the text stream has a packet to skip.
        static const char kCue[] = "hello";
        AVPacket* cue = av_packet_alloc();
        if (!cue || av_new_packet(cue, static_cast<int>(sizeof kCue - 1)) < 0) {
            av_packet_free(&cue);
            return Fail("out of memory");
        }
        std::copy(kCue, kCue + sizeof kCue - 1, cue->data);
        cue->stream_index = 0;
        cue->pts = cue->dts = 0;
        cue->duration = 1000;
        const int written = av_interleaved_write_frame(w.format, cue);
        av_packet_free(&cue);
        if (written < 0)
            return Fail("cue not written");
    }

    w.frame->format = w.codec->pix_fmt;
    w.frame->width = e.width;
    w.frame->height = e.height;
    if (av_frame_get_buffer(w.frame, 0) < 0)
        return Fail("out of memory");
    w.scaler = sws_getContext(e.width, e.height, AV_PIX_FMT_RGBA, e.width, e.height, w.codec->pix_fmt,
                              SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!w.scaler)
        return Fail("no converter");
    std::vector<uint8_t> rgba(static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4);
    for (int i = 0; i < frames; ++i) {
        paint(i, e.width, e.height, rgba.data());
        if (av_frame_make_writable(w.frame) < 0)
            return Fail("frame not writable");
        const uint8_t* src[1] = {rgba.data()};
        const int srcPitch[1] = {e.width * 4};
        sws_scale(w.scaler, src, srcPitch, 0, e.height, w.frame->data, w.frame->linesize);
        w.frame->pts = i;
        if (avcodec_send_frame(w.codec, w.frame) < 0 || !w.Drain())
            return Fail("encoding failed");
    }
    if (avcodec_send_frame(w.codec, nullptr) < 0 || !w.Drain())
        return Fail("encoding failed at the end");
    if (av_write_trailer(w.format) < 0)
        return Fail("trailer not written");
    return true;
}

uint8_t FrameShade(int index)
{
    return static_cast<uint8_t>(kShadeBase + kShadeStep * (index % kShadeFrames));
}

int FrameFromShade(int level)
{
    const int index = (level - kShadeBase + kShadeStep / 2) / kShadeStep;
    if (index < 0 || index >= kShadeFrames || std::abs(level - FrameShade(index)) > kShadeStep / 2 - 1)
        return -1;
    return index;
}

Painter ShadePainter()
{
    return [](int index, int width, int height, uint8_t* rgba) {
        const uint8_t shade = FrameShade(index);
        for (int p = 0; p < width * height; ++p) {
            rgba[p * 4 + 0] = rgba[p * 4 + 1] = rgba[p * 4 + 2] = shade;
            rgba[p * 4 + 3] = 255;
        }
    };
}

}  // namespace videotest
