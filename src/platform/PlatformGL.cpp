// Small GL helpers for the render system, so that it never includes GL
// headers itself.

#include <SDL.h>
#include <GL/gl.h>

#include "platform/Platform.h"

#ifndef GL_READ_FRAMEBUFFER_BINDING
#define GL_READ_FRAMEBUFFER_BINDING 0x8CAA
#endif

namespace platform {

void GLClear(uint32_t argb)
{
    if (!SDL_GL_GetCurrentContext())
        return;
    glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(argb & 0xFF) / 255.0f,
                 static_cast<float>((argb >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool GLReadPixel(int x, int y, uint32_t* argb)
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GL_GetCurrentContext() || !argb)
        return false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (x < 0 || y < 0 || x >= w || y >= h)
        return false;

    while (glGetError() != GL_NO_ERROR) {
    }  // earlier errors are not ours
    GLint readFbo = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
    if (readFbo == 0)
        glReadBuffer(GL_BACK);  // the front buffer is undefined after a swap
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, h - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR)
        return false;
    *argb = (static_cast<uint32_t>(rgba[3]) << 24) | (static_cast<uint32_t>(rgba[0]) << 16) |
            (static_cast<uint32_t>(rgba[1]) << 8) | rgba[2];
    return true;
}

}  // namespace platform
