// The engine's own particle systems beside the named ones: the resource
// script "data/Scripts/Particles/main.res" with their descriptions, and a
// cache of engine particle systems keyed by a pair of numbers, which owns
// what it holds.
//
// One process-wide cache; start-up's run step loads the script, shutdown
// releases it. Main thread.
#pragma once

#include <map>
#include <utility>

class hgeParticleSystem;
class hgeResourceManager;

class EngineParticleCache {
public:
    using Key = std::pair<int, int>;

    static constexpr const char* kScriptPath = "data/Scripts/Particles/main.res";

    // Loads the script through the engine unless one is loaded already.
    static void LoadScript();
    static hgeResourceManager* GetScript();

    // Takes ownership of a system under the key; one already there is
    // deleted first.
    static void Put(const Key& key, hgeParticleSystem* system);
    static hgeParticleSystem* Find(const Key& key);
    static size_t GetCount();

    // A slot holding an engine particle system: when the cache holds that
    // system, its entry is dropped and the slot keeps it (the caller owns it
    // now); otherwise the system is deleted and the slot cleared.
    static void ReleaseOne(hgeParticleSystem*& slot);
    // Deletes every cached system.
    static void Clear();
    // Releases the script and clears the cache.
    static void Shutdown();
};
