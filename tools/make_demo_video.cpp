// Writes the demo's video with its alpha companion: a warm glowing orb with
// turning rays, 256 x 256, two seconds at 25 frames a second, MPEG-4 in AVI.
// The companion's red is the orb's soft outline, so the video plays over
// the scene with transparency.
//
// Usage: make_demo_video <folder>   (writes glow_orb.avi and glow_orb_alpha.avi)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "support/VideoTestKit.h"

namespace {

constexpr int kSize = 256;
constexpr double kTurn = 6.283185307179586;

// Brightness of the orb at (x, y) in frame `index`: a bright core, a halo
// that breathes, and eight rays turning once over the clip.
double Glow(int index, int x, int y)
{
    const double dx = x - kSize / 2.0;
    const double dy = y - kSize / 2.0;
    const double d = std::hypot(dx, dy) / (kSize / 2.0);
    const double phase = index / 50.0 * kTurn;
    const double core = std::clamp(1.0 - d / 0.35, 0.0, 1.0);
    const double halo = std::clamp(1.0 - d / (0.75 + 0.1 * std::sin(phase * 2.0)), 0.0, 1.0);
    const double rays = std::pow(std::max(0.0, std::cos(8.0 * (std::atan2(dy, dx) + phase / 8.0))), 6.0) *
                        std::clamp(1.0 - d, 0.0, 1.0);
    return std::clamp(core + 0.6 * halo * halo + 0.5 * rays, 0.0, 1.0);
}

void PaintColour(int index, int width, int height, uint8_t* rgba)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double g = Glow(index, x, y);
            uint8_t* p = rgba + (y * width + x) * 4;
            p[0] = static_cast<uint8_t>(255.0 * std::min(1.0, 0.6 + g));
            p[1] = static_cast<uint8_t>(255.0 * std::min(1.0, 0.3 + 0.8 * g));
            p[2] = static_cast<uint8_t>(255.0 * 0.6 * g * g);
            p[3] = 255;
        }
}

void PaintAlpha(int index, int width, int height, uint8_t* rgba)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t a = static_cast<uint8_t>(255.0 * Glow(index, x, y));
            uint8_t* p = rgba + (y * width + x) * 4;
            p[0] = p[1] = p[2] = a;
            p[3] = 255;
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    videotest::Encoding e;
    e.codec = "mpeg4";
    e.container = "avi";
    e.width = kSize;
    e.height = kSize;
    e.frames = 50;
    e.keyInterval = 25;
    e.quantizer = 6;
    e.threads = 1;  // the same bytes on every machine
    if (!videotest::WriteVideo(folder + "/glow_orb.avi", e, PaintColour) ||
        !videotest::WriteVideo(folder + "/glow_orb_alpha.avi", e, PaintAlpha))
        return 1;
    return 0;
}
