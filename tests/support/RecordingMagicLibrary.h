// A recording double of the particle library for tests: every `Magic_*`
// call is written down as text ("Magic_SetLoopMode(3, 1)"), and answered
// either by the library it wraps (our simulation, so that real effect files
// load and run) or, without one, by neutral values: 0, false, null.
//
// Arguments print as numbers in shortest form, texts in double quotes (null
// as "null"), emitter lists as [1, 2], records and masks as "*".
// SetAnswer fixes the int (or bool, as 0/1) result of one call by name,
// whatever the wrapped library says.
//
//     RecordingMagicLibrary rec(&GetMagicSimulation());
//     MagicLibraryInstall use(&rec);   // the Magic_* calls reach rec
//     ...
//     EXPECT_EQ(rec.Count("Magic_Stop"), 1);
//
// Main thread only.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/particles/MagicParticles.h"

class RecordingMagicLibrary final : public IMagicLibrary {
public:
    explicit RecordingMagicLibrary(IMagicLibrary* inner = nullptr) : m_inner(inner) {}

    const std::vector<std::string>& Calls() const { return m_calls; }
    // How many calls of that name ("Magic_Update") were made.
    int Count(const std::string& name) const;
    // The calls of that name, in order.
    std::vector<std::string> CallsOf(const std::string& name) const;
    void Clear() { m_calls.clear(); }
    void SetAnswer(const std::string& name, int value) { m_answers[name] = value; }
    void ClearAnswer(const std::string& name) { m_answers.erase(name); }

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
    void Record(const char* name, std::initializer_list<std::string> args);
    int AnswerInt(const std::string& name, int value) const;
    static std::string Arg(double value);
    static std::string Text(const char* text);
    static std::string List(const int* values, int count);

    IMagicLibrary* m_inner;
    std::vector<std::string> m_calls;
    std::map<std::string, int> m_answers;
};

// Installs a library for the scope of a test and puts back the one before.
class MagicLibraryInstall {
public:
    explicit MagicLibraryInstall(IMagicLibrary* library) : m_previous(SetMagicLibrary(library)) {}
    ~MagicLibraryInstall() { SetMagicLibrary(m_previous); }
    MagicLibraryInstall(const MagicLibraryInstall&) = delete;
    MagicLibraryInstall& operator=(const MagicLibraryInstall&) = delete;

private:
    IMagicLibrary* m_previous;
};
