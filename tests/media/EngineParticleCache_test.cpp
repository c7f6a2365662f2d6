// The engine particle cache: the particle resource script is loaded once
// and released at shutdown; a released slot keeps a cached system and loses
// one the cache does not hold; clearing deletes every cached system.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/hge.h"
#include "engine/render/hgeParticleSystem.h"
#include "media/EngineParticleCache.h"
#include "support/SoundDataKit.h"

namespace {

hgeParticleSystem* NewSystem()
{
    return new hgeParticleSystem(hgeParticleSystemInfo());
}

class EngineParticleCacheTest : public ::testing::Test {
protected:
    void TearDown() override { EngineParticleCache::Shutdown(); }
};

TEST_F(EngineParticleCacheTest, ScriptLoadsOnceAndShutdownReleasesIt)
{
    test::SoundDataTree tree;
    ASSERT_NE(tree.Engine(), nullptr);
    tree.WriteText(EngineParticleCache::kScriptPath, "; nothing but a comment\n");
    EngineParticleCache::LoadScript();
    hgeResourceManager* script = EngineParticleCache::GetScript();
    ASSERT_NE(script, nullptr);
    EngineParticleCache::LoadScript();
    EXPECT_EQ(EngineParticleCache::GetScript(), script);
    EngineParticleCache::Shutdown();
    EXPECT_EQ(EngineParticleCache::GetScript(), nullptr);
}

TEST_F(EngineParticleCacheTest, ReleasedSlotKeepsACachedSystemAndLosesAnOther)
{
    hgeParticleSystem* cached = NewSystem();
    EngineParticleCache::Put({1, 2}, cached);
    EngineParticleCache::Put({3, 4}, NewSystem());
    ASSERT_EQ(EngineParticleCache::GetCount(), 2u);

    hgeParticleSystem* slot = cached;
    EngineParticleCache::ReleaseOne(slot);
    EXPECT_EQ(slot, cached) << "the slot keeps what the cache let go";
    EXPECT_EQ(EngineParticleCache::Find({1, 2}), nullptr);
    EXPECT_EQ(EngineParticleCache::GetCount(), 1u);
    std::unique_ptr<hgeParticleSystem> owned(slot);

    hgeParticleSystem* loose = NewSystem();
    EngineParticleCache::ReleaseOne(loose);
    EXPECT_EQ(loose, nullptr) << "a system the cache does not hold is deleted";
    EXPECT_EQ(EngineParticleCache::GetCount(), 1u);

    EngineParticleCache::Clear();
    EXPECT_EQ(EngineParticleCache::GetCount(), 0u);
    EXPECT_EQ(EngineParticleCache::Find({3, 4}), nullptr);
}

}  // namespace
