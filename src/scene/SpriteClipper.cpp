#include "scene/SpriteClipper.h"

#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "objects/Material.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"

namespace {

bool IsSetVector(const hgeVector& v)
{
    return v.x != SpriteClipper::kUnset || v.y != SpriteClipper::kUnset;
}

}  // namespace

SpriteClipper::SpriteClipper(const std::string& spriteName, BaseObject* object) : m_spriteName(spriteName)
{
    if (m_spriteName.empty() && !object)
        return;
    if (hgeResourceManager* resources = Service<StageLink>::Get().Resources())
        m_sprite = resources->GetSprite(m_spriteName.c_str());
    if (!object)
        return;
    SetLayer(object->GetLayer());
    if (BaseObject* parent = object->GetParent())
        parent->AddChild(this);
    const Matrix23& global = object->GetRenderMatrix();
    for (int k = 0; k < 4; ++k)
        m_matrix[k] = global.m[k];
    const hgeVector& position = object->GetPosition();
    m_translation[0] = position.x;
    m_translation[1] = position.y;
    m_clipPos = position;
    // The sprite's far corner when it hangs from the object's position; an
    // unknown sprite leaves the extent at the position and draws nothing.
    m_clipExtent = position;
    if (m_sprite)
        m_clipExtent = hgeVector(m_sprite->GetWidth() + position.x, m_sprite->GetHeight() + position.y);
}

SpriteClipper::~SpriteClipper()
{
    m_sprite = nullptr;
}

bool SpriteClipper::HasClip() const
{
    return IsSetVector(m_clipPos) && IsSetVector(m_clipExtent);
}

void SpriteClipper::Update(float dt)
{
    BaseObject::Update(dt);
}

void SpriteClipper::Render(const RenderState& state)
{
    RenderState own = state;
    for (int k = 0; k < 4; ++k)
        own.m[k] = m_matrix[k];
    own.m[4] = m_translation[0];
    own.m[5] = m_translation[1];
    // The extent goes in as the size: the rectangle reaches from the clip
    // position to position + extent, beyond the sprite's far edges.
    const bool clipped = HasClip();
    if (clipped)
        SetClipping(m_clipPos, m_clipExtent);
    if (m_sprite && own.material)
        own.material->DrawSprite(m_sprite, own);
    if (clipped)
        ResetClipping();
}
