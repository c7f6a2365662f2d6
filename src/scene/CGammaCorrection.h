// The gamma correction: the screen gamma ramp and its overlay.
//
// A singleton created on first use; main thread. Run initialises it and
// shutdown restores the screen gamma. For now it only keeps the level the
// profile settings give it; the ramp and the overlay will live here.
#pragma once

class CGammaCorrection {
public:
    static CGammaCorrection* Instance();

    void Init();
    void Render();
    // Gives the screen its original gamma back.
    void Restore();

    // The overlay's level, clamped to 0..100: 50 leaves the picture as it
    // is, above brightens (white), below darkens (black).
    void SetLevel(float level);
    float GetLevel() const { return m_level; }

private:
    float m_level = 50.0f;
};
