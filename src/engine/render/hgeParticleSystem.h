// A particle system: one sprite drawn for each of up to 500 particles
// emitted from a moving point, as a 128-byte particle description file
// describes them. Particles accelerate (gravity, radial, tangential), spin,
// grow and change colour over their lives.
//
// Made by resource entries (Particle blocks of a resource script) and game
// code, owned by its maker; holds an engine reference while it lives and
// never owns its sprite. Main thread. The random numbers come from the
// engine's generator in a fixed order, so a seeded run makes the same
// particles every time. Updating and drawing never allocate: the particles
// live in a fixed array inside the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"

class HGE;
class hgeSprite;

// The particle description, field by field as the description file stores
// it (the file's first field is a pointer slot, replaced by the sprite the
// system is made with).
struct hgeParticleSystemInfo {
    hgeSprite* sprite = nullptr;
    int32_t emission = 0;  // particles per second
    float lifetime = 0.0f;  // seconds; -1 emits until stopped
    float particleLifeMin = 0.0f;
    float particleLifeMax = 0.0f;
    float direction = 0.0f;  // radians
    float spread = 0.0f;
    bool relative = false;  // direction measured from the emitter's movement
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float gravityMin = 0.0f;
    float gravityMax = 0.0f;
    float radialAccelMin = 0.0f;
    float radialAccelMax = 0.0f;
    float tangentialAccelMin = 0.0f;
    float tangentialAccelMax = 0.0f;
    float sizeStart = 0.0f;
    float sizeEnd = 0.0f;
    float sizeVar = 0.0f;
    float spinStart = 0.0f;
    float spinEnd = 0.0f;
    float spinVar = 0.0f;
    float colorStart[4] = {};  // r, g, b, a (0-1); r < 0 keeps the sprite's colour
    float colorEnd[4] = {};
    float colorVar = 0.0f;
    float alphaVar = 0.0f;
};

// The size of a description file's record.
constexpr size_t kParticleInfoFileSize = 128;

// Reads a description record (little-endian, 128 bytes) field by field; the
// pointer slot is skipped and `sprite` is left null. False when fewer than
// 128 bytes are given (nothing is written then).
bool ReadParticleSystemInfo(const void* data, size_t size, hgeParticleSystemInfo* info);

struct hgeParticle {
    hgeVector location;
    hgeVector velocity;
    float gravity = 0.0f;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
    float spin = 0.0f;
    float spinDelta = 0.0f;  // per second
    float size = 0.0f;
    float sizeDelta = 0.0f;  // per second
    float color[4] = {};  // r, g, b, a
    float colorDelta[4] = {};  // per second
    float age = 0.0f;
    float terminalAge = 0.0f;  // life span
};

class hgeParticleSystem {
public:
    static constexpr int kMaxParticles = 500;

    // Reads the description from `filename` (through Resource_Load); draws
    // every particle with `sprite` (not owned). A missing file, or one
    // shorter than a whole record, leaves an inert system: no emission, no
    // lifetime.
    hgeParticleSystem(const char* filename, hgeSprite* sprite);
    // Copies the description, its sprite included.
    explicit hgeParticleSystem(const hgeParticleSystemInfo& info);
    // Copies the whole system, live particles included.
    hgeParticleSystem(const hgeParticleSystem& other);
    hgeParticleSystem& operator=(const hgeParticleSystem&) = delete;
    ~hgeParticleSystem();

    // Starts emitting: for ever with a lifetime of -1, else for the
    // lifetime from now.
    void Fire();
    // Moves both the location and the previous location to (x, y), then
    // fires; live particles stay where they are.
    void FireAt(float x, float y);
    // Stops emitting; with `killParticles` the live particles go too.
    void Stop(bool killParticles = false);
    // Moves the emitter; with `moveParticles` the live particles move with
    // it, otherwise the next update emits along the way it went.
    void MoveTo(float x, float y, bool moveParticles = false);
    void Update(float dt);
    // Draws every live particle with the sprite; `alpha` (may be null)
    // replaces each particle's alpha byte.
    void Render(const int* alpha = nullptr);

    // Draw offset, added after scaling.
    void Transpose(float x, float y)
    {
        m_tx = x;
        m_ty = y;
    }
    void GetTransposition(float* x, float* y) const;
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    // Whether Update maintains the bounding box of the live particles.
    void TrackBoundingBox(bool track) { m_updateBoundingBox = track; }
    bool IsTrackingBoundingBox() const { return m_updateBoundingBox; }
    // The bounding box with every coordinate multiplied by the scale.
    hgeRect* GetBoundingBox(hgeRect* rect) const;

    int GetParticlesAlive() const { return m_particlesAlive; }
    // The live particle of that index, or null.
    const hgeParticle* GetParticle(int index) const;
    // -2 stopped, -1 running without end, otherwise seconds since fired.
    float GetAge() const { return m_age; }
    void GetPosition(float* x, float* y) const;

    const hgeParticleSystemInfo& GetInfo() const { return m_info; }
    hgeParticleSystemInfo& GetInfo() { return m_info; }
    // The description file named at construction (empty otherwise).
    const std::string& GetFileName() const { return m_filename; }

private:
    void InitState();
    void EmitParticle(hgeParticle& par);

    HGE* m_hge;
    hgeParticleSystemInfo m_info;
    std::string m_filename;
    float m_age = -2.0f;
    float m_emissionResidue = 0.0f;
    hgeVector m_prevLocation;
    hgeVector m_location;
    float m_tx = 0.0f;
    float m_ty = 0.0f;
    float m_scale = 1.0f;
    int m_particlesAlive = 0;
    hgeRect m_boundingBox;
    bool m_updateBoundingBox = false;
    hgeParticle m_particles[kMaxParticles];
};
