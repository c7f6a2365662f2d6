// The distortion mesh: the grid laid over a texture rectangle, node
// operations and their references, copies, single-row grids, and the
// pixels of a displaced mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderTestKit.h"
#include "engine/render/hgeDistortionMesh.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"

namespace {

constexpr uint32_t kMeshRed = 0xFFFF0000;
constexpr uint32_t kMeshBlue = 0xFF0000FF;
constexpr uint32_t kMeshBlack = 0xFF000000;

class DistortionMesh : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
    }

    HGE_Impl* engine = nullptr;
};

TEST_F(DistortionMesh, ATwoByTwoMeshSpansTheTextureRectangle)
{
    hgeDistortionMesh mesh(2, 2);
    EXPECT_EQ(mesh.GetBlendMode(), BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
    EXPECT_EQ(mesh.GetColor(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(mesh.GetZ(1, 1), 0.5f);
    mesh.SetTextureRect(0, 0, 64, 64);
    const float expected[4][2] = {{0, 0}, {64, 0}, {0, 64}, {64, 64}};
    for (int i = 0; i < 4; ++i) {
        const hgeVertex* node = mesh.GetNode(i % 2, i / 2);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->x, expected[i][0]) << "node " << i;
        EXPECT_EQ(node->y, expected[i][1]) << "node " << i;
        // Without a texture the rectangle is the whole texture.
        EXPECT_EQ(node->tx, expected[i][0] / 64.0f) << "node " << i;
        EXPECT_EQ(node->ty, expected[i][1] / 64.0f) << "node " << i;
    }
}

TEST_F(DistortionMesh, TextureCoordinatesFollowTheRectangleInsideTheTexture)
{
    HTEXTURE tex = engine->Texture_Create(128, 64, 0, 0);
    ASSERT_NE(tex, nullptr);
    hgeDistortionMesh mesh(3, 2);
    mesh.SetTexture(tex);
    mesh.SetTextureRect(32, 16, 64, 32);
    EXPECT_EQ(mesh.GetCellWidth(), 32.0f);
    EXPECT_EQ(mesh.GetCellHeight(), 32.0f);
    const hgeVertex* node = mesh.GetNode(2, 1);
    EXPECT_EQ(node->x, 64.0f);
    EXPECT_EQ(node->y, 32.0f);
    EXPECT_EQ(node->tx, 96.0f / 128.0f);
    EXPECT_EQ(node->ty, 48.0f / 64.0f);
    engine->Texture_Free(tex);
}

TEST_F(DistortionMesh, DisplacementReferences)
{
    // 3 x 3 nodes, cells of 32: the centre is (32, 32).
    struct Case {
        int ref;
        float x, y;  // where the node (1, 2) lands for the displacement (10, 5)
    };
    const Case cases[] = {
        {hgeDistortionMesh::HGEDISP_NODE, 42, 69},
        {hgeDistortionMesh::HGEDISP_TOPLEFT, 10, 5},
        {hgeDistortionMesh::HGEDISP_CENTER, 42, 37},
        {7, 10, 5},  // any other reference counts as absolute
    };
    for (const Case& c : cases) {
        hgeDistortionMesh mesh(3, 3);
        mesh.SetTextureRect(0, 0, 64, 64);
        mesh.SetDisplacement(1, 2, 10, 5, c.ref);
        EXPECT_EQ(mesh.GetNode(1, 2)->x, c.x) << "reference " << c.ref;
        EXPECT_EQ(mesh.GetNode(1, 2)->y, c.y) << "reference " << c.ref;
        float dx = -99, dy = -99;
        mesh.GetDisplacement(1, 2, &dx, &dy, c.ref);
        if (c.ref <= 2) {
            EXPECT_EQ(dx, 10.0f) << "reference " << c.ref;
            EXPECT_EQ(dy, 5.0f) << "reference " << c.ref;
        } else {
            EXPECT_EQ(dx, -99.0f) << "an unknown reference leaves the outputs";
            EXPECT_EQ(dy, -99.0f);
        }
    }

    hgeDistortionMesh mesh(3, 3);
    mesh.SetTextureRect(0, 0, 64, 64);
    mesh.SetDisplacement(0, 0, 0, 0, hgeDistortionMesh::HGEDISP_CENTER);
    EXPECT_EQ(mesh.GetNode(0, 0)->x, 32.0f) << "the centre reference with (0, 0) is the grid's middle";
    EXPECT_EQ(mesh.GetNode(0, 0)->y, 32.0f);
}

TEST_F(DistortionMesh, NodesOutsideTheGridAreIgnored)
{
    hgeDistortionMesh mesh(3, 2);
    mesh.SetTextureRect(0, 0, 64, 32);
    const hgeDistortionMesh before(mesh);
    const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}};
    for (const auto& at : outside) {
        mesh.SetColor(at[0], at[1], 0x12345678);
        mesh.SetZ(at[0], at[1], 0.9f);
        mesh.SetDisplacement(at[0], at[1], 5, 5, 1);
        EXPECT_EQ(mesh.GetColor(at[0], at[1]), 0u);
        EXPECT_EQ(mesh.GetZ(at[0], at[1]), 0.0f);
        EXPECT_EQ(mesh.GetNode(at[0], at[1]), nullptr);
        float dx = 7, dy = 7;
        mesh.GetDisplacement(at[0], at[1], &dx, &dy, 1);
        EXPECT_EQ(dx, 7.0f);
    }
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(mesh.GetNode(c, r)->x, before.GetNode(c, r)->x);
            EXPECT_EQ(mesh.GetNode(c, r)->y, before.GetNode(c, r)->y);
            EXPECT_EQ(mesh.GetColor(c, r), 0xFFFFFFFFu);
            EXPECT_EQ(mesh.GetZ(c, r), 0.5f);
        }
    }
}

