// Our particle library: files, emitters, atlases and the cursors of the
// drawing and particle-access calls.
#include "engine/particles/MagicLibraryLocal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/files/GameFiles.h"

namespace {

// A soft round spot of the given size as an uncompressed 32-bit TGA, the
// picture of a particle type in an atlas the library builds itself.
std::vector<char> MakeSoftSpotTga(int width, int height)
{
    std::vector<char> tga(18 + static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    tga[2] = 2;   // uncompressed true colour
    tga[12] = static_cast<char>(width & 0xFF);
    tga[13] = static_cast<char>(width >> 8);
    tga[14] = static_cast<char>(height & 0xFF);
    tga[15] = static_cast<char>(height >> 8);
    tga[16] = 32;
    tga[17] = 0x28;   // 8 alpha bits, rows from the top
    size_t at = 18;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1.0f - d) * (1.0f - d);
            tga[at++] = static_cast<char>(0xFF);
            tga[at++] = static_cast<char>(0xFF);
            tga[at++] = static_cast<char>(0xFF);
            tga[at++] = static_cast<char>(static_cast<uint8_t>(std::lround(a * 255.0f)));
        }
    return tga;
}

template <typename T>
int FreeMagicSlot(std::vector<std::unique_ptr<T>>& table)
{
    // Handles start at 1 and the lowest free one is taken again, so that
    // callers indexing tables by handle keep them small.
    if (table.empty())
        table.emplace_back();
    for (size_t i = 1; i < table.size(); ++i)
        if (!table[i])
            return static_cast<int>(i);
    table.emplace_back();
    return static_cast<int>(table.size() - 1);
}

}  // namespace

MagicLibraryLocal::MagicLibraryLocal() = default;
MagicLibraryLocal::~MagicLibraryLocal() = default;

MagicLibraryLocal::OpenEffect* MagicLibraryLocal::File(int file)
{
    if (file <= 0 || static_cast<size_t>(file) >= m_files.size())
        return nullptr;
    return m_files[static_cast<size_t>(file)].get();
}

MagicEmitter* MagicLibraryLocal::Emitter(int emitter)
{
    if (emitter <= 0 || static_cast<size_t>(emitter) >= m_emitters.size())
        return nullptr;
    return m_emitters[static_cast<size_t>(emitter)].get();
}

uint32_t MagicLibraryLocal::NextSeed(uint32_t base)
{
    // Every emitter gets its own sequence, the same from run to run.
    ++m_seedCounter;
    return base * 2654435761u ^ m_seedCounter * 0x85EBCA6Bu;
}

// ------------------------------------------------------------------ files --

int MagicLibraryLocal::OpenFileInMemory(const char* image, size_t size)
{
    if (!image || size == 0)
        return 0;
    auto open = std::make_unique<OpenEffect>();
    std::string error;
    if (!ParseMagicEffectFile(image, size, &open->effect, &error))
        return error.rfind("document element", 0) == 0 ? kMagicUnknown : kMagicError;
    open->current = &open->effect.root;
    const int handle = FreeMagicSlot(m_files);
    m_files[static_cast<size_t>(handle)] = std::move(open);
    return handle;
}

int MagicLibraryLocal::OpenFile(const char* path)
{
    if (!path || !*path)
        return 0;
    uint32_t size = 0;
    void* data = VfsLoadFile(path, &size);
    if (!data)
        return kMagicError;
    const int file = OpenFileInMemory(static_cast<const char*>(data), size);
    VfsFreeFile(data);
    if (OpenEffect* open = File(file))
        open->name = path;
    return file;
}

int MagicLibraryLocal::CloseFile(int file)
{
    if (!File(file))
        return kMagicError;
    // Emitters keep their definitions: they are shared, not owned by the file.
    m_files[static_cast<size_t>(file)].reset();
    return kMagicSuccess;
}

