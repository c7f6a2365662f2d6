#include "objects/Tween.h"

#include "objects/TweenerObject.h"

Tween::Tween() = default;

Tween::~Tween() = default;

void* Tween::GetOwner()
{
    return m_target;
}

void Tween::AddEndListener(const EventListener& listener)
{
    (void)listener;
}

bool Tween::HasEndListener(const EventListener& listener) const
{
    (void)listener;
    return false;
}

void Tween::Init(const int& duration, const int& repeat, const bool& pingPong, const int& delay, const int& easeKind)
{
    m_duration = duration < 0 ? 0 : duration;
    m_repeat = repeat;
    m_pingPong = pingPong;
    m_delay = delay;
    m_easeKind = easeKind;
}

int32_t Tween::OnComplete(const EventListener& listener)
{
    return AddEventListener(kEventTweenFinished, listener);
}

void Tween::Start(TweenerObject* target)
{
    m_target = target;
    m_state = kDelayed;
    if (m_delay == 0) {
        m_state = kRunning;
        Begin(target);
    }
}

void Tween::Reset()
{
    m_elapsed = 0;
    m_state = kIdle;
    m_cycles = 0;
}

void Tween::Detach()
{
    m_target = nullptr;
    m_state = kDone;
}

void Tween::Complete(TweenerObject* target)
{
    OnFinish(target);
    TweenEvent event;
    event.phase = 2;
    event.stop = 0;
    event.target = target;
    event.currentTarget = target;
    event.tween = this;
    DispatchEvent(&event);
    m_state = kDone;
}

void Tween::Update(TweenerObject* owner, float dt)
{
    // Whole milliseconds only, so that many small steps add up exactly.
    m_elapsed -= static_cast<int32_t>(dt * -1000.0);

    switch (m_state) {
    case kDelayed:
        // The milliseconds past the delay count toward the first cycle, but
        // nothing is applied in this step.
        if (m_elapsed >= m_delay) {
            m_state = kRunning;
            Begin(m_target);
        }
        break;
    case kRunning: {
        const int32_t t = m_elapsed - m_delay;
        int32_t n;
        if (m_duration != 0) {
            n = t / m_duration;
            m_progress = Ease(static_cast<float>(t - n * m_duration) / static_cast<float>(m_duration));
        } else {
            n = t;
            m_state = kFinishing;
            m_progress = 1.0f;
        }
        while (m_cycles < n) {
            OnRepeat(owner);
            ++m_cycles;
        }
        if (m_repeat > 0 && n >= m_repeat) {
            // The exact end point, not an eased value.
            m_progress = m_pingPong ? 0.0f : 1.0f;
            m_state = kFinishing;
        }
        Apply(m_target, dt);
        break;
    }
    case kFinishing:
        m_notifyOnStop = false;
        Complete(m_target);
        break;
    default:
        break;
    }
}

void Tween::Sync(int ms)
{
    if (m_repeat == -1 || m_state >= kFinishing)
        return;
    if (m_state == kDelayed) {
        Begin(m_target);
        m_state = kRunning;
    }
    Update(m_target, static_cast<float>(ms));
}

void Tween::Begin(TweenerObject* target)
{
    (void)target;
}

void Tween::Apply(TweenerObject* target, float dt)
{
    (void)target;
    (void)dt;
}

void Tween::OnFinish(TweenerObject* target)
{
    (void)target;
}

void Tween::OnRepeat(TweenerObject* owner)
{
    (void)owner;
}

float Tween::Ease(float t)
{
    if (m_pingPong) {
        // One cycle runs 0 -> 1 -> 0.
        if (t > 0.5f)
            t = 1.0f - t;
        t = 2.0f * t;
    }
    return EaseValue(m_easeKind, t);
}
