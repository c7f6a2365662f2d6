// The `Magic_*` calls: each forwards to the installed library, our
// simulation unless a test has put another in its place.
#include "engine/particles/MagicParticles.h"

#include "engine/particles/MagicLibraryLocal.h"

namespace {

IMagicLibrary* g_installedMagicLibrary = nullptr;

}  // namespace

IMagicLibrary& GetMagicSimulation()
{
    // Made on first use and kept to the end of the program: effects may be
    // touched by static objects that are destroyed late.
    static MagicLibraryLocal simulation;
    return simulation;
}

IMagicLibrary* SetMagicLibrary(IMagicLibrary* library)
{
    IMagicLibrary* previous = g_installedMagicLibrary;
    g_installedMagicLibrary = library;
    return previous;
}

IMagicLibrary& GetMagicLibrary()
{
    return g_installedMagicLibrary ? *g_installedMagicLibrary : GetMagicSimulation();
}

int Magic_OpenFileInMemory(const char* image, size_t size)
{
    return GetMagicLibrary().OpenFileInMemory(image, size);
}

int Magic_OpenFile(const char* path)
{
    return GetMagicLibrary().OpenFile(path);
}

int Magic_CloseFile(int file)
{
    return GetMagicLibrary().CloseFile(file);
}

void Magic_CloseAllFiles()
{
    GetMagicLibrary().CloseAllFiles();
}

int Magic_SetCurrentFolder(int file, const char* path)
{
    return GetMagicLibrary().SetCurrentFolder(file, path);
}

const char* Magic_FindFirst(int file, MagicFindRecord* record, int mode)
{
    return GetMagicLibrary().FindFirst(file, record, mode);
}

const char* Magic_FindNext(int file, MagicFindRecord* record)
{
    return GetMagicLibrary().FindNext(file, record);
}

const char* Magic_GetFileName(int file)
{
    return GetMagicLibrary().GetFileName(file);
}

bool Magic_HasTextures(int file)
{
    return GetMagicLibrary().HasTextures(file);
}

int Magic_GetStaticAtlasCount(int file)
{
    return GetMagicLibrary().GetStaticAtlasCount(file);
}

int Magic_LoadEmitter(int file, const char* name)
{
    return GetMagicLibrary().LoadEmitter(file, name);
}

int Magic_UnloadEmitter(int emitter)
{
    return GetMagicLibrary().UnloadEmitter(emitter);
}

int Magic_DuplicateEmitter(int emitter)
{
    return GetMagicLibrary().DuplicateEmitter(emitter);
}

unsigned Magic_GetEmitterID(int emitter)
{
    return GetMagicLibrary().GetEmitterID(emitter);
}

int Magic_SetInterpolationMode(int emitter, bool on)
{
    return GetMagicLibrary().SetInterpolationMode(emitter, on);
}

bool Magic_IsInterpolationMode(int emitter)
{
    return GetMagicLibrary().IsInterpolationMode(emitter);
}

int Magic_SetLoopMode(int emitter, int mode)
{
    return GetMagicLibrary().SetLoopMode(emitter, mode);
}

int Magic_GetLoopMode(int emitter)
{
    return GetMagicLibrary().GetLoopMode(emitter);
}

int Magic_SetEmitterPositionMode(int emitter, bool moveParticles)
{
    return GetMagicLibrary().SetEmitterPositionMode(emitter, moveParticles);
}

bool Magic_GetEmitterPositionMode(int emitter)
{
    return GetMagicLibrary().GetEmitterPositionMode(emitter);
}

int Magic_SetEmitterDirectionMode(int emitter, bool turnParticles)
{
    return GetMagicLibrary().SetEmitterDirectionMode(emitter, turnParticles);
}

bool Magic_GetEmitterDirectionMode(int emitter)
{
    return GetMagicLibrary().GetEmitterDirectionMode(emitter);
}

int Magic_SetEmitterPosition(int emitter, float x, float y)
{
    return GetMagicLibrary().SetEmitterPosition(emitter, x, y);
}

int Magic_GetEmitterPosition(int emitter, float* x, float* y)
{
    return GetMagicLibrary().GetEmitterPosition(emitter, x, y);
}

int Magic_SetEmitterPositionWithTail(int emitter, float x, float y)
{
    return GetMagicLibrary().SetEmitterPositionWithTail(emitter, x, y);
}

