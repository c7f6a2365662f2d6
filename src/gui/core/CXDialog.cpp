#include "gui/core/CXDialog.h"

#include "gui/core/CGuiManager.h"

CXDialog::CXDialog()
{
    m_nKind = 2;
}

CBaseGui* CXDialog::Clone()
{
    auto* copy = new CXDialog();
    copy->CopyFrom(*this);
    copy->CopyDialogFields(*this);
    FinishClone(copy);
    return copy;
}

void CXDialog::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        element = Clone();
        if (element)
            element->SetName(name);
    }
    CBaseGui::CloneTree(name, element);
}

void CXDialog::CopyDialogFields(const CXDialog& source)
{
    m_nState = source.m_nState;
    m_nResult = source.m_nResult;
    m_bNonModal = source.m_bNonModal;
    m_bPlaySoundOnce = source.m_bPlaySoundOnce;
    m_srArgument = source.m_srArgument;
}

void CXDialog::Show()
{
    m_nState = kOpen;
    SetVisible(true);
    if (g_guiManager)
        g_guiManager->GetOpenDialogs()[GetLayer()] = this;
}

void CXDialog::ShowWithArg(const std::string& argument)
{
    m_srArgument = argument;
    Show();
}

void CXDialog::Close(int result)
{
    m_nResult = result;
    m_nState = kClosed;
    SetVisible(false);
    if (g_guiManager) {
        auto& open = g_guiManager->GetOpenDialogs();
        for (auto it = open.begin(); it != open.end();) {
            if (it->second == this)
                it = open.erase(it);
            else
                ++it;
        }
    }
}
