#include "media/particles/MP_Device.h"

#include "media/particles/MP_Atlas_WRAP.h"

namespace {

MP_Device* g_particleDevice = nullptr;

}  // namespace

MP_Device::MP_Device(int width, int height) : m_width(width), m_height(height)
{
    g_particleDevice = this;
}

MP_Device::~MP_Device()
{
    if (g_particleDevice == this)
        g_particleDevice = nullptr;
}

MP_Device* MP_Device::GetDevice()
{
    return g_particleDevice;
}

void MP_Device::FreeAtlasTextures()
{
    // The atlases belong to the particle manager, which frees their
    // textures itself when it goes; there is nothing to free here yet.
}

void MP_Device::Restore()
{
    // Our device is never lost (MP_Device_WRAP::WasLost), so the atlases
    // never need rebuilding; a lost device is made again.
    if (WasLost())
        Create();
}

void MP_Device::EmptyHook() {}

std::unique_ptr<MP_Atlas> MP_Device::CreateAtlas(int width, int height, const char* file)
{
    return std::make_unique<MP_Atlas_WRAP>(width, height, file);
}
