// Our particle library through the Magic_* calls, each test on a library of
// its own (installed for the test), so the game's one library is untouched.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/particles/MagicLibraryLocal.h"
#include "support/RecordingMagicLibrary.h"

namespace {

// Emitter "plain": 100 births a second, straight up at 100 units/s, 10 s
// life. "once": a one-shot of 500 ms whose particles live 200 ms.
// "warm": shown from 1 s on. "types": an intense and a plain type.
const char* const kMagicTestFile = R"(<particle_effects atlas="fx.png" atlas_width="64" atlas_height="32">
  <emitter name="plain" duration="1000" seed="5">
    <particle name="dot" rect="16 0 8 4" rate="100" life="10000 10000" angle="90" speed="100 100" cap="1000"/>
  </emitter>
  <folder name="outer">
    <emitter name="once" duration="500" loop="0">
      <particle name="dot" rect="0 0 8 8" rate="100" life="200 200"/>
    </emitter>
    <folder name="inner">
      <emitter name="warm" duration="2000" interval1="1000">
        <particle name="dot" rect="0 0 8 8" rate="50" life="5000 5000" speed="20 40" spread="360"/>
      </emitter>
    </folder>
    <emitter name="types" duration="1000">
      <particle name="glow" rect="0 0 8 8" intense="1" rate="10" life="5000 5000"/>
      <particle name="spark" rect="8 0 8 8" rate="20" life="5000 5000"/>
    </emitter>
  </folder>
</particle_effects>)";

class MagicLibraryTest : public ::testing::Test {
protected:
    MagicLibraryTest() : use(&lib) {}

    int Open(const char* text = kMagicTestFile) { return Magic_OpenFileInMemory(text, std::strlen(text)); }
    int Load(const char* path)
    {
        const int file = Open();
        const int emitter = Magic_LoadEmitter(file, path);
        Magic_CloseFile(file);
        return emitter;
    }
    std::vector<MagicParticle> Particles(int emitter, int type = 0)
    {
        std::vector<MagicParticle> out;
        MagicParticle p;
        Magic_LockParticlesType(emitter, type);
        while (Magic_GetNextParticle(&p) == kMagicSuccess)
            out.push_back(p);
        Magic_UnlockParticlesType();
        return out;
    }
    // The pending atlas changes, with copies of their texts and data (the
    // library's own stay valid only until the next change is asked for).
    struct Change {
        int kind, atlas, x, y, width, height;
        std::string file, data;
    };
    std::vector<Change> Changes()
    {
        std::vector<Change> out;
        MagicAtlasChange c;
        while (Magic_GetNextAtlasChange(&c) == kMagicSuccess)
            out.push_back({c.kind, c.atlas, c.x, c.y, c.width, c.height, c.file,
                           c.data ? std::string(c.data, c.length) : std::string()});
        return out;
    }

    MagicLibraryLocal lib;
    MagicLibraryInstall use;
};

TEST_F(MagicLibraryTest, HandlesStartAtOneAndFreedOnesAreTakenAgain)
{
    const int file = Open();
    EXPECT_EQ(file, 1);
    const int a = Magic_LoadEmitter(file, "plain");
    const int b = Magic_LoadEmitter(file, "outer/once");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Magic_UnloadEmitter(a);
    EXPECT_EQ(Magic_DuplicateEmitter(b), 1);
    EXPECT_EQ(Magic_LoadEmitter(file, "nothing"), 0);
    EXPECT_EQ(Magic_LoadEmitter(file, "outer/nothing"), 0);
}

TEST_F(MagicLibraryTest, HandlesThatNameNothingAreIgnored)
{
    const int emitter = Load("plain");
    for (int bad : {0, -1, emitter + 1, 1000}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Magic_Update(bad, 100.0));
        EXPECT_EQ(Magic_SetEmitterPosition(bad, 1, 2), kMagicError);
        EXPECT_EQ(Magic_DuplicateEmitter(bad), 0);
        EXPECT_EQ(Magic_UnloadEmitter(bad), kMagicError);
        EXPECT_EQ(Magic_GetEmitterID(bad), 0u);
        MagicBatch batch;
        EXPECT_EQ(Magic_CreateFirstRenderedParticlesList(bad, &batch), kMagicError);
        EXPECT_EQ(batch.count, 0);
        EXPECT_EQ(Magic_LockParticlesType(bad, 0), kMagicError);
        EXPECT_EQ(Magic_SetCurrentFolder(bad, ".."), kMagicError);
        MagicFindRecord find;
        EXPECT_EQ(Magic_FindFirst(bad, &find, kMagicFindAll), nullptr);
    }
    EXPECT_EQ(Magic_GetParticlesCount(emitter), 0);
}

