#include "debug/SavePoints.h"

void SavePoints::Load()
{
}

bool SavePoints::SelectPrevious()
{
    return false;
}

bool SavePoints::SelectNext()
{
    return false;
}
