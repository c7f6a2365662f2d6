#include "features/CExtraMusicCtrl.h"

void CExtraMusicCtrl::OnAppFocusLost()
{
}
