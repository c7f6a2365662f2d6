#include "engine/render/hgeSprite.h"

#include <cmath>
#include <utility>

#include "engine/geometry/hgeRect.h"

namespace {

void SwapTexCoords(hgeVertex& a, hgeVertex& b)
{
    std::swap(a.tx, b.tx);
    std::swap(a.ty, b.ty);
}

void SetCorner(hgeVertex& v, float x, float y)
{
    v.x = x;
    v.y = y;
}

}  // namespace

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : m_hge(HGE::Create(HGE_VERSION)), m_x(x), m_y(y), m_width(w), m_height(h)
{
    for (hgeVertex& v : m_quad.v) {
        v.tx2 = 0.0f;
        v.ty2 = 0.0f;
    }
    if (texture && m_hge) {
        m_texWidth = static_cast<float>(m_hge->Texture_GetWidth(texture));
        m_texHeight = static_cast<float>(m_hge->Texture_GetHeight(texture));
    }
    if (m_width == 0.0f)
        m_width = m_texWidth;
    if (m_height == 0.0f)
        m_height = m_texHeight;

    m_quad.tex = texture;
    m_quad.blend = BLEND_DEFAULT;
    for (hgeVertex& v : m_quad.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    ApplyTextureCoords(m_x, m_y, m_width, m_height);
}

hgeSprite::hgeSprite(const hgeSprite& other)
    : m_hge(HGE::Create(HGE_VERSION)),
      m_quad(other.m_quad),
      m_x(other.m_x),
      m_y(other.m_y),
      m_width(other.m_width),
      m_height(other.m_height),
      m_texWidth(other.m_texWidth),
      m_texHeight(other.m_texHeight),
      m_scaleX(other.m_scaleX),
      m_scaleY(other.m_scaleY),
      m_hotX(other.m_hotX),
      m_hotY(other.m_hotY),
      m_flipX(other.m_flipX),
      m_flipY(other.m_flipY),
      m_flipHotSpot(other.m_flipHotSpot)
{
}

hgeSprite& hgeSprite::operator=(const hgeSprite& other)
{
    if (this != &other) {
        m_quad = other.m_quad;
        m_x = other.m_x;
        m_y = other.m_y;
        m_width = other.m_width;
        m_height = other.m_height;
        m_texWidth = other.m_texWidth;
        m_texHeight = other.m_texHeight;
        m_scaleX = other.m_scaleX;
        m_scaleY = other.m_scaleY;
        m_hotX = other.m_hotX;
        m_hotY = other.m_hotY;
        m_flipX = other.m_flipX;
        m_flipY = other.m_flipY;
        m_flipHotSpot = other.m_flipHotSpot;
    }
    return *this;
}

hgeSprite::~hgeSprite()
{
    if (m_hge) {
        m_hge->Release();
    }
}

// ------------------------------------------------------------- drawing --

void hgeSprite::Render(float x, float y)
{
    const float x1 = x - m_hotX * m_scaleX;
    const float y1 = y - m_hotY * m_scaleY;
    const float x2 = x + (m_width - m_hotX) * m_scaleX;
    const float y2 = y + (m_height - m_hotY) * m_scaleY;
    SetCorner(m_quad.v[0], x1, y1);
    SetCorner(m_quad.v[1], x2, y1);
    SetCorner(m_quad.v[2], x2, y2);
    SetCorner(m_quad.v[3], x1, y2);
    if (m_hge)
        m_hge->Gfx_RenderQuad(&m_quad);
}

void hgeSprite::PlaceCorners(float x, float y, float rot, float hs, float vs, float* cx, float* cy) const
{
    const float tx1 = -m_hotX * hs;
    const float ty1 = -m_hotY * vs;
    const float tx2 = (m_width - m_hotX) * hs;
    const float ty2 = (m_height - m_hotY) * vs;
    if (rot != 0.0f) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        cx[0] = tx1 * c - ty1 * s + x;
        cy[0] = tx1 * s + ty1 * c + y;
        cx[1] = tx2 * c - ty1 * s + x;
        cy[1] = tx2 * s + ty1 * c + y;
        cx[2] = tx2 * c - ty2 * s + x;
        cy[2] = tx2 * s + ty2 * c + y;
        cx[3] = tx1 * c - ty2 * s + x;
        cy[3] = tx1 * s + ty2 * c + y;
    } else {
        cx[0] = tx1 + x;
        cy[0] = ty1 + y;
        cx[1] = tx2 + x;
        cy[1] = ty1 + y;
        cx[2] = tx2 + x;
        cy[2] = ty2 + y;
        cx[3] = tx1 + x;
        cy[3] = ty2 + y;
    }
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale)
{
    hscale *= m_scaleX;
    vscale *= m_scaleY;
    if (vscale == 0.0f)
        vscale = hscale;
    float cx[4];
    float cy[4];
    PlaceCorners(x, y, rot, hscale, vscale, cx, cy);
    for (int i = 0; i < 4; ++i)
        SetCorner(m_quad.v[i], cx[i], cy[i]);
    if (m_hge)
        m_hge->Gfx_RenderQuad(&m_quad);
}

