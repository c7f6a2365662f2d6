// Copies of GUI elements: clones with their own movies and child
// interfaces, and the exchange of two live elements' contents.

#include "gui/core/CBaseGui.h"

#include <type_traits>

bool CBaseGui::SwapWith(CAnimObject* other, int childState)
{
    (void)other;
    (void)childState;
    return false;
}

void CBaseGui::FinishClone(CBaseGui* copy)
{
    (void)copy;
}

CBaseGui* CBaseGui::Clone()
{
    return nullptr;
}

void CBaseGui::CloneTree(const std::string& name, CBaseGui*& element)
{
    (void)name;
    (void)element;
}

void CBaseGui::CopyFrom(const CBaseGui& source)
{
    (void)source;
}
