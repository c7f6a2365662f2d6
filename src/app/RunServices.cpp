#include "app/RunServices.h"

#include "app/GuiRunServices.h"
#include "app/LayerHooks.h"

// Each member binds the services of one owner for as long as it lives.
struct RunServices::Parts {
    GuiRunServices gui;
};

RunServices::RunServices() : m_parts(std::make_unique<Parts>())
{
    InstallLayerHooks();
}

RunServices::~RunServices() = default;
