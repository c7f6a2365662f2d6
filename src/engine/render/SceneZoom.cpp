#include "engine/render/SceneZoom.h"

SceneZoom g_sceneZoom;

namespace {

constexpr float kDefaultDesignW = 1024.0f;
constexpr float kDefaultDesignH = 768.0f;

float g_designW = kDefaultDesignW;
float g_designH = kDefaultDesignH;
int g_screenW = 1024;
int g_screenH = 768;

}  // namespace

void SetDesignSize(float width, float height)
{
    g_designW = width > 0.0f ? width : kDefaultDesignW;
    g_designH = height > 0.0f ? height : kDefaultDesignH;
}

void GetDesignSize(float* w, float* h)
{
    if (w) {
        *w = g_designW;
    }
    if (h) {
        *h = g_designH;
    }
}

int GetScreenWidth()
{
    return g_screenW;
}

int GetScreenHeight()
{
    return g_screenH;
}

void SetScreenSize(int width, int height)
{
    g_screenW = width;
    g_screenH = height;
}
