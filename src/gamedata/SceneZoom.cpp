#include "gamedata/SceneZoom.h"

SceneZoom g_sceneZoom;
