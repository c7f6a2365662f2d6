// Video decoding through FFmpeg: one video file (and its "_alpha"
// companion) decoded frame by frame and converted to packed RGBA.
//
// The media layer's video object owns one VideoDecoder per open video and
// drives it from its update; the texture upload stays with the caller, so
// nothing here knows the engine. Only local files are opened: a path that
// names a protocol or URL is refused, and FFmpeg may use the file protocol
// alone, so a data file cannot make the game reach the network or a pipe.
//
// Threads: a decoder belongs to the thread that drives it (the main thread
// in the game); separate decoders are independent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The companion that carries a video's alpha: "_alpha" inserted before the
// last "." of the path (a dot in a folder name counts too); empty when the
// path has no ".".
std::string AlphaCompanionPath(const std::string& path);

// Frames per second from the stream's real rate, else FFmpeg's guess, else
// 25: a file that declares no rate must not stop the clock. A rate above
// 240 is a time base passed off as a rate and counts as none.
double ChooseFrameRate(int realNum, int realDen, int guessNum, int guessDen);

// Copies the first byte (red) of each pixel of `alpha` into the fourth
// byte (alpha) of the same pixel of `colour`; both RGBA, width x height,
// rows `colourPitch` and `alphaPitch` bytes apart.
void MergeAlphaPlane(uint8_t* colour, int colourPitch, const uint8_t* alpha, int alphaPitch, int width,
                     int height);

// One opened video stream of one file.
class VideoStream {
public:
    // What DecodeNext did.
    enum Result {
        kFrame = 1,         // a frame was decoded
        kWrapped = 2,       // the stream wrapped to its start and decoded a frame
        kEnded = 3,         // no more frames and no loop
        kWrappedEmpty = 4,  // wrapped, but nothing came after the wrap
    };

    VideoStream();
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // Opens the first video stream of the local file; false (and nothing
    // kept) when the path is refused, the file does not open, has no video
    // stream or its decoder cannot be opened. An opened stream refuses.
    bool Open(const std::string& path);
    void Close();
    bool IsOpened() const;

    // Decodes the next frame in presentation order; at the end, a looping
    // stream goes back to its start (reopening the file when the seek
    // fails) and decodes the first frame again.
    Result DecodeNext();
    // Back to the first frame; false when the file had to be reopened and
    // that failed (the stream is closed then).
    bool Rewind();
    // Moves to `seconds` from the start: seeks the video stream to the
    // key frame at or before that time and decodes forward, so that the next
    // DecodeNext gives the frame shown at that time.
    void SeekTo(float seconds);

    void SetLoop(bool loop);
    bool GetLoop() const;
    int GetWidth() const;
    int GetHeight() const;
    double GetFrameRate() const;
    float GetFrameDuration() const;  // seconds
    double GetTimeBase() const;      // seconds per timestamp unit of the video stream
    // Frames DecodeNext has handed out since Open (for tests and tools).
    int64_t GetFramesDecoded() const;
    // The presentation time of the last decoded frame in seconds from the
    // stream's start; -1 before the first frame.
    double GetFrameTime() const;

    // Converts the last decoded frame into the stream's RGBA buffer (rows
    // packed, 4 bytes a pixel) and returns it; null before the first frame.
    uint8_t* ConvertFrame();

private:
    struct State;
    std::unique_ptr<State> m;
};

// How the caller paces a decoder in this update.
struct VideoPacing {
    bool oneFramePerUpdate = false;  // decode at most one frame per Advance
    bool endAtOnce = false;          // treat the colour stream as ended
};

// A video's colour stream with its optional alpha companion and the clock
// that says which frame is due.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the colour stream and, when the path has a ".", the companion;
    // a missing or broken companion leaves the video opaque. False when the
    // colour stream does not open.
    bool Open(const std::string& path);
    void Close();
    bool IsOpened() const { return m_opened; }

    // Moves the clock on by dt seconds and decodes the frames that are due
    // (all of them, or one with oneFramePerUpdate); frames passed on the way
    // are skipped. True when a new frame is ready for ConvertFrame.
    bool Advance(float dt, const VideoPacing& pacing);
    // Clock and streams back to the start.
    void Restart();
    // Clock and streams to `seconds`.
    void SeekTo(float seconds);

    // The newest frame as RGBA with the companion's red as alpha (when the
    // companion is open and of the same size); null before the first frame.
    const uint8_t* ConvertFrame(int* width, int* height, int* pitch);

    void SetLoop(bool loop);
    bool IsFinished() const { return m_finished; }
    // The last Advance wrapped to the start.
    bool HasLooped() const { return m_looped; }
    bool HasAlpha() const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    float GetFrameDuration() const { return m_frameDuration; }
    float GetClock() const { return m_clock; }
    VideoStream& GetColourStream() { return m_colour; }
    VideoStream& GetAlphaStream() { return m_alpha; }

private:
    VideoStream m_colour;
    VideoStream m_alpha;
    bool m_opened = false;
    bool m_loop = false;
    bool m_finished = false;
    bool m_looped = false;
    int m_width = 0;
    int m_height = 0;
    float m_clock = 0.0f;
    float m_nextFrameTime = 0.0f;
    float m_frameDuration = 0.0f;
};

}  // namespace platform
