#include "engine/CMeshImplMan.h"

void CMeshImplMan::LoadTemplates()
{
}