void MagicLibraryLocal::CloseAllFiles()
{
    for (auto& f : m_files)
        f.reset();
}

int MagicLibraryLocal::SetCurrentFolder(int file, const char* path)
{
    OpenEffect* open = File(file);
    if (!open || !path)
        return kMagicError;
    MagicFolder* folder = open->current;
    const char* p = path;
    if (*p == '/') {
        folder = &open->effect.root;
        ++p;
    }
    std::string part;
    for (;; ++p) {
        if (*p == '/' || *p == '\0') {
            if (part == "..") {
                if (folder->parent)
                    folder = folder->parent;
            } else if (!part.empty() && part != ".") {
                MagicFolder* next = nullptr;
                for (const auto& sub : folder->folders)
                    if (sub->name == part)
                        next = sub.get();
                if (!next)
                    return kMagicError;
                folder = next;
            }
            part.clear();
            if (*p == '\0')
                break;
        } else {
            part += *p;
        }
    }
    open->current = folder;
    return kMagicSuccess;
}

const char* MagicLibraryLocal::FindFirst(int file, MagicFindRecord* record, int mode)
{
    OpenEffect* open = File(file);
    if (!open || !record)
        return nullptr;
    record->folder = open->current;
    record->position = 0;
    record->mode = mode;
    return FindNext(file, record);
}

const char* MagicLibraryLocal::FindNext(int file, MagicFindRecord* record)
{
    if (!File(file) || !record || !record->folder)
        return nullptr;
    const auto* folder = static_cast<const MagicFolder*>(record->folder);
    while (record->position >= 0 && static_cast<size_t>(record->position) < folder->entries.size()) {
        const MagicFolder::Entry& entry = folder->entries[static_cast<size_t>(record->position++)];
        const bool wanted = entry.kind == kMagicEntryFolder ? (record->mode & kMagicFindFolders) != 0
                                                            : (record->mode & kMagicFindEmitters) != 0;
        if (!wanted)
            continue;
        record->kind = entry.kind;
        record->name = entry.kind == kMagicEntryFolder
                           ? folder->folders[static_cast<size_t>(entry.index)]->name.c_str()
                           : folder->emitters[static_cast<size_t>(entry.index)]->name.c_str();
        return record->name;
    }
    record->name = nullptr;
    return nullptr;
}

const char* MagicLibraryLocal::GetFileName(int file)
{
    OpenEffect* open = File(file);
    return open ? open->name.c_str() : nullptr;
}

bool MagicLibraryLocal::HasTextures(int file)
{
    OpenEffect* open = File(file);
    return open && !open->effect.atlas.empty();
}

int MagicLibraryLocal::GetStaticAtlasCount(int file)
{
    return HasTextures(file) ? 1 : 0;
}

// --------------------------------------------------------------- emitters --

int MagicLibraryLocal::AddEmitter(std::unique_ptr<MagicEmitter> emitter)
{
    const int handle = FreeMagicSlot(m_emitters);
    m_emitters[static_cast<size_t>(handle)] = std::move(emitter);
    return handle;
}

int MagicLibraryLocal::LoadEmitter(int file, const char* name)
{
    OpenEffect* open = File(file);
    if (!open || !name || !*name)
        return 0;
    // A path: the folders, then the emitter's name.
    std::string path = name;
    MagicFolder* saved = open->current;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        if (SetCurrentFolder(file, path.substr(0, slash).c_str()) != kMagicSuccess) {
            open->current = saved;
            return 0;
        }
        path = path.substr(slash + 1);
    }
    std::shared_ptr<MagicEmitterDef> def;
    for (const auto& e : open->current->emitters)
        if (e->name == path)
            def = e;
    open->current = saved;
    if (!def)
        return 0;
    auto emitter = std::make_unique<MagicEmitter>(def, m_nextEmitterId++, NextSeed(def->seed));
    if (!open->effect.atlas.empty())
        UseStaticAtlas(emitter.get(), open->effect);
    else if (def->builtAtlas != 0 && AtlasIndex(def->builtAtlas) >= 0) {
        emitter->atlasKey = def->builtAtlas;
        ++m_atlases[static_cast<size_t>(AtlasIndex(def->builtAtlas))].users;
    }
    return AddEmitter(std::move(emitter));
}

