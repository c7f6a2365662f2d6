#include "media/CSoundSystem.h"

void CSoundSystem::Init()
{
}

void CSoundSystem::Release()
{
}

void CSoundSystem::Update(float dt)
{
    (void)dt;
}

void CSoundSystem::Suspend()
{
}

void CSoundSystem::ResumeAll(bool rewind, bool flag)
{
    (void)rewind;
    (void)flag;
}
