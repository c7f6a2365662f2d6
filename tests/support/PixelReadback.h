// Reading back what the shared engine (EngineFixture.h) has drawn, for
// pixel tests: inside an open scene, the pending primitives are sent to
// the GPU and pixels of the back buffer (or the bound render target) are
// read, top-left origin, before the frame is presented.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace test {

// Sends the engine's pending primitives to the GPU (a zero-length line off
// the screen changes the primitive kind, which flushes the batch).
void FlushBatch();
// RGBA bytes of a rectangle of the back buffer (after FlushBatch), rows top
// first; empty on failure.
std::vector<uint8_t> ReadBackBuffer(int x, int y, int width, int height);
// One pixel as 0xAARRGGBB; 0 on failure.
uint32_t BackBufferPixel(int x, int y);

}  // namespace test