TEST_F(MagicLibraryTest, RefusedFilesGiveNoHandle)
{
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"", 0},
        {"<particle_effects><emitter", kMagicError},
        {"<effects/>", kMagicUnknown},
        {R"(<particle_effects><emitter name="e"/></particle_effects>)", kMagicError},   // no type
        {R"(<particle_effects><emitter name="e"><particle rate="1:5 0:2"/></emitter></particle_effects>)",
         kMagicError},   // curve going back in time
        {R"(<particle_effects atlas="a.png" atlas_width="8" atlas_height="8"><emitter name="e">)"
         R"(<particle rect="4 4 8 8"/></emitter></particle_effects>)",
         kMagicError},   // picture outside the atlas
        {R"(<particle_effects><emitter name="e"><particle colour="fff"/></emitter></particle_effects>)",
         kMagicError},
        {R"(<particle_effects><emitter name="e"><particle life="5 x"/></emitter></particle_effects>)",
         kMagicError},
        {R"(<particle_effects><sprite name="e"/></particle_effects>)", kMagicError},
        {R"(<particle_effects><emitter name="e"><particle rect="1e20 0 8 8"/></emitter></particle_effects>)",
         kMagicError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Magic_OpenFileInMemory(c.text, std::strlen(c.text)), c.result);
    }
    // Nothing was kept: the next good file still gets handle 1.
    EXPECT_EQ(Open(), 1);
}

// The way the particle layer walks a file: depth first, each folder's
// search kept in its own record while the nested ones run.
void WalkEffectFolder(int file, const char* folder, std::vector<std::string>* loaded, const std::string& prefix)
{
    ASSERT_EQ(Magic_SetCurrentFolder(file, folder), kMagicSuccess);
    MagicFindRecord find;
    for (const char* name = Magic_FindFirst(file, &find, kMagicFindAll); name; name = Magic_FindNext(file, &find)) {
        if (find.kind == kMagicEntryFolder)
            WalkEffectFolder(file, name, loaded, prefix + name + "/");
        else if (Magic_LoadEmitter(file, name) != 0)
            loaded->push_back(prefix + name);
    }
    ASSERT_EQ(Magic_SetCurrentFolder(file, ".."), kMagicSuccess);
}

TEST_F(MagicLibraryTest, NestedFoldersLoadDepthFirstAndTheWalkEndsAtTheRoot)
{
    const int file = Open();
    std::vector<std::string> loaded;
    WalkEffectFolder(file, "", &loaded, "");
    EXPECT_EQ(loaded, (std::vector<std::string>{"plain", "outer/once", "outer/inner/warm", "outer/types"}));
    MagicFindRecord find;
    EXPECT_STREQ(Magic_FindFirst(file, &find, kMagicFindAll), "plain");
    EXPECT_STREQ(Magic_FindFirst(file, &find, kMagicFindFolders), "outer");
    EXPECT_EQ(Magic_FindNext(file, &find), nullptr);
    EXPECT_EQ(Magic_SetCurrentFolder(file, "missing"), kMagicError);
    EXPECT_EQ(Magic_SetCurrentFolder(file, "/outer/inner"), kMagicSuccess);
    EXPECT_STREQ(Magic_FindFirst(file, &find, kMagicFindEmitters), "warm");
}

TEST_F(MagicLibraryTest, ParticlesAreBornAtTheRateAndMoveAlongTheirDirection)
{
    const int e = Load("plain");
    Magic_SetEmitterPosition(e, 300, 400);
    for (int frame = 0; frame < 50; ++frame)
        ASSERT_TRUE(Magic_Update(e, 20.0));
    EXPECT_EQ(Magic_GetParticlesCount(e), 100);
    // Straight up the screen: x stays, y falls by 100 units a second of age.
    for (const MagicParticle& p : Particles(e)) {
        EXPECT_NEAR(p.x, 300.0f, 1e-3f);
        EXPECT_NEAR(p.y, 400.0f - p.age * 0.1f, 0.01f);
    }
}

