#include "media/particles/MP_Device_WRAP.h"

MP_Device_WRAP::MP_Device_WRAP(int width, int height, HGE* hge) : MP_Device(width, height), m_hge(hge) {}

MP_Device_WRAP::~MP_Device_WRAP() = default;

bool MP_Device_WRAP::Create()
{
    return true;
}

void MP_Device_WRAP::FreeAtlasTextures()
{
    // Engine textures survive everything the window goes through.
}

void MP_Device_WRAP::NoEffect() {}

bool MP_Device_WRAP::WasLost()
{
    const bool lost = m_lost;
    m_lost = false;
    return lost;
}

void MP_Device_WRAP::EmptyHook() {}
