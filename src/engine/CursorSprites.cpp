#include "engine/CursorSprites.h"

namespace {

int g_selected = -1;

}  // namespace

bool CursorSprites::Load()
{
    return true;
}

void CursorSprites::Select(int index)
{
    g_selected = index;
}

int CursorSprites::GetSelected()
{
    return g_selected;
}

void CursorSprites::Clear()
{
    g_selected = -1;
}
