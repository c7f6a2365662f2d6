// Fills the sound system's player-data slots (media/SoundHooks.h): the
// current profile's volumes, mute flag and name, and the progress entries
// that keep the important back music across scene changes.
//
// Main thread; called by start-up (and by tests that want the real profile
// behind the sound system).
#pragma once

void InstallProfileSoundHooks();