TEST_F(MagicLibraryTest, CapLimitsTheLiveParticlesOfATypeHoweverHighTheRate)
{
    const char* text = R"(<particle_effects><emitter name="e"><particle rate="1e12" life="5000 5000" cap="7"/>
      </emitter></particle_effects>)";
    const int file = Open(text);
    const int e = Magic_LoadEmitter(file, "e");
    Magic_Update(e, 500.0);
    EXPECT_EQ(Magic_GetParticlesCount(e), 7);
}

TEST_F(MagicLibraryTest, AOneShotEffectEndsByItselfAndRestartsOnRequest)
{
    const int e = Load("outer/once");
    double t = 0.0;
    while (Magic_Update(e, 20.0) && t < 5000.0)
        t += 20.0;
    // Births for 500 ms, then the last particles live out their 200 ms.
    EXPECT_NEAR(t, 700.0, 40.0);
    EXPECT_EQ(Magic_GetParticlesCount(e), 0);
    EXPECT_FALSE(Magic_Update(e, 20.0));
    Magic_Restart(e);
    EXPECT_TRUE(Magic_Update(e, 20.0));
    // The same effect made to loop never ends.
    Magic_SetLoopMode(e, 1);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(Magic_Update(e, 20.0));
}

TEST_F(MagicLibraryTest, AnInterruptedEffectLetsItsParticlesRunOut)
{
    const int e = Load("outer/once");
    Magic_SetLoopMode(e, 1);
    Magic_Update(e, 100.0);
    const int live = Magic_GetParticlesCount(e);
    ASSERT_GT(live, 0);
    Magic_SetInterrupt(e, true);
    EXPECT_TRUE(Magic_IsInterrupt(e));
    EXPECT_TRUE(Magic_Update(e, 150.0));
    EXPECT_LT(Magic_GetParticlesCount(e), live);   // none born, some died
    EXPECT_FALSE(Magic_Update(e, 100.0));
    EXPECT_EQ(Magic_GetParticlesCount(e), 0);
}

TEST_F(MagicLibraryTest, Interval1StartsWithTheParticlesOfThatMomentKeptInMemory)
{
    const int e = Load("outer/inner/warm");
    EXPECT_TRUE(Magic_IsInterval1(e));
    EXPECT_FALSE(Magic_IsInterval1(Load("plain")));
    EXPECT_FALSE(Magic_InInterval(e));
    Magic_SetEmitterPosition(e, 100, 100);
    EXPECT_EQ(Magic_EmitterToInterval1(e, 0.0f, "mp0"), kMagicSuccess);
    EXPECT_TRUE(Magic_InInterval(e));
    EXPECT_EQ(Magic_GetParticlesCount(e), 50);   // one second at 50 a second
    const std::vector<MagicParticle> first = Particles(e);

    // A duplicate set there elsewhere gets the same particles, moved along.
    const int copy = Magic_DuplicateEmitter(e);
    EXPECT_EQ(Magic_GetEmitterID(copy), Magic_GetEmitterID(e));
    Magic_Stop(copy);
    EXPECT_FALSE(Magic_InInterval(copy));
    EXPECT_EQ(Magic_GetParticlesCount(copy), 0);
    Magic_SetEmitterPosition(copy, 150, 100);
    Magic_EmitterToInterval1(copy, 0.0f, nullptr);
    const std::vector<MagicParticle> second = Particles(copy);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(second[i].x, first[i].x + 50.0f);
        EXPECT_FLOAT_EQ(second[i].y, first[i].y);
    }
}

TEST_F(MagicLibraryTest, ADuplicateTakesItsSourcesStateWithARandomSequenceOfItsOwn)
{
    const int e = Load("outer/inner/warm");
    Magic_SetEmitterPosition(e, 10, 20);
    Magic_SetLoopMode(e, 0);
    Magic_Update(e, 300.0);
    const int copy = Magic_DuplicateEmitter(e);
    EXPECT_EQ(Magic_GetParticlesCount(copy), Magic_GetParticlesCount(e));
    EXPECT_EQ(Magic_GetLoopMode(copy), 0);
    float x = 0, y = 0;
    Magic_GetEmitterPosition(copy, &x, &y);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 20.0f);
    Magic_Update(e, 500.0);
    Magic_Update(copy, 500.0);
    const auto a = Particles(e);
    const auto b = Particles(copy);
    ASSERT_EQ(a.size(), b.size());
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += a[i].x != b[i].x ? 1 : 0;
    EXPECT_GT(differ, 0);
    // The same seed gives the same particles.
    Magic_SetRandomSeed(e, 77);
    Magic_SetRandomSeed(copy, 77);
    Magic_Restart(e);
    Magic_Restart(copy);
    Magic_Update(e, 400.0);
    Magic_Update(copy, 400.0);
    const auto c = Particles(e);
    const auto d = Particles(copy);
    ASSERT_EQ(c.size(), d.size());
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].x, d[i].x);
}

