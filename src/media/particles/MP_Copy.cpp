#include "media/particles/MP_Copy.h"

#include <cstdlib>

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Manager.h"
#include "media/particles/MP_Platform.h"
#include "platform/Platform.h"

namespace {

// How many names AddUse tries before it settles for one that names no file.
constexpr int kCacheNameAttempts = 16;

MP_String g_copyPrefix = "mp";
int g_copyCounter = 0;

MP_Copy::DeleteResult DeleteCacheFileOnDisk(const std::string& path)
{
    if (platform::FolderExists(path))
        return MP_Copy::DeleteResult::kFailed;
    if (!platform::FileExists(path))
        return MP_Copy::DeleteResult::kMissing;
    return platform::DeleteFile(path) ? MP_Copy::DeleteResult::kDeleted : MP_Copy::DeleteResult::kFailed;
}

MP_Copy::FileDeleter g_copyDeleter = DeleteCacheFileOnDisk;

std::string CachePath(MP_Platform* platform, const MP_String& name)
{
    return (platform ? platform->GetCurrentFolder() : std::string()) + name.c_str();
}

}  // namespace

void MP_Copy::SetFileDeleter(FileDeleter deleter)
{
    g_copyDeleter = deleter ? deleter : DeleteCacheFileOnDisk;
}

void MP_Copy::ResetNames()
{
    g_copyPrefix = "mp";
    g_copyCounter = 0;
}

const MP_String& MP_Copy::GetPrefix()
{
    return g_copyPrefix;
}

MP_Copy::MP_Copy(unsigned emitterId) : m_emitterId(emitterId) {}

MP_Copy::~MP_Copy()
{
    if (m_name.IsEmpty())
        return;
    if (!m_inMemory) {
        MP_Platform* platform = MP_Platform::GetPlatform();
        if (platform)
            platform->EnterTempFolder();
        g_copyDeleter(CachePath(platform, m_name));
        if (platform)
            platform->RestoreCurrentFolder();
    }
    m_name = "";
}

void MP_Copy::AddUse(MP_Emitter* emitter)
{
    if (m_uses > 0) {
        // In copy mode one copy serves its emitter id for the whole run.
        if (!MP_Manager::GetInstance().IsCopyMode())
            ++m_uses;
        return;
    }
    MP_Platform* platform = MP_Platform::GetPlatform();
    if (platform) {
        platform->EnterTempFolder();
        std::srand(platform->TickCount());
    }
    // A name whose file is free (deleted, or never there). A folder whose
    // files can't be deleted at all would make this search endless, so it
    // is bounded; the library keeps the state in memory anyway, and the
    // name then only labels it.
    bool found = false;
    for (int attempt = 0; attempt < kCacheNameAttempts && !found; ++attempt) {
        m_name = g_copyPrefix;
        m_name += MP_String(std::to_string(g_copyCounter).c_str());
        const DeleteResult result = g_copyDeleter(CachePath(platform, m_name));
        if (result == DeleteResult::kFailed)
            g_copyPrefix += static_cast<char>('0' + std::rand() % 10);
        else
            found = true;
    }
    m_inMemory = !found;
    ++g_copyCounter;
    if (platform)
        platform->RestoreCurrentFolder();
    Rewind(emitter);
    m_uses = 1;
}

void MP_Copy::Release()
{
    MP_Manager& manager = MP_Manager::GetInstance();
    if (manager.IsCopyMode())
        return;
    if (--m_uses <= 0)
        manager.RemoveCopy(this);  // deletes this
}

void MP_Copy::Rewind(MP_Emitter* emitter)
{
    if (!emitter)
        return;
    MP_Platform* platform = MP_Platform::GetPlatform();
    if (platform)
        platform->EnterTempFolder();
    Magic_EmitterToInterval1(emitter->GetHandle(), 0.0f, m_name.IsEmpty() ? nullptr : m_name.c_str());
    if (platform)
        platform->RestoreCurrentFolder();
}
