// The game's one 32-bit hash: a table-driven CRC-32 step (the reflected
// IEEE table that zlib and the zip format use) with a fixed constant XORed
// into the running value after every byte, no initial inversion and no final
// XOR. Localisation tokens, save and profile checksums and the pack index
// all use it, so the constant must never change: files written with one
// constant only verify with the same constant.
//
// Anyone may call it; it keeps no state and is safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>

// Mixed into the running value after every byte. Frozen: saves and profiles
// carry checksums made with it.
inline constexpr uint32_t kHashMixingConstant = 0x9E3779B9u;

// Feeds `length` bytes into `value`. Callers start from 0; the hash of no
// bytes is 0, and feeding a text in pieces gives the same value as feeding
// it at once.
void HashUpdate(uint32_t& value, const void* bytes, size_t length);
