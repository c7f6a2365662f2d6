#include "objects/TweenQueue.h"

#include "engine/geometry/PolyCurve.h"
#include "objects/TweenT.h"

TweenQueue::TweenQueue() = default;

TweenQueue::~TweenQueue()
{
    m_current.reset();
    m_children.unlink_all();
}

intrusive_ptr<Tween> TweenQueue::Add(const intrusive_ptr<Tween>& tween)
{
    if (!tween)
        return nullptr;
    intrusive_ptr<Tween> keep = tween;
    m_children.push_back(keep.get());
    return keep;
}

intrusive_ptr<Tween> TweenQueue::AddPositionTween(const hgeVector& end, const int& duration, const int& repeat,
                                                  const bool& pingPong, const int& delay, const int& easeKind)
{
    return Add(CreatePositionTween(end, duration, repeat, pingPong, delay, easeKind));
}

intrusive_ptr<Tween> TweenQueue::AddScaleTween(const hgeVector& end, const int& duration, const int& repeat,
                                               const bool& pingPong, const int& delay, const int& easeKind)
{
    return Add(CreateScaleTween(end, duration, repeat, pingPong, delay, easeKind));
}

intrusive_ptr<Tween> TweenQueue::AddAlphaTween(uint8_t end, const int& duration, const int& repeat,
                                               const bool& pingPong, const int& delay, const int& easeKind)
{
    return Add(CreateAlphaTween(end, duration, repeat, pingPong, delay, easeKind));
}

intrusive_ptr<Tween> TweenQueue::AddRotationTween(float end, const int& duration, const int& repeat,
                                                  const bool& pingPong, const int& delay, const int& easeKind)
{
    return Add(CreateRotationTween(end, duration, repeat, pingPong, delay, easeKind));
}

intrusive_ptr<Tween> TweenQueue::AddBezierTween(const std::vector<hgeVector>& points, const int& duration,
                                                const int& repeat, const bool& pingPong, const int& delay,
                                                const int& easeKind)
{
    return Add(CreateBezierTween(points, duration, repeat, pingPong, delay, easeKind));
}

intrusive_ptr<Tween> TweenQueue::AddCurveTween(const PolyCurve& curve, const int& duration, const int& repeat,
                                               const bool& pingPong, const int& delay, const int& easeKind)
{
    return Add(CreateCurveTween(curve, duration, repeat, pingPong, delay, easeKind));
}

void TweenQueue::AddEndListener(const EventListener& listener)
{
    AddEventListener(kEventTweenQueueEnded, listener);
}

bool TweenQueue::HasEndListener(const EventListener& listener) const
{
    return HasEventListener(kEventTweenQueueEnded, listener);
}

void TweenQueue::Sync(int ms)
{
    (void)ms;
    intrusive_ptr<Tween> child = m_children.front();
    while (child) {
        intrusive_ptr<Tween> next = child->GetNext();
        child->Sync(0);
        child = std::move(next);
    }
}

void TweenQueue::Begin(TweenerObject* owner)
{
    m_current = m_children.front();
    if (!m_current)
        return;
    Event begun(kEventTweenQueueBegun);
    begun.phase = 2;
    DispatchEvent(&begun);
    // A listener may have emptied the queue; the reference keeps the child.
    if (m_current)
        m_current->Start(owner);
}

void TweenQueue::Update(TweenerObject* owner, float dt)
{
    // Not started, or over (or stopped with its object).
    if (m_state == kIdle || m_state == kDone)
        return;

    if (m_current) {
        intrusive_ptr<Tween> next = m_current->GetNext();
        m_current->Update(owner, dt);
        if (m_current && m_current->GetState() == kDone) {
            // The next child gets its first time in the following update.
            m_current = std::move(next);
            if (m_current)
                m_current->Start(owner);
        }
    }

    if (!m_current) {
        Event ended(kEventTweenQueueEnded);
        ended.phase = 2;
        DispatchEvent(&ended);
        ++m_passes;
        if (m_repeat > 0 && m_passes >= m_repeat) {
            m_state = kFinishing;
        } else {
            for (Tween* child = m_children.front(); child; child = child->GetNext())
                child->Reset();
            Begin(owner);
        }
    }

    if (m_state == kFinishing) {
        m_notifyOnStop = false;
        Complete(m_target);
    }
}

void TweenQueue::Detach()
{
    Tween::Detach();
    for (Tween* child = m_children.front(); child; child = child->GetNext())
        child->Detach();
}

void TweenQueue::ClearTarget()
{
    Tween::ClearTarget();
    for (Tween* child = m_children.front(); child; child = child->GetNext())
        child->ClearTarget();
}
