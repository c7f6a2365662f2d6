// The animated object: animations of frame sprites found by name, the
// current animation and frame, texture rectangles, and its drawing
// through the tree, at once and through a deforming mesh, checked on the
// pixels drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Stage.h"
#include "objects/CMeshImpl.h"
#include "engine/core/HGE_Impl.h"
#include "engine/resources/ResDesc.h"
#include "objects/STDMaterial.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"
#include "objects/CAnimObject.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TextureMaker.h"

namespace {

constexpr uint32_t kAnimRed = 0xFFFF0000;
constexpr uint32_t kAnimGreen = 0xFF00FF00;
constexpr uint32_t kAnimBlue = 0xFF0000FF;
constexpr uint32_t kAnimBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct Rect {
    float x, y, w, h;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

Rect TexRect(const hgeSprite* sprite)
{
    Rect r{};
    sprite->GetTextureRect(&r.x, &r.y, &r.w, &r.h);
    return r;
}

// A resource script built in memory: textures made by the test, and
// sprite entries on them (each sprite's texture rectangle may be a part).
class SpriteScript {
public:
    explicit SpriteScript(HGE* engine) : m_engine(engine) {}

    template <typename Fn>
    void AddTexture(const std::string& name, int w, int h, Fn colour)
    {
        auto entry = std::make_unique<RTexture>();
        entry->name = name;
        entry->tex = test::MakeTexture(m_engine, w, h, colour);
        ASSERT_NE(entry->tex, nullptr);
        rm.AddRes(RES_TEXTURE, std::move(entry));
    }
    void AddSprite(const std::string& name, const std::string& texture, float x = 0, float y = 0, float w = 0,
                   float h = 0)
    {
        auto entry = std::make_unique<RSprite>();
        entry->name = name;
        entry->texname = texture;
        entry->tx = x;
        entry->ty = y;
        entry->w = w;
        entry->h = h;
        rm.AddRes(RES_SPRITE, std::move(entry));
    }
    hgeSprite* Sprite(const std::string& name) { return rm.GetSprite(name.c_str()); }

    hgeResourceManager rm;

private:
    HGE* m_engine;
};

class AnimObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        script = std::make_unique<SpriteScript>(engine);
        script->AddTexture("t64", 64, 64, [](int x, int y) { return x < 50 && y < 20 ? kAnimGreen : kAnimRed; });
        script->AddTexture("t32x16", 32, 16, [](int, int) { return kAnimBlue; });
        script->AddTexture("t32", 32, 32, [](int, int) { return kAnimBlue; });
        script->AddTexture("g32", 32, 32, [](int, int) { return kAnimGreen; });
        script->AddSprite("big", "t64");
        script->AddSprite("bigPart", "t64", 8, 8, 16, 16);
        script->AddSprite("wide", "t32x16");
        script->AddSprite("blue", "t32");
        script->AddSprite("green", "g32");
        script->AddSprite("mask", "t32");
    }

    // A counted object (so that the tree can hold it like any other).
    intrusive_ptr<CAnimObject> Make() { return intrusive_ptr<CAnimObject>(new CAnimObject(&script->rm)); }

    HGE_Impl* engine = nullptr;
    std::unique_ptr<SpriteScript> script;
};

// ------------------------------------------------------------ animations --

TEST_F(AnimObjectTest, AddAnimationTakesFoundSpritesWholeAndKeepsTheCurrentIndices)
{
    intrusive_ptr<CAnimObject> o = Make();
    EXPECT_EQ(o->AddAnimation({"bigPart", "nosuch", "wide"}), 1);
    EXPECT_EQ(o->AddAnimation({"nosuch"}), 2) << "an animation without frames is still added";
    EXPECT_EQ(o->AddAnimation({}), 3);

    ASSERT_EQ(o->GetAnimations().size(), 3u);
    const FrameAnimation& first = o->GetAnimations()[0];
    ASSERT_EQ(first.frames.size(), 2u);
    EXPECT_EQ(first.frames[0].sprite, script->Sprite("bigPart"));
    EXPECT_EQ(first.frames[1].sprite, script->Sprite("wide"));
    EXPECT_FLOAT_EQ(first.frameTime, 0.5f);
    EXPECT_TRUE(o->GetAnimations()[1].frames.empty());
    // The part of the texture it was cut from is forgotten: the whole shows.
    EXPECT_EQ(TexRect(script->Sprite("bigPart")), (Rect{0, 0, 64, 64}));
    EXPECT_FLOAT_EQ(script->Sprite("bigPart")->GetWidth(), 64.0f);

    EXPECT_EQ(o->GetCurrentAnimationIndex(), -1);
    EXPECT_EQ(o->GetCurrentFrameIndex(), -1);
    EXPECT_EQ(o->GetCurrentFrame(), nullptr);
    EXPECT_EQ(o->GetCurrentAnimation(), nullptr);
    EXPECT_EQ(o->GetFirstAnimation(), &o->GetAnimations()[0]);
    // Sized by the first animation's first frame while none is current.
    EXPECT_EQ(o->GetSize(), hgeVector(64, 64));
}

