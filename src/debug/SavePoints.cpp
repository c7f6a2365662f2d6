#include "debug/SavePoints.h"

void SavePoints::Load()
{
}
