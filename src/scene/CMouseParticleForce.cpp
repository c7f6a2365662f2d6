#include "scene/CMouseParticleForce.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/particles/MagicParticles.h"
#include "media/ParticleSystems.h"
#include "media/services/AppFocus.h"
#include "objects/CEventsManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"

std::unique_ptr<CMouseParticleForce> g_mouseParticleForce;

namespace {

constexpr int kMouseForceEventGroup = 1;
constexpr int kMouseForceActivatedEvent = 10;

void OnMouseForceWindowActivated(void* /*sender*/, void* context)
{
    if (auto* force = EventObjectCast<CMouseParticleForce>(context))
        force->OnActivated();
}

}  // namespace

CMouseParticleForce::~CMouseParticleForce() = default;

void CMouseParticleForce::Init()
{
    CEventsManager::AddListener(kMouseForceEventGroup, kMouseForceActivatedEvent, CEventsManager::AnySender, this,
                                OnMouseForceWindowActivated, false);
}

void CMouseParticleForce::OnActivated()
{
    // The time spent away must not make one long jump of a force.
    m_lastX = kUnreadPosition;
    m_lastY = kUnreadPosition;
}

void CMouseParticleForce::AddHandle(int handle)
{
    m_handles.push_back(handle);
}

void CMouseParticleForce::RemoveHandle(int handle)
{
    const auto it = std::find(m_handles.begin(), m_handles.end(), handle);
    if (it != m_handles.end())
        m_handles.erase(it);
}

void CMouseParticleForce::TrackMouse()
{
    float x = 0.0f;
    float y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    if (m_lastX == kUnreadPosition && m_lastY == kUnreadPosition) {
        m_lastX = x;
        m_lastY = y;
    }
    const float stepX = x - m_lastX;
    const float stepY = y - m_lastY;
    const float fromX = m_lastX;
    const float fromY = m_lastY;
    m_lastX = x;
    m_lastY = y;
    const float length = std::sqrt(stepX * stepX + stepY * stepY);
    if (length <= kStepThreshold)
        return;

    MouseForce force;
    force.x = (fromX + x) * 0.5f;
    force.y = (fromY + y) * 0.5f;
    const float radius = kRadiusFactor * length;
    force.radiusSq = radius * radius;
    force.strength = radius;
    m_forces.push_back(force);
    bool kept = true;
    while (m_forces.size() > kMaxForces) {
        // The weakest goes; among equals the later one.
        size_t weakest = 0;
        for (size_t i = 1; i < m_forces.size(); ++i)
            if (m_forces[i].strength <= m_forces[weakest].strength)
                weakest = i;
        if (weakest == m_forces.size() - 1)
            kept = false;
        m_forces.erase(m_forces.begin() + static_cast<std::ptrdiff_t>(weakest));
    }
    if (kept) {
        m_forces.back().dirX = stepX / length;
        m_forces.back().dirY = stepY / length;
    }
}

void CMouseParticleForce::Update(float dt)
{
    if (!Service<AppFocus>::Get().HasFocus())
        return;
    for (MouseForce& force : m_forces)
        force.strength -= kDecayPerSecond * dt;
    std::erase_if(m_forces, [](const MouseForce& f) { return f.strength <= 0.0f; });
    if (m_handles.empty())
        return;
    TrackMouse();

    for (int handle : m_handles) {
        if (!ParticleSystems::IsAlive(handle))
            continue;
        const int types = Magic_GetParticlesTypeCount(handle);
        for (int type = 0; type < types; ++type) {
            Magic_LockParticlesType(handle, type);
            MagicParticle particle;
            while (Magic_GetNextParticle(&particle) == kMagicSuccess) {
                // About three particles in five move in a frame, so the
                // stirred snow does not move as one block.
                if (std::rand() % 101 > 60)
                    continue;
                float dx = 0.0f;
                float dy = 0.0f;
                for (const MouseForce& force : m_forces) {
                    const float ox = particle.x - force.x;
                    const float oy = particle.y - force.y;
                    if (force.radiusSq >= ox * ox + oy * oy) {
                        dx += force.strength * force.dirX * dt;
                        dy += force.strength * force.dirY * dt;
                    }
                }
                Magic_MoveParticle(dx, dy);
            }
            Magic_UnlockParticlesType();
        }
    }
}
