// The scene layer's state shared between tests: the world-object registry,
// its games' entries and objects as well as its lists, the cache of scene
// layouts, and the screen gamma (made on first use and kept for the run).
#include "scene/CGammaCorrection.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneDescriptionLoader.h"
#include "support/TestEnvironment.h"

namespace {

const bool kSceneResets = test::AddResetBetweenTests("world-object registry", test::kResetScene, [] {
    CWorldObjectRegistry::ReleaseAllGames();
    CWorldObjectRegistry::Clear();
});

const bool kSceneFileCacheResets = test::AddResetBetweenTests("scene description cache", test::kResetScene,
                                                              [] { ClearSceneDescriptionCache(); });

const bool kGammaResets = test::AddResetBetweenTests("screen gamma", test::kResetScene, [] {
    if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
        gamma->DestroyInstance();
});

}  // namespace
