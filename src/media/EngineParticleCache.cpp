#include "media/EngineParticleCache.h"

#include "engine/core/hge.h"
#include "engine/render/hgeParticleSystem.h"
#include "engine/resources/hgeResourceManager.h"

namespace {

struct CacheState {
    hgeResourceManager* script = nullptr;
    std::map<EngineParticleCache::Key, hgeParticleSystem*> systems;
};

CacheState& Cache()
{
    static CacheState state;
    return state;
}

}  // namespace

void EngineParticleCache::LoadScript()
{
    CacheState& cache = Cache();
    if (!cache.script && g_pHGE) {
        cache.script = g_pHGE->Resource_LoadScript(kScriptPath);
    }
}

hgeResourceManager* EngineParticleCache::GetScript()
{
    return Cache().script;
}

void EngineParticleCache::Put(const Key& key, hgeParticleSystem* system)
{
    hgeParticleSystem*& entry = Cache().systems[key];
    if (entry != system) {
        delete entry;
    }
    entry = system;
}

hgeParticleSystem* EngineParticleCache::Find(const Key& key)
{
    const auto& systems = Cache().systems;
    const auto it = systems.find(key);
    return it == systems.end() ? nullptr : it->second;
}

size_t EngineParticleCache::GetCount()
{
    return Cache().systems.size();
}

void EngineParticleCache::ReleaseOne(hgeParticleSystem*& slot)
{
    if (!slot) {
        return;
    }
    auto& systems = Cache().systems;
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        if (it->second == slot) {
            systems.erase(it);
            return;
        }
    }
    delete slot;
    slot = nullptr;
}

void EngineParticleCache::Clear()
{
    auto& systems = Cache().systems;
    for (auto& [key, system] : systems) {
        delete system;
    }
    systems.clear();
}

void EngineParticleCache::Shutdown()
{
    // The systems go first: they may draw with the script's sprites.
    Clear();
    CacheState& cache = Cache();
    if (cache.script && g_pHGE) {
        g_pHGE->Resource_ReleaseScript(&cache.script);
    }
    cache.script = nullptr;
}
