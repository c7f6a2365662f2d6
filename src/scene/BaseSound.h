// A looping sound standing in the display tree: on its first update it
// plays its sound name in a loop and keeps the channel. The scene-object
// factory makes one from a record of kind 10.
//
// Reference counted display object; main thread.
#pragma once

#include <string>

#include "media/CSoundSystem.h"
#include "objects/BaseObject.h"

class BaseSound : public BaseObject {
public:
    BaseSound() = default;
    explicit BaseSound(const std::string& soundName) : m_srSoundName(soundName) {}

    // Plays while no channel is held; once one is, nothing more happens,
    // also after the sound has ended. Children are not updated.
    void Update(float dt) override;
    void Animate(float dt) override { (void)dt; }
    void Render(const RenderState& state) override { (void)state; }

    std::string m_srSoundName;
    intrusive_ptr<SoundChannel> m_channel;
};
