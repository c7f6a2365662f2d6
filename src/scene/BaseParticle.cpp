#include "scene/BaseParticle.h"

#include "media/ParticleSystems.h"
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

BaseParticle::~BaseParticle()
{
    ParticleSystems::Destroy(m_nHandle);
}

bool BaseParticle::Start(bool startAtOnce)
{
    if (m_nHandle != -1)
        return false;
    m_nHandle = ParticleSystems::Create(name, false);
    if (m_nHandle == -1)
        return false;
    if (startAtOnce) {
        ParticleSystems::Start(m_nHandle);
        ParticleSystems::Update(0.0f, m_nHandle);
    }
    sound.Play();
    SetPos(position);
    return true;
}

void BaseParticle::Restart()
{
    if (m_nHandle == -1)
        return;
    ParticleSystems::Start(m_nHandle);
    ParticleSystems::Update(0.0f, m_nHandle);
}

bool BaseParticle::IsAlive() const
{
    return m_nHandle != -1 && ParticleSystems::IsAlive(m_nHandle);
}

void BaseParticle::Stop()
{
    if (m_nHandle != -1)
        ParticleSystems::Stop(m_nHandle, true);
}

void BaseParticle::Release()
{
    ParticleSystems::Destroy(m_nHandle);
}

void BaseParticle::Update(float dt)
{
    if (m_bAutoRemove && !IsAlive()) {
        RemoveFromParent();  // may be the last reference: touch nothing after it
        return;
    }
    if (!m_bUpdateInAnimate && m_nHandle != -1)
        ParticleSystems::Update(dt, m_nHandle);
    BaseObject::Update(dt);
}

void BaseParticle::Animate(float dt)
{
    if (m_bUpdateInAnimate && m_nHandle != -1)
        ParticleSystems::Update(dt, m_nHandle);
}

void BaseParticle::Render(const RenderState& state)
{
    if (m_nHandle == -1 || !IsVisible())
        return;
    RenderState s = state;
    s.alpha = static_cast<uint8_t>(static_cast<int>(GetOpacity()));
    s.SetMatrix(GetRenderMatrix());
    ParticleSystems::RenderAt(m_nHandle, s);
}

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
