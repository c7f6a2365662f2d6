#include "gui/core/GameSelection.h"

int g_nSelectedGame = -1;
SceneGame* g_pSelectedGame = nullptr;
