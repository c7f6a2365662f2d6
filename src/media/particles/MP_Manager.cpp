#include "media/particles/MP_Manager.h"

#include <algorithm>

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Atlas.h"
#include "media/particles/MP_Copy.h"
#include "media/particles/MP_Device.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Platform.h"

namespace {

constexpr int kTableGrowth = 10;

}  // namespace

MP_Manager& MP_Manager::GetInstance()
{
    // The library must outlive the manager, whose emitters unload
    // themselves from it at exit: make it first, so it goes last.
    GetMagicSimulation();
    static MP_Manager manager;
    if (manager.m_table.empty())
        manager.m_table.resize(kTableGrowth);
    return manager;
}

MP_Manager::~MP_Manager()
{
    Reset();
}

void MP_Manager::Reset()
{
    ResetCursor();
    // Emitters first: each gives its copy back before the copies go.
    for (int handle : m_handles)
        m_table[static_cast<size_t>(handle)].reset();
    m_handles.clear();
    m_table.clear();
    m_table.resize(kTableGrowth);
    for (auto& atlas : m_atlases)
        atlas->FreeTexture();
    m_atlases.clear();
    m_copies.clear();
    m_platform.reset();
    m_interpolation = 1;
    m_loopMode = 1;
    m_positionMode = 2;
    m_atlasWidth = 1024;
    m_atlasHeight = 1024;
    m_atlasStep = 1;
    m_scaleStep = 0.01f;
    m_copyMode = false;
    m_newAtlas = false;
    m_lastAdded = 0;
}

void MP_Manager::Initialize(std::unique_ptr<MP_Platform> platform, int interpolation, int loopMode, int positionMode,
                            int atlasWidth, int atlasHeight, int atlasStep, float startingScale, float scaleStep,
                            bool copyMode)
{
    m_platform = std::move(platform);
    m_interpolation = interpolation;
    m_loopMode = loopMode;
    m_positionMode = positionMode;
    m_atlasWidth = atlasWidth;
    m_atlasHeight = atlasHeight;
    m_atlasStep = atlasStep;
    m_scaleStep = scaleStep;
    m_copyMode = copyMode;
    Magic_SetCleverModeForAtlas(true);
    Magic_SetStartingScaleForAtlas(startingScale);
}

void MP_Manager::ResetCursor()
{
    m_cursorHandle = 0;
    m_cursorPosition = -1;
}

// ------------------------------------------------------------- loading --

int MP_Manager::LoadFileInMemory(const char* image, size_t size)
{
    const int file = Magic_OpenFileInMemory(image, size);
    // Handles start at 1: 0 and the error codes name no file.
    if (file <= 0)
        return file;
    LoadFolder(file, "");
    return file;
}

void MP_Manager::LoadFolder(int file, const char* folder)
{
    Magic_SetCurrentFolder(file, folder);
    const char* fileName = Magic_GetFileName(file);
    const bool ownTextures = fileName && *fileName && Magic_HasTextures(file);
    const bool staticAtlas = Magic_GetStaticAtlasCount(file) != 0;
    // Each emitter is added as it loads, so the last one added is the
    // file's last in depth-first order.
    MagicFindRecord record;
    for (const char* name = Magic_FindFirst(file, &record, kMagicFindAll); name;
         name = Magic_FindNext(file, &record)) {
        if (record.kind == kMagicEntryFolder) {
            LoadFolder(file, name);
            continue;
        }
        const int handle = Magic_LoadEmitter(file, name);
        if (handle == 0)
            continue;
        auto emitter = std::make_unique<MP_Emitter>(this, handle);
        if (ownTextures)
            emitter->m_file = fileName;
        MP_Emitter* added = emitter.get();
        AddEmitter(std::move(emitter));
        if (m_interpolation != 0)
            Magic_SetInterpolationMode(handle, m_interpolation == 1);
        Magic_SetLoopMode(handle, m_loopMode);
        if (m_positionMode == 0 || m_positionMode == 1) {
            Magic_SetEmitterPositionMode(handle, m_positionMode == 1);
            Magic_SetEmitterDirectionMode(handle, m_positionMode == 1);
        }
        if (staticAtlas)
            added->m_atlasBuilt = true;
        else
            m_newAtlas = true;
    }
    Magic_SetCurrentFolder(file, "..");
}

