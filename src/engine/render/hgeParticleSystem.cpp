#include "engine/render/hgeParticleSystem.h"

#include <cmath>
#include <cstring>

#include "engine/core/hge.h"
#include "engine/render/hgeSprite.h"
#include "engine/files/little_endian.h"

namespace {

// The half turn subtracted from every emission direction: 0 radians points
// up the screen.
constexpr double kHalfPi = 1.57079632679489661923;
// The same quarter turn as the float the relative direction adds.
constexpr float kHalfPiFloat = 1.5707964f;

// A colour channel (0-1) as the integer its byte is made from, truncated
// toward zero. Values that no int holds (a broken description) give 0
// instead of undefined behaviour.
uint32_t ChannelByte(float value)
{
    const float scaled = value * 255.0f;
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f))
        return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled));
}

}  // namespace

bool ReadParticleSystemInfo(const void* data, size_t size, hgeParticleSystemInfo* info)
{
    if (!data || !info || size < kParticleInfoFileSize)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    hgeParticleSystemInfo out;
    // Offset 0 is a pointer slot of the tool that wrote the file: ignored.
    out.sprite = nullptr;
    out.emission = static_cast<int32_t>(GetLE32(p + 4));
    out.lifetime = GetLE32Float(p + 8);
    out.particleLifeMin = GetLE32Float(p + 12);
    out.particleLifeMax = GetLE32Float(p + 16);
    out.direction = GetLE32Float(p + 20);
    out.spread = GetLE32Float(p + 24);
    out.relative = p[28] != 0;  // one byte, three bytes of padding
    out.speedMin = GetLE32Float(p + 32);
    out.speedMax = GetLE32Float(p + 36);
    out.gravityMin = GetLE32Float(p + 40);
    out.gravityMax = GetLE32Float(p + 44);
    out.radialAccelMin = GetLE32Float(p + 48);
    out.radialAccelMax = GetLE32Float(p + 52);
    out.tangentialAccelMin = GetLE32Float(p + 56);
    out.tangentialAccelMax = GetLE32Float(p + 60);
    out.sizeStart = GetLE32Float(p + 64);
    out.sizeEnd = GetLE32Float(p + 68);
    out.sizeVar = GetLE32Float(p + 72);
    out.spinStart = GetLE32Float(p + 76);
    out.spinEnd = GetLE32Float(p + 80);
    out.spinVar = GetLE32Float(p + 84);
    for (int i = 0; i < 4; ++i) {
        out.colorStart[i] = GetLE32Float(p + 88 + 4 * i);
        out.colorEnd[i] = GetLE32Float(p + 104 + 4 * i);
    }
    out.colorVar = GetLE32Float(p + 120);
    out.alphaVar = GetLE32Float(p + 124);
    *info = out;
    return true;
}

hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite)
    : m_hge(HGE::Create(HGE_VERSION)), m_filename(filename ? filename : "")
{
    // A file shorter than a whole record would leave the description half
    // read: it counts as missing, and the system stays inert (emission 0,
    // lifetime 0: it never produces a particle).
    if (m_hge && filename) {
        uint32_t size = 0;
        void* data = m_hge->Resource_Load(filename, &size);
        if (data) {
            ReadParticleSystemInfo(data, size, &m_info);
            m_hge->Resource_Free(data);
        }
    }
    m_info.sprite = sprite;
    InitState();
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo& info)
    : m_hge(HGE::Create(HGE_VERSION)), m_info(info)
{
    InitState();
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystem& other)
    : m_hge(HGE::Create(HGE_VERSION)),
      m_info(other.m_info),
      m_filename(other.m_filename),
      m_age(other.m_age),
      m_emissionResidue(other.m_emissionResidue),
      m_prevLocation(other.m_prevLocation),
      m_location(other.m_location),
      m_tx(other.m_tx),
      m_ty(other.m_ty),
      m_scale(other.m_scale),
      m_particlesAlive(other.m_particlesAlive),
      m_boundingBox(other.m_boundingBox),
      m_updateBoundingBox(other.m_updateBoundingBox)
{
    for (int i = 0; i < m_particlesAlive; ++i)
        m_particles[i] = other.m_particles[i];
}

