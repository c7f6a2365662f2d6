// The game's 32-bit hash: a CRC-32 table step plus the mixing constant.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "engine/hash_update.h"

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

}  // namespace
