#include "features/CExtraLevelDialogController.h"

std::unique_ptr<CExtraLevelDialogController> g_extraLevelDialogController;

void CExtraLevelDialogController::Update(float dt)
{
    (void)dt;
}
