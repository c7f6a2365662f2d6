#include "objects/services/LogicalPointer.h"

#include "engine/core/hge.h"

void LogicalPointer::GetPos(float* x, float* y)
{
    *x = 0.0f;
    *y = 0.0f;
    if (g_pHGE)
        g_pHGE->Input_GetMousePos(x, y);
}
