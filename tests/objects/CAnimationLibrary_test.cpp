// The animation library: loading the list and definition files, instances
// by handle sharing one resource script, stepping multi-part sequences with
// per-instance state, drawing, releasing, and the demo's own animations.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/GameFiles.h"
#include "engine/core/HGE_Impl.h"
#include "engine/ResourceScriptKit.h"
#include "engine/render/hgeAnimation.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/files/vfs/CVfs.h"
#include "objects/CAnimationLibrary.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"

namespace {

constexpr uint32_t kLibraryBlack = 0xFF000000u;
constexpr uint32_t kLibraryGreen = 0xFF00FF00u;

// A 64 x 32 green sheet; the parts are strips of 16 x 16 frames on it.
// "lp" loops with a fixed pause of half a second between rounds; the
// others play once with no pause. A quarter of a second a frame.
const char* const kScript =
    "Texture \"sheet\" { filename = \"Data/sheet.png\" }\n"
    "Animation \"a\" { texture = \"sheet\" rect = 0, 0, 16, 16 frames = 4 fps = 4 mode = FORWARD, NOLOOP }\n"
    "Animation \"b\" { texture = \"sheet\" rect = 0, 16, 16, 16 frames = 2 fps = 4 mode = FORWARD, NOLOOP }\n"
    "Animation \"lp\" { texture = \"sheet\" rect = 0, 0, 16, 16 frames = 2 fps = 4 mode = FORWARD, LOOP\n"
    "  min_limit = 0.5 max_limit = 0.5 }\n";

std::string Definition(const std::string& script, const std::vector<std::string>& parts)
{
    std::string text = "<Animation><Resource path=\"" + script + "\">";
    for (const std::string& part : parts)
        text += "<part><name>" + part + "</name></part>";
    return text + "</Resource></Animation>";
}

std::string List(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text = "<Animations>";
    for (const auto& [name, path] : entries)
        text += "<Animation><name>" + name + "</name><path>" + path + "</path></Animation>";
    return text + "</Animations>";
}

class AnimationLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        reskit::WritePng(env.dir() + "/Data/sheet.png", 64, 32, kLibraryGreen);
        env.Write("Data/anims.res", kScript);
        env.Write("Data/other.res", kScript);
        env.Write("defs/seq.xml", Definition("Data/anims.res", {"a", "b"}));
        env.Write("defs/loopseq.xml", Definition("Data/anims.res", {"lp", "b"}));
        env.Write("defs/single.xml", Definition("Data/anims.res", {"a"}));
        env.Write("defs/twin.xml", Definition("Data/anims.res", {"b"}));
        env.Write("defs/nofirst.xml", Definition("Data/anims.res", {"missing", "a"}));
        env.Write("defs/solo.xml", Definition("Data/other.res", {"a"}));
        env.Write("list.xml", List({{"seq", "defs/seq.xml"},
                                    {"loopseq", "defs/loopseq.xml"},
                                    {"single", "defs/single.xml"},
                                    {"twin", "defs/twin.xml"},
                                    {"nofirst", "defs/nofirst.xml"},
                                    {"solo", "defs/solo.xml"}}));
        lib.Load("list.xml");
        ASSERT_EQ(lib.DefinitionCount(), 6u);
        reskit::Counts() = reskit::FileCounts();
    }
    void TearDown() override { lib.ReleaseAll(); }

    int ScriptLoads(const char* path = "Data/anims.res") { return reskit::Counts().loads[path]; }
    const AnimationInstanceState* State(int handle)
    {
        const AnimationInstanceRef* ref = lib.GetInstanceRef(handle);
        return ref ? ref->state : nullptr;
    }

    reskit::ScriptEnv env;
    CAnimationLibrary lib;
};

