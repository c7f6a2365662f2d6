#include "app/CAuthorizeScene.h"

bool BrandingShown = false;
bool MenuMusicResumeRequested = false;
bool MenuReached = false;
