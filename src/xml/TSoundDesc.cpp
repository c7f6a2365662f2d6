#include "xml/TSoundDesc.h"

#include "xml/PuXmlBinding.h"

SoundChannelRefOps g_soundChannelRefOps;

namespace {

void CountSoundChannel(SoundChannel* channel)
{
    if (channel && g_soundChannelRefOps.addRef)
        g_soundChannelRefOps.addRef(channel);
}

void DropSoundChannel(SoundChannel* channel)
{
    if (channel && g_soundChannelRefOps.release)
        g_soundChannelRefOps.release(channel);
}

}  // namespace

SoundChannelRef::SoundChannelRef(const SoundChannelRef& other) : m_p(other.m_p)
{
    CountSoundChannel(m_p);
}

SoundChannelRef::SoundChannelRef(SoundChannelRef&& other) noexcept : m_p(other.m_p)
{
    other.m_p = nullptr;
}

SoundChannelRef& SoundChannelRef::operator=(const SoundChannelRef& other)
{
    reset(other.m_p);
    return *this;
}

SoundChannelRef& SoundChannelRef::operator=(SoundChannelRef&& other) noexcept
{
    if (this != &other) {
        SoundChannel* old = m_p;
        m_p = other.m_p;
        other.m_p = nullptr;
        DropSoundChannel(old);
    }
    return *this;
}

SoundChannelRef::~SoundChannelRef()
{
    DropSoundChannel(m_p);
}

void SoundChannelRef::reset(SoundChannel* channel)
{
    // Count the new one first, so that resetting to the same channel is
    // harmless.
    CountSoundChannel(channel);
    SoundChannel* old = m_p;
    m_p = channel;
    DropSoundChannel(old);
}

void DeclareXml(pugi::XmlDecl<TSoundDesc>& d)
{
    d.Element("name", &TSoundDesc::m_srSoundName);
    d.Element("loop", &TSoundDesc::loop);
    d.Element("period", &TSoundDesc::period);
    d.Element("period_min", &TSoundDesc::period_min);
    d.Element("period_max", &TSoundDesc::period_max);
    d.Element("release_with_fade", &TSoundDesc::release_with_fade);
    d.Element("frame_paused", &TSoundDesc::frame_paused);
    d.Element("catch_sound", &TSoundDesc::catch_sound);
    d.Element("override_block", &TSoundDesc::override_block);
    d.ItemName("sound");
}

void DeclareXml(pugi::XmlDecl<TSoundArray>& d)
{
    d.List("sounds", &TSoundArray::sounds, "sound");
    d.Element("min_limit_time", &TSoundArray::min_limit_time);
    d.Element("max_limit_time", &TSoundArray::max_limit_time);
    d.Element("play_all", &TSoundArray::play_all);
}

void DeclareXml(pugi::XmlDecl<TMagicParticleDescStruct>& d)
{
    d.Element("name", &TMagicParticleDescStruct::name);
    d.Element("position", &TMagicParticleDescStruct::position);
    d.Element("loop", &TMagicParticleDescStruct::loop);
    d.Element("period_time_min_limit", &TMagicParticleDescStruct::period_time_min_limit);
    d.Element("period_time_max_limit", &TMagicParticleDescStruct::period_time_max_limit);
    d.Element("sound", &TMagicParticleDescStruct::sound);
    d.ItemName("instance");
}
