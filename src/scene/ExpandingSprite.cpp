#include "scene/ExpandingSprite.h"

#include "engine/render/debug_draw.h"

ExpandingSprite::ExpandingSprite() = default;

ExpandingSprite::ExpandingSprite(HTEXTURE texture) : m_texture(texture)
{
    BuildQuads();
}

ExpandingSprite::ExpandingSprite(HTEXTURE texture, const hgeVector& position, float width, float height)
    : m_expandedWidth(width), m_expandedHeight(height), m_texture(texture)
{
    SetPos(position);
    BuildQuads();
}

ExpandingSprite::ExpandingSprite(hgeSprite* fallback) : m_fallback(fallback) {}

ExpandingSprite::~ExpandingSprite()
{
    m_texture = nullptr;
    m_fallback = nullptr;
}

void ExpandingSprite::SetWidth(float w)
{
    if (m_limitToTexture && w < m_textureWidth)
        w = m_textureWidth;
    if (w != m_expandedWidth) {
        m_expandedWidth = w;
        m_layoutDirty = 1;
    }
}

void ExpandingSprite::SetHeight(float h)
{
    if (m_limitToTexture && h < m_textureHeight)
        h = m_textureHeight;
    if (h != m_expandedHeight) {
        m_expandedHeight = h;
        m_layoutDirty = 1;
    }
}

void ExpandingSprite::FitWidth(float w, float margin)
{
    if (w > m_textureWidth - margin)
        w += margin;
    SetWidth(w);
}

void ExpandingSprite::FitHeight(float h, float margin)
{
    if (h > m_textureHeight - margin)
        h += margin;
    SetHeight(h);
}

void ExpandingSprite::SetTexture(HTEXTURE texture)
{
    if (!texture)
        return;
    m_texture = texture;
    BuildQuads();
}

void ExpandingSprite::SetFallbackSprite(hgeSprite* sprite)
{
    if (sprite)
        m_fallback = sprite;
}

void ExpandingSprite::ApplyAlpha(uint8_t alpha)
{
    const int value = m_alphaOverride != -1.0f ? static_cast<int>(m_alphaOverride) : alpha;
    SetOpacity(static_cast<uint8_t>(value & 0xFF));
    m_layoutDirty = 1;
}

void ExpandingSprite::SetPos(const hgeVector& point)
{
    CAnimObject::SetPos(point);
    m_layoutDirty = 1;
}

void ExpandingSprite::SetPosition(float x, float y)
{
    CAnimObject::SetPos(x, y);
    m_layoutDirty = 1;
}

void ExpandingSprite::SetUniformScale(float s)
{
    CAnimObject::SetUniformScale(s);
    m_layoutDirty = 1;
}

void ExpandingSprite::Release()
{
    m_texture = nullptr;
    m_fallback = nullptr;
}

void ExpandingSprite::BuildQuads()
{
    if (!m_texture || !g_pHGE)
        return;
    m_textureWidth = static_cast<float>(g_pHGE->Texture_GetWidth(m_texture, false));
    m_textureHeight = static_cast<float>(g_pHGE->Texture_GetHeight(m_texture, false));
    if (m_textureWidth == 0.0f || m_textureHeight == 0.0f)
        return;
    const float W = m_textureWidth;
    const float H = m_textureHeight;
    m_cornerWidth = W / 2.0f - 1.0f;
    m_cornerHeight = H / 2.0f - 1.0f;
    // The corners are the texture's quarters less one texel at the middle;
    // edges and centre stretch the two-texel strips across the middle.
    const float u[4] = {0.0f, (W / 2.0f - 1.0f) / W, (W / 2.0f + 1.0f) / W, 1.0f};
    const float v[4] = {0.0f, (H / 2.0f - 1.0f) / H, (H / 2.0f + 1.0f) / H, 1.0f};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            hgeQuad& q = m_quads[r * 3 + c];
            const float us[4] = {u[c], u[c + 1], u[c + 1], u[c]};
            const float vs[4] = {v[r], v[r], v[r + 1], v[r + 1]};
            for (int k = 0; k < 4; ++k) {
                q.v[k].tx = us[k];
                q.v[k].ty = vs[k];
                q.v[k].z = 0.5f;
                q.v[k].col = 0xFFFFFFFFu;
            }
            q.tex = m_texture;
            q.blend = BLEND_ALPHABLEND;
        }
    }
}

void ExpandingSprite::LayoutQuads(const RenderState& state)
{
    if (!m_texture)
        return;
    // The horizontal scale serves both axes: the frame is scaled as a whole.
    const float s = GetScaleX();
    const float w = m_expandedWidth;
    const float h = m_expandedHeight;
    const float xs[4] = {0.0f, m_cornerWidth * s, (w - m_cornerWidth) * s, w * s};
    const float ys[4] = {0.0f, m_cornerHeight * s, (h - m_cornerHeight) * s, h * s};
    const uint32_t colour = (static_cast<uint32_t>(GetAlpha()) << 24) | 0x00FFFFFFu;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            hgeQuad& q = m_quads[r * 3 + c];
            const int cols[4] = {c, c + 1, c + 1, c};
            const int rows[4] = {r, r, r + 1, r + 1};
            for (int k = 0; k < 4; ++k) {
                const float x = xs[cols[k]];
                const float y = ys[rows[k]];
                q.v[k].x = state.MapX(x, y);
                q.v[k].y = state.MapY(x, y);
                q.v[k].col = colour;
            }
        }
    }
    m_layoutDirty = 0;
}

void ExpandingSprite::Render(const RenderState& state)
{
    if (m_layoutDirty)
        LayoutQuads(state);
    if (m_texture) {
        // A texture whose size read 0 never got its pieces: nothing to draw.
        if (m_textureWidth == 0.0f || m_textureHeight == 0.0f)
            return;
        for (const hgeQuad& quad : m_quads)
            RenderQuadTransformed(quad);
        return;
    }
    if (m_fallback)
        DrawSpriteFitted(state, m_fallback);
}