// --------------------------------------------------------- table upkeep --

void MP_Manager::AddEmitter(std::unique_ptr<MP_Emitter> emitter)
{
    if (!emitter || emitter->GetHandle() < 0)
        return;
    ResetCursor();
    const int handle = emitter->GetHandle();
    while (static_cast<int>(m_table.size()) <= handle)
        m_table.resize(m_table.size() + kTableGrowth);
    m_table[static_cast<size_t>(handle)] = std::move(emitter);
    m_handles.push_back(handle);
    m_lastAdded = handle;
    ++m_additions;
}

int MP_Manager::DeleteEmitter(int handle)
{
    ResetCursor();
    const auto it = std::find(m_handles.begin(), m_handles.end(), handle);
    if (it == m_handles.end())
        return kMagicError;
    m_handles.erase(it);
    m_table[static_cast<size_t>(handle)].reset();
    return kMagicSuccess;
}

MP_Emitter* MP_Manager::GetEmitter(int handle) const
{
    if (handle < 0 || handle >= static_cast<int>(m_table.size()))
        return nullptr;
    return m_table[static_cast<size_t>(handle)].get();
}

int MP_Manager::DuplicateEmitter(int handle)
{
    MP_Emitter* source = GetEmitter(handle);
    if (!source)
        return 0;
    // A duplicate of an effect shown from its first interval needs the
    // source's copy to rewind to: make it now.
    if (Magic_IsInterval1(handle) && !source->m_copy)
        source->Restart();
    const int copyHandle = Magic_DuplicateEmitter(handle);
    if (copyHandle <= 0)
        return 0;
    auto duplicate = std::make_unique<MP_Emitter>(this, copyHandle);
    duplicate->m_state = source->m_state;
    duplicate->m_atlasBuilt = source->m_atlasBuilt;
    duplicate->m_z = source->m_z;
    duplicate->m_copy = source->m_copy;
    if (duplicate->m_copy)
        duplicate->m_copy->AddUse(duplicate.get());
    duplicate->m_file = source->m_file;
    AddEmitter(std::move(duplicate));
    return copyHandle;
}

// --------------------------------------------------------------- copies --

MP_Copy* MP_Manager::FindCopy(unsigned emitterId) const
{
    for (const auto& copy : m_copies)
        if (copy->GetEmitterId() == emitterId)
            return copy.get();
    return nullptr;
}

MP_Copy* MP_Manager::AddCopy(std::unique_ptr<MP_Copy> copy)
{
    m_copies.push_back(std::move(copy));
    return m_copies.back().get();
}

void MP_Manager::RemoveCopy(MP_Copy* copy)
{
    const auto it = std::find_if(m_copies.begin(), m_copies.end(),
                                 [copy](const std::unique_ptr<MP_Copy>& c) { return c.get() == copy; });
    if (it != m_copies.end())
        m_copies.erase(it);
}

// -------------------------------------------------------------- atlases --

MP_Atlas* MP_Manager::GetAtlas(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_atlases.size()))
        return nullptr;
    return m_atlases[static_cast<size_t>(index)].get();
}

void MP_Manager::ReplaceAtlas(int index, std::unique_ptr<MP_Atlas> atlas)
{
    if (index >= 0 && index < static_cast<int>(m_atlases.size()))
        m_atlases[static_cast<size_t>(index)] = std::move(atlas);
}

