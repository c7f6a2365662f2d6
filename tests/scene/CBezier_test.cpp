// The curve editor's manager: the export file's bytes, the nearest-curve
// pick and forgetting curves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scene/CBezier.h"
#include "support/EngineFixture.h"

namespace {

class BezierExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::current_path();
        test::ScratchDir(true);
        g_bezierManager.Reset();
    }
    void TearDown() override
    {
        g_bezierManager.Reset();
        std::filesystem::current_path(m_folder);
    }
    static std::string Exported()
    {
        EXPECT_TRUE(g_bezierManager.ExportXml());
        std::ifstream file("Bezier_exp.xml", std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path m_folder;
};

TEST_F(BezierExportTest, WritesEveryCurveWithItsRowsTruncated)
{
    g_bezierManager.AddBezier({{10.7f, 20.2f}, {30, 40}});
    g_bezierManager.AddBezier({{-0.5f, -7.9f}});
    g_bezierManager.AddBezier({});
    EXPECT_EQ(Exported(),
              "<?xml version=\"1.0\"?>\n"
              "<Beziers>\n"
              "\t<Bezier_0 in_row=\"10x20|30x40\" reverse_row=\"30x40|10x20\">\n"
              "\t\t<hge_vector x=\"10\" y=\"20\" />\n"
              "\t\t<hge_vector x=\"30\" y=\"40\" />\n"
              "\t</Bezier_0>\n"
              "\t<Bezier_1 in_row=\"0x-7\" reverse_row=\"0x-7\">\n"
              "\t\t<hge_vector x=\"0\" y=\"-7\" />\n"
              "\t</Bezier_1>\n"
              "\t<Bezier_2 in_row=\"\" reverse_row=\"\" />\n"
              "</Beziers>\n");
}

TEST_F(BezierExportTest, NoCurvesWriteAnEmptyRoot)
{
    EXPECT_EQ(Exported(), "<?xml version=\"1.0\"?>\n<Beziers />\n");
}

TEST(BezierCurve, NearestPointIsSelectedAndAnEmptyCurveIsFarAway)
{
    g_bezierManager.SetMousePos(hgeVector(100, 100));
    CBezier curve({{0, 0}, {90, 100}, {100, 120}});
    EXPECT_FLOAT_EQ(curve.FindNearestPoint(), 10.0f);
    EXPECT_EQ(curve.selectedPoint, 1);
    CBezier empty;
    EXPECT_EQ(empty.FindNearestPoint(), 9999.0f);
    EXPECT_EQ(curve.GetPoint(0.0f), hgeVector(0, 0));
    EXPECT_EQ(curve.GetPoint(1.0f), hgeVector(100, 120));
}

TEST(BezierManager, ResetForgetsCurvesAndSelectionAndNewCurvesFollowTheDisplay)
{
    g_bezierManager.AddBezier({{1, 2}});
    EXPECT_FALSE(g_bezierManager.GetCurves().back()->visible);  // display off
    g_bezierManager.Reset();
    EXPECT_TRUE(g_bezierManager.GetCurves().empty());
    EXPECT_EQ(g_bezierManager.GetSelected(), nullptr);
    // Without an engine the editor's step reads no keys and changes nothing.
    g_bezierManager.Update();
    EXPECT_TRUE(g_bezierManager.GetCurves().empty());
}

}  // namespace
