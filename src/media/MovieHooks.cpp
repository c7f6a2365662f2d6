#include "media/MovieHooks.h"

MovieHooks g_movieHooks;
