#include "app/RunServices.h"

#include "app/LayerHooks.h"
#include "app/MediaRunServices.h"

// Each member binds the services of one owner for as long as it lives.
struct RunServices::Parts {
    MediaRunServices media;
};

RunServices::RunServices() : m_parts(std::make_unique<Parts>())
{
    InstallLayerHooks();
}

RunServices::~RunServices() = default;
