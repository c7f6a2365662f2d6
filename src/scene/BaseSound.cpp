#include "scene/BaseSound.h"

void BaseSound::Update(float dt)
{
    (void)dt;
    if (m_channel)
        return;
    m_channel = CSoundSystem::PlaySound(m_srSoundName, true, "", false);
}
