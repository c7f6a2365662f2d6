// The deluxe button: a push button that leads into the extra level. It
// always shows its skin 1, and a mouse click first tells the extra-level
// controller that the extra level is opened and its content handed out,
// then reacts as any push button. A clone and its source each keep a label
// of their own.
//
// The controller belongs to the extras; start-up fills the hook slots.
// Main thread only.
#pragma once

#include "gui/widgets/CButton.h"

// What the deluxe button tells the extra-level controller; an empty slot
// does nothing.
struct DeluxeButtonHooks {
    void (*setExtraLevelOpened)(bool opened) = nullptr;
    void (*setExtraLevelContentGiven)(bool given) = nullptr;
};
extern DeluxeButtonHooks g_deluxeButtonHooks;

class CDeluxeButton : public CButton {
public:
    CDeluxeButton();
    ~CDeluxeButton() override;

    void Animate(float dt) override;
    CBaseGui* Clone() override;
    void OnPressed() override;
};
