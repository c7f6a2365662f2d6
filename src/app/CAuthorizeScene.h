// The main-menu scene.
//
// Main thread. For now only the flags it shares with start-up and shutdown
// exist; the scene itself (menu, branding, dialogs, music) will live here.
#pragma once

#include "gamedata/PlayState.h"

// Set once the branding splash was shown (or must not be shown).
extern bool BrandingShown;
// MenuMusicResumeRequested: gamedata/PlayState.h.
// Set once the main menu was shown during this run.
extern bool MenuReached;
