// Our particle library: the simulation behind the `Magic_*` calls.
//
// It keeps the open effect files, the emitters indexed by handle, the
// atlases the drawing side has been told about (in the order the changes
// built them) and the queue of atlas changes not yet collected. The state
// of an effect at the start of its interval 1 is computed once per emitter
// id and kept in memory; no cache file is ever written.
//
// Internal to engine/particles (reached through GetMagicSimulation); main
// thread.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/particles/MagicEmitter.h"
#include "engine/particles/MagicParticles.h"

class MagicLibraryLocal final : public IMagicLibrary {
public:
    MagicLibraryLocal();
    ~MagicLibraryLocal() override;

    int OpenFileInMemory(const char* image, size_t size) override;
    int OpenFile(const char* path) override;
    int CloseFile(int file) override;
    void CloseAllFiles() override;
    int SetCurrentFolder(int file, const char* path) override;
    const char* FindFirst(int file, MagicFindRecord* record, int mode) override;
    const char* FindNext(int file, MagicFindRecord* record) override;
    const char* GetFileName(int file) override;
    bool HasTextures(int file) override;
    int GetStaticAtlasCount(int file) override;
    int LoadEmitter(int file, const char* name) override;
    int UnloadEmitter(int emitter) override;
    int DuplicateEmitter(int emitter) override;
    unsigned GetEmitterID(int emitter) override;
    int SetInterpolationMode(int emitter, bool on) override;
    bool IsInterpolationMode(int emitter) override;
    int SetLoopMode(int emitter, int mode) override;
    int GetLoopMode(int emitter) override;
    int SetEmitterPositionMode(int emitter, bool moveParticles) override;
    bool GetEmitterPositionMode(int emitter) override;
    int SetEmitterDirectionMode(int emitter, bool turnParticles) override;
    bool GetEmitterDirectionMode(int emitter) override;
    int SetEmitterPosition(int emitter, float x, float y) override;
    int GetEmitterPosition(int emitter, float* x, float* y) override;
    int SetEmitterPositionWithTail(int emitter, float x, float y) override;
    int SetEmitterDirection(int emitter, float angle) override;
    float GetEmitterDirection(int emitter) override;
    int SetScale(int emitter, float scale) override;
    float GetScale(int emitter) override;
    int SetRandomSeed(int emitter, uint32_t seed) override;
    bool Update(int emitter, double time) override;
    double GetUpdateTime(int emitter) override;
    int Stop(int emitter) override;
    int Restart(int emitter) override;
    bool IsInterval1(int emitter) override;
    bool InInterval(int emitter) override;
    int SetInterrupt(int emitter, bool on) override;
    bool IsInterrupt(int emitter) override;
    int EmitterToInterval1(int emitter, float speed, const char* cacheFile) override;
    void SetCleverModeForAtlas(bool on) override;
    void SetStartingScaleForAtlas(float scale) override;
    int CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int step, float scaleStep) override;
    int CreateAtlases(int width, int height, int step, float scaleStep) override;
    int GetNextAtlasChange(MagicAtlasChange* change) override;
    int CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch) override;
    int CreateNextRenderedParticlesList(MagicBatch* batch) override;
    int GetNextParticleVertexes(MagicVertexRecord* vertices) override;
    int GetParticlesCount(int emitter) override;
    int GetParticlesTypeCount(int emitter) override;
    int LockParticlesType(int emitter, int type) override;
    int GetNextParticle(MagicParticle* particle) override;
    int MoveParticle(float dx, float dy) override;
    int UnlockParticlesType() override;
    bool IsDiagramEnabled(int emitter, int type, int diagram) override;
    int SetDiagramFactor(int emitter, int type, int diagram, float factor) override;
    int ChangeImage(int emitter, int index, int width, int height, const uint8_t* mask, int step) override;

private:
    struct OpenEffect {
        std::string name;
        MagicEffectFile effect;
        MagicFolder* current = nullptr;
    };
    struct Atlas {
        int key;
        std::string file;   // empty: built by the library
        int width, height;
        int users;
        int shelfX = 0, shelfY = 0, shelfH = 0;   // free place of a built atlas
    };
    struct PendingChange {
        MagicAtlasChange change;
        std::string file;
        std::vector<char> data;
    };

    OpenEffect* File(int file);
    MagicEmitter* Emitter(int emitter);
    int AddEmitter(std::unique_ptr<MagicEmitter> emitter);
    int AtlasIndex(int key) const;
    void UseStaticAtlas(MagicEmitter* emitter, const MagicEffectFile& effect);
    void ReleaseAtlas(int key);
    void BuildAtlas(int width, int height, const std::vector<MagicEmitter*>& emitters);
    void Queue(int kind, int atlas, int x, int y, int width, int height, const std::string& file,
               std::vector<char> data);
    bool NextBatch(MagicBatch* batch);
    uint32_t NextSeed(uint32_t base);

    std::vector<std::unique_ptr<OpenEffect>> m_files;       // by handle; [0] unused
    std::vector<std::unique_ptr<MagicEmitter>> m_emitters;  // by handle; [0] unused
    std::vector<Atlas> m_atlases;
    std::deque<PendingChange> m_changes;
    PendingChange m_given;     // the change last handed out; its texts stay valid
    std::unordered_map<unsigned, MagicEmitterSnapshot> m_interval1;   // by emitter id
    unsigned m_nextEmitterId = 1;
    int m_nextAtlasKey = 1;
    uint32_t m_seedCounter = 0;
    bool m_cleverAtlas = false;
    float m_startingScale = 1.0f;

    // The drawing cursor: emitter, type and next particle.
    MagicEmitter* m_drawEmitter = nullptr;
    int m_drawType = -1;
    size_t m_drawIndex = 0;

    // The locked particle type of the particle access.
    MagicEmitter* m_lockEmitter = nullptr;
    int m_lockType = -1;
    size_t m_lockNext = 0;
    size_t m_lockLast = static_cast<size_t>(-1);
};
