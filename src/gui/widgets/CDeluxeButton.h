// The deluxe button: a push button that leads into the extra level. It
// always shows its skin 1, and a mouse click first tells the extra-level
// controller that the extra level is opened and its content handed out,
// then reacts as any push button. A clone and its source each keep a label
// of their own.
//
// The controller belongs to the extras and answers the ExtraLevels
// service while it lives. Main thread only.
#pragma once

#include "gui/widgets/CButton.h"

class CDeluxeButton : public CButton {
public:
    CDeluxeButton();
    ~CDeluxeButton() override;

    void Animate(float dt) override;
    CBaseGui* Clone() override;
    void OnPressed() override;
};