int MagicLibraryLocal::UnloadEmitter(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    if (m_drawEmitter == e)
        m_drawEmitter = nullptr;
    if (m_lockEmitter == e)
        m_lockEmitter = nullptr;
    ReleaseAtlas(e->atlasKey);
    m_emitters[static_cast<size_t>(emitter)].reset();
    return kMagicSuccess;
}

int MagicLibraryLocal::DuplicateEmitter(int emitter)
{
    MagicEmitter* source = Emitter(emitter);
    if (!source)
        return 0;
    auto copy = std::make_unique<MagicEmitter>(*source, NextSeed(source->Def().seed));
    if (copy->atlasKey != 0)
        ++m_atlases[static_cast<size_t>(AtlasIndex(copy->atlasKey))].users;
    return AddEmitter(std::move(copy));
}

unsigned MagicLibraryLocal::GetEmitterID(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? e->id : 0;
}

int MagicLibraryLocal::SetInterpolationMode(int emitter, bool on)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->interpolation = on;
    return kMagicSuccess;
}

bool MagicLibraryLocal::IsInterpolationMode(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->interpolation;
}

int MagicLibraryLocal::SetLoopMode(int emitter, int mode)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->loop = mode;
    return kMagicSuccess;
}

int MagicLibraryLocal::GetLoopMode(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? e->loop : 0;
}

int MagicLibraryLocal::SetEmitterPositionMode(int emitter, bool moveParticles)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->positionMode = moveParticles;
    return kMagicSuccess;
}

bool MagicLibraryLocal::GetEmitterPositionMode(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->positionMode;
}

int MagicLibraryLocal::SetEmitterDirectionMode(int emitter, bool turnParticles)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->directionMode = turnParticles;
    return kMagicSuccess;
}

bool MagicLibraryLocal::GetEmitterDirectionMode(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->directionMode;
}

int MagicLibraryLocal::SetEmitterPosition(int emitter, float x, float y)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->SetPosition(x, y);
    return kMagicSuccess;
}

int MagicLibraryLocal::GetEmitterPosition(int emitter, float* x, float* y)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    if (x)
        *x = e->x;
    if (y)
        *y = e->y;
    return kMagicSuccess;
}

int MagicLibraryLocal::SetEmitterPositionWithTail(int emitter, float x, float y)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->SetPositionWithTail(x, y);
    return kMagicSuccess;
}

int MagicLibraryLocal::SetEmitterDirection(int emitter, float angle)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->SetDirection(angle);
    return kMagicSuccess;
}

float MagicLibraryLocal::GetEmitterDirection(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? e->direction : 0.0f;
}

int MagicLibraryLocal::SetScale(int emitter, float scale)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e || !(scale > 0.0f))
        return kMagicError;
    e->scale = scale;
    return kMagicSuccess;
}

float MagicLibraryLocal::GetScale(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? e->scale : 0.0f;
}

int MagicLibraryLocal::SetRandomSeed(int emitter, uint32_t seed)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->Seed(seed);
    return kMagicSuccess;
}

// ------------------------------------------------------------------- time --

bool MagicLibraryLocal::Update(int emitter, double time)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->Update(time);
}

double MagicLibraryLocal::GetUpdateTime(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? e->Def().step : 0.0;
}

int MagicLibraryLocal::Stop(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->Reset();
    return kMagicSuccess;
}

int MagicLibraryLocal::Restart(int emitter)
{
    return Stop(emitter);
}

bool MagicLibraryLocal::IsInterval1(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->Def().interval1 > 0.0f;
}

