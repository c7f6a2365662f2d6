// Materials: the current-material switch, the display tree's walk, and the
// standard material's drawing, checked on the pixels it produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DX11RenderSystem.h"
#include "engine/core/HGE_Impl.h"
#include "objects/Material.h"
#include "objects/STDMaterial.h"
#include "engine/render/hgeDistortionMesh.h"
#include "engine/render/hgeSprite.h"
#include "objects/BaseObject.h"
#include "objects/CAnimObject.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TextureMaker.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kBlack = 0xFF000000;

// ---------------------------------------------------------------- switch --

struct SwitchLog {
    std::vector<std::string> calls;
};

class LoggingMaterial : public Material {
public:
    LoggingMaterial(std::string name, SwitchLog* log) : m_name(std::move(name)), m_log(log) {}
    void Activate(Material* previous) override
    {
        const auto* prev = dynamic_cast<LoggingMaterial*>(previous);
        m_log->calls.push_back("activate " + m_name + " after " + (prev ? prev->m_name : "none"));
    }
    void Deactivate() override { m_log->calls.push_back("deactivate " + m_name); }

private:
    std::string m_name;
    SwitchLog* m_log;
};

TEST(Material, SwitchingDeactivatesTheOldAndActivatesTheNew)
{
    SetCurrentMaterial(nullptr);
    SwitchLog log;
    LoggingMaterial a("a", &log);
    LoggingMaterial b("b", &log);

    SetCurrentMaterial(&a);
    SetCurrentMaterial(&a);  // already current: no calls
    SetCurrentMaterial(&b);
    SetCurrentMaterial(nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"activate a after none", "deactivate a", "activate b after a",
                                                   "deactivate b"}));
    EXPECT_EQ(GetCurrentMaterial(), nullptr);
}

TEST(Material, DestroyingTheCurrentMaterialClearsIt)
{
    auto material = std::make_unique<STDMaterial>();
    SetCurrentMaterial(material.get());
    material.reset();
    EXPECT_EQ(GetCurrentMaterial(), nullptr);
}

TEST(Material, BaseMaterialDrawsNothing)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    hgeSprite sprite(nullptr, 0, 0, 50, 50);
    Material plain;
    RenderState state;
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(kBlack);
    plain.DrawSprite(&sprite, state);
    plain.DrawSpriteInPlace(&sprite, state, nullptr, 0, 0);
    EXPECT_EQ(test::BackBufferPixel(10, 10), kBlack);
    engine->Gfx_EndScene();
}

// ------------------------------------------------------------------ walk --

class RecordingObject : public BaseObject {
public:
    explicit RecordingObject(std::vector<std::string>* log) : m_log(log) {}
    void Render(const RenderState& state) override
    {
        lastMaterial = state.material;
        m_log->push_back(GetName() + " at " + std::to_string(static_cast<int>(state.m[4])) + "," +
                         std::to_string(static_cast<int>(state.m[5])) + " alpha " + std::to_string(state.alpha));
    }

    Material* lastMaterial = nullptr;

private:
    std::vector<std::string>* m_log;
};

RecordingObject* MakeRecordingObject(std::vector<std::string>* log, const char* name, float tx, float ty)
{
    auto* object = new RecordingObject(log);
    object->SetName(name);
    object->SetPos(tx, ty);
    return object;
}

