#include "media/particles/MP_Device.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Atlas_WRAP.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Manager.h"
#include "media/particles/MP_Platform.h"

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
    MP_Manager& manager = MP_Manager::GetInstance();
    for (int i = 0; i < manager.GetAtlasCount(); ++i)
        manager.GetAtlas(i)->FreeTexture();
}

void MP_Device::Restore()
{
    if (!WasLost())
        return;
    Create();
    MP_Manager& manager = MP_Manager::GetInstance();
    if (manager.GetEmitterCount() == 0)
        return;
    // Atlases loaded from pictures come back from their files.
    for (int i = 0; i < manager.GetAtlasCount(); ++i) {
        MP_Atlas* atlas = manager.GetAtlas(i);
        if (atlas->GetFileName().IsEmpty())
            continue;
        const int width = atlas->GetWidth();
        const int height = atlas->GetHeight();
        const std::string file = atlas->GetFileName().c_str();
        atlas->FreeTexture();
        manager.ReplaceAtlas(i, CreateAtlas(width, height, file.c_str()));
    }
    // The library builds the others again from the effect files.
    std::vector<std::string> names;
    for (int handle : manager.GetHandles()) {
        const MP_String& name = manager.GetEmitter(handle)->GetFileName();
        if (!name.IsEmpty() && std::find(names.begin(), names.end(), name.c_str()) == names.end())
            names.emplace_back(name.c_str());
    }
    std::vector<int> files;
    MP_Platform* platform = manager.GetPlatform();
    if (platform)
        platform->EnterModuleFolder();
    const std::string folder = platform ? platform->GetCurrentFolder() : std::string();
    for (const std::string& name : names)
        files.push_back(Magic_OpenFile((folder + name).c_str()));
    if (platform)
        platform->RestoreCurrentFolder();
    Magic_CreateAtlases(manager.GetAtlasWidth(), manager.GetAtlasHeight(), manager.GetAtlasStep(),
                        manager.GetScaleStep());
    manager.RefreshAtlases();
    for (int file : files)
        Magic_CloseFile(file);
}

void MP_Device::EmptyHook() {}

std::unique_ptr<MP_Atlas> MP_Device::CreateAtlas(int width, int height, const char* file)
{
    return std::make_unique<MP_Atlas_WRAP>(width, height, file);
}
