// The particle resources: the resource script
// "data/Scripts/Particles/main.res" of the particle textures.
//
// Main thread. For now nothing is loaded; the script will be held here.
#pragma once

class ParticleResources {
public:
    static void Load();
    static void Release();
};
