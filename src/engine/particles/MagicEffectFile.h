// Effect files of the particle library as they stand in memory once read:
// folders of emitters, each emitter a list of particle types with their
// curves. The format is written up in docs/particles-format.md.
//
// Internal to engine/particles; main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/MagicParticles.h"

// A value over a span 0..1 (an effect's cycle or a particle's life), given
// by points and linear between them; constant before the first point and
// after the last.
class MagicCurve {
public:
    MagicCurve() = default;
    explicit MagicCurve(float constant) { m_points.push_back({0.0f, constant}); }
    // "v" or "t:v t:v ..." with t rising from 0 to 1. False on bad text.
    bool Parse(const char* text);
    float At(float t) const;
    bool Empty() const { return m_points.empty(); }

private:
    struct Point {
        float t, v;
    };
    std::vector<Point> m_points;
};

// The same for ARGB colours, channel by channel.
class MagicColorCurve {
public:
    MagicColorCurve() = default;
    explicit MagicColorCurve(uint32_t constant) { m_points.push_back({0.0f, constant}); }
    // "AARRGGBB" or "t:AARRGGBB ..." in hexadecimal.
    bool Parse(const char* text);
    uint32_t At(float t) const;

private:
    struct Point {
        float t;
        uint32_t color;
    };
    std::vector<Point> m_points;
};

struct MagicTypeDef {
    std::string name;
    int rectX = 0, rectY = 0, rectW = 8, rectH = 8;  // picture in the atlas, pixels
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // the same in atlas coordinates
    bool intense = false;
    int cap = 1000;                 // most live particles of the type
    MagicCurve rate{10.0f};         // births per second over the emitter's cycle
    float lifeMin = 1000.0f, lifeMax = 1000.0f;   // ms
    float angle = 90.0f, spread = 0.0f;           // degrees
    float speedMin = 50.0f, speedMax = 50.0f;     // units per second
    float gravityX = 0.0f, gravityY = 0.0f;       // units per second squared
    float spinMin = 0.0f, spinMax = 0.0f;         // degrees per second
    MagicCurve size{1.0f};          // factor of the picture size over life
    MagicColorCurve color{0xFFFFFFFFu};           // over life
    bool diagram[kMagicDiagramCount] = {};        // the file gave that curve
};

struct MagicEmitterDef {
    std::string name;
    float duration = 1000.0f;   // ms of one cycle of the birth curves
    int loop = 1;
    float interval1 = 0.0f;     // ms: the effect is shown from here on
    float step = 20.0f;         // ms per update without interpolation
    uint32_t seed = 1;
    float areaW = 0.0f, areaH = 0.0f;   // births spread over this box
    float direction = 0.0f;
    bool positionMode = false;    // moving the emitter carries its particles
    bool directionMode = false;   // turning the emitter turns its particles
    std::vector<MagicTypeDef> types;
    // Placement in a library-built atlas (files without a picture):
    // the atlas's key, 0 until placed.
    int builtAtlas = 0;
};

struct MagicFolder {
    struct Entry {
        int kind;   // kMagicEntryFolder or kMagicEntryEmitter
        int index;  // into folders or emitters
    };
    std::string name;
    MagicFolder* parent = nullptr;
    std::vector<std::unique_ptr<MagicFolder>> folders;
    std::vector<std::shared_ptr<MagicEmitterDef>> emitters;
    std::vector<Entry> entries;   // file order
};

struct MagicEffectFile {
    std::string atlas;          // picture in the texture folder; empty: none
    int atlasWidth = 0, atlasHeight = 0;
    MagicFolder root;
};

// Reads an effect file. On failure answers false with a message naming the
// element and the fault.
bool ParseMagicEffectFile(const char* data, size_t size, MagicEffectFile* out, std::string* error);
