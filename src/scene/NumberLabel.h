// A counter shown as text on a GUI control that an interface gives us (the
// stars manager's score, found-item counters). The label only acts on the
// control it holds and does nothing while it holds none; the control
// belongs to its interface.
//
// Main thread.
#pragma once

#include <string>

class CBaseGui;

class NumberLabel {
public:
    NumberLabel() = default;
    // Keeps the control and, when there is one, shows "0" on it.
    explicit NumberLabel(CBaseGui* control);

    // The stars manager's form of the constructor.
    void Attach(CBaseGui* control);
    // Forgets the control (its interface is going away).
    void Detach();

    // The decimal digits of n on the control.
    void SetNumber(unsigned n);
    NumberLabel& SetVisible(bool visible);

    CBaseGui* GetControl() const { return m_pControl; }
    // The text last put on the control; empty before the first.
    const std::string& GetText() const { return m_text; }

private:
    CBaseGui* m_pControl = nullptr;
    std::string m_text;
};
