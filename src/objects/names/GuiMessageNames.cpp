#include "objects/names/GuiMessageNames.h"

int GuiMessageCodeFromName(const char* name)
{
    (void)name;
    return 0;
}
