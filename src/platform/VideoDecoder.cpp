// Video decoding through libavformat, libavcodec and libswscale.
#include "platform/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace platform {

namespace {

constexpr double kFallbackFrameRate = 25.0;
// The fastest declared rate believed to be a frame rate.
constexpr double kMaxFrameRate = 240.0;
// Decoding threads per stream: enough for a full-screen video with its
// companion, without crowding out the game's own threads.
constexpr unsigned kMaxVideoThreads = 4;

// Data paths are plain file names. FFmpeg would take "proto:..." (http,
// pipe, concat, subfile and the like) at the start of a name as a
// protocol, so any colon before the first folder separator is refused.
bool IsPlainLocalPath(const std::string& path)
{
    if (path.empty())
        return false;
    const size_t colon = path.find(':');
    const size_t slash = path.find('/');
    return colon == std::string::npos || (slash != std::string::npos && colon > slash);
}

// Only regular files: a folder, FIFO or device would hang or fail in
// stranger ways inside FFmpeg.
bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string AlphaCompanionPath(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return {};
    return path.substr(0, dot) + "_alpha" + path.substr(dot);
}

double ChooseFrameRate(int realNum, int realDen, int guessNum, int guessDen)
{
    // A container that stores no rate often answers its time base instead
    // (1000/1 for Matroska, 90000/1 for MPEG streams): no movie of ours
    // plays that fast, so such a rate is no rate at all.
    const auto plausible = [](int num, int den) {
        if (num <= 0 || den <= 0)
            return 0.0;
        const double rate = static_cast<double>(num) / den;
        return rate <= kMaxFrameRate ? rate : 0.0;
    };
    if (const double real = plausible(realNum, realDen); real > 0.0)
        return real;
    if (const double guess = plausible(guessNum, guessDen); guess > 0.0)
        return guess;
    return kFallbackFrameRate;
}

void MergeAlphaPlane(uint8_t* colour, int colourPitch, const uint8_t* alpha, int alphaPitch, int width,
                     int height)
{
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = colour + static_cast<ptrdiff_t>(y) * colourPitch;
        const uint8_t* src = alpha + static_cast<ptrdiff_t>(y) * alphaPitch;
        for (int x = 0; x < width; ++x)
            dst[x * 4 + 3] = src[x * 4];
    }
}

// ------------------------------------------------------------ VideoStream --

struct VideoStream::State {
    std::string path;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;     // the newest picture, kept until the next one comes
    AVFrame* incoming = nullptr;  // what the decoder writes into (it clears it on failure too)
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int scalerKey[5] = {};  // source width, height, format, range, colour space
    std::vector<uint8_t> rgba;  // the converted frame, rows packed
    int index = -1;
    double frameRate = 0.0;
    float frameDuration = 0.0f;
    double timeBase = 0.0;
    int64_t startTime = 0;  // timestamp of the stream's start, in its time base
    int width = 0;
    int height = 0;
    bool opened = false;
    bool loop = false;
    // FFmpeg's send/receive contract: a packet the decoder refused for now
    // stays here until it is taken; once the file ends, the decoder is
    // drained exactly once and asked for frames until it says it is empty.
    bool packetPending = false;
    bool draining = false;
    bool haveFrame = false;  // `frame` holds a decoded picture
    bool frameHeld = false;  // SeekTo left the frame due at the new time in `frame`
    int64_t framesDecoded = 0;
    double frameTime = -1.0;

    // Frees every FFmpeg object; the path and loop flag stay.
    void Free()
    {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_frame_free(&incoming);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        rgba.clear();
        rgba.shrink_to_fit();
        index = -1;
        opened = false;
        packetPending = draining = haveFrame = frameHeld = false;
        frameTime = -1.0;
    }

    // Clears what the decoder and the packet slot hold, after a seek.
    void ResetDecoder()
    {
        avcodec_flush_buffers(codec);
        av_packet_unref(packet);
        packetPending = false;
        draining = false;
        frameHeld = false;
    }

