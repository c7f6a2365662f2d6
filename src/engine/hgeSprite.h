// A sprite: a rectangle of a texture drawn as a quad.
//
// Sprites take an engine reference while they live. Main thread (the
// loading screen draws under the render lock). For now a sprite only keeps
// its texture and rectangle; drawing, hot spot, flips, colours and blending
// will live here.
#pragma once

#include "engine/hge.h"

class hgeSprite {
public:
    // A sprite on a texture (null: an untextured quad) at (x, y) of size
    // (w, h) in texture pixels.
    hgeSprite(HTEXTURE texture, float x, float y, float w, float h);
    ~hgeSprite();
    hgeSprite(const hgeSprite&) = delete;
    hgeSprite& operator=(const hgeSprite&) = delete;

    HTEXTURE GetTexture() const { return m_texture; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;

private:
    HGE* m_hge;
    HTEXTURE m_texture;
    float m_x, m_y, m_width, m_height;
};
