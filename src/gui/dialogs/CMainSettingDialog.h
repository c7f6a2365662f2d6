// The main menu's settings dialog: a plain dialog; its controls and their
// handling belong to its interface file and to the code that opens it.
//
// Main thread only.
#pragma once

#include "gui/core/CXDialog.h"

class CMainSettingDialog : public CXDialog {
public:
    CMainSettingDialog() = default;

    void Update(float dt) override;
    void Close(int result) override;
    CBaseGui* Clone() override;
};
