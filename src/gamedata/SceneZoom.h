// The process-wide scene zoom: the scale and offset with which the current
// scene is drawn, and the logical screen size it works in.
//
// Main thread. The logical screen writes the screen size every frame; the
// hidden-object scene's zoom, its mapping helpers and the scene rectangle
// will live here.
#pragma once

struct SceneZoom {
    int screenWidth = 1024;
    int screenHeight = 768;
    float screenWidthF = 1024.0f;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

extern SceneZoom g_sceneZoom;
