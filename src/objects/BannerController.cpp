#include "objects/BannerController.h"

void BannerController::Init()
{
}
