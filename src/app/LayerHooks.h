// Fills the slots through which the lower layers reach the higher ones
// (the object model's game-flow questions, the player data's world-object,
// gamma, extras, map, scene and game questions, the clip stack's screen
// fill, the command line's QA report). Start-up calls it before anything
// else runs; tests that exercise the whole chain call it too.
//
// Main thread.
#pragma once

void InstallLayerHooks();
