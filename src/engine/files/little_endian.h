// Little-endian 32-bit values in byte buffers: how every binary file of
// the game stores its numbers (particle presets, profiles, saves), whatever
// the byte order of the machine. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <cstring>

inline void PutLE32(unsigned char* out, uint32_t value)
{
    out[0] = static_cast<unsigned char>(value);
    out[1] = static_cast<unsigned char>(value >> 8);
    out[2] = static_cast<unsigned char>(value >> 16);
    out[3] = static_cast<unsigned char>(value >> 24);
}

inline uint32_t GetLE32(const unsigned char* in)
{
    return static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
           (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
}

// An IEEE single stored as its bits.
inline float GetLE32Float(const unsigned char* in)
{
    const uint32_t bits = GetLE32(in);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
