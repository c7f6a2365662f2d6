#include "objects/CAnimObject.h"

hgeSprite* CAnimObject::GetCurrentFrame()
{
    return nullptr;
}
