// Mesh templates and animated meshes: the template file, meshes made from
// templates or arguments, the deformation modes, key-frame animation files
// and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/RenderTestKit.h"
#include "objects/CMeshImpl.h"
#include "objects/CMeshImplMan.h"
#include "objects/STDMaterial.h"
#include "engine/render/hgeDistortionMesh.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"

namespace {

namespace fs = std::filesystem;

std::string WriteText(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

hgeVector Displacement(const CMeshImpl& mesh, int col, int row, int ref = hgeDistortionMesh::HGEDISP_NODE)
{
    hgeVector d(-1000.0f, -1000.0f);
    mesh.GetMesh()->GetDisplacement(col, row, &d.x, &d.y, ref);
    return d;
}

class MeshTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        loader = std::make_unique<rtest::DiskLoader>(engine);
        dir = test::ScratchDir();
    }

    HGE_Impl* engine = nullptr;
    std::unique_ptr<rtest::DiskLoader> loader;
    std::string dir;
};

// -------------------------------------------------------------- templates --

TEST_F(MeshTemplates, EveryChildOfTheRootIsATemplateInOrder)
{
    const std::string path = WriteText(dir + "/Pellow.xml", R"(<?xml version="1.0"?>
<root size="4">
  <state>
    <base x="10" y="6.9"/>
    <speed><x>1.5</x><y>2</y></speed>
    <vector x="3" y="4"/>
    <anim>data/anim/wave.xml</anim>
    <type>3</type>
  </state>
  <!-- a note between templates -->
  <Whatever><BASE x="2" y="2"/><Type>6</Type><unknown>1</unknown></Whatever>
  <state><base x="5" y="5"/></state>
  <state/>
</root>)");
    CMeshImplMan man;
    ASSERT_TRUE(man.Load(path));
    ASSERT_EQ(man.GetTemplates().size(), 4u);
    const TMeshImpl& first = *man.GetTemplate(0);
    EXPECT_EQ(first.base, hgeVector(10.0f, 6.9f));
    EXPECT_EQ(first.speed, hgeVector(1.5f, 2.0f));
    EXPECT_EQ(first.vector, hgeVector(3.0f, 4.0f));
    EXPECT_EQ(first.anim, "data/anim/wave.xml");
    EXPECT_EQ(first.type, 3);
    EXPECT_EQ(man.GetTemplate(1)->base, hgeVector(2.0f, 2.0f)) << "names compared without regard to case";
    EXPECT_EQ(man.GetTemplate(1)->type, 6);
    // Only the grid size given: everything else at its default.
    const TMeshImpl& onlyBase = *man.GetTemplate(2);
    EXPECT_EQ(onlyBase.base, hgeVector(5.0f, 5.0f));
    EXPECT_EQ(onlyBase.speed, hgeVector(0.0f, 0.0f));
    EXPECT_EQ(onlyBase.vector, hgeVector(0.0f, 0.0f));
    EXPECT_EQ(onlyBase.anim, "");
    EXPECT_EQ(onlyBase.type, 1);
    EXPECT_EQ(man.GetTemplate(3)->base, hgeVector(32.0f, 32.0f));
    EXPECT_EQ(man.GetTemplate(4), nullptr);
    EXPECT_EQ(man.GetTemplate(-1), nullptr);
}

