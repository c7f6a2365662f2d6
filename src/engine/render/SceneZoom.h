// The process-wide scene zoom: the scale and offset with which the current
// scene is drawn, and the logical screen size it works in.
//
// Main thread. The logical screen writes the screen size every frame; the
// hidden-object scene's zoom and the scene rectangle will live here.
#pragma once

#include "engine/geometry/hgeVector.h"

struct SceneZoom {
    int screenWidth = 1024;
    int screenHeight = 768;
    float screenWidthF = 1024.0f;
    // The extent of the world view (the scene rectangle); 0 until a scene
    // sets it.
    float worldWidth = 0.0f;
    float worldHeight = 0.0f;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // The base game scene's start: the screen size, and the world view's
    // fixed extent of 13312 x 10400 scene units.
    void Init(int width, int height)
    {
        screenWidth = width;
        screenHeight = height;
        screenWidthF = static_cast<float>(width);
        worldWidth = 13312.0f;
        worldHeight = 10400.0f;
    }
    hgeVector GetScreenSize() const
    {
        return hgeVector(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    // Scene units to logical screen coordinates: (x * scale - offset x,
    // y * scale + offset y).
    hgeVector SceneToScreen(const hgeVector& point) const
    {
        return hgeVector(point.x * scale - offsetX, point.y * scale + offsetY);
    }
    // The inverse: ((x + offset x) / scale, (y - offset y) / scale).
    hgeVector ScreenToScene(const hgeVector& point) const
    {
        return hgeVector((point.x + offsetX) / scale, (point.y - offsetY) / scale);
    }
    // The corners of the world view in scene units: x from -0.5 to 0.5 of
    // the world width, y from 0.9 down to -0.1 of the world height.
    hgeVector GetWorldTopLeft() const { return hgeVector(-0.5f * worldWidth, 0.9f * worldHeight); }
    hgeVector GetWorldBottomRight() const { return hgeVector(0.5f * worldWidth, -0.1f * worldHeight); }
};

extern SceneZoom g_sceneZoom;

// The design size of the game's logical screen; a missing (0 or negative)
// width or height counts as 1024 or 768.
void SetDesignSize(float width, float height);
void GetDesignSize(float* w, float* h);

// The pair read system-wide as the screen's width and height.
int GetScreenWidth();
int GetScreenHeight();
void SetScreenSize(int width, int height);
