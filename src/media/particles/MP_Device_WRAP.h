// The engine's particle device: the logical screen's size and the engine
// interface. It is never lost, so the layer's restore path stays idle.
//
// Made once by the particle systems at start-up and kept to the end of the
// program; main thread.
#pragma once

#include "media/particles/MP_Device.h"

class HGE;

class MP_Device_WRAP : public MP_Device {
public:
    MP_Device_WRAP(int width, int height, HGE* hge);
    ~MP_Device_WRAP() override;

    bool Create() override;
    void FreeAtlasTextures() override;
    void NoEffect() override;
    bool WasLost() override;
    void EmptyHook() override;

    HGE* GetEngine() const { return m_hge; }

private:
    HGE* m_hge;
    bool m_lost = false;
};
