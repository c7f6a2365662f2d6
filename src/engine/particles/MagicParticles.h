// The particle library: effect files of our own XML format
// (docs/particles-format.md), their emitters and the simulation of every
// particle, behind the `Magic_*` calls that the particle layer makes.
//
// The calls are a closed interface: every `Magic_*` function forwards to the
// current `IMagicLibrary`, which is our simulation (`MagicLibraryLocal`)
// unless a test has installed another one (a recording double) with
// `SetMagicLibrary`. Nothing of the simulation is visible here.
//
// Handles are ints starting at 1; 0 is never a handle, and a handle that
// names nothing is ignored (the call answers its failure value and changes
// nothing). Positions are logical screen units, times milliseconds, angles
// degrees (0 points right, 90 up the screen).
//
// Main thread only; nothing is locked. Records handed back by the find,
// render, particle and atlas calls stay valid until the next call of the
// same kind.
#pragma once

#include <cstddef>
#include <cstdint>

// Results of the calls that answer a status.
enum : int {
    kMagicSuccess = -1,
    kMagicError = -2,
    kMagicUnknown = -3,
};

// Search modes of Magic_FindFirst.
enum : int {
    kMagicFindFolders = 1,
    kMagicFindEmitters = 2,
    kMagicFindAll = 3,
};

// Kinds of an entry found by Magic_FindFirst / Magic_FindNext.
enum : int {
    kMagicEntryFolder = 0,
    kMagicEntryEmitter = 1,
};

// Diagrams of a particle type that Magic_SetDiagramFactor scales: the
// number of particles born, their life, speed and size.
enum : int {
    kMagicDiagramNumber = 0,
    kMagicDiagramLife = 1,
    kMagicDiagramSpeed = 2,
    kMagicDiagramSize = 3,
    kMagicDiagramCount = 4,
};

// Kinds of an atlas change.
enum : int {
    kMagicAtlasCreate = 0,
    kMagicAtlasDelete = 1,
    kMagicAtlasLoad = 2,
    kMagicAtlasClean = 3,
};

// One entry of a folder of an effect file. The search's place is kept in
// the record, so searches of nested folders may run inside one another.
struct MagicFindRecord {
    const char* name = nullptr;
    int position = 0;                // next entry to look at
    int kind = kMagicEntryFolder;    // kMagicEntryFolder or kMagicEntryEmitter
    int mode = kMagicFindAll;
    const void* folder = nullptr;    // the library's folder being searched
};

// A run of particles drawn from one atlas with one blend.
struct MagicBatch {
    int count = 0;       // 0: no more batches
    int atlas = -1;      // index in the list of atlases the changes build
    bool intense = false;  // additive blending
};

// One corner of a particle's quad: position and atlas coordinates.
struct MagicCorner {
    float x, y;
    float u, v;
};

// A particle as drawn: corners top-left, top-right, bottom-right,
// bottom-left, one ARGB colour.
struct MagicVertexRecord {
    MagicCorner corner[4];
    uint32_t color;
};

// A live particle as Magic_GetNextParticle gives it.
struct MagicParticle {
    float x, y;        // centre
    float size;        // drawn width
    float angle;       // degrees
    uint32_t color;    // ARGB
    float age, life;   // milliseconds
};

// A change the drawing side must make to its atlas textures.
struct MagicAtlasChange {
    int kind = kMagicAtlasCreate;
    int atlas = 0;           // index at the time the change is applied
    int reserved1 = 0;
    int x = 0, y = 0, width = 0, height = 0;
    const char* file = "";   // create: the atlas picture, empty for a blank atlas
    int reserved2 = 0;
    uint32_t length = 0;     // load: size of the encoded picture in data
    const char* data = nullptr;
};

// The library as an interface. One operation per `Magic_*` call, same
// arguments and result.
class IMagicLibrary {
public:
    virtual ~IMagicLibrary() = default;

    // Files.
    virtual int OpenFileInMemory(const char* image, size_t size) = 0;
    virtual int OpenFile(const char* path) = 0;
    virtual int CloseFile(int file) = 0;
    virtual void CloseAllFiles() = 0;
    virtual int SetCurrentFolder(int file, const char* path) = 0;
    virtual const char* FindFirst(int file, MagicFindRecord* record, int mode) = 0;
    virtual const char* FindNext(int file, MagicFindRecord* record) = 0;
    virtual const char* GetFileName(int file) = 0;
    virtual bool HasTextures(int file) = 0;
    virtual int GetStaticAtlasCount(int file) = 0;

