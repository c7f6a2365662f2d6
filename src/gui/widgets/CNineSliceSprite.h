// A nine-slice picture: one texture cut by two vertical and two horizontal
// lines into four corners, four edges and a middle. Stretched to a size,
// the corners keep their pixels while the edges and the middle stretch, so
// a small plate picture can back a label of any width. Sign plates use it
// as their background.
//
// Ownership: the texture belongs to the resource manager; the picture only
// refers to it. Its owner (a sign plate) owns the picture and copies it
// with the copy constructor. Main thread only.
#pragma once

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"

struct RenderState;

class CNineSliceSprite {
public:
    // The cut lines, in texture pixels from the texture's left and top.
    struct Grid {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // The size starts as the texture's; the pieces get their places at the
    // first SetSize.
    CNineSliceSprite(HTEXTURE texture, const Grid& grid);
    CNineSliceSprite(const CNineSliceSprite&) = default;
    CNineSliceSprite& operator=(const CNineSliceSprite&) = default;
    virtual ~CNineSliceSprite() = default;

    // Each piece through the state's matrix, at the state's opacity.
    virtual void Render(const RenderState& state);
    // Never below the corners' size in either direction.
    virtual void SetSize(float width, float height);
    virtual hgeVector GetSize() const { return hgeVector(m_fWidth, m_fHeight); }
    virtual hgeVector GetTextureSize() const;
    // The corners alone: what is left of the texture without its middle.
    virtual hgeVector GetMinSize() const;
    virtual void UpdateTexCoords();

    const Grid& GetGrid() const { return m_grid; }
    HTEXTURE GetTexture() const { return m_hTexture; }
    // Pieces in rows top to bottom, each row left to right.
    const hgeQuad& GetQuad(int index) const { return m_quads[index]; }

private:
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    Grid m_grid;
    hgeQuad m_quads[9] = {};
    HTEXTURE m_hTexture = nullptr;
};
