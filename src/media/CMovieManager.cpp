#include "media/CMovieManager.h"

void CMovieManager::Init()
{
}

void CMovieManager::ReleaseQueued()
{
}

void CMovieManager::ReleaseAll()
{
}
