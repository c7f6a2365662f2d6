// The hint button and the hint dialogs.

#include "scene/ObjectHints.h"

CBaseGui* ShowObjectHint(const std::string& text)
{
    (void)text;
    return nullptr;
}
