// The particle systems: effect descriptions of
// "data/scripts/system/particles.xml" and the running emitters.
//
// Main thread. For now there are no effects; descriptions, emitters and
// their drawing will live here.
#pragma once

class ParticleSystems {
public:
    static void LoadDescriptions();
    static void UpdateAll(float dt);
};
