// A distortion mesh: a grid of textured vertices whose positions, colours
// and depths can be moved one by one, drawn as one quad per grid cell.
//
// Made by resource entries, the mesh animations and game code, owned by its
// maker; holds an engine reference while it lives. Main thread. The mesh
// has no states: Clear and SetTextureRect rebuild the grid.
//
// A grid of one column (or one row) has no cells: its cell width (height)
// is 0, every node of it sits at x 0 (y 0), and nothing is drawn.
#pragma once

#include <memory>

#include "engine/core/hge.h"

class hgeDistortionMesh {
public:
    // Displacement references: relative to the node's rest position,
    // absolute within the grid, relative to the grid's centre.
    enum : int { HGEDISP_NODE = 0, HGEDISP_TOPLEFT = 1, HGEDISP_CENTER = 2 };

    // columns x rows nodes at (0, 0), z 0.5, colour 0xFFFFFFFF, texture
    // coordinates 0; no texture, blend mode 6.
    hgeDistortionMesh(int columns, int rows);
    // Copies every field into a node array of its own.
    hgeDistortionMesh(const hgeDistortionMesh& other);
    hgeDistortionMesh& operator=(const hgeDistortionMesh& other);
    ~hgeDistortionMesh();

    // Draws the grid, one quad per cell, moved by (x, y).
    void Render(float x, float y);

    void SetTexture(HTEXTURE texture) { m_quad.tex = texture; }
    HTEXTURE GetTexture() const { return m_quad.tex; }
    void SetBlendMode(int blend) { m_quad.blend = blend; }
    int GetBlendMode() const { return m_quad.blend; }
    // Lays the grid over the rectangle (x, y, w, h) of the texture (or, with
    // no texture, over a w x h one).
    void SetTextureRect(float x, float y, float w, float h);
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    // Every node back to its grid position with this colour and depth;
    // texture coordinates stay.
    void Clear(uint32_t color = 0xFFFFFFFF, float z = 0.5f);

    // Node operations; a column or row outside the grid is ignored (the
    // getters answer 0 and leave outputs untouched).
    void SetColor(int col, int row, uint32_t color);
    uint32_t GetColor(int col, int row) const;
    void SetZ(int col, int row, float z);
    float GetZ(int col, int row) const;
    // Places a node at (dx, dy) from the reference point (HGEDISP_*; any
    // other value counts as absolute).
    void SetDisplacement(int col, int row, float dx, float dy, int ref);
    // The node's place seen from the reference point; an unknown reference
    // leaves the outputs untouched.
    void GetDisplacement(int col, int row, float* dx, float* dy, int ref) const;

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_cols; }
    float GetCellWidth() const { return m_cellW; }
    float GetCellHeight() const { return m_cellH; }
    // The node at (col, row), or null outside the grid.
    const hgeVertex* GetNode(int col, int row) const;

private:
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < m_cols && row < m_rows; }
    hgeVertex& Node(int col, int row) { return m_nodes[static_cast<size_t>(row) * m_cols + col]; }
    const hgeVertex& Node(int col, int row) const { return m_nodes[static_cast<size_t>(row) * m_cols + col]; }

    HGE* m_hge;
    std::unique_ptr<hgeVertex[]> m_nodes;
    int m_rows;
    int m_cols;
    float m_cellW = 0.0f;
    float m_cellH = 0.0f;
    float m_tx = 0.0f, m_ty = 0.0f, m_width = 0.0f, m_height = 0.0f;
    hgeQuad m_quad{};
};
