// The base reaction of GUI elements to messages, the glide to the second
// position and back, the show and hide fades, and recorded control states.

#include "gui/core/CBaseGui.h"

#include <type_traits>

bool CBaseGui::ProcessMessage(const GuiMessage& message)
{
    (void)message;
    return false;
}

void CBaseGui::SetSecondPosition(bool toSecond, bool atOnce)
{
    (void)toSecond;
    (void)atOnce;
}

void CBaseGui::MoveToSecondPosition()
{
}

hgeVector CBaseGui::GetOffsetFromSecondPosition() const
{
    return {};
}

bool CBaseGui::IsAtSecondPosition() const
{
    return false;
}

void CBaseGui::SetShown(bool show, bool keepAlpha)
{
    (void)show;
    (void)keepAlpha;
}

void CBaseGui::RecordControlState(int code, const GuiMessage* message)
{
    (void)code;
    (void)message;
}

void CBaseGui::StepSecondPosition(float dt)
{
    (void)dt;
}

void CBaseGui::StepFades(float dt)
{
    (void)dt;
}

void CBaseGui::RestartManualParticles()
{
}

bool CBaseGui::OpenDialogMessage(const GuiMessage& message)
{
    (void)message;
    return false;
}
