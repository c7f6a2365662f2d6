#include "features/GlobalMapData.h"

void GlobalMapData::Load(const std::string& path)
{
    (void)path;
}