TEST(AnimationLibraryLoad, ReadsTheListAndEveryDefinitionFile)
{
    reskit::ScriptEnv env;
    env.Write("d/three.xml",
              "<Animation><Resource path=\"x.res\"><part><name>p1</name></part><part><nm>p2</nm></part>"
              "<part><name>p3</name></part></Resource></Animation>");
    env.Write("d/first.xml", Definition("first.res", {"f"}));
    env.Write("d/second.xml", Definition("second.res", {"s"}));
    env.Write("d/noresource.xml", "<Animation><part><name>p</name></part></Animation>");
    env.Write("d/noparts.xml", "<Animation><Resource path=\"x.res\"><part/></Resource></Animation>");
    env.Write("d/wrongroot.xml", "<Anim><Resource path=\"x.res\"><part><name>p</name></part></Resource></Anim>");
    env.Write("d/emptyname.xml", "<Animation><Resource><part><name/></part></Resource></Animation>");
    env.Write("list.xml", List({{"three", "d/three.xml"},
                                {"dup", "d/missing.xml"},
                                {"dup", "d/first.xml"},
                                {"dup", "d/second.xml"},
                                {"noresource", "d/noresource.xml"},
                                {"noparts", "d/noparts.xml"},
                                {"wrongroot", "d/wrongroot.xml"},
                                {"emptyname", "d/emptyname.xml"}}));

    CAnimationLibrary lib;
    lib.Load("list.xml");
    EXPECT_EQ(lib.DefinitionCount(), 3u);

    const AnimationDefinition* three = lib.FindDefinition("three");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->parts, (std::vector<std::string>{"p1", "p3"})) << "a part without a name child is skipped";
    EXPECT_EQ(three->resourcePath, "x.res");
    EXPECT_EQ(three->users, 0);
    EXPECT_EQ(three->resourceScript, nullptr) << "loading the list loads no resources";

    const AnimationDefinition* dup = lib.FindDefinition("dup");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->resourcePath, "first.res") << "the first definition of a name that reads wins";

    const AnimationDefinition* emptyName = lib.FindDefinition("emptyname");
    ASSERT_NE(emptyName, nullptr);
    EXPECT_EQ(emptyName->parts, (std::vector<std::string>{""})) << "an empty name still counts as a part";
    EXPECT_EQ(emptyName->resourcePath, "");

    // A list that cannot be read, or has another root, leaves the library empty.
    lib.Load("nothing.xml");
    EXPECT_EQ(lib.DefinitionCount(), 0u);
    env.Write("list.xml", "<Animation><Animation><name>a</name><path>d/first.xml</path></Animation></Animation>");
    lib.Load("list.xml");
    EXPECT_EQ(lib.DefinitionCount(), 0u);
}

TEST_F(AnimationLibrary, InstancesShareOneLoadOfTheirResourceScript)
{
    const int h = lib.CreateInstance("seq");
    ASSERT_NE(h, -1);
    EXPECT_EQ(lib.CreateInstance("seq"), h + 1);
    EXPECT_EQ(ScriptLoads(), 1);
    const AnimationDefinition* seq = lib.FindDefinition("seq");
    EXPECT_EQ(seq->users, 2);
    ASSERT_NE(seq->resourceScript, nullptr);
    EXPECT_EQ(seq->frameRect.y, 16.0f) << "the rectangle of the last part";
    EXPECT_EQ(seq->frameRect.width, 16.0f);

    // Names the library does not know use no handle.
    EXPECT_EQ(lib.CreateInstance(""), -1);
    EXPECT_EQ(lib.CreateInstance(nullptr), -1);
    EXPECT_EQ(lib.CreateInstance("Seq"), -1);
    EXPECT_EQ(lib.CreateInstance("single"), h + 2);
    EXPECT_EQ(ScriptLoads(), 1) << "another definition on the same script shares the engine's copy";

    const AnimationInstanceState* state = State(h);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->playing);
    EXPECT_EQ(state->part, 0);
    EXPECT_EQ(state->frameTimer, -1.0f) << "the first part was started";
    EXPECT_EQ(state->owner, &lib);
}

TEST_F(AnimationLibrary, ReleasingKeepsTheScriptUnlessForced)
{
    int h1 = lib.CreateInstance("seq");
    int h2 = lib.CreateInstance("seq");
    const AnimationDefinition* seq = lib.FindDefinition("seq");
    hgeResourceManager* script = seq->resourceScript;

    EXPECT_TRUE(lib.ReleaseInstance(h1, false));
    EXPECT_EQ(h1, -1);
    EXPECT_EQ(seq->users, 1);
    EXPECT_TRUE(lib.ReleaseInstance(h2, false));
    EXPECT_EQ(seq->users, 0);
    EXPECT_EQ(seq->resourceScript, script) << "without force the script stays loaded";
    EXPECT_EQ(lib.InstanceCount(), 0u);

    const int h3 = lib.CreateInstance("seq");
    EXPECT_EQ(ScriptLoads(), 1) << "the kept script is used again";
    EXPECT_EQ(seq->users, 1);

    int none = -1;
    EXPECT_FALSE(lib.ReleaseInstance(none, true));
    int unknown = 999;
    EXPECT_TRUE(lib.ReleaseInstance(unknown, true));
    EXPECT_EQ(unknown, -1);
    EXPECT_NE(lib.GetInstanceRef(h3), nullptr);
}