TEST_F(MagicLibraryTest, PositionModeDecidesWhetherLiveParticlesFollowTheEmitter)
{
    const int e = Load("plain");
    Magic_Update(e, 100.0);
    const float y0 = Particles(e)[0].y;
    Magic_SetEmitterPosition(e, 50, 0);   // mode off: the particles stay
    EXPECT_NEAR(Particles(e)[0].x, 0.0f, 1e-3f);
    Magic_SetEmitterPositionMode(e, true);
    Magic_SetEmitterPosition(e, 80, 10);
    EXPECT_NEAR(Particles(e)[0].x, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Particles(e)[0].y, y0 + 10.0f);
    // An effect file may switch both modes on for its emitter.
    const char* text = R"(<particle_effects><emitter name="e" position_mode="1" direction_mode="1">
      <particle/></emitter></particle_effects>)";
    const int file = Open(text);
    const int moving = Magic_LoadEmitter(file, "e");
    EXPECT_TRUE(Magic_GetEmitterPositionMode(moving));
    EXPECT_TRUE(Magic_GetEmitterDirectionMode(moving));
    EXPECT_FALSE(Magic_GetEmitterDirectionMode(e));
}

TEST_F(MagicLibraryTest, ATailMoveSpreadsTheNextBirthsAlongTheWay)
{
    const int e = Load("plain");
    Magic_SetEmitterPositionWithTail(e, 100, 0);
    Magic_Update(e, 40.0);   // four births
    std::vector<float> xs;
    for (const MagicParticle& p : Particles(e))
        xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<float>{25.0f, 50.0f, 75.0f, 100.0f}));
    Magic_Update(e, 10.0);   // the tail is used up: born at the emitter
    EXPECT_FLOAT_EQ(Particles(e).back().x, 100.0f);
}

TEST_F(MagicLibraryTest, TurningTheEmitterTurnsNewParticlesAndWithDirectionModeTheLiveOnes)
{
    const int e = Load("plain");
    Magic_SetEmitterDirection(e, -90.0f);   // straight up turned right
    Magic_Update(e, 100.0);
    for (const MagicParticle& p : Particles(e)) {
        EXPECT_NEAR(p.x, p.age * 0.1f, 0.01f);
        EXPECT_NEAR(p.y, 0.0f, 0.01f);
    }
    Magic_SetEmitterDirectionMode(e, true);
    Magic_SetEmitterDirection(e, 0.0f);   // back up: the live ones turn too
    for (const MagicParticle& p : Particles(e)) {
        EXPECT_NEAR(p.x, 0.0f, 0.01f);
        EXPECT_NEAR(p.y, -p.age * 0.1f, 0.01f);
    }
}

TEST_F(MagicLibraryTest, BatchesFollowTheTypesWithTheirBlendAtlasAndPictures)
{
    const int e = Load("outer/types");
    Magic_SetEmitterPosition(e, 200, 100);
    Magic_Update(e, 1000.0);
    MagicBatch batch;
    ASSERT_EQ(Magic_CreateFirstRenderedParticlesList(e, &batch), kMagicSuccess);
    EXPECT_EQ(batch.count, 10);
    EXPECT_TRUE(batch.intense);
    EXPECT_EQ(batch.atlas, 0);
    MagicVertexRecord v;
    for (int i = 0; i < batch.count; ++i)
        ASSERT_EQ(Magic_GetNextParticleVertexes(&v), kMagicSuccess);
    EXPECT_EQ(Magic_GetNextParticleVertexes(&v), kMagicError);
    ASSERT_EQ(Magic_CreateNextRenderedParticlesList(&batch), kMagicSuccess);
    EXPECT_EQ(batch.count, 20);
    EXPECT_FALSE(batch.intense);
    ASSERT_EQ(Magic_GetNextParticleVertexes(&v), kMagicSuccess);
    // "spark" is (8, 0, 8, 8) of a 64 x 32 atlas.
    EXPECT_FLOAT_EQ(v.corner[0].u, 0.125f);
    EXPECT_FLOAT_EQ(v.corner[0].v, 0.0f);
    EXPECT_FLOAT_EQ(v.corner[2].u, 0.25f);
    EXPECT_FLOAT_EQ(v.corner[2].v, 0.25f);
    EXPECT_EQ(v.color, 0xFFFFFFFFu);
    EXPECT_EQ(Magic_CreateNextRenderedParticlesList(&batch), kMagicError);
    EXPECT_EQ(batch.count, 0);
}

