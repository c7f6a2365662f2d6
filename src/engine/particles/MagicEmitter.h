// One running emitter of the particle library: its place, its settings, its
// own random sequence and the live particles of each of its types.
//
// Internal to engine/particles; main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/particles/MagicEffectFile.h"

struct MagicLiveParticle {
    float x, y;      // centre, unscaled
    float vx, vy;    // units per second
    float age, life; // ms
    float angle, spin;
};

// The particles of an emitter at one moment, kept to set other emitters of
// the same effect there (interval 1).
struct MagicEmitterSnapshot {
    std::vector<std::vector<MagicLiveParticle>> particles;  // per type, about (0, 0)
    std::vector<double> debt;
    double time = 0.0;
};

class MagicEmitter {
public:
    MagicEmitter(std::shared_ptr<MagicEmitterDef> def, unsigned id, uint32_t seed);
    // A duplicate: everything of the source but the random sequence.
    MagicEmitter(const MagicEmitter& source, uint32_t seed);

    // Advances by ms; false once the effect has ended.
    bool Update(double ms);
    // Back to time 0 with no particle; the ended and interrupt flags clear.
    void Reset();
    void TakeSnapshot(MagicEmitterSnapshot* out) const;
    void ApplySnapshot(const MagicEmitterSnapshot& snapshot);

    void SetPosition(float x, float y);
    void SetPositionWithTail(float x, float y);
    void SetDirection(float angle);
    void Seed(uint32_t seed) { m_random = seed ? seed : 0x9E3779B9u; }

    // Fills the record for particle index of a type (drawn size, scale and
    // colour at its age applied).
    void Vertexes(int type, size_t index, MagicVertexRecord* out) const;
    void Describe(int type, size_t index, MagicParticle* out) const;
    size_t LiveCount() const;

    const MagicEmitterDef& Def() const { return *m_def; }
    MagicEmitterDef& MutableDef() { return *m_def; }

    unsigned id;
    int atlasKey = 0;         // the library atlas its pictures are in; 0: none yet
    bool interpolation = true;
    int loop;
    bool positionMode;
    bool directionMode;
    bool interrupt = false;
    float x = 0.0f, y = 0.0f;
    float direction;
    float scale = 1.0f;
    double time = 0.0;
    std::vector<std::vector<MagicLiveParticle>> particles;   // per type
    std::vector<std::array<float, kMagicDiagramCount>> factor;  // per type

private:
    void Step(float dt);
    void Emit(int type, int count);
    float Uniform(float lo, float hi);

    std::shared_ptr<MagicEmitterDef> m_def;
    std::vector<double> m_debt;   // births owed per type
    uint32_t m_random;
    bool m_ended = false;
    bool m_tail = false;
    float m_tailX = 0.0f, m_tailY = 0.0f;
};
