// The animated world object through the animation library and pixels:
// building its instances from the description's animation list (shared
// names, the state names that pick what is drawn), the start delay, which
// instance advances, drawing at the scrolled position, and releasing the
// instances with the object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneDrawKit.h"
#include "scene/TStateHidingObjDesc.h"  // the registry kit resizes state lists
#include "WorldObjectRegistryKit.h"
#include "engine/ResourceScriptKit.h"
#include "engine/RenderTestKit.h"
#include "engine/files/GameFiles.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/render/SceneZoom.h"
#include "objects/CAnimationLibrary.h"
#include "scene/CAnimWorldObject.h"
#include "scene/THidingObjectDesc.h"

namespace {

// A 64 x 32 sheet: the top row four 16 x 16 frames red, green, blue, white;
// the bottom row all yellow.
constexpr uint32_t kSheetRed = 0xFF0000u;
constexpr uint32_t kSheetGreen = 0x00FF00u;
constexpr uint32_t kYellow = 0xFFFF00u;

std::vector<uint8_t> AnimSheetPixels()
{
    const uint32_t top[4] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};
    std::vector<uint8_t> px(64 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t rgba = y < 16 ? top[x / 16] : 0xFFFF00FFu;
            uint8_t* p = &px[static_cast<size_t>(y * 64 + x) * 4];
            p[0] = static_cast<uint8_t>(rgba >> 24);
            p[1] = static_cast<uint8_t>(rgba >> 16);
            p[2] = static_cast<uint8_t>(rgba >> 8);
            p[3] = static_cast<uint8_t>(rgba);
        }
    }
    return px;
}

// Four frames a second; "walk" and "spin" run over the coloured frames,
// "glow" over the yellow row.
const char* const kAnimScript =
    "Texture \"sheet\" { filename = \"Data/sheet.png\" }\n"
    "Animation \"walk\" { texture = \"sheet\" rect = 0, 0, 16, 16 frames = 4 fps = 4 mode = FORWARD, NOLOOP }\n"
    "Animation \"spin\" { texture = \"sheet\" rect = 0, 0, 16, 16 frames = 4 fps = 4 mode = FORWARD, NOLOOP }\n"
    "Animation \"glow\" { texture = \"sheet\" rect = 0, 16, 16, 16 frames = 4 fps = 4 mode = FORWARD, NOLOOP }\n";

TWorldAnimBind Bind(const std::string& name, std::vector<std::string> first, std::vector<std::string> second = {})
{
    TWorldAnimBind record;
    record.name = name;
    record.states = std::move(first);
    record.states_second = std::move(second);
    return record;
}

class AnimWorldObjects : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        if (HasFatalFailure())
            return;
        env = std::make_unique<reskit::ScriptEnv>();
        // A script of its own for each animation, so that releasing one
        // instance by force leaves the others' scripts alone.
        for (const std::string name : {"walk", "spin", "glow"}) {
            env->Write("Data/" + name + ".res", kAnimScript);
            env->Write("defs/" + name + ".xml", "<Animation><Resource path=\"Data/" + name +
                                                    ".res\"><part><name>" + name +
                                                    "</name></part></Resource></Animation>");
        }
        rtest::WritePng(env->dir() + "/Data/sheet.png", 64, 32, AnimSheetPixels());
        env->Write("list.xml",
                   "<Animations>"
                   "<Animation><name>walk</name><path>defs/walk.xml</path></Animation>"
                   "<Animation><name>spin</name><path>defs/spin.xml</path></Animation>"
                   "<Animation><name>glow</name><path>defs/glow.xml</path></Animation>"
                   "</Animations>");
        Library().Load("list.xml");
        ASSERT_EQ(Library().DefinitionCount(), 3u);
    }
    void TearDown() override
    {
        g_sceneZoom = SceneZoom{};
        Library().ReleaseAll();
        env.reset();
        DrawBench::TearDown();
    }
    static CAnimationLibrary& Library() { return CAnimationLibrary::Instance(); }
    static int Frame(int handle)
    {
        const AnimationInstanceRef* ref = Library().GetInstanceRef(handle);
        return ref && ref->state ? ref->state->frame : -1;
    }
    static const AnimationDefinition* Definition(const char* name) { return Library().FindDefinition(name); }

    std::unique_ptr<reskit::ScriptEnv> env;
};