TEST_F(AnimationLibrary, AForcedReleaseOfTheLastUserEndsEveryInstanceOnTheScript)
{
    int s1 = lib.CreateInstance("single");
    const int t1 = lib.CreateInstance("twin");
    const int t2 = lib.CreateInstance("twin");
    const AnimationDefinition* single = lib.FindDefinition("single");
    ASSERT_NE(single->resourceScript, nullptr);

    ASSERT_TRUE(lib.ReleaseInstance(s1, true));
    EXPECT_EQ(single->resourceScript, nullptr);
    EXPECT_EQ(lib.GetInstanceRef(t1), nullptr) << "drew from the same script";
    EXPECT_EQ(lib.GetInstanceRef(t2), nullptr);
    EXPECT_TRUE(lib.IsFinished(t1));
    EXPECT_EQ(lib.InstanceCount(), 0u);
    EXPECT_EQ(lib.FindDefinition("twin")->users, 2) << "the other definition's count is left alone";

    // While the game control center tears a game down, an unforced release
    // frees the script as well; the next instance loads it again.
    int s2 = lib.CreateInstance("solo");
    EXPECT_EQ(ScriptLoads("Data/other.res"), 1);
    CAnimationLibrary::SetFreeOnRelease(true);
    lib.ReleaseInstance(s2, false);
    CAnimationLibrary::SetFreeOnRelease(false);
    EXPECT_EQ(lib.FindDefinition("solo")->resourceScript, nullptr);
    lib.CreateInstance("solo");
    EXPECT_EQ(ScriptLoads("Data/other.res"), 2);
}

TEST_F(AnimationLibrary, AStoppedInstanceIsNeitherSteppedNorDrawn)
{
    const int h = lib.CreateInstance("seq");
    const AnimationInstanceState before = *State(h);
    for (int i = 0; i < 10; ++i)
        lib.Update(h, 0.25f);
    const AnimationInstanceState* after = State(h);
    EXPECT_EQ(after->frame, before.frame);
    EXPECT_EQ(after->part, before.part);
    EXPECT_EQ(after->frameTimer, before.frameTimer);
    EXPECT_FALSE(lib.IsFinished(h));
}

TEST_F(AnimationLibrary, PartsPlayInOrderAndTheLastOneEndsTheSequence)
{
    const int h = lib.CreateInstance("seq");
    ASSERT_TRUE(lib.Play(h, true, false, false));
    // "a": 4 frames, "b": 2 frames; one frame a step after the clock starts.
    std::string seen;
    std::vector<bool> ended;
    for (int i = 0; i < 9; ++i) {
        lib.Update(h, 0.25f);
        seen += std::to_string(State(h)->part) + std::to_string(State(h)->frame) + " ";
        ended.push_back(lib.LastStepEnded());
    }
    EXPECT_EQ(seen, "00 01 02 03 10 11 11 11 11 ");
    // A part ends on the step after its last frame shows; the next part's
    // clock carries on from there, so it moves on at once.
    EXPECT_EQ(ended, (std::vector<bool>{false, false, false, false, false, false, true, true, true}));
    EXPECT_TRUE(lib.IsFinished(h));
    EXPECT_FALSE(lib.IsPlaying(h));
    EXPECT_FALSE(lib.IsRunning(h));

    // Restart rewinds the instance and keeps it playing.
    lib.Restart(h);
    EXPECT_EQ(State(h)->part, 0);
    EXPECT_EQ(State(h)->frame, 0);
    EXPECT_TRUE(State(h)->playing);
    lib.Update(h, 0.25f);
    lib.Update(h, 0.25f);
    EXPECT_EQ(State(h)->part, 0);
    EXPECT_EQ(State(h)->frame, 2) << "the instance's clock carries on: a frame every step";
    EXPECT_FALSE(lib.IsFinished(h));

    lib.Stop(h);
    EXPECT_FALSE(State(h)->playing);
    EXPECT_EQ(State(h)->part, 0);
    EXPECT_FALSE(lib.IsFinished(h));
    lib.Update(h, 0.25f);
    EXPECT_EQ(State(h)->part, 0) << "stopped instances are not stepped";
}

