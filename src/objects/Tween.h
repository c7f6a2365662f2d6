// A tween: one timed change of one property of a tweenable object. It waits
// for its delay, runs cycles of its duration shaped by an easing kind, may
// repeat or go back and forth, and announces its completion as a
// `TweenEvent` one update after it has written its last value.
//
// Tweens are reference counted and always held through intrusive_ptr; the
// object's tween list holds the running ones. The target is a plain
// pointer, cleared whenever the tween leaves its object. Time is kept in
// whole milliseconds. Main thread only.
#pragma once

#include <cstdint>

#include "objects/EaseKind.h"
#include "objects/EventDispatcher.h"
#include "objects/intrusive_list.h"

class TweenerObject;
class Tween;

using TweenList = intrusive_list<Tween>;

class Tween : public EventDispatcher, public intrusive_list_item<Tween> {
public:
    enum State : int32_t {
        kIdle = 0,
        kDelayed = 1,
        kRunning = 2,
        kFinishing = 3,
        kDone = 4,
    };

    Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override;

    // The object being animated (a TweenerObject*), or null.
    void* GetOwner() override;

    // Queue-end listeners; a plain tween has no such event.
    virtual void AddEndListener(const EventListener& listener);
    virtual bool HasEndListener(const EventListener& listener) const;
    // Re-applies the current progress without advancing the clock (every
    // caller passes 0); a delayed tween begins at once.
    virtual void Sync(int ms);
    // One frame step of dt seconds.
    virtual void Update(TweenerObject* owner, float dt);
    // Reads the start value from the target and writes the first value.
    virtual void Begin(TweenerObject* target);
    // Writes the value for the progress the step has just computed.
    virtual void Apply(TweenerObject* target, float dt);
    virtual void OnFinish(TweenerObject* target);
    virtual void OnRepeat(TweenerObject* owner);
    // Eased progress of t in 0..1, folded first when ping-ponging.
    virtual float Ease(float t);
    // Forgets the target (and, for a queue, every child's): the tween
    // stops and never writes to that object again.
    virtual void Detach();

    // A negative duration is kept as 0; nothing else is checked.
    void Init(const int& duration, const int& repeat, const bool& pingPong, const int& delay, const int& easeKind);
    // Registers a completion listener; returns its id.
    int32_t OnComplete(const EventListener& listener);
    void SetNotifyOnStop(bool notify) { m_notifyOnStop = notify; }
    // Delayed, or Running at once (with Begin) when the delay is exactly 0.
    // The clock and cycle count are not reset.
    void Start(TweenerObject* target);
    // Idle, clock and cycles at 0 (a looping queue resets its children).
    void Reset();
    // OnFinish, the completion event, then Done.
    void Complete(TweenerObject* target);

    int32_t GetState() const { return m_state; }
    int32_t GetElapsed() const { return m_elapsed; }
    int32_t GetDuration() const { return m_duration; }
    int32_t GetDelay() const { return m_delay; }
    int32_t GetRepeat() const { return m_repeat; }
    void SetRepeat(int32_t repeat) { m_repeat = repeat; }
    int32_t GetCycles() const { return m_cycles; }
    int32_t GetEaseKind() const { return m_easeKind; }
    bool IsPingPong() const { return m_pingPong; }
    float GetProgress() const { return m_progress; }
    bool GetNotifyOnStop() const { return m_notifyOnStop; }
    TweenerObject* GetTarget() const { return m_target; }
    // Forgets the target (and, for a queue, every child's); the state is
    // left as it is.
    virtual void ClearTarget() { m_target = nullptr; }

protected:
    int32_t m_state = kIdle;
    int32_t m_elapsed = 0;
    int32_t m_duration = 0;
    int32_t m_delay = 0;
    int32_t m_repeat = 1;
    int32_t m_cycles = 0;
    int32_t m_easeKind = kEaseLinear;
    bool m_pingPong = false;
    float m_progress = 0.0f;
    bool m_notifyOnStop = false;
    TweenerObject* m_target = nullptr;  // not counted
};

// Sent by a tween when it completes (type kEventTweenFinished).
class TweenEvent : public Event {
public:
    TweenEvent() : Event(kEventTweenFinished) {}

    Tween* tween = nullptr;
};
