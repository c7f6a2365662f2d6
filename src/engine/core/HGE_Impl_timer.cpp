// Timers, the time scale, the random generator and the power status.

#include "engine/core/HGE_Impl.h"

namespace {

// One shared sequence for the whole game; 0 until first seeded.
uint32_t g_seed = 0;

constexpr int kTimerCount = 10;

bool ValidTimer(int index)
{
    return index >= 0 && index < kTimerCount;
}

uint32_t NextSeed()
{
    g_seed = g_seed * 214013u + 2531011u;
    return g_seed;
}

}  // namespace

// -------------------------------------------------------------- timers --

float HGE_Impl::Timer_GetTime(int index)
{
    if (!ValidTimer(index))
        return -1.0f;
    return m_timers[index].time;
}

float HGE_Impl::Timer_GetRawDelta()
{
    return m_rawDelta;
}

float HGE_Impl::Timer_GetDelta(int index)
{
    if (!ValidTimer(index))
        return 0.0f;
    return m_timers[index].delta * m_timeScale;
}

void HGE_Impl::Timer_SetDelta(float delta, int index)
{
    if (ValidTimer(index))
        m_timers[index].delta = delta;
}

void HGE_Impl::Timer_SetTimeScale(float scale)
{
    m_timeScale = scale;
}

void HGE_Impl::Timer_Pause(int index)
{
    if (!ValidTimer(index))
        return;
    m_timers[index].delta = 0.0f;
    m_timers[index].paused = true;
}

void HGE_Impl::Timer_Resume(int index)
{
    if (ValidTimer(index))
        m_timers[index].paused = false;
}

bool HGE_Impl::Timer_IsPaused(int index)
{
    if (!ValidTimer(index))
        return true;
    return m_timers[index].paused;
}

int HGE_Impl::Timer_GetFPS()
{
    return m_fps;
}

void HGE_Impl::AdvanceTimers(float delta)
{
    for (TimerRecord& t : m_timers) {
        if (t.paused)
            continue;
        // The delta is the step the float time really took, so that summing
        // the deltas gives the time exactly.
        float next = t.time + delta;
        t.delta = next - t.time;
        t.time = next;
    }
}

// -------------------------------------------------------------- random --

void HGE_Impl::Random_Seed(uint32_t seed)
{
    g_seed = seed ? seed : platform::GetTicks();
}

int HGE_Impl::Random_Int(int min, int max)
{
    uint32_t s = NextSeed();
    uint32_t count = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    if (count == 0)
        count = 1;
    if (static_cast<int32_t>(count) < 0)
        count = 0u - count;  // a reversed range counts its size backwards
    uint32_t r = (s ^ (s >> 15)) % count;
    return static_cast<int>(static_cast<uint32_t>(min) + r);
}

float HGE_Impl::Random_Float(float min, float max)
{
    uint32_t s = NextSeed();
    // 1.5259022e-05 is the float nearest 1/65535: the top draw gives max.
    return static_cast<float>(s >> 16) * 1.5259022e-05f * (max - min) + min;
}

// -------------------------------------------------------- power status --

void HGE_Impl::InitPowerStatus()
{
    m_powerStarted = true;
    UpdatePowerStatus();
}

void HGE_Impl::UpdatePowerStatus()
{
    m_powerStatus = m_powerStarted ? platform::GetPowerStatus() : -2;
}

void HGE_Impl::DonePowerStatus()
{
    // A stopped engine reads no battery: the last reading would be stale
    // for whoever starts the engine object again.
    m_powerStarted = false;
    UpdatePowerStatus();
}
