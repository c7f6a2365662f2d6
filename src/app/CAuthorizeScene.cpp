#include "app/CAuthorizeScene.h"

bool BrandingShown = false;
bool MenuReached = false;
