#include "app/RenderTargetList.h"

bool RenderTargetList::Load()
{
    return false;
}

void RenderTargetList::ReleaseAll()
{
}

void RenderTargetList::RecreateAll()
{
}
