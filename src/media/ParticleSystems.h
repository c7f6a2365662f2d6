// The particle systems: effect descriptions of
// "data/scripts/system/particles.xml" and the running emitters.
//
// Main thread. For now there are no effects; descriptions, emitters and
// their drawing will live here.
#pragma once

#include <string>

struct hgeVector;
struct RenderState;
class hgeSprite;

class ParticleSystems {
public:
    static void LoadDescriptions();
    static void UpdateAll(float dt);

    // Running systems by handle, -1 for none. Until the effect files load
    // nothing is created: Create answers -1, IsAlive false and the rest do
    // nothing.
    static int Create(const std::string& name, bool ignoreLevel);
    static void Start(int handle);
    static void Stop(int handle, bool atOnce);
    // Also sets the caller's variable to -1.
    static void Destroy(int& handle);
    static void Update(float seconds, int& handle);
    static bool IsAlive(int handle);
    // alphaCap: 0..255, or -1 for none.
    static void Render(int handle, int alphaCap, bool zoomed);
    static void RenderAt(int handle, const RenderState& state);
    static void Move(int handle, const hgeVector& point, bool direct);
    static void SetScale(int handle, float factor);
    static bool SetEmitterImage(int handle, hgeSprite* sprite);
};
