// The mouse particle force: particles pushed away by the mouse.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it does nothing; the force and its game event 10 handler will live
// here.
#pragma once

#include <memory>

class CMouseParticleForce {
public:
    // Registers the handler for game event 10.
    void Init();
    void Update(float dt);
};

extern std::unique_ptr<CMouseParticleForce> g_mouseParticleForce;
