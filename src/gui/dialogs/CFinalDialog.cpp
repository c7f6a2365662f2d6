#include "gui/dialogs/CFinalDialog.h"

#include "engine/core/hge.h"

namespace {

constexpr int kFinalKeyEnter = 13;

}  // namespace

void CFinalDialog::Show()
{
    if (m_bShown)
        return;
    CXDialog::Show();
    m_bShown = true;
    m_fElapsed = 0.0f;
}

void CFinalDialog::Close(int result)
{
    CXDialog::Close(result);
    m_bShown = false;
}

void CFinalDialog::Update(float dt)
{
    CXDialog::Update(dt);
    m_fElapsed += dt;
    if (!m_bShown)
        return;
    const bool enter = g_pHGE && g_pHGE->Input_KeyDown(kFinalKeyEnter);
    if (m_fElapsed >= m_fCloseDelay || LeftButtonWentDown() || enter)
        Close(1);
}

CBaseGui* CFinalDialog::Clone()
{
    auto* copy = new CFinalDialog();
    copy->CopyFrom(*this);
    copy->m_fCloseDelay = m_fCloseDelay;
    FinishClone(copy);
    return copy;
}
