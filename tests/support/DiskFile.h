// Whole files from the disk in the shape the engine's resource loader hands
// them out: a malloc'd block with one zero byte after its size bytes.
#pragma once

#include <cstdint>
#include <string>

namespace test {

// Null when the file cannot be read; the caller frees the block with free().
// The path is taken as given (no case-insensitive resolution).
void* ReadDiskFile(const char* path, uint32_t* size);

// A whole file as bytes (empty when it cannot be read), and a whole file
// written from bytes, replacing what was there.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace test
