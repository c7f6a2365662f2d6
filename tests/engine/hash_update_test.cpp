// The game's 32-bit hash: a CRC-32 table step plus the mixing constant.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/hash_update.h"
#include "engine/files/vfs/xstorage/ZStorage.h"
#include "support/EngineFixture.h"

namespace {

uint32_t Hash(const std::string& text, uint32_t start = 0)
{
    uint32_t h = start;
    HashUpdate(h, text.data(), text.size());
    return h;
}

// One raw CRC-32 table step per byte, from zlib (whose crc32 inverts on the
// way in and out), plus the constant: an independent model of the hash.
uint32_t Model(const std::string& text, uint32_t start = 0)
{
    uint32_t h = start;
    for (unsigned char c : text) {
        h = ~static_cast<uint32_t>(crc32(~h & 0xFFFFFFFFu, &c, 1)) ^ kHashMixingConstant;
    }
    return h;
}

TEST(HashUpdate, FrozenValues)
{
    // Saves, profiles and packs made by earlier builds carry these: a change
    // here breaks every one of them.
    EXPECT_EQ(kHashMixingConstant, 0x9E3779B9u);
    struct Case {
        std::string text;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0u},
        {std::string(1, '\x01'), 0x77073096u ^ 0x9E3779B9u},
        {"DATA/MAIN.RES", 0xC2518507u},
        {"123456789", 0xAB3CD24Fu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hash(c.text), c.hash) << '"' << c.text << '"';
    }
}

TEST(HashUpdate, EveryByteFollowsTheCrcTableFromAnyStart)
{
    for (uint32_t start : {0u, 0xFFFFFFFFu, 0x12345678u}) {
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            ASSERT_EQ(Hash(one, start), Model(one, start)) << "byte " << b << " start " << start;
        }
    }
    EXPECT_EQ(Hash("data/scripts/system/Translate.xml"), Model("data/scripts/system/Translate.xml"));
}

TEST(HashUpdate, PiecesGiveTheWholeAndCaseCounts)
{
    const std::string text = "GameTitle_long_token";
    uint32_t pieces = 0;
    HashUpdate(pieces, text.data(), 4);
    HashUpdate(pieces, text.data() + 4, 0);
    HashUpdate(pieces, text.data() + 4, text.size() - 4);
    EXPECT_EQ(pieces, Hash(text));
    EXPECT_NE(Hash("GameTitle"), Hash("gametitle"));
}

TEST(HashUpdate, TokenHashesAreFrozen)
{
    // Localisation tables and saves key texts by these.
    struct Case {
        std::string token;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0u},
        {"a", 0xA4822877u},
        {"GameTitle", 0xBEFE2292u},
        {"gametitle", 0xFDCE8F35u},
        {"IDS_MENU_PLAY", 0x6ACFFDD2u},
        {"\xD0\x96", 0xB440B686u},  // UTF-8 bytes as they stand
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HashToken(c.token), c.hash) << '"' << c.token << '"';
        EXPECT_EQ(HashToken(c.token), Model(c.token)) << '"' << c.token << '"';
    }
}

TEST(HashUpdate, PackPathsIgnoreCaseAndSlashKind)
{
    EXPECT_EQ(HashPackPath("DATA/MAIN.RES"), 0xC2518507u);
    for (const char* path : {"data\\main.res", "Data/Main.res", "DATA\\MAIN.RES", "data/main.res"}) {
        EXPECT_EQ(HashPackPath(path), 0xC2518507u) << path;
        EXPECT_EQ(HashPackPath(path), ZStorage::HashName(path)) << path;
    }
    EXPECT_NE(HashPackPath("data/main.re"), 0xC2518507u);
    // Only ASCII letters fold: the bytes of other letters stay as they are.
    EXPECT_EQ(HashPackPath("\xC3\xA9"), HashToken("\xC3\xA9"));
    EXPECT_EQ(HashPackPath(""), 0u);
}

TEST(HashUpdate, FileChecksumHashesFromTheOffsetToTheEnd)
{
    const std::string path = test::ScratchDir() + "/file.bin";
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    // A header of 12 bytes, then the body the checksum guards, longer than
    // one read so that the pieces have to join up.
    std::string body;
    for (int i = 0; i < 10000; ++i)
        body.push_back(static_cast<char>(i * 7 + 3));
    const std::string header = "HEADER-12345";
    std::fwrite(header.data(), 1, header.size(), file);
    std::fwrite(body.data(), 1, body.size(), file);
    std::fflush(file);
    std::fseek(file, 5, SEEK_SET);

    EXPECT_EQ(FileChecksum(file, 12), Hash(body));
    EXPECT_EQ(std::ftell(file), 5);  // the position is put back
    EXPECT_EQ(FileChecksum(file, 0), Hash(header + body));
    EXPECT_EQ(FileChecksum(file, 11), Hash(header.substr(11) + body));
    // Nothing to hash.
    EXPECT_EQ(FileChecksum(file, 12 + 10000), 0u);
    EXPECT_EQ(FileChecksum(file, 50000), 0u);
    EXPECT_EQ(FileChecksum(file, -1), 0u);
    EXPECT_EQ(FileChecksum(nullptr, 0), 0u);
    std::fclose(file);

    // A file opened for writing only cannot be read: 0, not a hash of nothing.
    std::FILE* writeOnly = std::fopen(path.c_str(), "ab");
    ASSERT_NE(writeOnly, nullptr);
    EXPECT_EQ(FileChecksum(writeOnly, 0), 0u);
    std::fclose(writeOnly);
}

}  // namespace
