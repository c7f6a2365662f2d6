// The particle controller status check: a percentage bar that also drives
// particle effects. Each particle system bound to it gets its number
// diagram factor from the bar's percentage, so that a fuller bar makes
// more particles. The particle systems bind and unbind their emitters by
// the control's name when they are made and destroyed (through the
// ParticleStatusChecks service, which start-up answers with the two
// functions below).
//
// Emitters are not owned: a binding whose system is gone is removed by the
// caller. Main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/widgets/CStatusCheck.h"

class CParticleControllerStatusCheck : public CStatusCheck {
public:
    struct DiagramBinding {
        int kind = 0;  // 1: the number diagram; others are kept and do nothing
        float minimum = 0.0f;
        float maximum = 1.0f;
    };

    CParticleControllerStatusCheck();
    ~CParticleControllerStatusCheck() override;

    CBaseGui* Clone() override;

    // "DIAGRAM_NUMBER:min,max" (white space ignored); applies the bindings
    // whenever the text was read, also when it added nothing.
    void AddBinding(int emitter, const std::string& bindingText);
    void RemoveBinding(int emitter);
    void ApplyBindings();

    // The control of that name in the current interface, when it is a
    // particle controller: each binding text in turn / the emitter's
    // entry erased.
    static void AddBindingsToControl(int emitter, const std::string& control,
                                     const std::vector<std::string>& bindingTexts);
    static void RemoveBindingsFromControl(int emitter, const std::string& control);
    // The particle systems' hook form: one binding text at a time.
    static void BindFromParticles(const std::string& control, const std::string& bindingText, int emitter);
    static void UnbindFromParticles(const std::string& control, int emitter);

    const std::map<int, std::vector<DiagramBinding>>& GetBindings() const { return m_mapBindings; }

private:
    static void OnValueChanged(void* sender, void* context);
    static void OnDragEnded(void* sender, void* context);
    void Listen();

    std::map<int, std::vector<DiagramBinding>> m_mapBindings;
};
