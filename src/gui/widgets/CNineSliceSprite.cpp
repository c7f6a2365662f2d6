// The nine-slice picture: cutting the texture by its grid, placing the nine
// pieces for a size, and drawing them through a render state.

#include "gui/widgets/CNineSliceSprite.h"

#include <algorithm>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/render/debug_draw.h"
#include "objects/RenderState.h"

namespace {

constexpr uint32_t kNineSliceWhite = 0xFFFFFFFF;
constexpr uint32_t kNineSliceOutline = 0xFFFF00FF;

}  // namespace

CNineSliceSprite::CNineSliceSprite(HTEXTURE texture, const Grid& grid) : m_grid(grid), m_hTexture(texture)
{
    const hgeVector textureSize = GetTextureSize();
    m_fWidth = textureSize.x;
    m_fHeight = textureSize.y;
    for (hgeQuad& quad : m_quads) {
        quad.tex = texture;
        quad.blend = BLEND_ALPHABLEND;
        for (hgeVertex& v : quad.v) {
            v.col = kNineSliceWhite;
            v.z = 0.5f;
        }
    }
    UpdateTexCoords();
}

hgeVector CNineSliceSprite::GetTextureSize() const
{
    if (!g_pHGE || !m_hTexture)
        return hgeVector(0.0f, 0.0f);
    return hgeVector(static_cast<float>(g_pHGE->Texture_GetWidth(m_hTexture)),
                     static_cast<float>(g_pHGE->Texture_GetHeight(m_hTexture)));
}

hgeVector CNineSliceSprite::GetMinSize() const
{
    const hgeVector textureSize = GetTextureSize();
    return hgeVector(textureSize.x - m_grid.right + m_grid.left, textureSize.y - m_grid.bottom + m_grid.top);
}

void CNineSliceSprite::UpdateTexCoords()
{
    const hgeVector textureSize = GetTextureSize();
    // A texture that reads no size has nothing to cut: the pieces keep
    // coordinates that sample nothing rather than dividing by zero.
    const float w = textureSize.x > 0.0f ? textureSize.x : 1.0f;
    const float h = textureSize.y > 0.0f ? textureSize.y : 1.0f;
    const float us[4] = {0.0f, m_grid.left / w, m_grid.right / w, 1.0f};
    const float vs[4] = {0.0f, m_grid.top / h, m_grid.bottom / h, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            hgeQuad& quad = m_quads[row * 3 + column];
            // Corners top-left, top-right, bottom-right, bottom-left.
            const int columns[4] = {column, column + 1, column + 1, column};
            const int rows[4] = {row, row, row + 1, row + 1};
            for (int k = 0; k < 4; ++k) {
                quad.v[k].tx = us[columns[k]];
                quad.v[k].ty = vs[rows[k]];
            }
        }
    }
}

void CNineSliceSprite::SetSize(float width, float height)
{
    const hgeVector minimum = GetMinSize();
    m_fWidth = std::max(width, minimum.x);
    m_fHeight = std::max(height, minimum.y);
    const hgeVector textureSize = GetTextureSize();
    const float xs[4] = {0.0f, m_grid.left, m_fWidth - (textureSize.x - m_grid.right), m_fWidth};
    const float ys[4] = {0.0f, m_grid.top, m_fHeight - (textureSize.y - m_grid.bottom), m_fHeight};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            hgeQuad& quad = m_quads[row * 3 + column];
            const int columns[4] = {column, column + 1, column + 1, column};
            const int rows[4] = {row, row, row + 1, row + 1};
            for (int k = 0; k < 4; ++k) {
                quad.v[k].x = xs[columns[k]];
                quad.v[k].y = ys[rows[k]];
            }
        }
    }
}

void CNineSliceSprite::Render(const RenderState& state)
{
    const bool outlines = g_appFlags.debug && g_debugOverlaySwitch;
    const uint32_t alpha = static_cast<uint32_t>(state.alpha) << 24;
    for (const hgeQuad& piece : m_quads) {
        hgeQuad quad = piece;
        for (hgeVertex& v : quad.v) {
            const float x = v.x;
            const float y = v.y;
            v.x = state.MapX(x, y);
            v.y = state.MapY(x, y);
            v.col = (v.col & 0x00FFFFFFu) | alpha;
        }
        RenderQuadTransformed(quad);
        if (outlines) {
            std::vector<hgeVector> corners;
            for (const hgeVertex& v : quad.v)
                corners.emplace_back(v.x, v.y);
            DrawPolyline(corners, true, kNineSliceOutline);
        }
    }
}
