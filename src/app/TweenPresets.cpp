#include "app/TweenPresets.h"

void TweenPresets::Load()
{
}
