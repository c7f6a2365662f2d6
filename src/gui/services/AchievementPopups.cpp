#include "gui/services/AchievementPopups.h"

#include "gui/core/CXDialog.h"

void AchievementPopups::OnPopupFinished(CXDialog* dialog)
{
    if (dialog)
        dialog->Close(1);
}
