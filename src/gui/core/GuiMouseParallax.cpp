// The mouse parallax of an interface.

#include "gui/core/GuiMouseParallax.h"

#include <type_traits>

GuiMouseParallax::GuiMouseParallax(CInterface* owner)
{
    (void)owner;
}

void GuiMouseParallax::Read(const pugi::xml_node& node)
{
    (void)node;
}

void GuiMouseParallax::Update(float dt)
{
    (void)dt;
}

void GuiMouseParallax::RenderDebug()
{
}

ParallaxHooks g_parallaxHooks;
