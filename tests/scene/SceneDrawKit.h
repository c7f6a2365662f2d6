// A drawing bench for the scene objects' tests: the shared engine with an
// open scene cleared to black, the default material, and textures and
// sprites that go away with the bench.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/render/hgeSprite.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TextureMaker.h"

namespace scenekit {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class DrawBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        if (!g_defaultMaterial) {
            g_defaultMaterial = std::make_unique<STDMaterial>();
            ownMaterial = true;
        }
        ASSERT_TRUE(engine->Gfx_BeginScene());
        inScene = true;
        engine->Gfx_SetClipping();
        engine->Gfx_SetTransform();
        engine->Gfx_Clear(kBlack);
    }
    void TearDown() override
    {
        if (inScene)
            engine->Gfx_EndScene();
        sprites.clear();
        for (HTEXTURE t : textures)
            engine->Texture_Free(t);
        if (ownMaterial)
            g_defaultMaterial.reset();
    }

    // A w x h sprite of one colour (0xAARRGGBB), or made by colour(x, y).
    template <typename Fn>
    hgeSprite* MakeSprite(int w, int h, Fn colour)
    {
        HTEXTURE tex = test::MakeTexture(engine, w, h, colour);
        EXPECT_NE(tex, nullptr);
        textures.push_back(tex);
        sprites.push_back(std::make_unique<hgeSprite>(tex, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)));
        return sprites.back().get();
    }
    hgeSprite* MakeSprite(int w, int h, uint32_t colour = kWhite)
    {
        return MakeSprite(w, h, [colour](int, int) { return colour; });
    }

    static RenderState DefaultState()
    {
        RenderState s;
        s.material = g_defaultMaterial.get();
        return s;
    }
    // 0xRRGGBB of a back-buffer pixel, after sending what is batched.
    static uint32_t Pixel(int x, int y)
    {
        test::FlushBatch();
        return test::BackBufferPixel(x, y) & 0x00FFFFFFu;
    }
    // The lit columns of a row between x0 and x1: first and last, -1 if none.
    static std::pair<int, int> LitRun(int y, int x0, int x1)
    {
        test::FlushBatch();
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x) {
            if ((test::BackBufferPixel(x, y) & 0x00FFFFFFu) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last};
    }

    HGE_Impl* engine = nullptr;
    bool inScene = false;
    bool ownMaterial = false;
    std::vector<HTEXTURE> textures;
    std::vector<std::unique_ptr<hgeSprite>> sprites;
};

// Sets engine timer deltas for a test and puts them back.
class TimerDeltas {
public:
    TimerDeltas(HGE_Impl* engine, float delta) : m_engine(engine)
    {
        for (int t = 0; t < 2; ++t) {
            m_saved[t] = engine->Timer_GetDelta(t);
            engine->Timer_SetDelta(delta, t);
        }
    }
    ~TimerDeltas()
    {
        for (int t = 0; t < 2; ++t)
            m_engine->Timer_SetDelta(m_saved[t], t);
    }
    void Set(float delta)
    {
        for (int t = 0; t < 2; ++t)
            m_engine->Timer_SetDelta(delta, t);
    }

private:
    HGE_Impl* m_engine;
    float m_saved[2] = {0.0f, 0.0f};
};

}  // namespace scenekit