void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2)
{
    SetCorner(m_quad.v[0], x1, y1);
    SetCorner(m_quad.v[1], x2, y1);
    SetCorner(m_quad.v[2], x2, y2);
    SetCorner(m_quad.v[3], x1, y2);
    if (m_hge)
        m_hge->Gfx_RenderQuad(&m_quad);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    SetCorner(m_quad.v[0], x0, y0);
    SetCorner(m_quad.v[1], x1, y1);
    SetCorner(m_quad.v[2], x2, y2);
    SetCorner(m_quad.v[3], x3, y3);
    if (m_hge)
        m_hge->Gfx_RenderQuad(&m_quad);
}

// ------------------------------------------------- texture and rectangle --

void hgeSprite::SetTexture(HTEXTURE texture)
{
    float newWidth = 1.0f;
    float newHeight = 1.0f;
    if (texture && m_hge) {
        newWidth = static_cast<float>(m_hge->Texture_GetWidth(texture));
        newHeight = static_cast<float>(m_hge->Texture_GetHeight(texture));
    }
    m_quad.tex = texture;
    if (newWidth == m_texWidth && newHeight == m_texHeight)
        return;

    // Keep every corner on the same texel: corners 0 and 2 carry the
    // (possibly flipped) rectangle, the other two follow from them.
    const float tx1 = m_quad.v[0].tx * m_texWidth / newWidth;
    const float ty1 = m_quad.v[0].ty * m_texHeight / newHeight;
    const float tx2 = m_quad.v[2].tx * m_texWidth / newWidth;
    const float ty2 = m_quad.v[2].ty * m_texHeight / newHeight;
    m_quad.v[0].tx = tx1;
    m_quad.v[0].ty = ty1;
    m_quad.v[1].tx = tx2;
    m_quad.v[1].ty = ty1;
    m_quad.v[2].tx = tx2;
    m_quad.v[2].ty = ty2;
    m_quad.v[3].tx = tx1;
    m_quad.v[3].ty = ty2;
    m_texWidth = newWidth;
    m_texHeight = newHeight;
}

void hgeSprite::GetTextureSize(float* w, float* h) const
{
    if (w) *w = m_texWidth;
    if (h) *h = m_texHeight;
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    if (x) *x = m_x;
    if (y) *y = m_y;
    if (w) *w = m_width;
    if (h) *h = m_height;
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize)
{
    m_x = x;
    m_y = y;
    if (adjustSize) {
        m_width = w;
        m_height = h;
    }
    ApplyTextureCoords(x, y, w, h);
}

void hgeSprite::SetSizeFromOrigin(float w, float h, bool adjustSize)
{
    SetTextureRect(0.0f, 0.0f, w, h, adjustSize);
}