TEST_F(DistortionMesh, ClearPutsNodesBackAndKeepsTextureCoordinates)
{
    hgeDistortionMesh mesh(3, 3);
    mesh.SetTextureRect(0, 0, 64, 64);
    mesh.SetDisplacement(2, 1, 3, 4, 1);
    mesh.SetColor(2, 1, 0xFF00FF00);
    mesh.Clear(0x80112233, 0.25f);
    const hgeVertex* node = mesh.GetNode(2, 1);
    EXPECT_EQ(node->x, 64.0f);
    EXPECT_EQ(node->y, 32.0f);
    EXPECT_EQ(node->col, 0x80112233u);
    EXPECT_EQ(node->z, 0.25f);
    EXPECT_EQ(node->tx, 1.0f);
    EXPECT_EQ(node->ty, 0.5f);
}

TEST_F(DistortionMesh, CopiesHaveNodesOfTheirOwn)
{
    hgeDistortionMesh mesh(3, 2);
    mesh.SetTextureRect(8, 8, 64, 32);
    mesh.SetBlendMode(BLEND_DEFAULT);
    hgeDistortionMesh copy(mesh);
    hgeDistortionMesh assigned(5, 5);
    assigned = mesh;
    mesh.SetDisplacement(1, 1, 99, 99, 1);
    for (const hgeDistortionMesh* m : {&copy, &assigned}) {
        EXPECT_EQ(m->GetColumns(), 3);
        EXPECT_EQ(m->GetRows(), 2);
        EXPECT_EQ(m->GetBlendMode(), BLEND_DEFAULT);
        EXPECT_EQ(m->GetNode(1, 1)->x, 32.0f) << "untouched by changes to the original";
        float x = 0, w = 0;
        m->GetTextureRect(&x, nullptr, &w, nullptr);
        EXPECT_EQ(x, 8.0f);
        EXPECT_EQ(w, 64.0f);
    }
}

// A grid of one row or column has no cells; its nodes stay finite.
TEST_F(DistortionMesh, ASingleRowOrColumnHasNoCellsAndStaysFinite)
{
    struct Case {
        int columns, rows;
    };
    const Case cases[] = {{4, 1}, {1, 4}, {1, 1}};
    for (const Case& c : cases) {
        hgeDistortionMesh mesh(c.columns, c.rows);
        mesh.SetTextureRect(0, 0, 64, 64);
        mesh.SetDisplacement(0, 0, 1, 1, hgeDistortionMesh::HGEDISP_CENTER);
        mesh.Clear(0xFFFFFFFF, 0.5f);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.columns; ++col) {
                const hgeVertex* node = mesh.GetNode(col, r);
                EXPECT_TRUE(std::isfinite(node->x) && std::isfinite(node->y) && std::isfinite(node->tx) &&
                            std::isfinite(node->ty))
                    << c.columns << " x " << c.rows << " node " << col << "," << r;
            }
        }
        EXPECT_EQ(mesh.GetCellWidth(), c.columns > 1 ? 64.0f / static_cast<float>(c.columns - 1) : 0.0f);
        EXPECT_EQ(mesh.GetCellHeight(), c.rows > 1 ? 64.0f / static_cast<float>(c.rows - 1) : 0.0f);
        EXPECT_EQ(mesh.GetNode(c.columns - 1, c.rows - 1)->x, c.columns > 1 ? 64.0f : 0.0f);

        rtest::BeginPlainScene(engine, kMeshBlack);
        mesh.Render(100, 100);
        EXPECT_EQ(test::BackBufferPixel(110, 110), kMeshBlack) << "nothing to draw";
        engine->Gfx_EndScene();
    }
}

