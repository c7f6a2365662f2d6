// The render callback: draws one frame, called by the engine's main loop
// after the frame callback.
//
// Main thread.
#pragma once

// The engine's render function; always false.
bool OnRender();