void hgeSprite::ApplyTextureCoords(float left, float top, float w, float h)
{
    const float u1 = left / m_texWidth;
    const float v1 = top / m_texHeight;
    const float u2 = (left + w) / m_texWidth;
    const float v2 = (top + h) / m_texHeight;
    m_quad.v[0].tx = u1;
    m_quad.v[0].ty = v1;
    m_quad.v[1].tx = u2;
    m_quad.v[1].ty = v1;
    m_quad.v[2].tx = u2;
    m_quad.v[2].ty = v2;
    m_quad.v[3].tx = u1;
    m_quad.v[3].ty = v2;

    // The new coordinates are unflipped: flip them as the sprite is.
    if (m_flipX) {
        SwapTexCoords(m_quad.v[0], m_quad.v[1]);
        SwapTexCoords(m_quad.v[3], m_quad.v[2]);
    }
    if (m_flipY) {
        SwapTexCoords(m_quad.v[0], m_quad.v[3]);
        SwapTexCoords(m_quad.v[1], m_quad.v[2]);
    }
}

// ---------------------------------------------------- corner settings --

void hgeSprite::SetColor(uint32_t color, int corner)
{
    if (corner == -1) {
        for (hgeVertex& v : m_quad.v)
            v.col = color;
    } else if (corner >= 0 && corner < 4) {
        m_quad.v[corner].col = color;
    }
}

uint32_t hgeSprite::GetColor(int corner) const
{
    return corner >= 0 && corner < 4 ? m_quad.v[corner].col : 0;
}

void hgeSprite::SetZ(float z, int corner)
{
    if (corner == -1) {
        for (hgeVertex& v : m_quad.v)
            v.z = z;
    } else if (corner >= 0 && corner < 4) {
        m_quad.v[corner].z = z;
    }
}

float hgeSprite::GetZ(int corner) const
{
    return corner >= 0 && corner < 4 ? m_quad.v[corner].z : 0.0f;
}

void hgeSprite::GetHotSpot(float* x, float* y) const
{
    if (x) *x = m_hotX;
    if (y) *y = m_hotY;
}

void hgeSprite::GetScale(float* x, float* y) const
{
    if (x) *x = m_scaleX;
    if (y) *y = m_scaleY;
}

// --------------------------------------------------------------- flips --

void hgeSprite::SetFlip(bool horizontal, bool vertical, bool flipHotSpot)
{
    // The hot spot is mirrored with the flips as they were before this
    // call: it follows a flip made by the same call only at the next one.
    if (m_flipHotSpot) {
        if (m_flipX)
            m_hotX = m_width - m_hotX;
        if (m_flipY)
            m_hotY = m_height - m_hotY;
    }
    m_flipHotSpot = flipHotSpot;
    if (m_flipHotSpot) {
        if (m_flipX)
            m_hotX = m_width - m_hotX;
        if (m_flipY)
            m_hotY = m_height - m_hotY;
    }
    if (horizontal != m_flipX) {
        SwapTexCoords(m_quad.v[0], m_quad.v[1]);
        SwapTexCoords(m_quad.v[3], m_quad.v[2]);
        m_flipX = !m_flipX;
    }
    if (vertical != m_flipY) {
        SwapTexCoords(m_quad.v[0], m_quad.v[3]);
        SwapTexCoords(m_quad.v[1], m_quad.v[2]);
        m_flipY = !m_flipY;
    }
}

void hgeSprite::GetFlip(bool* horizontal, bool* vertical) const
{
    if (horizontal) *horizontal = m_flipX;
    if (vertical) *vertical = m_flipY;
}

// ------------------------------------------------------ bounding boxes --

hgeRect* hgeSprite::GetBoundingBox(float x, float y, hgeRect* rect) const
{
    if (!rect)
        return nullptr;
    *rect = hgeRect(x - m_hotX, y - m_hotY, x - m_hotX + m_width, y - m_hotY + m_height);
    return rect;
}

hgeRect* hgeSprite::GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const
{
    if (!rect)
        return nullptr;
    float cx[4];
    float cy[4];
    PlaceCorners(x, y, rot, hscale, vscale, cx, cy);
    rect->Clear();
    for (int i = 0; i < 4; ++i)
        rect->Encapsulate(cx[i], cy[i]);
    return rect;
}
