// Click particles: every left click anywhere in the window can leave a
// short particle effect where the mouse was. The effect is the particle
// system named by the game parameter click_effect; the profile's
// click-effect option switches it on and off.
//
// The hardware cursor owns one ClickParticles (app/HardwareCursors): its
// update runs Update first thing, its drawing Render before the cursor, so
// the effects lie on top of everything but the cursor. Main thread.
#pragma once

#include <list>
#include <memory>

// One click's effect at the logical screen point of the click.
class ClickParticle {
public:
    ClickParticle(float x, float y);
    // Destroys the system.
    ~ClickParticle();
    ClickParticle(const ClickParticle&) = delete;
    ClickParticle& operator=(const ClickParticle&) = delete;

    // Jumps the system to the point and starts it.
    void Start();
    void Update(float dt);
    bool IsFinished() const;
    void Render() const;

    float x;
    float y;
    int handle = -1;
};

class ClickParticles {
public:
    void Update(float dt);
    void Render() const;
    // An effect at a point, with no check of the parameter or the profile.
    void Add(float x, float y);

    const std::list<std::unique_ptr<ClickParticle>>& GetEntries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    std::list<std::unique_ptr<ClickParticle>> m_entries;  // oldest first
};
