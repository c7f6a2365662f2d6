// The sprite effects: their state machines after simulated time, what
// they draw, and when they let their owners drop them.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneDrawKit.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CSpriteEffect.h"

namespace {

class SpriteEffects : public scenekit::DrawBench {
protected:
    // Steps the effect n times by dt, the engine's frame delta with it.
    void Run(CSpriteEffect& effect, int n, float dt)
    {
        scenekit::TimerDeltas deltas(engine, dt);
        for (int k = 0; k < n; ++k)
            effect.Update(dt);
    }
    // A found-object effect as a world object makes it, on the sprite.
    static intrusive_ptr<CScaleFadeEffect> Found(hgeSprite* sprite, float factor)
    {
        return intrusive_ptr<CScaleFadeEffect>(new CScaleFadeEffect(
            sprite, factor, 350.5f, 500.0f, nullptr, nullptr, nullptr, 10.0f, 255.0f, 0.0f, 0.0f, 999999.0f, 3.0f,
            false));
    }
};

TEST_F(SpriteEffects, DrawAtLowersTheSpritesAlphaForGood)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<CSpriteEffect> effect(new CSpriteEffect(sprite));
    EffectDrawInfo info;
    effect->DrawAt(100.0f, 100.0f, 0.0f, &info, 1.0f, 100.0f, false);
    EXPECT_EQ(sprite->GetColor() >> 24, 100u);
    EXPECT_EQ(info.color, 0x64FFFFFFu);
    EXPECT_EQ(info.x, 100.0f);
    EXPECT_NEAR(static_cast<int>(Pixel(104, 104) & 0xFF), 100, 2);

    effect->m_position = hgeVector(200.0f, 100.0f);
    effect->RenderTree(DefaultState(), 1);  // Render: at its position, alpha 255
    EXPECT_EQ(sprite->GetColor() >> 24, 100u);
    EXPECT_NEAR(static_cast<int>(Pixel(204, 104) & 0xFF), 100, 2);
    EXPECT_TRUE(effect->IsFinished());
}

TEST_F(SpriteEffects, ScaleEffectScalesAboutTheCentreAndEndsAfterOneUpdate)
{
    hgeSprite* sprite = MakeSprite(20, 20);
    CScaleEffect effect(sprite, 120.0f, 700.0f);
    effect.m_fCurrentPercent = 50.0f;
    effect.DrawAt(100.0f, 100.0f, 0.0f, nullptr, 1.0f, 255.0f, false);
    EXPECT_EQ(LitRun(110, 90, 130), std::make_pair(105, 114));
    EXPECT_FALSE(effect.IsFinished());
    effect.Update(0.0f);
    EXPECT_TRUE(effect.IsFinished());
}

TEST_F(SpriteEffects, ScaleFadeAtExactlyFullSizeLeavesThePulseAtOnce)
{
    struct Case {
        bool fadeOut;
        bool centre;
        int state;
    };
    hgeSprite* sprite = MakeSprite(8, 8);
    for (Case c : {Case{true, false, CScaleFadeEffect::kFadingOut}, Case{false, true, CScaleFadeEffect::kFlightStart},
                   Case{false, false, CScaleFadeEffect::kFlying}}) {
        intrusive_ptr<CScaleFadeEffect> effect = Found(sprite, 1.0f);
        effect->m_bFadeOutAtEnd = c.fadeOut;
        effect->m_bCentreOnTarget = c.centre;
        effect->m_position = hgeVector(30.0f, 40.0f);
        Run(*effect, 1, 0.01f);
        EXPECT_EQ(effect->m_nState, CScaleFadeEffect::kPulseDown);
        EXPECT_EQ(effect->m_fPulseTimer, 0.0f);
        Run(*effect, 1, 0.01f);
        EXPECT_EQ(effect->m_nState, c.state);
        if (!c.fadeOut) {
            EXPECT_EQ(effect->m_flightStart, hgeVector(30.0f, 40.0f));
        }
    }
}

