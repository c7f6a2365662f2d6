// The simulation of one emitter. Long updates are cut into steps of at most
// kMaxEmitterStep so that a stall (a loading screen) doesn't throw particles
// far past where they would have gone frame by frame.
#include "engine/particles/MagicEmitter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxEmitterStep = 50.0;   // ms
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

MagicEmitter::MagicEmitter(std::shared_ptr<MagicEmitterDef> def, unsigned emitterId, uint32_t seed)
    : id(emitterId),
      loop(def->loop),
      positionMode(def->positionMode),
      directionMode(def->directionMode),
      direction(def->direction),
      m_def(std::move(def))
{
    const size_t types = m_def->types.size();
    particles.resize(types);
    factor.assign(types, {1.0f, 1.0f, 1.0f, 1.0f});
    m_debt.assign(types, 0.0);
    Seed(seed);
}

MagicEmitter::MagicEmitter(const MagicEmitter& source, uint32_t seed) : MagicEmitter(source)
{
    Seed(seed);
}

void MagicEmitter::Reset()
{
    for (auto& list : particles)
        list.clear();
    std::fill(m_debt.begin(), m_debt.end(), 0.0);
    time = 0.0;
    m_ended = false;
    m_tail = false;
    interrupt = false;
}

void MagicEmitter::TakeSnapshot(MagicEmitterSnapshot* out) const
{
    out->particles = particles;
    for (auto& list : out->particles)
        for (MagicLiveParticle& p : list) {
            p.x -= x;
            p.y -= y;
        }
    out->debt = m_debt;
    out->time = time;
}

void MagicEmitter::ApplySnapshot(const MagicEmitterSnapshot& snapshot)
{
    particles = snapshot.particles;
    for (auto& list : particles)
        for (MagicLiveParticle& p : list) {
            p.x += x;
            p.y += y;
        }
    m_debt = snapshot.debt;
    time = snapshot.time;
    m_ended = false;
    m_tail = false;
}

float MagicEmitter::Uniform(float lo, float hi)
{
    // xorshift32: small, fast and the same on every machine.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    const float unit = static_cast<float>(m_random >> 8) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * unit;
}

size_t MagicEmitter::LiveCount() const
{
    size_t n = 0;
    for (const auto& list : particles)
        n += list.size();
    return n;
}

bool MagicEmitter::Update(double ms)
{
    if (m_ended)
        return false;
    if (ms > 0.0) {
        const int steps = static_cast<int>(std::ceil(ms / kMaxEmitterStep));
        const float dt = static_cast<float>(ms / steps);
        for (int i = 0; i < steps; ++i)
            Step(dt);
        m_tail = false;
    }
    const bool emitting = !interrupt && (loop != 0 || time < m_def->duration);
    if (!emitting && LiveCount() == 0)
        m_ended = true;
    return !m_ended;
}

void MagicEmitter::Step(float dt)
{
    const float s = dt * 0.001f;
    const bool emitting = !interrupt && (loop != 0 || time < m_def->duration);
    const double cycle = m_def->duration;
    const float phase = static_cast<float>(loop != 0 ? std::fmod(time, cycle) / cycle : std::min(time / cycle, 1.0));
    for (size_t t = 0; t < particles.size(); ++t) {
        const MagicTypeDef& type = m_def->types[t];
        std::vector<MagicLiveParticle>& list = particles[t];
        size_t kept = 0;
        const float gx = type.gravityX * s;
        const float gy = type.gravityY * s;
        for (size_t i = 0; i < list.size(); ++i) {
            MagicLiveParticle p = list[i];
            p.age += dt;
            if (p.age >= p.life)
                continue;
            p.vx += gx;
            p.vy += gy;
            p.x += p.vx * s;
            p.y += p.vy * s;
            p.angle += p.spin * s;
            list[kept++] = p;
        }
        list.resize(kept);
        if (!emitting)
            continue;
        m_debt[t] += static_cast<double>(type.rate.At(phase) * factor[t][kMagicDiagramNumber]) * s;
        // No step can use more births than the cap allows.
        m_debt[t] = std::min(m_debt[t], static_cast<double>(type.cap) + 1.0);
        const int births = static_cast<int>(m_debt[t]);
        if (births > 0) {
            m_debt[t] -= births;
            Emit(static_cast<int>(t), births);
        }
    }
    time += dt;
}