bool MagicLibraryLocal::InInterval(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->time >= static_cast<double>(e->Def().interval1);
}

int MagicLibraryLocal::SetInterrupt(int emitter, bool on)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    e->interrupt = on;
    return kMagicSuccess;
}

bool MagicLibraryLocal::IsInterrupt(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e && e->interrupt;
}

int MagicLibraryLocal::EmitterToInterval1(int emitter, float /*speed*/, const char* /*cacheFile*/)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e)
        return kMagicError;
    const bool interrupt = e->interrupt;
    auto found = m_interval1.find(e->id);
    if (found == m_interval1.end()) {
        // Played once from the start, in the effect's own steps, with a
        // sequence of its own so that the emitter's sequence is untouched.
        MagicEmitter warm(*e, e->Def().seed);
        warm.positionMode = false;
        warm.Reset();
        warm.SetPosition(0.0f, 0.0f);
        const double target = e->Def().interval1;
        const double step = e->Def().step;
        while (warm.time + 1e-6 < target && warm.Update(std::min(step, target - warm.time))) {
        }
        found = m_interval1.emplace(e->id, MagicEmitterSnapshot()).first;
        warm.TakeSnapshot(&found->second);
    }
    e->Reset();
    e->ApplySnapshot(found->second);
    e->interrupt = interrupt;
    return kMagicSuccess;
}

// ---------------------------------------------------------------- atlases --

int MagicLibraryLocal::AtlasIndex(int key) const
{
    for (size_t i = 0; i < m_atlases.size(); ++i)
        if (m_atlases[i].key == key)
            return static_cast<int>(i);
    return -1;
}

void MagicLibraryLocal::Queue(int kind, int atlas, int x, int y, int width, int height, const std::string& file,
                              std::vector<char> data)
{
    PendingChange p;
    p.change.kind = kind;
    p.change.atlas = atlas;
    p.change.x = x;
    p.change.y = y;
    p.change.width = width;
    p.change.height = height;
    p.file = file;
    p.data = std::move(data);
    m_changes.push_back(std::move(p));
}

void MagicLibraryLocal::UseStaticAtlas(MagicEmitter* emitter, const MagicEffectFile& effect)
{
    for (Atlas& a : m_atlases)
        if (a.file == effect.atlas && a.width == effect.atlasWidth && a.height == effect.atlasHeight) {
            ++a.users;
            emitter->atlasKey = a.key;
            return;
        }
    m_atlases.push_back({m_nextAtlasKey++, effect.atlas, effect.atlasWidth, effect.atlasHeight, 1});
    emitter->atlasKey = m_atlases.back().key;
    Queue(kMagicAtlasCreate, static_cast<int>(m_atlases.size() - 1), 0, 0, effect.atlasWidth, effect.atlasHeight,
          effect.atlas, {});
}

void MagicLibraryLocal::ReleaseAtlas(int key)
{
    const int index = AtlasIndex(key);
    if (index < 0 || --m_atlases[static_cast<size_t>(index)].users > 0)
        return;
    Queue(kMagicAtlasDelete, index, 0, 0, 0, 0, m_atlases[static_cast<size_t>(index)].file, {});
    m_atlases.erase(m_atlases.begin() + index);
}