TEST(Material, RenderTreeWalksVisibleDrawnObjectsInOrder)
{
    std::vector<std::string> log;
    STDMaterial material;
    intrusive_ptr<RecordingObject> root(MakeRecordingObject(&log, "root", 10, 20));
    root->SetMaterial(&material);
    RecordingObject* a = MakeRecordingObject(&log, "a", 1, 2);
    RecordingObject* a1 = MakeRecordingObject(&log, "a1", 100, 100);
    RecordingObject* hidden = MakeRecordingObject(&log, "hidden", 0, 0);
    RecordingObject* hiddenChild = MakeRecordingObject(&log, "hidden child", 0, 0);
    RecordingObject* clear = MakeRecordingObject(&log, "clear", 0, 0);
    RecordingObject* clearChild = MakeRecordingObject(&log, "clear child", 0, 0);
    RecordingObject* b = MakeRecordingObject(&log, "b", 5, 5);
    root->AddChild(a);
    a->AddChild(a1);
    root->AddChild(hidden);
    hidden->AddChild(hiddenChild);
    root->AddChild(clear);
    clear->AddChild(clearChild);
    root->AddChild(b);
    hidden->SetVisible(false);
    clear->SetOpacity(0);  // fully transparent: its subtree is skipped too
    a->SetOpacity(128);

    RenderState parent;
    parent.alpha = 255;
    root->RenderTree(parent, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"root at 10,20 alpha 255", "a at 11,22 alpha 128",
                                             "a1 at 111,122 alpha 128", "b at 15,25 alpha 255"}));
    // The walk handed the state down with the object's own material.
    EXPECT_EQ(a1->lastMaterial, &material);
}

TEST(Material, RenderTreeModeZeroStoresTheStateWithoutDrawing)
{
    std::vector<std::string> log;
    STDMaterial material;
    intrusive_ptr<RecordingObject> root(MakeRecordingObject(&log, "root", 3, 4));
    root->SetMaterial(&material);
    root->RenderTree(RenderState(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(root->GetRenderState().m[4], 3.0f);
    EXPECT_EQ(root->GetRenderState().m[5], 4.0f);
}

// --------------------------------------------------------------- drawing --

using test::MakeTexture;

class MaterialDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_sceneOffset = hgeVector(0, 0);
        state.material = &material;
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(kBlack);
    }
    void TearDown() override
    {
        if (engine) {
            engine->Gfx_EndScene();
            for (HTEXTURE t : textures)
                engine->Texture_Free(t);
        }
        g_sceneOffset = hgeVector(0, 0);
    }
    template <typename Fn>
    HTEXTURE Texture(int w, int h, Fn color)
    {
        HTEXTURE t = MakeTexture(engine, w, h, color);
        textures.push_back(t);
        return t;
    }
    // The first and last pixel of a run of `color` along a row, -1 if none.
    std::pair<int, int> RunInRow(int y, int x0, int x1, uint32_t color)
    {
        const std::vector<uint8_t> row = test::ReadBackBuffer(x0, y, x1 - x0, 1);
        int first = -1, last = -1;
        for (int i = 0; i < x1 - x0 && !row.empty(); ++i) {
            const uint32_t c = 0xFF000000u | (uint32_t{row[i * 4]} << 16) | (uint32_t{row[i * 4 + 1]} << 8) |
                               row[i * 4 + 2];
            if (c == color) {
                if (first < 0)
                    first = x0 + i;
                last = x0 + i;
            }
        }
        return {first, last};
    }

    HGE_Impl* engine = nullptr;
    STDMaterial material;
    RenderState state;
    std::vector<HTEXTURE> textures;
};

TEST_F(MaterialDrawing, DrawSpriteLandsWhereTheStatePlacesIt)
{
    HTEXTURE tex = Texture(32, 32, [](int, int) { return kRed; });
    ASSERT_NE(tex, nullptr);
    hgeSprite sprite(tex, 0, 0, 16, 8);
    sprite.SetHotSpot(4, 2);
    state.m[4] = 200;
    state.m[5] = 100;
    material.DrawSprite(&sprite, state);
    // Corners at (200, 100) - hot spot: pixels 196..211 by 98..105.
    EXPECT_EQ(RunInRow(100, 150, 260, kRed), std::make_pair(196, 211));
    EXPECT_EQ(test::BackBufferPixel(200, 97), kBlack);
    EXPECT_EQ(test::BackBufferPixel(200, 98), kRed);
    EXPECT_EQ(test::BackBufferPixel(200, 105), kRed);
    EXPECT_EQ(test::BackBufferPixel(200, 106), kBlack);
    EXPECT_EQ(GetCurrentMaterial(), &material);
}

