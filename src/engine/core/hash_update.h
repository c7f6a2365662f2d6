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
#include <cstdio>
#include <string_view>

// Mixed into the running value after every byte. Frozen: saves and profiles
// carry checksums made with it.
inline constexpr uint32_t kHashMixingConstant = 0x9E3779B9u;

// Feeds `length` bytes into `value`. Callers start from 0; the hash of no
// bytes is 0, and feeding a text in pieces gives the same value as feeding
// it at once.
void HashUpdate(uint32_t& value, const void* bytes, size_t length);

// The key of a localisation token: the hash of its bytes (UTF-8, no
// terminator) from 0. Letter case and every byte count.
uint32_t HashToken(std::string_view token);

// The key of a path inside the packs: the hash from 0 of the path with
// every '\' turned into '/' and every ASCII letter upper-cased, so paths
// that differ only in case or in the kind of slash share a key.
uint32_t HashPackPath(std::string_view path);

// The checksum of an open file: the hash from 0 of every byte from `offset`
// to the end. 0 when there is nothing to hash (no file, a negative offset,
// an offset at or past the end) or a read fails. The file position is put
// back where it was.
uint32_t FileChecksum(std::FILE* file, long offset);