void MP_Manager::RefreshAtlases()
{
    if (m_newAtlas) {
        m_newAtlas = false;
        std::vector<int> unbuilt;
        for (int handle : m_handles) {
            MP_Emitter* emitter = m_table[static_cast<size_t>(handle)].get();
            if (emitter && !emitter->m_atlasBuilt) {
                emitter->m_atlasBuilt = true;
                unbuilt.push_back(handle);
            }
        }
        if (!unbuilt.empty())
            Magic_CreateAtlasesForEmitters(m_atlasWidth, m_atlasHeight, static_cast<int>(unbuilt.size()),
                                           unbuilt.data(), m_atlasStep, m_scaleStep);
    }

    MagicAtlasChange change;
    while (Magic_GetNextAtlasChange(&change) == kMagicSuccess) {
        switch (change.kind) {
        case kMagicAtlasCreate:
            if (MP_Device* device = MP_Device::GetDevice())
                m_atlases.push_back(device->CreateAtlas(change.width, change.height, change.file));
            break;
        case kMagicAtlasDelete:
            if (MP_Atlas* atlas = GetAtlas(change.atlas)) {
                atlas->FreeTexture();
                m_atlases.erase(m_atlases.begin() + change.atlas);
            }
            break;
        case kMagicAtlasLoad:
            if (MP_Atlas* atlas = GetAtlas(change.atlas))
                atlas->LoadPiece(&change);
            break;
        case kMagicAtlasClean:
            if (MP_Atlas* atlas = GetAtlas(change.atlas))
                atlas->Clean(&change);
            break;
        default:
            break;
        }
    }
}

void MP_Manager::CloseFiles()
{
    RefreshAtlases();
    Magic_CloseAllFiles();
}

// -------------------------------------------------------------- drawing --

template <class Draw>
int MP_Manager::Render(int handle, Draw draw)
{
    RefreshAtlases();
    MP_Emitter* emitter = GetEmitter(handle);
    if (!emitter || emitter->m_state == MP_Emitter::kStopped || !Magic_InInterval(handle))
        return 0;
    MagicBatch batch;
    if (Magic_CreateFirstRenderedParticlesList(handle, &batch) != kMagicSuccess || batch.count <= 0)
        return 0;
    MP_Atlas* first = GetAtlas(batch.atlas);
    if (!first)
        return 0;
    int drawn = 0;
    MagicVertexRecord vertices;
    first->BeginEmitter(emitter);
    do {
        // Each batch names its own atlas; with a single atlas it is the
        // first batch's, and a batch whose atlas has gone is skipped.
        MP_Atlas* atlas = GetAtlas(batch.atlas);
        if (atlas) {
            atlas->BeginBatch();
            atlas->SetIntense(batch.intense);
        }
        for (int i = 0; i < batch.count; ++i) {
            if (Magic_GetNextParticleVertexes(&vertices) != kMagicSuccess)
                break;
            if (atlas) {
                draw(atlas, &vertices);
                ++drawn;
            }
        }
        if (atlas)
            atlas->EndBatch();
    } while (Magic_CreateNextRenderedParticlesList(&batch) == kMagicSuccess && batch.count > 0);
    first->EndEmitter(emitter);
    return drawn;
}

int MP_Manager::RenderPlain(int handle, int first, int second)
{
    return Render(handle, [first, second](MP_Atlas* atlas, const MagicVertexRecord* v) {
        atlas->DrawParticle(v, first, second);
    });
}

int MP_Manager::RenderWithState(int handle, const RenderState& state)
{
    return Render(handle,
                  [&state](MP_Atlas* atlas, const MagicVertexRecord* v) { atlas->DrawParticleTransformed(v, state); });
}

int MP_Manager::RenderCapped(int handle, int alphaCap)
{
    MP_Emitter* emitter = GetEmitter(handle);
    return emitter ? emitter->RenderCapped(alphaCap) : 0;
}

int MP_Emitter::RenderCapped(int alphaCap)
{
    return m_manager->Render(m_handle, [alphaCap](MP_Atlas* atlas, const MagicVertexRecord* v) {
        atlas->DrawParticleCapped(v, alphaCap);
    });
}