TEST_F(MeshTemplates, MissingOrCorruptFilesLeaveNoTemplates)
{
    const std::string good = WriteText(dir + "/good.xml", "<r><state/><state/></r>");
    const std::string corrupt = WriteText(dir + "/corrupt.xml", "<r><state></r>");
    CMeshImplMan man;
    ASSERT_TRUE(man.Load(good));
    EXPECT_EQ(man.GetTemplates().size(), 2u);
    EXPECT_FALSE(man.Load(dir + "/missing.xml"));
    EXPECT_TRUE(man.GetTemplates().empty());
    // A folder where the file should be is no file either, and no box.
    ASSERT_TRUE(man.Load(good));
    ASSERT_TRUE(platform::CreateFolders(dir + "/folder.xml"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(man.Load(dir + "/folder.xml"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(man.GetTemplates().empty());
    ASSERT_TRUE(man.Load(good));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(man.Load(corrupt));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(man.GetTemplates().empty());
    // The corrupt file is reported in a warning box.
    EXPECT_EQ(err.rfind("Error opening XML file: File " + corrupt + " corrupted.\nErrore: ", 0), 0u) << err;
    EXPECT_EQ(platform::LastMessageBoxIcon(), platform::MessageIcon::Warning);
}

TEST_F(MeshTemplates, StartUpLoadsTheTemplateFileOfTheWorkingFolder)
{
    const fs::path previous = fs::current_path();
    const std::string work = test::ScratchDir(true);
    // The data tree spells folders in any case.
    WriteText(work + "/Data/Scripts/System/pellow.xml", "<r><a/><b/><c/></r>");
    const bool loaded = CMeshImplMan::LoadTemplates();
    const size_t count = CMeshImplMan::Instance().GetTemplates().size();
    fs::current_path(previous);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(count, 3u);
}

TEST_F(MeshTemplates, MeshesComeFromATemplateOrFromTheArguments)
{
    const std::string path = WriteText(dir + "/Pellow.xml",
                                       "<r><state><base x='6.8' y='4.2'/><speed x='1' y='2'/><vector x='3' y='4'/>"
                                       "<type>2</type></state></r>");
    CMeshImplMan man;
    ASSERT_TRUE(man.Load(path));

    std::unique_ptr<CMeshImpl> fromTemplate = man.CreateMesh(0, 9, 9, 9, 9, 50, 50);
    EXPECT_EQ(fromTemplate->GetMesh()->GetColumns(), 6);
    EXPECT_EQ(fromTemplate->GetMesh()->GetRows(), 4);
    EXPECT_EQ(fromTemplate->GetFrequency(), hgeVector(1.0f, 2.0f));
    EXPECT_EQ(fromTemplate->GetAmplitude(), hgeVector(3.0f, 4.0f));
    EXPECT_EQ(fromTemplate->GetMode(), 2);

    for (int index : {-1, 1}) {
        std::unique_ptr<CMeshImpl> fromArgs = man.CreateMesh(index, 0.5f, 0.25f, 7, 8, 30.9f, 3.5f);
        EXPECT_EQ(fromArgs->GetMesh()->GetColumns(), 30) << index;
        EXPECT_EQ(fromArgs->GetMesh()->GetRows(), 3) << index;
        EXPECT_EQ(fromArgs->GetFrequency(), hgeVector(0.5f, 0.25f)) << index;
        EXPECT_EQ(fromArgs->GetAmplitude(), hgeVector(7.0f, 8.0f)) << index;
        EXPECT_EQ(fromArgs->GetMode(), -1) << index;
    }
}

// ------------------------------------------------------------------ modes --

TEST_F(MeshTemplates, TheWaveMovesColumnPairsTogether)
{
    // Mode -1 (a mesh from arguments) and unknown modes animate as the wave.
    for (int mode : {1, -1, 9}) {
        CMeshImpl mesh(5, 2, hgeVector(2.0f, 3.0f), hgeVector(4.0f, 5.0f), mode);
        mesh.SetupGrid(nullptr, 64, 16);
        mesh.Update(0.5f);
        for (int c = 0; c < 5; ++c) {
            const float phase = static_cast<float>(c / 2);
            const hgeVector d = Displacement(mesh, c, 1);
            EXPECT_NEAR(d.x, 4.0f * std::cos(1.0f + phase), 1e-4f) << "mode " << mode << " column " << c;
            EXPECT_NEAR(d.y, 5.0f * std::cos(1.5f + phase), 1e-4f) << "mode " << mode << " column " << c;
        }
        EXPECT_EQ(Displacement(mesh, 0, 0).x, Displacement(mesh, 1, 1).x) << "columns 0 and 1 move together";
    }

    // A template with only a grid size has no amplitude: nothing moves.
    CMeshImpl still(4, 4, hgeVector(0, 0), hgeVector(0, 0), 1);
    still.SetupGrid(nullptr, 30, 30);
    still.Update(0.7f);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Displacement(still, c, 3), hgeVector(0.0f, 0.0f));
}

TEST_F(MeshTemplates, TheRatioWaveGrowsWithTheRowOverTheColumn)
{
    CMeshImpl mesh(5, 5, hgeVector(0.0f, 0.0f), hgeVector(1.0f, 2.0f), CMeshImpl::MODE_RATIO_WAVE);
    mesh.SetupGrid(nullptr, 40, 40);
    mesh.Update(0.3f);  // no frequency: the wave stands at its crest
    const struct {
        int col;
        float factor;
    } cases[] = {{0, 4}, {1, 2}, {2, 1}, {3, 1}, {4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Displacement(mesh, c.col, 4), hgeVector(c.factor, 2.0f * c.factor)) << "column " << c.col;
    }
}

TEST_F(MeshTemplates, TheTwirlLeavesAFullSizeMeshAtRestWhenItTurnsBack)
{
    // A 512-pixel mesh with amplitude 256: when cos 2t is 0 the twirl angle
    // is 0 and every node lands on its own rest position.
    CMeshImpl mesh(3, 3, hgeVector(1.0f, 1.0f), hgeVector(256.0f, 256.0f), CMeshImpl::MODE_TWIRL);
    mesh.SetupGrid(nullptr, 512, 512);
    mesh.Update(0.78539816f);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const hgeVertex* node = mesh.GetMesh()->GetNode(c, r);
            EXPECT_NEAR(node->x, 256.0f * static_cast<float>(c), 0.01f);
            EXPECT_NEAR(node->y, 256.0f * static_cast<float>(r), 0.01f);
        }
    }
    mesh.Update(0.5f);  // turning again: the corners leave their places
    EXPECT_GT(std::fabs(mesh.GetMesh()->GetNode(0, 0)->x), 1.0f);
}

TEST_F(MeshTemplates, TheCurveBendsTheGridAlongItsNormal)
{
    const std::vector<hgeVector> line = {hgeVector(0, 0), hgeVector(100, 0)};
    CMeshImpl mesh(3, 3, hgeVector(), hgeVector(), CMeshImpl::MODE_CURVE);
    mesh.SetupGrid(nullptr, 100, 20);  // rows 10 apart
    mesh.Update(0.1f);
    EXPECT_EQ(mesh.GetMesh()->GetNode(2, 2)->x, 100.0f) << "without a curve nothing moves";
    EXPECT_EQ(mesh.GetMesh()->GetNode(2, 2)->y, 20.0f);

    mesh.SetCurve(&line);
    mesh.Update(0.1f);
    // Columns sit on the line; the middle row on it, the first row above.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const hgeVertex* node = mesh.GetMesh()->GetNode(c, r);
            EXPECT_NEAR(node->x, 50.0f * static_cast<float>(c), 1e-4f) << c << "," << r;
            EXPECT_NEAR(node->y, 10.0f * static_cast<float>(r - 1), 1e-4f) << c << "," << r;
        }
    }

    // A quarter arc: the normal turns with the curve.
    const std::vector<hgeVector> arc = {hgeVector(0, 0), hgeVector(100, 0), hgeVector(100, 100)};
    CMeshImpl bent(21, 3, hgeVector(), hgeVector(), CMeshImpl::MODE_CURVE);
    bent.SetupGrid(nullptr, 100, 20);
    bent.SetCurve(&arc);
    bent.Update(0.1f);
    const hgeVertex* startTop = bent.GetMesh()->GetNode(0, 0);
    EXPECT_NEAR(startTop->x, 0.0f, 0.5f) << "at the start the curve runs right: 'above' is up";
    EXPECT_NEAR(startTop->y, -10.0f, 0.5f);
    const hgeVertex* endTop = bent.GetMesh()->GetNode(20, 0);
    EXPECT_NEAR(endTop->x, 110.0f, 0.5f) << "at the end the curve runs down: 'above' is to the right";
    EXPECT_NEAR(endTop->y, 100.0f, 0.5f);
}

