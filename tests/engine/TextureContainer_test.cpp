// Texture records on the shared engine: lazy path loading (header at load,
// pixels and opacity mask at the first bind), sharing by path with
// reference counts, the size limit and its log line, created and in-memory
// textures, and the write operations' rectangles.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RenderTestKit.h"

namespace {

using rtest::Draw;
using rtest::Engine;
using rtest::InTextureList;
using rtest::Quad;

// Draws the texture one texel per pixel at (x, y) and reads the screen.
rtest::Picture DrawTexture(HGE_Impl* hge, HTEXTURE tex, int x, int y)
{
    const auto w = static_cast<float>(hge->Texture_GetWidth(tex));
    const auto h = static_cast<float>(hge->Texture_GetHeight(tex));
    rtest::Picture pic;
    rtest::BeginPlainScene(hge);
    Draw(hge, Quad(static_cast<float>(x), static_cast<float>(y), x + w, y + h, 0xFFFFFFFF, tex));
    rtest::Flush(hge);
    pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();
    return pic;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextureContainer, PathTexturesReadTheHeaderAtLoadAndThePixelsAtFirstBind)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    rtest::DiskLoader loader(hge);
    const std::string dir = test::ScratchDir();
    // 3 x 2: red, green, blue / white, transparent, grey.
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                               255, 255, 255, 255, 0, 0, 0, 0, 128, 128, 128, 255};
    const std::string path = rtest::WritePng(dir + "/Pic.png", 3, 2, px);

    HTEXTURE tex = hge->Texture_Load(path.c_str());
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->NeedsLoad()) << "no pixels before the first bind";
    EXPECT_TRUE(tex->IsReloadable());
    EXPECT_EQ(tex->path, path);
    EXPECT_EQ(hge->Texture_GetWidth(tex, true), 3);
    EXPECT_EQ(hge->Texture_GetHeight(tex, false), 2);
    EXPECT_EQ(tex->mask, nullptr);
    EXPECT_EQ(tex->UpdateMemorySize(), 0);
    EXPECT_TRUE(InTextureList(hge, tex));

    const rtest::Picture pic = DrawTexture(hge, tex, 50, 60);
    EXPECT_FALSE(tex->NeedsLoad());
    EXPECT_EQ(tex->UpdateMemorySize(), 3 * 2 * 4);
    EXPECT_EQ(tex->lastBoundFrame, hge->GetFrameNumber());
    EXPECT_EQ(pic.Rgb(50, 60), 0xFF0000u);
    EXPECT_EQ(pic.Rgb(52, 60), 0x0000FFu);
    EXPECT_EQ(pic.Rgb(51, 61), 0x000000u);
    EXPECT_EQ(pic.Rgb(52, 61), 0x808080u);
    int w = 0, h = 0;
    const uint8_t* mask = tex->GetMask(&w, &h);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(tex->maskSize, 1);
    EXPECT_EQ(mask[0], 0xF4) << "pixels 0-3 and 5 opaque, 4 not";

    // Unloading keeps the mask; the next bind loads the pixels again.
    tex->Unload();
    EXPECT_TRUE(tex->NeedsLoad());
    EXPECT_EQ(tex->GetMask(nullptr, nullptr), mask);
    EXPECT_EQ(DrawTexture(hge, tex, 50, 60).Rgb(51, 60), 0x00FF00u) << "reloaded and drawn although it was the bound texture";
    EXPECT_FALSE(tex->NeedsLoad());
    hge->Texture_Free(tex);
    EXPECT_FALSE(InTextureList(hge, tex));
}

