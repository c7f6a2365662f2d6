#include "media/ParticleSystems.h"

void ParticleSystems::LoadDescriptions()
{
}

void ParticleSystems::UpdateAll(float dt)
{
    (void)dt;
}

int ParticleSystems::Create(const std::string& name, bool ignoreLevel)
{
    (void)name;
    (void)ignoreLevel;
    return -1;
}

void ParticleSystems::Start(int handle)
{
    (void)handle;
}

void ParticleSystems::Stop(int handle, bool atOnce)
{
    (void)handle;
    (void)atOnce;
}

void ParticleSystems::Destroy(int& handle)
{
    handle = -1;
}

void ParticleSystems::Update(float seconds, int& handle)
{
    (void)seconds;
    (void)handle;
}

bool ParticleSystems::IsAlive(int handle)
{
    (void)handle;
    return false;
}

void ParticleSystems::Render(int handle, int alphaCap, bool zoomed)
{
    (void)handle;
    (void)alphaCap;
    (void)zoomed;
}

void ParticleSystems::RenderAt(int handle, const RenderState& state)
{
    (void)handle;
    (void)state;
}

void ParticleSystems::Move(int handle, const hgeVector& point, bool direct)
{
    (void)handle;
    (void)point;
    (void)direct;
}

void ParticleSystems::SetScale(int handle, float factor)
{
    (void)handle;
    (void)factor;
}

bool ParticleSystems::SetEmitterImage(int handle, hgeSprite* sprite)
{
    (void)handle;
    (void)sprite;
    return false;
}