void MagicLibraryLocal::BuildAtlas(int width, int height, const std::vector<MagicEmitter*>& emitters)
{
    if (emitters.empty() || width <= 0 || height <= 0)
        return;
    m_atlases.push_back({m_nextAtlasKey++, std::string(), width, height, 0});
    const int index = static_cast<int>(m_atlases.size() - 1);
    const int key = m_atlases.back().key;
    Queue(kMagicAtlasCreate, index, 0, 0, width, height, std::string(), {});
    Queue(kMagicAtlasClean, index, 0, 0, width, height, std::string(), {});
    for (MagicEmitter* e : emitters) {
        Atlas& atlas = m_atlases[static_cast<size_t>(index)];
        ++atlas.users;
        e->atlasKey = key;
        MagicEmitterDef& def = e->MutableDef();
        if (def.builtAtlas == key)
            continue;   // a duplicate or second load of a definition placed just now
        def.builtAtlas = key;
        for (MagicTypeDef& type : def.types) {
            // Shelves from the top left, one pixel apart so that filtering
            // doesn't bleed between pictures.
            if (atlas.shelfX + type.rectW > width) {
                atlas.shelfX = 0;
                atlas.shelfY += atlas.shelfH + 1;
                atlas.shelfH = 0;
            }
            if (atlas.shelfY + type.rectH > height) {
                type.u0 = type.v0 = type.u1 = type.v1 = 0.0f;   // no room: drawn empty
                continue;
            }
            type.rectX = atlas.shelfX;
            type.rectY = atlas.shelfY;
            atlas.shelfX += type.rectW + 1;
            atlas.shelfH = std::max(atlas.shelfH, type.rectH);
            type.u0 = static_cast<float>(type.rectX) / static_cast<float>(width);
            type.v0 = static_cast<float>(type.rectY) / static_cast<float>(height);
            type.u1 = static_cast<float>(type.rectX + type.rectW) / static_cast<float>(width);
            type.v1 = static_cast<float>(type.rectY + type.rectH) / static_cast<float>(height);
            Queue(kMagicAtlasLoad, index, type.rectX, type.rectY, type.rectW, type.rectH, std::string(),
                  MakeSoftSpotTga(type.rectW, type.rectH));
        }
    }
}

void MagicLibraryLocal::SetCleverModeForAtlas(bool on)
{
    m_cleverAtlas = on;
}

void MagicLibraryLocal::SetStartingScaleForAtlas(float scale)
{
    m_startingScale = scale;
}

int MagicLibraryLocal::CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int /*step*/,
                                                float /*scaleStep*/)
{
    std::vector<MagicEmitter*> wanted;
    for (int i = 0; emitters && i < count; ++i) {
        MagicEmitter* e = Emitter(emitters[i]);
        if (e && e->atlasKey == 0 && std::find(wanted.begin(), wanted.end(), e) == wanted.end())
            wanted.push_back(e);
    }
    BuildAtlas(width, height, wanted);
    return kMagicSuccess;
}

int MagicLibraryLocal::CreateAtlases(int width, int height, int /*step*/, float /*scaleStep*/)
{
    std::vector<MagicEmitter*> wanted;
    for (const auto& e : m_emitters)
        if (e && e->atlasKey == 0)
            wanted.push_back(e.get());
    BuildAtlas(width, height, wanted);
    return kMagicSuccess;
}

int MagicLibraryLocal::GetNextAtlasChange(MagicAtlasChange* change)
{
    if (m_changes.empty() || !change)
        return kMagicError;
    m_given = std::move(m_changes.front());
    m_changes.pop_front();
    m_given.change.file = m_given.file.c_str();
    m_given.change.length = static_cast<uint32_t>(m_given.data.size());
    m_given.change.data = m_given.data.empty() ? nullptr : m_given.data.data();
    *change = m_given.change;
    return kMagicSuccess;
}

// ---------------------------------------------------------------- drawing --

bool MagicLibraryLocal::NextBatch(MagicBatch* batch)
{
    batch->count = 0;
    batch->atlas = -1;
    batch->intense = false;
    if (!m_drawEmitter)
        return false;
    const int types = static_cast<int>(m_drawEmitter->particles.size());
    while (++m_drawType < types) {
        const auto& list = m_drawEmitter->particles[static_cast<size_t>(m_drawType)];
        if (list.empty())
            continue;
        m_drawIndex = 0;
        batch->count = static_cast<int>(list.size());
        batch->atlas = AtlasIndex(m_drawEmitter->atlasKey);
        batch->intense = m_drawEmitter->Def().types[static_cast<size_t>(m_drawType)].intense;
        return true;
    }
    m_drawEmitter = nullptr;
    return false;
}

