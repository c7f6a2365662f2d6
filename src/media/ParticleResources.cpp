#include "media/ParticleResources.h"

void ParticleResources::Load()
{
}

void ParticleResources::Release()
{
}