hgeParticleSystem::~hgeParticleSystem()
{
    if (m_hge)
        m_hge->Release();
}

void hgeParticleSystem::InitState()
{
    m_age = -2.0f;
    m_emissionResidue = 0.0f;
    m_prevLocation = hgeVector(0.0f, 0.0f);
    m_location = hgeVector(0.0f, 0.0f);
    m_tx = 0.0f;
    m_ty = 0.0f;
    m_scale = 1.0f;
    m_particlesAlive = 0;
    m_boundingBox.Clear();
    m_updateBoundingBox = false;
}

void hgeParticleSystem::Fire()
{
    m_age = m_info.lifetime == -1.0f ? -1.0f : 0.0f;
}

void hgeParticleSystem::FireAt(float x, float y)
{
    m_prevLocation = hgeVector(x, y);
    m_location = hgeVector(x, y);
    Fire();
}

void hgeParticleSystem::Stop(bool killParticles)
{
    m_age = -2.0f;
    if (killParticles) {
        m_particlesAlive = 0;
        m_boundingBox.Clear();
    }
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles)
{
    if (moveParticles) {
        const float dx = x - m_location.x;
        const float dy = y - m_location.y;
        for (int i = 0; i < m_particlesAlive; ++i) {
            m_particles[i].location.x += dx;
            m_particles[i].location.y += dy;
        }
        m_prevLocation.x += dx;
        m_prevLocation.y += dy;
    } else {
        // A stopped system jumps; a running one emits along the way.
        m_prevLocation = m_age == -2.0f ? hgeVector(x, y) : m_location;
    }
    m_location = hgeVector(x, y);
}

void hgeParticleSystem::Update(float dt)
{
    if (m_age >= 0.0f) {
        m_age += dt;
        if (m_age >= m_info.lifetime)
            m_age = -2.0f;
    }

    if (m_updateBoundingBox)
        m_boundingBox.Clear();

    // Dying particles are replaced by the last live one, which is then
    // processed in the same place.
    int i = 0;
    while (i < m_particlesAlive) {
        hgeParticle& par = m_particles[i];
        par.age += dt;
        if (par.age >= par.terminalAge) {
            --m_particlesAlive;
            par = m_particles[m_particlesAlive];
            continue;
        }

        hgeVector toParticle = par.location - m_location;
        toParticle.Normalize();
        const float nx = toParticle.x;
        const float ny = toParticle.y;
        par.velocity.x += (nx * par.radialAccel - ny * par.tangentialAccel) * dt;
        par.velocity.y += (ny * par.radialAccel + nx * par.tangentialAccel) * dt + par.gravity * dt;
        par.location += par.velocity * dt;
        par.spin += par.spinDelta * dt;
        par.size += par.sizeDelta * dt;
        for (int c = 0; c < 4; ++c)
            par.color[c] += par.colorDelta[c] * dt;

        if (m_updateBoundingBox)
            m_boundingBox.Encapsulate(par.location.x, par.location.y);
        ++i;
    }

    if (m_age != -2.0f && m_hge) {
        const float needed = static_cast<float>(m_info.emission) * dt + m_emissionResidue;
        const int count = static_cast<int>(needed);
        m_emissionResidue = needed - static_cast<float>(count);
        for (int n = 0; n < count && m_particlesAlive < kMaxParticles; ++n) {
            hgeParticle& par = m_particles[m_particlesAlive];
            EmitParticle(par);
            if (m_updateBoundingBox)
                m_boundingBox.Encapsulate(par.location.x, par.location.y);
            ++m_particlesAlive;
        }
    }

    m_prevLocation = m_location;
}