TEST(TextureContainer, TheSamePathSharesOneRecordByReferenceCount)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const std::string dir = test::ScratchDir();
    const std::string path = rtest::WritePng(dir + "/a.png", 2, 2, rtest::Solid(2, 2, 0xFFFFFFFF));
    HTEXTURE first = hge->Texture_Load(path.c_str());
    HTEXTURE second = hge->Texture_Load(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount, 2);
    hge->Texture_Free(first);
    EXPECT_TRUE(InTextureList(hge, first)) << "one reference left";
    hge->Texture_Free(first);
    EXPECT_FALSE(InTextureList(hge, first));
    hge->Texture_Free(first);  // no longer known: ignored

    EXPECT_EQ(hge->Texture_Load(nullptr), nullptr);
    EXPECT_EQ(hge->Texture_Load(""), nullptr);
    EXPECT_EQ(hge->Texture_Load((dir + "/missing.png").c_str()), nullptr);
    EXPECT_EQ(hge->Texture_GetWidth(nullptr), 1);
    EXPECT_EQ(hge->Texture_GetHeight(nullptr, true), 1);
    EXPECT_EQ(hge->Texture_Lock(nullptr), nullptr);
}

struct SizeCase {
    int width, height;
    bool loads;
};

TEST(TextureContainer, ImagesAbove2048AreRefusedAndLoggedWithTheDebugFlag)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const std::string dir = test::ScratchDir(true);
    const bool debug = hge->System_GetStateBool(HGE_REPORT_ERRORS);
    const SizeCase cases[] = {{2048, 1, true}, {1, 2048, true}, {2049, 1, false}, {1, 2049, false}};
    for (bool flag : {false, true}) {
        hge->System_SetStateBool(HGE_REPORT_ERRORS, flag);
        for (const SizeCase& c : cases) {
            const std::string name = "img_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
            const std::string path = rtest::WritePng(dir + "/" + name, c.width, c.height,
                                                     rtest::Solid(c.width, c.height, 0xFF0000FF));
            HTEXTURE tex = hge->Texture_Load(path.c_str());
            EXPECT_EQ(tex != nullptr, c.loads) << name;
            hge->Texture_Free(tex);
        }
        if (!flag) {
            EXPECT_FALSE(std::filesystem::exists(dir + "/LogGame.txt")) << "nothing logged without the flag";
        }
    }
    hge->System_SetStateBool(HGE_REPORT_ERRORS, debug);
    EXPECT_EQ(ReadText(dir + "/LogGame.txt"),
              "Can't create texture in path (check width-height): " + dir + "/img_2049x1.png\n" +
                  "Can't create texture in path (check width-height): " + dir + "/img_1x2049.png\n");

    EXPECT_EQ(hge->Texture_Create(2049, 4, 0, 0), nullptr);
    HTEXTURE big = hge->Texture_Create(2048, 4, 0, 0);
    EXPECT_NE(big, nullptr);
    hge->Texture_Free(big);
    const std::vector<uint8_t> wide = rtest::PngBytes(2049, 1, rtest::Solid(2049, 1, 0xFFFFFFFF));
    EXPECT_EQ(hge->Texture_Load(reinterpret_cast<const char*>(wide.data()), static_cast<uint32_t>(wide.size())),
              nullptr);
}

TEST(TextureContainer, TheOpacityMaskHasOneBitAPixelMostSignificantFirst)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    rtest::DiskLoader loader(hge);
    const std::string dir = test::ScratchDir();
    // 3 x 3: pixel 0 has alpha 1 (opaque for the mask), 1-7 alpha 0, pixel 8 alpha 255.
    std::vector<uint8_t> px = rtest::Solid(3, 3, 0xFFFFFF00);
    px[3] = 1;
    px[8 * 4 + 3] = 255;
    const std::string path = rtest::WritePng(dir + "/mask.png", 3, 3, px);
    HTEXTURE tex = hge->Texture_Load(path.c_str());
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(tex->Load(hge));
    ASSERT_NE(tex->mask, nullptr);
    EXPECT_EQ(tex->maskSize, 2);
    EXPECT_EQ(tex->mask[0], 0x80);
    EXPECT_EQ(tex->mask[1], 0x80) << "pixel 8 is bit 7 of the second byte";
    hge->Texture_Free(tex);
}

