// The app layer's state shared between tests: the main menu's marks of what
// this run has shown already (the branding once a run, the menu reached).
#include "app/CAuthorizeScene.h"
#include "support/TestEnvironment.h"

namespace {

const bool kAppResets = test::AddResetBetweenTests("main menu's run marks", test::kResetApp, [] {
    BrandingShown = false;
    MenuReached = false;
    SkipNextFadeIn = false;
    MenuPlayTransitionActive = false;
});

}  // namespace
