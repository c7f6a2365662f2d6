#include "app/RunServices.h"

#include "app/AppRunServices.h"
#include "app/GuiRunServices.h"
#include "app/LowerLayerServices.h"
#include "app/MediaRunServices.h"
#include "app/SceneRunServices.h"

// Each member binds the services of one owner for as long as it lives.
struct RunServices::Parts {
    LowerLayerServices lower;
    GuiRunServices gui;
    SceneRunServices scene;
    MediaRunServices media;
    AppRunServices app;
};

RunServices::RunServices() : m_parts(std::make_unique<Parts>()) {}

RunServices::~RunServices() = default;
