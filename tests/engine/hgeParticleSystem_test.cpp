// The particle system: the description file read field by field, emission
// over time, lifetimes, seeded reproducibility, motion, and drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestKit.h"
#include "engine/render/hgeParticleSystem.h"
#include "engine/render/hgeSprite.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"

namespace {

constexpr uint32_t kParticleBlack = 0xFF000000;

// --------------------------------------------------------- description --

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutF32(std::vector<uint8_t>& bytes, size_t offset, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(bytes, offset, bits);
}

std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = test::ScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

struct FloatField {
    size_t offset;
    float hgeParticleSystemInfo::*member;
};

// Every float field with its place in the file, the colours apart.
const FloatField kFloatFields[] = {
    {8, &hgeParticleSystemInfo::lifetime},
    {12, &hgeParticleSystemInfo::particleLifeMin},
    {16, &hgeParticleSystemInfo::particleLifeMax},
    {20, &hgeParticleSystemInfo::direction},
    {24, &hgeParticleSystemInfo::spread},
    {32, &hgeParticleSystemInfo::speedMin},
    {36, &hgeParticleSystemInfo::speedMax},
    {40, &hgeParticleSystemInfo::gravityMin},
    {44, &hgeParticleSystemInfo::gravityMax},
    {48, &hgeParticleSystemInfo::radialAccelMin},
    {52, &hgeParticleSystemInfo::radialAccelMax},
    {56, &hgeParticleSystemInfo::tangentialAccelMin},
    {60, &hgeParticleSystemInfo::tangentialAccelMax},
    {64, &hgeParticleSystemInfo::sizeStart},
    {68, &hgeParticleSystemInfo::sizeEnd},
    {72, &hgeParticleSystemInfo::sizeVar},
    {76, &hgeParticleSystemInfo::spinStart},
    {80, &hgeParticleSystemInfo::spinEnd},
    {84, &hgeParticleSystemInfo::spinVar},
    {120, &hgeParticleSystemInfo::colorVar},
    {124, &hgeParticleSystemInfo::alphaVar},
};

// A record whose float at offset k is k + 0.25 (so every field differs),
// an emission of 77, the relative flag on with junk in its padding, and a
// junk pointer slot.
std::vector<uint8_t> DistinctRecord()
{
    std::vector<uint8_t> bytes(kParticleInfoFileSize, 0);
    for (size_t offset = 0; offset < kParticleInfoFileSize; offset += 4)
        PutF32(bytes, offset, static_cast<float>(offset) + 0.25f);
    PutU32(bytes, 0, 0xDEADBEEF);
    PutU32(bytes, 4, 77);
    PutU32(bytes, 28, 0xABCDEF01);  // low byte 1: relative; the rest is padding
    return bytes;
}

class ParticleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        loader = std::make_unique<rtest::DiskLoader>(engine);
    }

    HGE_Impl* engine = nullptr;
    std::unique_ptr<rtest::DiskLoader> loader;
};

TEST_F(ParticleFiles, TheDescriptionIsReadFieldByFieldAndTheSpriteReplacesThePointerSlot)
{
    const std::string path = WriteFile("fx.psi", DistinctRecord());
    hgeSprite sprite(nullptr, 0, 0, 4, 4);
    hgeParticleSystem ps(path.c_str(), &sprite);
    const hgeParticleSystemInfo& info = ps.GetInfo();

    EXPECT_EQ(info.sprite, &sprite);
    EXPECT_EQ(info.emission, 77);
    EXPECT_TRUE(info.relative);
    for (const FloatField& field : kFloatFields)
        EXPECT_EQ(info.*field.member, static_cast<float>(field.offset) + 0.25f) << "offset " << field.offset;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.colorStart[i], 88.25f + 4.0f * static_cast<float>(i)) << "start channel " << i;
        EXPECT_EQ(info.colorEnd[i], 104.25f + 4.0f * static_cast<float>(i)) << "end channel " << i;
    }
    EXPECT_EQ(ps.GetAge(), -2.0f) << "a new system is stopped";
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    EXPECT_EQ(ps.GetScale(), 1.0f);
}

