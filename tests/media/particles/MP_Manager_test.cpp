// The particle layer over a recording double of the particle library (our
// simulation behind it): loading nested effect files, atlases built once,
// duplicates, state changes, moves, and the restart copies with their
// cache-file names.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/particles/MP_Copy.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Manager.h"
#include "support/EngineFixture.h"
#include "support/ParticleLayerKit.h"
#include "support/RecordingMagicLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kParticleType = R"(<particle rect="0 0 8 8" rate="50" life="400 400" speed="0 0"/>)";

std::string Emitter(const std::string& name, const std::string& extra = "")
{
    return "<emitter name=\"" + name + "\" " + extra + ">" + kParticleType + "</emitter>";
}

// Three emitters: "top", then "a/inner" and "a/b/deep" (the last in
// depth-first order).
const std::string kNested = "<particle_effects>" + Emitter("top") + "<folder name=\"a\">" + Emitter("inner") +
                            "<folder name=\"b\">" + Emitter("deep") + "</folder></folder></particle_effects>";
// One emitter shown from 100 ms on, on a picture of its own.
const std::string kInterval = R"(<particle_effects atlas="spot.png" atlas_width="16" atlas_height="16">)" +
                              Emitter("late", "interval1=\"100\"") + "</particle_effects>";

class ParticleLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp = test::ScratchDir() + "/";
        MP_Copy::ResetNames();
        MP_Copy::SetFileDeleter(nullptr);
        layer().Initialize(std::make_unique<test::ScratchParticlePlatform>(temp), 1, 1, 2, 1024, 1024, 1, 1.0f, 0.1f,
                           false);
        rec.Clear();
    }
    void TearDown() override
    {
        layer().Reset();
        MP_Copy::ResetNames();
        MP_Copy::SetFileDeleter(nullptr);
    }
    static MP_Manager& layer() { return MP_Manager::GetInstance(); }
    static int Load(const std::string& text) { return layer().LoadFileInMemory(text.data(), text.size()); }

    std::string temp;
    RecordingMagicLibrary rec{&GetMagicSimulation()};
    MagicLibraryInstall use{&rec};
    test::RecordingParticleDevice device;
};

TEST_F(ParticleLayer, NestedFoldersLoadDepthFirstAndEndAtTheRoot)
{
    ASSERT_GT(Load(kNested), 0);
    ASSERT_EQ(layer().GetEmitterCount(), 3);
    const std::vector<std::string> folders = {
        R"(Magic_SetCurrentFolder(1, ""))",   R"(Magic_SetCurrentFolder(1, "a"))",
        R"(Magic_SetCurrentFolder(1, "b"))",  R"(Magic_SetCurrentFolder(1, ".."))",
        R"(Magic_SetCurrentFolder(1, ".."))", R"(Magic_SetCurrentFolder(1, ".."))"};
    EXPECT_EQ(rec.CallsOf("Magic_SetCurrentFolder"), folders);
    // Added as they load, in file order: the last added is the deepest.
    EXPECT_EQ(rec.CallsOf("Magic_LoadEmitter"),
              (std::vector<std::string>{R"(Magic_LoadEmitter(1, "top"))", R"(Magic_LoadEmitter(1, "inner"))",
                                        R"(Magic_LoadEmitter(1, "deep"))"}));
    const int first = layer().GetHandles().front();
    EXPECT_EQ(layer().GetHandles(), (std::vector<int>{first, first + 1, first + 2}));
    EXPECT_EQ(layer().GetLastAddedHandle(), first + 2);
    // Every loaded emitter got the layer's settings, and plays.
    for (int handle : layer().GetHandles()) {
        EXPECT_TRUE(Magic_IsInterpolationMode(handle));
        EXPECT_EQ(Magic_GetLoopMode(handle), 1);
        EXPECT_EQ(layer().GetEmitter(handle)->GetState(), MP_Emitter::kPlaying);
        EXPECT_TRUE(layer().GetEmitter(handle)->IsRestartPending());
    }
}

