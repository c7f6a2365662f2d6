// The particle display object: a display-tree object that runs one particle
// system of the particle layer, with a sound description that plays when it
// starts. Scenes, minigames and the inventory flight create it by name; a
// hidden-object description carries one bound from XML (its
// "particle_inventory_kill"), declared under the same names as the particle
// description (`DeclareXml` below).
//
// The system is created stopped by Start (which may start it at once),
// stepped by the object's Update (or Animate), drawn at the object's place
// and destroyed with the object. With auto remove the object leaves the
// tree by itself once its system has died.
//
// Main thread, like every display object.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/TSoundDesc.h"

class BaseParticle : public BaseObject {
public:
    BaseParticle() = default;
    explicit BaseParticle(const std::string& name) : name(name) {}
    // A copy takes the description (name, position, loop, limits, sound
    // and flags) but neither the running system nor the display state: the
    // handle belongs to the object that created the system, which destroys
    // it, so a shared handle would be destroyed twice. Assignment keeps
    // the target's own system for the same reason.
    BaseParticle(const BaseParticle& other);
    BaseParticle& operator=(const BaseParticle& other);
    ~BaseParticle() override;

    // Creates the system by name (difficulty filter applied), starting it
    // at once when asked, and places the object at the start position.
    // False when a system is already held or none can be created.
    bool Start(bool startAtOnce);
    void Restart();
    bool IsAlive() const;
    void SetAutoRemove(bool autoRemove) { m_bAutoRemove = autoRemove; }
    // Stops the system at once (it stays held).
    void Stop();
    // Destroys the system.
    void Release() override;

    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;

    int GetHandle() const { return m_nHandle; }

    // ---- bound (see the particle description)
    std::string name;                    // a particle-system description
    hgeVector position;                  // start position; owners write it before starting
    bool loop = false;
    float period_time_min_limit = 0.0f;
    float period_time_max_limit = 0.0f;
    TSoundDesc sound;                    // played when the system starts

    // ---- not bound
    bool m_bAutoRemove = false;      // leaves the tree once its system has died
    bool m_bUpdateInAnimate = false; // steps its system in Animate rather than Update

private:
    void CopyDescription(const BaseParticle& other);

    int m_nHandle = -1;  // the running system, -1 for none
};
void DeclareXml(pugi::XmlDecl<BaseParticle>& d);
