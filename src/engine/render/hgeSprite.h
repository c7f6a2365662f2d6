// A sprite: a rectangle of a texture drawn as one quad, with a hot spot,
// corner colours, depth, blend mode and flips.
//
// Sprites are made and deleted by their owner (a resource entry, a font,
// game code) and never own their texture. Each sprite holds an engine
// reference while it lives (a copy takes its own). Main thread; the
// loading screen draws from its own thread under the render lock. Drawing
// builds the quad in place and hands it to the engine's batcher: nothing
// is allocated while drawing.
#pragma once

#include "engine/core/hge.h"

struct hgeRect;

class hgeSprite {
public:
    // A sprite on a texture (null: an untextured quad, counted as a 1 x 1
    // texture) at (x, y) of size (w, h) in texture pixels; a width or
    // height of 0 takes the texture's.
    hgeSprite(HTEXTURE texture, float x, float y, float w, float h);
    hgeSprite(const hgeSprite& other);
    // Copies every field; each sprite keeps its own engine reference.
    hgeSprite& operator=(const hgeSprite& other);
    ~hgeSprite();

    // Draws with the hot spot at (x, y), unrotated.
    void Render(float x, float y);
    // Draws rotated (radians) and scaled about the hot spot at (x, y); a
    // vertical scale of 0 repeats the horizontal one.
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
    // Draws into the rectangle (x1, y1)-(x2, y2); hot spot and scale are
    // ignored.
    void RenderStretch(float x1, float y1, float x2, float y2);
    // Draws with the four corners (top-left, top-right, bottom-right,
    // bottom-left) placed exactly at the given points.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    // Changes the texture; the texture coordinates keep their pixel
    // positions when the new texture is of another size.
    void SetTexture(HTEXTURE texture);
    HTEXTURE GetTexture() const { return m_quad.tex; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // The size that turns texture pixels into coordinates (1 x 1 without a
    // texture).
    void GetTextureSize(float* w, float* h) const;
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    // Moves the rectangle (with adjust, also resizes it); the current flips
    // stay applied, the hot spot is not touched.
    void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
    // Shows the part (0, 0, w, h) of the texture.
    void SetSizeFromOrigin(float w, float h, bool adjustSize = true);

    // The quad as drawn last: corners 0 top-left, 1 top-right, 2
    // bottom-right, 3 bottom-left, with texture and blend mode.
    const hgeQuad& GetQuad() const { return m_quad; }

    // The colour of one corner, or of all four with -1; other indices are
    // ignored.
    void SetColor(uint32_t color, int corner = -1);
    uint32_t GetColor(int corner = 0) const;
    // The depth of one corner, or of all four with -1; other indices are
    // ignored.
    void SetZ(float z, int corner = -1);
    float GetZ(int corner = 0) const;
    void SetHotSpot(float x, float y)
    {
        m_hotX = x;
        m_hotY = y;
    }
    void GetHotSpot(float* x, float* y) const;
    void SetBlendMode(int blend) { m_quad.blend = blend; }
    int GetBlendMode() const { return m_quad.blend; }
    // The drawing scale of Render and RenderEx; (1, 1) unless changed.
    void GetScale(float* x, float* y) const;

    // Flips the image; with flipHotSpot the hot spot is mirrored with the
    // flips that were current before the call.
    void SetFlip(bool horizontal, bool vertical, bool flipHotSpot = false);
    void GetFlip(bool* horizontal, bool* vertical) const;

    // The unrotated, unscaled box of the sprite drawn at (x, y).
    hgeRect* GetBoundingBox(float x, float y, hgeRect* rect) const;
    // The box around the corners RenderEx would place, with the given
    // scales alone (a vertical scale of 0 stays 0 here).
    hgeRect* GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const;

protected:
    // Writes the texture coordinates of the pixel rectangle (left, top,
    // w, h) into the quad and applies the current flips to them.
    void ApplyTextureCoords(float left, float top, float w, float h);

    HGE* m_hge;
    hgeQuad m_quad{};
    float m_x, m_y, m_width, m_height;
    float m_texWidth = 1.0f;
    float m_texHeight = 1.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_hotX = 0.0f;
    float m_hotY = 0.0f;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_flipHotSpot = false;

private:
    // The four corners of the sprite drawn at (x, y), turned by rot and
    // scaled by (hs, vs) about the hot spot.
    void PlaceCorners(float x, float y, float rot, float hs, float vs, float* cx, float* cy) const;
};