TEST(TextureContainer, AFileThatNoLongerMatchesItsHeaderIsNotLoaded)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    rtest::DiskLoader loader(hge);
    const std::string dir = test::ScratchDir();
    const std::string path = rtest::WritePng(dir + "/changing.png", 2, 2, rtest::Solid(2, 2, 0xFFFFFFFF));
    HTEXTURE tex = hge->Texture_Load(path.c_str());
    ASSERT_NE(tex, nullptr);
    // Replaced by a bigger picture before the first bind: a mask of the old
    // size would be read past its end.
    rtest::WritePng(path, 40, 40, rtest::Solid(40, 40, 0xFFFFFFFF));
    EXPECT_FALSE(tex->Load(hge));
    EXPECT_TRUE(tex->NeedsLoad());
    EXPECT_EQ(tex->mask, nullptr);
    // Drawing it binds no view: the quad comes out in its own colour.
    rtest::BeginPlainScene(hge);
    Draw(hge, Quad(10, 10, 12, 12, 0xFF00FF00, tex));
    rtest::Flush(hge);
    EXPECT_EQ(rtest::ReadBackBuffer(hge).Rgb(10, 10), 0x00FF00u);
    hge->Gfx_EndScene();
    hge->Texture_Free(tex);
}

TEST(TextureContainer, MemoryImagesAndCreatedTexturesAreLoadedAtOnce)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const std::vector<uint8_t> png = rtest::PngBytes(2, 1, {10, 20, 30, 255, 40, 50, 60, 0});
    HTEXTURE image = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), static_cast<uint32_t>(png.size()));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->NeedsLoad());
    EXPECT_FALSE(image->IsReloadable());
    EXPECT_EQ(image->mask, nullptr) << "only path textures get a mask";
    EXPECT_EQ(hge->Texture_GetWidth(image), 2);
    EXPECT_EQ(DrawTexture(hge, image, 20, 20).Rgb(20, 20), 0x0A141Eu);
    // Not shared: the same bytes make another texture.
    HTEXTURE again = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), static_cast<uint32_t>(png.size()));
    EXPECT_NE(again, image);
    const char junk[] = "not an image";
    EXPECT_EQ(hge->Texture_Load(junk, sizeof junk), nullptr);

    EXPECT_EQ(hge->Texture_Create(8, 8, 2, 0), nullptr) << "immutable without pixels";
    HTEXTURE created = hge->Texture_Create(8, 4, 0, 0);
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->NeedsLoad());
    EXPECT_EQ(created->kind, 0);
    EXPECT_EQ(created->textureWidth, 8);
    EXPECT_EQ(created->UpdateMemorySize(), 8 * 4 * 4);
    for (HTEXTURE t : {image, again, created})
        hge->Texture_Free(t);
}

TEST(TextureContainer, DynamicTexturesTakeWholeRowsThroughUpdate)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTEXTURE tex = hge->Texture_Create(4, 4, 1, 0);
    ASSERT_NE(tex, nullptr);
    const std::vector<uint8_t> red = rtest::Solid(4, 4, 0xFF0000FF);
    EXPECT_TRUE(hge->Texture_Update(4, 4, red.data(), &tex, 0));
    EXPECT_EQ(DrawTexture(hge, tex, 30, 30).Rgb(33, 33), 0xFF0000u);
    // More rows or columns than the texture holds are refused.
    const std::vector<uint8_t> big = rtest::Solid(8, 8, 0x00FF00FF);
    EXPECT_FALSE(hge->Texture_Update(8, 8, big.data(), &tex, 0));
    EXPECT_FALSE(hge->Texture_Update(4, 4, nullptr, &tex, 0));
    EXPECT_EQ(DrawTexture(hge, tex, 30, 30).Rgb(33, 33), 0xFF0000u);
    // A default texture cannot be mapped.
    HTEXTURE plain = hge->Texture_Create(4, 4, 0, 0);
    EXPECT_FALSE(hge->Texture_Update(4, 4, red.data(), &plain, 0));
    hge->Texture_Free(plain);
    hge->Texture_Free(tex);
}

