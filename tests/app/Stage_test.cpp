// The root stage: the frame updates the display tree through it, and its
// drawing files the tree by layer and draws it through the default
// material; a save-screen capture leaves out the top layers.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/FrameCallback.h"
#include "app/Stage.h"
#include "engine/core/HGE_Impl.h"
#include "objects/STDMaterial.h"
#include "engine/render/hgeSprite.h"
#include "gamedata/ProfileManager.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/PixelReadback.h"
#include "support/TextureMaker.h"

namespace {

// Draws its sprite, stretched by the state, and notes what happened to it.
class Shape : public BaseObject {
public:
    Shape(std::vector<std::string>* log, const std::string& name, hgeSprite* sprite = nullptr)
        : m_log(log), m_sprite(sprite)
    {
        SetName(name);
    }
    void Render(const RenderState& state) override
    {
        if (m_log)
            m_log->push_back(GetName());
        if (m_sprite && state.material)
            state.material->DrawSprite(m_sprite, state);
    }
    void Update(float dt) override
    {
        ++updates;
        BaseObject::Update(dt);
    }
    int updates = 0;

private:
    std::vector<std::string>* m_log;
    hgeSprite* m_sprite;
};

intrusive_ptr<Shape> AddShape(BaseObject* parent, std::vector<std::string>* log, const std::string& name, int layer,
                              hgeSprite* sprite = nullptr)
{
    intrusive_ptr<Shape> s(new Shape(log, name, sprite));
    s->SetLayer(layer);
    AddChild(parent, s.get());
    return s;
}

class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        if (!g_defaultMaterial) {
            g_defaultMaterial = std::make_unique<STDMaterial>();
            ownMaterial = true;
        }
        test::ClearProfiles();
        g_saveScreenRequest = false;
        SetRootStage(Stage::Create());
    }
    void TearDown() override
    {
        SetRootStage(nullptr);
        g_saveScreenRequest = false;
        if (ownMaterial)
            g_defaultMaterial.reset();
        g_pHGE = nullptr;
    }

    bool ownMaterial = false;
};

TEST_F(StageTest, DrawsByLayerThenInWalkOrder)
{
    std::vector<std::string> log;
    Stage* stage = g_rootStage;
    AddShape(stage, &log, "five", 5);
    AddShape(stage, &log, "minus one", -1);
    intrusive_ptr<Shape> holder = AddShape(stage, &log, "ten a", 10);
    AddShape(holder.get(), &log, "ten b", 10);
    AddShape(stage, &log, "ten c", 10);
    AddShape(holder.get(), &log, "under ten, layer 0", 0);

    EXPECT_TRUE(stage->Render()) << "no capture asked";
    EXPECT_FALSE(std::filesystem::exists("screen"));
    EXPECT_EQ(log, (std::vector<std::string>{"minus one", "under ten, layer 0", "five", "ten a", "ten b", "ten c"}));
    EXPECT_EQ(stage->GetVisibleCount(), 7) << "the stage itself is filed too";

    // Each frame files anew.
    log.clear();
    holder->SetVisible(false);
    EXPECT_TRUE(stage->Render());
    EXPECT_EQ(log, (std::vector<std::string>{"minus one", "five", "ten c"}));
    EXPECT_EQ(stage->GetVisibleCount(), 4);
}

TEST_F(StageTest, FrameUpdatesTheTreeThroughTheRoot)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    g_pHGE = engine;
    intrusive_ptr<Shape> a = AddShape(g_rootStage, nullptr, "a", 0);
    intrusive_ptr<Shape> b = AddShape(a.get(), nullptr, "b", 0);
    OnFrame();
    OnFrame();
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(b->updates, 2);
    g_rootStage->SetVisible(false);
    OnFrame();
    EXPECT_EQ(a->updates, 2);
}

class StagePixels : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_pHGE = engine;
    }
    void TearDown() override
    {
        if (engine)
            for (HTEXTURE t : textures)
                engine->Texture_Free(t);
        StageTest::TearDown();
    }
    hgeSprite* Square(uint32_t color, int size)
    {
        HTEXTURE t = test::MakeTexture(engine, size, size, [color](int, int) { return color; });
        textures.push_back(t);
        sprites.push_back(std::make_unique<hgeSprite>(t, 0.0f, 0.0f, static_cast<float>(size),
                                                      static_cast<float>(size)));
        return sprites.back().get();
    }

    HGE_Impl* engine = nullptr;
    std::vector<HTEXTURE> textures;
    std::vector<std::unique_ptr<hgeSprite>> sprites;
};

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kStageWhite = 0xFFFFFFFF;

