// The iteration step of a world object: a state change with every effect
// the states describe.

#include "scene/CWorldObject.h"

#include <type_traits>

bool CWorldObject::LoadTransformations()
{
    return false;
}

void CWorldObject::IterateState(int newIndex, bool skipActions)
{
    (void)newIndex;
    (void)skipActions;
}

bool CWorldObject::HasCollectibleResource(const std::vector<TStateHidingObjDesc>& states, unsigned from)
{
    (void)states;
    (void)from;
    return false;
}