int Magic_SetEmitterDirection(int emitter, float angle)
{
    return GetMagicLibrary().SetEmitterDirection(emitter, angle);
}

float Magic_GetEmitterDirection(int emitter)
{
    return GetMagicLibrary().GetEmitterDirection(emitter);
}

int Magic_SetScale(int emitter, float scale)
{
    return GetMagicLibrary().SetScale(emitter, scale);
}

float Magic_GetScale(int emitter)
{
    return GetMagicLibrary().GetScale(emitter);
}

int Magic_SetRandomSeed(int emitter, uint32_t seed)
{
    return GetMagicLibrary().SetRandomSeed(emitter, seed);
}

bool Magic_Update(int emitter, double time)
{
    return GetMagicLibrary().Update(emitter, time);
}

double Magic_GetUpdateTime(int emitter)
{
    return GetMagicLibrary().GetUpdateTime(emitter);
}

int Magic_Stop(int emitter)
{
    return GetMagicLibrary().Stop(emitter);
}

int Magic_Restart(int emitter)
{
    return GetMagicLibrary().Restart(emitter);
}

bool Magic_IsInterval1(int emitter)
{
    return GetMagicLibrary().IsInterval1(emitter);
}

bool Magic_InInterval(int emitter)
{
    return GetMagicLibrary().InInterval(emitter);
}

int Magic_SetInterrupt(int emitter, bool on)
{
    return GetMagicLibrary().SetInterrupt(emitter, on);
}

bool Magic_IsInterrupt(int emitter)
{
    return GetMagicLibrary().IsInterrupt(emitter);
}

int Magic_EmitterToInterval1(int emitter, float speed, const char* cacheFile)
{
    return GetMagicLibrary().EmitterToInterval1(emitter, speed, cacheFile);
}

void Magic_SetCleverModeForAtlas(bool on)
{
    GetMagicLibrary().SetCleverModeForAtlas(on);
}

void Magic_SetStartingScaleForAtlas(float scale)
{
    GetMagicLibrary().SetStartingScaleForAtlas(scale);
}

int Magic_CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int step, float scaleStep)
{
    return GetMagicLibrary().CreateAtlasesForEmitters(width, height, count, emitters, step, scaleStep);
}

int Magic_CreateAtlases(int width, int height, int step, float scaleStep)
{
    return GetMagicLibrary().CreateAtlases(width, height, step, scaleStep);
}

int Magic_GetNextAtlasChange(MagicAtlasChange* change)
{
    return GetMagicLibrary().GetNextAtlasChange(change);
}

int Magic_CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch)
{
    return GetMagicLibrary().CreateFirstRenderedParticlesList(emitter, batch);
}

int Magic_CreateNextRenderedParticlesList(MagicBatch* batch)
{
    return GetMagicLibrary().CreateNextRenderedParticlesList(batch);
}

int Magic_GetNextParticleVertexes(MagicVertexRecord* vertices)
{
    return GetMagicLibrary().GetNextParticleVertexes(vertices);
}

int Magic_GetParticlesCount(int emitter)
{
    return GetMagicLibrary().GetParticlesCount(emitter);
}

int Magic_GetParticlesTypeCount(int emitter)
{
    return GetMagicLibrary().GetParticlesTypeCount(emitter);
}

int Magic_LockParticlesType(int emitter, int type)
{
    return GetMagicLibrary().LockParticlesType(emitter, type);
}

int Magic_GetNextParticle(MagicParticle* particle)
{
    return GetMagicLibrary().GetNextParticle(particle);
}

int Magic_MoveParticle(float dx, float dy)
{
    return GetMagicLibrary().MoveParticle(dx, dy);
}

int Magic_UnlockParticlesType()
{
    return GetMagicLibrary().UnlockParticlesType();
}

bool Magic_IsDiagramEnabled(int emitter, int type, int diagram)
{
    return GetMagicLibrary().IsDiagramEnabled(emitter, type, diagram);
}

int Magic_SetDiagramFactor(int emitter, int type, int diagram, float factor)
{
    return GetMagicLibrary().SetDiagramFactor(emitter, type, diagram, factor);
}

int Magic_ChangeImage(int emitter, int index, int width, int height, const uint8_t* mask, int step)
{
    return GetMagicLibrary().ChangeImage(emitter, index, width, height, mask, step);
}