TEST_F(AnimObjectTest, WithoutSpriteSourceNothingIsFound)
{
    intrusive_ptr<CAnimObject> o(new CAnimObject(nullptr));
    EXPECT_EQ(o->AddAnimation({"big"}), 1);
    EXPECT_TRUE(o->GetAnimations()[0].frames.empty());
    EXPECT_EQ(o->AddSpriteAnimation("big"), -1);
    EXPECT_EQ(o->ShowSpriteNamed("big"), -1);
    o->SetMaskSprite("mask");
    EXPECT_EQ(o->GetMaskSprite(), nullptr);
    EXPECT_EQ(o->GetAnimationCount(), 1);
}

TEST_F(AnimObjectTest, SingleFrameAnimationsBecomeCurrent)
{
    intrusive_ptr<CAnimObject> o = Make();
    EXPECT_EQ(o->AddSingleFrameAnimation(FrameRecord{nullptr}, nullptr), -1);
    EXPECT_EQ(o->AddSpriteAnimation("nosuch"), -1);
    EXPECT_EQ(o->GetAnimationCount(), 0);

    EXPECT_EQ(o->AddAnimation({"big"}), 1);
    EXPECT_EQ(o->AddSingleFrameAnimation(FrameRecord{script->Sprite("wide")}, script->Sprite("mask")), 2);
    EXPECT_EQ(o->GetCurrentAnimationIndex(), 1);
    EXPECT_EQ(o->GetCurrentFrameIndex(), 0);
    EXPECT_EQ(o->GetCurrentFrame(), script->Sprite("wide"));
    EXPECT_EQ(o->GetCurrentAnimation()->mask, script->Sprite("mask"));
    EXPECT_EQ(o->GetSize(), hgeVector(32, 16));

    EXPECT_EQ(o->AddSpriteAnimation("blue"), 3);
    EXPECT_EQ(o->GetCurrentAnimationIndex(), 2);
    EXPECT_EQ(o->GetCurrentAnimation()->mask, nullptr);
    EXPECT_EQ(o->GetSize(), hgeVector(32, 32));
}

TEST_F(AnimObjectTest, ShowSpriteNamedReplacesEveryAnimation)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"big", "wide"});
    o->AddAnimation({"blue"});
    o->SetAnimation(1);

    EXPECT_EQ(o->ShowSpriteNamed("nosuch"), -1);
    EXPECT_EQ(o->GetAnimationCount(), 2) << "an unknown name changes nothing";

    EXPECT_EQ(o->ShowSpriteNamed("wide"), 1);
    ASSERT_EQ(o->GetAnimationCount(), 1);
    EXPECT_EQ(o->GetCurrentAnimationIndex(), 0);
    EXPECT_EQ(o->GetCurrentFrame(), script->Sprite("wide"));
    EXPECT_EQ(o->GetSize(), hgeVector(32, 16));
}

TEST_F(AnimObjectTest, SetAnimationSwitchesOnlyToAnotherIndexInRange)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"big", "blue"});
    o->AddAnimation({"wide", "blue"});
    o->SetAnimation(0);
    o->SetCurrentFrameIndex(1);

    struct Case {
        int request;
        int answer;
        int frame;
        hgeVector size;
    };
    const Case cases[] = {
        {0, 0, 1, {64, 64}},   // the current one: the frame is not reset
        {2, 0, 1, {64, 64}},   // out of range: nothing changes
        {-1, 0, 1, {64, 64}},  // negative: nothing changes
        {1, 1, 0, {32, 16}},   // another one: from its first frame, sized by it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(o->SetAnimation(c.request), c.answer) << c.request;
        EXPECT_EQ(o->GetCurrentFrameIndex(), c.frame) << c.request;
        EXPECT_EQ(o->GetSize(), c.size) << c.request;
    }
    EXPECT_EQ(o->GetCurrentFrame(), script->Sprite("wide"));
    o->SetCurrentFrameIndex(2);  // past the last frame: no frame
    EXPECT_EQ(o->GetCurrentFrame(), nullptr);
    EXPECT_NE(o->GetCurrentAnimation(), nullptr) << "the animation itself is still current";
}