// A 3 x 2 mesh over a texture red on the left half and blue on the right.
class DistortionMeshPixels : public DistortionMesh {
protected:
    void SetUp() override
    {
        DistortionMesh::SetUp();
        if (!engine)
            return;
        tex = engine->Texture_Create(64, 32, 0, 0);
        ASSERT_NE(tex, nullptr);
        std::vector<uint8_t> px(64 * 32 * 4);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                uint8_t* p = &px[(y * 64 + x) * 4];
                p[0] = x < 32 ? 255 : 0;
                p[2] = x < 32 ? 0 : 255;
                p[3] = 255;
            }
        }
        ASSERT_TRUE(engine->Texture_SetPixels(tex, 0, 0, px.data(), 64, 32, 64 * 4));
        mesh = std::make_unique<hgeDistortionMesh>(3, 2);
        mesh->SetTexture(tex);
        mesh->SetBlendMode(BLEND_DEFAULT);
        mesh->SetTextureRect(0, 0, 64, 32);
        rtest::BeginPlainScene(engine, kMeshBlack);
    }
    void TearDown() override
    {
        if (engine) {
            engine->Gfx_EndScene();
            mesh.reset();
            if (tex)
                engine->Texture_Free(tex);
        }
    }

    HTEXTURE tex = nullptr;
    std::unique_ptr<hgeDistortionMesh> mesh;
};

TEST_F(DistortionMeshPixels, EachCellIsDrawnWhereItsNodesAre)
{
    mesh->Render(100, 100);
    EXPECT_EQ(test::BackBufferPixel(99, 116), kMeshBlack);
    EXPECT_EQ(test::BackBufferPixel(101, 116), kMeshRed);
    EXPECT_EQ(test::BackBufferPixel(128, 116), kMeshRed);
    EXPECT_EQ(test::BackBufferPixel(136, 116), kMeshBlue);
    EXPECT_EQ(test::BackBufferPixel(162, 116), kMeshBlue);
    EXPECT_EQ(test::BackBufferPixel(165, 116), kMeshBlack);
    EXPECT_EQ(test::BackBufferPixel(120, 133), kMeshBlack);
}

TEST_F(DistortionMeshPixels, ADisplacedColumnStretchesOneCellAndSqueezesTheOther)
{
    // The middle column moves 10 pixels right: the red half now reaches 142.
    mesh->SetDisplacement(1, 0, 10, 0, hgeDistortionMesh::HGEDISP_NODE);
    mesh->SetDisplacement(1, 1, 10, 0, hgeDistortionMesh::HGEDISP_NODE);
    // The bottom-right node goes up 16: the right cell's lower right is cut.
    mesh->SetDisplacement(2, 1, 0, -16, hgeDistortionMesh::HGEDISP_NODE);
    mesh->Render(100, 100);
    EXPECT_EQ(test::BackBufferPixel(138, 116), kMeshRed);
    EXPECT_EQ(test::BackBufferPixel(146, 110), kMeshBlue);
    EXPECT_EQ(test::BackBufferPixel(160, 105), kMeshBlue);
    EXPECT_EQ(test::BackBufferPixel(160, 128), kMeshBlack) << "below the raised corner";

    // A node's colour multiplies the texture around it.
    engine->Gfx_Clear(kMeshBlack);
    mesh->SetColor(0, 0, 0xFF000000);
    mesh->Render(100, 100);
    EXPECT_LT((test::BackBufferPixel(101, 101) >> 16) & 0xFF, 0x20u);
    EXPECT_EQ(test::BackBufferPixel(160, 105), kMeshBlue) << "the other cell keeps its colour";
}

}  // namespace
