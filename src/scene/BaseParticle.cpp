#include "scene/BaseParticle.h"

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
