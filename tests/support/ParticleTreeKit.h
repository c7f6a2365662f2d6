// A small data tree with particle systems for tests above the particle
// layer: the sound data tree (working folder, file system, shared engine)
// with a looping sound "hum", the effect files and particles.xml a test
// gives, the sound system and the particle systems set up over them, and
// a recording device whose atlases write down what they draw.
//
//     test::ParticleTree tree({{"still", test::StillEffect("still", "")}});
//     int h = ParticleSystems::Create("still", false);
//
// Every effect named here becomes a description of the same name reading
// "Data/Particles/<name>.ptc"; extra description elements may follow the
// effect text after a '|'. Header only; one tree at a time; main thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "support/ParticleLayerKit.h"
#include "support/SoundDataKit.h"

namespace test {

// An effect whose particles are born where the emitter is and stay there.
inline std::string StillEffect(const std::string& name, const std::string& emitterAttrs,
                               const char* life = "1000 1000")
{
    return "<particle_effects><emitter name=\"" + name + "\" " + emitterAttrs +
           "><particle rect=\"0 0 8 8\" rate=\"100\" life=\"" + life +
           "\" speed=\"0 0\"/></emitter></particle_effects>";
}

struct ParticleTreeEffect {
    std::string name;
    std::string effect;       // the effect file's text
    std::string description;  // more elements of its particles.xml entry
};

class ParticleTree {
public:
    explicit ParticleTree(const std::vector<ParticleTreeEffect>& effects)
    {
        m_sounds = std::make_unique<SoundDataTree>();
        if (!m_sounds->Engine())
            return;
        m_sounds->WriteFile("long.ogg", OggTone(4000));
        m_sounds->WriteText("data/scripts/system/sounds.xml",
                            "<Settings><Item><Name>hum</Name><Value>long.ogg</Value></Item></Settings>");
        CSoundSystem::ResetState();
        CSoundSystem::Init();
        std::string list = "<magic_particles><array>";
        for (const ParticleTreeEffect& e : effects) {
            m_sounds->WriteText("Data/Particles/" + e.name + ".ptc", e.effect);
            list += "<particle><name>" + e.name + "</name><dir>Data/Particles/" + e.name + ".ptc</dir>" +
                    e.description + "</particle>";
        }
        m_sounds->WriteText("data/scripts/system/particles.xml", list + "</array></magic_particles>");
        ParticleSystems::Init();
        m_device = std::make_unique<RecordingParticleDevice>();
    }
    ~ParticleTree()
    {
        ParticleSystems::Shutdown();
        m_device.reset();
        CSoundSystem::ResetState();
        m_sounds.reset();
    }
    ParticleTree(const ParticleTree&) = delete;
    ParticleTree& operator=(const ParticleTree&) = delete;

    bool Ready() const { return m_device != nullptr; }
    RecordingParticleDevice& Device() { return *m_device; }

private:
    std::unique_ptr<SoundDataTree> m_sounds;
    std::unique_ptr<RecordingParticleDevice> m_device;
};

}  // namespace test