int MagicLibraryLocal::CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch)
{
    if (!batch)
        return kMagicError;
    m_drawEmitter = Emitter(emitter);
    m_drawType = -1;
    return NextBatch(batch) ? kMagicSuccess : kMagicError;
}

int MagicLibraryLocal::CreateNextRenderedParticlesList(MagicBatch* batch)
{
    if (!batch)
        return kMagicError;
    return NextBatch(batch) ? kMagicSuccess : kMagicError;
}

int MagicLibraryLocal::GetNextParticleVertexes(MagicVertexRecord* vertices)
{
    if (!m_drawEmitter || m_drawType < 0 || !vertices)
        return kMagicError;
    if (m_drawIndex >= m_drawEmitter->particles[static_cast<size_t>(m_drawType)].size())
        return kMagicError;
    m_drawEmitter->Vertexes(m_drawType, m_drawIndex++, vertices);
    return kMagicSuccess;
}

// -------------------------------------------------------- particle access --

int MagicLibraryLocal::GetParticlesCount(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? static_cast<int>(e->LiveCount()) : 0;
}

int MagicLibraryLocal::GetParticlesTypeCount(int emitter)
{
    MagicEmitter* e = Emitter(emitter);
    return e ? static_cast<int>(e->particles.size()) : 0;
}

int MagicLibraryLocal::LockParticlesType(int emitter, int type)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e || type < 0 || static_cast<size_t>(type) >= e->particles.size())
        return kMagicError;
    m_lockEmitter = e;
    m_lockType = type;
    m_lockNext = 0;
    m_lockLast = static_cast<size_t>(-1);
    return kMagicSuccess;
}

int MagicLibraryLocal::GetNextParticle(MagicParticle* particle)
{
    if (!m_lockEmitter || !particle)
        return kMagicError;
    if (m_lockNext >= m_lockEmitter->particles[static_cast<size_t>(m_lockType)].size())
        return kMagicError;
    m_lockEmitter->Describe(m_lockType, m_lockNext, particle);
    m_lockLast = m_lockNext++;
    return kMagicSuccess;
}

int MagicLibraryLocal::MoveParticle(float dx, float dy)
{
    if (!m_lockEmitter)
        return kMagicError;
    auto& list = m_lockEmitter->particles[static_cast<size_t>(m_lockType)];
    if (m_lockLast >= list.size())
        return kMagicError;
    list[m_lockLast].x += dx;
    list[m_lockLast].y += dy;
    return kMagicSuccess;
}

int MagicLibraryLocal::UnlockParticlesType()
{
    const bool locked = m_lockEmitter != nullptr;
    m_lockEmitter = nullptr;
    m_lockType = -1;
    return locked ? kMagicSuccess : kMagicError;
}

bool MagicLibraryLocal::IsDiagramEnabled(int emitter, int type, int diagram)
{
    MagicEmitter* e = Emitter(emitter);
    if (!e || type < 0 || static_cast<size_t>(type) >= e->particles.size() || diagram < 0 ||
        diagram >= kMagicDiagramCount)
        return false;
    return e->Def().types[static_cast<size_t>(type)].diagram[diagram];
}

int MagicLibraryLocal::SetDiagramFactor(int emitter, int type, int diagram, float factor)
{
    if (!IsDiagramEnabled(emitter, type, diagram) || !(factor >= 0.0f))
        return kMagicError;
    Emitter(emitter)->factor[static_cast<size_t>(type)][static_cast<size_t>(diagram)] = factor;
    return kMagicSuccess;
}

int MagicLibraryLocal::ChangeImage(int /*emitter*/, int /*index*/, int /*width*/, int /*height*/,
                                   const uint8_t* /*mask*/, int /*step*/)
{
    // Emitter shapes come from the effect file only.
    return kMagicError;
}
