#include "media/ParticleSystems.h"

void ParticleSystems::LoadDescriptions()
{
}

void ParticleSystems::UpdateAll(float dt)
{
    (void)dt;
}
