// The state switch and the messages of a world object.

#include "scene/CWorldObject.h"

#include <type_traits>

bool CWorldObject::OnMessage(const Msg& message)
{
    (void)message;
    return false;
}

void CWorldObject::SetState(int index, bool quiet)
{
    (void)index;
    (void)quiet;
}

void CWorldObject::SetStateByText(const std::string& text, bool quiet)
{
    (void)text;
    (void)quiet;
}

void CWorldObject::NextState(bool quiet)
{
    (void)quiet;
}

void CWorldObject::PrevState(bool quiet)
{
    (void)quiet;
}

void CWorldObject::ApplySwapGroups()
{
}
