#include "gui/CBaseGui.h"

bool CBaseGui::IsVisible() const
{
    for (const CBaseGui* element = this; element; element = element->parent) {
        if (!element->visible) {
            return false;
        }
    }
    return true;
}