struct WriteCase {
    const char* name;
    int x, y, w, h;
    bool written;
};

TEST(TextureContainer, WritesMustFitTheImageAndStartInsideIt)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const WriteCase cases[] = {
        {"exactly filling the right edge", 90, 0, 10, 10, true},
        {"exactly filling the bottom edge", 0, 90, 10, 10, true},
        {"one past the right edge", 95, 0, 10, 10, false},
        {"one past the bottom edge", 0, 91, 10, 10, false},
        {"negative x", -5, 0, 10, 10, false},
        {"negative y", 0, -1, 10, 10, false},
    };
    const std::vector<uint8_t> red = rtest::Solid(10, 10, 0xFF0000FF);
    const std::vector<uint8_t> redPng = rtest::PngBytes(10, 10, red);
    const std::vector<uint8_t> blue = rtest::Solid(100, 100, 0x0000FFFF);
    HTEXTURE tex = hge->Texture_Create(100, 100, 0, 0);
    ASSERT_NE(tex, nullptr);
    for (const WriteCase& c : cases) {
        for (bool fromImage : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromImage ? " (LoadInto)" : " (SetPixels)"));
            ASSERT_TRUE(hge->Texture_SetPixels(tex, 0, 0, blue.data(), 100, 100, 0));
            const bool answer =
                fromImage ? hge->Texture_LoadInto(tex, c.x, c.y, redPng.data(), static_cast<uint32_t>(redPng.size()),
                                                  c.w, c.h)
                          : hge->Texture_SetPixels(tex, c.x, c.y, red.data(), c.w, c.h, c.w * 4);
            EXPECT_EQ(answer, c.written);
            const rtest::Picture pic = DrawTexture(hge, tex, 0, 0);
            int reds = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    reds += pic.Rgb(x, y) == 0xFF0000u;
            EXPECT_EQ(reds, c.written ? 100 : 0);
            if (c.written) {
                EXPECT_EQ(pic.Rgb(c.x, c.y), 0xFF0000u);
            }
        }
    }
    hge->Texture_Free(tex);
}

TEST(TextureContainer, LoadIntoResamplesToTheGivenSizeAndPitchesAreHonoured)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTEXTURE tex = hge->Texture_Create(32, 32, 0, 0);
    ASSERT_NE(tex, nullptr);
    // A 4 x 4 green image stretched over 16 x 8 texels at (8, 4).
    const std::vector<uint8_t> png = rtest::PngBytes(4, 4, rtest::Solid(4, 4, 0x00FF00FF));
    EXPECT_TRUE(hge->Texture_LoadInto(tex, 8, 4, png.data(), static_cast<uint32_t>(png.size()), 16, 8));
    // Two rows of 2 pixels, 3 pixels apart in memory.
    std::vector<uint8_t> rows = rtest::Solid(3, 2, 0xFFFFFFFF);
    rows[2 * 4] = 0;  // the padding pixel, never read
    EXPECT_TRUE(hge->Texture_SetPixels(tex, 0, 0, rows.data(), 2, 2, 3 * 4));
    const rtest::Picture pic = DrawTexture(hge, tex, 0, 0);
    EXPECT_EQ(pic.Rgb(8, 4), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(23, 11), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(24, 11), 0u);
    EXPECT_EQ(pic.Rgb(8, 12), 0u);
    EXPECT_EQ(pic.Rgb(1, 1), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(2, 0), 0u);
    EXPECT_FALSE(hge->Texture_LoadInto(nullptr, 0, 0, png.data(), static_cast<uint32_t>(png.size()), 4, 4));
    EXPECT_FALSE(hge->Texture_SetPixels(nullptr, 0, 0, rows.data(), 1, 1, 0));
    hge->Texture_Free(tex);
}

}  // namespace
