// The gamma correction: the screen gamma ramp and its overlay.
//
// A singleton created on first use; main thread. Run initialises it and
// shutdown restores the screen gamma. For now it changes nothing; the ramp
// and the overlay will live here.
#pragma once

class CGammaCorrection {
public:
    static CGammaCorrection* Instance();

    void Init();
    void Render();
    // Gives the screen its original gamma back.
    void Restore();
};