TEST_F(AnimationLibrary, EachInstanceKeepsItsOwnPlace)
{
    const int h1 = lib.CreateInstance("seq");
    const int h2 = lib.CreateInstance("seq");
    lib.Play(h1, true, false, false);
    lib.Play(h2, true, false, false);
    for (int i = 0; i < 5; ++i)
        lib.Update(h1, 0.25f);
    lib.Update(h2, 0.25f);
    lib.Update(h2, 0.25f);
    EXPECT_EQ(State(h1)->part, 1);
    EXPECT_EQ(State(h1)->frame, 0);
    EXPECT_EQ(State(h2)->part, 0);
    EXPECT_EQ(State(h2)->frame, 1);
    // Stepping one puts its own state into the shared animations first.
    lib.Update(h1, 0.25f);
    EXPECT_EQ(State(h1)->part, 1);
    EXPECT_EQ(State(h1)->frame, 1);
    lib.Update(h2, 0.25f);
    EXPECT_EQ(State(h2)->part, 0);
    EXPECT_EQ(State(h2)->frame, 2);
}

TEST_F(AnimationLibrary, PlayingAgainChangesNothingUnlessRestarted)
{
    const int h = lib.CreateInstance("seq");
    lib.Play(h, true, false, false);
    for (int i = 0; i < 6; ++i)
        lib.Update(h, 0.25f);
    const AnimationInstanceState before = *State(h);
    ASSERT_EQ(before.part, 1);

    EXPECT_TRUE(lib.Play(h, true, false, false));
    EXPECT_EQ(State(h)->part, before.part);
    EXPECT_EQ(State(h)->frame, before.frame);
    EXPECT_TRUE(State(h)->playing);

    EXPECT_TRUE(lib.Play(h, true, true, false));
    EXPECT_EQ(State(h)->part, 0);
    EXPECT_EQ(State(h)->frame, 0);

    EXPECT_FALSE(lib.Play(-1, true, false, false));
    EXPECT_FALSE(lib.Play(12345, true, false, false));
}

TEST_F(AnimationLibrary, PauseFirstHoldsTheStartForOneSecond)
{
    const int h = lib.CreateInstance("seq");
    ASSERT_TRUE(lib.Play(h, true, false, true));
    EXPECT_EQ(State(h)->wait, 1.0f);
    EXPECT_EQ(State(h)->frameTimer, 0.0f);
    std::string frames;
    for (int i = 0; i < 6; ++i) {
        lib.Update(h, 0.25f);
        frames += std::to_string(State(h)->frame);
    }
    EXPECT_EQ(frames, "000123") << "no random pause once the second is over";
}

TEST_F(AnimationLibrary, ALoopingFirstPartStartsTheSequenceAgainAfterItsPause)
{
    const int h = lib.CreateInstance("loopseq");
    lib.Play(h, true, false, false);
    int steps = 0;
    bool sawSecondPart = false;
    while (!lib.LastStepEnded() && steps < 100) {
        lib.Update(h, 0.25f);
        sawSecondPart = sawSecondPart || State(h)->part == 1;
        ++steps;
    }
    ASSERT_TRUE(lib.LastStepEnded()) << "the sequence never ended";
    EXPECT_TRUE(sawSecondPart);
    EXPECT_EQ(State(h)->part, 0) << "back on the looping first part";
    EXPECT_EQ(State(h)->wait, 0.5f) << "a pause drawn from the first part's range";
    EXPECT_TRUE(lib.IsPlaying(h));

    // Nothing moves during the pause; then the sequence runs again.
    const int frame = State(h)->frame;
    lib.Update(h, 0.25f);
    EXPECT_EQ(State(h)->frame, frame);
    EXPECT_EQ(State(h)->part, 0);
    EXPECT_FALSE(lib.LastStepEnded());
    bool again = false;
    for (int i = 0; i < 12 && !again; ++i) {
        lib.Update(h, 0.25f);
        again = State(h)->part == 1;
    }
    EXPECT_TRUE(again);
}

