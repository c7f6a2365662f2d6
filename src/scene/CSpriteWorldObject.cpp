// The sprite world object: its sprites, the pixel hit test, swaps and
// found effects.

#include "scene/CSpriteWorldObject.h"

#include <type_traits>

CSpriteWorldObject::CSpriteWorldObject(SceneGame* game) : CWorldObject(game)
{
}

std::set<CSpriteWorldObject*>& CSpriteWorldObject::MarkedObjects()
{
    static std::set<CSpriteWorldObject*> marked;
    return marked;
}

CSpriteWorldObject::~CSpriteWorldObject()
{
}

bool CSpriteWorldObject::IsPickable()
{
    return false;
}

bool CSpriteWorldObject::HitTest(const hgeVector& screenPoint)
{
    (void)screenPoint;
    return false;
}

void CSpriteWorldObject::Release()
{
}

void CSpriteWorldObject::OnFound()
{
}

bool CSpriteWorldObject::SetDescription(THidingObjectDesc* description)
{
    (void)description;
    return false;
}

void CSpriteWorldObject::PlayScaleEffect()
{
}

void CSpriteWorldObject::StartMaskSwap(bool withSound)
{
    (void)withSound;
}

void CSpriteWorldObject::ApplyVisibilityObjects()
{
}

void CSpriteWorldObject::IterateState(int newIndex, bool skipActions)
{
    (void)newIndex;
    (void)skipActions;
}

void CSpriteWorldObject::SetOver(bool value, bool force)
{
    (void)value;
    (void)force;
}

hgeSprite* CSpriteWorldObject::GetCurrentSprite() const
{
    return nullptr;
}

hgeSprite* CSpriteWorldObject::GetHitSprite() const
{
    return nullptr;
}

hgeSprite* CSpriteWorldObject::GetOverSprite() const
{
    return nullptr;
}

hgeSprite* CSpriteWorldObject::GetPressSprite() const
{
    return nullptr;
}

std::string CSpriteWorldObject::GetOverSpriteSound() const
{
    return {};
}

void CSpriteWorldObject::StartTriangleScaleEffect(float amount)
{
    (void)amount;
}

void CSpriteWorldObject::KillOverParticle()
{
}

void CSpriteWorldObject::RejectSwap()
{
}

void CSpriteWorldObject::CheckSwapGroup()
{
}

void CSpriteWorldObject::PlayClickSpriteSounds()
{
}