TEST_F(AnimWorldObjects, SharedNamesMakeOneInstanceAndTheLastStateRecordPicksTheDrawnPair)
{
    THidingObjectDesc description;
    description.animation_descs = {Bind("idle", {"walk"}, {"glow"}), Bind("press", {"walk", "spin"}),
                                   Bind("over", {"spin"}, {"missing"})};
    {
        CAnimWorldObject object(nullptr);
        object.MarkNotCounted();
        ASSERT_TRUE(object.SetDescription(&description));
        EXPECT_EQ(Library().InstanceCount(), 3u) << "walk, spin and glow once each";
        EXPECT_EQ(Definition("walk")->users, 1);
        EXPECT_EQ(Definition("spin")->users, 1);

        const auto& table = object.GetAnimationTable();
        ASSERT_EQ(table.size(), 3u);
        const int walk = table.at("idle").first[0];
        const int spin = table.at("over").first[0];
        EXPECT_EQ(table.at("press").first, (std::vector<int>{walk, spin}));
        EXPECT_EQ(table.at("over").second, (std::vector<int>{-1})) << "an unknown animation keeps its place as -1";
        EXPECT_EQ(object.GetPrimaryInstance(), spin) << "\"over\" comes after \"idle\"";
        EXPECT_EQ(object.GetSecondaryInstance(), -1) << "the last picking record's second list wins, even -1";
        EXPECT_TRUE(Library().IsPlaying(walk));
        EXPECT_TRUE(Library().IsPlaying(table.at("idle").second[0])) << "every instance starts, picked or not";

        // Building again replaces the instances instead of adding to them.
        object.BuildAnimations();
        EXPECT_EQ(Library().InstanceCount(), 3u);
        EXPECT_EQ(Definition("walk")->users, 1);
    }
    EXPECT_EQ(Library().InstanceCount(), 0u) << "the object's instances go with it";
    EXPECT_EQ(Definition("walk")->users, 0);
    EXPECT_EQ(Definition("spin")->users, 0) << "the shared instance was released once";
    EXPECT_EQ(Definition("glow")->users, 0);
}

TEST_F(AnimWorldObjects, WithoutAPickingRecordTheDescriptionIsRefused)
{
    CAnimWorldObject object(nullptr);
    object.MarkNotCounted();
    EXPECT_FALSE(object.SetDescription(nullptr));

    THidingObjectDesc description;
    description.animation_descs = {Bind("press", {"walk"}), Bind("idle", {"missing"})};
    EXPECT_FALSE(object.SetDescription(&description)) << "the idle animation is unknown";
    EXPECT_EQ(object.GetDescription(), &description);
    EXPECT_EQ(object.GetAnimationTable().size(), 2u) << "the other records still got their instances";
    EXPECT_EQ(Library().InstanceCount(), 1u);
}

TEST_F(AnimWorldObjects, OnlyThePrimaryAdvancesAndBothAreDrawnAtTheScrolledPosition)
{
    THidingObjectDesc description;
    description.animation_descs = {Bind("selected", {"walk"}, {"glow"})};
    CAnimWorldObject object(nullptr);
    object.MarkNotCounted();
    ASSERT_TRUE(object.SetDescription(&description));
    object.SetPosition(hgeVector(200.0f, 100.0f));
    g_sceneZoom.offsetX = 50.0f;
    g_sceneZoom.offsetY = 20.0f;

    object.Draw();
    EXPECT_EQ(Pixel(158, 128), kYellow) << "the secondary is drawn over the primary at (x - sx, y + sy)";
    EXPECT_EQ(Pixel(208, 108), 0u) << "nothing at the unscrolled place";

    object.SetPosition(hgeVector(300.0f, 100.0f));
    Library().Stop(object.GetSecondaryInstance());
    object.Draw();
    EXPECT_EQ(Pixel(258, 128), kSheetRed) << "the primary's first frame";

    Library().Play(object.GetSecondaryInstance(), true, false, false);
    scenekit::TimerDeltas deltas(engine, 0.1f);
    object.Update(0.3f);
    object.Update(0.3f);
    EXPECT_EQ(Frame(object.GetPrimaryInstance()), 1);
    EXPECT_EQ(Frame(object.GetSecondaryInstance()), 0) << "the secondary is never advanced";
    Library().Stop(object.GetSecondaryInstance());
    object.SetPosition(hgeVector(400.0f, 100.0f));
    object.Draw();
    EXPECT_EQ(Pixel(358, 128), kSheetGreen);

    // Scale and alpha go with the object.
    object.SetPosition(hgeVector(500.0f, 300.0f));
    object.SetScale(hgeVector(2.0f, 2.0f));
    object.Draw();
    EXPECT_NE(Pixel(478, 348), 0u) << "twice as large";
    object.SetPosition(hgeVector(600.0f, 300.0f));
    object.SetOpacity(0);
    object.Draw();
    EXPECT_EQ(Pixel(558, 328), 0u) << "fully transparent";
    EXPECT_EQ(object.GetHorizontalScale(), 2.0f);
}