TEST_F(AnimationLibrary, QueriesAndJumpToEnd)
{
    const int h = lib.CreateInstance("seq");
    EXPECT_FALSE(lib.IsFinished(h));
    EXPECT_TRUE(lib.IsFinished(-1));
    EXPECT_TRUE(lib.IsFinished(4242));
    EXPECT_FALSE(lib.IsPlaying(-1));
    EXPECT_FALSE(lib.IsRunning(4242));

    lib.Play(h, true, false, false);
    lib.Update(h, 0.25f);
    EXPECT_TRUE(lib.IsPlaying(h));
    EXPECT_TRUE(lib.IsRunning(h));

    AnimationDefinition* definition = nullptr;
    hgeAnimation* first = lib.GetCurrentPartAnimation(h, &definition);
    EXPECT_EQ(definition, lib.FindDefinition("seq"));
    EXPECT_EQ(first, lib.GetPartAnimationByName("seq", 0));
    EXPECT_EQ(lib.GetPartAnimationByName("seq", 2), nullptr);
    EXPECT_EQ(lib.GetPartAnimationByName("nope", 0), nullptr);

    lib.JumpToEnd(h);
    EXPECT_EQ(State(h)->part, 1);
    EXPECT_EQ(State(h)->frame, 1);
    EXPECT_TRUE(lib.IsFinished(h)) << "on the last frame of the last part";
    EXPECT_FALSE(lib.IsRunning(h));
    EXPECT_TRUE(lib.IsPlaying(h));
}

TEST_F(AnimationLibrary, KeysOfOtherOwnersGetTheirOwnState)
{
    AnimationDefinition* seq = lib.Acquire("seq");
    ASSERT_NE(seq, nullptr);
    int owner = 0;
    const AnimationInstanceKey key{&owner, 7, seq};
    AnimationInstanceState* state = lib.GetOrCreateState(key);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(lib.GetOrCreateState(key), state);
    EXPECT_EQ(lib.GetPartAnimationForKey(key), lib.GetPartAnimationByName("seq", 0));
    EXPECT_EQ(lib.GetPartAnimation(key, 1), lib.GetPartAnimationByName("seq", 1));
    EXPECT_EQ(lib.GetPartAnimation(key, 2), nullptr);
    EXPECT_EQ(lib.GetPartAnimationForKey(AnimationInstanceKey{&owner, 8, seq}), nullptr) << "no state for that key";
    EXPECT_EQ(lib.GetOrCreateState(AnimationInstanceKey{nullptr, 7, seq}), nullptr);
    EXPECT_EQ(lib.GetOrCreateState(AnimationInstanceKey{&owner, 7, nullptr}), nullptr);
}

// A definition whose first part is missing from its script gives a handle
// with no state: it never plays, and the queries must not reach for the
// state that is not there.
TEST_F(AnimationLibrary, AHandleWithoutStateAnswersSafely)
{
    int h = lib.CreateInstance("nofirst");
    ASSERT_NE(h, -1);
    const AnimationInstanceRef* ref = lib.GetInstanceRef(h);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->state, nullptr);

    EXPECT_TRUE(lib.IsFinished(h));
    EXPECT_FALSE(lib.Play(h, true, false, true)) << "nothing to pause";
    EXPECT_TRUE(lib.Play(h, true, false, false)) << "a known handle";
    EXPECT_FALSE(lib.IsPlaying(h));
    lib.Update(h, 0.25f);
    lib.Restart(h);
    lib.Stop(h);
    lib.JumpToEnd(h);
    lib.SetLoop(h, true);
    EXPECT_EQ(lib.GetPartAnimationByName("nofirst", 1)->GetMode(), HGEANIM_LOOP) << "the parts that exist";
    EXPECT_EQ(lib.GetCurrentPartAnimation(h, nullptr), nullptr);
    EXPECT_TRUE(lib.ReleaseInstance(h, false));
}

TEST_F(AnimationLibrary, SetLoopChangesEveryPartOfTheDefinition)
{
    const int h = lib.CreateInstance("seq");
    lib.SetLoop(h, true);
    EXPECT_EQ(lib.GetPartAnimationByName("seq", 0)->GetMode(), HGEANIM_LOOP);
    EXPECT_EQ(lib.GetPartAnimationByName("seq", 1)->GetMode(), HGEANIM_LOOP);
    lib.SetLoop(h, false);
    EXPECT_EQ(lib.GetPartAnimationByName("seq", 1)->GetMode(), 0);
}

