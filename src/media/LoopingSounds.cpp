#include "media/LoopingSounds.h"

std::vector<LoopingSound>& LoopingSounds()
{
    static std::vector<LoopingSound> sounds;
    return sounds;
}

void RestartStoppedLoopingSounds()
{
    for (LoopingSound& sound : LoopingSounds()) {
        if (CSoundSystem::IsPlaying(sound.name) || CSoundSystem::IsPaused(sound.name))
            continue;
        sound.channel = CSoundSystem::PlaySound(sound.name, sound.loop, "LoopingSounds");
    }
}

void StopLoopingSounds(bool fade)
{
    for (const LoopingSound& sound : LoopingSounds()) {
        if (sound.channel)
            CSoundSystem::StopOrFadeChannel(sound.channel, fade);
    }
    LoopingSounds().clear();
}
