// The app layer's state shared between tests: the scene on screen, and the
// main menu's marks of what this run has shown already (the branding once a
// run, the menu reached).
#include "app/CAuthorizeScene.h"
#include "app/SceneSwitcher.h"
#include "app/ServiceGaps.h"
#include "support/TestEnvironment.h"

namespace {

const bool kSceneSwitcherResets =
    test::AddResetBetweenTests("current scene", test::kResetApp, [] { SceneSwitcher::ReleaseCurrentScene(); });

const bool kAppResets = test::AddResetBetweenTests("main menu's run marks", test::kResetApp, [] {
    BrandingShown = false;
    MenuReached = false;
    SkipNextFadeIn = false;
    MenuPlayTransitionActive = false;
    ResetUnboundServicesLog();
});

}  // namespace