TEST_F(MeshTemplates, TheManualModeShearsTheFirstCellWithTheArrows)
{
    CMeshImpl mesh(3, 3, hgeVector(), hgeVector(), CMeshImpl::MODE_MANUAL);
    mesh.SetupGrid(nullptr, 60, 60);
    engine->Input_InjectKeyState(0x26, true);  // Up
    mesh.Update(0.1f);
    mesh.Update(0.1f);
    engine->Input_InjectKeyState(0x26, false);
    EXPECT_EQ(Displacement(mesh, 0, 0), hgeVector(2, 0));
    EXPECT_EQ(Displacement(mesh, 1, 1), hgeVector(2, 0));
    EXPECT_EQ(Displacement(mesh, 1, 0), hgeVector(-2, 0));
    EXPECT_EQ(Displacement(mesh, 0, 1), hgeVector(-2, 0));
    EXPECT_EQ(Displacement(mesh, 2, 2), hgeVector(0, 0));

    engine->Input_InjectKeyState(0x12, true);  // Alt: steps of 3
    engine->Input_InjectKeyState(0x27, true);  // Right
    mesh.Update(0.1f);
    engine->Input_InjectKeyState(0x27, false);
    engine->Input_InjectKeyState(0x12, false);
    EXPECT_EQ(Displacement(mesh, 0, 0), hgeVector(2, -3));
    EXPECT_EQ(Displacement(mesh, 0, 1), hgeVector(-2, 3));
}