TEST_F(ParticleLayer, DynamicAtlasesAreBuiltOnceForEveryEmitterNotYetBuilt)
{
    Load(kInterval);
    EXPECT_FALSE(layer().NeedsNewAtlas());  // it has its own picture
    Load(kNested);
    Load(R"(<particle_effects>)" + Emitter("more") + "</particle_effects>");
    EXPECT_TRUE(layer().NeedsNewAtlas());
    layer().RefreshAtlases();
    layer().RefreshAtlases();
    ASSERT_EQ(rec.Count("Magic_CreateAtlasesForEmitters"), 1);
    // The four emitters of the two files without a picture, not the first.
    EXPECT_NE(rec.CallsOf("Magic_CreateAtlasesForEmitters")[0].find(", 4, [2, 3, 4, 5], "), std::string::npos)
        << rec.CallsOf("Magic_CreateAtlasesForEmitters")[0];
    EXPECT_EQ(layer().GetAtlasCount(), device.AtlasesMade());
    EXPECT_GE(layer().GetAtlasCount(), 2);
}

TEST_F(ParticleLayer, ADuplicateTakesItsSourcesStateAndRestartsOnItsFirstUpdate)
{
    Load(kNested);
    const int source = layer().GetLastAddedHandle();
    layer().GetEmitter(source)->SetState(MP_Emitter::kStopped);
    const int copy = layer().DuplicateEmitter(source);
    ASSERT_GT(copy, 0);
    MP_Emitter* dup = layer().GetEmitter(copy);
    EXPECT_EQ(dup->GetState(), MP_Emitter::kStopped);
    dup->Update(50.0);
    EXPECT_EQ(rec.Count("Magic_Update"), 0);  // a stopped emitter stands still
    dup->SetState(MP_Emitter::kPlaying);
    rec.Clear();
    dup->Update(50.0);
    EXPECT_EQ(rec.CallsOf("Magic_Restart"), std::vector<std::string>{"Magic_Restart(" + std::to_string(copy) + ")"});
    EXPECT_FALSE(dup->IsRestartPending());
    EXPECT_GT(Magic_GetParticlesCount(copy), 0);

    EXPECT_EQ(layer().DuplicateEmitter(99), 0);
    EXPECT_EQ(layer().DeleteEmitter(99), -2);
    EXPECT_EQ(layer().DeleteEmitter(copy), -1);
    EXPECT_EQ(layer().GetEmitter(copy), nullptr);
    EXPECT_EQ(layer().DeleteEmitter(copy), -2);
    EXPECT_EQ(layer().GetEmitter(-1), nullptr);
}

TEST_F(ParticleLayer, TablesGrowByTenPastTheHighestHandle)
{
    EXPECT_EQ(layer().GetCapacity(), 10);
    layer().AddEmitter(std::make_unique<MP_Emitter>(&layer(), 25));
    EXPECT_EQ(layer().GetCapacity(), 30);
    EXPECT_NE(layer().GetEmitter(25), nullptr);
    EXPECT_EQ(layer().GetEmitter(30), nullptr);
}

TEST_F(ParticleLayer, StateChangesTalkToTheLibraryOnlyWhenTheStateChanges)
{
    Load(kNested);
    const int h = layer().GetLastAddedHandle();
    MP_Emitter* e = layer().GetEmitter(h);
    e->Update(100.0);
    rec.Clear();
    e->SetState(MP_Emitter::kPlaying);
    EXPECT_TRUE(rec.Calls().empty());
    e->SetState(MP_Emitter::kInterrupted);
    EXPECT_TRUE(Magic_IsInterrupt(h));
    e->SetState(MP_Emitter::kPlaying);
    EXPECT_EQ(rec.CallsOf("Magic_SetInterrupt").back(), "Magic_SetInterrupt(" + std::to_string(h) + ", 0)");
    EXPECT_FALSE(Magic_IsInterrupt(h));
    e->SetState(MP_Emitter::kStopped);
    EXPECT_EQ(rec.Count("Magic_Stop"), 1);
    EXPECT_EQ(Magic_GetParticlesCount(h), 0);
}

