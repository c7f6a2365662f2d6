// The scene layer's state shared between tests: the world-object registry,
// its games' entries and objects as well as its lists.
#include "scene/CWorldObjectRegistry.h"
#include "support/TestEnvironment.h"

namespace {

const bool kSceneResets = test::AddResetBetweenTests("world-object registry", test::kResetScene, [] {
    CWorldObjectRegistry::ReleaseAllGames();
    CWorldObjectRegistry::Clear();
});

}  // namespace
