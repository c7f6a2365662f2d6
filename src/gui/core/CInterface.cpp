// One loaded interface: init, states, lookups, offsets and input.

#include "gui/core/CInterface.h"

#include <type_traits>

CInterface::~CInterface()
{
}

void CInterface::Init()
{
}

void CInterface::SetState(int id)
{
    (void)id;
}

CBaseGui* CInterface::FindControl(const std::string& name) const
{
    (void)name;
    return nullptr;
}

int CInterface::GetControlIdByName(const char* name) const
{
    (void)name;
    return -1;
}

int CInterface::IndexOfControl(const CBaseGui* control) const
{
    (void)control;
    return -1;
}

void CInterface::SwapControls(CBaseGui* a, CBaseGui* b)
{
    (void)a;
    (void)b;
}

hgeVector CInterface::GetAbsolutePosition() const
{
    return {};
}

void CInterface::SetSkin(int number, bool propagate)
{
    (void)number;
    (void)propagate;
}

void CInterface::SetOpacity(uint8_t opacity)
{
    (void)opacity;
}

void CInterface::SetScale(const hgeVector& scale)
{
    (void)scale;
}

void CInterface::ReadParallax(const pugi::xml_node& gui)
{
    (void)gui;
}

void CInterface::UpdateParallax(float dt)
{
    (void)dt;
}

void CInterface::UpdateWithOffset(float dt)
{
    (void)dt;
}

void CInterface::OnChar(int character)
{
    (void)character;
}

void CInterface::OnKey(int keyCode)
{
    (void)keyCode;
}

void ReleaseInterface(CInterface* interface, bool destroy)
{
    (void)interface;
    (void)destroy;
}