TEST_F(AnimationLibrary, ReleaseAllEmptiesTheLibraryAndGivesTheScriptsBack)
{
    const int h = lib.CreateInstance("seq");
    ASSERT_NE(lib.GetInstanceRef(h), nullptr);
    lib.ReleaseAll();
    EXPECT_EQ(lib.DefinitionCount(), 0u);
    EXPECT_EQ(lib.GetInstanceRef(h), nullptr) << "instances cannot outlive their definitions";
    int handle = h;
    EXPECT_TRUE(lib.ReleaseInstance(handle, true));
    // The engine's copy of the script is gone: loading it again reads it.
    HGE* hge = env.hge();
    hgeResourceManager* again = hge->Resource_LoadScript("Data/anims.res");
    EXPECT_EQ(ScriptLoads(), 2);
    hge->Resource_ReleaseScript(&again);
}

class AnimationDrawing : public AnimationLibrary {
protected:
    // The window and device come up before the scratch world takes the
    // engine's file functions over.
    static void SetUpTestSuite() { test::SharedEngine(); }
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        AnimationLibrary::SetUp();
    }
    // Pixels lit (not black) around (x, y) after drawing.
    bool LitAt(int x, int y)
    {
        test::FlushBatch();
        return test::BackBufferPixel(x, y) != kLibraryBlack;
    }
    HGE_Impl* engine = nullptr;
};

TEST_F(AnimationDrawing, OnlyPlayingInstancesWithSomeOpacityAreDrawn)
{
    const int h = lib.CreateInstance("seq");
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(kLibraryBlack);
    lib.Render(h, 100.0f, 100.0f, 0.0f);
    EXPECT_FALSE(LitAt(108, 108)) << "never played";

    lib.Play(h, true, false, false);
    const uint8_t transparent = 0;
    lib.Render(h, 100.0f, 100.0f, 0.0f, nullptr, &transparent);
    EXPECT_FALSE(LitAt(108, 108)) << "alpha 0";

    lib.Render(h, 100.0f, 100.0f, 0.0f);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(108, 108), kLibraryGreen);
    EXPECT_EQ(test::BackBufferPixel(101, 114), kLibraryGreen);
    EXPECT_FALSE(LitAt(117, 108)) << "a 16 x 16 frame";

    const float twice = 2.0f;
    lib.Render(h, 200.0f, 100.0f, 0.0f, &twice);
    EXPECT_TRUE(LitAt(229, 129));
    EXPECT_FALSE(LitAt(234, 108));
    engine->Gfx_EndScene();

    // The part keeps its own size and frame between draws.
    hgeAnimation* first = lib.GetPartAnimationByName("seq", 0);
    EXPECT_EQ(first->GetWidth(), 16.0f);
    EXPECT_EQ(first->GetFrame(), 0);
}

// The game's own list loads at start, found the way the game finds it:
// through its file system, which matches names whatever their case.
TEST(DemoAnimations, TheDemoListLoadsAndItsAnimationPlays)
{
    reskit::ScriptEnv env;
    const std::filesystem::path game = std::filesystem::path(env.dir()) / "game";
    std::filesystem::copy(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo", game,
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(game);
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    env.hge()->System_SetStateFuncLoad(HGE_LOADFUNC, VfsLoadFile);
    env.hge()->System_SetStateFuncFree(HGE_FREEFUNC, VfsFreeFile);
    {
        CAnimationLibrary lib;
        lib.LoadDefault();
        ASSERT_GE(lib.DefinitionCount(), 1u);
        const AnimationDefinition* dot = lib.FindDefinition("dot_circle");
        ASSERT_NE(dot, nullptr);
        int h = lib.CreateInstance("dot_circle");
        ASSERT_NE(h, -1);
        ASSERT_NE(lib.GetInstanceRef(h)->state, nullptr) << "its first part exists in " << dot->resourcePath;
        EXPECT_TRUE(lib.Play(h, true, false, false));
        for (int i = 0; i < 4; ++i)
            lib.Update(h, 1.0f / 12.0f);
        EXPECT_TRUE(lib.IsPlaying(h));
        EXPECT_EQ(lib.GetInstanceRef(h)->state->frame, 3);
        lib.ReleaseInstance(h, true);
        lib.ReleaseAll();
    }
    g_pVfs.reset();
    std::filesystem::current_path(env.dir());
}

}  // namespace
