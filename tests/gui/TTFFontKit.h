// Shared set-up of the TrueType font tests: DejaVu Sans copied into a
// scratch data tree read through the virtual file system, descriptors
// written there, an injected atlas clock, fonts altered byte-wise for the
// failure cases, and a page texture read back through a render target.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/RenderTestKit.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "gui/fonts/GlyphAtlas.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace ttfkit {

inline constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(platform::CreateFolders(path.substr(0, path.rfind('/'))));
    std::ofstream(path, std::ios::binary) << bytes;
}

inline size_t TableOffset(const std::string& font, const char* tag)
{
    const auto be16 = [&](size_t at) {
        return static_cast<uint16_t>((static_cast<uint8_t>(font[at]) << 8) | static_cast<uint8_t>(font[at + 1]));
    };
    const uint16_t tables = be16(4);
    for (uint16_t i = 0; i < tables; ++i) {
        const size_t record = 12 + 16u * i;
        if (font.compare(record, 4, tag) == 0) {
            return (size_t{be16(record + 8)} << 16) | be16(record + 10);
        }
    }
    return std::string::npos;
}

inline void PutBe16(std::string& font, size_t at, int value)
{
    font[at] = static_cast<char>((value >> 8) & 0xFF);
    font[at + 1] = static_cast<char>(value & 0xFF);
}

// The font with other line metrics and widest advance (font units), which
// set the size of the glyph cells while the glyphs stay as they were.
inline std::string WithLineMetrics(std::string font, int ascender, int descender, int advanceMax)
{
    const size_t hhea = TableOffset(font, "hhea");
    PutBe16(font, hhea + 4, ascender);
    PutBe16(font, hhea + 6, descender);
    PutBe16(font, hhea + 8, 0);  // line gap
    PutBe16(font, hhea + 10, advanceMax);
    return font;
}

// The font with a table renamed, so that FreeType no longer finds it.
inline std::string WithoutTable(std::string font, const char* tag, const char* renamed)
{
    const uint16_t tables = static_cast<uint16_t>((static_cast<uint8_t>(font[4]) << 8) | static_cast<uint8_t>(font[5]));
    for (uint16_t i = 0; i < tables; ++i) {
        const size_t record = 12 + 16u * i;
        if (font.compare(record, 4, tag) == 0) {
            font.replace(record, 4, renamed);
        }
    }
    return font;
}

inline float g_now = 0.0f;
inline float Now()
{
    return g_now;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_engine = test::SharedEngine();
        ASSERT_NE(m_engine, nullptr);
        m_dejavu = ReadBytes(kDejaVu);
        if (m_dejavu.empty()) {
            GTEST_SKIP() << "no system font at " << kDejaVu;
        }
        test::ScratchDir(true);
        WriteBytes("data/fonts/DejaVuSans.ttf", m_dejavu);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_previousEngine = g_pHGE;
        g_pHGE = m_engine;
        m_previousClock = g_glyphAtlasClock;
        g_glyphAtlasClock = &Now;
        g_now = 0.0f;
        m_atlasesBefore = GlyphAtlasRegistry::GetAtlases().size();
    }

    void TearDown() override
    {
        if (!m_engine || m_dejavu.empty()) {
            return;
        }
        m_fonts.clear();
        EXPECT_EQ(GlyphAtlasRegistry::GetAtlases().size(), m_atlasesBefore) << "every font removed its atlas";
        g_glyphAtlasClock = m_previousClock;
        g_pHGE = m_previousEngine;
        g_pVfs = std::move(m_previousVfs);
    }

    // A descriptor at `path` naming the TrueType file; size and colour only
    // when given.
    static std::string Descriptor(const std::string& path, const std::string& ttf, int size,
                                  const std::string& color = "")
    {
        std::string xml = "<font><ttf_file>" + ttf + "</ttf_file>";
        if (size > 0) {
            xml += "<size>" + std::to_string(size) + "</size>";
        }
        if (!color.empty()) {
            xml += "<color>" + color + "</color>";
        }
        xml += "</font>";
        WriteBytes(path, xml);
        return path;
    }

    // A loaded DejaVu Sans font (null after a failure, recorded); the
    // fixture keeps it until the test ends.
    TTFBitmapFont* Font(int size, const std::string& color = "", const std::string& ttf = "data/fonts/DejaVuSans.ttf")
    {
        const std::string path = "data/fonts/f" + std::to_string(m_fonts.size()) + ".ttfd";
        Descriptor(path, ttf, size, color);
        auto font = std::make_unique<TTFBitmapFont>();
        EXPECT_TRUE(font->Load(path)) << path;
        if (!font->GetAtlas()) {
            return nullptr;
        }
        m_fonts.push_back(std::move(font));
        return m_fonts.back().get();
    }

    // The whole texture as RGBA, drawn alpha-blended onto a transparent
    // black target: alpha comes back as it is, colour times alpha.
    rtest::Picture ReadTexture(HTEXTURE texture)
    {
        rtest::Picture pic;
        HTARGET target = m_engine->Target_Create(GlyphPage::kSize, GlyphPage::kSize, false, 0);
        EXPECT_NE(target, nullptr);
        if (!target) {
            return pic;
        }
        const float size = static_cast<float>(GlyphPage::kSize);
        rtest::BeginPlainScene(m_engine, 0x00000000, target);
        rtest::Draw(m_engine, rtest::Quad(0, 0, size, size, 0xFFFFFFFF, texture));
        m_engine->Gfx_EndScene();
        pic = rtest::ReadTarget(target);
        m_engine->Target_Free(target);
        return pic;
    }

    HGE_Impl* m_engine = nullptr;
    std::string m_dejavu;
    std::vector<std::unique_ptr<TTFBitmapFont>> m_fonts;

private:
    std::unique_ptr<CVfs> m_previousVfs;
    HGE* m_previousEngine = nullptr;
    float (*m_previousClock)() = nullptr;
    size_t m_atlasesBefore = 0;
};

}  // namespace ttfkit
