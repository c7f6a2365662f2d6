// The prompt dialog: shows a one-off prompt (a caption and a description)
// at the place the prompt names. The hidden-object scene looks up the dialog
// named "promt_dialog", fills it and shows it; opening, closing, modality
// and sounds are the dialog base's. Interface files make it by the class
// name "CPromtDialog".
//
// Main thread only.
#pragma once

#include "gui/core/CXDialog.h"

struct TPromt;

class CPromtDialog : public CXDialog {
public:
    CPromtDialog() = default;

    CBaseGui* Clone() override;

    // "desc_text" takes the prompt's text, "caption_text" its caption (each
    // only when the dialog has it), and the dialog moves to the prompt's
    // position. The caller then shows the dialog.
    void SetPrompt(const TPromt& prompt);
};
