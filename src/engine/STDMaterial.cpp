#include "engine/STDMaterial.h"

std::unique_ptr<STDMaterial> g_defaultMaterial;
