// The particle layer's drawing device: its size and the making of atlases.
// The engine's device is MP_Device_WRAP.
//
// Constructing a device makes it the one global device (GetDevice);
// destroying it clears that. Main thread.
#pragma once

#include <memory>

class MP_Atlas;

class MP_Device {
public:
    MP_Device(int width, int height);
    virtual ~MP_Device();

    virtual bool Create() = 0;
    // Frees the textures of the manager's atlases.
    virtual void FreeAtlasTextures();
    // After a lost device: makes the device again and rebuilds the atlases.
    virtual void Restore();
    // A slot without effect.
    virtual void NoEffect() = 0;
    // True once after the device was lost.
    virtual bool WasLost() = 0;
    // A slot that does nothing.
    virtual void EmptyHook();
    // A new engine atlas (MP_Atlas_WRAP); the caller owns it.
    virtual std::unique_ptr<MP_Atlas> CreateAtlas(int width, int height, const char* file);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // The global device, or null.
    static MP_Device* GetDevice();

protected:
    int m_width;
    int m_height;
};
