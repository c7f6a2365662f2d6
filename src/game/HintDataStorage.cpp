#include "game/HintDataStorage.h"

std::unique_ptr<HintDataStorage> g_hintDataStorage;
