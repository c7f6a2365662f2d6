#include "gui/dialogs/CMainSettingDialog.h"

void CMainSettingDialog::Update(float dt)
{
    CXDialog::Update(dt);
}

void CMainSettingDialog::Close(int result)
{
    CXDialog::Close(result);
}

CBaseGui* CMainSettingDialog::Clone()
{
    auto* copy = new CMainSettingDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