TEST_F(ParticleFiles, AMissingOrShortFileLeavesAnInertSystem)
{
    std::vector<uint8_t> record = DistinctRecord();
    PutF32(record, 8, -1.0f);  // would emit for ever
    struct Case {
        const char* name;
        size_t bytes;  // of the record written; npos: no file at all
    };
    const Case cases[] = {{"missing", std::string::npos}, {"empty", 0}, {"one byte short", 127}};
    for (const Case& c : cases) {
        std::string path = test::ScratchRoot() + "/no-such-file.psi";
        if (c.bytes != std::string::npos)
            path = WriteFile("short.psi", std::vector<uint8_t>(record.begin(), record.begin() + c.bytes));
        hgeSprite sprite(nullptr, 0, 0, 4, 4);
        hgeParticleSystem ps(path.c_str(), &sprite);
        EXPECT_EQ(ps.GetInfo().emission, 0) << c.name;
        EXPECT_EQ(ps.GetInfo().lifetime, 0.0f) << c.name;
        EXPECT_FALSE(ps.GetInfo().relative) << c.name;
        EXPECT_EQ(ps.GetInfo().sprite, &sprite) << c.name;
        ps.Fire();
        for (int i = 0; i < 10; ++i)
            ps.Update(0.1f);
        EXPECT_EQ(ps.GetParticlesAlive(), 0) << c.name;
    }
}

// ---------------------------------------------------------- simulation --

// A description whose particles live long and stand still unless a test
// says otherwise.
hgeParticleSystemInfo StillInfo(int emission, float lifetime)
{
    hgeParticleSystemInfo info;
    info.emission = emission;
    info.lifetime = lifetime;
    info.particleLifeMin = 100.0f;
    info.particleLifeMax = 100.0f;
    info.sizeStart = info.sizeEnd = 1.0f;
    for (int i = 0; i < 4; ++i)
        info.colorStart[i] = info.colorEnd[i] = 1.0f;
    return info;
}

class ParticleSimulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        engine->Random_Seed(20261216);
    }

    HGE_Impl* engine = nullptr;
};

TEST_F(ParticleSimulation, HalfParticlesAreCarriedToTheNextUpdate)
{
    hgeParticleSystem ps(StillInfo(10, -1.0f));
    ps.Fire();
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        ps.Update(0.05f);
        counts.push_back(ps.GetParticlesAlive());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(ParticleSimulation, ASystemNeverFiredEmitsNothing)
{
    hgeParticleSystem ps(StillInfo(100, -1.0f));
    for (int i = 0; i < 5; ++i)
        ps.Update(0.1f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    EXPECT_EQ(ps.GetAge(), -2.0f);
}

TEST_F(ParticleSimulation, AnEndlessSystemEmitsUntilStopped)
{
    hgeParticleSystem ps(StillInfo(10, -1.0f));
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), -1.0f);
    for (int i = 0; i < 50; ++i)
        ps.Update(0.1f);
    EXPECT_EQ(ps.GetParticlesAlive(), 50);
    ps.Stop();
    ps.Update(1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 50) << "stopping keeps the live particles";
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

TEST_F(ParticleSimulation, ALimitedLifetimeEndsEmissionAndTheParticlesLiveOn)
{
    hgeParticleSystemInfo info = StillInfo(10, 2.0f);
    info.particleLifeMin = info.particleLifeMax = 3.0f;
    hgeParticleSystem ps(info);
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), 0.0f);
    for (int i = 0; i < 19; ++i)
        ps.Update(0.1f);
    EXPECT_GE(ps.GetAge(), 0.0f) << "still emitting before 2 s";
    const int beforeEnd = ps.GetParticlesAlive();
    EXPECT_GE(beforeEnd, 18);
    ps.Update(0.2f);  // 2.1 s: the lifetime is over
    EXPECT_EQ(ps.GetAge(), -2.0f);
    const int atEnd = ps.GetParticlesAlive();
    ps.Update(0.5f);
    EXPECT_EQ(ps.GetParticlesAlive(), atEnd) << "no new particles, the old ones live on";
    ps.Update(0.6f);  // the first ones pass 3 s
    EXPECT_LT(ps.GetParticlesAlive(), atEnd);
    EXPECT_GT(ps.GetParticlesAlive(), 0);
    ps.Update(3.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

TEST_F(ParticleSimulation, At500ParticlesNoneIsMadeAndTheRemainderStillDrops)
{
    hgeParticleSystem ps(StillInfo(6005, -1.0f));
    ps.Fire();
    ps.Update(0.1f);  // 600.5 wanted
    EXPECT_EQ(ps.GetParticlesAlive(), hgeParticleSystem::kMaxParticles);

    // Only the half particle is carried, not the hundreds that found no room.
    ps.Stop(true);
    ps.GetInfo().emission = 5;
    ps.Fire();
    ps.Update(0.1f);
    EXPECT_EQ(ps.GetParticlesAlive(), 1);
}

// Positions of every live particle after a run with moves, as bytes.
std::vector<float> RunMovingEmitter(HGE_Impl* engine, uint32_t seed)
{
    engine->Random_Seed(seed);
    hgeParticleSystemInfo info = StillInfo(40, -1.0f);
    info.particleLifeMin = 0.3f;
    info.particleLifeMax = 1.5f;
    info.spread = 6.28f;
    info.speedMin = 20.0f;
    info.speedMax = 90.0f;
    info.gravityMin = -5.0f;
    info.gravityMax = 30.0f;
    info.radialAccelMin = -10.0f;
    info.radialAccelMax = 10.0f;
    info.tangentialAccelMin = 0.0f;
    info.tangentialAccelMax = 15.0f;
    info.relative = true;
    hgeParticleSystem ps(info);
    ps.FireAt(300.0f, 200.0f);
    for (int i = 0; i < 40; ++i) {
        ps.MoveTo(300.0f + 3.0f * static_cast<float>(i), 200.0f);
        ps.Update(0.033f);
    }
    std::vector<float> out;
    for (int i = 0; i < ps.GetParticlesAlive(); ++i) {
        out.push_back(ps.GetParticle(i)->location.x);
        out.push_back(ps.GetParticle(i)->location.y);
    }
    return out;
}

TEST_F(ParticleSimulation, ASeededRunMakesTheSameParticlesEveryTime)
{
    const std::vector<float> first = RunMovingEmitter(engine, 777);
    const std::vector<float> second = RunMovingEmitter(engine, 777);
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunMovingEmitter(engine, 778)) << "another seed, other particles";
}

