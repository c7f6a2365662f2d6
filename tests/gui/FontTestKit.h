// Test kit of the font tests: a fixture on the shared engine with a scratch
// working folder read through the virtual file system, page images loaded
// from the disk, and the scene zoom at 1:1 so that font positions are
// screen pixels. A test font whose glyphs are untextured boxes and whose
// kerning comes from a table shows where each glyph went (the quad its
// sprite drew last) and in what colour (the pixels).
//
// The fixture puts the engine pointer, the file system, the zoom and the
// resource loader back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "GuiEngineKit.h"
#include "engine/RenderTestKit.h"
#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "gui/fonts/BitMapFont.h"
#include "support/EngineFixture.h"

// A font filled by hand: box glyphs of a given size and advance, and
// kerning from a table (the image font's kerning is always 0).
class FontKitFont : public BitMapFont {
public:
    FontChar* AddBox(uint16_t code, float advance, float width, float height)
    {
        auto* glyph = new FontChar();
        glyph->code = code;
        glyph->width = width;
        glyph->height = height;
        glyph->xadvance = advance;
        glyph->sprite = new hgeSprite(nullptr, 0.0f, 0.0f, width, height);
        glyph->sprite->SetTextureRect(0.0f, 0.0f, width, height, true);  // a size of 0 stays 0
        delete m_glyphs[code];
        m_glyphs[code] = glyph;
        return glyph;
    }
    void SetLineHeight(float lineHeight) { m_lineHeight = lineHeight; }
    void AddTexture(HTEXTURE texture) { m_textures.push_back(texture); }

    std::map<std::pair<uint16_t, uint16_t>, int32_t> pairs;

    int32_t GetKerning(uint16_t first, uint16_t second) override
    {
        auto it = pairs.find({first, second});
        return it == pairs.end() ? 0 : it->second;
    }
};

class FontFixture : public GuiEngineFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterEngine());
        m_zoom = g_sceneZoom;
        g_sceneZoom.scale = 1.0f;
        g_sceneZoom.offsetX = 0.0f;
        g_sceneZoom.offsetY = 0.0f;
        test::ScratchDir(true);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
    }

    void TearDown() override
    {
        g_pVfs = std::move(m_previousVfs);
        g_sceneZoom = m_zoom;
        LeaveEngine();
    }

    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // Draws inside a cleared black scene and reads the back buffer.
    template <typename DrawFn>
    rtest::Picture Draw(DrawFn draw)
    {
        rtest::BeginPlainScene(engine);
        draw();
        rtest::Flush(engine);
        rtest::Picture pic = rtest::ReadBackBuffer(engine);
        engine->Gfx_EndScene();
        return pic;
    }


private:
    SceneZoom m_zoom;
    std::unique_ptr<CVfs> m_previousVfs;
};
