#include "features/GlobalMapData.h"

bool GlobalMapDrawFlag = false;

void GlobalMapData::Load(const std::string& path)
{
    (void)path;
}