TEST_F(MaterialDrawing, DrawSpriteScalesByTheStateTransform)
{
    HTEXTURE tex = Texture(16, 16, [](int, int) { return kGreen; });
    hgeSprite sprite(tex, 0, 0, 10, 10);
    state.m[0] = 3;  // three times as wide
    state.m[4] = 50;
    state.m[5] = 50;
    material.DrawSprite(&sprite, state);
    EXPECT_EQ(RunInRow(55, 0, 200, kGreen), std::make_pair(50, 79));
}

TEST_F(MaterialDrawing, DrawSpriteMultipliesSpriteAndStateAlpha)
{
    HTEXTURE tex = Texture(8, 8, [](int, int) { return 0xFFFFFFFF; });
    hgeSprite sprite(tex, 0, 0, 8, 8);
    sprite.SetColor(0x80FFFFFF);  // alpha 128
    state.alpha = 128;
    state.m[4] = 10;
    state.m[5] = 10;
    material.DrawSprite(&sprite, state);
    // 128 * 128 / 255 = 64 over black.
    const uint32_t p = test::BackBufferPixel(12, 12);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 64, 1) << std::hex << p;
}

TEST_F(MaterialDrawing, DrawSpriteFlipsTakeTheTextureMirrored)
{
    // Left half red, right half blue.
    HTEXTURE tex = Texture(16, 16, [](int x, int) { return x < 8 ? kRed : kBlue; });
    hgeSprite sprite(tex, 0, 0, 16, 16);
    sprite.SetFlip(true, false);
    state.m[4] = 300;
    state.m[5] = 300;
    material.DrawSprite(&sprite, state);
    EXPECT_EQ(test::BackBufferPixel(302, 305), kBlue);
    EXPECT_EQ(test::BackBufferPixel(313, 305), kRed);
}

TEST_F(MaterialDrawing, DrawSpriteWithoutTextureDrawsNothing)
{
    hgeSprite sprite(nullptr, 0, 0, 40, 40);
    sprite.SetColor(kRed);
    material.DrawSprite(&sprite, state);
    EXPECT_EQ(test::BackBufferPixel(5, 5), kBlack);
}

TEST_F(MaterialDrawing, DrawSpriteInPlaceKeepsThePictureLayoutPlusSceneOffset)
{
    // A 256-pixel picture whose rectangle (100, 50, 20, 20) is green.
    HTEXTURE tex = Texture(256, 256, [](int x, int y) {
        return (x >= 100 && x < 120 && y >= 50 && y < 70) ? kGreen : kRed;
    });
    hgeSprite sprite(tex, 100, 50, 20, 20);
    g_sceneOffset = hgeVector(7, 3);
    state.alpha = 255;
    material.DrawSpriteInPlace(&sprite, state, nullptr, 0, 0);
    // Corners (100, 50)-(120, 70), moved by the scene offset.
    EXPECT_EQ(RunInRow(60, 0, 300, kGreen), std::make_pair(107, 126));
    EXPECT_EQ(test::BackBufferPixel(110, 52), kBlack);
    EXPECT_EQ(test::BackBufferPixel(110, 53), kGreen);
    EXPECT_EQ(test::BackBufferPixel(110, 72), kGreen);
    EXPECT_EQ(test::BackBufferPixel(110, 73), kBlack);
}

TEST_F(MaterialDrawing, DrawSpriteInPlaceAddsCornerOffsets)
{
    HTEXTURE tex = Texture(64, 64, [](int, int) { return kGreen; });
    hgeSprite sprite(tex, 0, 0, 20, 20);
    // Stretch the right-hand corners 10 pixels further right.
    const float offsets[8] = {0, 0, 10, 0, 10, 0, 0, 0};
    material.DrawSpriteInPlace(&sprite, state, offsets, 400, 400);
    EXPECT_EQ(RunInRow(410, 350, 500, kGreen), std::make_pair(400, 429));
}