// The random numbers are drawn in exactly this order; seeded runs depend
// on it.
void hgeParticleSystem::EmitParticle(hgeParticle& par)
{
    HGE* hge = m_hge;
    const hgeParticleSystemInfo& in = m_info;

    par.age = 0.0f;
    par.terminalAge = hge->Random_Float(in.particleLifeMin, in.particleLifeMax);

    par.location = m_prevLocation + (m_location - m_prevLocation) * hge->Random_Float(0.0f, 1.0f);
    par.location.x += hge->Random_Float(-2.0f, 2.0f);
    par.location.y += hge->Random_Float(-2.0f, 2.0f);

    float angle = static_cast<float>(static_cast<double>(in.direction) - kHalfPi +
                                     static_cast<double>(hge->Random_Float(0.0f, in.spread)) -
                                     static_cast<double>(in.spread / 2.0f));
    if (in.relative)
        angle += (m_prevLocation - m_location).Angle() + kHalfPiFloat;
    par.velocity.x = std::cos(angle);
    par.velocity.y = std::sin(angle);
    par.velocity *= hge->Random_Float(in.speedMin, in.speedMax);

    par.gravity = hge->Random_Float(in.gravityMin, in.gravityMax);
    par.radialAccel = hge->Random_Float(in.radialAccelMin, in.radialAccelMax);
    par.tangentialAccel = hge->Random_Float(in.tangentialAccelMin, in.tangentialAccelMax);

    par.size = hge->Random_Float(in.sizeStart, in.sizeStart + (in.sizeEnd - in.sizeStart) * in.sizeVar);
    par.sizeDelta = (in.sizeEnd - par.size) / par.terminalAge;

    par.spin = hge->Random_Float(in.spinStart, in.spinStart + (in.spinEnd - in.spinStart) * in.spinVar);
    par.spinDelta = (in.spinEnd - par.spin) / par.terminalAge;

    for (int c = 0; c < 3; ++c) {
        par.color[c] = hge->Random_Float(in.colorStart[c],
                                         in.colorStart[c] + (in.colorEnd[c] - in.colorStart[c]) * in.colorVar);
    }
    par.color[3] =
        hge->Random_Float(in.colorStart[3], in.colorStart[3] + (in.colorEnd[3] - in.colorStart[3]) * in.alphaVar);
    for (int c = 0; c < 4; ++c)
        par.colorDelta[c] = (in.colorEnd[c] - par.color[c]) / par.terminalAge;
}

void hgeParticleSystem::Render(const int* alpha)
{
    hgeSprite* sprite = m_info.sprite;
    if (!sprite)
        return;
    const uint32_t saved = sprite->GetColor(0);
    const bool keepSpriteColour = m_info.colorStart[0] < 0.0f;
    for (int i = 0; i < m_particlesAlive; ++i) {
        const hgeParticle& par = m_particles[i];
        uint32_t color;
        if (keepSpriteColour) {
            color = (ChannelByte(par.color[3]) << 24) + (saved & 0xFFFFFF);
        } else {
            color = (ChannelByte(par.color[3]) << 24) + (ChannelByte(par.color[0]) << 16) +
                    (ChannelByte(par.color[1]) << 8) + ChannelByte(par.color[2]);
        }
        if (alpha)
            color = (color & 0xFFFFFF) | (static_cast<uint32_t>(*alpha) << 24);
        sprite->SetColor(color);
        sprite->RenderEx(par.location.x * m_scale + m_tx, par.location.y * m_scale + m_ty, par.spin * par.age,
                         par.size * m_scale);
    }
    sprite->SetColor(saved);
}

void hgeParticleSystem::GetTransposition(float* x, float* y) const
{
    if (x)
        *x = m_tx;
    if (y)
        *y = m_ty;
}

hgeRect* hgeParticleSystem::GetBoundingBox(hgeRect* rect) const
{
    if (!rect)
        return nullptr;
    *rect = m_boundingBox;
    rect->x1 *= m_scale;
    rect->y1 *= m_scale;
    rect->x2 *= m_scale;
    rect->y2 *= m_scale;
    return rect;
}

const hgeParticle* hgeParticleSystem::GetParticle(int index) const
{
    return index >= 0 && index < m_particlesAlive ? &m_particles[index] : nullptr;
}

void hgeParticleSystem::GetPosition(float* x, float* y) const
{
    if (x)
        *x = m_location.x;
    if (y)
        *y = m_location.y;
}
