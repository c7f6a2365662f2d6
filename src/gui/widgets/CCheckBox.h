// The check box, and with a radio group the radio button: a push button
// whose pressed look means checked. States 0 unchecked, 1 unchecked under
// the mouse, 2 checked, 3 checked under the mouse, 4 disabled; dialogs read
// the value with IsDown and show a setting with SetChecked, which is
// silent. A click toggles the box and reports GUI event 1.
//
// A box with a non-zero "mutex" is a radio button: checking it unchecks
// every other enabled radio box of its container, whatever their numbers.
// With "disable_check_off" a click cannot uncheck it, so a radio group
// always keeps one choice.
//
// Main thread only; owns nothing beyond the push button.
#pragma once

#include "gui/widgets/CButton.h"

class CCheckBox : public CButton {
public:
    CCheckBox();
    ~CCheckBox() override;

    bool Init() override;
    void Update(float dt) override;
    CBaseGui* Clone() override;
    int GetRadioGroup() override { return m_nRadioGroup; }
    bool CanReceiveInput() override;

    // Shows a value: no sound, no event; checking unchecks the radio partners.
    void SetChecked(bool checked);
    // The radio step of SetChecked; nothing unless checking a radio box.
    void UncheckOthers(bool checking);
    // What a click that changes the value does: SetChecked, the press sound,
    // world-object event 15, the press notice and GUI event 1.
    void ClickChecked(bool checked);
    void SetDisableCheckOff(bool flag) { m_bDisableCheckOff = flag; }
    bool IsDisableCheckOff() const { return m_bDisableCheckOff; }
    // The value last set through SetChecked (the look is IsDown).
    bool IsChecked() const { return m_bChecked; }

private:
    int m_nRadioGroup = -1;
    bool m_bChecked = false;
    bool m_bDisableCheckOff = false;
};
