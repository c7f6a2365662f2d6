// The mouse particle force: the player stirs particle effects with the
// mouse. Every fast mouse step leaves a short-lived round force along its
// path, and the particles of the registered systems that lie inside a force
// drift the way of that step. The particle systems register every
// "001-snow" system they create and unregister it when it goes (through
// the ParticleForceField service, which the force answers while it lives).
//
// One global, created by start-up and deleted by shutdown; start-up's run
// step calls Init, the frame callback Update. Main thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/Service.h"
#include "media/services/ParticleForceField.h"
#include "objects/CEventObject.h"

// One push: centre and direction (a unit vector) in logical screen units,
// the squared radius, and the strength, which is also the life left.
struct MouseForce {
    float x = 0.0f;
    float y = 0.0f;
    float dirX = 0.0f;
    float dirY = 0.0f;
    float radiusSq = 0.0f;
    float strength = 0.0f;
};

class CMouseParticleForce : public CEventObject, public ParticleForceField {
public:
    static constexpr float kStepThreshold = 30.0f;
    static constexpr float kRadiusFactor = 1.5f;
    static constexpr size_t kMaxForces = 20;
    static constexpr float kDecayPerSecond = 100.0f;
    static constexpr float kUnreadPosition = 9999.0f;

    ~CMouseParticleForce() override;

    // Listens for game event 10 (the window is active again).
    void Init();
    void OnActivated();
    // No check for doubles; RemoveHandle drops the first equal entry.
    void AddHandle(int handle);
    void RemoveHandle(int handle);
    void AddForceHandle(int handle) override { AddHandle(handle); }
    void RemoveForceHandle(int handle) override { RemoveHandle(handle); }
    void Update(float dt);

    const std::vector<int>& GetHandles() const { return m_handles; }
    const std::vector<MouseForce>& GetForces() const { return m_forces; }

private:
    void TrackMouse();

    std::vector<int> m_handles;
    std::vector<MouseForce> m_forces;  // oldest first
    float m_lastX = kUnreadPosition;
    float m_lastY = kUnreadPosition;
    ScopedBind<ParticleForceField> m_forceBinding{*this};
};

extern std::unique_ptr<CMouseParticleForce> g_mouseParticleForce;