void MagicEmitter::Emit(int typeIndex, int count)
{
    const MagicTypeDef& type = m_def->types[static_cast<size_t>(typeIndex)];
    std::vector<MagicLiveParticle>& list = particles[static_cast<size_t>(typeIndex)];
    const std::array<float, kMagicDiagramCount>& f = factor[static_cast<size_t>(typeIndex)];
    for (int i = 0; i < count; ++i) {
        if (list.size() >= static_cast<size_t>(type.cap))
            return;
        MagicLiveParticle p;
        // Along a tail the births spread from the old place to the new one.
        const float along = m_tail ? static_cast<float>(i + 1) / static_cast<float>(count) : 1.0f;
        const float ox = m_tail ? m_tailX + (x - m_tailX) * along : x;
        const float oy = m_tail ? m_tailY + (y - m_tailY) * along : y;
        p.x = ox + Uniform(-0.5f, 0.5f) * m_def->areaW;
        p.y = oy + Uniform(-0.5f, 0.5f) * m_def->areaH;
        const float heading = (type.angle + direction + Uniform(-0.5f, 0.5f) * type.spread) * kDegToRad;
        const float speed = Uniform(type.speedMin, type.speedMax) * f[kMagicDiagramSpeed];
        p.vx = std::cos(heading) * speed;
        p.vy = -std::sin(heading) * speed;   // the screen's y grows downwards
        p.age = 0.0f;
        p.life = std::max(1.0f, Uniform(type.lifeMin, type.lifeMax) * f[kMagicDiagramLife]);
        p.angle = 0.0f;
        p.spin = Uniform(type.spinMin, type.spinMax);
        list.push_back(p);
    }
}

void MagicEmitter::SetPosition(float nx, float ny)
{
    if (positionMode) {
        const float dx = nx - x;
        const float dy = ny - y;
        for (auto& list : particles)
            for (MagicLiveParticle& p : list) {
                p.x += dx;
                p.y += dy;
            }
    }
    x = nx;
    y = ny;
    m_tail = false;
}

void MagicEmitter::SetPositionWithTail(float nx, float ny)
{
    if (!m_tail) {
        m_tailX = x;
        m_tailY = y;
    }
    m_tail = true;
    x = nx;
    y = ny;
}

void MagicEmitter::SetDirection(float angle)
{
    if (directionMode && angle != direction) {
        // Turning on screen: a positive angle turns anticlockwise, which in
        // y-down coordinates is a clockwise rotation of the numbers.
        const float r = -(angle - direction) * kDegToRad;
        const float c = std::cos(r);
        const float sn = std::sin(r);
        for (auto& list : particles)
            for (MagicLiveParticle& p : list) {
                const float dx = p.x - x;
                const float dy = p.y - y;
                p.x = x + dx * c - dy * sn;
                p.y = y + dx * sn + dy * c;
                const float vx = p.vx;
                p.vx = vx * c - p.vy * sn;
                p.vy = vx * sn + p.vy * c;
            }
    }
    direction = angle;
}

void MagicEmitter::Vertexes(int typeIndex, size_t index, MagicVertexRecord* out) const
{
    const MagicTypeDef& type = m_def->types[static_cast<size_t>(typeIndex)];
    const MagicLiveParticle& p = particles[static_cast<size_t>(typeIndex)][index];
    const float t = p.age / p.life;
    const float size = type.size.At(t) * factor[static_cast<size_t>(typeIndex)][kMagicDiagramSize] * scale;
    const float hw = 0.5f * static_cast<float>(type.rectW) * size;
    const float hh = 0.5f * static_cast<float>(type.rectH) * size;
    const float cx = x + (p.x - x) * scale;
    const float cy = y + (p.y - y) * scale;
    // Most particles don't spin: no trigonometry for those.
    float c = 1.0f;
    float sn = 0.0f;
    if (p.angle != 0.0f) {
        const float r = -p.angle * kDegToRad;
        c = std::cos(r);
        sn = std::sin(r);
    }
    const float dx[4] = {-hw, hw, hw, -hw};
    const float dy[4] = {-hh, -hh, hh, hh};
    const float u[4] = {type.u0, type.u1, type.u1, type.u0};
    const float v[4] = {type.v0, type.v0, type.v1, type.v1};
    for (int i = 0; i < 4; ++i) {
        out->corner[i].x = cx + dx[i] * c - dy[i] * sn;
        out->corner[i].y = cy + dx[i] * sn + dy[i] * c;
        out->corner[i].u = u[i];
        out->corner[i].v = v[i];
    }
    out->color = type.color.At(t);
}

void MagicEmitter::Describe(int typeIndex, size_t index, MagicParticle* out) const
{
    const MagicTypeDef& type = m_def->types[static_cast<size_t>(typeIndex)];
    const MagicLiveParticle& p = particles[static_cast<size_t>(typeIndex)][index];
    const float t = p.age / p.life;
    out->x = p.x;
    out->y = p.y;
    out->size = static_cast<float>(type.rectW) * type.size.At(t) *
                factor[static_cast<size_t>(typeIndex)][kMagicDiagramSize] * scale;
    out->angle = p.angle;
    out->color = type.color.At(t);
    out->age = p.age;
    out->life = p.life;
}
