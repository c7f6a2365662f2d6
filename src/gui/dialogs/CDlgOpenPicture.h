// The picture dialog: a picture laid out in its interface file, dismissed
// by the first left click anywhere, always with result 1. Its immediate
// draw adds its own screen fade and, while nothing blocking lies above it,
// the transition cursor pointing left.
//
// Main thread only.
#pragma once

#include "gui/core/CXDialog.h"
#include "scene/CBlackBlender.h"

class CDlgOpenPicture : public CXDialog, public CBlackBlender {
public:
    CDlgOpenPicture() = default;

    // The dialog's state and opacity; the fade's are CBlackBlender's.
    using CXDialog::GetAlpha;
    using CXDialog::GetState;
    using CXDialog::SetAlpha;

    bool Init() override;
    void Update(float dt) override;
    void Draw() override;
    CBaseGui* Clone() override;
    // Whatever the caller passes, the picture closes "accepted".
    void Close(int result) override;
};
