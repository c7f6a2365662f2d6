#include "scene/ObjectRedefiner.h"

void ObjectRedefiner::Load()
{
}
