#include "scene/BaseParticle.h"

#include "xml/PuXmlBinding.h"

BaseParticle::BaseParticle(const BaseParticle& other) : BaseObject()
{
    CopyDescription(other);
}

BaseParticle& BaseParticle::operator=(const BaseParticle& other)
{
    if (this != &other)
        CopyDescription(other);
    return *this;
}

BaseParticle::~BaseParticle() = default;

void BaseParticle::CopyDescription(const BaseParticle& other)
{
    name = other.name;
    position = other.position;
    loop = other.loop;
    period_time_min_limit = other.period_time_min_limit;
    period_time_max_limit = other.period_time_max_limit;
    sound = other.sound;
    m_bAutoRemove = other.m_bAutoRemove;
    m_bUpdateInAnimate = other.m_bUpdateInAnimate;
}

// Declared under the same names as the particle description records.
void DeclareXml(pugi::XmlDecl<BaseParticle>& d)
{
    d.Element("name", &BaseParticle::name);
    d.Element("position", &BaseParticle::position);
    d.Element("loop", &BaseParticle::loop);
    d.Element("period_time_min_limit", &BaseParticle::period_time_min_limit);
    d.Element("period_time_max_limit", &BaseParticle::period_time_max_limit);
    d.Element("sound", &BaseParticle::sound);
}