// ------------------------------------------------------------- key frames --

// A 2 x 2 animation: node (0, 0) walks from (0, 0) to (10, 0) between 0
// and 2 s; node (1, 0) stays at (5, -1); the rest is left to the defaults.
std::string KeyFrameFile(const std::string& dir, const std::string& head)
{
    return WriteText(dir + "/anim.xml", "<Animation>" + head + R"(
  <Step><Time>2</Time><Map>99x99</Map></Step>
  <Step><Time>0</Time><Map> 0x0 | 5x-1 </Map></Step>
  <Step><Time>1</Time></Step>
  <Step><Map>7x7</Map></Step>
  <Step><Time>2</Time><Map>10x0|5x-1</Map></Step>
</Animation>)");
}

TEST_F(MeshTemplates, AnAnimationFileGivesKeyFramesAndPlacesTheFirst)
{
    CMeshImpl mesh(2, 2, hgeVector(), hgeVector(), 1);
    mesh.SetupGrid(nullptr, 20, 20);
    ASSERT_TRUE(mesh.LoadAnimation(KeyFrameFile(dir, "<Loop>0</Loop><LifeTime>5.5</LifeTime>")));
    EXPECT_EQ(mesh.GetMode(), CMeshImpl::MODE_KEY_FRAMES);
    EXPECT_FALSE(mesh.IsLooping());
    EXPECT_EQ(mesh.GetLifeTime(), 5.5f);
    // Steps without a time or a map are skipped; the later step at 2 s wins.
    const auto& frames = mesh.GetKeyFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(*frames.at(0.0f).At(1, 0), hgeVector(5, -1));
    EXPECT_EQ(*frames.at(0.0f).At(1, 1), hgeVector(0, 0)) << "missing items count as (0, 0)";
    EXPECT_EQ(*frames.at(2.0f).At(0, 0), hgeVector(10, 0));
    EXPECT_EQ(Displacement(mesh, 1, 0), hgeVector(5, -1)) << "the first key frame is applied at once";
}

TEST_F(MeshTemplates, NodesWalkOnePixelAnUpdateTowardTheNextKeyFrame)
{
    CMeshImpl mesh(2, 2, hgeVector(), hgeVector(), 1);
    mesh.SetupGrid(nullptr, 20, 20);
    ASSERT_TRUE(mesh.LoadAnimation(KeyFrameFile(dir, "")));
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        mesh.Update(0.01f);
        xs.push_back(Displacement(mesh, 0, 0).x);
    }
    // One pixel each update, whatever the step; stops within a pixel of 10.
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}));
    EXPECT_EQ(Displacement(mesh, 1, 0), hgeVector(5, -1)) << "a node whose frames agree stays";
}

TEST_F(MeshTemplates, PastItsLifeTimeAnAnimationFreezesOrLoops)
{
    CMeshImpl frozen(2, 2, hgeVector(), hgeVector(), 1);
    frozen.SetupGrid(nullptr, 20, 20);
    ASSERT_TRUE(frozen.LoadAnimation(KeyFrameFile(dir, "<LifeTime>0.25</LifeTime>")));
    for (int i = 0; i < 10; ++i)
        frozen.Update(0.1f);
    EXPECT_EQ(Displacement(frozen, 0, 0).x, 3.0f) << "moved at 0, 0.1 and 0.2 s, then frozen";
    EXPECT_NEAR(frozen.GetAnimTime(), 0.3f, 1e-5f);

    CMeshImpl looping(2, 2, hgeVector(), hgeVector(), 1);
    looping.SetupGrid(nullptr, 20, 20);
    ASSERT_TRUE(looping.LoadAnimation(KeyFrameFile(dir, "<Loop>1</Loop><LifeTime>0.25</LifeTime>")));
    EXPECT_TRUE(looping.IsLooping());
    for (int i = 0; i < 3; ++i)
        looping.Update(0.1f);
    looping.Update(0.1f);  // past the life time: back to the start
    EXPECT_EQ(looping.GetAnimTime(), 0.0f);
    looping.Update(0.1f);
    EXPECT_EQ(Displacement(looping, 0, 0).x, 4.0f) << "nodes go on from where they are";

    // After the last key frame a looping animation starts over too.
    CMeshImpl pastEnd(2, 2, hgeVector(), hgeVector(), 1);
    pastEnd.SetupGrid(nullptr, 20, 20);
    ASSERT_TRUE(pastEnd.LoadAnimation(KeyFrameFile(dir, "<Loop>1</Loop>")));
    pastEnd.Update(2.5f);
    pastEnd.Update(0.5f);  // 2.5 s: no next key frame
    EXPECT_EQ(pastEnd.GetAnimTime(), 0.5f);
}