    // The next frame in presentation order into `frame`; false when the
    // stream has nothing more (its end, or an error that ends it early).
    bool Pull()
    {
        bool refused = false;
        for (;;) {
            int result = avcodec_receive_frame(codec, incoming);
            if (result == 0) {
                av_frame_unref(frame);
                av_frame_move_ref(frame, incoming);
                return true;
            }
            if (result != AVERROR(EAGAIN) || draining)
                return false;
            // The decoder wants input. It refused the last packet and still
            // has no frame to give: it is stuck, so the stream ends here.
            if (refused)
                return false;
            if (!packetPending) {
                result = av_read_frame(format, packet);
                if (result < 0) {
                    // The end of the file, or a read error taken as one:
                    // the decoder gives up the frames it still holds.
                    draining = true;
                    if (avcodec_send_packet(codec, nullptr) < 0)
                        return false;
                    continue;
                }
                if (packet->stream_index != index) {
                    av_packet_unref(packet);
                    continue;
                }
                packetPending = true;
            }
            result = avcodec_send_packet(codec, packet);
            if (result == AVERROR(EAGAIN)) {
                // Frames first; the packet is sent again after them.
                refused = true;
                continue;
            }
            av_packet_unref(packet);
            packetPending = false;
            // A damaged packet costs its own frame, not the rest.
            if (result < 0 && result != AVERROR_INVALIDDATA)
                return false;
        }
    }

    void TookFrame()
    {
        haveFrame = true;
        ++framesDecoded;
        const int64_t pts = frame->best_effort_timestamp;
        frameTime = pts == AV_NOPTS_VALUE ? -1.0 : static_cast<double>(pts - startTime) * timeBase;
    }

    bool Seek(int64_t target, int flags)
    {
        return av_seek_frame(format, index, target, flags) >= 0;
    }
};

VideoStream::VideoStream() : m(std::make_unique<State>()) {}

VideoStream::~VideoStream()
{
    Close();
}

bool VideoStream::Open(const std::string& path)
{
    if (m->opened)
        return false;
    std::string localPath = path;
    std::replace(localPath.begin(), localPath.end(), '\\', '/');
    if (!IsPlainLocalPath(localPath))
        return false;
    localPath = ResolvePath(localPath);
    if (!IsRegularFile(localPath))
        return false;
    m->path = path;

    // "file:" makes FFmpeg read the name as a path whatever it holds, and
    // the white list keeps nested opens (playlists, references inside a
    // container) on local files too.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // Containers that store decoding times only (AVI with B-frames) get
    // presentation times made up front, so seeking finds the right frame.
    av_dict_set(&options, "fflags", "+genpts", 0);
    const std::string url = "file:" + localPath;
    const int opened = avformat_open_input(&m->format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        m->Free();
        return false;
    }
    if (avformat_find_stream_info(m->format, nullptr) < 0) {
        m->Free();
        return false;
    }
    for (unsigned i = 0; i < m->format->nb_streams; ++i) {
        if (m->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            m->index = static_cast<int>(i);
            break;
        }
    }
    if (m->index < 0) {
        m->Free();
        return false;
    }
    AVStream* stream = m->format->streams[m->index];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    m->codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!m->codec || avcodec_parameters_to_context(m->codec, stream->codecpar) < 0) {
        m->Free();
        return false;
    }
    m->width = m->codec->width;
    m->height = m->codec->height;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    m->codec->thread_count = static_cast<int>(std::min(cores, kMaxVideoThreads));
    if (m->width <= 0 || m->height <= 0 || avcodec_open2(m->codec, decoder, nullptr) < 0) {
        m->Free();
        return false;
    }

    const AVRational guess = av_guess_frame_rate(m->format, stream, nullptr);
    m->frameRate = ChooseFrameRate(stream->r_frame_rate.num, stream->r_frame_rate.den, guess.num, guess.den);
    m->frameDuration = static_cast<float>(1000.0 / m->frameRate / 1000.0);
    m->timeBase = av_q2d(stream->time_base);
    if (m->timeBase <= 0.0)
        m->timeBase = 1.0 / m->frameRate;
    m->startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;

    m->frame = av_frame_alloc();
    m->incoming = av_frame_alloc();
    m->packet = av_packet_alloc();
    const int bytes = av_image_get_buffer_size(AV_PIX_FMT_RGBA, m->width, m->height, 1);
    if (!m->frame || !m->incoming || !m->packet || bytes <= 0) {
        m->Free();
        return false;
    }
    m->rgba.assign(static_cast<size_t>(bytes), 0);
    m->framesDecoded = 0;
    m->opened = true;
    return true;
}

