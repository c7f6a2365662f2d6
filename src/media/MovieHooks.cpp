#include "media/MovieHooks.h"

MovieHooks g_movieHooks;
MovieContinueButtonOps g_movieContinueButton;