TEST_F(MeshTemplates, ABadAnimationFileChangesNothing)
{
    const std::string wrongRoot =
        WriteText(dir + "/wrong.xml", "<Anim><Step><Time>0</Time><Map>1x1</Map></Step></Anim>");
    const std::string broken = WriteText(dir + "/broken.xml", "<Animation><Step>");
    const std::string empty = WriteText(dir + "/empty.xml", "<Animation><Loop>1</Loop></Animation>");
    for (const std::string& path : {wrongRoot, broken, dir + "/missing.xml"}) {
        CMeshImpl mesh(2, 2, hgeVector(), hgeVector(), 3);
        EXPECT_FALSE(mesh.LoadAnimation(path)) << path;
        EXPECT_EQ(mesh.GetMode(), 3) << path;
        EXPECT_TRUE(mesh.GetKeyFrames().empty()) << path;
    }
    // A file without steps switches to key frames, which then move nothing.
    CMeshImpl mesh(2, 2, hgeVector(), hgeVector(1, 1), 1);
    mesh.SetupGrid(nullptr, 20, 20);
    EXPECT_FALSE(mesh.LoadAnimation(empty));
    EXPECT_EQ(mesh.GetMode(), CMeshImpl::MODE_KEY_FRAMES);
    mesh.Update(0.5f);
    EXPECT_EQ(Displacement(mesh, 1, 1), hgeVector(0, 0));
}

TEST_F(MeshTemplates, ATemplateNamingAnAnimationLoadsIt)
{
    const std::string anim = KeyFrameFile(dir, "");
    const std::string path =
        WriteText(dir + "/Pellow.xml", "<r><state><base x='2' y='2'/><anim>" + anim + "</anim></state></r>");
    CMeshImplMan man;
    ASSERT_TRUE(man.Load(path));
    std::unique_ptr<CMeshImpl> mesh = man.CreateMesh(0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(mesh->GetMode(), CMeshImpl::MODE_KEY_FRAMES);
    EXPECT_EQ(mesh->GetKeyFrames().size(), 2u);
}

// ---------------------------------------------------------------- drawing --

TEST_F(MeshTemplates, TheMeshDrawsItselfAndThroughTheStatesMaterial)
{
    HTEXTURE tex = engine->Texture_Create(16, 16, 0, 0);
    ASSERT_NE(tex, nullptr);
    const std::vector<uint8_t> green = rtest::Solid(16, 16, 0x00FF00FF);
    ASSERT_TRUE(engine->Texture_SetPixels(tex, 0, 0, green.data(), 16, 16, 64));
    CMeshImpl mesh(3, 3, hgeVector(), hgeVector(), CMeshImpl::MODE_MANUAL);
    mesh.SetupGrid(tex, 40, 40);
    EXPECT_EQ(mesh.GetMesh()->GetBlendMode(), BLEND_DEFAULT);

    rtest::BeginPlainScene(engine, 0xFF000000);
    mesh.RenderAt(100, 100);
    EXPECT_EQ(test::BackBufferPixel(120, 120), 0xFF00FF00u);
    EXPECT_EQ(test::BackBufferPixel(141, 120), 0xFF000000u);

    STDMaterial material;
    RenderState state;
    mesh.Render(state, nullptr, 300, 100, 0, 0);
    EXPECT_EQ(test::BackBufferPixel(320, 120), 0xFF000000u) << "a state without a material draws nothing";
    state.material = &material;
    mesh.Render(state, nullptr, 300, 100, 0, 0);
    EXPECT_EQ(test::BackBufferPixel(320, 120), 0xFF00FF00u);
    engine->Gfx_EndScene();
    engine->Texture_Free(tex);
}

}  // namespace