    // Emitters.
    virtual int LoadEmitter(int file, const char* name) = 0;
    virtual int UnloadEmitter(int emitter) = 0;
    virtual int DuplicateEmitter(int emitter) = 0;
    virtual unsigned GetEmitterID(int emitter) = 0;
    virtual int SetInterpolationMode(int emitter, bool on) = 0;
    virtual bool IsInterpolationMode(int emitter) = 0;
    virtual int SetLoopMode(int emitter, int mode) = 0;
    virtual int GetLoopMode(int emitter) = 0;
    virtual int SetEmitterPositionMode(int emitter, bool moveParticles) = 0;
    virtual bool GetEmitterPositionMode(int emitter) = 0;
    virtual int SetEmitterDirectionMode(int emitter, bool turnParticles) = 0;
    virtual bool GetEmitterDirectionMode(int emitter) = 0;
    virtual int SetEmitterPosition(int emitter, float x, float y) = 0;
    virtual int GetEmitterPosition(int emitter, float* x, float* y) = 0;
    virtual int SetEmitterPositionWithTail(int emitter, float x, float y) = 0;
    virtual int SetEmitterDirection(int emitter, float angle) = 0;
    virtual float GetEmitterDirection(int emitter) = 0;
    virtual int SetScale(int emitter, float scale) = 0;
    virtual float GetScale(int emitter) = 0;
    virtual int SetRandomSeed(int emitter, uint32_t seed) = 0;

    // Time.
    virtual bool Update(int emitter, double time) = 0;
    virtual double GetUpdateTime(int emitter) = 0;
    virtual int Stop(int emitter) = 0;
    virtual int Restart(int emitter) = 0;
    virtual bool IsInterval1(int emitter) = 0;
    virtual bool InInterval(int emitter) = 0;
    virtual int SetInterrupt(int emitter, bool on) = 0;
    virtual bool IsInterrupt(int emitter) = 0;
    virtual int EmitterToInterval1(int emitter, float speed, const char* cacheFile) = 0;

    // Atlases.
    virtual void SetCleverModeForAtlas(bool on) = 0;
    virtual void SetStartingScaleForAtlas(float scale) = 0;
    virtual int CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int step,
                                         float scaleStep) = 0;
    virtual int CreateAtlases(int width, int height, int step, float scaleStep) = 0;
    virtual int GetNextAtlasChange(MagicAtlasChange* change) = 0;

    // Drawing.
    virtual int CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch) = 0;
    virtual int CreateNextRenderedParticlesList(MagicBatch* batch) = 0;
    virtual int GetNextParticleVertexes(MagicVertexRecord* vertices) = 0;

    // Particle access.
    virtual int GetParticlesCount(int emitter) = 0;
    virtual int GetParticlesTypeCount(int emitter) = 0;
    virtual int LockParticlesType(int emitter, int type) = 0;
    virtual int GetNextParticle(MagicParticle* particle) = 0;
    virtual int MoveParticle(float dx, float dy) = 0;
    virtual int UnlockParticlesType() = 0;
    virtual bool IsDiagramEnabled(int emitter, int type, int diagram) = 0;
    virtual int SetDiagramFactor(int emitter, int type, int diagram, float factor) = 0;
    virtual int ChangeImage(int emitter, int index, int width, int height, const uint8_t* mask, int step) = 0;
};

// Installs the library the calls reach; null puts our simulation back.
// Answers the one that was installed before.
IMagicLibrary* SetMagicLibrary(IMagicLibrary* library);
// The library the calls reach now.
IMagicLibrary& GetMagicLibrary();
// Our simulation, whatever is installed (a recording double forwards to it).
IMagicLibrary& GetMagicSimulation();

// ---------------------------------------------------------------- files --

// Opens an effect file from its bytes (copied). Answers the file, or
// kMagicError / kMagicUnknown (or 0 for no data) when it can't be read.
int Magic_OpenFileInMemory(const char* image, size_t size);
// Opens an effect file by its game path; the name is kept for GetFileName.
int Magic_OpenFile(const char* path);
int Magic_CloseFile(int file);
void Magic_CloseAllFiles();
// "" or "." stays, ".." goes up (the root stays), a leading "/" starts at
// the root, other names go down one folder per component.
int Magic_SetCurrentFolder(int file, const char* path);
// The entries of the current folder in file order; null when no more.
const char* Magic_FindFirst(int file, MagicFindRecord* record, int mode);
const char* Magic_FindNext(int file, MagicFindRecord* record);
const char* Magic_GetFileName(int file);
bool Magic_HasTextures(int file);
int Magic_GetStaticAtlasCount(int file);

