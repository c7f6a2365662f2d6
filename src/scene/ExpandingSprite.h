// A nine-slice frame: a texture cut into four corners, four edges and a
// centre, drawn stretched to any width and height while the corners keep
// their size. Its owner sets the size to the content it frames.
//
// Ownership: the texture and the fallback sprite belong to the resource
// manager; the frame only refers to them. The 36 vertex positions are
// worked out once per change (size, position, uniform scale, alpha) and
// kept, so an unchanged frame costs nine quad submissions. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/hge.h"
#include "objects/CAnimObject.h"

class hgeSprite;

class ExpandingSprite : public CAnimObject {
public:
    ExpandingSprite();
    explicit ExpandingSprite(HTEXTURE texture);
    ExpandingSprite(HTEXTURE texture, const hgeVector& position, float width, float height);
    explicit ExpandingSprite(hgeSprite* fallback);
    ~ExpandingSprite() override;

    // Never below the texture's size while limit to texture is set.
    void SetWidth(float w) override;
    void SetHeight(float h) override;
    // A size above the texture's less the margin grows by the margin.
    void FitWidth(float w, float margin);
    void FitHeight(float h, float margin);
    float GetExpandedWidth() const { return m_expandedWidth; }
    float GetExpandedHeight() const { return m_expandedHeight; }

    void SetTexture(HTEXTURE texture);
    HTEXTURE GetTexture() const { return m_texture; }
    void SetFallbackSprite(hgeSprite* sprite);
    // The object's alpha becomes the override when one is set, else alpha.
    void ApplyAlpha(uint8_t alpha);
    void SetAlphaOverride(float alpha) { m_alphaOverride = alpha; }
    void SetLimitToTexture(bool on) { m_limitToTexture = on ? 1 : 0; }

    using CAnimObject::SetPos;
    void SetPos(const hgeVector& point) override;
    using CAnimObject::SetPosition;
    void SetPosition(float x, float y) override;
    void SetUniformScale(float s) override;

    void SetLayerTag(int tag) { m_layerTag = tag; }
    int GetLayerTag() const { return m_layerTag; }

    float GetCornerWidth() const { return m_cornerWidth; }
    float GetCornerHeight() const { return m_cornerHeight; }
    const hgeQuad& GetQuad(int index) const { return m_quads[index]; }
    bool IsLayoutDirty() const { return m_layoutDirty != 0; }

    // Forgets the texture and the fallback sprite (nothing is freed).
    void Release() override;
    void Render(const RenderState& state) override;

private:
    void BuildQuads();
    void LayoutQuads(const RenderState& state);

    float m_expandedWidth = 0.0f;
    float m_expandedHeight = 0.0f;
    hgeQuad m_quads[9] = {};
    float m_alphaOverride = -1.0f;
    HTEXTURE m_texture = nullptr;
    float m_textureWidth = 0.0f;
    float m_textureHeight = 0.0f;
    uint8_t m_limitToTexture = 0;
    hgeSprite* m_fallback = nullptr;
    float m_cornerWidth = 0.0f;
    float m_cornerHeight = 0.0f;
    uint8_t m_layoutDirty = 1;
    int m_layerTag = -1;
};
