#include "engine/core/hash_update.h"

#include <array>

namespace {

// The reflected CRC-32 table (polynomial 0xEDB88320): entry i is the
// register after shifting byte i through eight steps.
constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

static_assert(kCrcTable[1] == 0x77073096u && kCrcTable[2] == 0xEE0E612Cu && kCrcTable[3] == 0x990951BAu,
              "not the zip format's CRC-32 table");

}  // namespace

void HashUpdate(uint32_t& value, const void* bytes, size_t length)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t h = value;
    for (size_t i = 0; i < length; ++i) {
        h = (h >> 8) ^ kCrcTable[(h ^ p[i]) & 0xFFu];
        h ^= kHashMixingConstant;
    }
    value = h;
}

uint32_t HashToken(std::string_view token)
{
    uint32_t value = 0;
    HashUpdate(value, token.data(), token.size());
    return value;
}

uint32_t HashPackPath(std::string_view path)
{
    uint32_t value = 0;
    for (char c : path) {
        if (c == '\\')
            c = '/';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        HashUpdate(value, &c, 1);
    }
    return value;
}

uint32_t FileChecksum(std::FILE* file, long offset)
{
    if (!file || offset < 0)
        return 0;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, offset, SEEK_SET) != 0)
        return 0;
    uint32_t value = 0;
    size_t total = 0;
    bool failed = false;
    unsigned char chunk[4096];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof(chunk), file);
        HashUpdate(value, chunk, got);
        total += got;
        if (got < sizeof(chunk)) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::clearerr(file);
    std::fseek(file, start, SEEK_SET);
    return failed || total == 0 ? 0 : value;
}
