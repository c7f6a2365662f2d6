#include "media/particles/MP_Platform.h"

namespace {

MP_Platform* g_particlePlatform = nullptr;

}  // namespace

MP_Platform::MP_Platform()
{
    g_particlePlatform = this;
}

MP_Platform::~MP_Platform()
{
    if (g_particlePlatform == this)
        g_particlePlatform = nullptr;
}

MP_Platform* MP_Platform::GetPlatform()
{
    return g_particlePlatform;
}
