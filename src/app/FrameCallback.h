// The frame callback: advances the whole application by one frame, called
// by the engine's main loop before the render callback.
//
// Main thread. The loading thread writes the loading-done flag (one byte,
// once per load); everything else here belongs to the main thread.
#pragma once

// False while the hidden-object scene's loading thread runs.
extern bool g_sceneReady;
// Set by the loading thread when it has finished.
extern bool g_loadingDone;

// The engine's frame function; always false (the loop goes on).
bool OnFrame();
