// The main-menu scene.
//
// Main thread. For now only the flags it shares with start-up and shutdown
// exist; the scene itself (menu, branding, dialogs, music) will live here.
#pragma once

// Set once the branding splash was shown (or must not be shown).
extern bool BrandingShown;
// Set by the main menu when it is created: the next application of the
// profile settings resumes the music channel (and drops the request unless
// the sound system's state word is 0).
extern bool MenuMusicResumeRequested;
// Set once the main menu was shown during this run.
extern bool MenuReached;
