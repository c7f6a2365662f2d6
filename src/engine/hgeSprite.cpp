#include "engine/hgeSprite.h"

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : m_hge(HGE::Create(HGE_VERSION)), m_texture(texture), m_x(x), m_y(y), m_width(w), m_height(h)
{
}

hgeSprite::~hgeSprite()
{
    if (m_hge) {
        m_hge->Release();
    }
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    if (x) *x = m_x;
    if (y) *y = m_y;
    if (w) *w = m_width;
    if (h) *h = m_height;
}
