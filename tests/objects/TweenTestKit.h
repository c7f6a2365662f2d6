// A plain tweenable object and recorders for the tween tests: the object
// keeps every property in a field and counts its writes, so a test can see
// exactly what a tween wrote and when.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/EventDispatcher.h"
#include "objects/Tween.h"
#include "objects/TweenerObject.h"

namespace tweentest {

class TestTweener : public TweenerObject {
public:
    explicit TestTweener(int* liveCount = nullptr) : m_live(liveCount)
    {
        if (m_live)
            ++*m_live;
    }
    ~TestTweener() override
    {
        if (m_live)
            --*m_live;
    }

    const hgeVector& GetPosition() const override { return position; }
    void SetPosition(float x, float y) override { SetPosition(hgeVector(x, y)); }
    void SetPosition(const hgeVector& p) override
    {
        position = p;
        ++writes;
    }
    float GetX() const override { return position.x; }
    float GetY() const override { return position.y; }
    void SetX(float x) override { SetPosition(hgeVector(x, position.y)); }
    void SetY(float y) override { SetPosition(hgeVector(position.x, y)); }
    float GetWidth() const override { return size.x; }
    float GetHeight() const override { return size.y; }
    void SetWidth(float w) override { SetSize(hgeVector(w, size.y)); }
    void SetHeight(float h) override { SetSize(hgeVector(size.x, h)); }
    hgeVector GetSize() const override { return size; }
    void SetSize(float w, float h) override { SetSize(hgeVector(w, h)); }
    void SetSize(const hgeVector& s) override
    {
        size = s;
        ++writes;
    }
    float GetRotation() const override { return rotation; }
    void SetRotation(float r) override
    {
        rotation = r;
        ++writes;
    }
    const hgeVector& GetScale() const override { return scale; }
    void SetScale(float sx, float sy) override { SetScale(hgeVector(sx, sy)); }
    void SetScale(const hgeVector& s) override
    {
        scale = s;
        ++writes;
    }
    float GetScaleX() const override { return scale.x; }
    void SetScaleX(float sx) override { SetScale(hgeVector(sx, scale.y)); }
    float GetScaleY() const override { return scale.y; }
    void SetScaleY(float sy) override { SetScale(hgeVector(scale.x, sy)); }
    uint8_t GetAlpha() const override { return alpha; }
    void SetAlpha(uint8_t a) override
    {
        alpha = a;
        ++writes;
    }

    hgeVector position;
    hgeVector size;
    hgeVector scale{1.0f, 1.0f};
    float rotation = 0.0f;
    uint8_t alpha = 255;
    int writes = 0;

private:
    int* m_live;
};

// A tween without a property that logs its hooks, with the progress each
// Apply saw.
class ProbeTween : public Tween {
public:
    void Begin(TweenerObject*) override { log.push_back("begin"); }
    void Apply(TweenerObject*, float) override
    {
        log.push_back("apply");
        applied.push_back(m_progress);
    }
    void OnRepeat(TweenerObject*) override { log.push_back("repeat"); }
    void OnFinish(TweenerObject*) override { log.push_back("finish"); }

    std::vector<std::string> log;
    std::vector<float> applied;
};

// Collects the events a listener receives.
struct EventLog {
    struct Entry {
        uint32_t type;
        void* target;
        Tween* tween;  // for completion events
    };
    std::vector<Entry> entries;

    static void Record(void* context, Event* event)
    {
        auto* self = static_cast<EventLog*>(context);
        Tween* tween = nullptr;
        if (event->type == kEventTweenFinished)
            tween = static_cast<TweenEvent*>(event)->tween;
        self->entries.push_back({event->type, event->target.get(), tween});
    }
    EventListener Listener() { return EventListener(this, &EventLog::Record); }

    // "B" begun, "E" ended, "C" completed, in arrival order.
    std::string Codes() const
    {
        std::string s;
        for (const Entry& e : entries)
            s += e.type == kEventTweenQueueBegun ? 'B' : e.type == kEventTweenQueueEnded ? 'E' : 'C';
        return s;
    }
};

// Seconds for a whole number of milliseconds: a quarter millisecond more,
// so that the truncation to whole milliseconds keeps exactly `ms`.
inline float Ms(int ms)
{
    return (static_cast<float>(ms) + 0.25f) / 1000.0f;
}

}  // namespace tweentest
