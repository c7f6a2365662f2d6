// The game data layer's state shared between tests: the profile manager,
// and the profile paths it cached from the user data folder.
#include "gamedata/ProfileManager.h"
#include "support/TestEnvironment.h"

namespace {

const bool kGamedataResets = test::AddResetBetweenTests("profile manager", test::kResetGamedata, [] {
    ProfileManager::Reset();
    ResetGamePathCache();
});

}  // namespace