TEST_F(AnimObjectTest, SetTextureRectSizesTheObjectAndEveryFrame)
{
    struct Case {
        int a, b, c, d;
        hgeVector size;
        Rect frame;
    };
    const Case cases[] = {
        {0, 0, 64, 32, {64, 32}, {0, 0, 64, 32}},
        {10, 0, 64, 32, {54, 32}, {10, 0, 64, 32}},  // the frames keep width 64
    };
    for (const Case& c : cases) {
        intrusive_ptr<CAnimObject> o = Make();
        o->AddAnimation({"big", "blue"});
        o->SetTextureRect(c.a, c.b, c.c, c.d);
        EXPECT_EQ(o->GetSize(), hgeVector(64, 64)) << "no current animation: nothing changes";
        EXPECT_EQ(TexRect(script->Sprite("big")), (Rect{0, 0, 64, 64}));

        o->SetAnimation(0);
        o->SetTextureRect(c.a, c.b, c.c, c.d);
        EXPECT_EQ(o->GetSize(), c.size) << c.a;
        EXPECT_EQ(TexRect(script->Sprite("big")), c.frame) << c.a;
        EXPECT_EQ(TexRect(script->Sprite("blue")), c.frame) << c.a;
    }
}

TEST_F(AnimObjectTest, UpdateCutsTheCurrentFrameToTheObjectSize)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"big", "blue"});
    o->Update(0.1f);  // no current frame: nothing is cut
    EXPECT_EQ(TexRect(script->Sprite("big")), (Rect{0, 0, 64, 64}));

    o->SetAnimation(0);
    o->SetSize(50, 20);
    o->Update(0.1f);
    EXPECT_EQ(TexRect(script->Sprite("big")), (Rect{0, 0, 50, 20}));
    EXPECT_FLOAT_EQ(script->Sprite("big")->GetWidth(), 50.0f);
    EXPECT_EQ(TexRect(script->Sprite("blue")), (Rect{0, 0, 32, 32})) << "only the current frame";
}

TEST_F(AnimObjectTest, SetMaskSpriteReachesEveryAnimation)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"big"});
    o->AddSpriteAnimation("blue");
    o->SetMaskSprite("mask");
    EXPECT_EQ(o->GetMaskSprite(), script->Sprite("mask"));
    for (const FrameAnimation& a : o->GetAnimations())
        EXPECT_EQ(a.mask, script->Sprite("mask"));
    o->SetMaskSprite("nosuch");
    EXPECT_EQ(o->GetMaskSprite(), nullptr);
    for (const FrameAnimation& a : o->GetAnimations())
        EXPECT_EQ(a.mask, nullptr);
}

TEST_F(AnimObjectTest, ReleaseDropsAnimationsAndMesh)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"big", "blue"});
    o->AddAnimation({"wide"});
    o->SetAnimation(0);
    o->SetCurrentFrameIndex(1);
    o->SetMesh(std::make_unique<CMeshImpl>(2, 2, hgeVector(0, 0), hgeVector(0, 0), CMeshImpl::MODE_WAVE));

    o->Release();
    EXPECT_EQ(o->GetAnimationCount(), 0);
    EXPECT_EQ(o->GetMesh(), nullptr);
    EXPECT_EQ(o->GetCurrentAnimationIndex(), 0);
    EXPECT_EQ(o->GetCurrentFrameIndex(), 1) << "the frame index is kept";
    EXPECT_EQ(o->GetCurrentFrame(), nullptr);
    EXPECT_EQ(o->GetCurrentAnimation(), nullptr);
    EXPECT_EQ(o->SetAnimation(0), 0);
    // The sprites belong to the script and outlive the release.
    EXPECT_EQ(TexRect(script->Sprite("big")), (Rect{0, 0, 64, 64}));
}

TEST_F(AnimObjectTest, SwapWithExchangesTransformAndAnimations)
{
    intrusive_ptr<CAnimObject> a = Make();
    intrusive_ptr<CAnimObject> b = Make();
    a->AddAnimation({"big"});
    b->AddAnimation({"wide"});
    b->AddAnimation({"blue"});
    a->SetPos(1, 2);
    b->SetPos(3, 4);
    a->SetSize(5, 5);
    b->SetSize(7, 7);
    EXPECT_TRUE(a->SwapWith(b.get(), 0));
    EXPECT_EQ(a->GetPosition(), hgeVector(3, 4));
    EXPECT_EQ(b->GetPosition(), hgeVector(1, 2));
    EXPECT_EQ(a->GetSize(), hgeVector(5, 5)) << "the size stays";
    ASSERT_EQ(a->GetAnimationCount(), 2);
    ASSERT_EQ(b->GetAnimationCount(), 1);
    EXPECT_EQ(a->GetAnimations()[0].frames[0].sprite, script->Sprite("wide"));
    EXPECT_EQ(b->GetAnimations()[0].frames[0].sprite, script->Sprite("big"));
}