TEST_F(SpriteEffects, ScaleFadeGrowsPulsesAndFadesOut)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<CScaleFadeEffect> effect = Found(sprite, 1.2f);
    effect->m_bFadeOutAtEnd = true;
    // Growing at speed / 3 (116.8 %) per second: 120 % on the fourth step.
    scenekit::TimerDeltas deltas(engine, 0.05f);
    int steps = 0;
    while (effect->m_nState == CScaleFadeEffect::kGrow && steps < 100) {
        effect->Update(0.05f);
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(effect->m_fCurrentScale, 120.0f);
    EXPECT_EQ(effect->m_nState, CScaleFadeEffect::kPulseDown);
    EXPECT_FLOAT_EQ(effect->m_fPulseTimer, 1.7f);

    // It pulses until its 1.7 s timer comes within 1 of zero (the approach
    // snaps there), then fades out where it stands.
    steps = 0;
    while (effect->m_nState != CScaleFadeEffect::kFadingOut && steps < 100) {
        EXPECT_TRUE(effect->m_nState == CScaleFadeEffect::kPulseDown ||
                    effect->m_nState == CScaleFadeEffect::kPulseUp);
        effect->Update(0.05f);
        ++steps;
    }
    EXPECT_EQ(steps, 15);
    while (effect->m_nState == CScaleFadeEffect::kFadingOut && steps < 200) {
        effect->Update(0.05f);
        ++steps;
    }
    EXPECT_EQ(effect->m_nState, CScaleFadeEffect::kFinished);
    EXPECT_EQ(effect->m_fAlpha, 0.0f);
    EXPECT_TRUE(effect->IsFinished());
}

TEST_F(SpriteEffects, PulseTimerWinsOverTheLowPointInTheSameStep)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<CScaleFadeEffect> effect = Found(sprite, 1.2f);
    effect->m_nState = CScaleFadeEffect::kPulseDown;
    effect->m_fCurrentScale = 110.5f;  // within 1 of the low point (110)
    effect->m_fPulseTimer = 0.005f;    // within 0.01 of 0
    Run(*effect, 1, 0.01f);
    EXPECT_FLOAT_EQ(effect->m_fCurrentScale, 110.0f);
    EXPECT_EQ(effect->m_nState, CScaleFadeEffect::kFlying);
}

TEST_F(SpriteEffects, FlightShrinksLargePicturesToTheMaximumSize)
{
    hgeSprite* sprite = MakeSprite(120, 80);
    intrusive_ptr<CScaleFadeEffect> effect(new CScaleFadeEffect(sprite, 1.4f, 350.0f, 500.0f, nullptr, nullptr,
                                                                nullptr, 10.0f, 255.0f, 0.0f, 0.0f, 50.0f, 1.35f, true));
    effect->m_nState = CScaleFadeEffect::kFlyingShrinking;
    Run(*effect, 50, 0.1f);
    EXPECT_NEAR(effect->m_fCurrentScale, 50.0f / 120.0f * 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(effect->m_fExtraRotation, 1.83f);
}

TEST_F(SpriteEffects, FlightEndsOnArrivalAndFadesNearTheTarget)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    const hgeVector target(400.0f, 100.0f);
    struct Case {
        float startX;
        float dt;    // 333 * dt pixels a draw
        bool fades;  // the path comes closer than 200 before the end
    };
    for (Case c : {Case{100.0f, 0.1f, true}, Case{150.0f, 1.0f, false}}) {
        intrusive_ptr<CScaleFadeEffect> effect(new CScaleFadeEffect(
            sprite, 1.0f, 350.0f, 500.0f, nullptr, nullptr, &target, 10.0f, 255.0f, 0.0f, 0.0f, 999999.0f, 1.0f, false));
        effect->m_bFadeOutAtEnd = true;  // so that only full alpha ends a plain flight
        effect->m_nState = CScaleFadeEffect::kFlying;
        effect->m_position = hgeVector(c.startX, 100.0f);
        effect->m_fCurrentFlightSpeed = 1.0f;
        scenekit::TimerDeltas deltas(engine, c.dt);
        float lowest = 255.0f;
        for (int k = 0; k < 40 && !effect->IsFinished(); ++k) {
            effect->DrawAt(0.0f, 0.0f, 0.0f, nullptr, 1.0f, 255.0f, false);
            if (!effect->IsFinished())
                lowest = std::min(lowest, effect->m_fAlpha);
        }
        if (c.fades) {
            EXPECT_LT(lowest, 255.0f);
            EXPECT_FALSE(effect->IsFinished());  // faded, fade-out asked: it stays in flight
        } else {
            EXPECT_TRUE(effect->IsFinished());
            EXPECT_EQ(effect->m_position, target);
            EXPECT_EQ(effect->m_fLingerTime, 3.0f);
            EXPECT_FLOAT_EQ(effect->m_fCurrentScale, 1.0f);  // divided by 100 on arrival
        }
    }
}

