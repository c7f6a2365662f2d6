#include "support/DiskFile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace test {

void* ReadDiskFile(const char* path, uint32_t* size)
{
    // Like the game's file system: a folder opens, but is no file.
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(path, error))
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* block = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (!block)
        return nullptr;
    // An empty file's vector may hold no buffer at all, and memcpy from null
    // is undefined even for zero bytes.
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    block[bytes.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(bytes.size());
    return block;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test
