// Video files for tests, benchmarks and the demo generator, encoded
// in-process through FFmpeg's own encoders: lossless FFV1 in Matroska for
// exact pixels, MPEG-4 with B-frames and long key-frame intervals for the
// decoder's delays and seeks.
//
// Frames are painted by a callback into RGBA; helpers mark a frame's number
// in its pixels so that a test can tell which frame it sees.
//
// Free of GoogleTest, so that benchmarks and tools can use it too.
//
// Threads: any; nothing is shared.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace videotest {

struct Encoding {
    std::string codec = "ffv1";          // FFmpeg encoder name
    std::string container = "matroska";  // FFmpeg muxer name
    int width = 32;
    int height = 16;
    int frames = 10;
    int rateNum = 25;  // frames per second as a fraction
    int rateDen = 1;
    int keyInterval = 1;  // frames from one key frame to the next
    int bFrames = 0;      // B-frames between references (codecs that have them)
    // false: the file states no frame rate, only millisecond timestamps,
    // and holds a single frame (so FFmpeg cannot measure a rate either)
    bool declareRate = true;
    // true: a subtitle stream comes first, so the video is not stream 0
    bool leadingTextStream = false;
    int threads = 0;  // encoder threads, 0 for FFmpeg's choice
    int quantizer = 2;  // lossy codecs: 2 is near-lossless, higher is smaller
};

// Fills `rgba` (width x height pixels, rows packed) for frame `index`.
using Painter = std::function<void(int index, int width, int height, uint8_t* rgba)>;

// Encodes the frames into a file; false (with the reason on stderr) when
// the encoder or muxer is missing or fails.
bool WriteVideo(const std::string& path, const Encoding& encoding, const Painter& paint);

// The grey level that marks frame `index` (0..29), far enough apart that
// lossy coding cannot mix two neighbours up; and the frame a level marks
// (-1 when none is near).
uint8_t FrameShade(int index);
int FrameFromShade(int level);

// A painter of whole frames in their FrameShade grey, opaque.
Painter ShadePainter();

}  // namespace videotest