TEST_F(SpriteEffects, ParticleEffectFadesItsSpriteByTheSpeedText)
{
    hgeSprite* sprite = MakeSprite(8, 8);
    intrusive_ptr<CParticleEffect> effect(new CParticleEffect(sprite, "no such effect", hgeVector(1.0f, 2.0f), "250"));
    EXPECT_EQ(effect->m_nState, CScaleFadeEffect::kParticles);
    EXPECT_EQ(effect->m_nParticle, -1);
    EXPECT_EQ(effect->m_particleOffset, hgeVector(5.0f, 6.0f));  // plus half the sprite
    EXPECT_EQ(effect->m_fFadeSpeed, 250.0f);
    effect->Update(1.0f);
    EXPECT_FLOAT_EQ(effect->m_fAlphaFactor, 0.75f);
    EXPECT_FALSE(effect->IsFinished());
    effect->Update(4.0f);
    EXPECT_EQ(effect->m_fAlphaFactor, 0.0f);
    EXPECT_TRUE(effect->IsFinished());  // no live particles, faded: the sprite is dropped
    EXPECT_EQ(effect->GetSprite(), nullptr);

    CParticleEffect defaults(sprite, nullptr, hgeVector(), "");
    EXPECT_EQ(defaults.m_fFadeSpeed, 500.0f);
}

TEST_F(SpriteEffects, TriangleEffectProgressAndPicture)
{
    hgeSprite* oldSprite = MakeSprite(20, 10, 0xFFFF0000u);
    hgeSprite* newSprite = MakeSprite(20, 10, 0xFF0000FFu);
    CTriangleScaleEffect slow(oldSprite, newSprite, 0.3f);  // too slow: 1 % a second
    slow.Update(2.0f);
    EXPECT_FLOAT_EQ(slow.m_fProgress, 2.0f);

    CTriangleScaleEffect effect(oldSprite, newSprite, 50.0f);
    effect.Update(1.0f);
    EXPECT_FALSE(effect.IsFinished());
    // Half way: the new picture covers the left half, the old one is
    // squeezed into the right half.
    effect.DrawAt(100.0f, 100.0f, 0.0f, nullptr, 1.0f, 255.0f, false);
    EXPECT_EQ(Pixel(104, 105), 0x0000FFu);
    EXPECT_EQ(Pixel(115, 105), 0xFF0000u);
    EXPECT_EQ(LitRun(105, 90, 140), std::make_pair(100, 119));
    effect.Update(1.5f);
    EXPECT_TRUE(effect.IsFinished());
    EXPECT_EQ(effect.m_fProgress, 100.0f);

    CTriangleScaleEffect missing(oldSprite, nullptr, 50.0f);
    missing.Update(0.0f);
    EXPECT_TRUE(missing.IsFinished());
}

TEST_F(SpriteEffects, WinkingSwingsTheSpritesAlphaAndNeverEnds)
{
    hgeSprite* sprite = MakeSprite(4, 4);
    CWinkingEffect wink(sprite);
    wink.m_fAlphaA = 100.0f;
    wink.m_fAlphaB = 200.0f;
    wink.m_fAlpha = 150.0f;
    wink.m_fSpeed = 100.0f;
    const int alphas[] = {125, 100, 125, 150, 175, 200, 175};
    for (int expected : alphas) {
        Run(wink, 1, 0.25f);
        EXPECT_EQ(static_cast<int>(sprite->GetColor(2) >> 24), expected);
    }
    EXPECT_EQ(sprite->GetColor() & 0x00FFFFFFu, 0x00FFFFFFu);
    EXPECT_TRUE(wink.IsFinished());
}

}  // namespace