void VideoStream::Close()
{
    m->Free();
}

bool VideoStream::IsOpened() const
{
    return m->opened;
}

VideoStream::Result VideoStream::DecodeNext()
{
    if (!m->opened)
        return kEnded;
    if (m->frameHeld) {
        m->frameHeld = false;
        ++m->framesDecoded;
        return kFrame;
    }
    if (m->Pull()) {
        m->TookFrame();
        return kFrame;
    }
    if (!m->loop)
        return kEnded;
    if (!Rewind())
        return kWrappedEmpty;
    if (m->Pull()) {
        m->TookFrame();
        return kWrapped;
    }
    return kWrappedEmpty;
}

bool VideoStream::Rewind()
{
    if (!m->opened)
        return false;
    if (m->Seek(m->startTime, AVSEEK_FLAG_BACKWARD) || m->Seek(m->startTime, AVSEEK_FLAG_ANY)) {
        m->ResetDecoder();
        return true;
    }
    // A file that cannot seek still plays from the start when opened anew.
    const std::string path = m->path;
    const bool loop = m->loop;
    const int64_t decoded = m->framesDecoded;
    Close();
    const bool reopened = Open(path);
    m->loop = loop;
    m->framesDecoded = decoded;
    return reopened;
}

void VideoStream::SeekTo(float seconds)
{
    if (!m->opened)
        return;
    // The timestamp of the frame shown at that time: rounded down, with a
    // little slack for times that floats cannot hold exactly (0.44 s).
    const int64_t target =
        m->startTime +
        (seconds > 0.0f ? static_cast<int64_t>(std::floor(static_cast<double>(seconds) / m->timeBase + 1e-3)) : 0);
    const int64_t span = std::max<int64_t>(1, std::llround(1.0 / m->frameRate / m->timeBase));
    // The key frame at or before the time; from there the frames up to the
    // time are decoded and dropped, since inter frames need their key frame.
    if (m->Seek(target, AVSEEK_FLAG_BACKWARD))
        m->ResetDecoder();
    else if (!Rewind())
        return;
    // Past the end nothing is held: the next DecodeNext ends or wraps.
    while (m->Pull()) {
        m->haveFrame = true;
        const int64_t pts = m->frame->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || pts + span > target) {
            m->frameTime = pts == AV_NOPTS_VALUE ? -1.0 : static_cast<double>(pts - m->startTime) * m->timeBase;
            m->frameHeld = true;
            return;
        }
    }
}

void VideoStream::SetLoop(bool loop)
{
    m->loop = loop;
}

bool VideoStream::GetLoop() const
{
    return m->loop;
}

int VideoStream::GetWidth() const
{
    return m->width;
}

int VideoStream::GetHeight() const
{
    return m->height;
}

double VideoStream::GetFrameRate() const
{
    return m->frameRate;
}

float VideoStream::GetFrameDuration() const
{
    return m->frameDuration;
}

double VideoStream::GetTimeBase() const
{
    return m->timeBase;
}

int64_t VideoStream::GetFramesDecoded() const
{
    return m->framesDecoded;
}

double VideoStream::GetFrameTime() const
{
    return m->frameTime;
}

