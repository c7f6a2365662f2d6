#include "objects/tween_templates.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "objects/TweenPresets.h"
#include "engine/geometry/PolyCurve.h"
#include "engine/core/StringUtils.h"
#include "objects/TweensPool.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/TweenQueue.h"
#include "objects/TweenerObject.h"
#include "objects/XmlNumberText.h"

namespace {

// Truncation toward zero as the processor does it: a value no int can hold
// (or NaN) becomes INT_MIN instead of undefined behaviour.
int32_t TruncateToInt(float value)
{
    if (value > -2147483648.0f && value < 2147483648.0f)
        return static_cast<int32_t>(value);
    return std::numeric_limits<int32_t>::min();
}

// The low 8 bits of the truncated value: 300 gives 44, 256 gives 0.
uint8_t TruncateToByte(float value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(TruncateToInt(value)) & 0xFFu);
}

float ReadFloat(const std::string& text)
{
    return static_cast<float>(xmltext::ParseDouble(text.c_str()));
}

int ReadInt(const std::string& text)
{
    return xmltext::ParseInt(text.c_str());
}

// The length a step adds to its list in a template: its duration and its
// delay, both truncated.
int64_t StepLength(const TweenTransform& step)
{
    return static_cast<int64_t>(TruncateToInt(step.duration)) + TruncateToInt(step.delay);
}

// The completion listener of a queue or template: calls the callback with
// the object. The object is not counted here, since it holds the tween that
// holds this listener; it outlives its running tweens (its destructor
// detaches them without events).
struct DoneContext {
    TweenDoneCallback callback;
    BaseObject* object = nullptr;
};

void CallDone(void* context, Event*)
{
    auto* done = static_cast<DoneContext*>(context);
    if (done->callback)
        done->callback(done->object);
}

EventListener MakeDoneListener(BaseObject* object, const TweenDoneCallback& callback)
{
    auto context = std::make_shared<DoneContext>();
    context->callback = callback;
    context->object = object;
    DoneContext* raw = context.get();
    return EventListener(raw, &CallDone, std::move(context));
}

}  // namespace

intrusive_ptr<Tween> AddTweenStep(TweenQueue& queue, const TweenerObject& object, const TweenTransform& step,
                                  TweenStepMode mode)
{
    const int duration = TruncateToInt(step.duration);
    const int delay = TruncateToInt(step.delay);
    const int ease = EaseTypeFromName(step.type_int.c_str());
    const float a = ReadFloat(step.param1);
    const float b = ReadFloat(step.param2);
    const bool relative = ReadInt(step.param3) != 0;
    int repeat = 1;
    bool pingPong = false;
    if (mode == TweenStepMode::AsWritten) {
        repeat = ReadInt(step.param4) == 1 ? -1 : 1;
        pingPong = ReadInt(step.param5) == 1;
    }

    if (step.type == "scale") {
        hgeVector end(a, b);
        if (relative) {
            const hgeVector& scale = object.GetScale();
            end = hgeVector(end.x + scale.x, end.y + scale.y);
        }
        return queue.AddScaleTween(end, duration, repeat, pingPong, delay, ease);
    }
    if (step.type == "position") {
        hgeVector end(a, b);
        if (relative) {
            const hgeVector& position = object.GetPosition();
            end = hgeVector(end.x + position.x, end.y + position.y);
        }
        return queue.AddPositionTween(end, duration, repeat, pingPong, delay, ease);
    }
    if (step.type == "alpha")
        return queue.AddAlphaTween(TruncateToByte(a), duration, repeat, pingPong, delay, ease);
    if (step.type == "rotation") {
        const float end = relative ? a + object.GetRotation() : a;
        return queue.AddRotationTween(end, duration, repeat, pingPong, delay, ease);
    }
    const bool bezier = step.type == "bezier";
    if (!bezier && step.type != "curve")
        return nullptr;

    std::vector<hgeVector> points;
    ParsePointList(step.param1, "|", "x", points);
    if (relative) {
        const hgeVector& position = object.GetPosition();
        for (hgeVector& point : points)
            point = hgeVector(point.x + position.x, point.y + position.y);
    }
    if (bezier)
        return queue.AddBezierTween(points, duration, repeat, pingPong, delay, ease);
    const bool closed = repeat == -1;
    return queue.AddCurveTween(PolyCurve(points, closed, !closed), duration, repeat, pingPong, delay, ease);
}