TEST_F(ParticleSimulation, MovingAStoppedSystemDoesNotStreakTheFirstEmission)
{
    hgeParticleSystem ps(StillInfo(100, -1.0f));
    ps.MoveTo(500.0f, 400.0f);
    ps.Fire();
    ps.Update(0.1f);
    ASSERT_EQ(ps.GetParticlesAlive(), 10);
    for (int i = 0; i < ps.GetParticlesAlive(); ++i) {
        const hgeVector& at = ps.GetParticle(i)->location;
        EXPECT_NEAR(at.x, 500.0f, 2.0f);
        EXPECT_NEAR(at.y, 400.0f, 2.0f);
    }

    // A running system emits along the way it moved.
    ps.Stop(true);
    ps.FireAt(0.0f, 0.0f);
    ps.MoveTo(1000.0f, 0.0f);
    ps.Update(0.1f);
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < ps.GetParticlesAlive(); ++i) {
        minX = std::min(minX, ps.GetParticle(i)->location.x);
        maxX = std::max(maxX, ps.GetParticle(i)->location.x);
    }
    EXPECT_LT(minX, 400.0f);
    EXPECT_GT(maxX, 600.0f);
}

TEST_F(ParticleSimulation, MovingWithTheParticlesShiftsEveryLiveParticle)
{
    hgeParticleSystem ps(StillInfo(100, -1.0f));
    ps.FireAt(10.0f, 10.0f);
    ps.Update(0.05f);
    ASSERT_EQ(ps.GetParticlesAlive(), 5);
    const hgeVector before = ps.GetParticle(3)->location;
    ps.MoveTo(110.0f, 60.0f, true);
    EXPECT_FLOAT_EQ(ps.GetParticle(3)->location.x, before.x + 100.0f);
    EXPECT_FLOAT_EQ(ps.GetParticle(3)->location.y, before.y + 50.0f);
    ps.Update(0.05f);  // the moved emitter does not streak: all new ones near it
    for (int i = 5; i < ps.GetParticlesAlive(); ++i)
        EXPECT_NEAR(ps.GetParticle(i)->location.x, 110.0f, 2.0f);
}

