// The scene layer's state shared between tests: the world-object registry,
// its games' entries and objects as well as its lists, and the screen gamma
// (made on first use and kept for the run).
#include "scene/CGammaCorrection.h"
#include "scene/CWorldObjectRegistry.h"
#include "support/TestEnvironment.h"

namespace {

const bool kSceneResets = test::AddResetBetweenTests("world-object registry", test::kResetScene, [] {
    CWorldObjectRegistry::ReleaseAllGames();
    CWorldObjectRegistry::Clear();
});

const bool kGammaResets = test::AddResetBetweenTests("screen gamma", test::kResetScene, [] {
    if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
        gamma->DestroyInstance();
});

}  // namespace
