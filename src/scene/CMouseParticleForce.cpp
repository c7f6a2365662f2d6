#include "scene/CMouseParticleForce.h"

std::unique_ptr<CMouseParticleForce> g_mouseParticleForce;

void CMouseParticleForce::Init()
{
}

void CMouseParticleForce::Update(float dt)
{
    (void)dt;
}
