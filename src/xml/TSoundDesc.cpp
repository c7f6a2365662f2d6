#include "xml/TSoundDesc.h"

#include "objects/ref_counter.h"
#include "xml/PuXmlBinding.h"

SoundChannelRef::SoundChannelRef(const SoundChannelRef& other) : m_p(other.m_p), m_count(other.m_count)
{
    if (m_count)
        m_count->AddRef();
}

SoundChannelRef::SoundChannelRef(SoundChannelRef&& other) noexcept : m_p(other.m_p), m_count(other.m_count)
{
    other.m_p = nullptr;
    other.m_count = nullptr;
}

SoundChannelRef& SoundChannelRef::operator=(const SoundChannelRef& other)
{
    Assign(other.m_p, other.m_count);
    return *this;
}

SoundChannelRef& SoundChannelRef::operator=(SoundChannelRef&& other) noexcept
{
    if (this != &other) {
        ref_counter* old = m_count;
        m_p = other.m_p;
        m_count = other.m_count;
        other.m_p = nullptr;
        other.m_count = nullptr;
        if (old)
            old->ReleaseRef();
    }
    return *this;
}

SoundChannelRef::~SoundChannelRef()
{
    if (m_count)
        m_count->ReleaseRef();
}

void SoundChannelRef::reset()
{
    Assign(nullptr, nullptr);
}

void SoundChannelRef::Assign(SoundChannel* channel, ref_counter* count)
{
    // Count the new one first, so that resetting to the same channel is
    // harmless.
    if (count)
        count->AddRef();
    ref_counter* old = m_count;
    m_p = channel;
    m_count = count;
    if (old)
        old->ReleaseRef();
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