TEST_F(MagicLibraryTest, SizeAndColourFollowTheParticlesLifeAndScaleWorksAboutTheEmitter)
{
    const char* text = R"(<particle_effects><emitter name="e">
      <particle rect="0 0 10 20" rate="1" life="1000 1000" angle="0" speed="100 100"
                size="0:1 1:3" colour="0:ff000000 1:00ff00fe"/></emitter></particle_effects>)";
    const int file = Open(text);
    const int e = Magic_LoadEmitter(file, "e");
    Magic_Update(e, 1000.0);   // one particle, born at the end
    Magic_Update(e, 500.0);    // half way: size 2, moved 50 right
    MagicBatch batch;
    ASSERT_EQ(Magic_CreateFirstRenderedParticlesList(e, &batch), kMagicSuccess);
    ASSERT_EQ(batch.count, 1);
    MagicVertexRecord v;
    Magic_GetNextParticleVertexes(&v);
    EXPECT_NEAR(v.corner[0].x, 40.0f, 0.01f);
    EXPECT_NEAR(v.corner[0].y, -20.0f, 0.01f);
    EXPECT_NEAR(v.corner[2].x, 60.0f, 0.01f);
    EXPECT_NEAR(v.corner[2].y, 20.0f, 0.01f);
    EXPECT_EQ(v.color, 0x8080007Fu);
    Magic_SetScale(e, 2.0f);   // twice as far from the emitter, twice as big
    Magic_CreateFirstRenderedParticlesList(e, &batch);
    Magic_GetNextParticleVertexes(&v);
    EXPECT_NEAR(v.corner[0].x, 80.0f, 0.01f);
    EXPECT_NEAR(v.corner[2].x, 120.0f, 0.01f);
    EXPECT_NEAR(v.corner[2].y, 40.0f, 0.01f);
}

TEST_F(MagicLibraryTest, MoveParticleMovesTheParticleLastGivenByItsOffset)
{
    const int e = Load("plain");
    Magic_Update(e, 30.0);
    const auto before = Particles(e);
    ASSERT_EQ(before.size(), 3u);
    MagicParticle p;
    ASSERT_EQ(Magic_LockParticlesType(e, 0), kMagicSuccess);
    EXPECT_EQ(Magic_MoveParticle(5, 5), kMagicError);   // none given yet
    Magic_GetNextParticle(&p);
    Magic_GetNextParticle(&p);
    EXPECT_EQ(Magic_MoveParticle(5, -2), kMagicSuccess);
    EXPECT_EQ(Magic_MoveParticle(5, -2), kMagicSuccess);
    Magic_UnlockParticlesType();
    EXPECT_EQ(Magic_MoveParticle(1, 1), kMagicError);
    const auto after = Particles(e);
    EXPECT_FLOAT_EQ(after[0].x, before[0].x);
    EXPECT_FLOAT_EQ(after[1].x, before[1].x + 10.0f);
    EXPECT_FLOAT_EQ(after[1].y, before[1].y - 4.0f);
    EXPECT_FLOAT_EQ(after[2].y, before[2].y);
}

TEST_F(MagicLibraryTest, TheNumberDiagramScalesBirthsWhereTheFileGivesARate)
{
    const int e = Load("plain");
    EXPECT_TRUE(Magic_IsDiagramEnabled(e, 0, kMagicDiagramNumber));
    EXPECT_FALSE(Magic_IsDiagramEnabled(e, 0, kMagicDiagramSize));
    EXPECT_FALSE(Magic_IsDiagramEnabled(e, 1, kMagicDiagramNumber));
    EXPECT_EQ(Magic_SetDiagramFactor(e, 0, kMagicDiagramSize, 2.0f), kMagicError);
    Magic_SetDiagramFactor(e, 0, kMagicDiagramNumber, 0.5f);
    Magic_Update(e, 1000.0);
    EXPECT_EQ(Magic_GetParticlesCount(e), 50);
    Magic_SetDiagramFactor(e, 0, kMagicDiagramNumber, 0.0f);
    Magic_Update(e, 1000.0);
    EXPECT_EQ(Magic_GetParticlesCount(e), 50);
}

