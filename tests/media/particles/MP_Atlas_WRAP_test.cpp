// The engine's particle atlas and device, judged by the pixels they draw on
// the shared engine: caps, state alpha and matrix, blends, pictures from
// files and from the library's load changes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/core/HGE_Impl.h"
#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Atlas_WRAP.h"
#include "media/particles/MP_Device_WRAP.h"
#include "objects/RenderState.h"
#include "platform/Platform.h"
#include "support/DiskFile.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "xml/GameParams.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kAtlasBlack = 0xFF000000u;

// A 20 x 20 particle with its top-left corner at (x, y), the whole atlas as
// its picture.
MagicVertexRecord AtlasParticle(float x, float y, uint32_t color)
{
    MagicVertexRecord v{};
    const float xs[4] = {x, x + 20, x + 20, x};
    const float ys[4] = {y, y, y + 20, y + 20};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        v.corner[i] = {xs[i], ys[i], us[i], vs[i]};
    v.color = color;
    return v;
}

std::string SolidPng(uint32_t argb)
{
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i)
        rgba.insert(rgba.end(), {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                 static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &png, 4, 4, 4, rgba.data(), 16);
    return png;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The engine reads texture files through its load function: straight from
// the disk here.
void* AtlasDiskLoad(const char* path, uint32_t* size)
{
    return test::ReadDiskFile(platform::ResolvePath(path).c_str(), size);
}

void AtlasDiskFree(void* buffer)
{
    std::free(buffer);
}

// The red channel of a pixel: on black, the drawn alpha (the pictures'
// red is full).
int Red(int x, int y)
{
    return static_cast<int>((test::BackBufferPixel(x, y) >> 16) & 0xFF);
}

class ParticleAtlasDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        previousLoad = engine->System_GetStateFuncLoad(HGE_LOADFUNC);
        previousFree = engine->System_GetStateFuncFree(HGE_FREEFUNC);
        engine->System_SetStateFuncLoad(HGE_LOADFUNC, AtlasDiskLoad);
        engine->System_SetStateFuncFree(HGE_FREEFUNC, AtlasDiskFree);
        startDir = fs::current_path();
        const fs::path work = test::ScratchDir(true);
        WriteFile(work / "Data/Sprites/fx_textures/spot.png", SolidPng(0xFFFF8040u));
        WriteFile(work / "Data/Effects/spot.png", SolidPng(0xFF00FF00u));
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(kAtlasBlack);
    }
    void TearDown() override
    {
        if (engine) {
            engine->Gfx_EndScene();
            engine->System_SetStateFuncLoad(HGE_LOADFUNC, previousLoad);
            engine->System_SetStateFuncFree(HGE_FREEFUNC, previousFree);
        }
        g_gameParams.particle_texture_new = false;
        MP_Atlas_WRAP::SetEffectFolder("");
        fs::current_path(startDir);
    }

    HGE_Impl* engine = nullptr;
    fs::path startDir;
    hgeLoadCallback previousLoad = nullptr;
    hgeFreeCallback previousFree = nullptr;
};

TEST_F(ParticleAtlasDrawing, CapsAndStateAlphaLimitTheParticlesAlphaOnly)
{
    MP_Atlas_WRAP atlas(4, 4, "spot.png");
    ASSERT_NE(atlas.GetTexture(), nullptr);
    atlas.SetIntense(false);
    const MagicVertexRecord p = AtlasParticle(10, 10, 0xC8FFFFFFu);   // alpha 200
    atlas.DrawParticleCapped(&p, 120);
    const MagicVertexRecord q = AtlasParticle(40, 10, 0xC8FFFFFFu);
    atlas.DrawParticleCapped(&q, 250);
    const MagicVertexRecord r = AtlasParticle(70, 10, 0xC8FFFFFFu);
    atlas.DrawParticleCapped(&r, -1);
    // Through a state: alpha 128 and moved 100 right, 50 down.
    RenderState state;
    state.alpha = 128;
    state.m[4] = 100;
    state.m[5] = 50;
    const MagicVertexRecord s = AtlasParticle(10, 10, 0xC8FFFFFFu);
    atlas.DrawParticleTransformed(&s, state);
    const MagicVertexRecord plain = AtlasParticle(140, 10, 0xC8FF0000u);
    atlas.DrawParticle(&plain, 7, 9);
    test::FlushBatch();
    EXPECT_NEAR(Red(20, 20), 120, 1);
    EXPECT_NEAR(Red(50, 20), 200, 1);
    EXPECT_NEAR(Red(80, 20), 200, 1);
    EXPECT_NEAR(Red(120, 70), 200 * 128 / 255, 1);
    EXPECT_EQ(test::BackBufferPixel(20, 70), kAtlasBlack);   // nothing where the state moved it from
    const uint32_t red = test::BackBufferPixel(150, 20);     // the colour's other channels stay
    EXPECT_NEAR(static_cast<int>((red >> 16) & 0xFF), 200, 1);
    EXPECT_EQ(red & 0xFFFF, 0u);
}

