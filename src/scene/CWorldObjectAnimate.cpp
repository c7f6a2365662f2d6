// The animation step of a world object: its tweens, the pausing of its
// state sounds and the particle systems of its current state.

#include "scene/CWorldObject.h"

#include <type_traits>

void CWorldObject::Animate(float dt)
{
    (void)dt;
}

bool CWorldObject::StateEqualsMovieAffines() const
{
    return false;
}

void CWorldObject::OnIterateEffectEnd(bool iterate)
{
    (void)iterate;
}

void CWorldObject::OnClickTweenEnd()
{
}

void CWorldObject::OnTranslateTweenEnd()
{
}