class FrameObject : public CAnimObject {
public:
    hgeSprite* frame = nullptr;
    hgeSprite* GetCurrentFrame() override { return frame; }
};

TEST_F(MaterialDrawing, DrawFrameStretchesTheFrameOverTheObject)
{
    HTEXTURE tex = Texture(8, 8, [](int, int) { return kBlue; });
    hgeSprite sprite(tex, 0, 0, 8, 8);
    FrameObject object;
    object.AddRef();
    object.SetSize(40, 30);
    state.m[4] = 500;
    state.m[5] = 200;
    material.DrawFrame(&object, state);  // no frame: nothing
    EXPECT_EQ(test::BackBufferPixel(510, 210), kBlack);
    object.frame = &sprite;
    material.DrawFrame(&object, state);
    EXPECT_EQ(RunInRow(210, 450, 600, kBlue), std::make_pair(500, 539));
    EXPECT_EQ(test::BackBufferPixel(510, 229), kBlue);
    EXPECT_EQ(test::BackBufferPixel(510, 230), kBlack);
}

TEST_F(MaterialDrawing, DrawMeshPlacesTheGridAroundThePivot)
{
    HTEXTURE tex = Texture(64, 64, [](int, int) { return 0xFFFFFFFF; });
    hgeDistortionMesh mesh(3, 2);
    mesh.SetTexture(tex);
    mesh.SetBlendMode(BLEND_DEFAULT);
    mesh.SetTextureRect(0, 0, 64, 32);
    mesh.Clear(kRed, 0.5f);
    // Double size about the pivot (32, 16): the grid spans (x - 32, y - 16)
    // to (x + 96, y + 48) around the pivot's place (x + 32, y + 16).
    state.m[0] = 2;
    state.m[3] = 2;
    material.DrawMesh(&mesh, state, nullptr, 600, 400, 32, 16);
    EXPECT_EQ(RunInRow(420, 500, 800, kRed), std::make_pair(568, 695));
    EXPECT_EQ(test::BackBufferPixel(600, 383), kBlack);
    EXPECT_EQ(test::BackBufferPixel(600, 384), kRed);
    EXPECT_EQ(test::BackBufferPixel(600, 447), kRed);
    EXPECT_EQ(test::BackBufferPixel(600, 448), kBlack);
}

TEST_F(MaterialDrawing, DrawMeshTakesEachNodesColourWithTheStateAlpha)
{
    HTEXTURE tex = Texture(16, 16, [](int, int) { return 0xFFFFFFFF; });
    hgeDistortionMesh mesh(2, 2);
    mesh.SetTexture(tex);
    mesh.SetBlendMode(BLEND_DEFAULT);
    mesh.SetTextureRect(0, 0, 16, 16);
    mesh.Clear(0x00FFFFFF, 0.5f);  // the nodes' own alpha is replaced
    state.alpha = 255;
    material.DrawMesh(&mesh, state, nullptr, 700, 100, 0, 0);
    EXPECT_EQ(test::BackBufferPixel(708, 108), 0xFFFFFFFFu);
}

TEST_F(MaterialDrawing, SetMaskInstallsAndClearsTheAlphaMask)
{
    auto* renderSystem = dynamic_cast<DX11RenderSystem*>(engine->GetRenderSystem());
    ASSERT_NE(renderSystem, nullptr);
    HTEXTURE tex = Texture(16, 16, [](int, int) { return 0xFFFFFFFF; });
    hgeSprite mask(tex, 0, 0, 16, 16);
    const float transform[6] = {1, 0, 0, 1, 50, 50};
    material.SetMask(&mask, transform, nullptr, 255);
    EXPECT_TRUE(renderSystem->IsMaskActive());
    material.SetMask(nullptr, nullptr, nullptr, 255);
    EXPECT_FALSE(renderSystem->IsMaskActive());
}

}  // namespace
