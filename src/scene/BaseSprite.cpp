#include "scene/BaseSprite.h"

#include "engine/render/hgeSprite.h"
#include "objects/Material.h"
#include "objects/STDMaterial.h"

Material* MaterialOf(const RenderState& state)
{
    return state.material ? state.material : g_defaultMaterial.get();
}

BaseSprite::~BaseSprite()
{
    if (m_bOwnsSprite)
        delete m_pSprite;
}

void BaseSprite::Update(float dt)
{
    BaseObject::Update(dt);
    if (m_nTweenMode == 0)
        UpdateTweens(dt);
}

void BaseSprite::Animate(float dt)
{
    if (m_nTweenMode == 1)
        UpdateTweens(dt);
}

void BaseSprite::Render(const RenderState& state)
{
    if (!m_pSprite || !IsVisible())
        return;
    RenderState s = state;
    s.SetMatrix(GetRenderMatrix());
    if (m_bApplyObjectAlpha)
        s.alpha = static_cast<uint8_t>(static_cast<int>(GetOpacity()));
    // The colour stays on the sprite: other users of it see it too.
    if (m_color != kNoColor)
        m_pSprite->SetColor(m_color);
    if (Material* material = MaterialOf(s))
        material->DrawSprite(m_pSprite, s);
}

void BaseSprites::Render(const RenderState& state)
{
    if (!IsVisible())
        return;
    RenderState s = state;
    s.SetMatrix(GetRenderMatrix());
    s.alpha = static_cast<uint8_t>(static_cast<int>(GetOpacity()));
    Material* material = MaterialOf(s);
    if (!material)
        return;
    for (hgeSprite* sprite : m_sprites)
        if (sprite)
            material->DrawSprite(sprite, s);
    if (m_pSprite)
        material->DrawSprite(m_pSprite, s);
}
