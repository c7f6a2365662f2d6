// The run-time operations of a particle description (declared with the
// bound record in xml/TSoundDesc.h): the system it runs and the sound that
// starts and stops with it.
#include <pugixml.hpp>

#include "engine/resources/xml_value_readers.h"
#include "media/ParticleSystems.h"
#include "xml/TSoundDesc.h"

void TMagicParticleDescStruct::ReadFromXml(const pugi::xml_node& element)
{
    name = XmlReadChildString(element, "name");
    position = XmlReadChildVector(element, "position", hgeVector(0.0f, 0.0f));
    loop = XmlReadChildBool(element, "loop", true);
    period_time_min_limit = XmlReadChildFloat(element, "period_time_min_limit", 0.0f);
    period_time_max_limit = XmlReadChildFloat(element, "period_time_max_limit", 0.0f);
    // Read by hand, an effect is kept out of hidden-object scenes and
    // minigames unless it says otherwise.
    skip_render_in_xo_and_mini = XmlReadChildBool(element, "skip_render_in_xo_and_mini", true);
    auto_play_on_parent_ctrl_visible = XmlReadChildBool(element, "auto_play_on_parent_ctrl_visible", false);
    if (const pugi::xml_node soundNode = element.child("sound")) {
        sound.m_srSoundName = XmlReadChildString(soundNode, "name");
        sound.loop = XmlReadChildBool(soundNode, "loop", false);
        sound.override_block = XmlReadChildBool(soundNode, "override_block", false);
    }
}

void TMagicParticleDescStruct::Start()
{
    if (m_nHandle == -1)
        m_nHandle = ParticleSystems::Create(name, false);
    // A system still alive is left as it runs.
    if (m_nHandle != -1 && !ParticleSystems::IsAlive(m_nHandle)) {
        ParticleSystems::Start(m_nHandle);
        ParticleSystems::SetLoopMode(m_nHandle, loop);
    }
    sound.Play();
}

void TMagicParticleDescStruct::Stop()
{
    ParticleSystems::Stop(m_nHandle, true);
    sound.Stop(0);
    sound.StopShot(0);
}

void TMagicParticleDescStruct::Release()
{
    ParticleSystems::Destroy(m_nHandle);
    sound.Stop(0);
    sound.StopShot(0);
}

bool TMagicParticleDescStruct::IsAlive() const
{
    return m_nHandle != -1 && ParticleSystems::IsAlive(m_nHandle);
}