TEST_F(AnimWorldObjects, TheStartDelayHoldsTheFirstFrameForEngineTime)
{
    // The delay steps by engine time and counts as over within a second of
    // the end, so two seconds hold the start for 1.25 s at 0.25 s a frame.
    struct Case {
        float delay;
        int updatesHeld;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 0}, Case{1.5f, 2}, Case{2.0f, 4}}) {
        SCOPED_TRACE(c.delay);
        THidingObjectDesc description;
        description.animation_descs = {Bind("idle", {"walk"})};
        CAnimWorldObject object(nullptr);
        object.MarkNotCounted();
        ASSERT_TRUE(object.SetDescription(&description));
        object.SetAnimSpeedX(c.delay);
        object.SetAnimSpeedY(7.0f);
        EXPECT_EQ(object.GetAnimSpeedY(), c.delay);
        EXPECT_EQ(object.GetAnimSpeedX(), 7.0f) << "the stored value is apart from the delay";

        scenekit::TimerDeltas deltas(engine, 0.25f);
        for (int i = 0; i < c.updatesHeld; ++i) {
            object.Update(0.3f);
            EXPECT_EQ(object.GetPhase(), 0);
            EXPECT_EQ(Frame(object.GetPrimaryInstance()), 0);
        }
        // The update on which the delay ends starts the animation's clock;
        // the next one shows its second frame.
        object.Update(0.3f);
        EXPECT_EQ(object.GetPhase(), 1);
        EXPECT_EQ(Frame(object.GetPrimaryInstance()), 0);
        object.Update(0.3f);
        EXPECT_EQ(Frame(object.GetPrimaryInstance()), 1);
        EXPECT_EQ(object.GetAnimSpeedY(), 0.0f);
    }
}

TEST_F(AnimWorldObjects, TheFactoryMakesKindOneFromItsDescriptionAndDropsItWithoutAPick)
{
    THidingObjectDesc lamp;
    lamp.name = "lamp";
    lamp.layer = 4;
    lamp.animation_descs = {Bind("idle", {"walk"})};
    THidingObjectDesc dull;
    dull.name = "dull";
    dull.animation_descs = {Bind("press", {"walk"})};
    std::map<std::string, THidingObjectDesc*> table{{"lamp", &lamp}, {"dull", &dull}};
    SetFactoryDescriptions(&table);
    {
        regkit::Game game;
        game.GetRootObject()->SetLayer(10);
        GameEntry* entry = regkit::AddEntry(&game);
        THOObject record;
        record.name = "dull";
        record.type = 1;
        EXPECT_EQ(CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr), nullptr);
        EXPECT_TRUE(entry->objects.empty());
        EXPECT_EQ(Library().InstanceCount(), 0u) << "the dropped object took its instances along";

        record.name = "lamp";
        auto* object = dynamic_cast<CAnimWorldObject*>(CWorldObjectRegistry::CreateFromRecord(record, entry, false,
                                                                                              nullptr));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(entry->objects.front(), object);
        EXPECT_EQ(object->GetParent(), game.GetRootObject());
        EXPECT_EQ(object->GetKind(), 1);
        EXPECT_EQ(object->GetLayer(), 14);
        EXPECT_EQ(object->GetDescription(), &lamp);

        auto* made = dynamic_cast<CAnimWorldObject*>(CWorldObjectRegistry::CreateWorldObject("lamp", 1, entry, 0, false));
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetPrimaryInstance(), object->GetPrimaryInstance()) << "each object plays its own instance";

        // It plays once it is drawn by its owner.
        object->SetPosition(hgeVector(40.0f, 40.0f));
        object->Draw();
        EXPECT_EQ(Pixel(48, 48), kSheetRed);
        CWorldObjectRegistry::ReleaseAllGames();
    }
    SetFactoryDescriptions(nullptr);
}

// The game's own animation, found the way the game finds it: the demo's
// list through its file system.
TEST_F(AnimWorldObjects, AnIdleObjectPlaysTheDemosDotRoundAndRound)
{
    const std::filesystem::path game = std::filesystem::path(env->dir()) / "game";
    std::filesystem::copy(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo", game,
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(game);
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    env->hge()->System_SetStateFuncLoad(HGE_LOADFUNC, VfsLoadFile);
    env->hge()->System_SetStateFuncFree(HGE_FREEFUNC, VfsFreeFile);
    Library().LoadDefault();
    {
        THidingObjectDesc description;
        description.animation_descs = {Bind("idle", {"dot_circle"})};
        CAnimWorldObject object(nullptr);
        object.MarkNotCounted();
        ASSERT_TRUE(object.SetDescription(&description));
        object.SetPosition(hgeVector(700.0f, 500.0f));
        scenekit::TimerDeltas deltas(engine, 1.0f / 12.0f);
        // Eight frames at twelve a second: a round and a half.
        int highest = 0;
        bool cameRound = false;
        for (int i = 0; i < 13; ++i) {
            object.Update(1.0f / 12.0f);
            const int frame = Frame(object.GetPrimaryInstance());
            cameRound = cameRound || frame < highest;
            highest = std::max(highest, frame);
        }
        EXPECT_EQ(highest, 7);
        EXPECT_TRUE(cameRound) << "idle animations loop";
        EXPECT_TRUE(Library().IsPlaying(object.GetPrimaryInstance()));

        object.Draw();
        int lit = 0;
        for (int y = 484; y < 516; ++y)
            lit += LitRun(y, 684, 716).first >= 0 ? 1 : 0;
        EXPECT_GT(lit, 0) << "the dot is drawn round its hot spot";
        EXPECT_EQ(LitRun(530, 600, 800).first, -1);
    }
    Library().ReleaseAll();
    g_pVfs.reset();
    std::filesystem::current_path(env->dir());
}

}  // namespace