TEST_F(ParticleAtlasDrawing, IntenseBatchesAddTheirLightAndTheNextPlainBatchBlendsAgain)
{
    MP_Atlas_WRAP atlas(4, 4, "spot.png");
    const MagicVertexRecord p = AtlasParticle(10, 40, 0x80FFFFFFu);
    const MagicVertexRecord q = AtlasParticle(40, 40, 0x80FFFFFFu);
    atlas.SetIntense(true);
    atlas.DrawParticle(&p, 0, 0);
    atlas.DrawParticle(&p, 0, 0);
    atlas.SetIntense(false);
    atlas.DrawParticle(&q, 0, 0);
    atlas.DrawParticle(&q, 0, 0);
    test::FlushBatch();
    EXPECT_GE(Red(20, 50), 254);                    // 128 + 128
    EXPECT_NEAR(Red(50, 50), 128 + 127 / 2, 2);     // 128 over 128
}

TEST_F(ParticleAtlasDrawing, TheTextureFolderFollowsTheNewTextureParameter)
{
    MP_Atlas_WRAP shared(4, 4, "spot.png");
    g_gameParams.particle_texture_new = true;
    MP_Atlas_WRAP::SetEffectFolder("Data/Effects");
    MP_Atlas_WRAP own(4, 4, "spot.png");
    const MagicVertexRecord p = AtlasParticle(10, 80, 0xFFFFFFFFu);
    shared.DrawParticle(&p, 0, 0);
    const MagicVertexRecord q = AtlasParticle(40, 80, 0xFFFFFFFFu);
    own.DrawParticle(&q, 0, 0);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(20, 90), 0xFFFF8040u);
    EXPECT_EQ(test::BackBufferPixel(50, 90), 0xFF00FF00u);
}

TEST_F(ParticleAtlasDrawing, ABlankAtlasShowsThePiecesLoadedIntoItAlsoAfterAClean)
{
    MP_Atlas_WRAP atlas(8, 4, "");
    ASSERT_NE(atlas.GetTexture(), nullptr);
    EXPECT_EQ(engine->Texture_GetWidth(atlas.GetTexture(), false), 8);
    const std::string blue = SolidPng(0xFF0000FFu);
    MagicAtlasChange change;
    change.kind = kMagicAtlasLoad;
    change.x = 4;
    change.width = 4;
    change.height = 4;
    change.data = blue.data();
    change.length = static_cast<uint32_t>(blue.size());
    atlas.LoadPiece(&change);
    MagicAtlasChange clean;
    clean.kind = kMagicAtlasClean;
    clean.x = 2;
    clean.y = 3;
    clean.width = 10;
    clean.height = 5;
    atlas.Clean(&clean);
    MagicVertexRecord p = AtlasParticle(10, 120, 0xFFFFFFFFu);
    for (MagicCorner& c : p.corner)
        c.u = c.u * 0.5f + 0.5f;   // the right half: the loaded piece
    atlas.SetIntense(false);
    atlas.DrawParticle(&p, 0, 0);
    MagicVertexRecord left = AtlasParticle(40, 120, 0xFFFFFFFFu);
    for (MagicCorner& c : left.corner)
        c.u *= 0.5f;               // the left half stays blank
    atlas.DrawParticle(&left, 0, 0);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(20, 130), 0xFF0000FFu);
    // The blank half and the cleaned rectangle draw clear black: colour
    // and alpha 0 (the target keeps the drawn alpha).
    EXPECT_EQ(test::BackBufferPixel(50, 130), 0u);
    EXPECT_EQ(test::BackBufferPixel(3, 4), 0u);
    EXPECT_EQ(test::BackBufferPixel(10, 6), 0u);
    EXPECT_EQ(test::BackBufferPixel(14, 4), kAtlasBlack);
    EXPECT_EQ(test::BackBufferPixel(5, 10), kAtlasBlack);
    atlas.FreeTexture();
    EXPECT_EQ(atlas.GetTexture(), nullptr);
}

TEST(ParticleDevice, IsTheGlobalDeviceForItsLifeAndMakesEngineAtlases)
{
    ASSERT_NE(test::SharedEngine(), nullptr);
    EXPECT_EQ(MP_Device::GetDevice(), nullptr);
    {
        MP_Device_WRAP device(1024, 768, test::SharedEngine());
        EXPECT_EQ(MP_Device::GetDevice(), &device);
        EXPECT_EQ(device.GetWidth(), 1024);
        EXPECT_EQ(device.GetHeight(), 768);
        EXPECT_TRUE(device.Create());
        EXPECT_FALSE(device.WasLost());
        device.Restore();   // never lost: nothing to rebuild
        std::unique_ptr<MP_Atlas> atlas = device.CreateAtlas(16, 8, "");
        ASSERT_NE(dynamic_cast<MP_Atlas_WRAP*>(atlas.get()), nullptr);
        EXPECT_EQ(atlas->GetWidth(), 16);
        EXPECT_EQ(atlas->GetHeight(), 8);
        EXPECT_TRUE(atlas->GetFileName().IsEmpty());
        EXPECT_NE(static_cast<MP_Atlas_WRAP*>(atlas.get())->GetTexture(), nullptr);
    }
    EXPECT_EQ(MP_Device::GetDevice(), nullptr);
}

}  // namespace
