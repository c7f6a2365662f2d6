#include "features/CAchievementDialogManager.h"

#include <algorithm>

#include "gui/core/CXDialog.h"

std::unique_ptr<CAchievementDialogManager> g_achievementDialogManager;

void CAchievementDialogManager::LoadDialogs()
{
}

void CAchievementDialogManager::Update(float dt)
{
    (void)dt;
}

void CAchievementDialogManager::TrackPopup(CXDialog* dialog)
{
    if (dialog && !IsTracked(dialog))
        m_vPopups.push_back(dialog);
}

bool CAchievementDialogManager::IsTracked(const CXDialog* dialog) const
{
    return std::find(m_vPopups.begin(), m_vPopups.end(), dialog) != m_vPopups.end();
}

void CAchievementDialogManager::CloseAllPopups()
{
    // Closing may call back into the manager: work on a copy.
    const std::vector<CXDialog*> popups = std::move(m_vPopups);
    m_vPopups.clear();
    for (CXDialog* dialog : popups) {
        if (dialog->IsVisible())
            dialog->Close(1);
    }
}

void CAchievementDialogManager::ForgetPopup(CXDialog* dialog)
{
    m_vPopups.erase(std::remove(m_vPopups.begin(), m_vPopups.end(), dialog), m_vPopups.end());
}

void CAchievementDialogManager::OnPopupFinished(CXDialog* dialog)
{
    if (!dialog)
        return;
    const hgeVector delta = dialog->GetSecondDelta();
    if (delta.x != 0.0f || delta.y != 0.0f) {
        dialog->SetSecondPosition(false, false);
        return;
    }
    dialog->Close(1);
    if (dialog->GetParamValue("tween_close_dialog").empty())
        ForgetPopup(dialog);
}