intrusive_ptr<TweenQueue> BuildTweenQueue(BaseObject* object, const std::vector<TweenTransform>& steps,
                                          const std::string& name, const TweenDoneCallback& onDone)
{
    if (!object)
        return nullptr;
    intrusive_ptr<TweenQueue> queue(new TweenQueue);
    for (const TweenTransform& step : steps)
        AddTweenStep(*queue, *object, step);
    queue->SetName(name);
    queue->OnComplete(MakeDoneListener(object, onDone));
    object->AddTween(queue);
    return queue;
}

void ApplyTweenPreset(const TweensPool* preset, const std::string& name, BaseObject* object,
                      const TweenDoneCallback& onDone)
{
    if (!preset || !object)
        return;
    if (preset->start_scale != kTweenValueUnset)
        object->SetUniformScale(preset->start_scale);
    if (preset->start_alpha >= 0.0f)
        object->SetOpacity(TruncateToByte(preset->start_alpha));
    if (preset->anchor.x != 0.0f || preset->anchor.y != 0.0f)
        object->SetAnchor(preset->anchor);

    const size_t count = preset->queue_array.size();
    for (size_t i = 0; i < count; ++i)
        BuildTweenQueue(object, preset->queue_array[i], name, i + 1 == count ? onDone : TweenDoneCallback());
}

void HoverTweenRunner::Animate(IHoverTweenControl& control, float dt)
{
    control.GetHoverTweener().UpdateTweens(dt);
    const bool hovered = control.IsPointerOver();
    if (hovered != m_hovered) {
        RunHoverTemplates(control, hovered);
        m_hovered = hovered;
    }
}

void HoverTweenRunner::RunHoverTemplates(IHoverTweenControl& control, bool hovered)
{
    const TweensPool* preset = hovered ? control.GetOverTweenPreset() : control.GetIdleTweenPreset();
    if (!preset)
        return;
    TweenerObject& tweener = control.GetHoverTweener();
    const std::string other = hovered ? kIdleTweenName : kOverTweenName;
    while (intrusive_ptr<Tween> tween = tweener.FindTween(other))
        tweener.RemoveTween(tween);

    const std::string name = hovered ? kOverTweenName : kIdleTweenName;
    for (const std::vector<TweenTransform>& steps : preset->queue_array) {
        intrusive_ptr<TweenQueue> queue(new TweenQueue);
        for (const TweenTransform& step : steps)
            AddTweenStep(*queue, tweener, step);
        queue->SetName(name);
        if (!hovered)
            queue->SetRepeat(-1);  // the idle animation loops until the pointer comes
        tweener.AddTween(queue);
    }
}

bool BaseObject::RunTweenTemplate(const std::string& presetName, const std::string& tweenName,
                                  const TweenDoneCallback& onDone)
{
    const TweensPool* preset = TweenPresets::Find(presetName);
    if (!preset)
        return false;
    if (preset->start_alpha >= 0.0f)
        SetOpacity(TruncateToByte(preset->start_alpha));

    int64_t longest = 0;
    for (const std::vector<TweenTransform>& steps : preset->queue_array) {
        intrusive_ptr<TweenQueue> queue(new TweenQueue);
        int64_t length = 0;
        for (const TweenTransform& step : steps) {
            AddTweenStep(*queue, *this, step, TweenStepMode::Once);
            length += StepLength(step);
        }
        queue->SetName(tweenName);
        AddTween(queue);
        longest = std::max(longest, length);
    }

    // The timer that stands for the whole template: it ends with the
    // longest list, whatever its steps are.
    const int duration = static_cast<int>(
        std::clamp<int64_t>(longest, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    intrusive_ptr<Tween> timer(new Tween);
    timer->Init(duration, 1, false, 0, kEaseLinear);
    timer->SetName(tweenName);
    timer->OnComplete(MakeDoneListener(this, onDone));
    AddTween(timer);
    return true;
}