TEST_F(MagicLibraryTest, ChangingTheEmitterImageFails)
{
    const int e = Load("plain");
    const uint8_t mask[4] = {255, 255, 0, 255};
    EXPECT_EQ(Magic_ChangeImage(e, -1, 2, 2, mask, 1), kMagicError);
}

TEST_F(MagicLibraryTest, AStaticAtlasIsAnnouncedOnceAndDroppedWithItsLastEmitter)
{
    const int file = Open();
    EXPECT_TRUE(Magic_HasTextures(file));
    EXPECT_EQ(Magic_GetStaticAtlasCount(file), 1);
    const int a = Magic_LoadEmitter(file, "plain");
    const int b = Magic_DuplicateEmitter(a);
    auto changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, kMagicAtlasCreate);
    EXPECT_EQ(changes[0].atlas, 0);
    EXPECT_EQ(changes[0].file, "fx.png");
    EXPECT_EQ(changes[0].width, 64);
    EXPECT_EQ(changes[0].height, 32);
    Magic_UnloadEmitter(a);
    EXPECT_TRUE(Changes().empty());
    Magic_UnloadEmitter(b);
    changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, kMagicAtlasDelete);
    EXPECT_EQ(changes[0].atlas, 0);
}

TEST_F(MagicLibraryTest, EmittersOfAFileWithoutPictureGetAnAtlasOfSoftSpots)
{
    const char* text = R"(<particle_effects><emitter name="e">
      <particle rect="0 0 6 4" rate="10"/><particle rect="0 0 3 3" rate="10"/></emitter></particle_effects>)";
    const int file = Open(text);
    EXPECT_EQ(Magic_GetStaticAtlasCount(file), 0);
    const int e = Magic_LoadEmitter(file, "e");
    EXPECT_TRUE(Changes().empty());
    Magic_CreateAtlasesForEmitters(32, 16, 1, &e, 1, 0.1f);
    const auto changes = Changes();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].kind, kMagicAtlasCreate);
    EXPECT_EQ(changes[0].file, "");
    EXPECT_EQ(changes[0].width, 32);
    EXPECT_EQ(changes[1].kind, kMagicAtlasClean);
    EXPECT_EQ(changes[3].kind, kMagicAtlasLoad);
    EXPECT_EQ(changes[3].x, 7);   // beside the first picture, a pixel apart
    EXPECT_EQ(changes[3].width, 3);
    // The load carries a picture the engine can read, brightest at its centre.
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(changes[2].data.data()),
                                            static_cast<int>(changes[2].data.size()), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    EXPECT_GT(pixels[(1 * 6 + 2) * 4 + 3], pixels[0 * 4 + 3]);
    stbi_image_free(pixels);
    // Building again finds nothing left to place.
    Magic_CreateAtlases(32, 16, 1, 0.1f);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(MagicLibraryTest, TheRecordingDoubleWritesEveryCallAndCanForward)
{
    RecordingMagicLibrary rec(&lib);
    MagicLibraryInstall recording(&rec);
    const int e = Load("plain");
    Magic_SetEmitterPosition(e, 1.5f, -2);
    Magic_SetLoopMode(e, 0);
    EXPECT_TRUE(Magic_Update(e, 16.0));
    rec.SetAnswer("Magic_Update", 0);
    EXPECT_FALSE(Magic_Update(e, 16.0));
    EXPECT_EQ(rec.CallsOf("Magic_Update"), (std::vector<std::string>{"Magic_Update(1, 16)", "Magic_Update(1, 16)"}));
    EXPECT_EQ(rec.CallsOf("Magic_SetEmitterPosition"), (std::vector<std::string>{"Magic_SetEmitterPosition(1, 1.5, -2)"}));
    EXPECT_EQ(rec.Calls().front(), "Magic_OpenFileInMemory(*, " + std::to_string(std::strlen(kMagicTestFile)) + ")");
    EXPECT_EQ(rec.CallsOf("Magic_LoadEmitter"), (std::vector<std::string>{"Magic_LoadEmitter(1, \"plain\")"}));

    RecordingMagicLibrary alone;
    MagicLibraryInstall quiet(&alone);
    EXPECT_EQ(Magic_LoadEmitter(1, "plain"), 0);
    EXPECT_EQ(Magic_GetFileName(1), nullptr);
    EXPECT_EQ(alone.Count("Magic_LoadEmitter"), 1);
}

}  // namespace
