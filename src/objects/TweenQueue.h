// A tween that runs its child tweens one after another on the same object,
// announces the beginning (kEventTweenQueueBegun) and end
// (kEventTweenQueueEnded) of each pass, and loops `repeat` passes (forever
// when repeat <= 0). Its own duration, delay, easing and ping-pong are not
// used.
//
// Counted like every tween; the queue holds its children by counted
// references. Main thread only.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/Tween.h"

class PolyCurve;

class TweenQueue : public Tween {
public:
    TweenQueue();
    ~TweenQueue() override;

    // Appends a child (also while the queue runs: a child behind the
    // current one runs in this pass); returns the child, null for null.
    intrusive_ptr<Tween> Add(const intrusive_ptr<Tween>& tween);
    // Builds a property tween and appends it; returns the new child.
    intrusive_ptr<Tween> AddPositionTween(const hgeVector& end, const int& duration, const int& repeat,
                                          const bool& pingPong, const int& delay, const int& easeKind);
    intrusive_ptr<Tween> AddScaleTween(const hgeVector& end, const int& duration, const int& repeat,
                                       const bool& pingPong, const int& delay, const int& easeKind);
    intrusive_ptr<Tween> AddAlphaTween(uint8_t end, const int& duration, const int& repeat, const bool& pingPong,
                                       const int& delay, const int& easeKind);
    intrusive_ptr<Tween> AddRotationTween(float end, const int& duration, const int& repeat, const bool& pingPong,
                                          const int& delay, const int& easeKind);
    intrusive_ptr<Tween> AddBezierTween(const std::vector<hgeVector>& points, const int& duration, const int& repeat,
                                        const bool& pingPong, const int& delay, const int& easeKind);
    intrusive_ptr<Tween> AddCurveTween(const PolyCurve& curve, const int& duration, const int& repeat,
                                       const bool& pingPong, const int& delay, const int& easeKind);

    void AddEndListener(const EventListener& listener) override;
    bool HasEndListener(const EventListener& listener) const override;
    // Every child re-applies its current value; the queue's own state is
    // left alone.
    void Sync(int ms) override;
    void Update(TweenerObject* owner, float dt) override;
    // Starts a pass: the begin event, then the first child.
    void Begin(TweenerObject* owner) override;
    void Detach() override;
    // The children were started on the queue's target and keep it too: a
    // queue kept after its object is gone must not reach it through them.
    void ClearTarget() override;

    const TweenList& GetChildren() const { return m_children; }
    Tween* GetCurrent() const { return m_current.get(); }
    int32_t GetPasses() const { return m_passes; }

private:
    TweenList m_children;
    intrusive_ptr<Tween> m_current;
    int32_t m_passes = 0;
};
