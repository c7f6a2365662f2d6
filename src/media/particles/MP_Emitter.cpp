#include "media/particles/MP_Emitter.h"

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Copy.h"
#include "media/particles/MP_Manager.h"

MP_Emitter::MP_Emitter(MP_Manager* manager, int handle) : m_manager(manager), m_handle(handle) {}

MP_Emitter::~MP_Emitter()
{
    if (m_copy)
        m_copy->Release();
    Magic_UnloadEmitter(m_handle);
}

void MP_Emitter::RewindIfNeeded()
{
    if (!m_restartPending && (m_state == kStopped || !Magic_InInterval(m_handle)) && m_copy)
        m_copy->Rewind(this);
}

void MP_Emitter::SetState(int state)
{
    if (state == m_state)
        return;
    switch (state) {
    case kStopped:
        Magic_Stop(m_handle);
        break;
    case kPlaying:
        if (Magic_IsInterrupt(m_handle))
            Magic_SetInterrupt(m_handle, false);
        RewindIfNeeded();
        break;
    case kInterrupted:
        RewindIfNeeded();
        Magic_SetInterrupt(m_handle, true);
        break;
    default:
        break;
    }
    m_state = state;
}

void MP_Emitter::Restart()
{
    if (Magic_IsInterval1(m_handle)) {
        if (!m_copy) {
            const unsigned id = Magic_GetEmitterID(m_handle);
            MP_Copy* copy = m_manager->IsCopyMode() ? m_manager->FindCopy(id) : nullptr;
            if (!copy) {
                copy = m_manager->AddCopy(std::make_unique<MP_Copy>(id));
                copy->AddUse(this);
            }
            m_copy = copy;
        }
        m_copy->Rewind(this);
    } else {
        Magic_Restart(m_handle);
    }
    m_restartPending = false;
}

void MP_Emitter::Update(double time)
{
    if (m_state != kPlaying && m_state != kInterrupted)
        return;
    if (m_restartPending)
        Restart();
    if (!Magic_IsInterpolationMode(m_handle))
        time = Magic_GetUpdateTime(m_handle);
    if (!Magic_Update(m_handle, time) && m_state != kStopped) {
        Magic_Stop(m_handle);
        m_state = kStopped;
    }
}

void MP_Emitter::Move(const MP_POSITION& point, bool restart)
{
    if (restart) {
        Restart();
        m_z = point.z;
        Magic_SetEmitterPosition(m_handle, point.x, point.y);
        return;
    }
    // For this move the live particles travel with the emitter, whatever
    // the effect's own mode.
    const bool wasStill = !Magic_GetEmitterPositionMode(m_handle);
    if (wasStill)
        Magic_SetEmitterPositionMode(m_handle, true);
    m_z = point.z;
    Magic_SetEmitterPosition(m_handle, point.x, point.y);
    if (wasStill)
        Magic_SetEmitterPositionMode(m_handle, false);
}

void MP_Emitter::SetPosition(const MP_POSITION& point)
{
    m_z = point.z;
    Magic_SetEmitterPosition(m_handle, point.x, point.y);
}

MP_POSITION MP_Emitter::GetPosition() const
{
    MP_POSITION p;
    Magic_GetEmitterPosition(m_handle, &p.x, &p.y);
    p.z = m_z;
    return p;
}

void MP_Emitter::SetDirection(float angle)
{
    Magic_SetEmitterDirection(m_handle, angle);
}