// --------------------------------------------------------------- drawing --

class AnimObjectDrawing : public AnimObjectTest {
protected:
    void SetUp() override
    {
        AnimObjectTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!g_defaultMaterial) {
            g_defaultMaterial = std::make_unique<STDMaterial>();
            ownMaterial = true;
        }
        stage = Stage::Create();
        stage->AddRef();
        ASSERT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_SetClipping();
        engine->Gfx_SetTransform();
        engine->Gfx_Clear(kAnimBlack);
        inScene = true;
    }
    void TearDown() override
    {
        if (inScene)
            engine->Gfx_EndScene();
        if (stage) {
            stage->ClearVisible();
            stage->ReleaseRef();
        }
        if (ownMaterial)
            g_defaultMaterial.reset();
    }
    void DrawTree()
    {
        stage->Render();
        test::FlushBatch();
    }
    // The first and last x of a run of the colour along a row, -1 if none.
    static std::pair<int, int> Run(int y, int x0, int x1, uint32_t colour)
    {
        const std::vector<uint8_t> row = test::ReadBackBuffer(x0, y, x1 - x0, 1);
        int first = -1, last = -1;
        for (int i = 0; i < x1 - x0 && !row.empty(); ++i) {
            const uint32_t c = 0xFF000000u | (uint32_t{row[i * 4]} << 16) | (uint32_t{row[i * 4 + 1]} << 8) |
                               row[i * 4 + 2];
            if (c == colour) {
                if (first < 0)
                    first = x0 + i;
                last = x0 + i;
            }
        }
        return {first, last};
    }
    // The colour at the pixel or one of its eight neighbours.
    static bool LitNear(int x, int y, uint32_t colour)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (test::BackBufferPixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    // The same down a column.
    static std::pair<int, int> Column(int x, int y0, int y1, uint32_t colour)
    {
        int first = -1, last = -1;
        for (int y = y0; y < y1; ++y) {
            if (test::BackBufferPixel(x, y) == colour) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return {first, last};
    }

    Stage* stage = nullptr;
    bool ownMaterial = false;
    bool inScene = false;
};

TEST_F(AnimObjectDrawing, TheTreeDrawsOnlyThePartOfTheFrameTheSizeAllows)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddSpriteAnimation("big");
    o->SetPos(100, 100);
    stage->AddChild(o.get());
    o->SetSize(50, 20);
    stage->Update(0.016f);  // cuts the frame to the size
    DrawTree();
    // The 50 x 20 top-left part is green; none of the red rest shows.
    EXPECT_EQ(Run(110, 60, 200, kAnimGreen), std::make_pair(100, 149));
    EXPECT_EQ(Column(120, 60, 200, kAnimGreen), std::make_pair(100, 119));
    EXPECT_EQ(Run(110, 60, 200, kAnimRed), std::make_pair(-1, -1));
    EXPECT_EQ(Column(120, 60, 200, kAnimRed), std::make_pair(-1, -1));
}

TEST_F(AnimObjectDrawing, NothingIsDrawnWithoutAValidFrame)
{
    intrusive_ptr<CAnimObject> empty = Make();
    empty->AddAnimation({"nosuch"});
    empty->SetAnimation(0);
    empty->SetSize(40, 40);
    empty->SetPos(10, 10);
    intrusive_ptr<CAnimObject> released = Make();
    released->AddSpriteAnimation("blue");
    released->SetPos(200, 10);
    released->Release();
    stage->AddChild(empty.get());
    stage->AddChild(released.get());
    DrawTree();
    EXPECT_EQ(test::BackBufferPixel(20, 20), kAnimBlack);
    EXPECT_EQ(test::BackBufferPixel(210, 20), kAnimBlack);
}