// -------------------------------------------------------------- emitters --

// Loads the emitter of that name (path relative to the current folder).
// Answers the emitter, 0 when there is none.
int Magic_LoadEmitter(int file, const char* name);
int Magic_UnloadEmitter(int emitter);
// A copy in the source's current state: same particles, time and settings,
// its own random sequence. 0 for an unknown source.
int Magic_DuplicateEmitter(int emitter);
// The id of the loaded emitter; its duplicates share it.
unsigned Magic_GetEmitterID(int emitter);
int Magic_SetInterpolationMode(int emitter, bool on);
bool Magic_IsInterpolationMode(int emitter);
// 1 repeats the effect, 0 plays it once (it then ends by itself).
int Magic_SetLoopMode(int emitter, int mode);
int Magic_GetLoopMode(int emitter);
// Position mode on: moving the emitter carries its live particles along.
int Magic_SetEmitterPositionMode(int emitter, bool moveParticles);
bool Magic_GetEmitterPositionMode(int emitter);
// Direction mode on: turning the emitter turns its live particles too.
int Magic_SetEmitterDirectionMode(int emitter, bool turnParticles);
bool Magic_GetEmitterDirectionMode(int emitter);
int Magic_SetEmitterPosition(int emitter, float x, float y);
int Magic_GetEmitterPosition(int emitter, float* x, float* y);
// Moves the emitter; the particles born in the next update are spread along
// the way from the old place to the new one. Live particles stay.
int Magic_SetEmitterPositionWithTail(int emitter, float x, float y);
int Magic_SetEmitterDirection(int emitter, float angle);
float Magic_GetEmitterDirection(int emitter);
// Scales the drawn effect about the emitter: spread and particle size.
int Magic_SetScale(int emitter, float scale);
float Magic_GetScale(int emitter);
// Restarts the emitter's random sequence.
int Magic_SetRandomSeed(int emitter, uint32_t seed);

// ------------------------------------------------------------------ time --

// Advances by time milliseconds. False once the effect has ended (a
// one-shot effect past its duration, or an interrupted one, with no live
// particle left).
bool Magic_Update(int emitter, double time);
// The emitter's own step, for callers that don't interpolate.
double Magic_GetUpdateTime(int emitter);
// Back to the start of the effect, with no particle.
int Magic_Stop(int emitter);
int Magic_Restart(int emitter);
// True when the effect is shown from a moment after its start ("interval 1").
bool Magic_IsInterval1(int emitter);
// True when the effect's time lies where it is shown (drawable).
bool Magic_InInterval(int emitter);
// Interrupted: no new particles; the live ones run out.
int Magic_SetInterrupt(int emitter, bool on);
bool Magic_IsInterrupt(int emitter);
// Puts the emitter at the start of interval 1 with the particles it has
// there. The state is computed once per emitter id and kept in memory; the
// speed and the cache file are accepted and not used.
int Magic_EmitterToInterval1(int emitter, float speed, const char* cacheFile);

// --------------------------------------------------------------- atlases --

void Magic_SetCleverModeForAtlas(bool on);
void Magic_SetStartingScaleForAtlas(float scale);
// Builds atlases for emitters of files without an atlas picture.
int Magic_CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int step,
                                   float scaleStep);
int Magic_CreateAtlases(int width, int height, int step, float scaleStep);
// kMagicSuccess with the next change, kMagicError when there is none.
int Magic_GetNextAtlasChange(MagicAtlasChange* change);

// --------------------------------------------------------------- drawing --

int Magic_CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch);
int Magic_CreateNextRenderedParticlesList(MagicBatch* batch);
int Magic_GetNextParticleVertexes(MagicVertexRecord* vertices);

// -------------------------------------------------------- particle access --

int Magic_GetParticlesCount(int emitter);
int Magic_GetParticlesTypeCount(int emitter);
int Magic_LockParticlesType(int emitter, int type);
// kMagicSuccess with the next particle of the locked type, else kMagicError.
int Magic_GetNextParticle(MagicParticle* particle);
// Moves the particle last given by Magic_GetNextParticle by (dx, dy).
int Magic_MoveParticle(float dx, float dy);
int Magic_UnlockParticlesType();
bool Magic_IsDiagramEnabled(int emitter, int type, int diagram);
int Magic_SetDiagramFactor(int emitter, int type, int diagram, float factor);
// Emitter shapes from pictures are not supported: always kMagicError.
int Magic_ChangeImage(int emitter, int index, int width, int height, const uint8_t* mask, int step);
