// The scene zoom: the mapping between scene and screen points and the
// extent of the world view.
#include <gtest/gtest.h>

#include "engine/render/SceneZoom.h"

namespace {

TEST(SceneZoom, MapsBothWaysWithScaleAndOffset)
{
    SceneZoom zoom;
    zoom.scale = 2.0f;
    zoom.offsetX = 100.0f;
    zoom.offsetY = 50.0f;
    const hgeVector screen = zoom.SceneToScreen(hgeVector(10.0f, 10.0f));
    EXPECT_FLOAT_EQ(screen.x, -80.0f);
    EXPECT_FLOAT_EQ(screen.y, 70.0f);

    for (float scale : {0.25f, 1.0f, 3.5f, -2.0f}) {
        zoom.scale = scale;
        const hgeVector back = zoom.ScreenToScene(zoom.SceneToScreen(hgeVector(-37.5f, 812.0f)));
        EXPECT_NEAR(back.x, -37.5f, 1e-3f) << scale;
        EXPECT_NEAR(back.y, 812.0f, 1e-3f) << scale;
    }
}

TEST(SceneZoom, InitSetsTheScreenAndTheWorldExtent)
{
    SceneZoom zoom;
    EXPECT_FLOAT_EQ(zoom.GetWorldTopLeft().x, 0.0f) << "no world before a scene starts";
    zoom.Init(1366, 768);
    EXPECT_EQ(zoom.GetScreenSize().x, 1366.0f);
    EXPECT_EQ(zoom.GetScreenSize().y, 768.0f);
    EXPECT_FLOAT_EQ(zoom.GetWorldTopLeft().x, -6656.0f);
    EXPECT_FLOAT_EQ(zoom.GetWorldTopLeft().y, 9360.0f);
    EXPECT_FLOAT_EQ(zoom.GetWorldBottomRight().x, 6656.0f);
    EXPECT_FLOAT_EQ(zoom.GetWorldBottomRight().y, -1040.0f);
}

}  // namespace