TEST_F(ParticleLayer, AMoveWithoutRestartKeepsAStillEmittersModeAndItsZ)
{
    Load(kNested);
    const int h = layer().GetLastAddedHandle();
    MP_Emitter* e = layer().GetEmitter(h);
    ASSERT_FALSE(Magic_GetEmitterPositionMode(h));
    e->Move({40.0f, 60.0f, 7.0f}, false);
    EXPECT_FALSE(Magic_GetEmitterPositionMode(h));
    EXPECT_EQ(rec.CallsOf("Magic_SetEmitterPositionMode").size(), 2u);  // on for the move, off after
    const MP_POSITION at = e->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 40.0f);
    EXPECT_FLOAT_EQ(at.y, 60.0f);
    EXPECT_FLOAT_EQ(at.z, 7.0f);
}

TEST_F(ParticleLayer, CopiesAreNamedInTheTemporaryFolderAndCountedOutsideCopyMode)
{
    Load(kInterval);
    const int h = layer().GetLastAddedHandle();
    layer().GetEmitter(h)->Update(10.0);  // the first update restarts it through a copy
    ASSERT_EQ(layer().GetCopyCount(), 1);
    MP_Copy* copy = layer().GetEmitter(h)->GetCopy();
    EXPECT_STREQ(copy->GetName().c_str(), "mp0");
    EXPECT_EQ(copy->GetUseCount(), 1);
    const int dup = layer().DuplicateEmitter(h);
    EXPECT_EQ(copy->GetUseCount(), 2);
    EXPECT_EQ(layer().GetEmitter(dup)->GetCopy(), copy);
    // A second emitter id gets the next name.
    Load(kInterval);
    layer().GetEmitter(layer().GetLastAddedHandle())->Update(10.0);
    ASSERT_EQ(layer().GetCopyCount(), 2);
    EXPECT_EQ(rec.CallsOf("Magic_EmitterToInterval1").back().find("\"mp1\"") != std::string::npos, true);
    // Counted: the copy goes with its last user.
    layer().DeleteEmitter(dup);
    EXPECT_EQ(copy->GetUseCount(), 1);
    layer().DeleteEmitter(h);
    EXPECT_EQ(layer().GetCopyCount(), 1);
}

TEST_F(ParticleLayer, InCopyModeOneCopyServesAnEmitterIdForTheWholeRun)
{
    layer().Reset();
    layer().Initialize(std::make_unique<test::ScratchParticlePlatform>(temp), 1, 1, 2, 1024, 1024, 1, 1.0f, 0.1f,
                       true);
    Load(kInterval);
    const int h = layer().GetLastAddedHandle();
    layer().GetEmitter(h)->Update(10.0);
    const int dup = layer().DuplicateEmitter(h);
    MP_Copy* copy = layer().GetEmitter(h)->GetCopy();
    EXPECT_EQ(copy->GetUseCount(), 1);
    layer().DeleteEmitter(dup);
    layer().DeleteEmitter(h);
    EXPECT_EQ(layer().GetCopyCount(), 1);
}

TEST_F(ParticleLayer, ACacheNameThatCantBeDeletedGrowsThePrefixAndTheSearchIsBounded)
{
    // A file of the first name that can't be deleted: one random digit more.
    fs::create_directories(temp + "mp0");
    Load(kInterval);
    const int h = layer().GetLastAddedHandle();
    layer().GetEmitter(h)->Update(10.0);
    MP_Copy* copy = layer().GetEmitter(h)->GetCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(MP_Copy::GetPrefix().Length(), 3u);
    EXPECT_EQ(std::string(copy->GetName().c_str()), std::string(MP_Copy::GetPrefix().c_str()) + "0");
    EXPECT_FALSE(copy->IsNameInMemory());

    // Nothing can be deleted at all: the search gives up and the name only
    // labels the state kept in memory; the emitter still rewinds.
    MP_Copy::SetFileDeleter([](const std::string&) { return MP_Copy::DeleteResult::kFailed; });
    Load(kInterval);
    const int second = layer().GetLastAddedHandle();
    layer().GetEmitter(second)->Update(10.0);
    MP_Copy* stuck = layer().GetEmitter(second)->GetCopy();
    ASSERT_NE(stuck, nullptr);
    EXPECT_TRUE(stuck->IsNameInMemory());
    EXPECT_EQ(stuck->GetUseCount(), 1);
    EXPECT_TRUE(Magic_InInterval(second));
}

}  // namespace
