#include "app/RunServices.h"

#include "app/AppRunServices.h"
#include "app/LayerHooks.h"

// Each member binds the services of one owner for as long as it lives.
struct RunServices::Parts {
    AppRunServices app;
};

RunServices::RunServices() : m_parts(std::make_unique<Parts>())
{
    InstallLayerHooks();
}

RunServices::~RunServices() = default;
