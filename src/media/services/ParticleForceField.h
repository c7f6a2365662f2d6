// The mouse particle force's list of systems to push: the particle systems
// add every "001-snow" system they create and remove every system that
// goes. The mouse particle force binds itself while it lives.
//
// Neutral: no force.
//
// Main thread.
#pragma once

class ParticleForceField {
public:
    virtual ~ParticleForceField() = default;
    virtual void AddForceHandle(int handle) { (void)handle; }
    virtual void RemoveForceHandle(int handle) { (void)handle; }
};
