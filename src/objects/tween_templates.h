// Tween templates: turning the tween steps that designers write in XML
// (`TweenTransform`) into running tweens, and the runners that play them.
//
// It owns: the step rules (one step becomes one child of a tween queue),
// `BuildTweenQueue` and `ApplyTweenPreset` (a step list, or a whole preset
// of side-by-side step lists, started on a display object), the hover
// runner of GUI controls (an idle animation while the pointer is away, an
// over animation while it is on the control) and
// `BaseObject::RunTweenTemplate`, whose body lives here with the rest.
//
// Callers: scene objects, GUI controls, dialogs, movies and games. The
// records come from the tween preset files (TweenPresets) and from the
// callers' own bound records; nothing here keeps them.
//
// Relative steps read the object's position, scale or rotation when the
// step is built, so applying a relative preset twice moves twice as far.
// Main thread only, like every tween.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "objects/ref_counter.h"

class BaseObject;
class Tween;
class TweenQueue;
class TweenerObject;
struct TweenTransform;
struct TweensPool;

// Called with the animated object when a queue or template is over; may be
// empty.
using TweenDoneCallback = std::function<void(BaseObject*)>;

// How the timing fields of a step are taken.
enum class TweenStepMode {
    // param4 "1" repeats forever, param5 "1" goes back and forth, and a
    // curve is closed when it repeats forever.
    AsWritten,
    // Every step runs once, one way, on an open curve (the dialog
    // templates, which must end).
    Once,
};

// The step rules: adds to `queue` the tween one step describes on `object`
// ("scale", "position", "alpha", "rotation", "bezier" or "curve", compared
// exactly) and returns it; any other type adds nothing and returns null.
intrusive_ptr<Tween> AddTweenStep(TweenQueue& queue, const TweenerObject& object, const TweenTransform& step,
                                  TweenStepMode mode = TweenStepMode::AsWritten);

// One queue of the steps (in list order) on the object: named `name` (so
// FindTween and StopTweensNamed find it), with a completion listener that
// calls `onDone` with the object, added to the object (which starts it)
// and returned. A null object builds nothing and returns null.
intrusive_ptr<TweenQueue> BuildTweenQueue(BaseObject* object, const std::vector<TweenTransform>& steps,
                                          const std::string& name, const TweenDoneCallback& onDone);

// Prepares the object from the preset (start scale unless -9999, start
// opacity when 0 or more, absolute anchor unless (0, 0)) and starts one
// queue per step list, all named `name`; only the last list's queue calls
// `onDone`. Nothing happens for a null preset or object.
void ApplyTweenPreset(const TweensPool* preset, const std::string& name, BaseObject* object,
                      const TweenDoneCallback& onDone);

// What the hover runner needs of a GUI control. CBaseGui implements it:
// the control animates itself, its two presets come from its interface
// description (either may be absent), and it knows where the pointer is.
class IHoverTweenControl {
public:
    virtual TweenerObject& GetHoverTweener() = 0;
    virtual const TweensPool* GetIdleTweenPreset() const = 0;
    virtual const TweensPool* GetOverTweenPreset() const = 0;
    virtual bool IsPointerOver() = 0;

protected:
    ~IHoverTweenControl() = default;
};

// The hover runner a control keeps: the idle animation loops while the
// pointer is away, the over animation plays while it is on the control.
class HoverTweenRunner {
public:
    static constexpr const char* kIdleTweenName = "idle_tweens";
    static constexpr const char* kOverTweenName = "over_tweens";

    // The control's animation step: steps its tweens, asks whether the
    // pointer is over it and, when the answer changed, switches the
    // animations. A new control counts as hovered, so its first step with
    // the pointer away starts the idle animation.
    void Animate(IHoverTweenControl& control, float dt);
    // The switch itself (CBaseGui::RunHoverTemplates): when the control has
    // the preset of the new kind, the other kind's queues are removed and
    // one queue per step list of the new preset is started; idle queues
    // loop forever, over queues play once. Without such a preset nothing
    // changes.
    static void RunHoverTemplates(IHoverTweenControl& control, bool hovered);

    // The last answer seen (true for a new control).
    bool WasHovered() const { return m_hovered; }

private:
    bool m_hovered = true;
};
