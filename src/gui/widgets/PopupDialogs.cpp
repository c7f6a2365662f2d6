#include "gui/widgets/PopupDialogs.h"

void PopupDialogs::Hide()
{
}

void PopupDialogs::Update(float dt)
{
    (void)dt;
}

void PopupDialogs::Render(const RenderState& state)
{
    (void)state;
}

void PopupDialogs::Release()
{
}

PopupDialogs* GetPopupDialogs()
{
    return nullptr;
}
