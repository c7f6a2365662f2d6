// Builds small textures for pixel tests from a function of the pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/hge.h"

namespace test {

// A w x h texture filled by color(x, y), given as 0xAARRGGBB; null when
// the engine refuses the texture.
template <typename Fn>
HTEXTURE MakeTexture(HGE* engine, int w, int h, Fn color)
{
    HTEXTURE tex = engine->Texture_Create(w, h, 0, 0);
    if (!tex)
        return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = color(x, y);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = (c >> 16) & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = c & 0xFF;
            p[3] = c >> 24;
        }
    }
    engine->Texture_SetPixels(tex, 0, 0, rgba.data(), w, h, w * 4);
    return tex;
}

}  // namespace test
