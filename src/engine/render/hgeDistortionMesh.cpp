#include "engine/render/hgeDistortionMesh.h"

#include <algorithm>

namespace {

// The size of one cell along an axis of `nodes` nodes spanning `extent`.
// With a single node the axis has no cells, and dividing by nodes - 1
// would put every node at infinity or NaN: the cell size is 0 instead.
float CellSize(float extent, int nodes)
{
    return nodes > 1 ? extent / static_cast<float>(nodes - 1) : 0.0f;
}

}  // namespace

hgeDistortionMesh::hgeDistortionMesh(int columns, int rows)
    : m_hge(HGE::Create(HGE_VERSION)), m_rows(rows > 0 ? rows : 0), m_cols(columns > 0 ? columns : 0)
{
    m_nodes = std::make_unique<hgeVertex[]>(static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols));
    for (size_t i = 0; i < static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols); ++i) {
        hgeVertex& v = m_nodes[i];
        v = hgeVertex{};
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    m_quad.tex = nullptr;
    m_quad.blend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
}

hgeDistortionMesh::hgeDistortionMesh(const hgeDistortionMesh& other)
    : m_hge(HGE::Create(HGE_VERSION)),
      m_rows(other.m_rows),
      m_cols(other.m_cols),
      m_cellW(other.m_cellW),
      m_cellH(other.m_cellH),
      m_tx(other.m_tx),
      m_ty(other.m_ty),
      m_width(other.m_width),
      m_height(other.m_height),
      m_quad(other.m_quad)
{
    const size_t count = static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols);
    m_nodes = std::make_unique<hgeVertex[]>(count);
    std::copy(other.m_nodes.get(), other.m_nodes.get() + count, m_nodes.get());
}

hgeDistortionMesh& hgeDistortionMesh::operator=(const hgeDistortionMesh& other)
{
    if (this == &other)
        return *this;
    const size_t count = static_cast<size_t>(other.m_rows) * static_cast<size_t>(other.m_cols);
    auto nodes = std::make_unique<hgeVertex[]>(count);
    std::copy(other.m_nodes.get(), other.m_nodes.get() + count, nodes.get());
    m_nodes = std::move(nodes);
    m_rows = other.m_rows;
    m_cols = other.m_cols;
    m_cellW = other.m_cellW;
    m_cellH = other.m_cellH;
    m_tx = other.m_tx;
    m_ty = other.m_ty;
    m_width = other.m_width;
    m_height = other.m_height;
    m_quad = other.m_quad;
    return *this;
}

hgeDistortionMesh::~hgeDistortionMesh()
{
    if (m_hge)
        m_hge->Release();
}

void hgeDistortionMesh::Render(float x, float y)
{
    if (!m_hge)
        return;
    for (int i = 0; i + 1 < m_rows; ++i) {
        for (int j = 0; j + 1 < m_cols; ++j) {
            const hgeVertex* corners[4] = {&Node(j, i), &Node(j + 1, i), &Node(j + 1, i + 1), &Node(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                const hgeVertex& n = *corners[k];
                hgeVertex& v = m_quad.v[k];
                v.x = n.x + x;
                v.y = n.y + y;
                v.z = n.z;
                v.col = n.col;
                v.tx = n.tx;
                v.ty = n.ty;
                v.tx2 = 0.0f;
                v.ty2 = 0.0f;
            }
            m_hge->Gfx_RenderQuad(&m_quad);
        }
    }
}

void hgeDistortionMesh::SetTextureRect(float x, float y, float w, float h)
{
    m_tx = x;
    m_ty = y;
    m_width = w;
    m_height = h;

    float texW = w;
    float texH = h;
    if (m_quad.tex && m_hge) {
        texW = static_cast<float>(m_hge->Texture_GetWidth(m_quad.tex));
        texH = static_cast<float>(m_hge->Texture_GetHeight(m_quad.tex));
    }
    m_cellW = CellSize(w, m_cols);
    m_cellH = CellSize(h, m_rows);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            hgeVertex& v = Node(j, i);
            v.x = static_cast<float>(j) * m_cellW;
            v.y = static_cast<float>(i) * m_cellH;
            v.tx = (static_cast<float>(j) * m_cellW + x) / texW;
            v.ty = (static_cast<float>(i) * m_cellH + y) / texH;
        }
    }
}

void hgeDistortionMesh::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    if (x)
        *x = m_tx;
    if (y)
        *y = m_ty;
    if (w)
        *w = m_width;
    if (h)
        *h = m_height;
}

void hgeDistortionMesh::Clear(uint32_t color, float z)
{
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            hgeVertex& v = Node(j, i);
            v.x = static_cast<float>(j) * m_cellW;
            v.y = static_cast<float>(i) * m_cellH;
            v.col = color;
            v.z = z;
        }
    }
}

void hgeDistortionMesh::SetColor(int col, int row, uint32_t color)
{
    if (Inside(col, row))
        Node(col, row).col = color;
}

uint32_t hgeDistortionMesh::GetColor(int col, int row) const
{
    return Inside(col, row) ? Node(col, row).col : 0;
}

void hgeDistortionMesh::SetZ(int col, int row, float z)
{
    if (Inside(col, row))
        Node(col, row).z = z;
}

float hgeDistortionMesh::GetZ(int col, int row) const
{
    return Inside(col, row) ? Node(col, row).z : 0.0f;
}

void hgeDistortionMesh::SetDisplacement(int col, int row, float dx, float dy, int ref)
{
    if (!Inside(col, row))
        return;
    hgeVertex& v = Node(col, row);
    switch (ref) {
    case HGEDISP_NODE:
        v.x = static_cast<float>(col) * m_cellW + dx;
        v.y = static_cast<float>(row) * m_cellH + dy;
        break;
    case HGEDISP_CENTER:
        v.x = static_cast<float>(m_cols - 1) * m_cellW * 0.5f + dx;
        v.y = static_cast<float>(m_rows - 1) * m_cellH * 0.5f + dy;
        break;
    default:
        v.x = dx;
        v.y = dy;
        break;
    }
}

void hgeDistortionMesh::GetDisplacement(int col, int row, float* dx, float* dy, int ref) const
{
    if (!Inside(col, row) || !dx || !dy)
        return;
    const hgeVertex& v = Node(col, row);
    switch (ref) {
    case HGEDISP_NODE:
        *dx = v.x - static_cast<float>(col) * m_cellW;
        *dy = v.y - static_cast<float>(row) * m_cellH;
        break;
    case HGEDISP_TOPLEFT:
        *dx = v.x;
        *dy = v.y;
        break;
    case HGEDISP_CENTER:
        *dx = v.x - static_cast<float>(m_cols - 1) * m_cellW * 0.5f;
        *dy = v.y - static_cast<float>(m_rows - 1) * m_cellH * 0.5f;
        break;
    default:
        break;
    }
}

const hgeVertex* hgeDistortionMesh::GetNode(int col, int row) const
{
    return Inside(col, row) ? &Node(col, row) : nullptr;
}