TEST_F(ParticleSimulation, ParticlesAccelerateGrowSpinAndFadeOverTheirLives)
{
    hgeParticleSystemInfo info = StillInfo(2, -1.0f);
    info.particleLifeMin = info.particleLifeMax = 2.0f;
    info.gravityMin = info.gravityMax = 10.0f;
    info.sizeStart = 1.0f;
    info.sizeEnd = 3.0f;
    info.spinStart = 0.0f;
    info.spinEnd = 4.0f;
    info.colorStart[0] = 1.0f;
    info.colorEnd[0] = 0.0f;
    info.colorStart[3] = 1.0f;
    info.colorEnd[3] = 0.5f;
    hgeParticleSystem ps(info);
    ps.FireAt(100.0f, 100.0f);
    ps.Update(0.5f);  // one particle, made at the end of the update
    ASSERT_EQ(ps.GetParticlesAlive(), 1);
    const hgeParticle born = *ps.GetParticle(0);
    EXPECT_EQ(born.size, 1.0f) << "no variation: the start values";
    EXPECT_EQ(born.color[0], 1.0f);

    ps.Update(0.5f);
    const hgeParticle& p = *ps.GetParticle(0);
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    EXPECT_FLOAT_EQ(p.velocity.y, 5.0f) << "gravity pulls down the screen";
    EXPECT_FLOAT_EQ(p.location.y, born.location.y + 2.5f);
    EXPECT_FLOAT_EQ(p.location.x, born.location.x);
    EXPECT_FLOAT_EQ(p.size, 1.5f);
    EXPECT_FLOAT_EQ(p.spin, 1.0f);
    EXPECT_FLOAT_EQ(p.color[0], 0.75f);
    EXPECT_FLOAT_EQ(p.color[3], 0.875f);
}

TEST_F(ParticleSimulation, RadialAccelerationPushesAwayAndTangentialTurns)
{
    struct Case {
        float radial;
        float tangential;
        float alongAway;  // expected velocity along the way out from the emitter
        float alongTurn;  // and along that way turned a quarter clockwise on screen
    };
    const Case cases[] = {{40.0f, 0.0f, 4.0f, 0.0f}, {-40.0f, 0.0f, -4.0f, 0.0f}, {0.0f, 40.0f, 0.0f, 4.0f}};
    for (const Case& c : cases) {
        hgeParticleSystemInfo info = StillInfo(20, -1.0f);
        info.radialAccelMin = info.radialAccelMax = c.radial;
        info.tangentialAccelMin = info.tangentialAccelMax = c.tangential;
        hgeParticleSystem ps(info);
        ps.FireAt(100.0f, 100.0f);
        ps.Update(0.05f);
        ASSERT_EQ(ps.GetParticlesAlive(), 1);
        hgeVector away = ps.GetParticle(0)->location - hgeVector(100.0f, 100.0f);
        away *= 1.0f / away.Length();
        const hgeVector turn(-away.y, away.x);
        ps.Update(0.1f);
        const hgeVector v = ps.GetParticle(0)->velocity;
        EXPECT_NEAR(v.Dot(away), c.alongAway, 0.02f) << c.radial << " " << c.tangential;
        EXPECT_NEAR(v.Dot(turn), c.alongTurn, 0.02f) << c.radial << " " << c.tangential;
    }
}

TEST_F(ParticleSimulation, TheBoundingBoxFollowsTheParticlesAndTheScale)
{
    hgeParticleSystem ps(StillInfo(100, -1.0f));
    hgeRect box;
    ps.FireAt(100.0f, 50.0f);
    ps.Update(0.1f);
    ps.GetBoundingBox(&box);
    EXPECT_TRUE(box.IsClean()) << "not maintained unless asked";

    ps.TrackBoundingBox(true);
    ps.Update(0.1f);
    ps.GetBoundingBox(&box);
    ASSERT_FALSE(box.IsClean());
    EXPECT_GE(box.x1, 98.0f);
    EXPECT_LE(box.x2, 102.0f);
    EXPECT_GE(box.y1, 48.0f);
    EXPECT_LE(box.y2, 52.0f);
    EXPECT_LT(box.x1, box.x2);

    ps.SetScale(2.0f);
    hgeRect scaled;
    ps.GetBoundingBox(&scaled);
    EXPECT_FLOAT_EQ(scaled.x1, box.x1 * 2.0f);
    EXPECT_FLOAT_EQ(scaled.y2, box.y2 * 2.0f);

    ps.Stop(true);
    ps.GetBoundingBox(&box);
    EXPECT_TRUE(box.IsClean());
}