TEST_F(StagePixels, RendersASmallTreeThroughTheDefaultMaterial)
{
    Stage* stage = g_rootStage;
    // A green square with a red child in front (higher layer) and a blue
    // one behind (lower layer), both placed relative to the green one.
    intrusive_ptr<Shape> green = AddShape(stage, nullptr, "green", 0, Square(kGreen, 32));
    green->SetPos(100.0f, 100.0f);
    intrusive_ptr<Shape> red = AddShape(green.get(), nullptr, "red", 1, Square(kRed, 32));
    red->SetPos(16.0f, 16.0f);
    intrusive_ptr<Shape> blue = AddShape(green.get(), nullptr, "blue", -1, Square(kBlue, 32));
    blue->SetPos(-16.0f, -16.0f);
    // Scaled twice as wide, and a half-transparent white one.
    intrusive_ptr<Shape> wide = AddShape(stage, nullptr, "wide", 0, Square(kRed, 16));
    wide->SetPos(300.0f, 100.0f);
    wide->SetScale(2.0f, 1.0f);
    intrusive_ptr<Shape> faint = AddShape(stage, nullptr, "faint", 0, Square(kStageWhite, 16));
    faint->SetPos(400.0f, 100.0f);
    intrusive_ptr<Shape> faintChild = AddShape(faint.get(), nullptr, "faint child", 0, Square(kStageWhite, 16));
    faint->SetOpacity(128);
    faintChild->SetPos(0.0f, 32.0f);
    faintChild->SetOpacity(128);  // 128 x 128 / 255 = 64
    intrusive_ptr<Shape> hidden = AddShape(stage, nullptr, "hidden", 0, Square(kStageWhite, 16));
    hidden->SetPos(500.0f, 100.0f);
    hidden->SetVisible(false);

    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(kBlack);
    EXPECT_TRUE(stage->Render());
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(90, 90), kBlue);
    EXPECT_EQ(test::BackBufferPixel(105, 105), kGreen) << "the parent in front of its lower child";
    EXPECT_EQ(test::BackBufferPixel(120, 120), kRed) << "the higher child in front of its parent";
    EXPECT_EQ(test::BackBufferPixel(145, 145), kRed);
    EXPECT_EQ(test::BackBufferPixel(150, 150), kBlack);
    EXPECT_EQ(test::BackBufferPixel(330, 108), kRed) << "scaled to 32 wide";
    EXPECT_EQ(test::BackBufferPixel(333, 108), kBlack);
    const uint32_t half = test::BackBufferPixel(408, 108);
    const uint32_t quarter = test::BackBufferPixel(408, 140);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(quarter & 0xFF), 64, 2);
    EXPECT_EQ(test::BackBufferPixel(508, 108), kBlack) << "hidden";
    engine->Gfx_EndScene();
}

TEST_F(StagePixels, SaveScreenCaptureLeavesOutTheTopLayers)
{
    Stage* stage = g_rootStage;
    std::vector<std::string> log;
    intrusive_ptr<Shape> below = AddShape(stage, &log, "below", Stage::kCaptureLayerLimit - 1, Square(kGreen, 16));
    below->SetPos(10.0f, 10.0f);
    intrusive_ptr<Shape> top = AddShape(stage, &log, "top", Stage::kCaptureLayerLimit, Square(kRed, 16));
    top->SetPos(10.0f, 10.0f);

    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(kBlack);
    g_saveScreenRequest = true;
    EXPECT_FALSE(stage->Render());
    EXPECT_FALSE(g_saveScreenRequest);
    EXPECT_EQ(log, (std::vector<std::string>{"below"}));
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(15, 15), kGreen);

    log.clear();
    EXPECT_TRUE(stage->Render());
    EXPECT_EQ(log, (std::vector<std::string>{"below", "top"}));
    engine->Gfx_EndScene();
}

TEST_F(StageTest, LettingTheRootGoFreesItEvenAfterAFrame)
{
    // After a frame the stage's map holds the stage itself.
    struct Watch : Shape {
        explicit Watch(int* live) : Shape(nullptr, "watch"), live(live) { ++*live; }
        ~Watch() override { --*live; }
        int* live;
    };
    int live = 0;
    AddChild(g_rootStage, new Watch(&live));
    g_rootStage->Render();
    EXPECT_EQ(live, 1);
    EXPECT_NE(BaseObject::GetRootDrawList(), nullptr);
    SetRootStage(nullptr);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(BaseObject::GetRootDrawList(), nullptr);
}

}  // namespace