uint8_t* VideoStream::ConvertFrame()
{
    if (!m->opened || !m->haveFrame)
        return nullptr;
    AVFrame* frame = m->frame;
    // The scaler follows the frame's own format, size and colour range,
    // which a stream may change midway; it is rebuilt only when they do.
    const int key[5] = {frame->width, frame->height, frame->format, frame->color_range, frame->colorspace};
    if (!m->scaler || !std::equal(key, key + 5, m->scalerKey)) {
        sws_freeContext(m->scaler);
        m->scaler = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), m->width,
                                   m->height, AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (!m->scaler)
            return nullptr;
        std::copy(key, key + 5, m->scalerKey);
        // Studio-range pictures (most of them) are stretched to the full
        // 0..255 of the texture; left to itself the scaler may copy them as
        // they are and wash the picture out.
        const int space = frame->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : frame->colorspace;
        const int* coefficients = sws_getCoefficients(space);
        sws_setColorspaceDetails(m->scaler, coefficients, frame->color_range == AVCOL_RANGE_JPEG ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }
    uint8_t* planes[4] = {m->rgba.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {m->width * 4, 0, 0, 0};
    if (sws_scale(m->scaler, frame->data, frame->linesize, 0, frame->height, planes, pitches) <= 0)
        return nullptr;
    return m->rgba.data();
}

// ----------------------------------------------------------- VideoDecoder --

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder()
{
    Close();
}

bool VideoDecoder::Open(const std::string& path)
{
    if (m_opened)
        return false;
    m_finished = m_looped = false;
    m_clock = m_nextFrameTime = 0.0f;
    if (!m_colour.Open(path)) {
        Close();
        return false;
    }
    m_width = m_colour.GetWidth();
    m_height = m_colour.GetHeight();
    m_frameDuration = m_colour.GetFrameDuration();
    const std::string companion = AlphaCompanionPath(path);
    if (!companion.empty())
        m_alpha.Open(companion);
    m_colour.SetLoop(m_loop);
    m_alpha.SetLoop(m_loop);
    m_opened = true;
    return true;
}

void VideoDecoder::Close()
{
    m_colour.Close();
    m_alpha.Close();
    m_opened = false;
}

bool VideoDecoder::Advance(float dt, const VideoPacing& pacing)
{
    m_clock += dt;
    m_looped = false;
    if (!m_opened || m_nextFrameTime > m_clock)
        return false;
    bool decoded = false;
    do {
        if (!m_colour.IsOpened())
            return false;
        VideoStream::Result result = VideoStream::kEnded;
        if (!pacing.endAtOnce) {
            result = m_colour.DecodeNext();
            if (m_alpha.IsOpened())
                m_alpha.DecodeNext();
        }
        switch (result) {
        case VideoStream::kFrame:
            m_nextFrameTime += m_frameDuration;
            decoded = true;
            break;
        case VideoStream::kWrapped:
            m_clock -= m_nextFrameTime;
            m_looped = true;
            m_nextFrameTime = m_frameDuration;
            decoded = true;
            break;
        case VideoStream::kEnded:
            m_finished = true;
            // A late update that ran into the end still shows the last
            // frame it decoded, so a video stops on its real last frame.
            return decoded;
        default:
            return false;
        }
    } while (!pacing.oneFramePerUpdate && m_nextFrameTime <= m_clock);
    return decoded;
}

void VideoDecoder::Restart()
{
    m_clock = m_nextFrameTime = 0.0f;
    m_finished = false;
    if (m_colour.IsOpened())
        m_colour.Rewind();
    if (m_alpha.IsOpened())
        m_alpha.Rewind();
}

void VideoDecoder::SeekTo(float seconds)
{
    m_clock = m_nextFrameTime = seconds;
    m_finished = false;
    m_colour.SeekTo(seconds);
    m_alpha.SeekTo(seconds);
}

const uint8_t* VideoDecoder::ConvertFrame(int* width, int* height, int* pitch)
{
    uint8_t* colour = m_colour.ConvertFrame();
    if (!colour)
        return nullptr;
    if (m_alpha.IsOpened() && m_alpha.GetWidth() == m_width && m_alpha.GetHeight() == m_height) {
        if (const uint8_t* alpha = m_alpha.ConvertFrame())
            MergeAlphaPlane(colour, m_width * 4, alpha, m_width * 4, m_width, m_height);
    }
    *width = m_width;
    *height = m_height;
    *pitch = m_width * 4;
    return colour;
}

void VideoDecoder::SetLoop(bool loop)
{
    m_loop = loop;
    m_colour.SetLoop(loop);
    m_alpha.SetLoop(loop);
}

bool VideoDecoder::HasAlpha() const
{
    return m_alpha.IsOpened() && m_alpha.GetWidth() == m_width && m_alpha.GetHeight() == m_height;
}

}  // namespace platform