TEST_F(ParticleSimulation, ACopyTakesTheLiveParticlesAlong)
{
    hgeParticleSystem ps(StillInfo(100, -1.0f));
    ps.FireAt(30.0f, 40.0f);
    ps.Update(0.1f);
    hgeParticleSystem copy(ps);
    ASSERT_EQ(copy.GetParticlesAlive(), 10);
    EXPECT_EQ(copy.GetParticle(7)->location, ps.GetParticle(7)->location);
    EXPECT_EQ(copy.GetAge(), -1.0f);
    ps.Stop(true);
    EXPECT_EQ(copy.GetParticlesAlive(), 10) << "the copy has particles of its own";
}

// ------------------------------------------------------------- drawing --

class ParticleDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        engine->Random_Seed(5);
        sprite = std::make_unique<hgeSprite>(nullptr, 0, 0, 16, 16);
        rtest::BeginPlainScene(engine, kParticleBlack);
    }
    void TearDown() override
    {
        if (engine)
            engine->Gfx_EndScene();
    }

    // One still particle at (200, 200) drawn with a green 16 x 16 sprite.
    uint32_t DrawOne(float startRed, const int* alpha)
    {
        engine->Gfx_Clear(kParticleBlack);
        hgeParticleSystemInfo info = StillInfo(10, -1.0f);
        info.sprite = sprite.get();
        info.colorStart[0] = info.colorEnd[0] = startRed;
        info.colorStart[1] = info.colorEnd[1] = 0.0f;
        info.colorStart[2] = info.colorEnd[2] = 0.0f;
        hgeParticleSystem ps(info);
        ps.FireAt(200.0f, 200.0f);
        ps.Update(0.1f);
        EXPECT_EQ(ps.GetParticlesAlive(), 1);
        ps.Render(alpha);
        EXPECT_EQ(sprite->GetColor(0), 0xFF00FF00u) << "the sprite's colour is put back";
        EXPECT_EQ(sprite->GetColor(3), 0xFF00FF00u);
        return test::BackBufferPixel(200, 200);
    }

    HGE_Impl* engine = nullptr;
    std::unique_ptr<hgeSprite> sprite;
};

TEST_F(ParticleDrawing, ParticlesTakeTheirOwnColourOrKeepTheSprites)
{
    sprite->SetHotSpot(8, 8);
    sprite->SetColor(0xFF00FF00);
    EXPECT_EQ(DrawOne(1.0f, nullptr), 0xFFFF0000u) << "the particle's red";
    EXPECT_EQ(DrawOne(-1.0f, nullptr), 0xFF00FF00u) << "a negative red keeps the sprite's green";
    const int invisible = 0;
    EXPECT_EQ(DrawOne(1.0f, &invisible) & 0xFFFFFF, 0u) << "the given alpha replaces the particle's";
}

TEST_F(ParticleDrawing, TheOffsetAndScaleMoveWhereParticlesAreDrawn)
{
    sprite->SetHotSpot(8, 8);
    sprite->SetColor(0xFF0000FF);
    hgeParticleSystemInfo info = StillInfo(10, -1.0f);
    info.sprite = sprite.get();
    info.colorStart[0] = info.colorEnd[0] = -1.0f;
    hgeParticleSystem ps(info);
    ps.FireAt(100.0f, 100.0f);
    ps.Update(0.1f);
    ps.SetScale(2.0f);
    ps.Transpose(50.0f, 30.0f);
    ps.Render();
    // Drawn about (250, 230), the sprite twice its size.
    EXPECT_EQ(test::BackBufferPixel(250, 230), 0xFF0000FFu);
    EXPECT_EQ(test::BackBufferPixel(250, 240), 0xFF0000FFu) << "twice the size";
    EXPECT_EQ(test::BackBufferPixel(100, 100), kParticleBlack);
}

TEST_F(ParticleDrawing, NoSpriteDrawsNothing)
{
    hgeParticleSystem ps(StillInfo(10, -1.0f));
    ps.FireAt(200.0f, 200.0f);
    ps.Update(0.1f);
    ps.Render();
    EXPECT_EQ(test::BackBufferPixel(200, 200), kParticleBlack);
}

}  // namespace