TEST_F(AnimObjectDrawing, TheMeshIsScaledAboutTheAnchorOfTheFrame)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddAnimation({"blue"});
    o->AddAnimation({"green"});
    o->SetAnimation(0);
    o->SetMesh(std::make_unique<CMeshImpl>(3, 3, hgeVector(0, 0), hgeVector(0, 0), CMeshImpl::MODE_WAVE));
    o->SetPos(200, 200);
    o->SetScale(2, 2);
    // The anchor is absolute now, so the matrix moves the object by 0.5 x 2
    // units; the mesh still takes it as a fraction of the frame.
    o->SetAnchor(hgeVector(0.5f, 0.5f));
    stage->AddChild(o.get());
    DrawTree();
    // 32 x 32 doubled about its centre (16, 16), the origin at 200 - 1:
    // 199 + 16 - 32 .. 199 + 16 + 32 (the last edge excluded).
    EXPECT_EQ(Run(216, 150, 300, kAnimBlue), std::make_pair(183, 246));
    EXPECT_EQ(Column(216, 150, 300, kAnimBlue), std::make_pair(183, 246));

    // Another frame is put on the grid when the indices change.
    o->SetAnimation(1);
    engine->Gfx_Clear(kAnimBlack);
    DrawTree();
    EXPECT_EQ(Run(216, 150, 300, kAnimGreen), std::make_pair(183, 246));
    EXPECT_EQ(Run(216, 150, 300, kAnimBlue), std::make_pair(-1, -1));
}

TEST_F(AnimObjectDrawing, DrawPlacesTheFrameAtOnceWithTheObjectsAlpha)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->AddSpriteAnimation("blue");
    hgeSprite* frame = script->Sprite("blue");
    frame->SetColor(0xFFFFFFFF);
    o->SetPos(300, 300);
    o->SetScale(2, 1);
    o->SetOpacity(0);
    o->Draw();
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(310, 310) & 0xFFFFFFu, 0u) << "fully transparent";
    EXPECT_EQ(o->GetLastDrawnPosition(), hgeVector(300, 300));

    o->SetOpacity(255);
    o->Draw();
    test::FlushBatch();
    EXPECT_EQ(Run(310, 250, 400, kAnimBlue), std::make_pair(300, 363));
    EXPECT_EQ(Column(310, 250, 400, kAnimBlue), std::make_pair(300, 331));
    EXPECT_EQ(frame->GetColor(0), 0xFFFFFFFFu) << "the sprite keeps its own colour";
}

TEST_F(AnimObjectDrawing, FittedAndTintedSpritesAndOutlines)
{
    intrusive_ptr<CAnimObject> o = Make();
    o->SetSize(20, 10);
    hgeSprite* white = script->Sprite("green");
    RenderState state;
    state.material = g_defaultMaterial.get();
    state.m[4] = 100;
    state.m[5] = 400;
    state.alpha = 0x40;
    o->DrawSpriteFitted(state, white);
    o->DrawSpriteFitted(state, nullptr);
    EXPECT_EQ(white->GetColor(0) >> 24, 0x40u) << "the state's alpha replaces the sprite's";
    EXPECT_EQ(TexRect(white), (Rect{0, 0, 20, 10}));
    test::FlushBatch();
    const uint32_t dimGreen = test::BackBufferPixel(105, 405);
    EXPECT_NE(dimGreen, kAnimBlack);
    EXPECT_LT((dimGreen >> 8) & 0xFF, 0x50u) << "drawn at a quarter of its strength";
    EXPECT_EQ(test::BackBufferPixel(121, 405), kAnimBlack);

    hgeSprite* tinted = script->Sprite("mask");  // blue texture, white sprite
    RenderState plain;
    plain.material = g_defaultMaterial.get();
    plain.m[4] = 200;
    plain.m[5] = 400;
    DrawSpriteTinted(plain, tinted, 0xFF00FF00);
    DrawSpriteTinted(plain, nullptr, 0xFF00FF00);
    EXPECT_EQ(tinted->GetColor(3), 0xFF00FF00u);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(210, 410), kAnimBlack) << "blue times green";
    tinted->SetColor(kWhite);
    DrawSpriteTinted(plain, tinted, 0xFFFF00FF);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(210, 410), kAnimBlue);

    // Pixel centres, so that each line lights exactly its row or column.
    const hgeVector corners[4] = {hgeVector(500.5f, 500.5f), hgeVector(560.5f, 500.5f), hgeVector(560.5f, 540.5f),
                                  hgeVector(500.5f, 540.5f)};
    DrawQuadOutline(corners, kAnimRed, true);
    engine->Gfx_SetTransform();  // sends the lines (a line does not flush lines)
    for (const hgeVector& p : {hgeVector(530, 500), hgeVector(560, 520), hgeVector(530, 540), hgeVector(500, 520)})
        EXPECT_TRUE(LitNear(static_cast<int>(p.x), static_cast<int>(p.y), kAnimRed)) << p.x << "," << p.y;
    EXPECT_EQ(test::BackBufferPixel(530, 520), kAnimBlack);
}

}  // namespace
